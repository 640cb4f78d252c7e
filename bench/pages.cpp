// Turning through all the pages at the highest resolution.

#include "bare_loop.h"
#include "probe/sighting.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <future>
#include <malloc.h>

namespace sporivex::bench {
namespace {

using namespace probe;

/// Waits for the frame just drawn to show in the window, drawn to the last pixel.
void show(Rig& rig) {
    rig.present();
    rig.finish();
}

/// Builds a page, decodes and uploads its pictures, and shows its first frame: what the student waits for.
/// Answers the pictures that had to be decoded.
std::set<std::string> turnTo(const Listing& listing, Rig& rig) {
    const PageRun run(listing);
    std::set<std::string> uncached;
    for (const Sighting& seen : sightings(&stage().root)) {
        if (seen.file.empty()) continue;
        if (!rig.renderer.holds(seen.file)) uncached.insert(seen.file);
        rig.renderer.prepare(intern(seen.file));
    }
    rig.draw();
    show(rig);
    return uncached;
}

/// The least that shows the same first frame: the pictures that the turn had to decode decoded again alone, each
/// on a thread of its own, and uploaded, and the frame handed to SDL as ready-made quads and shown in the same
/// way. The page's other pictures and its lines of text are made ready beforehand, which favours the bare loop.
double bareTurnTo(const Listing& listing, const std::set<std::string>& uncached, BareLoop& bare, Rig& rig) {
    const PageRun run(listing);
    stage().refresh();
    bare.copy(stage().drawList());
    rig.finish();
    const double milliseconds = millisecondsOf([&] {
        std::vector<std::pair<std::string_view, std::future<Surface>>> decoding;
        for (const std::string& path : uncached)
            decoding.emplace_back(path,
                                  std::async(std::launch::async, [&bare, &path] { return bare.decode(path); }));
        for (auto& [path, pixels] : decoding) bare.replace(path, pixels.get());
        bare.copy(stage().drawList());
        bare.draw();
        show(rig);
    });
    bare.forget();
    return milliseconds;
}

/// The player's own pictures are on the screen before a page is turned to.
void showEmptyPlayer(Section section, Rig& rig) {
    const auto blank = []() -> PageVisit { return {LearnPage::make(""), "", ""}; };
    turnTo({.module = {"blank", blank}, .section = section}, rig);
    rig.finish();
}

void pageTurns(benchmark::State& state) {
    Rig rig(4);
    // An emulated GPU compiles its shaders on first use; that is no part of turning a page.
    turnTo(allPages()[2], rig);
    rig.finish();
    rig.renderer.forgetTextures();

    double turning = 0;
    std::pair<double, std::string_view> slowest;
    std::vector<std::set<std::string>> uncached;
    for ([[maybe_unused]] auto pass : state) {
        for (const Listing& listing : allPages()) {
            showEmptyPlayer(listing.section, rig);
            const double turn = millisecondsOf([&] { uncached.push_back(turnTo(listing, rig)); });
            turning += turn;
            slowest = std::max(slowest, {turn, listing.module.name});
        }
    }
    // Apart from the turns, so that its own textures come and go in no turn's way.
    BareLoop bare(rig);
    double bareTurning = 0;
    for (std::size_t i = 0; i < uncached.size(); ++i)
        bareTurning += bareTurnTo(allPages()[i % allPages().size()], uncached[i], bare, rig);
    state.SetLabel("slowest is " + std::string(slowest.second));
    state.counters["turns_ms"] = turning;
    state.counters["bare_ms"] = bareTurning;
    limit(state, "pageTurns", "slowest_ms", slowest.first, 100, /*isStrict=*/true);
    limit(state, "pageTurns", "times_bare_sdl", turning / bareTurning, 1.2);
}

/// What the program's allocations hold, apart from what libraries map for themselves.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / 1e6;
}

/// The resident size counts what malloc keeps for itself as well as what is in use: what the system sees.
void memoryOverTenPasses(benchmark::State& state) {
    Rig rig(4);
    int passes = 0;
    std::size_t cached = 0;
    double residentAfterSecond = 0;
    double heapAfterSecond = 0;
    double residentAtMost = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (const Listing& listing : allPages()) {
            turnTo(listing, rig);
            // While the student reads the page, the pictures it shows later are decoded on the side; they
            // are waited for here, so that what is held after a pass does not depend on how far that went.
            rig.renderer.uploadAllRequested();
            cached = std::max(cached, rig.renderer.cachedBytes());
        }
        const double resident = residentMegabytes();
        const double heap = heapMegabytes();
        if (++passes < 2) continue;
        residentAtMost = std::max(residentAtMost, resident);
        if (passes == 2) {
            residentAfterSecond = resident;
            heapAfterSecond = heap;
        }
        state.counters[passes == 2 ? "MB_after_second" : "MB_after_tenth"] = resident;
        state.counters[passes == 2 ? "heap_MB_after_second" : "heap_MB_after_tenth"] = heap;
    }
    const auto growth = [](double from, double to) { return std::abs(to - from) / from * 100; };
    limit(state, "memoryOverTenPasses", "MB_cached_at_most", static_cast<double>(cached) / 1e6, 96);
    limit(state, "memoryOverTenPasses", "MB_resident_at_most", residentAtMost, 260);
    limit(state, "memoryOverTenPasses", "percent_resident_change", growth(residentAfterSecond, residentMegabytes()),
          2);
    limit(state, "memoryOverTenPasses", "percent_heap_change", growth(heapAfterSecond, heapMegabytes()), 2);
}

BENCHMARK(pageTurns)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOverTenPasses)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
