#include "host/desktop/drawing/resources.h"

#include <png.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <csetjmp>
#include <cstdint>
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

/// Multiplies the colours of a row of RGBA pixels by their alpha, as (colour × alpha + 127) / 255. For an
/// opaque pixel that gives the same colour back, so every pixel can take the same path, four at a time.
void premultiplyRow(Uint8* pixel, std::size_t count) {
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i half = _mm_set1_epi16(127);
    // For any x below 65536, x / 255 is (x × 0x8081) >> 23.
    const auto inverse = static_cast<short>(0x8081);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i zero = _mm_setzero_si128();
    const auto spread = [](__m128i words) {
        // Each pixel's alpha into all four of its words.
        words = _mm_shufflelo_epi16(words, _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_shufflehi_epi16(words, _MM_SHUFFLE(3, 3, 3, 3));
    };
    const auto multiplied = [&](__m128i words) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(words, spread(words)), half);
        return _mm_srli_epi16(_mm_mulhi_epu16(product, _mm_set1_epi16(inverse)), 7);
    };
    for (; i + 4 <= count; i += 4, pixel += 16) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        if (_mm_movemask_epi8(
                _mm_cmpeq_epi32(_mm_or_si128(four, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1))) == 0xFFFF) {
            continue; // all opaque
        }
        const __m128i low = multiplied(_mm_unpacklo_epi8(four, zero));
        const __m128i high = multiplied(_mm_unpackhi_epi8(four, zero));
        const __m128i colours = _mm_andnot_si128(alphas, _mm_packus_epi16(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_or_si128(colours, _mm_and_si128(four, alphas)));
    }
#endif
    for (; i < count; ++i, pixel += 4) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<Uint8>((pixel[channel] * alpha + 127) / 255);
    }
}

/// A surface whose pixels are not cleared first, as each of them is about to be written.
Surface uncleared(int width, int height) {
    const int pitch = 4 * width;
    void* pixels = SDL_SIMDAlloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    if (!pixels) return nullptr;
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    // The surface now owns them, and frees them as it would its own.
    surface->flags = (surface->flags & ~Uint32{SDL_PREALLOC}) | SDL_SIMD_ALIGNED;
    return surface;
}

/// Reads a picture that libpng can read, row by row, and premultiplies each row while it is fresh in the
/// cache. Errors are reported through `setjmp`, so this holds nothing that needs a destructor.
bool readPremultiplied(png_structp png, png_infop info, SDL_Surface* surface) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(surface->pitch)) return false;
    auto* const first = static_cast<Uint8*>(surface->pixels);
    const auto width = static_cast<std::size_t>(surface->w);
    const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const int passes = isInterlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < surface->h; ++row) {
            Uint8* const pixels = first + static_cast<std::ptrdiff_t>(row) * surface->pitch;
            png_read_row(png, pixels, nullptr);
            if (!isInterlaced) premultiplyRow(pixels, width);
        }
    }
    for (int row = 0; isInterlaced && row < surface->h; ++row)
        premultiplyRow(first + static_cast<std::ptrdiff_t>(row) * surface->pitch, width);
    png_read_end(png, nullptr);
    return true;
}

/// Opens a picture's file and reads its header; libpng then turns what it reads into 8-bit RGBA.
bool readHeader(png_structp png, png_infop info, std::FILE* file, int longestSide) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    // Each chunk is still checked against its own checksum, which finds a damaged file; the second sum over
    // the inflated pixels would only take longer.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colours = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colours, nullptr, nullptr, nullptr);
    if (width == 0 || height == 0 || width > static_cast<png_uint_32>(longestSide) ||
        height > static_cast<png_uint_32>(longestSide)) {
        return false;
    }
    if (depth == 16 || (png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM) != 0 &&
                        png_get_valid(png, info, PNG_INFO_sRGB) == 0)) {
        return false; // colours that may need converting: left to the slower, general reading
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    return true;
}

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

    // Touches need it before any picture is decoded; it is read while the window opens. Without it,
    // pictures take touches over their whole boxes.
    coverageRead_ = std::async(std::launch::async, [this] {
        std::ifstream file(root_ / coverageFile, std::ios::binary);
        if (!file) return true;
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        return coverage_.read(text) > 0;
    });
}

void Resources::awaitCoverage() {
    if (coverageRead_.valid() && !coverageRead_.get()) reportUnusable(coverageFile);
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
    const std::string file = fileOf(path);
    {
        const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rb"));
        if (!stream) return nullptr;
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        Surface surface;
        bool isRead = false;
        bool isGeneral = false;
        if (info && readHeader(png, info, stream.get(), longestSide_)) {
            surface = uncleared(static_cast<int>(png_get_image_width(png, info)),
                                static_cast<int>(png_get_image_height(png, info)));
            isRead = surface && readPremultiplied(png, info, surface.get());
        } else if (info && png_get_image_width(png, info) > 0 &&
                   png_get_image_width(png, info) <= static_cast<png_uint_32>(longestSide_.load()) &&
                   png_get_image_height(png, info) <= static_cast<png_uint_32>(longestSide_.load())) {
            isGeneral = png_get_bit_depth(png, info) == 16 ||
                        png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM) != 0;
        }
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (isRead) return surface;
        if (!isGeneral) return nullptr;
    }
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
