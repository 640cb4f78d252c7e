// The cost of one frame, on a made-up scene and on the busiest real page.

#include "bare_loop.h"
#include "probe/sighting.h"

#include <atomic>

namespace {
// Counts over all threads, hence atomic; the benchmark takes the difference between two readings
// rather than resetting it.
std::atomic<std::size_t> allocations = 0;
} // namespace

// Replaces plain new for the whole program, and array new too, whose default form calls it. The
// memory comes from malloc, so both forms of delete below must give it back with free.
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
        // Ten to a row: picture 37 stands in row 3, column 7, at 326, 168.
        const int row = i / 10;
        auto& picture =
            page->picture(i % 2 == 0 ? "cell" : "kernel", {120, 120}, {60.0 + 38 * (i % 10), 60.0 + 36 * row});
        if (i % 3 == 0) picture.masked(G_mask256_256, {150, 0});
        const Millis time = 400ms + i * 10ms;
        // The second move undoes the first, so the pictures never wander off. Odd ones turn to 90
        // and back, while even ones are only ever turned to 0. Moves of 400 to 990 ms, different
        // for each picture, keep them out of step.
        loops.push_back(loop(moveBy(picture, {20, 10}).turnTo(i % 2 * 90).over(time),
                             moveBy(picture, {-20, -10}).turnTo(0).over(time)));
    }
    page->script(together(loops));
    return {std::move(page), "", ""};
}

Listing madeUpScene() { return {.module = {"scene", sixtyPictures}}; }

/// The page that shows the most things while it is moving.
Listing busiestPage() {
    // Searched for once and then kept, since the search plays every page for 180 frames.
    static const Listing busiest = [] {
        std::pair<std::size_t, const Listing*> most{0, &allPages().front()};
        for (const Listing& listing : allPages()) {
            const PageRun run(listing);
            for (int frame = 0; frame < framesPerVisit; ++frame) {
                stage().timeline.advance(frameTime);
                // The size is read only after a refresh that answers true, and on a tie the
                // earlier page stays.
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
        // Read after the page is built and the record's room reserved, so that neither is counted
        // with the frames.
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
    // At 60 frames a second a frame has 1000 / 60 ms, so its share in percent is ms * 60 / 10: 0.1
    // ms is 0.6 percent.
    limit(state, name, "percent_of_frame",
          milliseconds / static_cast<double>(state.iterations() * framesPerVisit) * 60 / 10, 1);
    limit(state, name, "allocations", static_cast<double>(allocated), 0);
}

void wholeFrame(benchmark::State& state, Listing (*scene)()) {
    const Listing listing = scene();
    Rig rig(2);
    BareLoop bare(rig);
    const PageRun run(listing);
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto visit : state) {
        // Pictures are prepared and one frame is drawn before any timing starts, which keeps that
        // first-time work out of the figures.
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
            // Outside both timed spans, so that building the quads, and decoding pictures or
            // letters not yet held, is not charged to bare SDL.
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
// wholeFrame divides its total by the frames of a single visit, so it needs exactly one iteration.
BENCHMARK_CAPTURE(wholeFrame, madeUpScene, madeUpScene)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, busiestPage, busiestPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
