#include "host/desktop/drawing/resources.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <fstream>
#include <span>

namespace sporivex {
namespace {

/// One reading or writing through libpng.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    /// Reads the header of a picture no side of which is longer than `longestSide`.
    bool open(const std::string& file, int longestSide) {
        return png_image_begin_read_from_file(this, file.c_str()) != 0 && width > 0 && height > 0 &&
               width <= static_cast<png_uint_32>(longestSide) && height <= static_cast<png_uint_32>(longestSide);
    }
};

template <class Change> void changeTranslucentColours(SDL_Surface& surface, Change change) {
    for (std::ptrdiff_t row = 0; row < surface.h; ++row) {
        auto* first = reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(surface.pixels) + row * surface.pitch);
        for (SDL_Color& pixel : std::span(first, static_cast<std::size_t>(surface.w))) {
            if (pixel.a == 255) continue;
            pixel = {change(pixel.r, pixel.a), change(pixel.g, pixel.a), change(pixel.b, pixel.a), pixel.a};
        }
    }
}

} // namespace

Resources::Resources(std::filesystem::path root, Log log) : root_(std::move(root)), log_(std::move(log)) {
    // SDL works out what the processor can do on first use, with no lock. Pictures are decoded on several
    // threads at once, and one that lost that race could leave SDL believing there is no SSE2, and so no
    // way to convert a sound. Settle it here, before any of them starts.
    SDL_SIMDGetAlignment();

    // Touches need it before any picture is decoded, and it is small.
    // Without it, pictures take touches over their whole boxes.
    if (std::ifstream file(root_ / coverageFile, std::ios::binary); file) {
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        if (coverage_.read(text) == 0) reportUnusable(coverageFile);
    }
}

std::filesystem::path Resources::besideExecutable() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const std::filesystem::path folder = base ? base.get() : ".";
    for (const char* place : {"resources", "../resources", "../share/sporivex"}) {
        if (std::filesystem::exists(folder / place / "fonts")) return folder / place;
    }
    throw std::runtime_error("no resources found beside " + folder.string());
}

std::optional<Size> Resources::pictureSize(std::string_view path) {
    Png png;
    if (png.open(fileOf(path), longestSide_))
        return Size{static_cast<double>(png.width), static_cast<double>(png.height)};
    reportUnusable(path);
    return std::nullopt;
}

Surface Resources::decodePicture(std::string_view path) const {
    Png png;
    if (!png.open(fileOf(path), longestSide_)) return nullptr;
    png.format = PNG_FORMAT_RGBA;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png.width), static_cast<int>(png.height), 32,
                                                   SDL_PIXELFORMAT_RGBA32));
    if (!surface || png_image_finish_read(&png, nullptr, surface->pixels, surface->pitch, nullptr) == 0)
        return nullptr;
    return premultiplied(std::move(surface));
}

void Resources::reportUnusable(std::string_view path) {
    if (unusable_.emplace(path).second) log_("Cannot load " + std::string(path));
}

Surface premultiplied(Surface straight) {
    if (straight && straight->format->format != SDL_PIXELFORMAT_RGBA32) {
        straight.reset(SDL_ConvertSurfaceFormat(straight.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!straight) return nullptr;
    changeTranslucentColours(
        *straight, [](int colour, int alpha) { return static_cast<Uint8>((colour * alpha + 127) / 255); });
    return straight;
}

bool writePng(SDL_Surface& surface, const std::filesystem::path& file) {
    const Surface straight(SDL_DuplicateSurface(&surface));
    if (!straight) return false;
    changeTranslucentColours(*straight, [](int colour, int alpha) {
        return static_cast<Uint8>(alpha == 0 ? 0 : std::min(255, colour * 255 / alpha));
    });
    Png png;
    png.width = static_cast<png_uint_32>(surface.w);
    png.height = static_cast<png_uint_32>(surface.h);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return replaceFile(file, [&](std::FILE* stream) {
        return png_image_write_to_stdio(&png, stream, 0, straight->pixels, straight->pitch, nullptr) != 0;
    });
}

bool replaceFile(const std::filesystem::path& file, const std::function<bool(std::FILE* stream)>& write) {
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + "-XXXXXX")).string();
    // Made anew, so never opened through a link.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    std::FILE* stream = fdopen(descriptor, "wb");
    if (!stream) close(descriptor);
    const bool isWritten = stream && write(stream) && std::fflush(stream) == 0;
    const bool isClosed = stream && std::fclose(stream) == 0;
    if (isWritten && isClosed && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

} // namespace sporivex
