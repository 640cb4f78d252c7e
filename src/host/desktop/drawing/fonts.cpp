#include "host/desktop/drawing/fonts.h"

#include <cmath>

namespace sporivex {

Fonts::Fonts(const Resources& resources) : resources_(resources) {
    if (TTF_Init() != 0) throw sdlFailure("cannot set text");
}

Fonts::~Fonts() {
    faces_.clear();
    TTF_Quit();
}

double Fonts::width(std::string_view line, Font font, double size) {
    constexpr double measuringSize = 128;
    int pixels = 0;
    TTF_SizeUTF8(face(font, measuringSize), std::string(line).c_str(), &pixels, nullptr);
    return pixels * size / measuringSize;
}

Fonts::Raster Fonts::rasterise(std::string_view line, Font font, double pixelSize) {
    TTF_Font* sized = face(font, pixelSize);
    Surface letters(TTF_RenderUTF8_Blended(sized, std::string(line).c_str(), {255, 255, 255, 255}));
    return {premultiplied(std::move(letters)), TTF_FontAscent(sized)};
}

TTF_Font* Fonts::face(Font font, double pixelSize) {
    // Sizes are whole points, so a fraction of a pixel goes in through the resolution instead.
    constexpr int points = 9;
    const int dpi = std::max(1, static_cast<int>(std::lround(pixelSize * 72 / points)));
    const bool isBold = font != Font::system;
    auto& sized = faces_[{isBold, dpi}];
    if (!sized) {
        const std::string file = resources_.fileOf(isBold ? "fonts/Roboto-Bold.ttf" : "fonts/Roboto-Regular.ttf");
        sized.reset(TTF_OpenFontDPI(file.c_str(), points, static_cast<unsigned>(dpi), static_cast<unsigned>(dpi)));
        if (!sized) throw sdlFailure("cannot open " + file);
        TTF_SetFontHinting(sized.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return sized.get();
}

} // namespace sporivex
