// Turning through all the pages at the highest resolution.

#include "bare_loop.h"
#include "probe/sighting.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <malloc.h>

namespace sporivex::bench {
namespace {

using namespace probe;

/// What a turn costs: the app's, and that of the least that would show the same.
struct Turn {
    double milliseconds = 0;
    double bareMilliseconds = 0;
};

/// Waits for the frame just drawn to show in the window, drawn to the last pixel.
void show(Rig& rig) {
    rig.present();
    rig.finish();
}

/// Builds a page, decodes and uploads its pictures, and shows its first frame: what the student waits for.
/// With `bare`, the pictures that had to be decoded for it are then decoded again alone, on this thread, and
/// uploaded, and the same frame handed to SDL as ready-made quads and shown in the same way.
Turn turnTo(const Listing& listing, Rig& rig, BareLoop* bare = nullptr) {
    Turn turn;
    std::set<std::string> uncached;
    const auto start = std::chrono::steady_clock::now();
    const PageRun run(listing);
    for (const Sighting& seen : sightings(&stage().root)) {
        if (seen.file.empty()) continue;
        if (!rig.renderer.holds(seen.file)) uncached.insert(seen.file);
        rig.renderer.prepare(intern(seen.file));
    }
    rig.draw();
    show(rig);
    turn.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!bare) return turn;

    // The rest of the page's pictures and its lines of text are ready beforehand, which favours the bare loop.
    bare->copy(stage().drawList());
    rig.finish();
    turn.bareMilliseconds = millisecondsOf([&] {
        for (const std::string& path : uncached) bare->reload(path);
        bare->copy(stage().drawList());
        bare->draw();
        show(rig);
    });
    bare->forget();
    return turn;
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

    BareLoop bare(rig);
    double turning = 0;
    double bareTurning = 0;
    std::pair<double, std::string_view> slowest;
    for ([[maybe_unused]] auto pass : state) {
        for (const Listing& listing : allPages()) {
            showEmptyPlayer(listing.section, rig);
            const Turn turn = turnTo(listing, rig, &bare);
            turning += turn.milliseconds;
            bareTurning += turn.bareMilliseconds;
            slowest = std::max(slowest, {turn.milliseconds, listing.module.name});
        }
    }
    state.SetLabel("slowest is " + std::string(slowest.second));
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
