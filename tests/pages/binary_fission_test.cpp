#include "class/Binary/scenes/bacteria.h"
#include "pages/shown_pictures.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace sporivex::probe {
namespace {

Sighting sightingOf(const PageRun& run, std::string_view file) {
    for (const Sighting& seen : sightings(run.subject())) {
        if (seen.file == file) return seen;
    }
    throw std::invalid_argument("not on the page: " + std::string(file));
}

std::vector<Sighting> sightingsOf(const PageRun& run, std::string_view file) {
    std::vector<Sighting> found;
    for (const Sighting& seen : sightings(run.subject())) {
        if (seen.file == file) found.push_back(seen);
    }
    return found;
}

TEST(BinaryFission, AShortDragPutsTheHandleTheHintAndTheFramesBackTogether) {
    // The handle goes home after a short drag, so what it moved must go back with it: the student presses next
    // where the moving part shows.
    const auto shown = [](const PageRun& run) {
        std::vector<Sighting> seen = sightings(run.subject());
        // The hint blinks, and only its place is the drag's.
        for (Sighting& one : seen) {
            if (one.file == "imgGUI/arrowRight.png") one.alpha = 0;
        }
        return seen;
    };
    for (const auto& [page, handle, by] :
         {std::tuple{"c_3_2_04", at(70, -30), 55.0}, std::tuple{"c_3_2_04_3", at(-115, -2), 100.0},
          std::tuple{"c_3_2_05", at(65, -30), 55.0}, std::tuple{"c_3_2_08_3", Point{221, 147}, 45.0}}) {
        SCOPED_TRACE(page);
        PageRun run(pageNamed(page));
        run.execute(wait(500ms));
        const std::vector<Sighting> before = shown(run);
        run.execute(press(handle) + move(handle + Point{by, 0}));
        ASSERT_NE(shown(run), before) << "the drag moved nothing";
        run.execute(release(handle + Point{by, 0}));
        const std::vector<Sighting> after = shown(run);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(after[i] == before[i])
                << after[i].file << " at " << after[i].centre.x << ", " << after[i].centre.y << " alpha "
                << after[i].alpha << "; before at " << before[i].centre.x << ", " << before[i].centre.y << " alpha "
                << before[i].alpha;
        }
    }
}

TEST(BinaryFission, APullDuringTheGlideBackStillPartsBothCells) {
    PageRun run(pageNamed("c_3_2_10"));
    const Sighting joined = sightingOf(run, "class/img_3_1/yellowP.png");
    const Point recipient = sightingOf(run, "class/img_3_1/blue.png").centre;
    run.execute(dragBy(recipient, {10, 0}) + wait(50ms) + dragBy(recipient, {25, 0}) + wait(1s));
    EXPECT_NEAR(sightingOf(run, joined.file).centre.x, joined.centre.x - 25 * 1.2, 1e-6);
}

TEST(BinaryFission, TheDraggedLoopStaysWithinTheMembraneAlsoWhileItGlidesBack) {
    // The loop's mask is the inside of the cell: it must stay on the cell however the loop moves.
    PageRun run(pageNamed("c_3_2_02"));
    const Point cell = sightingOf(run, "class/img_3_1/cell0.png").centre;
    const auto maskCentre = [&run] {
        Point centre;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (!picture || picture->path() != "class/img_3_1/RNA.png") return;
            EXPECT_EQ(node.mask.kind, MaskKind::showsThrough);
            EXPECT_NEAR(node.maskBox().width(), 272, 1e-6);
            centre = node.screenTransform()(node.maskBox().centre());
        });
        return centre;
    };
    const Point home = sightingOf(run, "class/img_3_1/RNA.png").centre;
    // On the loop's lower strand.
    const Point loop = home + Point{0, 30};
    run.execute(press(loop) + move(loop - Point{0, 20}) + move(loop - Point{0, 45}) + wait(20ms));
    EXPECT_NEAR(sightingOf(run, "class/img_3_1/RNA.png").centre.y, home.y - 45, 1e-6);
    EXPECT_NEAR(std::hypot(maskCentre().x - cell.x, maskCentre().y - cell.y), 0, 1e-6);
    run.execute(release(loop - Point{0, 45}));
    for (int moment = 0; moment < 5; ++moment) {
        run.execute(wait(50ms));
        EXPECT_NEAR(std::hypot(maskCentre().x - cell.x, maskCentre().y - cell.y), 0, 0.01) << moment;
    }
    EXPECT_NEAR(sightingOf(run, "class/img_3_1/RNA.png").centre.y, home.y, 1e-6);
}

std::vector<Sighting> dnaLoopsShown(const PageRun& run) {
    std::vector<Sighting> loops;
    for (const Sighting& seen : sightings(run.subject())) {
        const bool isLoop = seen.file == "class/img_3_1/RNA.png" || seen.file == "class/img_3_1/RNABinded.png" ||
                            seen.file.starts_with("class/img_3_1/RNA pressed ");
        if (isLoop && seen.alpha > 0) loops.push_back(seen);
    }
    return loops;
}

// A drag up to the membrane whose release counts only while the dragged loop is raised by more than `above` and
// less than `below`.
struct DragToMembrane {
    std::string_view page;
    Millis opening;
    Point grip;
    double above;
    double below;
};

// The sign the student is told to let go at shows, while dragged and after letting go, exactly where letting go
// counts; it shows again when the finger comes back there from past it, and not while the loop glides home after a
// miss farther up, at each moment of which `onTheWayHome` also looks.
void expectSignExactlyWhereLettingGoCounts(const DragToMembrane& drag, std::initializer_list<double> raises,
                                           const std::function<bool(const PageRun&)>& signShown,
                                           const std::function<void(const PageRun&)>& onTheWayHome = {}) {
    for (const double raised : raises) {
        SCOPED_TRACE(raised);
        const bool attaches = raised > drag.above && raised < drag.below;
        PageRun run(pageNamed(drag.page));
        run.execute(wait(drag.opening) + press(drag.grip) + move(drag.grip - Point{0, raised}));
        EXPECT_EQ(signShown(run), attaches);
        run.execute(release(drag.grip - Point{0, raised}) + wait(1500ms));
        EXPECT_EQ(run.ends().size(), attaches ? 1U : 0U);
        EXPECT_EQ(signShown(run), attaches);
    }
    PageRun run(pageNamed(drag.page));
    run.execute(wait(drag.opening) + press(drag.grip) + move(drag.grip - Point{0, drag.below + 5}));
    EXPECT_FALSE(signShown(run));
    run.execute(move(drag.grip - Point{0, (drag.above + drag.below) / 2}));
    EXPECT_TRUE(signShown(run));
    run.execute(move(drag.grip - Point{0, 40}) + release(drag.grip - Point{0, 40}));
    for (int moment = 0; moment < 12; ++moment) {
        SCOPED_TRACE(moment);
        run.execute(wait(20ms));
        EXPECT_FALSE(signShown(run));
        if (onTheWayHome) onTheWayHome(run);
    }
}

// Dragged up, the loop follows the finger and then slows as it nears the membrane, never touching it short of where
// letting go attaches it and coming to just below it there, so that the first picture of it pressed there follows
// on without a jump. There its crest is drawn up by steps to where it hangs attached, and comes away again as the
// finger goes on past; beyond, it stays just below the membrane. Dragged down, it rests on the membrane.
TEST(BinaryFission, TheDraggedLoopIsHeldAtTheMembraneWhereItAttaches) {
    const Point home = at(0, -30);
    const Point attachedAt = home + Point{0, -8};
    const Point grip = home + Point{0, 30};
    // Raised by this much, the plain loop's crest comes to the membrane, and the pressed pictures start.
    constexpr double reachesMembrane = 10;
    const auto pressedStep = [](const Sighting& loop) {
        if (loop.file == "class/img_3_1/RNABinded.png") return 12;
        const std::string prefix = "class/img_3_1/RNA pressed ";
        return loop.file.starts_with(prefix) ? std::stoi(loop.file.substr(prefix.size())) : 0;
    };
    {
        PageRun run(pageNamed("c_3_2_02"));
        run.execute(wait(700ms));
        EXPECT_EQ(sightingOf(run, "class/img_3_1/RNA.png").centre, home);
        run.execute(press(grip));
        struct Case {
            double raised;
            std::string_view shown;
            Point centre;
        };
        for (const Case& each : {Case{-30, "class/img_3_1/RNA.png", home + Point{0, 9}},
                                 Case{4, "class/img_3_1/RNA.png", home - Point{0, 4}},
                                 Case{16.5, "class/img_3_1/RNA pressed 5.png", attachedAt},
                                 Case{20, "class/img_3_1/RNABinded.png", attachedAt},
                                 Case{28, "class/img_3_1/RNA pressed 6.png", attachedAt},
                                 Case{45, "class/img_3_1/RNA.png", home - Point{0, reachesMembrane - 0.2}}}) {
            SCOPED_TRACE(each.raised);
            run.execute(move(grip - Point{0, each.raised}) + wait(20ms));
            const std::vector<Sighting> loops = dnaLoopsShown(run);
            ASSERT_EQ(loops.size(), 1U);
            EXPECT_EQ(loops[0].file, each.shown);
            EXPECT_NEAR(loops[0].centre.x, each.centre.x, 1e-9);
            EXPECT_NEAR(loops[0].centre.y, each.centre.y, 1e-9);
        }
        // Short of the place it rises with every step of the finger, ever more slowly, and ends just below where
        // the pressed pictures start.
        double before = 0;
        for (double raised = 0.5; raised <= 15; raised += 0.5) {
            SCOPED_TRACE(raised);
            run.execute(move(grip - Point{0, raised}));
            const std::vector<Sighting> loops = dnaLoopsShown(run);
            ASSERT_EQ(loops.size(), 1U);
            ASSERT_EQ(loops[0].file, "class/img_3_1/RNA.png");
            const double shown = home.y - loops[0].centre.y;
            EXPECT_GT(shown, before);
            EXPECT_LT(shown, reachesMembrane);
            before = shown;
        }
        EXPECT_GT(before, reachesMembrane - 0.25);
        // Let go in the window: it stays where it was held, its crest drawn on up by steps to where it hangs, as
        // the anchor fades in.
        run.execute(move(grip - Point{0, 16.5}) + release(grip - Point{0, 16.5}));
        int step = 5;
        for (int moment = 0; moment < 12; ++moment) {
            const std::vector<Sighting> loops = dnaLoopsShown(run);
            ASSERT_FALSE(loops.empty());
            for (const Sighting& loop : loops) EXPECT_EQ(loop.centre, attachedAt) << moment;
            const auto shown = std::ranges::find_if(loops, [](const Sighting& loop) { return loop.alpha == 1; });
            ASSERT_NE(shown, loops.end()) << moment;
            EXPECT_GE(pressedStep(*shown), step) << moment;
            step = pressedStep(*shown);
            run.execute(wait(20ms));
        }
        EXPECT_EQ(step, 12);
        run.execute(wait(200ms));
        EXPECT_EQ(sightingOf(run, "class/img_3_1/binder.png").alpha, 1);
    }

    // Let go too high, it comes away from the membrane as it glides home.
    PageRun missed(pageNamed("c_3_2_02"));
    missed.execute(wait(700ms) + press(grip) + move(grip - Point{0, 40}) + release(grip - Point{0, 40}) +
                   wait(300ms));
    ASSERT_EQ(dnaLoopsShown(missed).size(), 1U);
    EXPECT_EQ(dnaLoopsShown(missed)[0].file, "class/img_3_1/RNA.png");
    EXPECT_EQ(dnaLoopsShown(missed)[0].centre, home);
}

// The copies of the loop shown, the waiting copy's pictures and the attached copy's alike.
std::vector<Sighting> copiesShown(const PageRun& run) {
    std::vector<Sighting> copies;
    for (const Sighting& seen : sightings(run.subject())) {
        if (seen.file.starts_with("class/img_3_1/RNADaughter") && seen.alpha > 0) copies.push_back(seen);
    }
    return copies;
}

// Let go too high or too low, the loop glides home from where it is seen, and a press on it there as it goes picks
// it up again at once. So does the copy, let go too high.
TEST(BinaryFission, TheLoopCanBePickedUpAgainWhereItIsSeenGlidingHome) {
    struct Case {
        std::string_view page;
        Millis opening;
        Point grip;
        double raised;
        // From the picture seen to where it is pressed again, and how far it is then dragged up.
        Point regrip;
        double raisedAgain;
        std::function<std::vector<Sighting>(const PageRun&)> shown;
    };
    for (const Case& each : {Case{"c_3_2_02", 700ms, at(0, 0), 40, {0, 30}, 20, dnaLoopsShown},
                             Case{"c_3_2_02", 700ms, at(0, 0), -30, {0, 30}, 20, dnaLoopsShown},
                             Case{"c_3_2_03_2", 400ms, at(35, -35), 30, {7, -7}, 12, copiesShown},
                             Case{"c_3_2_03_2", 400ms, at(35, -35), 60, {7, -7}, 12, copiesShown}}) {
        SCOPED_TRACE(std::string(each.page) + " " + std::to_string(each.raised));
        PageRun again(pageNamed(each.page));
        again.execute(wait(each.opening) + press(each.grip) + move(each.grip - Point{0, each.raised}) +
                      release(each.grip - Point{0, each.raised}) + wait(40ms));
        const std::vector<Sighting> seen = each.shown(again);
        ASSERT_EQ(seen.size(), 1U);
        const Point regrip = seen[0].centre + each.regrip;
        again.execute(press(regrip) + move(regrip - Point{0, each.raisedAgain}) +
                      release(regrip - Point{0, each.raisedAgain}) + wait(1500ms));
        EXPECT_EQ(again.ends().size(), 1U);
    }
}

// The narration's sign to let go is the loop touching the membrane: it is drawn touching it exactly while letting
// go attaches it, short of that and past it not, again once the finger comes back, and never while it glides home
// after a miss. Once attached it stays touching.
TEST(BinaryFission, TheLoopTouchesTheMembraneExactlyWhileLettingGoAttachesIt) {
    const Point home = at(0, -30);
    const Point grip = home + Point{0, 30};
    // Raised by this much, the plain loop's crest comes to the membrane.
    constexpr double reachesMembrane = 10;
    const auto drawnTouching = [&home](const PageRun& run) {
        const std::vector<Sighting> loops = dnaLoopsShown(run);
        return std::any_of(loops.begin(), loops.end(), [&home](const Sighting& loop) {
            return loop.file != "class/img_3_1/RNA.png" || home.y - loop.centre.y >= reachesMembrane - 1e-9;
        });
    };
    expectSignExactlyWhereLettingGoCounts(
        {"c_3_2_02", 700ms, grip, 15, 30},
        {0.0, 5.0, 9.9, 10.0, 12.0, 15.0, 15.1, 17.0, 20.0, 29.9, 30.0, 31.0, 35.0, 60.0}, drawnTouching);
}

// The recipient's new ring is made of the strand that comes in: it may not show closed while any of the strand is
// still outside it. Both rings end closed.
TEST(BinaryFission, TheRecipientsRingClosesOnlyOnceTheStrandIsIn) {
    struct Case {
        std::string_view page;
        bool isActivity;
    };
    for (const Case& each : {Case{"c_3_1_18_3", false}, Case{"c_3_2_09", true}}) {
        SCOPED_TRACE(each.page);
        PageRun run(pageNamed(each.page));
        if (each.isActivity) {
            for (const char* target : {"a", "b"}) {
                for (const Sighting& seen : sightings(run.subject())) {
                    if (seen.name == target) run.execute(tap(seen.centre) + wait(10ms));
                }
            }
        }
        const auto strandOutside = [&run] {
            double outside = 0;
            forEachLeaf(*run.subject(), [&](const Node& node) {
                const Picture* picture = node.asPicture();
                if (!picture || picture->path() != "class/img_3_1/RNA2.png" || node.alpha == 0) return;
                const Affine toScreen = node.screenTransform();
                const double maskEdge = toScreen(Point{node.maskBox().left, 0}).x;
                const double tail = toScreen(Point{node.bounds().left, 0}).x;
                outside = std::max(0.0, maskEdge - tail);
            });
            return outside;
        };
        int closedSeen = 0;
        int outsideSeen = 0;
        for (Millis now = 0ms; now < 1500ms; now += 5ms) {
            std::vector<Sighting> closings = sightingsOf(run, "class/img_3_1/18-4 closing.png");
            ASSERT_EQ(closings.size(), 2U);
            const Sighting& inRecipient = closings[0].centre.x > closings[1].centre.x ? closings[0] : closings[1];
            if (strandOutside() > 0.5) {
                ++outsideSeen;
                EXPECT_EQ(inRecipient.alpha, 0) << now.count();
            }
            if (inRecipient.alpha > 0) ++closedSeen;
            run.execute(wait(5ms));
        }
        EXPECT_GT(outsideSeen, 20);
        EXPECT_GT(closedSeen, 20);
        for (const Sighting& closing : sightingsOf(run, "class/img_3_1/18-4 closing.png"))
            EXPECT_EQ(closing.alpha, 1);
    }
}

// The passed strand's trailing end runs from the donor's ring through the channel. Once the donor's ring is whole
// the end has let go of it and is gone from the channel, in either order of the taps, and no later tap brings it
// back; until then it is there.
TEST(BinaryFission, TheTrailingEndLeavesTheDonorOnceItsRingIsWhole) {
    const auto trailingShown = [](PageRun& run) {
        int shown = 0;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.file.starts_with("class/img_3_1/trailing ") && seen.alpha > 0 && seen.size.height > 0) ++shown;
        }
        return shown;
    };
    for (const std::vector<std::string_view>& order :
         std::vector<std::vector<std::string_view>>{{"a"}, {"a", "b"}, {"b"}, {"b", "a"}}) {
        SCOPED_TRACE(order.front());
        SCOPED_TRACE(order.size());
        PageRun run(pageNamed("c_3_2_09"));
        run.execute(wait(100ms));
        EXPECT_EQ(trailingShown(run), 1);
        for (const std::string_view target : order) {
            for (const Sighting& seen : sightings(run.subject())) {
                if (seen.name == target) run.execute(tap(seen.centre) + wait(20ms));
            }
            // While the end leaves, one picture of it at a time.
            for (Millis now = 0ms; now < 600ms; now += 10ms) {
                EXPECT_LE(trailingShown(run), 1) << now.count();
                run.execute(wait(10ms));
            }
        }
        // The donor's ring whole, or the strand taken in: the end has left either way.
        EXPECT_EQ(trailingShown(run), 0);
    }
}

TEST(BinaryFission, TheRelaxaseRidesTheStrandsLeadingEndIntoTheRecipient) {
    constexpr std::string_view relaxase = "class/img_3_1/relaxase.png";
    constexpr std::string_view passed = "class/img_3_1/RNA2.png";
    struct Case {
        /// Where the strand is nicked, drawn out into the recipient, and copied; then where the cells part.
        std::array<std::string_view, 3> pages;
        std::string_view parting;
        /// On the second page, until the strand is halfway through its glide into the recipient.
        Gestures halfwayIn;
    };
    for (const Case& each : {Case{{"c_3_2_08_2", "c_3_2_08_3", "c_3_2_09"},
                                  "c_3_2_10",
                                  findWalkthrough("c_3_2_08_3")->gestures + wait(250ms)},
                             // After seven frames of the peeling and the fade into the straight strand.
                             Case{{"c_3_1_18", "c_3_1_18_2", "c_3_1_18_3"}, "c_3_1_19", wait(2210ms)}}) {
        // Each page opens with the enzyme where the page before left it.
        Point leftAt;
        for (const std::string_view page : each.pages) {
            SCOPED_TRACE(page);
            PageRun run(pageNamed(page));
            if (page != each.pages[0]) {
                EXPECT_EQ(sightingOf(run, relaxase).centre, leftAt);
                EXPECT_EQ(sightingOf(run, relaxase).alpha, 1);
            } else {
                EXPECT_EQ(sightingOf(run, relaxase).alpha, 0);
            }
            if (page == each.pages[1]) {
                // It keeps to the end as the strand glides on into the recipient.
                run.execute(each.halfwayIn);
                const Point halfway = sightingOf(run, relaxase).centre - sightingOf(run, passed).centre;
                run.execute(wait(1s));
                EXPECT_NEAR(halfway.x, sightingOf(run, relaxase).centre.x - sightingOf(run, passed).centre.x, 1e-6);
                const Sighting channel = sightingOf(run, "class/img_3_1/pile2.png");
                EXPECT_GT(sightingOf(run, relaxase).centre.x, channel.centre.x + channel.size.width / 2);
            } else if (page == each.pages[2]) {
                // The activity's recipient ring is built on the second tap.
                for (const char* target : {"a", "b"}) {
                    for (const Sighting& seen : sightings(run.subject())) {
                        if (seen.name == target) run.execute(tap(seen.centre) + wait(500ms * (target[0] == 'a')));
                    }
                }
                // It leads the strand round the recipient's ring, clockwise from the top, until it stops where the
                // ring closes, 7/8 of the way round. The strand drawn so far ends under it, never ahead of it, and
                // it keeps ahead of each of the ring's four quarters as the quarter fades in.
                const auto angleOf = [](Point offset, double near) {
                    double angle = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
                    while (angle < near - 180) angle += 360;
                    return angle;
                };
                int ridden = 0;
                for (Millis now = 0ms; now < 1500ms; now += 5ms) {
                    run.execute(wait(5ms));
                    std::optional<int> step;
                    Point ring;
                    std::vector<std::pair<int, double>> quarters;
                    for (const Sighting& seen : sightings(run.subject())) {
                        if (seen.centre.x < 250) continue;
                        constexpr std::string_view led = "class/img_3_1/led round ";
                        if (seen.file.starts_with(led) && seen.alpha > 0) {
                            EXPECT_FALSE(step) << "two steps of the strand at once";
                            step = std::stoi(std::string(seen.file.substr(led.size())));
                            ring = seen.centre;
                        }
                        if (seen.file.starts_with("class/img_3_1/18-") && seen.alpha > 0)
                            quarters.emplace_back(seen.file[17] - '0', seen.alpha);
                    }
                    // On the first step it comes onto the ring from the strand it led in; on the last it stops
                    // where the ring closes.
                    if (!step || *step == 1 || *step == binary::ledRoundSteps) continue;
                    SCOPED_TRACE(*step);
                    const Point enzyme = sightingOf(run, relaxase).centre - ring;
                    const double drawnTo = binary::ledRoundAngle(*step) - 3;
                    const double enzymeAt = angleOf(enzyme, drawnTo);
                    // Under the enzyme, which spans about 18 degrees either side of its middle.
                    EXPECT_NEAR(drawnTo, enzymeAt, 14);
                    for (const auto& [quarter, alpha] : quarters) {
                        // A quarter fades in whole: the enzyme keeps ahead of as much of it as has faded in.
                        if (quarter < 4 && alpha > 0.5) {
                            EXPECT_GE(enzymeAt, -90 + 90 * (quarter - 1 + alpha) + 5) << quarter;
                        }
                    }
                    EXPECT_NEAR(std::hypot(enzyme.x, enzyme.y), std::hypot(7.8, 7.8) * 1.2, 2.5);
                    ++ridden;
                }
                EXPECT_GT(ridden, 20);
                run.execute(wait(1s));
            } else {
                const Walkthrough& played = *findWalkthrough(page);
                run.execute(played.gestures + wait(played.endsAfter + 1s));
            }
            leftAt = sightingOf(run, relaxase).centre;
        }
        PageRun parting(pageNamed(each.parting));
        EXPECT_EQ(sightingOf(parting, relaxase).alpha, 1);
        parting.execute(wait(1s));
        EXPECT_EQ(sightingOf(parting, relaxase).alpha, 0);
    }
}

TEST(BinaryFission, TheGrowingCellsMiddleRibosomesShowOnlyOnceTheEndsHaveSlidPastThem) {
    // The ends slide out over the middle; a band of the middle's ribosomes that showed while an end still lay over
    // it would be cut by that end's edge. Band N reaches 4 + 5N units from the centre, and a ribosome 2.5 beyond.
    PageRun run(pageNamed("c_3_1_09"));
    const Point centre = sightingOf(run, "class/img_3_1/growingMiddle.png").centre;
    int shownBands = 0;
    for (Millis now = 0ms; now <= 3000ms; now += 25ms) {
        SCOPED_TRACE(now.count());
        const double leftEdge = sightingOf(run, "class/img_3_1/growingLeft.png").centre.x - centre.x - 69;
        const double rightEdge = sightingOf(run, "class/img_3_1/growingRight.png").centre.x - centre.x + 69;
        shownBands = 0;
        for (int band = 1; band <= 13; ++band) {
            const std::string file = "class/img_3_1/uncovered-" + std::to_string(band) + ".png";
            if (sightingOf(run, file).alpha == 0) continue;
            ++shownBands;
            const double reach = std::min(69.0, 4 + 5.0 * band + 2.5);
            EXPECT_LE(leftEdge, -reach + 1e-6) << band;
            EXPECT_GE(rightEdge, reach - 1e-6) << band;
        }
        run.execute(wait(25ms));
    }
    EXPECT_EQ(shownBands, 13);
}

// Where the DNA changes shape from one picture to the next, the picture of it on top must show whole at every
// moment: one fading in over another would show two loops at once, or a strand both wound and running out. Where
// the pictures are see-through round the DNA, only one of them may show at all.
TEST(BinaryFission, TheDnaShowsOnceThroughEachChangeOfShape) {
    struct Case {
        const char* page;
        Gestures before;
        Millis through;
        std::vector<std::string> pictures;
        bool isSeeThrough = false;
    };
    const std::vector<std::string> uncoiling{"/a.png", "/b.png", "/c.png", "/a to b ", "/b to c "};
    const std::vector<Case> cases{
        {"c_3_1_06_2", {}, 3200ms, uncoiling},
        {"c_3_2_01", wait(100ms) + tap(at(-25, -30)), 2700ms, uncoiling},
        {"c_3_1_12", {}, 1400ms, {"/11-6.png", "/coiled.png", "/coiling "}},
        {"c_3_1_07", {}, 1600ms, {"/RNA.png", "/RNABinded.png", "/RNABinding "}, true},
        // The copy rounds out, its casing narrows and its helix thins as the cell grows, a picture at a time.
        {"c_3_1_09", {}, 2800ms, {"/secondLoop"}, true},
        {"c_3_1_18_2", {}, 2200ms, {"/nicked.png", "/18-", "/peel ", "/RNA1.png"}, true},
    };
    for (const Case& each : cases) {
        PageRun run(pageNamed(each.page));
        run.execute(each.before);
        for (Millis moment{}; moment < each.through; moment += 10ms) {
            std::vector<ShownPicture> dna;
            for (const ShownPicture& shown : picturesShown(run.subject())) {
                if (std::ranges::any_of(each.pictures, [&](const std::string& part) {
                        return shown.file.find(part) != std::string::npos;
                    }))
                    dna.push_back(shown);
            }
            const std::string when = std::string(each.page) + " at " + std::to_string(moment.count()) + " ms";
            ASSERT_FALSE(dna.empty()) << when;
            EXPECT_EQ(dna.back().alpha, 1) << when << ": " << dna.back().file;
            if (each.isSeeThrough) {
                EXPECT_EQ(dna.size(), 1U) << when;
            }
            run.execute(wait(10ms));
        }
    }
}

// The loop is copied from its anchor both ways round, drawn whole at every step, one picture at a time: neither the
// copy nor the first loop's new strand may fade in over or beside the loop, or an old strand seems to turn into
// the new one where it lies. Once copied, the first loop and its copy show, whole.
TEST(BinaryFission, TheLoopIsCopiedOnePictureAtATimeAndNeverFadesIn) {
    struct Case {
        const char* page;
        Gestures before;
        Millis through;
        const char* copy;
    };
    const std::vector<std::string> whole{"/RNABinded.png", "/RNABindedCopied.png", "/RNADaughter.png",
                                         "/RNADaughter waiting 0.png"};
    // In the activity the copy ends waiting inside the first loop, to be dragged up to the membrane.
    for (const Case& each : {Case{"c_3_1_08", {}, 2200ms, "/RNADaughter.png"},
                             Case{"c_3_2_03", tap(at(60, -28)), 500ms, "/RNADaughter waiting 0.png"}}) {
        PageRun run(pageNamed(each.page));
        run.execute(each.before);
        int copyingSeen = 0;
        std::vector<std::string> last;
        for (Millis moment{}; moment < each.through; moment += 10ms) {
            const std::string when = std::string(each.page) + " at " + std::to_string(moment.count()) + " ms";
            int copying = 0;
            last.clear();
            for (const ShownPicture& shown : picturesShown(run.subject())) {
                // The copy waits as an invisible hit area for the tap.
                if (shown.alpha < 0.02) continue;
                const bool isCopying = shown.file.find("/RNACopying") != std::string::npos;
                const bool isWhole =
                    std::ranges::any_of(whole, [&](const std::string& end) { return shown.file.ends_with(end); });
                if (!isCopying && !isWhole) continue;
                EXPECT_EQ(shown.alpha, 1) << when << ": " << shown.file;
                copying += isCopying ? 1 : 0;
                last.push_back(shown.file.substr(shown.file.rfind('/')));
            }
            EXPECT_LE(copying, 1) << when;
            if (copying == 1) {
                EXPECT_EQ(last.size(), 1U) << when;
                ++copyingSeen;
            }
            run.execute(wait(10ms));
        }
        EXPECT_GT(copyingSeen, 20) << each.page;
        EXPECT_EQ(last, (std::vector<std::string>{"/RNABindedCopied.png", each.copy})) << each.page;
    }
}

// The copy waits inside the first loop, smaller and flatter than once attached, and keeps step with the drag: one
// picture of it shows at every moment, farther on the higher it is dragged, home again after a miss, and the
// attached copy alone once it is let go at the membrane.
TEST(BinaryFission, TheWaitingCopyGrowsIntoTheAttachedOneAsItIsDragged) {
    const auto copiesShown = [](const PageRun& run) {
        std::vector<std::string> copies;
        for (const ShownPicture& shown : picturesShown(run.subject())) {
            if (shown.file.find("/RNADaughter") != std::string::npos)
                copies.push_back(shown.file.substr(shown.file.rfind('/')));
        }
        return copies;
    };
    using Copies = std::vector<std::string>;
    const Point grip = at(35, -35);
    PageRun run(pageNamed("c_3_2_03_2"));
    run.execute(wait(400ms));
    EXPECT_EQ(copiesShown(run), (Copies{"/RNADaughter waiting 0.png"}));
    run.execute(press(grip) + move(grip - Point{0, 8.5}));
    EXPECT_EQ(copiesShown(run), (Copies{"/RNADaughter waiting 8.png"}));
    run.execute(release(grip - Point{0, 8.5}) + wait(300ms));
    EXPECT_EQ(copiesShown(run), (Copies{"/RNADaughter waiting 0.png"}));
    run.execute(press(grip) + move(grip - Point{0, 30}) + release(grip - Point{0, 30}) + wait(300ms));
    EXPECT_EQ(copiesShown(run), (Copies{"/RNADaughter waiting 0.png"}));
    run.execute(press(grip) + move(grip - Point{0, 12}) + release(grip - Point{0, 12}));
    for (int moment = 0; moment < 25; ++moment) {
        run.execute(wait(20ms));
        EXPECT_EQ(copiesShown(run).size(), 1U) << moment;
    }
    EXPECT_EQ(copiesShown(run), (Copies{"/RNADaughter.png"}));
    for (const Sighting& seen : sightingsOf(run, "class/img_3_1/RNADaughter.png")) {
        if (seen.alpha > 0) {
            EXPECT_EQ(seen.centre, at(28, -45));
        }
    }
}

// The copy is drawn attached, its anchor whole on the membrane where the attached copy hangs, exactly while letting
// go attaches it; short of that it still hangs below, and dragged on past it, it is held clear below the membrane,
// just where it glides home from when let go there, so that the release shows no jump. A finger that comes back
// into the window has it attached again, and while it glides home after a miss it is never drawn attached.
TEST(BinaryFission, TheCopyIsDrawnAttachedExactlyWhileLettingGoAttachesIt) {
    const Point grip = at(35, -35);
    const Point attachedAt = at(28, -45);
    // Whether a copy shows whole, unmasked, where the attached copy hangs from its anchor.
    const auto drawnAttached = [&attachedAt](const PageRun& run) {
        bool found = false;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (!picture || node.screenAlpha() <= 0 || !picture->path().starts_with("class/img_3_1/RNADaughter"))
                return;
            const Point centre = node.screenTransform()(node.bounds().centre());
            if (std::hypot(centre.x - attachedAt.x, centre.y - attachedAt.y) < 1e-6 &&
                node.mask.kind == MaskKind::none)
                found = true;
        });
        return found;
    };
    // On its way home it hangs below the membrane, its anchor clear of it, no higher than where it is held when
    // dragged on past, rather than passing down through the place where it would hang attached.
    const auto hangsClear = [](const PageRun& run) {
        double raised = -1e9;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (!picture || node.screenAlpha() <= 0 || !picture->path().starts_with("class/img_3_1/RNADaughter"))
                return;
            raised = std::max(raised, at(28, -28).y - node.screenTransform()(node.bounds().centre()).y);
        });
        EXPECT_LE(raised, 14 + 1e-6);
    };
    expectSignExactlyWhereLettingGoCounts(
        {"c_3_2_03_2", 400ms, grip, 10, 22},
        {0.0, 5.0, 9.9, 10.5, 12.0, 16.0, 17.0, 19.0, 21.9, 22.1, 26.0, 30.0, 45.0}, drawnAttached, hangsClear);

    const Point heldClear = at(28, -28) - Point{0, 14};
    for (const double raised : {22.1, 30.0, 60.0}) {
        SCOPED_TRACE(raised);
        PageRun run(pageNamed("c_3_2_03_2"));
        run.execute(wait(400ms) + press(grip) + move(grip - Point{0, raised}));
        const std::vector<Sighting> shown = copiesShown(run);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].centre, heldClear);
        run.execute(release(grip - Point{0, raised}));
        EXPECT_EQ(copiesShown(run), shown);
        run.execute(wait(20ms));
        ASSERT_EQ(copiesShown(run).size(), 1U);
        EXPECT_LT(copiesShown(run)[0].centre.y - heldClear.y, 7.5);
    }
}

// The cells part on a page of their own; it must open on what the page before leaves, or the donor's plasmid
// jumps across the cell and the enzymes and their key vanish at the page turn. They fade, and the plasmid comes
// to rest exactly on the donor's own, which then stands in for it.
TEST(BinaryFission, ThePartingPagesOpenOnTheCopiedPlasmidsAndTheirEnzymes) {
    struct Case {
        const char* before;
        const char* parting;
        bool isActivity;
    };
    for (const Case& each : {Case{"c_3_1_18_3", "c_3_1_19", false}, Case{"c_3_2_09", "c_3_2_10", true}}) {
        SCOPED_TRACE(each.parting);
        std::vector<Sighting> left;
        {
            PageRun before(pageNamed(each.before));
            if (each.isActivity) {
                for (const char* target : {"a", "b"}) {
                    for (const Sighting& seen : sightings(before.subject())) {
                        if (seen.name == target) before.execute(tap(seen.centre) + wait(500ms));
                    }
                }
            }
            before.execute(wait(1500ms));
            left = sightings(before.subject());
        }
        const auto leftOf = [&left](std::string_view file) {
            return *std::ranges::find_if(left, [file](const Sighting& seen) { return seen.file == file; });
        };
        PageRun parting(pageNamed(each.parting));
        for (const char* file : {"class/img_3_1/complex.png", "class/img_3_1/enzymeKey.png"}) {
            EXPECT_EQ(sightingOf(parting, file), leftOf(file)) << file;
        }
        EXPECT_EQ(sightingOf(parting, "class/img_3_1/polymerase.png"), leftOf("class/img_3_1/polymerase.png"));
        EXPECT_EQ(sightingOf(parting, "class/img_3_1/plasmide2.png").centre,
                  leftOf("class/img_3_1/18-4.png").centre);

        parting.execute(wait(2400ms));
        for (const char* file : {"class/img_3_1/complex.png", "class/img_3_1/enzymeKey.png",
                                 "class/img_3_1/polymerase.png", "class/img_3_1/nickingSpot.png"}) {
            for (const Sighting& seen : sightingsOf(parting, file)) EXPECT_EQ(seen.alpha, 0) << file;
        }
        const Point donor = sightingOf(parting, "class/img_3_1/yellowP.png").centre;
        const Sighting ring = sightingOf(parting, "class/img_3_1/plasmide2.png");
        EXPECT_NEAR(ring.centre.x - donor.x, -39 * 1.2, 1e-6);
        EXPECT_NEAR(ring.centre.y - donor.y, 20 * 1.2, 1e-6);
        EXPECT_EQ(sightingOf(parting, "class/img_3_1/yellowEmpty.png").centre, donor);
        if (each.isActivity) {
            EXPECT_EQ(ring.alpha, 0);
        }
    }
}

/// Which picture of the channel shows: 0 the open channel, k the kth picture of it closing, -1 none. Fails the
/// test if more than one shows, or if the open channel shows squashed.
static int channelShowing(PageRun& run) {
    std::vector<int> shown;
    const Sighting open = sightingOf(run, "class/img_3_1/pile2.png");
    if (open.alpha > 0 && open.size.height > 0) {
        shown.push_back(0);
        EXPECT_GT(open.size.height, 19.9);
    }
    EXPECT_EQ(sightingOf(run, "class/img_3_1/pile2 open.png").alpha, open.alpha);
    // Each half of the channel is a picture of its own, both shown at once; while the halves are joined the neck
    // between them shows with them.
    for (int step = 1; step <= 11; ++step) {
        const std::string name = "class/img_3_1/pile2 closing " + std::to_string(step);
        const bool donorHalf = sightingOf(run, name + " donor.png").alpha > 0;
        EXPECT_EQ(sightingOf(run, name + " recipient.png").alpha > 0, donorHalf);
        if (step <= 5) {
            EXPECT_EQ(sightingOf(run, name + " neck.png").alpha > 0, donorHalf);
        }
        if (donorHalf) shown.push_back(step);
    }
    EXPECT_LE(shown.size(), 1U);
    return shown.empty() ? -1 : shown.front();
}

TEST(BinaryFission, TheChannelPartsOnlyWhereLettingGoPartsTheCells) {
    // While the finger is down the neck pinches in by steps, one picture at a time, and is never squashed into a
    // bar across both walls. It stays joined up to the threshold, where a pull let go short glides the cells back
    // together; past it, where letting go parts them, it parts rather than stretching into a long tube between
    // them, and a pull that comes back short joins them again.
    PageRun run(pageNamed("c_3_2_10"));
    const Point recipient = sightingOf(run, "class/img_3_1/blue.png").centre;
    run.execute(wait(600ms));
    EXPECT_EQ(channelShowing(run), 0);
    const double channelFromDonor =
        sightingOf(run, "class/img_3_1/pile2.png").centre.x - sightingOf(run, "class/img_3_1/yellowP.png").centre.x;
    const double channelFromRecipient =
        sightingOf(run, "class/img_3_1/pile2.png").centre.x - sightingOf(run, "class/img_3_1/blue.png").centre.x;
    run.execute(press(recipient) + move(recipient + Point{3, 0}) + wait(20ms));
    const int early = channelShowing(run);
    run.execute(move(recipient + Point{9, 0}) + wait(20ms));
    const int late = channelShowing(run);
    EXPECT_GT(early, 0);
    EXPECT_GT(late, early);
    int pulledFurthest = 0;
    for (const double by : {9.0, 15.0, 20.0, 21.0, 25.0, 29.0, 20.0}) {
        SCOPED_TRACE(by);
        run.execute(move(recipient + Point{by, 0}) + wait(20ms));
        const int shown = channelShowing(run);
        if (by > 20) {
            // Parted, each half with its own cell and no neck between them.
            EXPECT_TRUE(shown == -1 || shown > 5) << shown;
            if (by == 21.0) {
                EXPECT_GT(shown, 5);
            }
            if (by == 29.0) {
                EXPECT_EQ(shown, -1);
            }
            if (shown > 5) {
                const std::string name = "class/img_3_1/pile2 closing " + std::to_string(shown);
                EXPECT_NEAR(sightingOf(run, name + " recipient.png").centre.x -
                                sightingOf(run, name + " donor.png").centre.x,
                            2 * by * 1.2, 1e-6);
            }
            continue;
        }
        ASSERT_GE(shown, 1);
        ASSERT_LE(shown, 5);
        EXPECT_GE(shown, pulledFurthest);
        pulledFurthest = std::max(pulledFurthest, shown);
        // Each half goes with its own cell, unstretched, so that its membrane stays on that cell's own; the neck
        // between them reaches from one half's waist to the other's.
        const std::string name = "class/img_3_1/pile2 closing " + std::to_string(shown);
        const Sighting donorHalf = sightingOf(run, name + " donor.png");
        const Sighting recipientHalf = sightingOf(run, name + " recipient.png");
        const Sighting neck = sightingOf(run, name + " neck.png");
        EXPECT_NEAR(donorHalf.centre.x - sightingOf(run, "class/img_3_1/yellowP.png").centre.x, channelFromDonor,
                    1e-6);
        EXPECT_NEAR(recipientHalf.centre.x - donorHalf.centre.x, 2 * by * 1.2, 1e-6);
        EXPECT_NEAR(donorHalf.size.width, 44 * 1.2, 1e-6);
        EXPECT_NEAR(donorHalf.size.height, 36 * 1.2, 1e-6);
        EXPECT_GT(neck.size.width, recipientHalf.centre.x - donorHalf.centre.x);
        EXPECT_NEAR(neck.centre.x, (donorHalf.centre.x + recipientHalf.centre.x) / 2 - 0.5 * 1.2, 1e-6);
    }
    EXPECT_EQ(pulledFurthest, 5);
    // Let go short, the channel comes back through the pictures it closed through, in reverse, and never shows
    // as a thin or see-through bar in the gap.
    run.execute(release(recipient + Point{20, 0}));
    std::vector<int> reopening;
    for (int moment = 0; moment < 12; ++moment) {
        run.execute(wait(10ms));
        const int shown = channelShowing(run);
        ASSERT_GE(shown, 0);
        ASSERT_LE(shown, 5);
        if (shown == 0) {
            EXPECT_EQ(sightingOf(run, "class/img_3_1/pile2.png").alpha, 1);
        } else {
            // The halves glide home with their cells, never off their membranes.
            const std::string name = "class/img_3_1/pile2 closing " + std::to_string(shown);
            EXPECT_NEAR(sightingOf(run, name + " donor.png").centre.x -
                            sightingOf(run, "class/img_3_1/yellowP.png").centre.x,
                        channelFromDonor, 1e-6);
            EXPECT_NEAR(sightingOf(run, name + " recipient.png").centre.x -
                            sightingOf(run, "class/img_3_1/blue.png").centre.x,
                        channelFromRecipient, 1e-6);
        }
        if (reopening.empty() || reopening.back() != shown) reopening.push_back(shown);
    }
    ASSERT_GE(reopening.size(), 3U);
    EXPECT_TRUE(std::is_sorted(reopening.rbegin(), reopening.rend()));
    EXPECT_EQ(reopening.back(), 0);
    run.execute(wait(500ms));
    EXPECT_EQ(channelShowing(run), 0);
    // Let go past the threshold, it goes on parting from where it was, and each half draws back into its own
    // cell, after the release.
    run.execute(press(recipient) + move(recipient + Point{21, 0}) + wait(20ms));
    const int partingFrom = channelShowing(run);
    EXPECT_GT(partingFrom, 5);
    run.execute(release(recipient + Point{21, 0}));
    std::vector<int> parting;
    for (int moment = 0; moment < 50; ++moment) {
        run.execute(wait(10ms));
        const int shown = channelShowing(run);
        if (parting.empty() || parting.back() != shown) parting.push_back(shown);
    }
    ASSERT_GE(parting.size(), 3U);
    EXPECT_EQ(parting.front(), partingFrom);
    EXPECT_EQ(parting.back(), -1);
    EXPECT_EQ(parting[parting.size() - 2], 11);
    EXPECT_TRUE(std::is_sorted(parting.begin(), parting.end() - 1));
}

TEST(BinaryFission, AFlickPastTheFollowWindowStillClosesTheChannel) {
    // The cells stay where the last move they followed left them, half closed, or where they were if no move was
    // followed: the channel must not stay so, nor its open picture show as it fades.
    for (const double followed : {6.0, 0.0}) {
        SCOPED_TRACE(followed);
        PageRun run(pageNamed("c_3_2_10"));
        const Point recipient = sightingOf(run, "class/img_3_1/blue.png").centre;
        const double donorAt = sightingOf(run, "class/img_3_1/yellowP.png").centre.x;
        run.execute(wait(600ms) + press(recipient));
        if (followed > 0) {
            run.execute(move(recipient + Point{followed, 0}) + wait(20ms));
            ASSERT_GT(channelShowing(run), 0);
        }
        const double donorLeftAt = sightingOf(run, "class/img_3_1/yellowP.png").centre.x;
        EXPECT_NEAR(donorLeftAt, donorAt - followed * 1.2, 1e-6);
        run.execute(move(recipient + Point{80, 0}) + release(recipient + Point{80, 0}));
        for (int moment = 0; moment < 30; ++moment) {
            run.execute(wait(20ms));
            channelShowing(run);
        }
        EXPECT_EQ(channelShowing(run), -1);
        EXPECT_EQ(sightingOf(run, "class/img_3_1/yellowP.png").centre.x, donorLeftAt);
        EXPECT_EQ(sightingOf(run, "class/img_3_1/blue markers.png").alpha, 1);
    }
}

TEST(BinaryFission, ThePartingCellsChannelPinchesOffByStepsAndIsGone) {
    PageRun run(pageNamed("c_3_1_19"));
    run.execute(wait(480ms));
    EXPECT_EQ(channelShowing(run), 0);
    int last = 0;
    for (int moment = 0; moment < 12; ++moment) {
        run.execute(wait(30ms));
        const int now = channelShowing(run);
        if (now == -1) break;
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_EQ(last, 11);
    run.execute(wait(200ms));
    EXPECT_EQ(channelShowing(run), -1);
}

// Faded in over the cells' walls, a half-clear channel would show the walls still standing across it: it opens by
// pictures shown in turn, one at a time and each solid, the open channel only once whole.
TEST(BinaryFission, TheChannelOpensByStepsAndNeverShowsHalfClear) {
    PageRun run(pageNamed("c_3_1_18"));
    run.execute(wait(1490ms));
    EXPECT_EQ(channelShowing(run), -1);
    std::vector<int> seen;
    for (int moment = 0; moment < 55; ++moment) {
        run.execute(wait(10ms));
        const std::string when = std::to_string(1500 + 10 * moment) + " ms";
        for (const ShownPicture& shown : picturesShown(run.subject())) {
            if (shown.file.find("/pile2") != std::string::npos) {
                EXPECT_EQ(shown.alpha, 1) << when << ": " << shown.file;
            }
        }
        const Sighting bridge = sightingOf(run, "class/img_3_1/pile2.png");
        if (bridge.alpha > 0 && bridge.alpha < 1) {
            EXPECT_EQ(bridge.size.height, 0) << when;
        }
        std::vector<int> steps;
        for (int step = 1; step <= 11; ++step) {
            const std::string name = "class/img_3_1/pile2 closing " + std::to_string(step);
            if (sightingOf(run, name + " donor.png").alpha > 0) steps.push_back(step);
        }
        ASSERT_LE(steps.size(), 1U) << when;
        if (!steps.empty() && (seen.empty() || seen.back() != steps.front())) seen.push_back(steps.front());
    }
    // From the halves drawn back into their cells to the widest neck.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 11);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(seen, std::greater<>()));
    EXPECT_EQ(channelShowing(run), 0);
}

// The recipient that has been given the plasmid makes the red surface proteins of a carrier: they come as the cells
// part, each over a pale one, and go with the cell.
TEST(BinaryFission, TheNewCarrierShowsTheRedSurfaceProteinsOnceTheCellsPart) {
    struct Case {
        const char* page;
        Gestures parting;
    };
    for (const Case& each : {Case{"c_3_1_19", wait(2400ms)},
                             Case{"c_3_2_10", dragBy(at(93, -19) * 1.2 - Point{55, 25}, {25, 0}) + wait(600ms)}}) {
        SCOPED_TRACE(each.page);
        PageRun run(pageNamed(each.page));
        EXPECT_EQ(sightingOf(run, "class/img_3_1/blue markers.png").alpha, 0);
        run.execute(each.parting);
        const Sighting markers = sightingOf(run, "class/img_3_1/blue markers.png");
        const Sighting cell = sightingOf(run, "class/img_3_1/blue.png");
        EXPECT_EQ(markers.alpha, 1);
        EXPECT_EQ(markers.centre, cell.centre);
        EXPECT_EQ(markers.size, cell.size);
    }
}

// The new generation is pointed out by a blink that only adds light: the four cells stay shown through every beat,
// or the arrows would point at nothing on each off-beat.
TEST(BinaryFission, TheClonesBlinkByLightAndNeverVanish) {
    PageRun run(pageNamed("c_3_1_05"));
    bool wasLit = false;
    bool wasDark = false;
    for (int moment = 0; moment < 40; ++moment) {
        int solidCells = 0;
        double light = 0;
        for (const ShownPicture& shown : picturesShown(run.subject())) {
            if (shown.file == "class/img_3_1/bacteriaSmall.png" && shown.alpha == 1) ++solidCells;
            if (shown.file == "class/img_3_1/bacteriaSmall lit.png") light = std::max(light, shown.alpha);
        }
        // The two daughters above, and the four below them.
        EXPECT_GE(solidCells, 6) << moment * 40 << " ms";
        wasLit = wasLit || light == 1;
        wasDark = wasDark || light == 0;
        run.execute(wait(40ms));
    }
    EXPECT_TRUE(wasLit);
    EXPECT_TRUE(wasDark);
}

TEST(BinaryFission, TheNewWallsFramesNeverLetTheBackgroundThroughTheCell) {
    // Two frames that fade into each other over the background would leave the cell sheer halfway: at every
    // moment one whole frame must show solid.
    PageRun run(pageNamed("c_3_1_11"));
    for (Millis now = 0ms; now <= 3700ms; now += 50ms) {
        SCOPED_TRACE(now.count());
        bool isSolid = false;
        for (const Sighting& seen : sightings(run.subject())) {
            isSolid = isSolid || (seen.file.starts_with("class/img_3_1/11-") && seen.alpha == 1);
        }
        EXPECT_TRUE(isSolid);
        run.execute(wait(50ms));
    }
}

TEST(BinaryFission, TheNeckThatShowsIsNeverFurtherOnThanAFrameBeneathIt) {
    // The cell shrinks as its neck closes, so the stage on top hides the frames beneath only while none of them is
    // further back: a frame further back than the stage would show a second neck through its notch. Stages are
    // counted in quarters of a frame.
    PageRun run(pageNamed("c_3_1_11"));
    const auto numberIn = [](std::string_view file, std::string_view run) {
        file.remove_prefix(std::string_view("class/img_3_1/").size() + run.size());
        return std::stoi(std::string(file.substr(0, file.find('.'))));
    };
    int lastShown = 0;
    for (Millis now = 0ms; now <= 3700ms; now += 25ms) {
        SCOPED_TRACE(now.count());
        int frames = 0;
        int earliestFrame = 4 * 5;
        int shown = 0;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.file.starts_with("class/img_3_1/11-")) {
                const int stage = 4 * (numberIn(seen.file, "11-") - 1);
                // The page's own frames come first, then the copies that step over them.
                if (frames++ < 6) {
                    if (seen.alpha > 0) earliestFrame = std::min(earliestFrame, stage);
                } else if (seen.alpha == 1) {
                    shown = std::max(shown, stage);
                }
            } else if (seen.file.starts_with("class/img_3_1/neck-") && seen.alpha == 1) {
                shown = std::max(shown, numberIn(seen.file, "neck-"));
            }
        }
        EXPECT_LE(shown, earliestFrame);
        EXPECT_GE(shown, lastShown);
        lastShown = shown;
        run.execute(wait(25ms));
    }
    EXPECT_EQ(lastShown, 4 * 5);
}

} // namespace
} // namespace sporivex::probe
