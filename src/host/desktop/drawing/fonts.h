#pragma once

#include "host/desktop/drawing/resources.h"
#include "platform/draw_list.h"

#include <SDL_ttf.h>

#include <array>
#include <future>
#include <vector>

namespace sporivex {

/// Measures and rasterises single lines of text.
class Fonts {
public:
    /// Reads both fonts and checks that they can be used; throws when one cannot. When `checksAside`, that
    /// is done on a thread of its own while the caller goes on, and `awaitCheck` throws instead.
    explicit Fonts(const Resources& resources, bool checksAside = false);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// Waits for the fonts to be checked, and throws when one cannot be used. Every other use waits too.
    void awaitCheck();

    /// The same at every screen scale, so that lines always break alike.
    double width(std::string_view line, Font font, double size);

    struct Raster {
        Surface pixels; ///< white, premultiplied; null for an empty line or one that cannot be drawn
        int baseline = 0;
    };
    Raster rasterise(std::string_view line, Font font, double pixelSize);

    /// So many sizes of the fonts are kept open at most.
    static constexpr std::size_t facesKept = 8;

private:
    struct Face {
        bool isBold = false;
        int dpi = 0;
        Owned<TTF_Font, TTF_CloseFont> font;
        std::uint64_t lastUse = 0;
    };

    /// Reads a font file, and answers what makes it unusable, if anything.
    std::string problemWith(bool isBold);
    /// Answers what makes either font unusable, with its name, if anything.
    std::string problem();
    TTF_Font* face(Font font, double pixelSize);
    TTF_Font* open(bool isBold, int dpi) const;

    const Resources& resources_;
    /// Each font file, read once; every size of it is made from these bytes.
    std::array<std::vector<char>, 2> files_;
    std::vector<Face> faces_;
    std::uint64_t uses_ = 0;
    std::future<std::string> check_;
    bool hasQuit_ = false;
};

} // namespace sporivex
