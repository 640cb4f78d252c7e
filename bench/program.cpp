// The desktop program as a whole: how fast it starts, and how little it does when nothing moves.

#include "host/desktop/desktop_host.h"
#include "rig.h"

#include <csignal>
#include <filesystem>
#include <fstream>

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
    limit(state, "startToMenu", "times_empty_window", app / empty, 1.5);
}

class QuietHost : public DesktopHost {
    void log(std::string_view /*line*/) override {}
};

void tapAndWait(Point place) {
    stage().touches.feed(Phase::began, place);
    stage().touches.feed(Phase::ended, place);
    stage().timeline.advance(10s);
}

/// Processor time, in nanoseconds, of this process's threads: those of the software rasteriser, which
/// stands in for a GPU where there is none, and all the others.
struct ThreadTimes {
    double emulatedGpu = 0;
    double program = 0;

    static ThreadTimes now() {
        ThreadTimes times;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(thread.path() / "comm"), name);
            double running = 0;
            std::ifstream(thread.path() / "schedstat") >> running;
            (name.starts_with("llvmpipe") ? times.emulatedGpu : times.program) += running;
        }
        return times;
    }
};

/// Rests in the real event loop after some pages of the first lesson; after all 25 comes the break.
void atRest(benchmark::State& state, int pagesTurned) {
    QuietHost host;
    const App app(host);
    for (const Point place : {Point{480, 120}, {264, 60}, {340, 292}}) tapAndWait(place);
    for (int page = 0; page < pagesTurned; ++page) tapAndWait({_RHT - 24, _BTM - 36});

    constexpr auto measured = 10s;
    ThreadTimes start;
    ThreadTimes end;
    const std::jthread stopwatch([&] {
        std::this_thread::sleep_for(6s); // until the last sound is well over
        start = ThreadTimes::now();
        std::this_thread::sleep_for(measured);
        end = ThreadTimes::now();
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    for ([[maybe_unused]] auto once : state) host.run();
    state.SetLabel(std::string(app.screenName()));
    const auto percentOfCore = [&](double nanoseconds) {
        return 100 * nanoseconds / std::chrono::duration<double, std::nano>(measured).count();
    };
    const double gpu = percentOfCore(end.emulatedGpu - start.emulatedGpu);
    const double program = percentOfCore(end.program - start.program);
    limit(state, "atRest " + std::string(pagesTurned == 0 ? "stillPage" : "onTheBreak"), "percent_of_core",
          gpu + program, 1, /*isStrict=*/true);
    state.counters["of_which_emulated_gpu"] = gpu;
    state.counters["of_which_program"] = program;
}

BENCHMARK(startToMenu)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(atRest, stillPage, 0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(atRest, onTheBreak, 25)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sporivex::bench
