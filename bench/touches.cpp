// What finding the target of one touch costs, on the pages with the most pictures under the finger.

#include "platform/stage.h"
#include "rig.h"
#include "walkthroughs/walkthrough.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace sporivex::bench {
namespace {

using namespace probe;

/// A touch must be found well within a frame; this is a small share of one.
constexpr std::chrono::microseconds limitPerTouch{50};

void findTargets(benchmark::State& state, std::string_view page) {
    PageRun run(pageNamed(page));
    run.execute(wait(1s));
    std::vector<Point> places;
    for (double y = 2; y < 320; y += 4) {
        for (double x = 2; x < 480; x += 4) places.push_back({x, y});
    }
    std::size_t touches = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const Point place : places) benchmark::DoNotOptimize(stage().touches.listenersAt(place));
        touches += places.size();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    const double perTouch = spent.count() / static_cast<double>(touches);
    limit(state, "findTargets " + std::string(page), "us_per_touch", perTouch,
          static_cast<double>(limitPerTouch.count()));
}

BENCHMARK_CAPTURE(findTargets, karyotype, "c_0_2_3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findTargets, mite, "c_2_2_02")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findTargets, poles, "c_2_2_24")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
