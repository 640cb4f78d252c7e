// On the metaphase II activity a pull starts from the MTOC wherever the finger lands on it.

#include "probe/run.h"
#include "shown_pictures.h"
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

/// How many kinetochores show lit.
std::size_t litKinetochores(const PageRun& run) {
    std::size_t lit = 0;
    for (const ShownPicture& picture : picturesShown(run.subject())) {
        if (picture.file.ends_with("/kinetochore caught.png")) ++lit;
    }
    return lit;
}

// A fiber's kinetochore lights up exactly while the pull is long enough to count, so that a student who lets go
// when it lights is right, and one who lets go before it is not left with a fiber that looks attached.
TEST(SharedGrips, LightTheKinetochoreOnlyWhileThePullCounts) {
    const std::string start = std::to_string(_CX - 175) + " " + std::to_string(_CY - 46);
    const auto moveTo = [](double dx) {
        return "move " + std::to_string(_CX - 175 + dx) + " " + std::to_string(_CY - 50);
    };
    PageRun run(pageNamed("c_2_2_24"));
    run.execute(wait(600ms));
    run.execute("press " + start);
    for (const auto& [dx, lit] : {std::pair{10.0, 0U}, {85.0, 0U}, {86.0, 1U}, {60.0, 0U}}) {
        run.execute(moveTo(dx));
        EXPECT_EQ(litKinetochores(run), lit) << dx;
    }
    run.execute("release " + std::to_string(_CX - 175 + 60) + " " + std::to_string(_CY - 50));
    EXPECT_EQ(litKinetochores(run), 0U);
    // Let go past the threshold, it stays lit a moment, then dims, leaving the fiber tied.
    run.execute("press " + start);
    run.execute(moveTo(10));
    run.execute(moveTo(90));
    run.execute("release " + std::to_string(_CX - 175 + 90) + " " + std::to_string(_CY - 50));
    run.execute(wait(300ms));
    EXPECT_EQ(litKinetochores(run), 1U);
    run.execute(wait(1s));
    EXPECT_EQ(litKinetochores(run), 0U);
}

} // namespace
} // namespace sporivex::probe
