// The desktop program as a whole: how fast it starts, and how little it does when nothing moves.

#include "host/desktop/desktop_host.h"
#include "rig.h"

#include <csignal>
#include <ctime>

namespace sporivex::bench {
namespace {

/// Both programs write their first line once their first frame shows.
double millisecondsToFirstFrame(const std::string& program) {
    const Owned<char, SDL_free> folder(SDL_GetBasePath());
    Owned<FILE, pclose> output;
    int process = 0;
    std::array<char, 100> line{};
    const double time = millisecondsOf([&] {
        output.reset(popen(("echo $$; exec '" + (folder.get() + program) + "'").c_str(), "r"));
        if (std::fscanf(output.get(), "%d ", &process) != 1 ||
            !std::fgets(line.data(), line.size(), output.get())) {
            throw std::runtime_error(program + " did not start");
        }
    });
    kill(process, SIGKILL);
    return time;
}

void startToMenu(benchmark::State& state) {
    double app = 0;
    double empty = 0;
    for ([[maybe_unused]] auto round : state) {
        app += millisecondsToFirstFrame("sporivex");
        empty += millisecondsToFirstFrame("empty_window");
    }
    state.counters["start_ms"] = app / static_cast<double>(state.iterations());
    state.counters["times_empty_window"] = app / empty;
}

class QuietHost : public DesktopHost {
    void log(std::string_view /*line*/) override {}
};

void tapAndWait(Point place) {
    stage().touches.feed(Phase::began, place);
    stage().touches.feed(Phase::ended, place);
    stage().timeline.advance(10s);
}

/// Rests in the real event loop after some pages of the first lesson; after all 25 comes the break.
void atRest(benchmark::State& state, int pagesTurned) {
    QuietHost host;
    const App app(host);
    for (const Point place : {Point{480, 120}, {264, 60}, {340, 292}}) tapAndWait(place);
    for (int page = 0; page < pagesTurned; ++page) tapAndWait({_RHT - 24, _BTM - 36});

    std::clock_t used = 0;
    const std::jthread stopwatch([&used] {
        std::this_thread::sleep_for(6s); // until the last sound is well over
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(10s);
        used = std::clock() - start;
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    for ([[maybe_unused]] auto once : state) host.run();
    state.SetLabel(std::string(app.screenName()));
    state.counters["percent_of_core"] = 10.0 * static_cast<double>(used) / CLOCKS_PER_SEC;
}

BENCHMARK(startToMenu)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(atRest, stillPage, 0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(atRest, onTheBreak, 25)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
