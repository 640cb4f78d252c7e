// Reads back the pixels that the real renderer drew.

#include "desktop/scratch_folder.h"
#include "stage_fixture.h"

#include <numeric>

namespace sporivex {
namespace {

using Rgb = std::array<int, 3>;

MATCHER_P(IsAbout, expected, "") {
    return std::abs(arg[0] - expected[0]) + std::abs(arg[1] - expected[1]) + std::abs(arg[2] - expected[2]) <= 9;
}

constexpr Rgb nothing{0, 0, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};

class Drawing : public OnStage {
protected:
    Drawing() {
        probe::offscreenRenderer(); // starts the video driver
        window.reset(SDL_CreateWindow("", 0, 0, 200, 200, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        renderer.emplace(*window, resources, probe::sharedFonts(), false);
        std::filesystem::create_directory(folder.path / "folder");
        store("halves", 40, [](int x, int /*y*/) {
            return x < 20 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
        });
    }

    void store(const std::string& name, int side, const std::function<SDL_Color(int, int)>& colourAt) const {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
        for (int i = 0; i < side * side; ++i)
            static_cast<SDL_Color*>(surface->pixels)[i] = colourAt(i % side, i / side);
        ASSERT_TRUE(writePng(*surface, folder.path / "folder" / (name + ".png")));
    }

    /// The origin is in the middle of a blue canvas of 200 × 200.
    Rgb pixelAt(int x, int y, Color background = {0, 0, 1}) {
        running.refresh();
        const Surface shot = renderer->snapshot(running.drawList(), {-100, -100, 100, 100}, 1, background);
        const SDL_Color pixel = static_cast<SDL_Color*>(shot->pixels)[(y + 100) * 200 + x + 100];
        return {pixel.r, pixel.g, pixel.b};
    }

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

    picture.masked(G_mask512_128, {}, 0.25);
    EXPECT_THAT(pixelAt(0, 45), IsAbout(nothing));
    EXPECT_THAT(pixelAt(18, 45), IsAbout(red));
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
        const int edge = static_cast<int>(-20 * scale);
        EXPECT_THAT(pixelAt(edge + 1, 0), IsAbout(red));
        EXPECT_NEAR(pixelAt(edge - depth / 2 - 1, 0)[0], 128, 32);
        EXPECT_THAT(pixelAt(edge - depth - 1, 0), IsAbout(nothing));
    }
}

TEST_F(Drawing, APictureMaskShowsOnlyWhatItLetsThrough) {
    store("top", 40, [](int /*x*/, int y) { return y < 20 ? SDL_Color{255, 255, 255, 255} : SDL_Color{}; });
    Node& picture = layer.picture("halves", {80, 80}, {})
                        .masked({MaskKind::showsThrough, "folder/top.png", {160, 160}}, {}, 0.25);
    EXPECT_THAT(pixelAt(-10, -10), IsAbout(red));
    EXPECT_THAT(pixelAt(-10, 10), IsAbout(nothing));
    EXPECT_THAT(pixelAt(-30, -10), IsAbout(nothing));
    picture.maskScale = {};
    EXPECT_THAT(pixelAt(-10, -10), IsAbout(nothing));
}

TEST_F(Drawing, TintsAndAlphasMultiply) {
    layer.layer({.alpha = 0.5}).picture("halves", {40, 40}, {}).faded(0.5).tinted(Color::grey(0.5));
    EXPECT_THAT(pixelAt(-10, 0), IsAbout(Rgb{32, 0, 191}));
}

TEST_F(Drawing, AnEnlargedEdgeHasNoDarkFringe) {
    store("edge", 2, [](int x, int /*y*/) { return x == 0 ? SDL_Color{255, 255, 255, 255} : SDL_Color{}; });
    layer.picture("edge", {100, 100}, {});
    EXPECT_THAT(pixelAt(0, 0, white), IsAbout(Rgb{255, 255, 255}));
}

TEST_F(Drawing, FineStripesShownSmallBlendInsteadOfShimmering) {
    store("stripes", 256, [](int x, int /*y*/) { return SDL_Color{x % 4 < 2 ? Uint8{255} : Uint8{0}, 0, 0, 255}; });
    layer.picture("stripes", {23, 23}, {});
    for (int x = -5; x < 5; ++x) EXPECT_THAT(pixelAt(x, 0), IsAbout(Rgb{128, 0, 0}));
}

TEST_F(Drawing, ARoundedRectangleIsFilledWithItsPictureButNotInItsCorners) {
    layer.insert(Shape::roundedRectangle({}, {100, 60}, 20)).filledWith("folder/halves.png");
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
    for (const char* time : {"10:00", "9:59", "9:58"}) {
        clock.setText(time);
        mover.position.x += 20;
        running.refresh();
        renderer->touchUp(running.drawList(), viewport, black, running.changedArea().value_or(Rect{}));
    }
    const auto touchedUp = windowPixels();
    renderer->draw(running.drawList(), viewport, black);
    const auto whole = windowPixels();
    // The kept frame is stored upside down, which may round a blend the other way.
    const auto differs = [](Uint32 a, Uint32 b) {
        return std::abs(static_cast<int>(a & 255U) - static_cast<int>(b & 255U)) > 3;
    };
    EXPECT_EQ(std::inner_product(whole.begin(), whole.end(), touchedUp.begin(), 0, std::plus(), differs), 0);
}

TEST_F(Drawing, AMissingOrCorruptPictureCostsOneLine) {
    std::filesystem::copy_file(folder.path / "folder/halves.png", folder.path / "folder/cut.png");
    std::filesystem::resize_file(folder.path / "folder/cut.png", 70);
    for (const char* name : {"halves", "missing", "cut", "missing"}) layer.picture(name, {40, 40}, {});
    EXPECT_THAT(pixelAt(-10, 0), IsAbout(red));
    EXPECT_THAT(pixelAt(10, 0), IsAbout(green));
    EXPECT_THAT(diary, ElementsAre("Cannot load folder/missing.png", "Cannot load folder/cut.png"));
}

TEST(TextureCache, DropsWhatHasBeenUnusedLongestToStayInItsBudget) {
    TextureCache cache(1000);
    for (const char* name : {"a", "b"}) cache.insert({name}, {nullptr, 10, 10});
    cache.find({"a"});
    cache.insert({"c"}, {nullptr, 10, 10});
    EXPECT_EQ(cache.bytes(), 800U);
    EXPECT_TRUE(cache.find({"a"}));
    EXPECT_FALSE(cache.find({"b"}));
}

} // namespace
} // namespace sporivex
