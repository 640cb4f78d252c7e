#pragma once

#include "host/desktop/drawing/resources.h"
#include "platform/draw_list.h"

#include <SDL_ttf.h>

#include <map>

namespace sporivex {

/// Measures and rasterises single lines of text.
class Fonts {
public:
    explicit Fonts(const Resources& resources);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// The same at every screen scale, so that lines always break alike.
    double width(std::string_view line, Font font, double size);

    struct Raster {
        Surface pixels; ///< white, premultiplied; null for an empty line
        int baseline = 0;
    };
    Raster rasterise(std::string_view line, Font font, double pixelSize);

private:
    TTF_Font* face(Font font, double pixelSize);

    const Resources& resources_;
    std::map<std::pair<bool, int>, Owned<TTF_Font, TTF_CloseFont>> faces_;
};

} // namespace sporivex
