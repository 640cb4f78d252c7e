// Turning through all the pages at the highest resolution.

#include "probe/sighting.h"
#include "rig.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <malloc.h>

namespace sporivex::bench {
namespace {

using namespace probe;

/// Builds a page, decodes and uploads its pictures, and shows its first frame in the window, drawn to the last
/// pixel: what the student waits for. Answers the pictures that had to be decoded.
std::set<std::string> turnTo(const Listing& listing, Rig& rig) {
    const PageRun run(listing);
    std::set<std::string> uncached;
    for (const Sighting& seen : sightings(&stage().root)) {
        if (seen.file.empty()) continue;
        if (!rig.renderer.holds(seen.file)) uncached.insert(seen.file);
        rig.renderer.prepare(intern(seen.file));
    }
    rig.draw();
    rig.present();
    rig.finish();
    return uncached;
}

/// The player's own pictures are on the screen before a page is turned to.
void showEmptyPlayer(Section section, Rig& rig) {
    const auto blank = []() -> PageVisit { return {LearnPage::make(""), "", ""}; };
    turnTo({.module = {"blank", blank}, .section = section}, rig);
    rig.finish();
}

/// The least that shows the same pictures: each decoded on this thread and uploaded, then all of them drawn
/// once, and the frame presented and waited for, as a turn's is.
void showBare(const std::set<std::string>& paths, Rig& rig) {
    std::vector<std::pair<Texture, SDL_Rect>> textures;
    for (const std::string& path : paths) {
        const Surface pixels = sharedResources().decodePicture(config::resolutions.back().fileOf(path));
        if (pixels)
            textures.emplace_back(Texture(SDL_CreateTextureFromSurface(rig.renderer.sdl(), pixels.get())),
                                  SDL_Rect{0, 0, pixels->w, pixels->h});
    }
    SDL_SetRenderDrawColor(rig.renderer.sdl(), 0, 0, 0, 255);
    SDL_RenderClear(rig.renderer.sdl());
    // Each at the size it was stored at, which is about the size a page shows it.
    for (const auto& [texture, place] : textures)
        SDL_RenderCopy(rig.renderer.sdl(), texture.get(), nullptr, &place);
    rig.present();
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
            turning += turn;
            slowest = std::max(slowest, {turn, listing.module.name});
            showEmptyPlayer(listing.section, rig);
            decoding += millisecondsOf([&] { showBare(uncached, rig); });
        }
    }
    state.SetLabel("slowest is " + std::string(slowest.second));
    limit(state, "pageTurns", "slowest_ms", slowest.first, 100, /*isStrict=*/true);
    limit(state, "pageTurns", "times_bare_decoding", turning / decoding, 1.2);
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
