/*
 * Measures and draws lines of text with two font files, which are read into memory once and opened
 * at whatever sizes are asked for. The check runs first, possibly on another thread, and fills
 * files_ and faces_; width() and rasterise() therefore wait for it before they touch either. After
 * that, face() finds or opens a size and keeps a few of them for reuse.
 */
#include "host/desktop/drawing/fonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sporivex {
namespace {

constexpr std::array fontPaths{"fonts/Roboto-Regular.ttf", "fonts/Roboto-Bold.ttf"};
// Sizes are whole points, so a fraction of a pixel goes in through the resolution instead.
constexpr int points = 9;
constexpr double measuringSize = 128;

// At 9 points a letter is 9 * dpi / 72 pixels high, so 20 pixels need 160 dpi and the measuring
// size of 128 needs 1024. One dpi is an eighth of a pixel; closer sizes share a face.
int dpiFor(double pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize * 72 / points))); }

std::vector<char> contentsOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

Fonts::Fonts(const Resources& resources, bool checksAside) : resources_(resources) {
    if (TTF_Init() != 0) throw sdlFailure("cannot set text");
    // A deferred check runs inside awaitCheck(), on the calling thread.
    check_ = std::async(checksAside ? std::launch::async : std::launch::deferred, [this] { return problem(); });
    if (!checksAside) awaitCheck();
}

std::string Fonts::problem() {
    for (const bool isBold : {false, true}) {
        if (const std::string problem = problemWith(isBold); !problem.empty())
            return "the font " + std::string(fontPaths.at(isBold ? 1 : 0)) + " cannot be used: " + problem;
    }
    return "";
}

void Fonts::awaitCheck() {
    // Taking the result empties the future, so later calls return here at once.
    if (!check_.valid()) return;
    if (const std::string problem = check_.get(); !problem.empty()) {
        // Faces must be closed before the library is shut down. hasQuit_ keeps the destructor from
        // doing so again; when the constructor itself throws, no destructor runs and this is the
        // only cleanup.
        faces_.clear();
        TTF_Quit();
        hasQuit_ = true;
        throw std::runtime_error(problem);
    }
}

std::string Fonts::problemWith(bool isBold) {
    auto& bytes = files_.at(isBold ? 1 : 0);
    bytes = contentsOf(resources_.fileOf(fontPaths.at(isBold ? 1 : 0)));
    if (bytes.empty()) return "it cannot be read";
    // Opening a font reads only its tables; the outline of each letter is read when it is first used, and a
    // damaged one draws nothing. The size that lines are measured in is kept, letters and all.
    Owned<TTF_Font, TTF_CloseFont> font(open(isBold, dpiFor(measuringSize)));
    if (!font) return SDL_GetError();
    // From '!' on, because a space rightly has no outline.
    for (char letter = '!'; letter <= '~'; ++letter) {
        const auto code = static_cast<Uint32>(letter);
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        if (!TTF_GlyphIsProvided32(font.get(), code)) return std::string("it has no letter ") + letter;
        if (TTF_GlyphMetrics32(font.get(), code, &left, &right, &bottom, &top, nullptr) != 0 || right <= left ||
            top <= bottom) {
            return std::string("its letter ") + letter + " has no outline";
        }
    }
    faces_.push_back({isBold, dpiFor(measuringSize), std::move(font)});
    return "";
}

Fonts::~Fonts() {
    // The check works on this object's members, so they must outlive it.
    if (check_.valid()) check_.wait();
    if (!hasQuit_) {
        faces_.clear();
        TTF_Quit();
    }
}

double Fonts::width(std::string_view line, Font font, double size) {
    awaitCheck();
    int pixels = 0;
    TTF_SizeUTF8(face(font, measuringSize), std::string(line).c_str(), &pixels, nullptr);
    return pixels * size / measuringSize;
}

Fonts::Raster Fonts::rasterise(std::string_view line, Font font, double pixelSize) {
    awaitCheck();
    TTF_Font* sized = face(font, pixelSize);
    Surface letters(TTF_RenderUTF8_Blended(sized, std::string(line).c_str(), {255, 255, 255, 255}));
    return {premultiplied(std::move(letters)), TTF_FontAscent(sized)};
}

TTF_Font* Fonts::open(bool isBold, int dpi) const {
    const auto& bytes = files_.at(isBold ? 1 : 0);
    // The stream reads from these bytes without copying them, and letters are read on first use,
    // so files_ must stay unchanged while a face is open. The 1 below hands the stream itself to
    // the font.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = TTF_OpenFontDPIRW(stream, 1, points, static_cast<unsigned>(dpi), static_cast<unsigned>(dpi));
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

// The pointer holds until a later call closes that face to make room.
TTF_Font* Fonts::face(Font font, double pixelSize) {
    const bool isBold = font != Font::system;
    const int dpi = dpiFor(pixelSize);
    auto found = std::ranges::find_if(faces_, [&](const Face& f) { return f.isBold == isBold && f.dpi == dpi; });
    if (found == faces_.end()) {
        // Every window size gives text new sizes, so the size unused for longest makes room.
        if (faces_.size() >= facesKept) faces_.erase(std::ranges::min_element(faces_, {}, &Face::lastUse));
        Owned<TTF_Font, TTF_CloseFont> opened(open(isBold, dpi));
        if (!opened) throw sdlFailure("cannot size " + std::string(fontPaths.at(isBold ? 1 : 0)));
        faces_.push_back({isBold, dpi, std::move(opened)});
        found = std::prev(faces_.end());
    }
    found->lastUse = ++uses_;
    return found->font.get();
}

} // namespace sporivex
