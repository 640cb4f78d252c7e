// Every figure has a limit, and the run fails when one is over it.

#include "rig.h"

#include <sched.h>

#include <cstdio>
#include <map>

namespace sporivex::bench {
namespace {

struct Verdict {
    double measured = 0;
    double most = 0;
    bool isStrict = false;

    // A figure equal to its limit passes unless the limit is strict: 100 against 100 is over only
    // with isStrict. A count limited to 0 can therefore pass only without it.
    bool isOver() const { return isStrict ? measured >= most : measured > most; }
};

std::map<std::pair<std::string, std::string>, Verdict>& verdicts() {
    static std::map<std::pair<std::string, std::string>, Verdict> all;
    return all;
}

} // namespace

void limit(benchmark::State& state, const std::string& benchmark, const std::string& figure, double measured,
           double most, bool isStrict) {
    state.counters[figure] = measured;
    // Overwrites an earlier entry, so when the library runs a benchmark several times to settle
    // its iterations, the last run counts.
    verdicts()[{benchmark, figure}] = {measured, most, isStrict};
}

int figuresOverLimit() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The cores this process may run on, which can be fewer than the machine has; 0 if the call
    // fails.
    const int coreCount = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    std::printf("\nFigures against their limits, on %d cores:\n", coreCount);
    int over = 0;
    for (const auto& [name, verdict] : verdicts()) {
        over += verdict.isOver() ? 1 : 0;
        std::printf("  %-4s %-34s %-28s %10.4g  %s %g\n", verdict.isOver() ? "OVER" : "ok", name.first.c_str(),
                    name.second.c_str(), verdict.measured, verdict.isStrict ? "under" : "at most", verdict.most);
    }
    if (verdicts().empty()) std::printf("  none were measured\n");
    return over;
}

} // namespace sporivex::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An unknown option ends the run with 2, distinct from the 1 for a figure over its limit.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int over = sporivex::bench::figuresOverLimit();
    if (over > 0) std::printf("%d figure%s over the limit\n", over, over == 1 ? " is" : "s are");
    return over > 0 ? 1 : 0;
}
