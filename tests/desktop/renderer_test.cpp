// Reads back the pixels that the real renderer drew.

#include "desktop/scratch_folder.h"
#include "stage_fixture.h"

#include <png.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <malloc.h>
#include <numeric>
#include <thread>

namespace sporivex {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using Rgb = std::array<int, 3>;

// The differences of the three channels are added up, so one channel may be off by 9, or all three
// by 3.
MATCHER_P(IsAbout, expected, "") {
    return std::abs(arg[0] - expected[0]) + std::abs(arg[1] - expected[1]) + std::abs(arg[2] - expected[2]) <= 9;
}

// The default background of `pixelAt`, which shows wherever nothing was drawn.
constexpr Rgb nothing{0, 0, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The listing itself holds a descriptor, which is counted too; as that is so at each call,
// comparisons still hold.
std::size_t openFiles() {
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

double residentMegabytes() {
    double pages = 0;
    // The first number in statm is the total size and the second the resident one, so the second
    // read overwrites the first. Both are in pages.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / 1e6;
}

/// The malloc arenas made so far, one for the program and one for each thread that has had one of its own.
std::size_t mallocArenas() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    // Closing the stream is what makes `text` and `size` final; the buffer then belongs to the
    // caller, who frees it below.
    std::fclose(report);
    std::size_t count = 0;
    // Each turn cuts the text to one character past the start of a match, so the next search finds
    // the next heap.
    for (std::string_view rest(text, size); rest.find("<heap nr=") != std::string_view::npos; ++count)
        rest.remove_prefix(rest.find("<heap nr=") + 1);
    std::free(text);
    return count;
}

// Draws the stage through a real renderer on a hidden window, with pictures that each test stores
// in a scratch folder. What `resources` reports is kept in `diary`, so tests can check which
// failures were told and how often.
class Drawing : public OnStage {
protected:
    Drawing() {
        probe::offscreenRenderer(); // starts the video driver
        window.reset(SDL_CreateWindow("", 0, 0, 200, 200, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        renderer.emplace(*window, resources, probe::sharedFonts(), false);
        std::filesystem::create_directory(folder.path / "folder");
        // Red on the left and green on the right, so a mirrored or turned picture can be told from
        // an upright one.
        store("halves", 40, [](int x, int /*y*/) {
            return x < 20 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
        });
    }

    void store(const std::string& name, int side, const std::function<SDL_Color(int, int)>& colourAt) const {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
        // Rows of 32-bit pixels have no padding, so one index runs through them all: with a side
        // of 40, index 85 is x = 5, y = 2.
        for (int i = 0; i < side * side; ++i)
            static_cast<SDL_Color*>(surface->pixels)[i] = colourAt(i % side, i / side);
        ASSERT_TRUE(writePng(*surface, folder.path / "folder" / (name + ".png")));
    }

    /// The origin is in the middle of a blue canvas of 200 × 200.
    Rgb pixelAt(int x, int y, Color background = {0, 0, 1}) {
        running.refresh();
        const Surface shot = renderer->snapshot(running.drawList(), {-100, -100, 100, 100}, 1, background);
        // Moves the origin to the middle of rows 200 wide: (0, 0) is index 100 * 200 + 100 =
        // 20100.
        const SDL_Color pixel = static_cast<SDL_Color*>(shot->pixels)[(y + 100) * 200 + x + 100];
        return {pixel.r, pixel.g, pixel.b};
    }

    /// Stores a green picture in a pipe, whose bytes come only `delay` after `start` is ready (or 2 s pass).
    std::jthread storeGreenThroughPipe(std::future<void> start, std::chrono::milliseconds delay = {}) const {
        store("green", 40, [](int /*x*/, int /*y*/) { return SDL_Color{0, 255, 0, 255}; });
        const auto file = folder.path / "folder/green.png";
        std::string bytes = contentsOf(file);
        std::filesystem::remove(file);
        // A pipe takes the file's place under the same name, so whoever opens the picture is held
        // up until the writer delivers.
        EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
        return std::jthread([file, bytes = std::move(bytes), start = std::move(start), delay] {
            // The limit of 2 s keeps a drawing that waits for the picture too early from hanging
            // for ever: it gets its bytes late and fails the test's own check.
            start.wait_for(2s);
            std::this_thread::sleep_for(delay);
            // Opening a pipe for writing blocks until there is a reader. A test that uses this
            // must therefore get the picture loaded, or joining the thread does not return.
            std::ofstream(file, std::ios::binary) << bytes;
        });
    }

    /// A PNG file whose header claims a size of its own.
    void storeClaiming(const std::string& name, std::uint32_t width, std::uint32_t height) const {
        store(name, 2, [](int /*x*/, int /*y*/) { return SDL_Color{255, 0, 0, 255}; });
        const auto file = folder.path / "folder" / (name + ".png");
        std::string bytes = contentsOf(file);
        const auto put = [&](std::size_t at, std::uint32_t value) {
            // Highest byte first, as PNG stores its numbers: 300 becomes 0, 0, 1, 44.
            for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i) & 255U);
        };
        // The signature takes 8 bytes, and the header chunk's length and name 4 each, which puts
        // the width at 16 and the height at 20.
        put(16, width);
        put(20, height);
        std::uint32_t crc = ~0U; // over the header chunk's name and contents
        // Bytes 12 to 28 are the 4 of the name and the 13 of the contents; the checksum follows at
        // 29. Were it left as it was, the file would be refused for its checksum and the claimed
        // size would go untested.
        for (std::size_t i = 12; i < 29; ++i) {
            crc ^= static_cast<unsigned char>(bytes[i]);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1U ^ (crc & 1U ? 0xEDB88320U : 0U);
        }
        put(29, ~crc);
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The order of these members matters. `resources` reads from `folder`, and `renderer` is given
    // `window` and `resources`; as members are destroyed in reverse, the renderer goes first and
    // the folder last.
    ScratchFolder folder;
    Resources resources{folder.path, [this](std::string_view line) { diary.emplace_back(line); }};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    std::optional<Renderer> renderer;
};

TEST_F(Drawing, ASharedMaskHidesItsInsideInThePicturesOwnFrame) {
    // Mirrored, then turned a quarter: the red half is at the bottom, and the picture is 160 tall.
    Node& picture = layer.picture("halves", {80, 40}, {}).scaled(-2, 1).turned(90).masked(G_mask256_256, {-148, 0});
    EXPECT_THAT(pixelAt(0, -70), IsAbout(green));
    EXPECT_THAT(pixelAt(0, 35), IsAbout(red));
    EXPECT_THAT(pixelAt(0, 60), IsAbout(nothing));

    // Replaces the first mask. At a quarter of its size it covers 128 × 32 of the picture's frame,
    // and after the turn 32 across: the middle is hidden, while 18 lies just beyond the edge at
    // 16.
    picture.masked(G_mask512_128, {}, 0.25);
    EXPECT_THAT(pixelAt(0, 45), IsAbout(nothing));
    EXPECT_THAT(pixelAt(18, 45), IsAbout(red));
    // A mask without width has no inside, so it hides nothing.
    picture.maskScale.x = 0;
    EXPECT_THAT(pixelAt(0, 45), IsAbout(red));
}

TEST_F(Drawing, WhatAMaskHidesFadesInAcrossARimInsideTheMasksEdge) {
    // The mask hides what lies left of the middle of the red half; its rim is as deep on the screen at any scale.
    Node& picture = layer.picture("halves", {80, 40}, {}).masked(G_mask256_256, {-148, 0});
    const auto depth = static_cast<int>(maskFeatherOnScreen);
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        picture.scale = {scale, scale};
        // The edge moves from -20 to -40 with the scale, but `depth` is not multiplied. One pixel
        // right of the edge is fully red, half the depth to its left about half, and anything past
        // the depth is gone.
        const int edge = static_cast<int>(-20 * scale);
        EXPECT_THAT(pixelAt(edge + 1, 0), IsAbout(red));
        EXPECT_NEAR(pixelAt(edge - depth / 2 - 1, 0)[0], 128, 32);
        EXPECT_THAT(pixelAt(edge - depth - 1, 0), IsAbout(nothing));
    }
}

TEST_F(Drawing, APictureMaskShowsOnlyWhatItLetsThrough) {
    store("top", 40, [](int /*x*/, int y) { return y < 20 ? SDL_Color{255, 255, 255, 255} : SDL_Color{}; });
    // The mask is 160 × 160 at a quarter, so 40 × 40 in the middle of a picture of 80 × 80. Only
    // its upper half is opaque: (-10, 10) meets the clear half, and (-30, -10) lies outside the
    // mask.
    Node& picture = layer.picture("halves", {80, 80}, {})
                        .masked({MaskKind::showsThrough, "folder/top.png", {160, 160}}, {}, 0.25);
    EXPECT_THAT(pixelAt(-10, -10), IsAbout(red));
    EXPECT_THAT(pixelAt(-10, 10), IsAbout(nothing));
    EXPECT_THAT(pixelAt(-30, -10), IsAbout(nothing));
    // The opposite of a hiding mask: shrunk to nothing, this kind lets nothing through.
    picture.maskScale = {};
    EXPECT_THAT(pixelAt(-10, -10), IsAbout(nothing));
}

TEST_F(Drawing, TintsAndAlphasMultiply) {
    // The alphas give 0.5 * 0.5 = 0.25 and the tint halves the red: 128 * 0.25 = 32 of red, over
    // 255 * 0.75 = 191 of the blue background.
    layer.layer({.alpha = 0.5}).picture("halves", {40, 40}, {}).faded(0.5).tinted(Color::grey(0.5));
    EXPECT_THAT(pixelAt(-10, 0), IsAbout(Rgb{32, 0, 191}));
}

TEST_F(Drawing, AnEnlargedEdgeHasNoDarkFringe) {
    store("edge", 2, [](int x, int /*y*/) { return x == 0 ? SDL_Color{255, 255, 255, 255} : SDL_Color{}; });
    layer.picture("edge", {100, 100}, {});
    // The clear pixel is stored as black. Blending colours before weighting them by alpha would
    // mix that black in halfway between the two; weighted first, white over white stays white.
    EXPECT_THAT(pixelAt(0, 0, white), IsAbout(Rgb{255, 255, 255}));
}

TEST_F(Drawing, FineStripesShownSmallBlendInsteadOfShimmering) {
    // Two red columns and two black ones in turn, shrunk from 256 to 23: each drawn pixel covers
    // about 11 columns and must come out as their mean, half red.
    store("stripes", 256, [](int x, int /*y*/) { return SDL_Color{x % 4 < 2 ? Uint8{255} : Uint8{0}, 0, 0, 255}; });
    layer.picture("stripes", {23, 23}, {});
    for (int x = -5; x < 5; ++x) EXPECT_THAT(pixelAt(x, 0), IsAbout(Rgb{128, 0, 0}));
}

TEST_F(Drawing, ARoundedRectangleIsFilledWithItsPictureButNotInItsCorners) {
    layer.insert(Shape::roundedRectangle({}, {100, 60}, 20)).filledWith("folder/halves.png");
    // The three points lie in the left half, on the straight part of the lower edge, and in a
    // corner: (47, 27) is 17 and 17 away from the corner's centre at (30, 10), about 24, which is
    // more than the radius of 20.
    EXPECT_THAT(pixelAt(-45, 0), IsAbout(red));
    EXPECT_THAT(pixelAt(25, 26), IsAbout(green));
    EXPECT_THAT(pixelAt(47, 27), IsAbout(nothing));
}

TEST_F(Drawing, TouchingUpWhatChangedGivesTheSameFrameAsDrawingItAll) {
    const Viewport viewport{{-100, -100, 100, 100}, {0, 0, 200, 200}};
    const auto windowPixels = [&] {
        std::vector<Uint32> pixels(std::size_t{200} * 200);
        SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * 200);
        return pixels;
    };
    layer.picture("halves", {120, 60}, {}).faded(0.5);
    Node& mover = layer.circle({-50, -40}, 15).faded(0.5);
    auto& clock = layer.add<Text>("0:00", TextStyle{}, Point{20, 20});
    running.refresh();
    // "9:59" is shorter than "10:00", so old digits have to be cleared away, as does the place the
    // circle leaves. The half-transparent nodes would show it if an area were painted over without
    // being cleared.
    for (const char* time : {"10:00", "9:59", "9:58"}) {
        clock.setText(time);
        mover.position.x += 20;
        running.refresh();
        // `changedArea` may have no value, in which case an empty area is touched up.
        renderer->touchUp(running.drawList(), viewport, black, running.changedArea().value_or(Rect{}));
    }
    const auto touchedUp = windowPixels();
    renderer->draw(running.drawList(), viewport, black);
    const auto whole = windowPixels();
    // The kept frame is stored upside down, which may round a blend the other way.
    const auto differs = [](Uint32 a, Uint32 b) {
        return std::abs(static_cast<int>(a & 255U) - static_cast<int>(b & 255U)) > 3;
    };
    // Adds up the pixels for which `differs` is true, so 0 means that no pair is more than 3 apart
    // in the byte compared.
    EXPECT_EQ(std::inner_product(whole.begin(), whole.end(), touchedUp.begin(), 0, std::plus(), differs), 0);
}

TEST_F(Drawing, AMissingOrCorruptPictureCostsOneLine) {
    std::filesystem::copy_file(folder.path / "folder/halves.png", folder.path / "folder/cut.png");
    // The signature and the header, 33 bytes, survive the cut, so the file still begins like a
    // proper picture.
    std::filesystem::resize_file(folder.path / "folder/cut.png", 70);
    // "missing" is asked for twice but must be reported once. The broken pictures lie over
    // "halves", which has to show through them.
    for (const char* name : {"halves", "missing", "cut", "missing"}) layer.picture(name, {40, 40}, {});
    EXPECT_THAT(pixelAt(-10, 0), IsAbout(red));
    EXPECT_THAT(pixelAt(10, 0), IsAbout(green));
    EXPECT_THAT(diary, ElementsAre("Cannot load folder/missing.png", "Cannot load folder/cut.png"));
}

TEST_F(Drawing, APictureLargerThanAnyThatIsMadeIsTakenForACorruptOneAndNeverDecoded) {
    const auto longest = static_cast<std::uint32_t>(Resources::longestSide);
    storeClaiming("wide", longest + 1, 10);
    storeClaiming("huge", 16'000, 16'000);
    storeClaiming("vast", 1'000'000, 1'000'000);
    // Exactly at the limit, so still accepted. The file holds the data of 2 × 2 pixels only, so
    // the size reported below comes from the header and not from decoding.
    storeClaiming("largest", longest, longest);
    for (const char* name : {"wide", "huge", "vast"}) {
        layer.picture(name, {40, 40}, {});
        EXPECT_FALSE(resources.pictureSize("folder/" + std::string(name) + ".png")) << name;
    }
    EXPECT_EQ(resources.pictureSize("folder/largest.png"), (Size{1.0 * longest, 1.0 * longest}));
    // Drawing the refused pictures must not add a second line for any of them.
    pixelAt(0, 0);
    EXPECT_THAT(diary, ElementsAre("Cannot load folder/wide.png", "Cannot load folder/huge.png",
                                   "Cannot load folder/vast.png"));
}

TEST_F(Drawing, AHiddenPictureIsDecodedOnTheSideAndShowsWhenItsTimeComes) {
    // The hidden picture's bytes come only once the first frame has been drawn.
    std::promise<void> drawn;
    const std::jthread writer = storeGreenThroughPipe(drawn.get_future());

    layer.picture("halves", {40, 40}, {});
    Node& later = layer.picture("green", {40, 40}, {}).hidden();
    // What the app's host does for each picture that joins the display.
    for (const char* path : {"folder/halves.png", "folder/green.png"}) renderer->prepare(intern(path));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(pixelAt(-10, 0), IsAbout(red));
    // The pipe holds its bytes back for 2 s unless told otherwise, so a frame that waited for the
    // hidden picture would take longer than this 1 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "waited for a picture that was not shown";
    drawn.set_value();
    later.faded(1);
    // The bytes were released only just before, so the frame has to wait for a picture that is now
    // shown instead of leaving it out.
    EXPECT_THAT(pixelAt(-10, 0), IsAbout(green));
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Drawing, WaitingForWhatWasAskedForUploadsEvenWhatIsDecodedOnTheSide) {
    // The hidden picture's bytes come only a while after the frame that asked for it.
    std::promise<void> drawn;
    const std::jthread writer = storeGreenThroughPipe(drawn.get_future(), 200ms);

    layer.picture("green", {40, 40}, {}).hidden();
    renderer->prepare(intern("folder/green.png"));
    pixelAt(0, 0);
    drawn.set_value();
    // The bytes are still 200 ms away, so the frame above cannot have uploaded the picture;
    // `uploadAllRequested` has to wait for them.
    EXPECT_FALSE(renderer->holds("folder/green.png"));
    renderer->uploadAllRequested();
    EXPECT_TRUE(renderer->holds("folder/green.png"));
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Drawing, PicturesAreDecodedOnAFewThreadsThatEachReuseTheirMemory) {
    for (int i = 0; i < 16; ++i)
        store("p" + std::to_string(i), 300, [](int x, int y) { return SDL_Color{0, 0, Uint8(x ^ y), 255}; });
    const std::size_t arenas = mallocArenas();
    for (int round = 0; round < 3; ++round) {
        // Forgetting the textures makes each round decode all 16 pictures again, which would raise
        // the number of arenas if new threads kept bringing their own.
        renderer->forgetTextures();
        Layer& pictures = layer.layer();
        for (int i = 0; i < 16; ++i) {
            pictures.picture("p" + std::to_string(i), {40, 40}, {});
            renderer->prepare(intern("folder/p" + std::to_string(i) + ".png"));
        }
        pixelAt(0, 0);
        pictures.hidden();
    }
    cpu_set_t processors;
    // Asks for the processors that this process may run on, which can be fewer than the machine
    // has.
    ASSERT_EQ(sched_getaffinity(0, sizeof processors, &processors), 0);
    EXPECT_LE(mallocArenas() - arenas, Decoder::threadsFor(static_cast<std::size_t>(CPU_COUNT(&processors))));
    EXPECT_THAT(diary, IsEmpty());
}

TEST(Pictures, DecodeToEachColourTimesItsAlphaRounded) {
    // Every alpha against a few colours, on rows whose length is no multiple of four.
    constexpr int width = 7;
    std::vector<std::uint8_t> straight;
    for (int alpha = 0; alpha < 256; ++alpha) {
        // Seven colours for each alpha fill one row of seven pixels, so the picture has 256 rows,
        // one for each alpha.
        for (const int colour : {0, 1, 128, 200, 254, 255, 77}) {
            straight.insert(straight.end(),
                            {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(255 - colour),
                             static_cast<std::uint8_t>(colour / 2), static_cast<std::uint8_t>(alpha)});
        }
    }
    const ScratchFolder folder;
    for (const bool isOpaque : {false, true}) {
        png_image image{.version = PNG_IMAGE_VERSION};
        image.width = width;
        image.height = static_cast<png_uint_32>(straight.size() / (4 * width));
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> written = straight;
        if (isOpaque) {
            // Stored without alpha; each pixel comes back whole.
            written.clear();
            // The end of the range is not copied, so this takes the three colour bytes and leaves
            // the alpha out.
            for (std::size_t i = 0; i < straight.size(); i += 4)
                written.insert(written.end(), &straight[i], &straight[i + 3]);
            image.format = PNG_FORMAT_RGB;
        }
        const std::string name = isOpaque ? "opaque.png" : "translucent.png";
        ASSERT_NE(png_image_write_to_file(&image, (folder.path / name).c_str(), 0, written.data(), 0, nullptr), 0);

        Resources resources(folder.path, [](std::string_view line) { ADD_FAILURE() << line; });
        const Surface decoded = resources.decodePicture(name);
        ASSERT_TRUE(decoded);
        // Rows without padding are what allows one index to run through all the bytes below.
        ASSERT_EQ(decoded->pitch, 4 * width);
        const auto* pixels = static_cast<const std::uint8_t*>(decoded->pixels);
        for (std::size_t i = 0; i < straight.size(); ++i) {
            // Finds the alpha byte of the pixel that byte i belongs to: for i = 9 it is 9 - 1 + 3
            // = 11.
            const int alpha = isOpaque ? 255 : straight[i - i % 4 + 3];
            // Adding 127 before the division rounds to the nearest: 77 at alpha 5 is 385 / 255,
            // about 1.51, and (385 + 127) / 255 gives 2, where plain division would give 1.
            const int expected = i % 4 == 3 ? alpha : (straight[i] * alpha + 127) / 255;
            ASSERT_EQ(pixels[i], expected) << name << " at byte " << i;
        }
    }
}

TEST(Fonts, AThousandSizesLeaveTheOpenFilesAndTheMemoryWhereTheyWere) {
    Resources resources(Resources::besideExecutable(), [](std::string_view line) { ADD_FAILURE() << line; });
    Fonts fonts(resources);
    // Each number stands for a size of its own, an eighth apart, and odd and even ones take
    // different fonts, so no call repeats an earlier one.
    const auto rasteriseAt = [&](int first, int last) {
        for (int i = first; i < last; ++i)
            fonts.rasterise("Mitosis", i % 2 ? Font::robotoBold : Font::system, 10 + i / 8.0);
    };
    // The first 50 sizes pay for whatever is set up once, so that the readings taken next serve as
    // a baseline for the thousand that follow.
    rasteriseAt(0, 50);
    const std::size_t files = openFiles();
    [[maybe_unused]] const double memory = residentMegabytes();
    rasteriseAt(50, 1050);
    EXPECT_LE(openFiles(), files + 2); // another test's decoding may be reading a picture
#ifndef __SANITIZE_ADDRESS__           // which holds on to freed memory for a while
    EXPECT_LT(residentMegabytes() - memory, 20);
#endif
}

TEST(Fonts, OneThatCannotBeUsedIsFoundAtTheStart) {
    const auto fonts = Resources::besideExecutable() / "fonts";
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> damages{
        {"missing", [](const auto& file) { std::filesystem::remove(file); }},
        {"cut", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3); }},
        {"scrambled",
         [](const auto& file) {
             std::string bytes = contentsOf(file);
             // Keeps the 12 bytes of the font file's header, so the file still looks like a font
             // at first and the damage is in what comes after.
             for (std::size_t i = 12; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] * 31 + 7);
             std::ofstream(file, std::ios::binary) << bytes;
         }},
    };
    for (const char* name : {"Roboto-Regular.ttf", "Roboto-Bold.ttf"}) {
        for (const auto& [damage, apply] : damages) {
            // A fresh copy for each damage, so that only the named font is unusable and the error
            // must name it.
            const ScratchFolder folder;
            std::filesystem::copy(fonts, folder.path / "fonts");
            apply(folder.path / "fonts" / name);
            Resources resources(folder.path, [](std::string_view line) { ADD_FAILURE() << line; });
            EXPECT_THAT([&] { const Fonts unusable(resources); },
                        ThrowsMessage<std::runtime_error>(HasSubstr(name)))
                << damage;
        }
    }
}

TEST_F(Drawing, ATextThatCannotBeDrawnCostsOneLine) {
    const std::string tooLong(5000, 'W'); // wider than any texture
    // Two nodes with the same text, each drawn in two frames, make four attempts and must leave
    // one line.
    for (int i = 0; i < 2; ++i) layer.add<Text>(tooLong, TextStyle{}, Point{});
    pixelAt(0, 0);
    pixelAt(0, 0);
    EXPECT_THAT(diary, ElementsAre(StartsWith("Cannot draw the text \"WWWW")));
}

TEST(TextureCache, DropsWhatHasBeenUnusedLongestToStayInItsBudget) {
    TextureCache cache(1000);
    // Each entry counts 10 * 10 * 4 = 400 bytes; the texture itself may be null, as only its size
    // matters here.
    for (const char* name : {"a", "b"}) cache.insert({name}, {nullptr, 10, 10});
    // Looking "a" up counts as a use, which leaves "b" unused the longest. The third entry would
    // make 1200 bytes, over the budget of 1000, so "b" goes and 800 remain.
    cache.find({"a"});
    cache.insert({"c"}, {nullptr, 10, 10});
    EXPECT_EQ(cache.bytes(), 800U);
    EXPECT_TRUE(cache.find({"a"}));
    EXPECT_FALSE(cache.find({"b"}));
}

} // namespace
} // namespace sporivex
