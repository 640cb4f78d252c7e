// The mite's germ cell in interphase and early prophase I: what the student drags across it, and how what
// changes changes.

#include "globals/globals.h"
#include "pages/shown_pictures.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace sporivex::probe {
namespace {

// The new centrosome goes behind the nucleus: while it is over the nucleus only a faint copy shows, laid over the
// threads so that none of them hides it; elsewhere it is whole and lit. Either way it keeps to the finger.
TEST(GermCell, TheDraggedCentrosomeShowsFaintOverTheNucleus) {
    struct Case {
        double fingerX;
        bool isOverNucleus;
        /// Let go there, it is on its target.
        bool hits = false;
    };
    // The centrosome stands at x 151.4; the envelope reaches from about -157 to 47 on the screen.
    const Point pressed = at(151, -50);
    for (const Case& each : {Case{120, false}, Case{-40, true}, Case{-100, true}, Case{-150, false, true}}) {
        for (const char* shape : {"3:2", "16:9", "4:3"}) {
            SCOPED_TRACE(testing::Message() << "finger at " << each.fingerX << ", " << shape);
            PageRun run(pageNamed("c_2_2_05_2"), deviceShaped(shape));
            const Point finger = at(each.fingerX, -40);
            run.execute(wait(100ms) + press(pressed) + move(finger));

            const auto seen = sightings(run.subject());
            const auto find = [&](const char* ending) {
                return std::find_if(seen.begin(), seen.end(),
                                    [&](const Sighting& one) { return one.file.ends_with(ending); });
            };
            const auto lit = find("/centriole grey higlited.png");
            const auto beneath = find("/centriole grey seen through.png");
            ASSERT_NE(lit, seen.end());
            ASSERT_NE(beneath, seen.end());
            int threads = 0;
            for (auto one = seen.begin(); one != seen.end(); ++one) {
                if (one->file.find("/chromatin") == std::string::npos) continue;
                ++threads;
                EXPECT_LT(one, beneath) << one->file;
            }
            EXPECT_GT(threads, 0);

            // The picture group is drawn 1.1 times larger, so the centrosome runs ahead of the finger.
            const Point expected = at(151.4, -54.5) + (finger - pressed) * 1.1;
            EXPECT_NEAR(lit->centre.x, expected.x, 0.01);
            EXPECT_NEAR(lit->centre.y, expected.y, 0.01);
            EXPECT_EQ(beneath->centre, lit->centre);
            if (each.isOverNucleus) {
                EXPECT_EQ(lit->alpha, 0);
                EXPECT_GT(beneath->alpha, 0.3);
            } else {
                EXPECT_EQ(lit->alpha, 1);
                EXPECT_EQ(beneath->alpha, 0);
            }

            if (each.hits) continue;
            // Let go there, it misses and is back, whole and lit, where the press began.
            run.execute(release(finger));
            const auto home = sightings(run.subject());
            for (const Sighting& one : home) {
                if (one.file.ends_with("/centriole grey higlited.png")) {
                    EXPECT_EQ(one.alpha, 1);
                }
                if (one.file.ends_with("/centriole grey seen through.png")) {
                    EXPECT_EQ(one.alpha, 0);
                }
            }
        }
    }
}

// On its way to the far pole the new centrosome keeps to the cytoplasm: once wholly within the nucleus's outline,
// until it starts to come out at the far side, it is behind the nucleus, and nothing of it shows over the
// nucleus, its envelope or its chromatin.
TEST(GermCell, TheCrossingCentrosomePassesBehindTheNucleus) {
    PageRun run(pageNamed("c_2_1_08_2"));
    run.execute(wait(4850ms));
    for (int ms = 4850; ms <= 5640; ms += 10) {
        const auto seen = sightings(run.subject());
        const auto nucleus = std::find_if(
            seen.begin(), seen.end(), [](const Sighting& one) { return one.file.ends_with("/nucleus A1.png"); });
        ASSERT_NE(nucleus, seen.end());
        int crossing = 0;
        for (auto one = seen.begin(); one != seen.end(); ++one) {
            if (!one->file.ends_with("/centrioles A1.png") || one->alpha <= 0.01) continue;
            const Rect nucleusBox = Rect::around(nucleus->centre, nucleus->size);
            if (!nucleusBox.contains(one->centre)) continue;
            ++crossing;
            EXPECT_LT(one, nucleus) << "at " << ms << " ms";
        }
        EXPECT_EQ(crossing, 1) << "at " << ms << " ms";
        run.execute(wait(10ms));
    }
}

Point inGrownCell(double dx, double dy) { return at(dx, dy) * 1.1 - Point{20, 10}; }

// After S each chromosome's two threads of chromatin must read as one chromosome: the two lie level with each
// other, neither further along than the other, and touching, never with a gap between them. On the activities
// the student makes the copies, and taps them once made.
TEST(GermCell, CopiedThreadsLieLevelAgainstTheirOriginals) {
    struct Case {
        const char* page;
        Gestures done;
    };
    const Gestures copyAll = tap(inGrownCell(-75, -17)) + tap(inGrownCell(-48, -58)) + tap(inGrownCell(-118, -34)) +
                             tap(inGrownCell(-6, -35)) + wait(600ms);
    for (const Case& each :
         {Case{"c_2_1_07", wait(1600ms)}, Case{"c_2_1_08_2", wait(6s)}, Case{"c_2_1_10", wait(2s)},
          Case{"c_2_1_11", wait(0ms)}, Case{"c_2_2_04", copyAll}, Case{"c_2_2_05", wait(0ms)},
          Case{"c_2_2_05_2", wait(0ms)}, Case{"c_2_2_06", wait(0ms)},
          Case{"c_2_2_06", tap(at(70, -60)) + wait(1600ms)}, Case{"c_2_2_06_2", wait(0ms)}}) {
        SCOPED_TRACE(each.page);
        PageRun run(pageNamed(each.page));
        run.execute(each.done);
        std::map<std::string, std::vector<Sighting>> threads;
        for (const Sighting& one : sightings(run.subject())) {
            if (one.file.find("/chromatin") != std::string::npos && one.alpha > 0.5)
                threads[one.file].push_back(one);
        }
        ASSERT_EQ(threads.size(), 4U);
        for (const auto& [file, pair] : threads) {
            SCOPED_TRACE(file);
            ASSERT_EQ(pair.size(), 2U);
            const double radians = pair[0].rotation * std::numbers::pi / 180;
            const Point down{-std::sin(radians), std::cos(radians)};
            const Point apart = pair[1].centre - pair[0].centre;
            const double along = apart.x * down.x + apart.y * down.y;
            const double across = std::abs(apart.x * down.y - apart.y * down.x);
            EXPECT_NEAR(along, 0, 0.5);
            // The coils fill nearly all of their boxes' width, so two that touch lie no further apart.
            EXPECT_LE(across, pair[0].size.width);
            EXPECT_GE(across, pair[0].size.width * 0.5);
        }
    }
}

// Prophase I opens on the grown cell as interphase left it, its right side and foot drawn in clear of the chart and
// the narration, and widens them back only as it shrinks the cell to its place: at the turn nothing of the membrane
// moves. A line of pixels down through the cell's foot is the judge.
TEST(GermCell, ProphaseOpensOnTheMembraneThatInterphaseLeft) {
    const auto footOf = [](const char* page, const char* shape) {
        PageRun run(pageNamed(page), deviceShaped(shape));
        const Surface shot = run.shot(1);
        std::vector<std::array<std::uint8_t, 3>> line;
        for (int y = shot->h * 60 / 100; y < shot->h * 76 / 100; ++y) {
            const auto* pixel = static_cast<const std::uint8_t*>(shot->pixels) +
                                static_cast<std::ptrdiff_t>(y) * shot->pitch + std::ptrdiff_t{4} * (shot->w / 2);
            line.push_back({pixel[0], pixel[1], pixel[2]});
        }
        return line;
    };
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        SCOPED_TRACE(shape);
        const auto before = footOf("c_2_2_05_2", shape);
        const auto after = footOf("c_2_2_06", shape);
        ASSERT_EQ(before.size(), after.size());
        int differing = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(before[i][channel] - after[i][channel]) > 8) {
                    ++differing;
                    break;
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// The copies are tapped where they are seen, against their originals, and both threads of a colour count once.
TEST(GermCell, ACopyIsTappedWhereItIsSeen) {
    // Where the copy is seen, off its original's box and off where its own row, now hidden, was seen: above the
    // blue copy's row and below the purple one's.
    struct Case {
        Point tapped;
        const char* becomes;
    };
    for (const Case& each : {Case{at(-22, -58), "/ch1.png"}, Case{at(-71, 6), "/ch3.png"}}) {
        SCOPED_TRACE(each.becomes);
        PageRun run(pageNamed("c_2_2_06_2"));
        run.execute(tap(each.tapped) + wait(400ms));
        int condensed = 0;
        for (const Sighting& one : sightings(run.subject())) {
            if (one.file.find("/ch") != std::string::npos && one.file.find("/chromatin") == std::string::npos &&
                one.alpha > 0.5) {
                ++condensed;
                EXPECT_TRUE(one.file.ends_with(each.becomes)) << one.file;
            }
        }
        EXPECT_EQ(condensed, 1);
    }
}

// The cell takes its tap at once, also while its outline is still widening out of the page before's: the page
// ends 1500 ms after the tap, whenever it came.
TEST(GermCell, LeptoteneTakesTheTapWhileTheCellStillWidens) {
    for (const Millis tapped : {0ms, 300ms, 1200ms, 1700ms, 2500ms}) {
        SCOPED_TRACE(tapped.count());
        PageRun run(pageNamed("c_2_2_06"));
        run.execute(wait(tapped) + tap(at(70, -60)) + wait(1600ms));
        EXPECT_EQ(run.ends(), std::vector<Millis>{tapped + 1500ms});
    }
}

std::string nameOf(const std::string& file) { return file.substr(file.rfind('/') + 1); }

// As the short pair crosses over, each of its chromosomes changes shape: at every moment exactly one picture of
// each shows, never the one before and the one after at once, which would show extra chromatids.
TEST(GermCell, EachShortChromosomeShowsOnceAsItCrossesOver) {
    PageRun run(pageNamed("c_2_2_09"));
    run.execute(wait(300ms) + tap(at(-86, -50)));
    for (int ms = 0; ms <= 700; ms += 10) {
        int orange = 0;
        int purple = 0;
        for (const ShownPicture& one : picturesShown(run.subject())) {
            const std::string name = nameOf(one.file);
            orange += name.starts_with("ch2") || name.starts_with("crossedover ch2") ? 1 : 0;
            purple += name.starts_with("ch3") || name.starts_with("crossedover ch3") ? 1 : 0;
        }
        EXPECT_EQ(orange, 1) << "at " << ms << " ms";
        EXPECT_EQ(purple, 1) << "at " << ms << " ms";
        run.execute(wait(10ms));
    }
}

// Let go on its target, the new centrosome settles at the left pole as one pair of centrioles: one picture of it at
// a time, but for the last, which lies exactly on the settled centrosome while its light fades off it.
TEST(GermCell, TheSettlingCentrosomeShowsOnce) {
    for (const Point released : {Point{103, 126}, Point{90, 140}, Point{110, 112}}) {
        SCOPED_TRACE(testing::Message() << released.x << ", " << released.y);
        PageRun run(pageNamed("c_2_2_05_2"));
        run.execute(wait(500ms) + press({391, 106}) + move({250, 116}) + move(released) + release(released));
        for (int ms = 0; ms <= 600; ms += 10) {
            std::vector<ShownPicture> atThePole;
            for (const ShownPicture& one : picturesShown(run.subject())) {
                const std::string name = nameOf(one.file);
                // The copy seen through the nucleus shows only within it, and the pole lies outside.
                if (name == "centriole grey seen through.png") continue;
                if (one.centre.x < _CX && (name.starts_with("centrio") || name.starts_with("centrosome")))
                    atThePole.push_back(one);
            }
            ASSERT_FALSE(atThePole.empty()) << "at " << ms << " ms";
            if (atThePole.size() > 1) {
                ASSERT_EQ(atThePole.size(), 2U) << "at " << ms << " ms";
                EXPECT_EQ(nameOf(atThePole[0].file), "centrioles A1.png") << "at " << ms << " ms";
                EXPECT_EQ(nameOf(atThePole[1].file), "centrosome settling 8.png") << "at " << ms << " ms";
                EXPECT_NEAR(atThePole[0].centre.x, atThePole[1].centre.x, 0.01);
                EXPECT_NEAR(atThePole[0].centre.y, atThePole[1].centre.y, 0.01);
            }
            run.execute(wait(10ms));
        }
    }
}

// A copied thread is tied to its original from the moment it leaves it, not once it has arrived.
TEST(GermCell, ACopyIsTiedAsItLeavesItsOriginal) {
    PageRun run(pageNamed("c_2_2_04"));
    run.execute(wait(300ms));
    const auto tiesShown = [&run] {
        return std::ranges::count_if(picturesShown(run.subject()), [](const ShownPicture& one) {
            return one.file.ends_with("/sisterTieFront.png");
        });
    };
    for (const Point thread :
         {inGrownCell(-75, -17), inGrownCell(-48, -58), inGrownCell(-118, -34), inGrownCell(-6, -35)}) {
        const auto before = tiesShown();
        run.execute(tap(thread) + wait(20ms));
        EXPECT_GT(tiesShown(), before) << thread.x << ", " << thread.y;
        run.execute(wait(600ms));
    }
}

// Prophase I starts with its stage columns further left than interphase's: the grown cell's membrane stays clear
// of them, neither under a tile nor showing between two, until they have moved out of its way.
TEST(GermCell, TheGrownCellStaysClearOfTheColumns) {
    for (const char* shape : {"3:2", "4:3"}) {
        for (const Millis moment : {0ms, 500ms, 1000ms}) {
            SCOPED_TRACE(testing::Message() << shape << " at " << moment.count() << " ms");
            PageRun run(pageNamed("c_2_2_06"), deviceShaped(shape));
            run.execute(wait(moment));
            // Below the lit tile, whose gold runs to orange: down the dark tiles and the gaps between them.
            std::optional<Rect> lit;
            std::optional<Rect> last;
            for (const Sighting& one : sightings(run.subject())) {
                if (one.file.ends_with("/obj/P1down.png")) lit = Rect::around(one.centre, one.size);
                if (one.file.ends_with("/obj/T1.png")) last = Rect::around(one.centre, one.size);
            }
            ASSERT_TRUE(lit && last);
            const std::optional<Rect> column = Rect{last->left, lit->bottom, last->right, last->bottom};
            constexpr double scale = 2;
            const Surface shot = run.shot(scale);
            int membrane = 0;
            for (int y = static_cast<int>((column->top - _TOP) * scale);
                 y < static_cast<int>((column->bottom - _TOP) * scale); ++y) {
                for (int x = static_cast<int>((column->left - _LFT) * scale);
                     x < static_cast<int>((column->left + 8 - _LFT) * scale); ++x) {
                    if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) continue;
                    const auto* pixel = static_cast<const std::uint8_t*>(shot->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * shot->pitch + std::ptrdiff_t{4} * x;
                    // The membrane's orange, which neither the gold tile nor the dark ones come near.
                    if (pixel[0] > 190 && pixel[1] > 110 && pixel[1] < 170 && pixel[2] < 130) ++membrane;
                }
            }
            EXPECT_EQ(membrane, 0);
        }
    }
}

} // namespace
} // namespace sporivex::probe
