#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace sporivex::probe {
namespace {

// Where the cell reaches down to the narration, the ring is named from inside the cell, beside the groove: the
// label must lie above the narration and clear of the groove's slopes, and its leader's dot on the bottom bundle,
// which it follows as the cell flattens.
TEST(FirstDivision, TheContractileRingIsNamedBesideTheGroove) {
    // In the first furrow's picture, 905 high in its source, the bottom bundle lies against the membrane's inner
    // face, 78 - 2.1 below the picture's middle, and reaches about 7 above it.
    constexpr double half = 905.0 / 8;
    constexpr double innerFace = (78 - 2.1) / half;
    constexpr double bundleDepth = 7 / half;
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const Millis moment : {200ms, 1000ms}) {
            PageRun run(pageNamed("c_2_1_27_3"), deviceShaped(shape));
            run.execute(wait(moment));
            const auto seen = sightings(run.subject());
            const auto find = [&seen](std::string_view file) {
                return std::find_if(seen.begin(), seen.end(), [&](const Sighting& one) {
                    return one.file.ends_with(file) && one.alpha > 0.5;
                });
            };
            const auto label = find("/contractileRing beside.png");
            const auto furrow = find("/27c.png");
            ASSERT_NE(label, seen.end()) << shape << " at " << moment.count() << " ms";
            ASSERT_NE(furrow, seen.end()) << shape;
            const Rect box = Rect::around(label->centre, label->size);
            const Text& narration = *run.frame().narration();
            EXPECT_LE(box.bottom, narration.position.y + narration.bounds().top) << shape;
            EXPECT_LE(box.right, furrow->centre.x - 15) << shape;
            const bool isOnTheBundle = std::any_of(seen.begin(), seen.end(), [&](const Sighting& one) {
                if (one.shape != "circle" || one.alpha < 0.5) return false;
                const double along = (one.centre.y - furrow->centre.y) / (furrow->size.height / 2);
                return std::abs(one.centre.x - furrow->centre.x) < 8 && along <= innerFace &&
                       along >= innerFace - bundleDepth;
            });
            EXPECT_TRUE(isOnTheBundle) << shape << " at " << moment.count() << " ms";
        }
    }
}

// The student is asked to tap the centrosome at each end of the cell: one must be drawn inside each circle.
TEST(FirstDivision, EachPoleToTapShowsItsCentrosome) {
    PageRun run(pageNamed("c_2_2_18_2"));
    const auto seen = sightings(run.subject());
    for (const char* pole : {"left", "right"}) {
        const auto circle =
            std::find_if(seen.begin(), seen.end(), [&](const Sighting& one) { return one.name == pole; });
        ASSERT_NE(circle, seen.end()) << pole;
        const bool isShown = std::any_of(seen.begin(), seen.end(), [&](const Sighting& one) {
            const Point off = one.centre - circle->centre;
            return one.file.ends_with("/centrioles A1.png") && one.alpha > 0 &&
                   std::hypot(off.x, off.y) < circle->size.width / 2;
        });
        EXPECT_TRUE(isShown) << pole;
    }
}

// While the close-up of the long pair shrinks back into the nucleus, its crossing is drawn frame after frame:
// the pair must be seen linked at every moment, with no instant between two frames.
TEST(FirstDivision, TheShrinkingPairStaysLinkedAtEveryMoment) {
    PageRun run(pageNamed("c_2_1_19_2"));
    run.execute(wait(990ms));
    for (int ms = 990; ms <= 2100; ++ms) {
        const auto seen = sightings(run.subject());
        const bool isLinked = std::any_of(seen.begin(), seen.end(), [](const Sighting& one) {
            return one.file.find("/chiasma long") != std::string::npos && one.alpha > 0;
        });
        ASSERT_TRUE(isLinked) << "at " << ms << " ms";
        run.execute(wait(1ms));
    }
}

// The synaptonemal complex holds the homologs together. Where the close-up spreads the long pair apart to show
// it, it must lie between them, shown, from the moment they have moved apart; and where it breaks down, it must
// be gone before the crossed-over ends swing away from its rails, never left hanging alone between them.
TEST(FirstDivision, TheZipperIsSeenOnlyWhileItTiesTheHomologs) {
    // The most visible of the pictures drawn from the file.
    const auto find = [](const std::vector<Sighting>& seen, std::string_view file) {
        auto found = seen.end();
        for (auto one = seen.begin(); one != seen.end(); ++one) {
            if (one->file.ends_with(file) && (found == seen.end() || one->alpha > found->alpha)) found = one;
        }
        return found;
    };
    {
        PageRun run(pageNamed("c_2_1_16"));
        run.execute(wait(1300ms));
        for (int ms = 1300; ms <= 3000; ms += 10) {
            const auto seen = sightings(run.subject());
            const auto blue = find(seen, "/ch1.png");
            const auto pink = find(seen, "/ch4.png");
            const auto zipper = find(seen, "/complex close-up.png");
            ASSERT_TRUE(blue != seen.end() && pink != seen.end() && zipper != seen.end());
            EXPECT_GE(zipper->alpha, 0.99) << "at " << ms << " ms";
            EXPECT_GT(zipper->centre.x - zipper->size.width / 2, blue->centre.x) << "at " << ms << " ms";
            EXPECT_LT(zipper->centre.x + zipper->size.width / 2, pink->centre.x) << "at " << ms << " ms";
            run.execute(wait(10ms));
        }
    }
    // Diplotene opens on the zipper as pachytene left it, whole along the homologs, and takes it away. The
    // crossing is whole by the time the zipper has gone: the homologs are never seen apart and unlinked.
    PageRun run(pageNamed("c_2_1_19"));
    for (int ms = 0; ms <= 2100; ms += 5) {
        const auto seen = sightings(run.subject());
        const bool isCrossed = std::any_of(seen.begin(), seen.end(), [](const Sighting& one) {
            return one.file.ends_with("/chiasma long wide.png") && one.alpha > 0.99;
        });
        const auto zipper = find(seen, "/complex close-up whole.png");
        ASSERT_NE(zipper, seen.end());
        if (ms == 0) {
            const auto blue = find(seen, "/crossedover ch1.png");
            ASSERT_NE(blue, seen.end());
            EXPECT_GE(zipper->alpha, 0.99);
            EXPECT_GE(zipper->size.height, blue->size.height * 0.9);
            EXPECT_LT(find(seen, "/complex close-up.png")->alpha, 0.01);
        }
        if (zipper->alpha < 0.01) {
            EXPECT_TRUE(isCrossed) << "at " << ms << " ms";
        }
        run.execute(wait(5ms));
    }
}

/// On `page` at `when`, every kinetochore bundle beside the short pair ends on one of its two kinetochores.
void expectBundlesOnTheShortPair(const char* page, Millis when) {
    PageRun run(pageNamed(page));
    run.execute(wait(when));
    const auto seen = sightings(run.subject());
    // The short pair's kinetochores: on the plate, on the pole side of each centromere, which lies a little above
    // the middle; on the way to the poles, the centromere where the fiber pulls, turned with the chromosome.
    std::vector<Point> straight;
    std::vector<Point> kinetochores;
    for (const Sighting& one : seen) {
        if (one.alpha < 0.5) continue;
        // Each drawn once or, laid over itself, more.
        const bool isDrawn = std::any_of(straight.begin(), straight.end(), [&](Point centre) {
            return std::hypot(centre.x - one.centre.x, centre.y - one.centre.y) < 0.5;
        });
        if ((one.file.ends_with("/crossedover ch3.png") || one.file.ends_with("/crossedover ch2.png")) && !isDrawn)
            straight.push_back(one.centre);
        const double radians = one.rotation * std::numbers::pi / 180;
        const auto turned = [&](Point offset) {
            return one.centre + Point{offset.x * std::cos(radians) - offset.y * std::sin(radians),
                                      offset.x * std::sin(radians) + offset.y * std::cos(radians)};
        };
        if (one.file.ends_with("/ch3a.png")) kinetochores.push_back(turned({-7.4, -4}));
        if (one.file.ends_with("/ch4a.png")) kinetochores.push_back(turned({7.4, -3.5}));
        // Bending out of the homolog on the plate, frame by frame, into the chromosome pulled: its kinetochore
        // goes from where it stood on the plate, in the pulled picture's frame, to the centromere pulled.
        const auto bendingAt = [&](const char* picture, Point onThePlate, Point pulled) {
            const std::string name = std::string("/") + picture + " bending ";
            const auto at = one.file.find(name);
            if (at == std::string::npos) return;
            const double share = std::stoi(one.file.substr(at + name.size())) / 6.0;
            kinetochores.push_back(turned(onThePlate + (pulled - onThePlate) * share));
        };
        bendingAt("ch3a", {-0.9, -7.1}, {-7.4, -4});
        bendingAt("ch4a", {-0.1, -11.1}, {7.4, -3.5});
    }
    if (straight.size() == 2) {
        const double middle = (straight[0].x + straight[1].x) / 2;
        for (const Point centre : straight)
            kinetochores.push_back(centre + Point{centre.x < middle ? -2.9 : 2.9, -1.1});
    }
    ASSERT_EQ(kinetochores.size(), 2U);
    const double middle = (kinetochores[0].y + kinetochores[1].y) / 2;
    int bundles = 0;
    for (const Sighting& one : seen) {
        if (one.file.find("microtubule kinetochore") == std::string::npos || one.alpha < 0.5) continue;
        // Each bundle runs corner to corner, from its pole to its tip.
        const double radians = one.rotation * std::numbers::pi / 180;
        const Point half{one.size.width / 2, one.size.height / 2};
        const Point corner{half.x * std::cos(radians) - half.y * std::sin(radians),
                           half.x * std::sin(radians) + half.y * std::cos(radians)};
        if (std::abs(one.centre.y - middle) > 40) continue;
        ++bundles;
        double nearest = 1e9;
        for (const Point end : {one.centre + corner, one.centre - corner}) {
            for (const Point kinetochore : kinetochores) {
                nearest = std::min(nearest, std::hypot(end.x - kinetochore.x, end.y - kinetochore.y));
            }
        }
        EXPECT_LT(nearest, 1.5) << one.file << " at " << one.centre.x << ", " << one.centre.y;
    }
    EXPECT_GE(bundles, 2);
}

// On the plate, every kinetochore bundle that is seen ends on its chromosome's kinetochore: no fiber of it stops
// in the cytoplasm or meets an arm. So from the moment the tetrads are lined up, before the short pair turns round
// and after, and while the bundles pull the homologs to the poles, until they hand over to the next page.
TEST(FirstDivision, TheBundlesOnThePlateEndOnTheKinetochores) {
    struct Case {
        const char* page;
        Millis when;
    };
    for (const Case& each :
         {Case{"c_2_1_24", 4000ms}, Case{"c_2_1_25", 0ms}, Case{"c_2_1_25", 3000ms}, Case{"c_2_1_25_2", 0ms},
          Case{"c_2_1_25_2", 3000ms}, Case{"c_2_1_25_2", 5000ms}, Case{"c_2_1_26", 0ms}, Case{"c_2_1_26", 600ms},
          Case{"c_2_1_26_2", 0ms}, Case{"c_2_1_26_2", 200ms}, Case{"c_2_1_26_2", 400ms}, Case{"c_2_1_26_2", 620ms},
          Case{"c_2_1_26_2", 500ms}, Case{"c_2_1_26_2", 1000ms}, Case{"c_2_1_26_2", 1500ms}}) {
        SCOPED_TRACE(testing::Message() << each.page << " at " << each.when.count() << " ms");
        expectBundlesOnTheShortPair(each.page, each.when);
    }
}

// Where the long pair is shown large, each homolog must stand whole on the screen, above the words, at every
// shape of screen.
TEST(FirstDivision, TheEnlargedLongPairStandsWholeAboveTheWords) {
    struct Case {
        const char* page;
        Millis when;
    };
    for (const Case& each :
         {Case{"c_2_1_16", 3s}, Case{"c_2_1_19", 0ms}, Case{"c_2_1_19", 2s}, Case{"c_2_1_19_2", 0ms}}) {
        for (const char* shape : {"3:2", "16:9", "4:3"}) {
            SCOPED_TRACE(testing::Message() << each.page << " at " << each.when.count() << " ms, " << shape);
            PageRun run(pageNamed(each.page), deviceShaped(shape));
            run.execute(wait(each.when));
            const Text& narration = *run.frame().narration();
            const double wordsTop = narration.position.y + narration.bounds().top;
            int shown = 0;
            for (const Sighting& one : sightings(run.subject())) {
                const bool isLongPair = one.file.ends_with("/ch1.png") || one.file.ends_with("/ch4.png") ||
                                        one.file.ends_with("/crossedover ch1.png") ||
                                        one.file.ends_with("/crossedover ch4.png");
                if (!isLongPair || one.alpha < 0.01) continue;
                ++shown;
                const Rect box = Rect::around(one.centre, one.size);
                EXPECT_GE(box.top, _TOP) << one.file;
                EXPECT_LE(box.bottom, wordsTop) << one.file;
            }
            EXPECT_EQ(shown, 2);
        }
    }
}

// While a pair changes sides, its chiasma may show only where it lies on both homologs' arms: upright as they
// stand, midway between them, and as narrowed as they are. A chiasma leaning or narrowing on its own leaves the
// ends of its strands as loose stubs beside the arms. Side-on, the two close in further, and the frames that draw
// the chiasma for the gap between them follow each other in the order of that gap, one way as they close in and
// the other as they draw apart again.
struct TurningPair {
    const char* page;
    int from;
    int until;
    /// The name that every picture of its chiasma starts with.
    const char* chiasma;
    const char* left;
    const char* right;

    /// The picture of each homolog as it stands on the plate, which the turn starts from and comes back to.
    std::string leftHomolog() const { return std::string("/crossedover ") + left + ".png"; }
    std::string rightHomolog() const { return std::string("/crossedover ") + right + ".png"; }
};
constexpr std::array turningPairs{TurningPair{"c_2_1_25_2", 1400, 2400, "/chiasma long plate", "ch1", "ch4"},
                                  TurningPair{"c_2_1_25_2", 3650, 4600, "/chiasma short plate", "ch3", "ch2"},
                                  TurningPair{"c_2_2_17", 0, 700, "/chiasma long spindle", "ch1", "ch4"},
                                  TurningPair{"c_2_2_17", 0, 700, "/chiasma short spindle", "ch3", "ch2"}};

std::vector<Sighting> shownOf(const std::vector<Sighting>& seen, const std::string& file, double least) {
    std::vector<Sighting> found;
    for (const Sighting& one : seen)
        if (one.file.ends_with(file) && one.alpha > least && one.size.width > 0.01) found.push_back(one);
    return found;
}

std::vector<Sighting> chiasmataOf(const std::vector<Sighting>& seen, const TurningPair& pair, double least) {
    std::vector<Sighting> found;
    for (const Sighting& one : seen)
        if (one.file.find(pair.chiasma) != std::string::npos && one.alpha > least && one.size.width > 0.01)
            found.push_back(one);
    return found;
}

/// The frame that a chiasma picture is, counted from the first of those that close in; none for the whole one.
int frameOf(const Sighting& chiasma) {
    const auto at = chiasma.file.find(" closing ");
    return at == std::string::npos ? 0 : std::stoi(chiasma.file.substr(at + 9));
}

TEST(FirstDivision, AChiasmaShowsOnlyWhereItLiesOnTheArms) {
    for (const TurningPair& each : turningPairs) {
        PageRun run(pageNamed(each.page));
        const auto start = sightings(run.subject());
        const double chiasmaWidth = chiasmataOf(start, each, 0.01).at(0).size.width;
        const std::string left = each.leftHomolog();
        const std::string right = each.rightHomolog();
        const double homologWidth = shownOf(start, left, 0.5).at(0).size.width;
        run.execute(wait(std::chrono::milliseconds(each.from)));
        int lastFrame = 0;
        double lastGap = 0;
        int frames = 0;
        for (int ms = each.from; ms <= each.until; ms += 5) {
            const auto seen = sightings(run.subject());
            const std::string when = std::string(each.page) + " at " + std::to_string(ms) + " ms";
            const auto chiasmata = chiasmataOf(seen, each, 0.01);
            EXPECT_LE(chiasmata.size(), 1u) << when;
            for (const Sighting& chiasma : chiasmata) {
                // On the plate, each homolog shows once, drawn by its picture or by a stand-in.
                const auto ones = shownOf(seen, left, 0.5);
                const auto others = shownOf(seen, right, 0.5);
                ASSERT_FALSE(ones.empty() || others.empty()) << when;
                const Sighting& one = ones.back();
                const Sighting& other = others.back();
                EXPECT_NEAR(std::remainder(chiasma.rotation, 360.0), 0, 0.5) << when;
                EXPECT_NEAR(std::remainder(one.rotation, 360.0), 0, 0.5) << when;
                EXPECT_NEAR(std::remainder(other.rotation, 360.0), 0, 0.5) << when;
                EXPECT_NEAR(chiasma.centre.x, (one.centre.x + other.centre.x) / 2, 0.3) << when;
                EXPECT_NEAR(chiasma.centre.y, one.centre.y, 0.3) << when;
                EXPECT_NEAR(chiasma.centre.y, other.centre.y, 0.3) << when;
                EXPECT_NEAR(chiasma.size.width / chiasmaWidth, one.size.width / homologWidth, 0.02) << when;
                EXPECT_NEAR(one.size.width, other.size.width, 0.3) << when;
                const int frame = frameOf(chiasma);
                const double gap = std::abs(one.centre.x - other.centre.x);
                if (frame > 0) ++frames;
                if (frame > 0 && lastFrame > 0 && gap < lastGap - 0.01) {
                    EXPECT_GE(frame, lastFrame) << when;
                }
                if (frame > 0 && lastFrame > 0 && gap > lastGap + 0.01) {
                    EXPECT_LE(frame, lastFrame) << when;
                }
                lastFrame = frame;
                lastGap = gap;
            }
            if (chiasmata.empty()) lastFrame = 0;
            run.execute(wait(5ms));
        }
        EXPECT_GT(frames, 0) << each.page << ": the chiasma is never seen closing in";
    }
}

// The homologs of a pair stay linked by their chiasma until anaphase I: while they change sides they must never
// stand apart, unlinked, as if they had let go of each other. While their outlines lie apart, their chiasma shows
// whole between them.
TEST(FirstDivision, TurningHomologsNeverStandApartUnlinked) {
    for (const TurningPair& each : turningPairs) {
        PageRun run(pageNamed(each.page));
        const std::string left = each.leftHomolog();
        const std::string right = each.rightHomolog();
        run.execute(wait(std::chrono::milliseconds(each.from)));
        int overlapping = 0;
        for (int ms = each.from; ms <= each.until; ms += 5) {
            const auto seen = sightings(run.subject());
            const std::string when = std::string(each.page) + " at " + std::to_string(ms) + " ms";
            const auto ones = shownOf(seen, left, 0.5);
            const auto others = shownOf(seen, right, 0.5);
            ASSERT_FALSE(ones.empty() || others.empty()) << when;
            const Sighting& one = ones.back();
            const Sighting& other = others.back();
            // The boxes are a little wider than the homologs drawn in them.
            const double apart = std::abs(one.centre.x - other.centre.x) -
                                 (std::abs(one.size.width) + std::abs(other.size.width)) / 2;
            if (apart < 0) {
                ++overlapping;
            } else {
                const auto chiasmata = chiasmataOf(seen, each, 0.99);
                ASSERT_EQ(chiasmata.size(), 1u) << "the homologs stand apart unlinked, " << when;
                EXPECT_NEAR(chiasmata[0].centre.x, (one.centre.x + other.centre.x) / 2, 0.3) << when;
            }
            run.execute(wait(5ms));
        }
        EXPECT_GT(overlapping, 0) << each.page << ": the homologs never pass each other";
    }
}

// Side by side and upright, two homologs with no chiasma drawn between them read as two that have let go of each
// other. While a pair turns, its chiasma is drawn only where it can be seen beside the one in front, their middles
// at least most of a side-on homolog apart; closer, the one behind leans across the one in front as an X, from the
// very moment the chiasma goes until the moment it comes back.
TEST(FirstDivision, TurningHomologsCrossWhereTheirChiasmaIsHidden) {
    for (const TurningPair& each : turningPairs) {
        PageRun run(pageNamed(each.page));
        const std::string left = each.leftHomolog();
        const std::string right = each.rightHomolog();
        run.execute(wait(std::chrono::milliseconds(each.from)));
        int upright = 0;
        int longest = 0;
        for (int ms = each.from; ms <= each.until; ++ms) {
            const std::string when =
                std::string(each.page) + " " + each.chiasma + " at " + std::to_string(ms) + " ms";
            const auto seen = sightings(run.subject());
            const auto ones = shownOf(seen, left, 0.5);
            const auto others = shownOf(seen, right, 0.5);
            ASSERT_FALSE(ones.empty() || others.empty()) << when;
            const Sighting& one = ones.back();
            const Sighting& other = others.back();
            const auto chiasmata = chiasmataOf(seen, each, 0.5);
            for (const Sighting& chiasma : chiasmata) {
                if (frameOf(chiasma) == 0) continue;
                EXPECT_GE(std::abs(one.centre.x - other.centre.x), 0.7 * std::abs(one.size.width))
                    << "the chiasma is drawn where the one in front hides it, " << when;
            }
            const double lean = std::remainder(one.rotation - other.rotation, 360.0);
            upright = std::abs(lean) < 12 && chiasmata.empty() ? upright + 1 : 0;
            longest = std::max(longest, upright);
            run.execute(wait(1ms));
        }
        EXPECT_EQ(longest, 0) << each.page << " " << each.chiasma << ": side by side, unlinked, for " << longest
                              << " ms";
    }
}

/// How narrow a homolog is drawn side-on, as a share of its whole width.
constexpr double sideOnShare = 0.5;

// Wherever a tap catches the turn, every homolog is drawn at least side-on, never narrowed to a line, and one
// reeled in keeps its own colour on its way to the pole: nothing is laid over it to fade as it goes.
TEST(FirstDivision, ATapMidTurnLeavesEveryHomologWholeAndInItsColour) {
    const auto rightPole = at(135, -35);
    const auto leftPole = at(-176, -35);
    const std::array<std::pair<const char*, double>, 8> wholeWidths{{{"/crossedover ch1.png", 87.885 / 4},
                                                                     {"/crossedover ch4.png", 87.885 / 4},
                                                                     {"/crossedover ch2.png", 78.435 / 4},
                                                                     {"/crossedover ch3.png", 78.435 / 4},
                                                                     {"/ch1a.png", 104.25 / 4},
                                                                     {"/ch2a.png", 104.25 / 4},
                                                                     {"/ch3a.png", 104.25 / 4},
                                                                     {"/ch4a.png", 104.25 / 4}}};
    for (const int tapAt : {-1, 0, 100, 170, 250, 300, 390}) {
        for (const Point pole : {leftPole, rightPole}) {
            PageRun run(pageNamed("c_2_2_17"));
            const std::string taps =
                tapAt < 0 ? "no tap"
                          : (pole.x < 240 ? "left pole at " : "right pole at ") + std::to_string(tapAt) + " ms";
            for (int ms = 0; ms <= 900; ms += 10) {
                if (ms == tapAt) run.execute(tap(pole));
                if (tapAt >= 0 && ms == tapAt + 60) run.execute(tap(pole));
                for (const Sighting& one : sightings(run.subject())) {
                    if (one.alpha < 0.01) continue;
                    for (const auto& [file, whole] : wholeWidths) {
                        if (!one.file.ends_with(file)) continue;
                        EXPECT_GE(std::abs(one.size.width), whole * sideOnShare - 0.01)
                            << one.file << " at " << ms << " ms, " << taps;
                    }
                    if (one.file.ends_with(" trailing.png")) {
                        EXPECT_GT(one.alpha, 0.99) << one.file << " at " << ms << " ms, " << taps;
                    }
                }
                run.execute(wait(10ms));
            }
        }
    }
}

// A tap on a pole while the tetrads turn round reels one homolog in at once. It must not come back where the
// turn would have left it, and the rest of the turn, its partner's and the other pair's, must still be finished:
// each homolog at its whole width, the other pair linked again, the reeled pair's chiasma gone.
TEST(FirstDivision, AHomologReeledInDuringTheSwapStaysGone) {
    PageRun run(pageNamed("c_2_2_17"));
    const auto widthsOf = [](const std::vector<Sighting>& seen, std::string_view file) {
        std::vector<double> widths;
        for (const Sighting& one : seen)
            if (one.file.ends_with(file) && one.alpha > 0.01) widths.push_back(std::abs(one.size.width));
        return widths;
    };
    const auto before = sightings(run.subject());
    run.execute(wait(200ms) + tap(at(-176, -35)) + wait(800ms));
    const auto after = sightings(run.subject());

    EXPECT_TRUE(widthsOf(after, "/crossedover ch4.png").empty()) << "the reeled homolog came back";
    for (const char* file : {"/crossedover ch1.png", "/crossedover ch2.png", "/crossedover ch3.png"}) {
        const double whole = widthsOf(before, file).at(0);
        const auto widths = widthsOf(after, file);
        ASSERT_FALSE(widths.empty()) << file;
        for (const double width : widths) EXPECT_NEAR(width, whole, 0.01) << file;
    }
    EXPECT_TRUE(widthsOf(after, "/chiasma long spindle.png").empty());
    EXPECT_EQ(widthsOf(after, "/chiasma short spindle.png").size(), 1u);
}

// Two quick taps on one pole reel in a homolog of each pair while they pass side-on: the two left on the plate
// must not stay narrow, where each would read as a single chromatid, once they have widened.
TEST(FirstDivision, AHomologLeftAloneMidTurnIsWhole) {
    PageRun run(pageNamed("c_2_2_17"));
    const auto before = sightings(run.subject());
    run.execute(wait(150ms) + tap(at(-176, -35)) + wait(50ms) + tap(at(-176, -35)) + wait(160ms));
    const auto after = sightings(run.subject());
    for (const char* file : {"/crossedover ch1.png", "/crossedover ch3.png"}) {
        double whole = 0;
        for (const Sighting& one : before)
            if (one.file.ends_with(file)) whole = std::max(whole, std::abs(one.size.width));
        int shown = 0;
        for (const Sighting& one : after) {
            // The veil of the one behind is gone, drawn at no width.
            if (!one.file.ends_with(file) || one.alpha < 0.5 || std::abs(one.size.width) < 0.01) continue;
            ++shown;
            EXPECT_NEAR(std::abs(one.size.width), whole, 0.01) << file;
        }
        EXPECT_EQ(shown, 1) << file;
    }
}

// The ladder of each pair is two pictures, the one the student taps and the rest of its length: they must show
// and go as one, or the zipper is seen in pieces, as it comes on the zygotene page and as it goes in diplotene.
TEST(FirstDivision, EachZipperFadesAsOne) {
    for (const char* name : {"c_2_2_08", "c_2_2_11"}) {
        PageRun run(pageNamed(name));
        run.execute(wait(300ms) + tap(at(8, -22)) + wait(100ms) + tap(at(-74, -9)));
        for (int ms = 0; ms <= 700; ms += 10) {
            std::vector<double> tapped;
            std::vector<double> rest;
            for (const Sighting& one : sightings(run.subject())) {
                if (one.file.ends_with("/complex.png")) tapped.push_back(one.alpha);
                if (one.file.find("/complex along ") != std::string::npos) rest.push_back(one.alpha);
            }
            ASSERT_EQ(tapped.size(), 2u) << name;
            ASSERT_EQ(rest.size(), 2u) << name;
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_NEAR(tapped[i], rest[i], 0.011) << name << " at " << ms << " ms, pair " << i;
            run.execute(wait(10ms));
        }
    }
}

// As the zipper of a pair goes, its crossing forms in one motion: it slides into place through pictures shown one
// at a time, the first at the tap, before the whole crossing, which then stays.
TEST(FirstDivision, EachCrossingFormsOneFrameAtATime) {
    PageRun run(pageNamed("c_2_2_11"));
    run.execute(wait(300ms) + tap(at(8, -22)));
    std::vector<std::string> order;
    for (int ms = 0; ms <= 600; ms += 5) {
        std::vector<std::string> shown;
        for (const Sighting& one : sightings(run.subject())) {
            if (one.alpha > 0 && one.file.find("/chiasma long") != std::string::npos)
                shown.push_back(one.file.substr(one.file.rfind('/') + 1));
        }
        ASSERT_EQ(shown.size(), 1u) << "at " << ms << " ms";
        if (order.empty() || order.back() != shown[0]) order.push_back(shown[0]);
        run.execute(wait(5ms));
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.front(), "chiasma long swing 1.png");
    EXPECT_EQ(order.back(), "chiasma long.png");
}

// While the nuclear envelope cross-fades into its pieces, and those into smaller ones, the pieces that stay are
// seen whole all along: were the two sets only half shown each, every piece would show inside its longer ghost.
TEST(FirstDivision, TheEnvelopesPiecesStayWholeWhileItBreaks) {
    PageRun run(pageNamed("c_2_1_20"));
    int crossFading = 0;
    for (int ms = 0; ms <= 2500; ms += 5) {
        // The whole envelope, then its ever smaller pieces: each set lies within the one before.
        std::map<std::string, double> shown;
        for (const Sighting& one : sightings(run.subject())) {
            for (const char* set : {"A1", "A2", "A3", "A4"}) {
                if (one.alpha > 0 && one.file.ends_with(std::string("/nucleus ") + set + " roomy.png"))
                    shown[set] = std::max(shown[set], one.alpha);
            }
        }
        if (shown.size() >= 2) {
            ++crossFading;
            EXPECT_DOUBLE_EQ(shown.rbegin()->second, 1) << shown.rbegin()->first << " at " << ms << " ms";
        }
        run.execute(wait(5ms));
    }
    EXPECT_GT(crossFading, 100);
}

// As a tapped centrosome grows its aster, the pole shows one pair of centrioles at every moment: the bare pair and
// the aster's own, which stand a little apart, are never both seen, or the pole would seem to hold two centrosomes.
TEST(FirstDivision, AGrowingAsterShowsOnePairOfCentriolesAtEveryMoment) {
    const double middle = at(0, 0).x;
    for (const Point pole : {at(129, -35), at(-174, -35)}) {
        PageRun run(pageNamed("c_2_2_13"));
        run.execute(tap(pole));
        for (int ms = 0; ms <= 800; ms += 10) {
            std::vector<Point> pairs;
            for (const Sighting& one : sightings(run.subject())) {
                const bool drawsAPair = one.file.ends_with("/centrioles A1.png") ||
                                        one.file.ends_with("/microtubuleA.png") ||
                                        one.file.ends_with("/microtubuleB.png");
                if (drawsAPair && one.alpha > 0 && (one.centre.x < middle) == (pole.x < middle))
                    pairs.push_back(one.centre);
            }
            ASSERT_FALSE(pairs.empty()) << "at " << ms << " ms";
            for (const Point place : pairs) {
                EXPECT_NEAR(place.x, pairs[0].x, 0.01) << "at " << ms << " ms";
                EXPECT_NEAR(place.y, pairs[0].y, 0.01) << "at " << ms << " ms";
            }
            run.execute(wait(10ms));
        }
    }
}

// In diplotene the zipper is seen along the whole of each pair: a tap anywhere on it takes it apart, here on the
// upper arms, well above where the student tapped to build it.
TEST(FirstDivision, TheWholeZipperTakesTheTap) {
    PageRun run(pageNamed("c_2_2_11"));
    run.execute(wait(300ms) + tap(at(10, -75)) + wait(100ms) + tap(at(-72, -55)) + wait(1500ms));
    EXPECT_EQ(run.ends().size(), 1u);
}

// A homolog reeled in gives way to its bent picture at once: never both at once, which would read as two
// chromosomes, whether the tap comes during the turn or after it.
TEST(FirstDivision, AReeledHomologIsNeverSeenTwice) {
    for (const auto tapAt : {200ms, 1000ms}) {
        PageRun run(pageNamed("c_2_2_17"));
        run.execute(wait(tapAt) + tap(at(-176, -35)));
        for (int ms = 0; ms <= 300; ms += 5) {
            int straight = 0;
            int bent = 0;
            for (const Sighting& one : sightings(run.subject())) {
                if (one.alpha < 0.01 || std::abs(one.size.width) < 0.01) continue;
                if (one.file.ends_with("/crossedover ch4.png")) ++straight;
                if (one.file.ends_with("/ch2a.png")) ++bent;
            }
            EXPECT_EQ(straight + bent, 1) << "at " << ms << " ms after a tap at " << tapAt.count() << " ms";
            run.execute(wait(5ms));
        }
    }
}

// A tap early in the turn, while the homologs still narrow to pass side-on, leaves the partner alone: it turns over
// where it stands, never narrower than side-on, and then stays whole, its veil gone, for the rest of the turn.
TEST(FirstDivision, AHomologLeftAloneEarlyTurnsOverAndStaysWhole) {
    PageRun run(pageNamed("c_2_2_17"));
    double whole = 0;
    for (const Sighting& one : sightings(run.subject()))
        if (one.file.ends_with("/crossedover ch1.png")) whole = std::max(whole, std::abs(one.size.width));
    run.execute(wait(60ms) + tap(at(-176, -35)));
    for (int ms = 60; ms <= 700; ms += 10) {
        int shown = 0;
        for (const Sighting& one : sightings(run.subject())) {
            if (!one.file.ends_with("/crossedover ch1.png") || one.alpha < 0.01) continue;
            const double width = std::abs(one.size.width);
            if (width < 0.01) continue;
            ++shown;
            EXPECT_GE(width, whole / 2 - 0.01) << "at " << ms << " ms";
            if (ms >= 220) {
                EXPECT_NEAR(width, whole, 0.01) << "at " << ms << " ms";
            }
        }
        EXPECT_GE(shown, 1) << "at " << ms << " ms";
        run.execute(wait(10ms));
    }
}

// A homolog left alone while it still narrows to pass side-on narrows on, turns over and widens at a steady pace:
// its width never jumps from one moment to the next, which the turn's own narrowing made it do when both pulled
// at it.
TEST(FirstDivision, AHomologLeftAloneEarlyNeverJumpsInWidth) {
    struct Case {
        Gestures taps;
        std::vector<const char*> alone;
    };
    const auto rightPole = at(135, -35);
    const auto leftPole = at(-176, -35);
    for (const Case& each : {Case{wait(30ms) + tap(rightPole), {"/crossedover ch4.png"}},
                             Case{wait(60ms) + tap(leftPole) + wait(40ms) + tap(leftPole),
                                  {"/crossedover ch1.png", "/crossedover ch3.png"}}}) {
        PageRun run(pageNamed("c_2_2_17"));
        const auto widestOf = [&run](std::string_view file) {
            double widest = 0;
            for (const Sighting& one : sightings(run.subject()))
                if (one.file.ends_with(file) && one.alpha > 0.5)
                    widest = std::max(widest, std::abs(one.size.width));
            return widest;
        };
        std::vector<double> whole;
        for (const char* file : each.alone) whole.push_back(widestOf(file));
        run.execute(each.taps);
        std::vector<double> last;
        for (const char* file : each.alone) last.push_back(widestOf(file));
        for (int ms = 1; ms <= 300; ++ms) {
            run.execute(wait(1ms));
            for (std::size_t i = 0; i < each.alone.size(); ++i) {
                const double width = widestOf(each.alone[i]);
                EXPECT_LT(std::abs(width - last[i]), whole[i] * 0.06) << each.alone[i] << ", " << ms << " ms on";
                last[i] = width;
            }
        }
    }
}

// A tap while the homologs pass side-on catches the reeled homolog, and leaves its partner, at the turn's narrow
// width: both widen to their whole width over some frames, never in one jump.
TEST(FirstDivision, AHomologCaughtSideOnWidensGradually) {
    PageRun run(pageNamed("c_2_2_17"));
    const auto widestOf = [&run](std::string_view file) {
        double widest = 0;
        for (const Sighting& one : sightings(run.subject()))
            if (one.file.ends_with(file) && one.alpha > 0.5) widest = std::max(widest, std::abs(one.size.width));
        return widest;
    };
    const double wholeBent = 104.25 / 4;
    const double wholePartner = widestOf("/crossedover ch1.png");
    run.execute(wait(250ms) + tap(at(-176, -35)));
    double bent = widestOf("/ch2a.png");
    double partner = widestOf("/crossedover ch1.png");
    EXPECT_LT(bent, wholeBent * 0.8) << "the reeled homolog jumped to its whole width";
    for (int ms = 5; ms <= 300; ms += 5) {
        run.execute(wait(5ms));
        const double nextBent = widestOf("/ch2a.png");
        const double nextPartner = widestOf("/crossedover ch1.png");
        EXPECT_LT(nextBent - bent, wholeBent * 0.1) << ms << " ms after the tap";
        EXPECT_LT(nextPartner - partner, wholePartner * 0.1) << ms << " ms after the tap";
        bent = nextBent;
        partner = nextPartner;
    }
    EXPECT_NEAR(bent, wholeBent, 0.01);
    EXPECT_NEAR(partner, wholePartner, 0.01);
}

// Turned about the origin, as nodes turn.
Point turn(Point way, double degrees) {
    constexpr double pi = 3.141592653589793;
    const double radians = degrees * pi / 180;
    return Point{way.x * std::cos(radians) - way.y * std::sin(radians),
                 way.x * std::sin(radians) + way.y * std::cos(radians)};
}

const double plate = at(-20, 0).x;

struct SeenFiber {
    Point pole;
    Point tip;
};
// A kinetochore fiber picture runs corner to corner: of its two ends, the one nearer the plate is its tip, and the
// other is on its pole.
SeenFiber endsOf(const Sighting& fiber) {
    const Point corner = turn({fiber.size.width / 2, fiber.size.height / 2}, fiber.rotation);
    const Point a = fiber.centre + corner;
    const Point b = fiber.centre - corner;
    const bool isATip = std::abs(a.x - plate) < std::abs(b.x - plate);
    return {isATip ? b : a, isATip ? a : b};
}

// The way each tetrad faces is set by chance as it lines up, before the spindle takes hold of it, so the turn that
// shows the other way must not read as attached homologs turned round and caught by the other pole: a homolog is
// held, kinetochore at the tip of a fiber shown, from its own pole at the start; by no fiber while the two of a
// pair pass each other; by the other pole once the turn is over; and never by one pole right after the other. Also
// once a tap has reeled its partner in.
TEST(FirstDivision, NoFiberChangesPoleWhileItHoldsAHomolog) {
    // Which pole holds each homolog now: -1 the left, 1 the right, 0 none (or both).
    const auto holders = [&](const std::vector<Sighting>& seen) {
        struct Tip {
            Point place;
            int pole;
        };
        std::vector<Tip> tips;
        for (const Sighting& one : seen) {
            if (!one.file.ends_with("/microtubule kinetochore 2.png") || one.alpha < 0.05) continue;
            const auto [pole, tip] = endsOf(one);
            tips.push_back({tip, pole.x < plate ? -1 : 1});
        }
        std::map<std::string, int> held;
        for (const Sighting& one : seen) {
            const bool isHomolog = one.file.find("/crossedover ch") != std::string::npos &&
                                   one.file.ends_with(".png") && !one.file.ends_with(" cut.png");
            if (!isHomolog || one.alpha < 0.5 || std::abs(one.size.width) < 0.01) continue;
            // The picture laid over a homolog in front as its recombinant sister turns behind the other is that
            // homolog.
            std::string file = one.file;
            if (const auto cover = file.find(" sister in front"); cover != std::string::npos)
                file.erase(cover, std::string_view(" sister in front").size());
            // Its centromere lies a tenth of its length above its middle.
            const Point kinetochore = one.centre + turn({0, -0.1 * std::abs(one.size.height)}, one.rotation);
            int poles = 0;
            for (const Tip& tip : tips)
                if (std::hypot(tip.place.x - kinetochore.x, tip.place.y - kinetochore.y) < 8)
                    poles |= tip.pole < 0 ? 1 : 2;
            const int pole = poles == 1 ? -1 : poles == 2 ? 1 : 0;
            if (poles == 3) ADD_FAILURE() << one.file << " is held by both poles";
            const auto [place, isNew] = held.try_emplace(file, pole);
            if (!isNew && place->second != pole) place->second = 0;
        }
        return held;
    };
    // Blue and pink, orange and purple: which pole faces each at the start.
    const std::map<std::string, int> first{{"class/img_2_1/crossedover ch1.png", -1},
                                           {"class/img_2_1/crossedover ch4.png", 1},
                                           {"class/img_2_1/crossedover ch2.png", 1},
                                           {"class/img_2_1/crossedover ch3.png", -1}};
    for (const bool isTapped : {false, true}) {
        PageRun run(pageNamed("c_2_2_17"));
        std::map<std::string, int> last;
        for (int ms = 0; ms <= 900; ms += 5) {
            if (isTapped && ms == 200) run.execute(tap(at(-176, -35)));
            const std::string when = std::to_string(ms) + " ms" + (isTapped ? ", tapped" : "");
            const auto held = holders(sightings(run.subject()));
            for (const auto& [file, pole] : held) {
                if (ms == 0) {
                    EXPECT_EQ(pole, first.at(file)) << file << " at " << when;
                }
                if (!isTapped && ms >= 200 && ms <= 450) {
                    EXPECT_EQ(pole, 0) << file << " at " << when;
                }
                if (ms == 900) {
                    EXPECT_EQ(pole, -first.at(file)) << file << " at " << when;
                }
                const int before = last.contains(file) ? last[file] : 0;
                EXPECT_FALSE(pole != 0 && before == -pole) << file << " changes pole at " << when;
                last[file] = pole;
            }
            if (ms == 900) {
                EXPECT_EQ(held.size(), isTapped ? 3u : 4u);
            }
            run.execute(wait(5ms));
        }
    }
}

// A tap on a pole while the tetrads turn reels in the homolog from where the turn has brought it: its bent picture
// sets off from there and moves on smoothly, never jumping onto its partner.
TEST(FirstDivision, AHomologReeledMidTurnSetsOffFromWhereItIs) {
    struct Case {
        std::chrono::milliseconds tapAt;
        Point pole;
        const char* straight;
        const char* bent;
    };
    for (const Case& one : {Case{250ms, at(135, -35), "/crossedover ch1.png", "/ch1a.png"},
                            Case{120ms, at(-176, -35), "/crossedover ch4.png", "/ch2a.png"},
                            Case{300ms, at(135, -35), "/crossedover ch1.png", "/ch1a.png"}}) {
        const std::string name = std::string(one.bent) + " tapped at " + std::to_string(one.tapAt.count()) + " ms";
        PageRun run(pageNamed("c_2_2_17"));
        run.execute(wait(one.tapAt));
        const auto centreOf = [&run](const char* file) -> std::optional<Point> {
            for (const Sighting& seen : sightings(run.subject()))
                if (seen.file.ends_with(file) && seen.alpha > 0.5 && std::abs(seen.size.width) > 0.01)
                    return seen.centre;
            return std::nullopt;
        };
        const auto homolog = centreOf(one.straight);
        ASSERT_TRUE(homolog) << name;
        run.execute(tap(one.pole));
        std::optional<Point> previous = homolog;
        for (int ms = 0; ms <= 500; ms += 5) {
            const auto bent = centreOf(one.bent);
            ASSERT_TRUE(bent) << name << ", " << ms << " ms after";
            // Its bent picture lies a little beside where the straight one stood, no further than half its width.
            const double limit = ms == 0 ? 12 : 5;
            EXPECT_LT(std::hypot(bent->x - previous->x, bent->y - previous->y), limit)
                << name << ", " << ms << " ms after";
            previous = bent;
            run.execute(wait(5ms));
        }
    }
}

// While the homolog in front turns side-on, its swapped stretch gives way to its own colour through a picture laid
// over it. Faded, a stretch of one homolog's colour over the other's passes through a third, another pair's colour:
// that picture is only ever shown whole or not at all, also when a tap leaves the homolog alone mid-turn.
TEST(FirstDivision, TheSwappedStretchNeverShowsABlendOfColours) {
    struct Case {
        const char* page;
        Gestures taps;
        int until;
    };
    const auto rightPole = at(135, -35);
    const auto leftPole = at(-176, -35);
    for (const Case& each :
         {Case{"c_2_1_25_2", {}, 4500}, Case{"c_2_2_17", {}, 600},
          Case{"c_2_2_17", wait(100ms) + tap(rightPole), 600}, Case{"c_2_2_17", wait(350ms) + tap(rightPole), 600},
          Case{"c_2_2_17", wait(100ms) + tap(rightPole) + wait(30ms) + tap(rightPole), 600},
          Case{"c_2_2_17", wait(30ms) + tap(leftPole) + wait(30ms) + tap(leftPole), 600}}) {
        PageRun run(pageNamed(each.page));
        run.execute(each.taps);
        for (int ms = 0; ms <= each.until; ms += 5) {
            for (const Sighting& one : sightings(run.subject())) {
                if (!one.file.ends_with(" sister in front.png")) continue;
                EXPECT_TRUE(one.alpha < 0.01 || one.alpha > 0.99)
                    << each.page << ": " << one.file << " at alpha " << one.alpha << ", " << ms << " ms on";
            }
            run.execute(wait(5ms));
        }
    }
}

// A fiber from the pole that reels a homolog in while the tetrads turn must never be seen to end on the partner
// that passes in front of it: no fiber that draws a homolog runs under a picture of the other homolog of its pair
// that is drawn over the homolog it draws.
TEST(FirstDivision, AFiberShownRunsToItsOwnHomolog) {
    const double betweenThePairs = at(0, -35).y;
    const auto rightPole = at(135, -35);
    const auto leftPole = at(-176, -35);
    // The homolog that each pole draws, upper pair first, and the partner that it must not run under.
    struct Drawn {
        const char* bent;
        const char* partner;
    };
    const auto drawnBy = [&](int pole, bool isUpper) {
        if (pole > 0)
            return isUpper ? Drawn{"/ch1a.png", "/crossedover ch4"} : Drawn{"/ch4a.png", "/crossedover ch2"};
        return isUpper ? Drawn{"/ch2a.png", "/crossedover ch1"} : Drawn{"/ch3a.png", "/crossedover ch3"};
    };
    for (const Gestures& taps : {wait(30ms) + tap(rightPole), wait(100ms) + tap(rightPole),
                                 wait(100ms) + tap(rightPole) + wait(30ms) + tap(rightPole),
                                 wait(60ms) + tap(leftPole) + wait(40ms) + tap(leftPole)}) {
        PageRun run(pageNamed("c_2_2_17"));
        run.execute(taps);
        for (int ms = 0; ms <= 500; ms += 5) {
            const auto seen = sightings(run.subject());
            for (const Sighting& fiber : seen) {
                if (!fiber.file.ends_with("/microtubule kinetochore 2.png") || fiber.alpha < 0.05) continue;
                const auto [pole, tip] = endsOf(fiber);
                const Drawn drawn = drawnBy(pole.x < plate ? -1 : 1, tip.y < betweenThePairs);
                const auto bent = std::find_if(seen.begin(), seen.end(), [&](const Sighting& one) {
                    return one.file.ends_with(drawn.bent) && one.alpha > 0.5;
                });
                // Not reeled in: it holds its homolog on the plate.
                if (bent == seen.end()) continue;
                for (auto over = bent; over != seen.end(); ++over) {
                    if (over->file.find(drawn.partner) == std::string::npos || over->alpha < 0.5) continue;
                    // The fiber that held the partner, letting go of it.
                    const Point kinetochore =
                        over->centre + turn({0, -0.1 * std::abs(over->size.height)}, over->rotation);
                    if (std::hypot(tip.x - kinetochore.x, tip.y - kinetochore.y) < 8) continue;
                    const double halfWidth = std::abs(over->size.width) / 2 * 0.9;
                    const double halfHeight = std::abs(over->size.height) / 2 * 0.9;
                    for (int i = 0; i <= 48; ++i) {
                        const Point on = pole + (tip - pole) * (i / 48.0);
                        const Point local = turn(on - over->centre, -over->rotation);
                        if (std::abs(local.x) < halfWidth && std::abs(local.y) < halfHeight) {
                            ADD_FAILURE() << "the fiber to " << drawn.bent << " runs under " << over->file << ", "
                                          << ms << " ms after " << taps.front() << ", alpha " << fiber.alpha;
                            break;
                        }
                    }
                }
            }
            run.execute(wait(5ms));
        }
    }
}

// A homolog is drawn by several pictures laid stroke for stroke over each other: its copies, and the covers that
// give its swapped stretch its own colour. Whatever a tap leaves alone mid-turn, every one of them that shows lies
// on the others, so that the homolog is never seen two or three times over.
TEST(FirstDivision, AHomologLeftAloneMidTurnIsDrawnOnce) {
    const auto leftPole = at(-176, -35);
    const auto rightPole = at(135, -35);
    for (const Gestures& taps :
         {Gestures{}, wait(20ms) + tap(leftPole), wait(60ms) + tap(leftPole),
          wait(60ms) + tap(leftPole) + wait(40ms) + tap(leftPole), wait(120ms) + tap(leftPole),
          wait(200ms) + tap(leftPole), wait(30ms) + tap(rightPole),
          wait(100ms) + tap(rightPole) + wait(150ms) + tap(rightPole)}) {
        PageRun run(pageNamed("c_2_2_17"));
        run.execute(taps);
        for (int ms = 0; ms <= 700; ms += 5) {
            for (const char* homolog :
                 {"/crossedover ch1", "/crossedover ch2", "/crossedover ch3", "/crossedover ch4"}) {
                std::optional<Sighting> first;
                for (const Sighting& one : sightings(run.subject())) {
                    if (one.file.find(homolog) == std::string::npos || one.alpha < 0.5) continue;
                    if (!first) {
                        first = one;
                        continue;
                    }
                    const Point off = one.centre - first->centre;
                    EXPECT_TRUE(std::hypot(off.x, off.y) < 0.5 &&
                                std::abs(std::abs(one.size.width) - std::abs(first->size.width)) < 0.5)
                        << homolog << ": " << one.file << " lies off " << first->file << ", " << ms << " ms after "
                        << (taps.empty() ? std::string("no tap") : taps.front() + " then " + taps.back());
                }
            }
            run.execute(wait(5ms));
        }
    }
}

// A homolog's swapped stretch is drawn in the partner's colour on the chromatid of the side that the homolog faces,
// or, under a cover, in its own colour. Seen to change colour, it reads as crossing over happening there and then:
// what a homolog shows may change only in a frame in which its pair's chiasma, laid over the stretch, shows on one
// side of the change, or while it stands edge-on at no width, or in the frame in which a tap takes its partner
// away; a homolog reeled in gives way to another picture. Left alone on the plate, a homolog faces us with both
// sisters in view, so it never shows its own colour there: its crossover shows until it is reeled in too.
TEST(FirstDivision, NoChromatidChangesColourInView) {
    const auto leftPole = at(-176, -35);
    const auto rightPole = at(135, -35);
    // Its own colour, facing the first way, or facing the other.
    enum class Shows { ownColour, facingFirst, facingOther, edgeOn };
    const auto showing = [](const Node& root, int homolog) -> std::optional<Shows> {
        const std::string copy = "/crossedover ch" + std::to_string(homolog) + ".png";
        const std::string cover = "/crossedover ch" + std::to_string(homolog) + " sister in front.png";
        std::optional<Shows> shows;
        bool isCovered = false;
        forEachLeaf(root, [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (picture == nullptr || node.screenAlpha() < 0.5) return;
            const bool isCover = picture->path().ends_with(cover);
            if (!isCover && !picture->path().ends_with(copy)) return;
            const Affine toScreen = node.screenTransform();
            if (toScreen.stretch().x * node.bounds().width() < 0.01) {
                if (!isCover) shows = Shows::edgeOn;
                return;
            }
            // The last drawn lies on top.
            if (isCover)
                isCovered = true;
            else
                shows =
                    toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0 ? Shows::facingFirst : Shows::facingOther;
        });
        if (shows && *shows != Shows::edgeOn && isCovered) return Shows::ownColour;
        return shows;
    };
    const auto chiasmaShows = [](const std::vector<Sighting>& seen, bool isLong) {
        const std::string whole = isLong ? "/chiasma long spindle.png" : "/chiasma short spindle.png";
        return std::any_of(seen.begin(), seen.end(), [&](const Sighting& one) {
            return one.file.ends_with(whole) && one.alpha > 0.5 && one.size.width > 0.01;
        });
    };
    // How many homologs of the pair are on their way to a pole.
    const auto reeledIn = [](const std::vector<Sighting>& seen, bool isLong) {
        const std::array<const char*, 2> bent =
            isLong ? std::array{"/ch1a.png", "/ch2a.png"} : std::array{"/ch3a.png", "/ch4a.png"};
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Sighting& one) {
            return (one.file.ends_with(bent[0]) || one.file.ends_with(bent[1])) && one.alpha > 0.5;
        }));
    };
    for (const Gestures& taps :
         {Gestures{}, wait(30ms) + tap(rightPole), wait(100ms) + tap(rightPole),
          wait(60ms) + tap(leftPole) + wait(40ms) + tap(leftPole), wait(20ms) + tap(leftPole),
          wait(60ms) + tap(leftPole), wait(120ms) + tap(leftPole), wait(200ms) + tap(leftPole),
          wait(100ms) + tap(rightPole) + wait(150ms) + tap(rightPole), wait(250ms) + tap(leftPole),
          wait(300ms) + tap(rightPole) + wait(60ms) + tap(rightPole)}) {
        PageRun run(pageNamed("c_2_2_17"));
        const auto after = taps.empty() ? std::string("no tap") : taps.front() + " then " + taps.back();
        std::array<std::optional<Shows>, 5> before{};
        std::array<bool, 2> chiasmaBefore{true, true};
        std::array<int, 2> reeledBefore{0, 0};
        const auto look = [&](bool isFirst, int ms) {
            const auto seen = sightings(run.subject());
            const std::array<bool, 2> chiasma{chiasmaShows(seen, true), chiasmaShows(seen, false)};
            const std::array<int, 2> reeled{reeledIn(seen, true), reeledIn(seen, false)};
            for (int homolog = 1; homolog <= 4; ++homolog) {
                // Blue and pink are the long pair.
                const auto pair = static_cast<std::size_t>(homolog == 1 || homolog == 4 ? 0 : 1);
                const auto now = showing(*run.subject(), homolog);
                const auto& was = before[static_cast<std::size_t>(homolog)];
                const bool isHidden = !was || !now || *was == Shows::edgeOn || *now == Shows::edgeOn;
                if (!isFirst && !isHidden && *was != *now) {
                    EXPECT_TRUE(chiasmaBefore[pair] || chiasma[pair] || reeled[pair] > reeledBefore[pair])
                        << "crossedover ch" << homolog << " changes colour in view at " << ms << " ms, after "
                        << after;
                }
                if (reeled[pair] == 1 && now) {
                    EXPECT_NE(*now, Shows::ownColour)
                        << "crossedover ch" << homolog << ", left alone, shows no crossover at " << ms
                        << " ms, after " << after;
                }
                before[static_cast<std::size_t>(homolog)] = now;
            }
            chiasmaBefore = chiasma;
            reeledBefore = reeled;
        };
        look(true, 0);
        // Every frame from the start, the taps' too.
        int ms = 0;
        const auto waitOn = [&](int until) {
            for (; ms + 2 <= until; ms += 2) {
                run.execute(wait(2ms));
                look(false, ms + 2);
            }
        };
        for (const std::string& gesture : taps) {
            if (gesture.starts_with("wait ")) {
                waitOn(ms + std::stoi(gesture.substr(5)));
                continue;
            }
            run.execute(Gestures{gesture});
            look(false, ms);
        }
        waitOn(700);
    }
}
} // namespace
} // namespace sporivex::probe
