// The cost of one frame, on a made-up scene and on the busiest real page.

#include "probe/sighting.h"
#include "rig.h"

#include <atomic>

namespace {
std::atomic<std::size_t> allocations = 0;
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace sporivex::bench {
namespace {

using namespace probe;

constexpr Millis frameTime = 16ms;
constexpr int framesPerVisit = 180;

/// Sixty pictures that never stop moving; every other one turns and every third is masked.
PageVisit sixtyPictures() {
    auto page = LearnPage::make("class/img_0_1/");
    Scripts loops;
    for (int i = 0; i < 60; ++i) {
        const int row = i / 10;
        auto& picture =
            page->picture(i % 2 == 0 ? "cell" : "kernel", {120, 120}, {60.0 + 38 * (i % 10), 60.0 + 36 * row});
        if (i % 3 == 0) picture.masked(G_mask256_256, {150, 0});
        const Millis time = 400ms + i * 10ms;
        loops.push_back(loop(moveBy(picture, {20, 10}).turnTo(i % 2 * 90).over(time),
                             moveBy(picture, {-20, -10}).turnTo(0).over(time)));
    }
    page->script(together(loops));
    return {std::move(page), "", ""};
}

Listing madeUpScene() { return {.module = {"scene", sixtyPictures}}; }

/// The page that shows the most things while it is moving.
Listing busiestPage() {
    static const Listing busiest = [] {
        std::pair<std::size_t, const Listing*> most{0, &allPages().front()};
        for (const Listing& listing : allPages()) {
            const PageRun run(listing);
            for (int frame = 0; frame < framesPerVisit; ++frame) {
                stage().timeline.advance(frameTime);
                if (stage().refresh() && stage().drawList().size() > most.first)
                    most = {stage().drawList().size(), &listing};
            }
        }
        return *most.second;
    }();
    return busiest;
}

void clockAndDrawList(benchmark::State& state, Listing (*scene)()) {
    const Listing listing = scene();
    double milliseconds = 0;
    std::size_t allocated = 0;
    for ([[maybe_unused]] auto visit : state) {
        PageRun run(listing);
        // The stand-in host keeps a record of every sound it is asked to play, which the real one does not.
        run.host.happenings.reserve(256);
        const std::size_t before = allocations;
        milliseconds += millisecondsOf([] {
            for (int frame = 0; frame < framesPerVisit; ++frame) {
                stage().timeline.advance(frameTime);
                stage().refresh();
            }
        });
        allocated += allocations - before;
    }
    state.SetLabel(std::string(listing.module.name));
    const std::string name = "clockAndDrawList " + std::string(listing.module.name);
    limit(state, name, "percent_of_frame",
          milliseconds / static_cast<double>(state.iterations() * framesPerVisit) * 60 / 10, 1);
    limit(state, name, "allocations", static_cast<double>(allocated), 0);
}

/// What a draw list shows as ready-made quads, and the least that SDL needs to draw them: a picture as its
/// texture over its box, a line of text as its letters (rasterised beforehand) where they stand, and a shape
/// as its plain box.
class BareLoop {
public:
    explicit BareLoop(Rig& rig) : rig_(rig) {}

    void copy(const DrawList& list) {
        quads_.clear();
        const Affine toPixels = rig_.viewport.toPixels();
        for (const DrawItem& item : list) {
            switch (item.kind) {
            case DrawItem::Kind::picture: {
                const Rect whole = Rect::around({}, item.size);
                Rect shown = whole;
                if (item.maskKind != MaskKind::none)
                    shown.right = std::clamp(item.maskBox.left, whole.left, whole.right);
                add(textureOf(item.content), toPixels * item.transform, shown, {shown.width() / whole.width(), 1},
                    item.color);
                break;
            }
            case DrawItem::Kind::text: {
                const double pixelSize = item.fontSize * rig_.viewport.scale();
                const Letters& letters = lettersOf(item.content, item.font, pixelSize);
                if (!letters.texture) break;
                const Point start{-item.size.width / 2, item.fontSize * baselineDepth - item.size.height / 2};
                const Affine place =
                    toPixels * item.transform * Affine::placement(start, 0, Point{1, 1} / rig_.viewport.scale());
                add(letters.texture.get(), place,
                    Rect{0, -1.0 * letters.baseline, letters.width, letters.height - letters.baseline}, {1, 1},
                    item.color);
                break;
            }
            case DrawItem::Kind::shape:
                add(nullptr, toPixels * item.transform, Rect::around({}, item.size), {1, 1}, item.color);
                break;
            }
        }
    }

    void draw() const {
        static constexpr std::array indices{0, 1, 2, 0, 2, 3};
        SDL_RenderClear(rig_.renderer.sdl());
        for (const Quad& quad : quads_) {
            SDL_RenderGeometry(rig_.renderer.sdl(), quad.texture, quad.corners.data(), 4, indices.data(), 6);
        }
    }

private:
    struct Quad {
        SDL_Texture* texture;
        std::array<SDL_Vertex, 4> corners;
    };
    struct Letters {
        Texture texture;
        double width = 0;
        double height = 0;
        double baseline = 0;
    };

    /// `box` in the frame of `place`, showing the share `reach` of its texture across and down.
    void add(SDL_Texture* texture, const Affine& place, Rect box, Point reach, Color color) {
        Quad& quad = quads_.emplace_back(Quad{texture});
        auto* corner = quad.corners.data();
        for (const Point fraction : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const Point pixel = place(box.at(fraction));
            *corner++ = {{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                         {static_cast<Uint8>(255 * color.red * color.alpha),
                          static_cast<Uint8>(255 * color.green * color.alpha),
                          static_cast<Uint8>(255 * color.blue * color.alpha),
                          static_cast<Uint8>(255 * color.alpha)},
                         {static_cast<float>(fraction.x * reach.x), static_cast<float>(fraction.y * reach.y)}};
        }
    }

    SDL_Texture* textureOf(std::string_view path) {
        Texture& texture = textures_[path];
        if (!texture) {
            const Surface pixels = sharedResources().decodePicture(
                resolutionFor(rig_.viewport.scale(), config::resolutions).fileOf(path));
            texture.reset(SDL_CreateTextureFromSurface(rig_.renderer.sdl(), pixels.get()));
            premultiplied(texture.get());
        }
        return texture.get();
    }

    const Letters& lettersOf(std::string_view line, Font font, double pixelSize) {
        Letters& letters = letters_[{std::string(line), static_cast<int>(font), pixelSize}];
        if (!letters.texture) {
            const Fonts::Raster raster = sharedFonts().rasterise(line, font, pixelSize);
            if (!raster.pixels) return letters;
            letters = {Texture(SDL_CreateTextureFromSurface(rig_.renderer.sdl(), raster.pixels.get())),
                       1.0 * raster.pixels->w, 1.0 * raster.pixels->h, 1.0 * raster.baseline};
            premultiplied(letters.texture.get());
        }
        return letters;
    }

    /// The pictures' and letters' pixels are premultiplied, as the renderer draws them.
    static void premultiplied(SDL_Texture* texture) {
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }

    Rig& rig_;
    std::map<std::string_view, Texture> textures_;
    std::map<std::tuple<std::string, int, double>, Letters> letters_;
    std::vector<Quad> quads_;
};

void wholeFrame(benchmark::State& state, Listing (*scene)()) {
    const Listing listing = scene();
    Rig rig(2);
    BareLoop bare(rig);
    const PageRun run(listing);
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto visit : state) {
        for (const Sighting& seen : sightings(&stage().root)) {
            if (!seen.file.empty()) rig.renderer.prepare(intern(seen.file));
        }
        rig.draw();
        rig.finish();
        for (int frame = 0; frame < framesPerVisit; ++frame) {
            ours += millisecondsOf([&] {
                stage().timeline.advance(frameTime);
                rig.draw();
                rig.finish();
            });
            bare.copy(stage().drawList());
            theirs += millisecondsOf([&] {
                bare.draw();
                rig.finish();
            });
        }
    }
    state.SetLabel(std::string(listing.module.name));
    state.counters["frame_ms"] = ours / framesPerVisit;
    limit(state, "wholeFrame " + std::string(listing.module.name), "times_bare_sdl", ours / theirs, 1.25);
}

BENCHMARK_CAPTURE(clockAndDrawList, madeUpScene, madeUpScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clockAndDrawList, busiestPage, busiestPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, madeUpScene, madeUpScene)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, busiestPage, busiestPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
