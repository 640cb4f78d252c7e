#include "globals/globals.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace sporivex::probe {
namespace {

std::map<std::string, Sighting> picturesAfter(std::string_view page, const Gestures& gestures) {
    PageRun run(pageNamed(page));
    run.execute(gestures);
    std::map<std::string, Sighting> byFile;
    for (const Sighting& seen : sightings(run.subject())) byFile.emplace(seen.file, seen);
    return byFile;
}

TEST(MitosisDivision, ThePlantNucleusComesToRestInTheMiddleOfItsCell) {
    for (const char* page : {"c_1_1_24_2", "c_1_1_24_3", "c_1_1_24_4"}) {
        const auto seen = picturesAfter(page, wait(2s));
        EXPECT_EQ(seen.at("class/img_1_1/nucleus3.png").centre, seen.at("class/img_1_1/cellBase.png").centre)
            << page;
    }
}

TEST(MitosisDivision, AFlickThatFinishesThePinchShowsTwoCells) {
    const auto seen =
        picturesAfter("c_1_2_16_2", press(at(-20, -120)) + move(at(-20, -90)) + release(at(-20, -40)));
    EXPECT_EQ(seen.at("class/img_2_1/27d.png").alpha, 0);
    EXPECT_EQ(seen.at("class/img_2_1/27f.png").alpha, 1);
}

TEST(MitosisDivision, ATappedChromosomeShieldsItsNeighbourUntilAPause) {
    PageRun run(pageNamed("c_1_2_13"));
    const auto centromeresAfterTappingTheOverlap = [&run] {
        run.execute(tap(at(-13, 20.5)) + wait(500ms));
        const auto seen = sightings(run.subject());
        return std::count_if(seen.begin(), seen.end(), [](const Sighting& one) {
            return one.file.ends_with("/centromer.png") && one.alpha > 0;
        });
    };
    EXPECT_EQ(centromeresAfterTappingTheOverlap(), 3);
    EXPECT_EQ(centromeresAfterTappingTheOverlap(), 3);
    run.execute("pause");
    run.execute("resume");
    EXPECT_EQ(centromeresAfterTappingTheOverlap(), 2);
}

/// Both ends of one kinetochore fiber's picture, which joins them corner to corner.
std::array<Point, 2> endsOf(const Sighting& fiber) {
    const Point half{fiber.size.width / 2 * 55.3 / 55.875, fiber.size.height / 2 * 22.7 / 23.25};
    const double turn = fiber.rotation * std::numbers::pi / 180;
    const Point way{half.x * std::cos(turn) - half.y * std::sin(turn),
                    half.x * std::sin(turn) + half.y * std::cos(turn)};
    return {fiber.centre + way, fiber.centre - way};
}

/// Both ends of every kinetochore fiber that shows. The picture joins them corner to corner; a copy laid exactly
/// over one, to run it over a chromosome, is the same fiber.
std::vector<Point> fiberEnds(const PageRun& run) {
    std::vector<Point> ends;
    std::vector<Sighting> counted;
    for (const Sighting& seen : sightings(run.subject())) {
        if (!seen.file.ends_with("/microtubule kinetochore 2.png") || seen.alpha == 0) continue;
        const bool isCopy = std::ranges::any_of(counted, [&seen](const Sighting& one) {
            return one.centre == seen.centre && one.size == seen.size && one.rotation == seen.rotation;
        });
        if (isCopy) continue;
        counted.push_back(seen);
        for (const Point end : endsOf(seen)) ends.push_back(end);
    }
    return ends;
}

/// The centromere nearest to where it was last seen.
Point centromereNear(const PageRun& run, Point place) {
    Point found;
    double best = 1e9;
    for (const Sighting& seen : sightings(run.subject())) {
        const double away = std::hypot(seen.centre.x - place.x, seen.centre.y - place.y);
        if (seen.file.ends_with("/centromer.png") && away < best) {
            best = away;
            found = seen.centre;
        }
    }
    return found;
}

double nearest(const std::vector<Point>& ends, Point place) {
    double best = 1e9;
    for (const Point end : ends) best = std::min(best, std::hypot(end.x - place.x, end.y - place.y));
    return best;
}

std::vector<Sighting> shownOf(const PageRun& run, std::initializer_list<std::string_view> fileEnds);

/// Where each such fiber's growing tip lies on the screen, faint end counted in, with its gap.
struct GrowingTip {
    Point tip;
    double gap;
};
std::vector<GrowingTip> growingTips(const PageRun& run) {
    constexpr Point corner{55.3, 22.7};
    std::vector<GrowingTip> tips;
    forEachLeaf(*run.subject(), [&](const Node& node) {
        const Picture* picture = node.asPicture();
        if (!picture || !picture->path().ends_with("/microtubule kinetochore 2.png") || node.screenAlpha() == 0 ||
            node.mask.kind != MaskKind::hidesInside)
            return;
        const Affine toScreen = node.screenTransform();
        const Point stretch = toScreen.stretch();
        const double rim = node.maskFeather.value_or(maskFeatherOnScreen / std::sqrt(stretch.x * stretch.y));
        const Rect box = node.maskBox();
        if (box.left <= -corner.x && box.right >= corner.x) return; // wholly hidden
        // How far across the picture the uncovered part reaches from its pole's corner.
        const double tip = box.left > -corner.x ? std::min(box.left + rim, corner.x) + corner.x
                                                : corner.x - std::max(box.right - rim, -corner.x);
        // From the pole's corner to the kinetochore's.
        const bool fromLeft = box.left > -corner.x;
        const Point from = toScreen(fromLeft ? -corner : corner);
        const Point to = toScreen(fromLeft ? corner : -corner);
        const double share = tip / (2 * corner.x);
        tips.push_back({from + (to - from) * share, std::hypot(to.x - from.x, to.y - from.y) * (1 - share)});
    });
    return tips;
}

/// How far short of its kinetochore, on the screen, each kinetochore fiber that a mask partly uncovers ends, its
/// faint end under the mask's rim counted in. The picture joins a pole to a kinetochore corner to corner, and the
/// mask uncovers it from the pole's side.
std::vector<double> growingFibersShortBy(const PageRun& run) {
    std::vector<double> gaps;
    for (const GrowingTip& one : growingTips(run)) gaps.push_back(one.gap);
    return gaps;
}

// The masks of the growing fibers follow the finger unit for unit, and would uncover them some way before the pull
// counts: a student who let go there would see finished fibers spring back. Until it counts every growing fiber
// ends short of its kinetochore; once it does, each reaches it.
TEST(MitosisDivision, AGrowingFiberReachesItsKinetochoreOnlyOnceThePullCounts) {
    struct Pull {
        const char* page;
        Point pole;
        double way;
    };
    for (const Pull& pull : {Pull{"c_1_2_11", at(-126, -40), 1}, Pull{"c_1_2_11_2", at(122, -40), -1}}) {
        SCOPED_TRACE(pull.page);
        PageRun run(pageNamed(pull.page));
        const auto pulledBy = [&](double distance) { return pull.pole + Point{pull.way * distance, 0}; };
        // Nor does a tip lie on a chromosome that the fiber passes on its way, where it would seem to grow to
        // that one's kinetochore.
        const auto expectShort = [&](double distance) {
            const std::vector<double> gaps = growingFibersShortBy(run);
            ASSERT_EQ(gaps.size(), 4) << distance;
            EXPECT_GT(*std::min_element(gaps.begin(), gaps.end()), 8) << distance;
            const std::vector<Sighting> chromatids =
                shownOf(run, {"/pink.png", "/darkpink.png", "/purple.png", "/darkpurple.png"});
            for (const GrowingTip& one : growingTips(run)) {
                for (const Sighting& chromatid : chromatids) {
                    EXPECT_FALSE(std::abs(one.tip.x - chromatid.centre.x) < chromatid.size.width / 2 + 2 &&
                                 std::abs(one.tip.y - chromatid.centre.y) < chromatid.size.height / 2 + 2)
                        << distance << ": a tip at " << one.tip.x << ", " << one.tip.y << " on " << chromatid.file;
                }
            }
        };
        const auto expectReaching = [&] {
            const std::vector<double> gaps = growingFibersShortBy(run);
            ASSERT_EQ(gaps.size(), 4);
            EXPECT_LT(*std::max_element(gaps.begin(), gaps.end()), 0.5);
        };
        run.execute(wait(600ms) + press(pull.pole));
        for (const double distance : {40.0, 80.0, 90.0, 100.0, 110.0, 120.0}) {
            run.execute(move(pulledBy(distance)));
            expectShort(distance);
        }
        run.execute(move(pulledBy(121)) + wait(200ms));
        expectReaching();
        // Back short of the threshold, and let go there: the fibers fall back to their stubs.
        run.execute(move(pulledBy(110)));
        expectShort(110);
        run.execute(release(pulledBy(110)) + wait(100ms));
        expectShort(0);
        run.execute(press(pull.pole) + move(pulledBy(60)) + move(pulledBy(130)) + release(pulledBy(130)) +
                    wait(200ms));
        expectReaching();
    }
}

/// Two fibers end on each chromosome; a fiber left behind ends on nothing.
TEST(MitosisDivision, ACarriedChromosomeKeepsItsFibersOnItsKinetochores) {
    PageRun run(pageNamed("c_1_2_12"));
    const Point grip = at(34 * 1.05 + 2, -70);
    const Point caught = centromereNear(run, at(34 * 1.05 + 2, -78));
    const std::vector<Point> before = fiberEnds(run);
    const auto endsOnThePink = [&](const std::vector<Point>& ends, Point centromere) {
        return std::count_if(ends.begin(), ends.end(), [&](Point end) {
            return std::hypot(end.x - centromere.x, end.y - centromere.y) < 12;
        });
    };
    ASSERT_EQ(endsOnThePink(before, caught), 2);

    for (const Point by : {Point{-20, 60}, Point{40, -25}}) {
        SCOPED_TRACE(testing::PrintToString(by));
        run.execute(press(grip) + move(grip + by * 0.5) + move(grip + by));
        const Point carried = centromereNear(run, caught + by);
        const std::vector<Point> ends = fiberEnds(run);
        EXPECT_EQ(endsOnThePink(ends, caught), 0);
        EXPECT_EQ(endsOnThePink(ends, carried), 2);
        for (const Point end : before) {
            if (std::hypot(end.x - caught.x, end.y - caught.y) < 12) {
                EXPECT_LT(nearest(ends, end + (carried - caught)), 3);
            } else {
                EXPECT_LT(nearest(ends, end), 2); // the stretched cell shears a turned picture a little
            }
        }
        // Dropped off the plate, it jumps home and its fibers with it.
        run.execute(release(grip + by));
        EXPECT_EQ(fiberEnds(run), before);
    }

    // Dropped on the plate, it glides there on its fibers.
    run.execute(press(grip) + move(grip + Point{-30, 20}) + move(grip + Point{-46, 20}) +
                release(grip + Point{-46, 20}));
    Point gliding = caught + Point{-46, 20};
    for (int step = 0; step < 6; ++step) {
        run.execute(wait(50ms));
        gliding = centromereNear(run, gliding);
        EXPECT_EQ(endsOnThePink(fiberEnds(run), gliding), 2) << step;
    }
    EXPECT_LT(std::abs(gliding.x - at(-10 * 1.05 + 2, 0).x), 1);
}

// Once the top chromosome's fibers have swung past its kinetochores onto its arms, the pieces that carry them on to
// the kinetochores must show, though it is still settling on the plate, and stand on it as they do once it rests.
TEST(MitosisDivision, TheTopChromosomesReachesRideOnItWhileItSettles) {
    const auto offsets = [](const PageRun& run, Point near) {
        const Point centromere = centromereNear(run, near);
        std::vector<Point> found;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.file.find("kinetochore reach") != std::string::npos && seen.alpha > 0)
                found.push_back(seen.centre - centromere);
        }
        return found;
    };
    const Point aligned = at(-10 * 1.05 + 2, -123);
    const auto expectOnIt = [&](const PageRun& run, const std::vector<Point>& atRest, Point near) {
        const std::vector<Point> now = offsets(run, near);
        EXPECT_LE(now.size(), atRest.size());
        for (std::size_t i = 0; i < std::min(now.size(), atRest.size()); ++i) {
            EXPECT_NEAR(now[i].x, atRest[i].x, 0.5);
            EXPECT_NEAR(now[i].y, atRest[i].y, 0.5);
        }
        return now.size();
    };

    std::vector<Point> atRest;
    {
        PageRun settled(pageNamed("c_1_1_25_2"));
        atRest = offsets(settled, aligned);
    }
    ASSERT_EQ(atRest.size(), 2U);

    {
        PageRun lesson(pageNamed("c_1_1_25"));
        Point top = at(9 * 1.05 + 2, -121);
        for (int step = 0; step < 16; ++step) {
            SCOPED_TRACE("lesson, step " + std::to_string(step));
            lesson.execute(wait(step == 0 ? 1800ms : 50ms));
            top = centromereNear(lesson, top);
            const std::size_t shown = expectOnIt(lesson, atRest, top);
            // From 2.2 s; it settles at 2.5 s.
            if (step >= 8) {
                EXPECT_EQ(shown, 2U);
            }
        }
    }

    // Dropped on the plate a little low, it glides up and across.
    PageRun activity(pageNamed("c_1_2_12"));
    const Point grip = at(9 * 1.05 + 2, -113);
    const Point by{-19 * 1.05, 12};
    activity.execute(wait(600ms) + press(grip) + move(grip + by * 0.5) + move(grip + by) + release(grip + by));
    Point top = at(9 * 1.05 + 2, -121) + by;
    for (int step = 1; step <= 14; ++step) {
        SCOPED_TRACE("activity, step " + std::to_string(step));
        activity.execute(wait(25ms));
        top = centromereNear(activity, top);
        const std::size_t shown = expectOnIt(activity, atRest, top);
        // From 200 ms; it settles at 250 ms.
        if (step >= 8) {
            EXPECT_EQ(shown, 2U);
        }
    }
}

// On its way to the plate a carried chromosome's fiber may cross another chromosome. Passing behind it there, it
// would seem to end on that one's edge: the last few units before each of its kinetochores must lie under no other
// chromosome, unless a whole copy of the fiber is drawn over that one.
TEST(MitosisDivision, ACarriedChromosomesFibersShowToTheirKinetochores) {
    struct Case {
        const char* file;
        Point centromere; // where it is caught, in the cell's own units
        double toThePlate;
        Gestures before;
    };
    // Dropped off the plate, the dark pink one goes home, where it now lies over what was made after it.
    const Gestures darkPinkPutBack = dragBy(at(-16 * 1.05 + 2, 10), {30, 0});
    const Case cases[] = {{"/darkpurple.png", {-52, 23}, 41, {}},
                          {"/darkpurple.png", {-52, 23}, 41, darkPinkPutBack},
                          {"/purple.png", {9, -121}, -19, {}},
                          {"/pink.png", {34, -78}, -45, {}}};
    const std::set<std::string> chromatidFiles{"/darkpurple.png", "/purple.png", "/pink.png", "/darkpink.png"};
    const auto isFiber = [](const Sighting& seen) {
        return seen.file.ends_with("/microtubule kinetochore 2.png") && seen.alpha > 0;
    };
    const auto isCopy = [](const Sighting& one, const Sighting& other) {
        return std::hypot(one.centre.x - other.centre.x, one.centre.y - other.centre.y) < 0.01 &&
               std::abs(one.rotation - other.rotation) < 0.01 && std::abs(one.size.width - other.size.width) < 0.01;
    };
    // Held on its way, or gliding onto the plate once dropped there.
    const auto check = [&](const PageRun& run, const char* file, Point carried) {
        const std::vector<Sighting> seen = sightings(run.subject());
        std::vector<Sighting> reaching;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (!isFiber(seen[i])) continue;
            const Point half{seen[i].size.width / 2 * 55.3 / 55.875, seen[i].size.height / 2 * 22.7 / 23.25};
            const double turn = seen[i].rotation * std::numbers::pi / 180;
            const Point way{half.x * std::cos(turn) - half.y * std::sin(turn),
                            half.x * std::sin(turn) + half.y * std::cos(turn)};
            for (const Point end : {seen[i].centre + way, seen[i].centre - way}) {
                if (std::hypot(end.x - carried.x, end.y - carried.y) >= 12) continue;
                if (std::ranges::none_of(reaching, [&](const Sighting& known) { return isCopy(known, seen[i]); }))
                    reaching.push_back(seen[i]);
                const Point back = (seen[i].centre - end) / std::hypot(way.x, way.y);
                for (std::size_t j = i + 1; j < seen.size(); ++j) {
                    const Sighting& over = seen[j];
                    const std::string name = over.file.substr(over.file.rfind('/'));
                    if (over.alpha == 0 || name == file || !chromatidFiles.contains(name)) continue;
                    const bool isCoveredAgain =
                        std::any_of(seen.begin() + long(j) + 1, seen.end(), [&](const auto& later) {
                            return isFiber(later) && later.alpha == 1 && isCopy(later, seen[i]);
                        });
                    if (isCoveredAgain) continue;
                    for (double units = 1.5; units <= 5; units += 0.5) {
                        const Point point = end + back * units;
                        const bool under = std::abs(point.x - over.centre.x) < over.size.width / 2 - 1 &&
                                           std::abs(point.y - over.centre.y) < over.size.height / 2 - 1;
                        EXPECT_FALSE(under) << "under " << over.file << " " << units << " units from its end";
                    }
                }
            }
        }
        EXPECT_EQ(reaching.size(), 2U);
    };
    for (const Case& one : cases) {
        const Point grip = at(one.centromere.x * 1.05 + 2, one.centromere.y + 8);
        const Point caughtAt = at(one.centromere.x * 1.05 + 2, one.centromere.y);
        for (const double share : {0.3, 0.6, 0.75, 0.9}) {
            SCOPED_TRACE(std::string(one.file) + " " + std::to_string(share));
            PageRun run(pageNamed("c_1_2_12"));
            const Point by{one.toThePlate * share * 1.05, 0};
            run.execute(wait(600ms) + one.before + wait(600ms) + press(grip) + move(grip + by * 0.5) +
                        move(grip + by));
            check(run, one.file, centromereNear(run, caughtAt + by));
        }
        PageRun run(pageNamed("c_1_2_12"));
        const Point by{one.toThePlate * 1.05, 0};
        run.execute(wait(600ms) + one.before + wait(600ms) + press(grip) + move(grip + by) + release(grip + by));
        Point carried = centromereNear(run, caughtAt + by);
        for (int step = 1; step <= 6; ++step) {
            SCOPED_TRACE(std::string(one.file) + " gliding, step " + std::to_string(step));
            run.execute(wait(40ms));
            carried = centromereNear(run, carried);
            check(run, one.file, carried);
        }
    }
}

/// How many pictures of a kind show on the page at the time the gestures leave it.
long showing(PageRun& run, std::string_view fileEnd) {
    const auto seen = sightings(run.subject());
    return std::count_if(seen.begin(), seen.end(),
                         [fileEnd](const Sighting& one) { return one.file.ends_with(fileEnd) && one.alpha > 0; });
}

TEST(MitosisDivision, EachPairIsTiedFromTheMomentItsCopyLeaves) {
    PageRun run(pageNamed("c_1_1_11"));
    run.execute(wait(1400ms));
    EXPECT_EQ(showing(run, "/sisterTieFront.png") + showing(run, "/sisterTieBack.png"), 0);
    // Half way through the copies' glide, every pair already shows its ties, each a ring in two halves: one at
    // the centromere, and two along the arms of each long pair and one along those of each short one.
    run.execute(wait(350ms));
    EXPECT_EQ(showing(run, "/sisterTieFront.png"), 10);
    EXPECT_EQ(showing(run, "/sisterTieBack.png"), 10);
}

// Each tie is a ring round both sisters: its far half is drawn before every thread and chromatid, and its near
// half after them, on every page that shows the copied threads, loose or condensing.
TEST(MitosisDivision, TheThreadsPassThroughEachRing) {
    const auto isThread = [](const Sighting& one) {
        const std::string name = one.file.substr(one.file.rfind('/') + 1);
        static const std::set<std::string> chromatids{"pink.png", "darkpink.png", "purple.png", "darkpurple.png"};
        return name.starts_with("chromatin") || name.starts_with("condensing ") || chromatids.contains(name);
    };
    for (const auto& [page, moment] : std::vector<std::pair<std::string, Millis>>{{"c_1_1_11", 1750ms},
                                                                                  {"c_1_1_11_2", 300ms},
                                                                                  {"c_1_1_12", 500ms},
                                                                                  {"c_1_1_17", 1500ms},
                                                                                  {"c_1_2_04", 500ms},
                                                                                  {"c_1_2_05", 500ms},
                                                                                  {"c_1_2_07", 500ms},
                                                                                  {"c_1_2_07_2", 500ms}}) {
        SCOPED_TRACE(page);
        PageRun run(pageNamed(page));
        run.execute(wait(moment));
        const auto seen = sightings(run.subject());
        std::optional<std::size_t> firstThread, lastThread, lastFar, firstNear;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (isThread(seen[i])) {
                if (!firstThread) firstThread = i;
                lastThread = i;
            }
            if (seen[i].file.ends_with("/sisterTieBack.png")) lastFar = i;
            if (seen[i].file.ends_with("/sisterTieFront.png") && !firstNear) firstNear = i;
        }
        ASSERT_TRUE(firstThread && lastFar && firstNear);
        EXPECT_LT(*lastFar, *firstThread);
        EXPECT_GT(*firstNear, *lastThread);
    }
}

// As the threads condense, each pair's tie at the centromere goes round the two waists, where its bead comes: from
// where the leaning threads had it, it would sit askew. The ring is wider than the bead, so it fades as the bead
// comes in over it, and never shows beside a whole bead.
void expectTiesFadeUnderTheirBeads(const std::vector<Sighting>& seen, std::size_t ringsShowing) {
    std::vector<Sighting> beads;
    std::copy_if(seen.begin(), seen.end(), std::back_inserter(beads),
                 [](const Sighting& one) { return one.file.ends_with("/centromer.png"); });
    ASSERT_EQ(beads.size(), 4U);
    std::size_t ties = 0;
    for (const Sighting& tie : seen) {
        const bool isTie = tie.file.ends_with("/sisterTieFront.png") || tie.file.ends_with("/sisterTieBack.png");
        if (!isTie || tie.alpha == 0) continue;
        ++ties;
        const auto bead = std::find_if(beads.begin(), beads.end(), [&tie](const Sighting& one) {
            return std::hypot(tie.centre.x - one.centre.x, tie.centre.y - one.centre.y) < 1;
        });
        ASSERT_NE(bead, beads.end()) << "a tie at " << tie.centre.x << ", " << tie.centre.y;
        // Round the pair, not a clip between them: wider than the bead that takes its place.
        EXPECT_GT(tie.size.width, bead->size.width);
        EXPECT_LE(tie.alpha + bead->alpha, 1.05) << "a tie at " << tie.centre.x << ", " << tie.centre.y;
    }
    // Both halves of each ring.
    EXPECT_EQ(ties, 2 * ringsShowing);
}

TEST(MitosisDivision, TheCondensingPairsTieFadesUnderItsBead) {
    PageRun run(pageNamed("c_1_1_17"));
    const std::array<std::pair<Millis, std::size_t>, 5> moments{
        {{2100ms, 4}, {400ms, 4}, {500ms, 4}, {300ms, 4}, {300ms, 0}}};
    for (const auto& moment : moments) {
        run.execute(wait(moment.first));
        expectTiesFadeUnderTheirBeads(sightings(run.subject()), moment.second);
    }
}

TEST(MitosisDivision, EachPairsTieFadesUnderTheBeadItsTapBrings) {
    PageRun run(pageNamed("c_1_2_07_2"));
    run.execute(wait(100ms));
    expectTiesFadeUnderTheirBeads(sightings(run.subject()), 4);
    // The pink pair, at the right.
    run.execute(tap(Point{293, 130}));
    for (const Millis step : {100ms, 150ms, 200ms}) {
        run.execute(wait(step));
        expectTiesFadeUnderTheirBeads(sightings(run.subject()), 4);
    }
    run.execute(wait(1000ms));
    expectTiesFadeUnderTheirBeads(sightings(run.subject()), 3);
}

/// Where the bead of a bent chromatid's centromere shows: its picture is drawn about the middle, the bead a little
/// to the side that leads and as high as its chromosome's centromere.
std::optional<Point> beadOfBent(const Sighting& seen) {
    static const std::map<std::string, double> heights{
        {"ch1bended", -21.5}, {"ch2bended", -24.5}, {"ch3bended", -6}, {"ch4bended", -9}};
    const std::string name = seen.file.substr(seen.file.rfind('/') + 1);
    const auto height = heights.find(name.substr(0, name.find(' ')));
    if (height == heights.end()) return std::nullopt;
    const double side = name.find(" left") != std::string::npos ? -1 : 1;
    // The pictures' source boxes are 31.5 by 81 units.
    return seen.centre + Point{side * 10.8 * seen.size.width / 31.5, height->second * seen.size.height / 81};
}

/// Pulled to its pole, a chromatid trails its arms behind its centromere: a fiber that ran on past the bead would
/// show between them.
TEST(MitosisDivision, EachPulledChromatidsFiberEndsUnderItsCentromere) {
    PageRun run(pageNamed("c_1_1_26_2"));
    Millis now{};
    for (const Millis at : {1000ms, 1750ms, 1900ms, 2100ms, 3000ms}) {
        run.execute(wait(at - now));
        now = at;
        const std::vector<Point> ends = fiberEnds(run);
        int beads = 0;
        for (const Sighting& seen : sightings(run.subject())) {
            const std::optional<Point> bead = beadOfBent(seen);
            if (!bead || seen.alpha < 1) continue;
            ++beads;
            // The bead is about 6 units wide.
            EXPECT_LT(nearest(ends, *bead), 3) << seen.file << " at " << at.count() << " ms";
        }
        EXPECT_EQ(beads, 8) << at.count() << " ms";
    }
}

TEST(MitosisDivision, ThePolarMicrotubulesOutlastAnaphaseAndComeApartInTelophase) {
    {
        PageRun anaphase(pageNamed("c_1_1_26_3"));
        anaphase.execute(wait(5s));
        EXPECT_EQ(showing(anaphase, "/microtubule polar.png"), 1);
        EXPECT_EQ(showing(anaphase, "/microtubule kinetochore 2.png"), 0);
    }
    PageRun telophase(pageNamed("c_1_1_27"));
    EXPECT_EQ(showing(telophase, "/microtubule polar.png"), 1);
    telophase.execute(wait(3s));
    EXPECT_EQ(showing(telophase, "/microtubule polar.png"), 0);
}

/// Two daughter chromosomes whose boxes overlap, the one partly hiding the other.
int overlappingPairs(const PageRun& run) {
    std::vector<Sighting> shown;
    for (const Sighting& seen : sightings(run.subject())) {
        const std::string_view file = seen.file;
        const std::size_t slash = file.rfind('/');
        const std::string_view name = file.substr(slash + 1);
        const bool isChromosome =
            name == "pink.png" || name == "darkpink.png" || name == "purple.png" || name == "darkpurple.png";
        if (isChromosome && seen.alpha > 0) shown.push_back(seen);
    }
    EXPECT_EQ(shown.size(), 8U);
    int overlaps = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Sighting& a = shown[i];
            const Sighting& b = shown[j];
            const bool across = std::abs(a.centre.x - b.centre.x) < (a.size.width + b.size.width) / 2;
            const bool down = std::abs(a.centre.y - b.centre.y) < (a.size.height + b.size.height) / 2;
            if (across && down) ++overlaps;
        }
    return overlaps;
}

// As the daughter chromosomes gather at the poles none may pass behind another, or a pole would seem to hold three.
TEST(MitosisDivision, TheGatheringChromosomesStayClearOfEachOther) {
    for (const auto& [page, from] : {std::pair{"c_1_1_27", 1000ms}, std::pair{"c_1_2_15", 0ms}}) {
        PageRun run(pageNamed(page));
        run.execute(wait(from));
        for (Millis at = 0ms; at <= 750ms; at += 25ms) {
            EXPECT_EQ(overlappingPairs(run), 0) << page << " at " << (from + at).count() << " ms";
            run.execute(wait(25ms));
        }
    }
}

/// The sightings of the pictures whose files end so that show at all.
std::vector<Sighting> shownOf(const PageRun& run, std::initializer_list<std::string_view> fileEnds) {
    std::vector<Sighting> shown;
    for (const Sighting& seen : sightings(run.subject())) {
        const bool isOne =
            std::ranges::any_of(fileEnds, [&](std::string_view end) { return seen.file.ends_with(end); });
        if (isOne && seen.alpha > 0) shown.push_back(seen);
    }
    return shown;
}

// As the two cells part, each centrosome moves out to its daughter's pole with its half of the old asters: at
// every moment each fan's rays meet on a centrosome that shows, and stay inside the daughters, whose membranes
// curve in well short of the edges of their pictures.
TEST(MitosisDivision, EachFadingAsterMeetsOnItsCentrosomeInsideItsDaughter) {
    constexpr double inside = 10;
    // Where each pole lies in the fans' box, from its middle, and the box itself.
    constexpr Point leftPole{-127, 2};
    constexpr Point rightPole{128, 2};
    constexpr Size box{319.25, 40.75};
    const std::pair<const char*, Gestures> cases[] = {
        {"c_1_2_16_2", wait(600ms) + dragBy(at(-22, -124), {0, 77})},
        {"c_1_1_28_3", wait(2500ms)},
    };
    for (const auto& [page, gestures] : cases) {
        PageRun run(pageNamed(page));
        run.execute(gestures);
        int fansSeen = 0;
        for (Millis at{}; at <= 300ms; at += 10ms) {
            double left = 1e9;
            double right = -1e9;
            for (const Sighting& seen : shownOf(run, {"/27f.png"})) {
                left = std::min(left, seen.centre.x - seen.size.width / 2);
                right = std::max(right, seen.centre.x + seen.size.width / 2);
            }
            const std::vector<Sighting> centrosomes = shownOf(run, {"/centrioles A1.png"});
            const auto meetsOnACentrosome = [&](const Sighting& fan, Point pole) {
                const Point meeting =
                    fan.centre + Point{pole.x * fan.size.width / box.width, pole.y * fan.size.height / box.height};
                return std::ranges::any_of(centrosomes, [&](const Sighting& one) {
                    return std::hypot(one.centre.x - meeting.x, one.centre.y - meeting.y) < 1;
                });
            };
            const auto ends = [](const Sighting& fan) {
                return std::pair{fan.centre.x - fan.size.width / 2, fan.centre.x + fan.size.width / 2};
            };
            for (const Sighting& fan : shownOf(run, {"/microtubule astral telophase.png"})) {
                ++fansSeen;
                EXPECT_TRUE(meetsOnACentrosome(fan, leftPole) && meetsOnACentrosome(fan, rightPole))
                    << page << " " << at.count();
                if (left < right) {
                    EXPECT_GE(ends(fan).first, left + inside) << page << " " << at.count();
                    EXPECT_LE(ends(fan).second, right - inside) << page << " " << at.count();
                }
            }
            for (const Sighting& fan : shownOf(run, {"/microtubule astral telophase left.png"})) {
                ++fansSeen;
                EXPECT_TRUE(meetsOnACentrosome(fan, leftPole)) << page << " " << at.count();
                if (left < right) {
                    EXPECT_GE(ends(fan).first, left + inside) << page << " " << at.count();
                }
            }
            for (const Sighting& fan : shownOf(run, {"/microtubule astral telophase right.png"})) {
                ++fansSeen;
                EXPECT_TRUE(meetsOnACentrosome(fan, rightPole)) << page << " " << at.count();
                if (left < right) {
                    EXPECT_LE(ends(fan).second, right - inside) << page << " " << at.count();
                }
            }
            run.execute(wait(10ms));
        }
        EXPECT_GT(fansSeen, 4) << page;
    }
}

// A nucleolus lies beside the DNA of its nucleus: drawn over a chromosome's or a thread's end, it would read as a
// knob on it.
TEST(MitosisDivision, EachNucleolusLiesClearOfTheChromosomes) {
    for (const char* page : {"c_1_1_27_2", "c_1_1_27_3", "c_1_1_28_3"}) {
        PageRun run(pageNamed(page));
        run.execute(wait(5s));
        std::vector<Sighting> nucleoli;
        std::vector<Sighting> dna;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.alpha <= 0) continue;
            const std::string_view name = std::string_view(seen.file).substr(seen.file.rfind('/') + 1);
            if (name == "nucleoulus.png") nucleoli.push_back(seen);
            if (name.starts_with("chromatin") || name == "pink.png" || name == "darkpink.png" ||
                name == "purple.png" || name == "darkpurple.png")
                dna.push_back(seen);
        }
        ASSERT_EQ(nucleoli.size(), 2U) << page;
        ASSERT_EQ(dna.size(), 8U) << page;
        for (const Sighting& nucleolus : nucleoli)
            for (const Sighting& one : dna) {
                const bool across =
                    std::abs(nucleolus.centre.x - one.centre.x) < (nucleolus.size.width + one.size.width) / 2;
                const bool down =
                    std::abs(nucleolus.centre.y - one.centre.y) < (nucleolus.size.height + one.size.height) / 2;
                EXPECT_FALSE(across && down) << page << " " << one.file << " at x " << one.centre.x;
            }
    }
}

// In the close-up of a centromere, the microtubules that dock on it run on out of view: nothing of them may show on
// or beyond the frame, before, while or after they slide in, on the lessons and on the question that shows it.
TEST(MitosisDivision, TheCloseUpsMicrotubulesFadeOutInsideItsFrame) {
    for (const auto& [page, until] :
         {std::pair("c_1_1_23_2", 9000ms), std::pair("c_2_1_23_2", 9000ms), std::pair("c_2_3_12", 100ms)}) {
        PageRun run(pageNamed(page));
        int checked = 0;
        for (Millis now{0}; now <= until; now += 50ms) {
            // The frame's inner edge, above and below, on the screen.
            double top = 0;
            double bottom = 0;
            forEachLeaf(*run.subject(), [&](const Node& node) {
                const Picture* picture = node.asPicture();
                // The mitosis lesson has its own close-up, tied at the centromere only, and the meiosis lesson one
                // with a bay for the pair beneath it.
                if (!picture || !(picture->path().ends_with("/base3.png") ||
                                  picture->path().ends_with("/base3 centromere cohesin.png") ||
                                  picture->path().ends_with("/base3 meiosis.png")))
                    return;
                constexpr double frameWidth = 2.3;
                const Affine toScreen = node.screenTransform();
                top = toScreen(Point{0, node.bounds().top + frameWidth}).y;
                bottom = toScreen(Point{0, node.bounds().bottom - frameWidth}).y;
            });
            forEachLeaf(*run.subject(), [&](const Node& node) {
                const Picture* picture = node.asPicture();
                if (!picture || !picture->path().ends_with("/tubule.png") || node.screenAlpha() == 0) return;
                ++checked;
                ASSERT_EQ(node.mask.kind, MaskKind::hidesInside) << page;
                const double rim = node.maskFeather.value_or(0);
                const Rect mask = node.maskBox();
                const Rect hidden{mask.left + rim, mask.top + rim, mask.right - rim, mask.bottom - rim};
                const Rect box = node.bounds();
                constexpr int steps = 100;
                for (int i = 0; i <= steps; ++i) {
                    const Point point = box.at({0.5, double(i) / steps});
                    if (hidden.contains(point)) continue;
                    const double y = node.screenTransform()(point).y;
                    EXPECT_TRUE(y > top && y < bottom) << page << " at " << now.count() << " ms, y " << y;
                }
            });
            run.execute(wait(50ms));
        }
        EXPECT_GT(checked, 0) << page;
    }
}

// The anaphase close-up opens on whole cohesin rings, which then break, once: from then on they stay cut through
// every blink of the highlight, and at no moment do two stages of the rings show together.
TEST(MitosisDivision, TheCloseUpsCohesinBreaksOnceAndNeverHeals) {
    const std::vector<std::string> stages{"whole", "breaking 1", "breaking 2", "breaking 3", "cut"};
    PageRun run(pageNamed("c_1_1_26"));
    std::size_t reached = 0;
    for (Millis now{0}; now <= 6000ms; now += 20ms) {
        SCOPED_TRACE(testing::Message() << now.count() << " ms");
        std::vector<std::size_t> shown;
        for (const Sighting& seen : sightings(run.subject())) {
            for (std::size_t stage = 0; stage < stages.size(); ++stage)
                if (seen.alpha > 0 && seen.file.ends_with("/centromere cohesin " + stages[stage] + ".png"))
                    shown.push_back(stage);
        }
        if (now > 0ms) {
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_GE(shown[0], reached);
            reached = shown[0];
        }
        // Whole while the close-up opens, cut soon after it is open.
        if (now == 900ms) {
            EXPECT_EQ(reached, 0U);
        }
        if (now >= 1400ms) {
            EXPECT_EQ(reached, stages.size() - 1);
        }
        run.execute(wait(20ms));
    }
}

// A tag of the mitosis close-up shows with the part that it names, never before it: its leader would end on
// nothing.
TEST(MitosisDivision, EachTagOfTheCloseUpShowsWithItsPart) {
    const std::map<std::string, std::string> partOfTag{{"/base3 tag centromere.png", "/dots.png"},
                                                       {"/base3 tag inner plate.png", "/innerplate.png"},
                                                       {"/base3 tag cohesin.png", "/binding centromere.png"},
                                                       {"/base3 tag outer plate.png", "/outerplate.png"}};
    PageRun run(pageNamed("c_1_1_23_2"));
    for (Millis now{0}; now <= 9000ms; now += 50ms) {
        std::map<std::string, double> alphaOf;
        for (const Sighting& seen : sightings(run.subject()))
            alphaOf[seen.file.substr(seen.file.rfind('/'))] = seen.alpha;
        for (const auto& [tag, part] : partOfTag) {
            ASSERT_TRUE(alphaOf.contains(tag) && alphaOf.contains(part)) << tag;
            EXPECT_DOUBLE_EQ(alphaOf[tag], alphaOf[part]) << tag << " at " << now.count() << " ms";
        }
        run.execute(wait(50ms));
    }
}

// The meiosis close-up draws its tags faintly on its panel, beneath the parts: once the inner plate is in, it would
// hide the end of its own tag's leader, and the leader would seem to end on the outer plate. A copy of the tag
// shows over the plate, with it.
TEST(MitosisDivision, TheMeiosisCloseUpsInnerPlateTagShowsOverThePlate) {
    PageRun run(pageNamed("c_2_1_23_2"));
    for (Millis now{0}; now <= 9000ms; now += 50ms) {
        const std::vector<Sighting> seen = sightings(run.subject());
        const auto indexOf = [&seen](std::string_view file) {
            const auto found =
                std::ranges::find_if(seen, [&](const Sighting& one) { return one.file.ends_with(file); });
            return found == seen.end() ? -1 : int(found - seen.begin());
        };
        const int plate = indexOf("/innerplate.png");
        const int tag = indexOf("/base3 tag inner plate.png");
        ASSERT_GE(plate, 0);
        ASSERT_GT(tag, plate) << "at " << now.count() << " ms";
        EXPECT_DOUBLE_EQ(seen[tag].alpha, seen[plate].alpha) << "at " << now.count() << " ms";
        run.execute(wait(50ms));
    }
}

/// How many places `seen` stand at, counting those less than `apart` from each other as one.
std::size_t placesOf(const std::vector<Sighting>& seen, double apart) {
    std::vector<Point> places;
    for (const Sighting& one : seen) {
        const bool isNew = std::ranges::none_of(places, [&](Point place) {
            return std::hypot(place.x - one.centre.x, place.y - one.centre.y) < apart;
        });
        if (isNew) places.push_back(one.centre);
    }
    return places.size();
}

// Condensed sisters touch along their arms but not at their waists: each pair keeps a tie whole there, through
// every tap and on into the next page, until its centromere comes.
TEST(MitosisDivision, EachCondensedPairStaysTiedAtItsCentromere) {
    {
        PageRun run(pageNamed("c_1_2_07"));
        run.execute(wait(300ms));
        const auto wholeTies = [&run] {
            return std::ranges::count_if(shownOf(run, {"/sisterTieFront.png"}),
                                         [](const Sighting& tie) { return tie.alpha >= 0.999; });
        };
        std::vector<Point> threads;
        for (const Sighting& thread :
             shownOf(run, {"/chromatin1.png", "/chromatin2.png", "/chromatin3.png", "/chromatin4.png"}))
            threads.push_back(thread.centre + Point{0, 20});
        ASSERT_EQ(threads.size(), 8U);
        for (const Point thread : threads) {
            run.execute(tap(thread));
            for (int moment = 0; moment < 16; ++moment) {
                run.execute(wait(25ms));
                EXPECT_GE(wholeTies(), 4) << "after the tap at " << thread.x << ", " << thread.y;
            }
            run.execute(wait(1200ms));
        }
        EXPECT_EQ(wholeTies(), 4);
        EXPECT_EQ(showing(run, "/pink.png") + showing(run, "/darkpink.png") + showing(run, "/purple.png") +
                      showing(run, "/darkpurple.png"),
                  8);
    }
    PageRun next(pageNamed("c_1_2_07_2"));
    EXPECT_EQ(shownOf(next, {"/sisterTieFront.png"}).size(), 4U);
    EXPECT_EQ(shownOf(next, {"/sisterTieBack.png"}).size(), 4U);
}

// A centrosome is copied once: the glowing one that moves off and the plain one it turns into lie on each other,
// so that with the one that stays there are never more than two.
TEST(MitosisDivision, TheCopiedCentrosomeNeverShowsTwice) {
    PageRun run(pageNamed("c_1_2_03_2"));
    const auto centrosomes = [&run] {
        return placesOf(shownOf(run, {"/centrioles A1.png", "/centriole grey higlited.png"}), 3);
    };
    ASSERT_EQ(centrosomes(), 1U);
    const Sighting lit = shownOf(run, {"/centriole grey higlited.png"}).at(0);
    run.execute(tap(lit.centre));
    for (int moment = 0; moment < 60; ++moment) {
        run.execute(wait(25ms));
        EXPECT_LE(centrosomes(), 2U) << "at " << 25 * (moment + 1) << " ms";
    }
    EXPECT_EQ(centrosomes(), 2U);
}

// As the cell parts, each centrosome moves out to its daughter's pole before the daughter's own comes in over it:
// at every moment each daughter shows one centrosome, in one place.
TEST(MitosisDivision, EachDaughterShowsOneCentrosomeAsTheCellParts) {
    PageRun run(pageNamed("c_1_2_16_2"));
    run.execute(wait(600ms) + press(at(-20, -120)) + move(at(-20, -90)) + release(at(-20, -40)));
    for (int moment = 0; moment < 16; ++moment) {
        const std::vector<Sighting> poles =
            shownOf(run, {"/centrioles A1.png", "/microtubuleA.png", "/microtubuleB.png"});
        std::vector<Sighting> left;
        std::vector<Sighting> right;
        for (const Sighting& one : poles) (one.centre.x < at(-16, 0).x ? left : right).push_back(one);
        EXPECT_EQ(placesOf(left, 1), 1U) << "at " << 25 * moment << " ms";
        EXPECT_EQ(placesOf(right, 1), 1U) << "at " << 25 * moment << " ms";
        run.execute(wait(25ms));
    }
}

/// Whether the last picture drawn at `place` among those that show, of all the files ending so, is one of
/// `topmost`.
bool isDrawnOnTop(const PageRun& run, Point place, std::initializer_list<std::string_view> among,
                  std::string_view topmost) {
    std::string last;
    for (const Sighting& seen : shownOf(run, among)) {
        const bool covers = std::abs(seen.centre.x - place.x) <= seen.size.width / 2 &&
                            std::abs(seen.centre.y - place.y) <= seen.size.height / 2;
        if (covers) last = seen.file;
    }
    return last.ends_with(topmost);
}

// A chromosome carried over another's kinetochore is lifted above it: nothing of the one passed is drawn over the
// carried one, where its bead would read as a second centromere on the carried one's arm, but the carried one's
// shadow lies between the two, and the passed one is still held by both its fibers, which end where they did.
// Set down, or let go where it does not count, it casts none.
TEST(MitosisDivision, AChromosomeCarriedOverAnotherIsLiftedAboveIt) {
    PageRun run(pageNamed("c_1_2_12"));
    run.execute(wait(300ms));
    const Point darkPink = centromereNear(run, at(-27, 4));
    const auto isShadow = [](const Sighting& one) {
        return one.file.find("/lifted chromosome shadow") != std::string::npos && one.alpha > 0;
    };
    const auto covers = [](const Sighting& one, Point place) {
        return std::abs(one.centre.x - place.x) < one.size.width / 2 &&
               std::abs(one.centre.y - place.y) < one.size.height / 2;
    };
    const auto isHeldThere = [&darkPink](const Sighting& fiber) {
        return fiber.file.ends_with("/microtubule kinetochore 2.png") && fiber.alpha > 0 &&
               std::ranges::any_of(endsOf(fiber), [&darkPink](Point end) {
                   return std::hypot(end.x - darkPink.x, end.y - darkPink.y) < 12;
               });
    };
    // The dark pink one's pictures, and the two fibers that hold it, as they stand before anything is carried.
    std::vector<Sighting> darkPinkOnes;
    std::vector<Sighting> holding;
    for (const Sighting& one : sightings(run.subject())) {
        const bool isNear = std::hypot(one.centre.x - darkPink.x, one.centre.y - darkPink.y) < 6;
        if (one.file.ends_with("/darkpink.png") ||
            (isNear && (one.file.ends_with("/centromer.png") || one.file.ends_with("/own centromere.png"))))
            darkPinkOnes.push_back(one);
        if (isHeldThere(one)) holding.push_back(one);
    }
    ASSERT_EQ(darkPinkOnes.size(), 5);
    ASSERT_EQ(holding.size(), 2);
    const Point from = at(-52, 40);
    // Its bead beside the dark pink one's, then over the dark pink one's arms, then the two beads on each other.
    for (const Point by : {Point{27, -30}, Point{33, -36}, Point{31, -19}}) {
        SCOPED_TRACE(testing::PrintToString(by));
        run.execute(press(from) + move(from + by * 0.5) + move(from + by));
        const std::vector<Sighting> seen = sightings(run.subject());
        const auto isCarried = [](const Sighting& one) {
            return one.file.ends_with("/darkpurple.png") && one.alpha > 0;
        };
        ASSERT_TRUE(std::ranges::any_of(
            seen, [&](const Sighting& one) { return isCarried(one) && covers(one, darkPink); }));
        const auto firstCarried = std::ranges::find_if(seen, isCarried);
        const auto lastCarried = std::prev(std::ranges::find_if(seen.rbegin(), seen.rend(), isCarried).base());
        // Nothing of the dark pink one lies over the carried one, ...
        EXPECT_TRUE(std::none_of(std::next(lastCarried), seen.end(), [&](const Sighting& one) {
            return std::ranges::find(darkPinkOnes, one) != darkPinkOnes.end();
        }));
        // ... the shadow lies under the carried one and over the dark pink one's kinetochore, ...
        const auto shadow = std::find_if(seen.begin(), firstCarried, isShadow);
        ASSERT_NE(shadow, firstCarried);
        EXPECT_TRUE(covers(*shadow, darkPink));
        for (const Sighting& one : darkPinkOnes) EXPECT_LT(std::ranges::find(seen, one), shadow) << one.file;
        // ... and both its fibers still end on its kinetochore, where they did.
        for (const Sighting& fiber : holding) EXPECT_NE(std::ranges::find(seen, fiber), seen.end());
        run.execute(release(from + by));
        EXPECT_TRUE(std::ranges::none_of(sightings(run.subject()), isShadow));
    }
    // Dropped where it counts, over the dark pink one, it is set down as it glides onto the plate: still lifted
    // while the glide carries it over the dark pink one's end, and only then fading.
    run.execute(press(from) + move(from + Point{41, -24}) + release(from + Point{41, -24}));
    EXPECT_TRUE(std::ranges::any_of(sightings(run.subject()), isShadow));
    run.execute(wait(140ms));
    const std::vector<Sighting> gliding = sightings(run.subject());
    const auto stillCast = std::ranges::find_if(gliding, isShadow);
    ASSERT_NE(stillCast, gliding.end());
    EXPECT_GT(stillCast->alpha, 0.9);
    run.execute(wait(120ms));
    EXPECT_TRUE(std::ranges::none_of(sightings(run.subject()), isShadow));
}

// The centrosome lies under the chromosomes: carried over them, and gliding home over them after a miss, it must
// still show on top of them.
TEST(MitosisDivision, TheCarriedCentrosomeShowsOverTheChromosomes) {
    const std::initializer_list<std::string_view> pictures{"/centrioles A1.png", "/pink.png", "/purple.png",
                                                           "/darkpurple.png", "/centromer.png"};
    PageRun run(pageNamed("c_1_2_08"));
    run.execute(wait(300ms));
    const Point home = shownOf(run, {"/centrioles A1.png"}).back().centre;
    run.execute(press(at(111, -65)));
    for (const Point over : {at(53, -50), at(-4, -60), at(-40, -50)}) {
        run.execute(move(over));
        const Point carried = shownOf(run, {"/centrioles A1.png"}).back().centre;
        EXPECT_TRUE(isDrawnOnTop(run, carried, pictures, "/centrioles A1.png")) << over.x << ", " << over.y;
    }
    run.execute(move(at(-90, -50)) + release(at(-90, -50)) + wait(120ms));
    const Sighting gliding = shownOf(run, {"/centrioles A1.png"}).back();
    EXPECT_GT(gliding.centre.x, at(-80, 0).x);
    EXPECT_LT(gliding.centre.x, at(111, 0).x);
    EXPECT_TRUE(isDrawnOnTop(run, gliding.centre, pictures, "/centrioles A1.png"));
    run.execute(wait(200ms));
    EXPECT_EQ(shownOf(run, {"/centrioles A1.png"}).back().centre, home);
}

// The Golgi body's copy comes to rest across the way of the smooth ER's leader, which must run behind it rather
// than seem to name it; while it rises, every picture of it that shows lies exactly on the others.
TEST(MitosisDivision, TheSmoothErsLeaderRunsBehindTheGolgiCopy) {
    PageRun run(pageNamed("c_1_2_03"));
    const Point home = at(95, -16);
    const Point copy = at(94, -48);
    run.execute(wait(300ms) + tap(home));
    for (int moment = 1; moment <= 10; ++moment) {
        run.execute(wait(50ms));
        std::vector<Point> rising;
        for (const Sighting& golgi : shownOf(run, {"/golgi.png"}))
            if (golgi.centre != home) rising.push_back(golgi.centre);
        ASSERT_FALSE(rising.empty()) << 50 * moment << " ms";
        EXPECT_TRUE(std::all_of(rising.begin(), rising.end(), [&](Point one) { return one == rising[0]; }))
            << 50 * moment << " ms";
    }
    EXPECT_TRUE(isDrawnOnTop(run, copy, {"/SERLabel.png", "/golgi.png"}, "/golgi.png"));
}

// The right pole's fiber to the lowest chromosome crosses the one above it: where it does, a stretch of it lies
// exactly on it, over that chromosome, from the first pull that reaches there until the lowest one is taken up.
TEST(MitosisDivision, AFiberRunsOverTheChromosomeItCrosses) {
    constexpr std::string_view piece = "/microtubule kinetochore 2 passing over.png";
    const auto liesOnItsFiber = [](const PageRun& run, std::string_view file) {
        const std::vector<Sighting> over = shownOf(run, {file});
        if (over.size() != 1) return false;
        return std::ranges::any_of(shownOf(run, {"/microtubule kinetochore 2.png"}), [&](const Sighting& fiber) {
            return fiber.centre == over[0].centre && fiber.size == over[0].size &&
                   fiber.rotation == over[0].rotation;
        });
    };
    // `share` of the way along a fiber's picture from its kinetochore's corner.
    const auto along = [](const Sighting& fiber, double share) {
        const Point half{fiber.size.width / 2 * 55.3 / 55.875, fiber.size.height / 2 * 22.7 / 23.25};
        const Point local = half * (2 * share - 1);
        const double turn = fiber.rotation * std::numbers::pi / 180;
        return fiber.centre + Point{local.x * std::cos(turn) - local.y * std::sin(turn),
                                    local.x * std::sin(turn) + local.y * std::cos(turn)};
    };
    // A fifth of the way from the kinetochore, where the stretch lies over the dark pink one's lower arm.
    const auto crossingOf = [&](const PageRun& run) { return along(shownOf(run, {piece}).at(0), 0.21); };
    const auto isOnTop = [](const PageRun& run, Point place, std::string_view file) {
        return isDrawnOnTop(run, place, {"/darkpink.png", file}, file);
    };
    {
        PageRun pulled(pageNamed("c_1_2_11_2"));
        pulled.execute(wait(300ms) + press(at(116, -38)) + move(at(-10, -38)) + release(at(-10, -38)) +
                       wait(300ms));
        EXPECT_TRUE(liesOnItsFiber(pulled, piece));
        EXPECT_TRUE(isOnTop(pulled, crossingOf(pulled), piece));
    }

    {
        PageRun placing(pageNamed("c_1_2_12"));
        EXPECT_TRUE(liesOnItsFiber(placing, piece));
        EXPECT_TRUE(isOnTop(placing, crossingOf(placing), piece));
        placing.execute(press(at(-50, 40)) + move(at(-30, 40)));
        EXPECT_TRUE(shownOf(placing, {piece}).empty());
        placing.execute(move(at(-50, 40)) + release(at(-50, 40)));
        EXPECT_TRUE(liesOnItsFiber(placing, piece));
        // The dark pink one goes to the front as it is taken up, and stays there after a miss.
        placing.execute(press(at(-14, -10)) + move(at(-90, -10)));
        EXPECT_TRUE(shownOf(placing, {piece}).empty());
        placing.execute(release(at(-90, -10)));
        EXPECT_TRUE(liesOnItsFiber(placing, piece));
        EXPECT_TRUE(shownOf(placing, {"/microtubule kinetochore 2 running over.png"}).empty());
        EXPECT_TRUE(isOnTop(placing, crossingOf(placing), piece));
    }

    // While the dark purple one is carried, wherever its fiber to the right pole crosses the dark pink one, a
    // picture of it lies over that one: the rimmed piece, which fits only where they were caught, is gone. While
    // the dark pink one is carried, it lies over every fiber but its own, which it has been lifted clear of.
    const auto overThePink = [&](const PageRun& run, std::string_view file,
                                 const std::function<void(Point)>& atEach) {
        const Sighting pink = shownOf(run, {"/darkpink.png"}).at(0);
        const auto isOverThePink = [&pink](Point point) {
            return std::abs(point.x - pink.centre.x) < pink.size.width / 2 - 2 &&
                   std::abs(point.y - pink.centre.y) < pink.size.height / 2 - 2;
        };
        int crossings = 0;
        for (const Sighting& fiber : shownOf(run, {file})) {
            // The dark pink one's own fibers end on it.
            if (isOverThePink(along(fiber, 0)) || isOverThePink(along(fiber, 1))) continue;
            for (double share = 0.1; share < 0.95; share += 0.02) {
                const Point point = along(fiber, share);
                if (!isOverThePink(point)) continue;
                ++crossings;
                atEach(point);
            }
        }
        return crossings;
    };
    const auto runsOverTheDarkPink = [&](const PageRun& run, std::string_view file) {
        EXPECT_GT(overThePink(run, file, [&](Point point) { EXPECT_TRUE(isOnTop(run, point, file)); }), 0);
        EXPECT_TRUE(shownOf(run, {piece}).empty());
    };
    const auto liesOverEveryOtherFiber = [&](const PageRun& run) {
        constexpr std::string_view fiber = "/microtubule kinetochore 2.png";
        const int crossings = overThePink(run, fiber, [&](Point point) {
            EXPECT_TRUE(isDrawnOnTop(run, point, {"/darkpink.png", fiber}, "/darkpink.png"));
        });
        EXPECT_GT(crossings, 0);
        EXPECT_TRUE(shownOf(run, {piece}).empty());
        EXPECT_TRUE(shownOf(run, {"/microtubule kinetochore 2 running over.png"}).empty());
    };
    {
        SCOPED_TRACE("dark pink carried right");
        PageRun run(pageNamed("c_1_2_12"));
        run.execute(wait(300ms) + press(at(-14, -10)) + move(at(-6, -10)));
        for (const double x : {0.0, 6.0}) {
            run.execute(move(at(x, -10)));
            liesOverEveryOtherFiber(run);
        }
        // Set down on the plate, the fiber runs over it again.
        run.execute(move(at(-8, -10)) + release(at(-8, -10)) + wait(300ms));
        EXPECT_TRUE(liesOnItsFiber(run, "/microtubule kinetochore 2 running over.png"));
        runsOverTheDarkPink(run, "/microtubule kinetochore 2 running over.png");
    }
    {
        SCOPED_TRACE("dark purple carried left");
        PageRun run(pageNamed("c_1_2_12"));
        run.execute(wait(300ms) + press(at(-50, 40)) + move(at(-56, 40)));
        for (const Point to : {at(-64, 40), at(-72, 44)}) {
            run.execute(move(to));
            runsOverTheDarkPink(run, "/microtubule kinetochore 2.png");
        }
    }
    {
        // Here the dark purple one's fiber to the left pole, once that one stands on the plate.
        SCOPED_TRACE("dark pink carried over the fiber of the dark purple one on the plate");
        PageRun run(pageNamed("c_1_2_12"));
        run.execute(wait(300ms) + dragBy(at(-50, 40), {41 * 1.05, 0}) + wait(700ms) + press(at(-14, -10)) +
                    move(at(-30, -10)) + move(at(-57, -6)));
        liesOverEveryOtherFiber(run);
    }
}

// A tapped chromosome does not vanish: at every moment one picture of it shows whole where it stood, as it uncoils
// into its chromatin, and the thread is left.
TEST(MitosisDivision, ATappedChromosomeUncoilsRatherThanVanishing) {
    PageRun run(pageNamed("c_1_2_15_3"));
    run.execute(wait(300ms) + tap(at(-113, -38)));
    const auto wholeAtItsPlace = [&run](std::string_view part) {
        std::vector<Sighting> found;
        for (const Sighting& seen : sightings(run.subject())) {
            const bool near =
                std::abs(seen.centre.x - at(-113, 0).x) < 3 && std::abs(seen.centre.y - at(0, -38).y) < 3;
            if (seen.file.find(part) != std::string::npos && seen.alpha == 1 && near) found.push_back(seen);
        }
        return found;
    };
    for (int moment = 1; moment < 10; ++moment) {
        run.execute(wait(50ms));
        const std::size_t shown =
            wholeAtItsPlace("/condensing purple ").size() + wholeAtItsPlace("/purple.png").size();
        EXPECT_EQ(shown, 1U) << 50 * moment << " ms";
    }
    run.execute(wait(100ms));
    EXPECT_TRUE(wholeAtItsPlace("/condensing purple ").empty());
    EXPECT_EQ(wholeAtItsPlace("/chromatin2.png").size(), 1U);
}

// As telophase ends, every chromosome unwinds through the pictures of its thread coiling up, run backward, rather
// than a rod fading into a coil: all through the fade one of those pictures shows for each of the eight.
TEST(MitosisDivision, TheDaughterChromosomesUncoilIntoTheirThreads) {
    PageRun run(pageNamed("c_1_1_27_3"));
    const auto shown = [&run](std::string_view part) {
        const auto seen = sightings(run.subject());
        return std::count_if(seen.begin(), seen.end(), [part](const Sighting& one) {
            return one.file.find(part) != std::string::npos && one.alpha == 1;
        });
    };
    run.execute(wait(1450ms));
    EXPECT_EQ(shown("/condensing "), 0);
    for (int moment = 1; moment <= 9; ++moment) {
        run.execute(wait(50ms));
        EXPECT_EQ(shown("/condensing "), 8) << 1450 + 50 * moment << " ms";
    }
    run.execute(wait(600ms));
    EXPECT_EQ(shown("/condensing "), 0);
    EXPECT_EQ(shown("/chromatin"), 8);
}

// A small picture ends at its box: a tap just off its edge, within a fingertip of what it draws, still takes it.
TEST(MitosisDivision, ATapJustOffASmallTargetTakesIt) {
    {
        PageRun nucleolus(pageNamed("c_1_2_06_2"));
        nucleolus.execute(wait(300ms) + tap(at(-17, 5)) + wait(600ms));
        EXPECT_LT(shownOf(nucleolus, {"/nucleoulus.png"}).at(0).alpha, 0.5);
    }

    PageRun protein(pageNamed("c_1_2_03"));
    protein.execute(wait(300ms) + tap(at(84, -98)) + wait(500ms));
    EXPECT_EQ(shownOf(protein, {"/protein.png"}).size(), 2U);
    EXPECT_EQ(placesOf(shownOf(protein, {"/protein.png"}), 1), 2U);
}

// The top chromosome's fibers pass under its sisters' arms and are carried on over them: each must end on the
// outer rim of its own sister's centromere, the face toward its pole, as every other chromosome's fibers do, and
// none may run on over the arm's inner half below it. Judged on the screen, in the fibers' own teal.
TEST(MitosisDivision, TheTopChromosomesFibersEndOnTheOuterFaceOfEachCentromere) {
    struct Case {
        const char* page;
        Gestures gestures;
    };
    const Case cases[] = {{"c_1_2_13", wait(600ms) + tap(at(-10 * 1.05, -100)) + wait(1s)},
                          {"c_1_2_14", wait(500ms)}};
    constexpr double scale = 4;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.page);
        PageRun run(pageNamed(one.page));
        run.execute(one.gestures);
        std::vector<Sighting> own = shownOf(run, {"/own centromere.png"});
        ASSERT_GE(own.size(), 2U);
        std::ranges::sort(own, [](const Sighting& a, const Sighting& b) { return a.centre.y < b.centre.y; });
        own.resize(2);
        std::ranges::sort(own, [](const Sighting& a, const Sighting& b) { return a.centre.x < b.centre.x; });
        const Surface shot = run.shot(scale);
        // Teal pixels in a box beside a centromere: `outward` away from the other sister, `down` toward the arms.
        const auto tealIn = [&](const Sighting& centromere, double outward, double from, double to, double downFrom,
                                double downTo) {
            const double side = &centromere == &own[0] ? -1 : 1;
            int teal = 0;
            for (double down = downFrom; down <= downTo; down += 1 / scale) {
                for (double out = from; out <= to; out += 1 / scale) {
                    const int x = static_cast<int>((centromere.centre.x + side * outward * out - _LFT) * scale);
                    const int y = static_cast<int>((centromere.centre.y + down - _TOP) * scale);
                    if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) continue;
                    const auto* pixel = static_cast<const std::uint8_t*>(shot->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * shot->pitch + std::ptrdiff_t{4} * x;
                    if (pixel[0] < 70 && pixel[1] > 100 && pixel[1] < 170 && pixel[2] > 90 && pixel[2] < 165)
                        ++teal;
                }
            }
            return teal;
        };
        for (const Sighting& centromere : own) {
            SCOPED_TRACE(&centromere == &own[0] ? "left sister" : "right sister");
            EXPECT_GT(tealIn(centromere, 1, 1.5, 4, 0.5, 3), 8) << "no fiber at the outer rim";
            EXPECT_EQ(tealIn(centromere, -1, 0.5, 3, 2, 5.5), 0) << "a fiber over the inner half";
        }
    }
}

} // namespace
} // namespace sporivex::probe
