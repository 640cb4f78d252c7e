// Turning through all the pages at the highest resolution.

#include "probe/sighting.h"
#include "rig.h"

#include <unistd.h>

#include <fstream>
#include <malloc.h>

namespace sporivex::bench {
namespace {

using namespace probe;

/// Builds a page and hands its first frame to the GPU. Answers the pictures that had to be decoded.
std::set<std::string> turnTo(const Listing& listing, Rig& rig) {
    const PageRun run(listing);
    std::set<std::string> uncached;
    for (const Sighting& seen : sightings(&stage().root)) {
        if (seen.file.empty()) continue;
        if (!rig.renderer.holds(seen.file)) uncached.insert(seen.file);
        rig.renderer.prepare(intern(seen.file));
    }
    rig.draw();
    return uncached;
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
    double decoding = 0;
    std::pair<double, std::string_view> slowest;
    for ([[maybe_unused]] auto pass : state) {
        for (const Listing& listing : allPages()) {
            showEmptyPlayer(listing.section, rig);
            std::set<std::string> uncached;
            const double turn = millisecondsOf([&] { uncached = turnTo(listing, rig); });
            rig.finish();
            turning += turn;
            slowest = std::max(slowest, {turn, listing.module.name});
            decoding += millisecondsOf([&] {
                for (const std::string& path : uncached)
                    sharedResources().decodePicture(config::resolutions.back().fileOf(path));
            });
        }
    }
    state.SetLabel("slowest is " + std::string(slowest.second));
    state.counters["slowest_ms"] = slowest.first;
    state.counters["times_bare_decoding"] = turning / decoding;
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

void memoryOverTenPasses(benchmark::State& state) {
    Rig rig(4);
    int passes = 0;
    std::size_t cached = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (const Listing& listing : allPages()) {
            turnTo(listing, rig);
            rig.finish();
            cached = std::max(cached, rig.renderer.cachedBytes());
        }
        const bool isSecond = ++passes <= 2;
        state.counters[isSecond ? "MB_after_second" : "MB_after_tenth"] = residentMegabytes();
        state.counters[isSecond ? "heap_MB_after_second" : "heap_MB_after_tenth"] = heapMegabytes();
    }
    state.counters["MB_cached_at_most"] = static_cast<double>(cached) / 1e6;
}

BENCHMARK(pageTurns)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOverTenPasses)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
