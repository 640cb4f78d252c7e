// On the metaphase II activity a pull starts from the MTOC wherever the finger lands on it.

#include "probe/run.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

namespace sporivex::probe {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The poles' centres, left to right, and the way inward from each.
struct Pole {
    double x;
    double inward;
};
constexpr std::array<Pole, 4> poles{{{-175, 1}, {-40, -1}, {10, 1}, {146, -1}}};

/// Each pole gives both its fibers, the long one to the upper chromosome and the short one to the lower,
/// from the places of the pole that `from` gives.
Gestures pullAll(const std::function<Point(const Pole&, bool toUpper)>& from, double far = 96, double near = 48) {
    Gestures all = wait(500ms);
    for (const Pole& pole : poles) {
        const bool isLeft = pole.inward > 0;
        // The fiber from a left-hand pole to the upper chromosome is long; from a right-hand one, short.
        const double upper = isLeft ? far : near;
        const double lower = isLeft ? near : far;
        all = all + dragBy(from(pole, true), {pole.inward * upper, -20}) +
              dragBy(from(pole, false), {pole.inward * lower, 12});
    }
    return all + wait(1s);
}

TEST(SharedGrips, TakeTheFiberWhoseChromosomeTheFingerHeadsFor) {
    struct Case {
        std::string_view where;
        std::function<Point(const Pole&, bool)> from;
    };
    for (const Case& one :
         {Case{"the centre", [](const Pole&pole, bool) { return at(pole.x, -30); }},
          // The upper handle toward the lower chromosome, and the lower toward the upper.
          Case{"the other handle", [](const Pole&pole, bool toUpper) { return at(pole.x, toUpper ? -16 : -44); }},
          Case{"beside the centre", [](const Pole&pole, bool) { return at(pole.x + 12, -30); }}}) {
        SCOPED_TRACE(one.where);
        PageRun run(pageNamed("c_2_2_24"));
        run.execute(pullAll(one.from));
        EXPECT_THAT(run.ends(), SizeIs(1));
    }
}

TEST(SharedGrips, KeepTheThresholdsAndTheRestOfTheScreenOutOfPlay) {
    const auto centre = [](const Pole& pole, bool) { return at(pole.x, -30); };
    for (const auto& [far, near] : {std::pair{85.0, 48.0}, std::pair{96.0, 40.0}}) {
        PageRun run(pageNamed("c_2_2_24"));
        run.execute(pullAll(centre, far, near));
        EXPECT_THAT(run.ends(), IsEmpty()) << far << " " << near;
    }
    // Beyond the grip, between the handles' reach, nothing is taken.
    PageRun run(pageNamed("c_2_2_24"));
    run.execute(pullAll([](const Pole& pole, bool) { return at(pole.x + 18, -30); }));
    EXPECT_THAT(run.ends(), IsEmpty());
}

} // namespace
} // namespace sporivex::probe
