// The contractile ring's label, wherever it lies below the cell, must lead the eye to the ring itself; a cell
// pinched by a drag must go from one frame to the next through the pictures between them; and a flip-book of a
// dividing cell must show one membrane through each fade.

#include "globals/globals.h"
#include "host/desktop/drawing/resources.h"
#include "pages/shown_pictures.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace sporivex::probe {
namespace {

// The leader's dot must sit on the rim of the ring's bottom bundle, where the bundle meets the membrane at the
// bottom of the furrow: not short of it, on the faint haze or in the bundle's middle, where it would hide it, and
// not out on the membrane's far side. The furrow's picture draws the bundle; it is flattened on some of these
// moments, so the dot is measured against that picture as it stands.
TEST(Cytokinesis, TheRingLabelsLeaderEndsOnTheBottomBundlesRim) {
    struct Case {
        const char* page;
        Millis at;
    };
    const std::vector<Case> cases{
        {"c_1_1_28", 5s},   // lifted and flattened
        {"c_1_1_28_2", 1s}, // still flattened
        {"c_2_1_37_2", 1100ms},
        {"c_2_1_37_2", 2400ms}, // flattening with its furrow
    };
    // In the first furrow's picture, 905 high in its source, the membrane's middle crosses the bottom of the furrow
    // at 78 below the picture's middle, and its inner face, where the bundle lies against it, 2.1 less.
    constexpr double half = 905.0 / 8;
    constexpr double innerFace = (78 - 2.1) / half;
    for (const Case& each : cases) {
        PageRun run(pageNamed(each.page));
        run.execute(wait(each.at));
        const auto seen = sightings(run.subject());
        std::vector<Sighting> furrows;
        std::vector<Point> dots;
        for (const Sighting& one : seen) {
            if (one.file.ends_with("/27c.png") && one.alpha > 0.5) furrows.push_back(one);
            if (one.shape == "circle" && one.alpha > 0.5) dots.push_back(one.centre);
        }
        ASSERT_FALSE(furrows.empty()) << each.page << " at " << each.at.count();
        for (const Sighting& furrow : furrows) {
            const bool isLed = std::ranges::any_of(dots, [&](Point dot) {
                const double along = (dot.y - furrow.centre.y) / (furrow.size.height / 2);
                return std::abs(dot.x - furrow.centre.x) < 3 && std::abs(along - innerFace) < 0.6 / half;
            });
            EXPECT_TRUE(isLed) << each.page << " at " << each.at.count() << " ms, furrow at x " << furrow.centre.x;
        }
    }
}

// Above the cell, the furrow's label stands well clear of it: a leader must run from its pointer to the groove
// itself, its dot on the membrane's outer face where the groove dips deepest, or the label reads as a title.
TEST(Cytokinesis, TheFurrowsLabelLeadsToTheGroove) {
    // In the first furrow's picture, 905 high in its source, the membrane's middle crosses the top of the groove at
    // 78 above the picture's middle, and its outer face 2.1 further.
    constexpr double half = 905.0 / 8;
    constexpr double outerFace = (78 + 2.1) / half;
    struct Case {
        const char* page;
        Millis at;
    };
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const Case& each :
             {Case{"c_1_1_28_2", 3500ms}, Case{"c_2_1_27_3", 3500ms}, Case{"c_2_1_37_2", 1200ms}}) {
            PageRun run(pageNamed(each.page), deviceShaped(shape));
            run.execute(wait(each.at));
            const auto seen = sightings(run.subject());
            std::vector<Sighting> furrows;
            std::vector<Sighting> labels;
            for (const Sighting& one : seen) {
                if (one.file.ends_with("/27c.png") && one.alpha > 0.5) furrows.push_back(one);
                if (one.file.ends_with("/cleavage.png") && one.alpha > 0.5) labels.push_back(one);
            }
            ASSERT_FALSE(furrows.empty()) << each.page;
            ASSERT_EQ(labels.size(), furrows.size()) << each.page;
            for (const Sighting& furrow : furrows) {
                const Point groove = furrow.centre - Point{0, outerFace * furrow.size.height / 2};
                const bool isLed = std::ranges::any_of(seen, [&](const Sighting& one) {
                    return one.shape == "circle" && one.alpha > 0.5 && std::abs(one.centre.x - groove.x) < 1 &&
                           std::abs(one.centre.y - groove.y) < 0.5;
                });
                EXPECT_TRUE(isLed) << each.page << " " << shape << ": no dot on the groove at " << groove.x << ", "
                                   << groove.y;
                // And its line runs up from there to under the label's pointer, the label just above.
                const auto label = std::ranges::min_element(
                    labels, {}, [&](const Sighting& one) { return std::abs(one.centre.x - groove.x); });
                const bool reachesTheLabel = std::ranges::any_of(seen, [&](const Sighting& one) {
                    return one.shape == "line" && one.alpha > 0.5 && std::abs(one.centre.x - groove.x) < 3 &&
                           one.centre.y - one.size.width / 2 < label->centre.y + label->size.height / 2 &&
                           one.centre.y + one.size.width / 2 > groove.y - 1;
                });
                EXPECT_TRUE(reachesTheLabel) << each.page << " " << shape;
            }
        }
    }
}

// The furrow's label waits above the screen on these pages: its leader may show only once the label has come
// whole onto the screen, or it hangs from the edge and names nothing; and while the cell flattens below it, its
// dot keeps to the groove rather than slip onto the ring's bundle.
TEST(Cytokinesis, TheFurrowsLeaderShowsWithItsLabelAndKeepsToTheGroove) {
    constexpr double half = 905.0 / 8;
    constexpr double outerFace = (78 + 2.1) / half;
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const char* page : {"c_1_1_28_2", "c_2_1_27_3"}) {
            PageRun run(pageNamed(page), deviceShaped(shape));
            bool wasShown = false;
            for (Millis now{}; now <= 3500ms; now += 10ms) {
                const auto seen = sightings(run.subject());
                const auto furrow = std::ranges::find_if(
                    seen, [](const Sighting& one) { return one.file.ends_with("/27c.png") && one.alpha > 0.5; });
                const auto label = std::ranges::find_if(
                    seen, [](const Sighting& one) { return one.file.ends_with("/cleavage.png"); });
                ASSERT_NE(furrow, seen.end()) << page;
                ASSERT_NE(label, seen.end()) << page;
                const Point groove = furrow->centre - Point{0, outerFace * furrow->size.height / 2};
                for (const Sighting& part : seen) {
                    if (part.name != "furrow leader" || part.alpha < 0.01) continue;
                    wasShown = true;
                    // The label's paper lies half a unit inside the top of its picture.
                    EXPECT_GE(label->centre.y - label->size.height / 2 + 0.5, _TOP)
                        << page << " " << shape << " at " << now.count() << " ms: the leader shows, its label not";
                    if (part.shape == "circle") {
                        EXPECT_NEAR(part.centre.y, groove.y, 0.5) << page << " " << shape << " at " << now.count();
                    }
                }
                run.execute(wait(10ms));
            }
            EXPECT_TRUE(wasShown) << page << " " << shape;
        }
    }
}

// Below the cell, the ring's label lies under the narration's panel until the cell rises after the page has ended,
// at every shape of screen: while it fades in there, the ring is named inside the cell, its leader's dot on the
// bottom bundle's inner rim.
TEST(Cytokinesis, TheRingIsNamedWhileItsLabelFadesIn) {
    // In the first furrow's picture, 905 high in its source, the bundle's inner rim lies this far below its middle.
    constexpr double half = 905.0 / 8;
    constexpr double innerRim = 78 - 2.1 - 7;
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        PageRun run(pageNamed("c_1_1_28"), deviceShaped(shape));
        run.execute(wait(4100ms));
        for (int step = 0; step < 5; ++step) {
            const auto seen = sightings(run.subject());
            const auto furrow = std::ranges::find_if(
                seen, [](const Sighting& one) { return one.file.ends_with("/27c.png") && one.alpha > 0.5; });
            ASSERT_NE(furrow, seen.end()) << shape;
            const Point rim = furrow->centre + Point{0, innerRim * furrow->size.height / 2 / half};
            const bool isNamed = std::ranges::any_of(seen, [&](const Sighting& one) {
                return one.name == "ring label in the cell" && one.shape == "circle" && one.alpha > 0.5 &&
                       std::abs(one.centre.x - rim.x) < 1 && std::abs(one.centre.y - rim.y) < 1;
            });
            EXPECT_TRUE(isNamed) << shape << " at " << 4100 + 100 * step << " ms";
            run.execute(wait(100ms));
        }
    }
}

// As the cells part, the old fans of astral fibers widen and fade over the daughters' new outlines: at no moment
// may a ray reach the membrane of its daughter cell, whose box holds the membrane just inside its edge.
TEST(Cytokinesis, TheFadingAstersStayInsideTheDaughterCells) {
    for (const char* page : {"c_1_1_28_3"}) {
        PageRun run(pageNamed(page));
        int checked = 0;
        for (Millis at{}; at <= 4000ms; at += 10ms) {
            const auto seen = sightings(run.subject());
            std::vector<Sighting> daughters;
            for (const Sighting& one : seen) {
                if (one.file.ends_with("/27f.png") && one.alpha > 0) daughters.push_back(one);
            }
            for (const Sighting& one : seen) {
                if (!one.file.ends_with("/microtubule astral telophase.png") || one.alpha == 0 ||
                    daughters.size() != 2)
                    continue;
                ++checked;
                // The membrane's middle lies 2.3 inside the box and is 4.2 thick.
                constexpr double membraneInside = 2.3 + 2.1;
                const auto [left, right] =
                    std::ranges::minmax(daughters, {}, [](const Sighting& d) { return d.centre.x; });
                EXPECT_GE(one.centre.x - one.size.width / 2, left.centre.x - left.size.width / 2 + membraneInside)
                    << page << " at " << at.count() << " ms";
                EXPECT_LE(one.centre.x + one.size.width / 2, right.centre.x + right.size.width / 2 - membraneInside)
                    << page << " at " << at.count() << " ms";
            }
            run.execute(wait(10ms));
        }
        EXPECT_GT(checked, 0) << page;
    }
}

// A dividing cell keeps a centrosome at each pole: through every fade of the furrowing lessons two stand whole,
// on their own or in the daughters' asters, which take them over once the cells have parted.
TEST(Cytokinesis, BothCentrosomesShowWholeAtEveryMomentOfTheDivision) {
    for (const char* page : {"c_1_1_28", "c_1_1_28_2", "c_1_1_28_3"}) {
        PageRun run(pageNamed(page));
        for (Millis at{}; at <= 4500ms; at += 50ms) {
            const auto seen = sightings(run.subject());
            const auto whole = std::ranges::count_if(seen, [](const Sighting& one) {
                return one.alpha >= 0.999 &&
                       (one.file.ends_with("/centrioles A1.png") || one.file.ends_with("/microtubuleA.png") ||
                        one.file.ends_with("/microtubuleB.png"));
            });
            EXPECT_GE(whole, 2) << page << " at " << at.count() << " ms";
            run.execute(wait(50ms));
        }
    }
}

// Lowered, so that the label can show above it, the pinching cell must stay above the narration's panel, which
// reaches a little above its words, on every shape of screen.
TEST(Cytokinesis, TheLoweredCellKeepsClearOfTheNarration) {
    constexpr double panelAboveWords = 6;
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const auto& [page, moment] : {std::pair("c_1_1_28_2", 3s), std::pair("c_1_1_28_3", 0s),
                                           std::pair("c_2_1_27_3", 1s), std::pair("c_2_1_27_4", 0s)}) {
            PageRun run(pageNamed(page), deviceShaped(shape));
            run.execute(wait(moment));
            const Text& narration = *run.frame().narration();
            const double panelTop = narration.position.y + narration.bounds().top - panelAboveWords;
            bool isShown = false;
            for (const Sighting& seen : sightings(run.subject())) {
                if (!seen.file.ends_with("/27c.png") || seen.alpha == 0) continue;
                isShown = true;
                EXPECT_LE(seen.centre.y + seen.size.height / 2, panelTop) << page << " " << shape;
            }
            EXPECT_TRUE(isShown) << page << " " << shape;
        }
    }
}

// The narration's panel is see-through: wherever the ring's label shows, nothing of it may lie under the panel,
// where it would show behind the words, as the cell rises with it on one page and falls on the next. Nor may its
// leader show more than the label's words do, or it would lead to nothing.
TEST(Cytokinesis, TheRingLabelNeverShowsUnderTheNarration) {
    // Where the label's pill lies in its picture, as shares of its height.
    constexpr double pillTop = (67.75 / 2 + 13.4) / 67.75;
    constexpr double pillBottom = (67.75 / 2 + 31) / 67.75;
    // And where the short stem above it, with which its leader starts, begins: the stem may not show alone.
    constexpr double stemTop = (67.75 / 2 + 5.6) / 67.75;
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const auto& [page, until] : {std::pair("c_1_1_28", 6s), std::pair("c_1_1_28_2", 4s)}) {
            PageRun run(pageNamed(page), deviceShaped(shape));
            // The panel's drawn edge, its softened top included, reaches the top of its picture.
            double panelTop = -1;
            forEachLeaf(*run.frame().narration()->parent(), [&](const Node& node) {
                const auto* picture = dynamic_cast<const Picture*>(&node);
                if (picture && picture->path().ends_with("/textField.png"))
                    panelTop = node.screenTransform()(Point{0, node.bounds().top}).y;
            });
            ASSERT_GT(panelTop, 0) << shape;
            bool wasShown = false;
            bool wasLeaderFading = false;
            for (Millis now{0}; now <= until; now += 10ms) {
                double pillShown = 0;
                double leaderAlpha = 0;
                forEachLeaf(*run.subject(), [&](const Node& node) {
                    const auto* picture = dynamic_cast<const Picture*>(&node);
                    // The label, and the leader's lines and dots, the only shapes on these pages but the furrow's
                    // leader, far above the panel.
                    const bool isLabel = picture && picture->path().ends_with("/contractileRing.png");
                    if ((picture && !isLabel) || node.screenAlpha() == 0 || node.name == "furrow leader") return;
                    // The words that name the ring inside the cell until this label comes out: held to the panel
                    // like the label, but no leader of its.
                    const bool isInTheCell = node.name == "ring label in the cell";
                    wasShown = wasShown || isLabel;
                    // Its lowest point on the screen that no covering mask hides, a covering mask hiding all
                    // within the inner edge of its soft rim; found on a fine grid over the node.
                    const Affine toScreen = node.screenTransform();
                    const Rect box = node.bounds();
                    Rect hidden{};
                    if (node.mask.kind == MaskKind::hidesInside) {
                        const Point stretch = toScreen.stretch();
                        const double rim =
                            node.maskFeather.value_or(maskFeatherOnScreen / std::sqrt(stretch.x * stretch.y));
                        const Rect mask = node.maskBox();
                        hidden = {mask.left + rim, mask.top + rim, mask.right - rim, mask.bottom - rim};
                    }
                    constexpr int steps = 80;
                    double shownTo = -1e9;
                    for (int i = 0; i <= steps; ++i) {
                        for (int j = 0; j <= steps; ++j) {
                            const Point point = box.at({double(i) / steps, double(j) / steps});
                            if (hidden.contains(point)) continue;
                            shownTo = std::max(shownTo, toScreen(point).y);
                        }
                    }
                    EXPECT_LE(shownTo, panelTop + 0.01)
                        << page << " " << shape << " at " << now.count() << " ms" << (isLabel ? "" : " (leader)");
                    if (isInTheCell) return;
                    if (!isLabel) {
                        leaderAlpha = std::max(leaderAlpha, node.screenAlpha());
                        return;
                    }
                    // How much of the pill's height shows above the mask, at the label's alpha.
                    const double top = box.top + pillTop * box.height();
                    const double bottom = box.top + pillBottom * box.height();
                    const double cover = hidden.width() > 0 ? std::clamp(hidden.top, top, bottom) : bottom;
                    pillShown = node.screenAlpha() * (cover - top) / (bottom - top);
                    // Nor may it show cut by the panel: while any of the pill shows, all of it lies above.
                    if (pillShown > 0) {
                        EXPECT_LE(toScreen(Point{0, bottom}).y, panelTop + 0.01)
                            << page << " " << shape << " at " << now.count() << " ms (cut)";
                    }
                    const double stem = box.top + stemTop * box.height();
                    const double stemShown = (hidden.width() > 0 ? std::clamp(hidden.top, stem, top) : top) - stem;
                    if (stemShown > 0.5) {
                        EXPECT_GT(pillShown, 0) << page << " " << shape << " at " << now.count() << " ms (stem)";
                    }
                });
                EXPECT_LE(leaderAlpha, pillShown + 0.02) << page << " " << shape << " at " << now.count() << " ms";
                wasLeaderFading = wasLeaderFading || (leaderAlpha > 0.1 && leaderAlpha < 0.9);
                run.execute(wait(10ms));
            }
            EXPECT_TRUE(wasShown) << page << " " << shape;
            // Coming down, the label may have to go at once, where its pill reaches the panel as the page ends,
            // and its leader goes with it; coming up, the leader fades in.
            if (std::string_view(page) == "c_1_1_28") {
                EXPECT_TRUE(wasLeaderFading) << page << " " << shape;
            }
        }
    }
}

// As the ring tightens the furrow only deepens: coming down, the cell keeps its ring's bundles as close as they
// were, and the next page starts from them as they are.
TEST(Cytokinesis, TheNeckNeverOpensAsTheCellComesDown) {
    const auto stripHeight = [](const PageRun& run) {
        for (const Sighting& seen : sightings(run.subject()))
            if (seen.file.ends_with("/cellMembrane3.png") && seen.alpha > 0) return seen.size.height;
        return 0.0;
    };
    double was = 0;
    {
        PageRun run(pageNamed("c_1_1_28_2"));
        was = stripHeight(run);
        ASSERT_GT(was, 0);
        for (Millis now{}; now <= 3s; now += 10ms) {
            const double height = stripHeight(run);
            EXPECT_LE(height, was + 1e-9) << now.count() << " ms";
            was = height;
            run.execute(wait(10ms));
        }
    }
    PageRun next(pageNamed("c_1_1_28_3"));
    EXPECT_NEAR(stripHeight(next), was, 1e-9);
}

// The furrow's label waits above the screen and comes into view as the cell comes down: while any of it lies above
// the screen's top edge, nothing of it may show, or it would show cut; at the end it shows whole.
TEST(Cytokinesis, TheFurrowLabelNeverShowsCutByTheTopOfTheScreen) {
    for (const char* page : {"c_1_1_28_2", "c_2_1_27_3"}) {
        bool wasCut = false;
        for (const char* shape : {"3:2", "16:9", "4:3"}) {
            PageRun run(pageNamed(page), deviceShaped(shape));
            const double screenTop = _TOP;
            for (Millis now{0}; now <= 4s; now += 10ms) {
                forEachLeaf(*run.subject(), [&](const Node& node) {
                    const Picture* picture = node.asPicture();
                    if (!picture || !picture->path().ends_with("/cleavage.png") || node.screenAlpha() == 0) return;
                    // The label's paper lies half a unit inside the top of its picture.
                    constexpr double paperInside = 0.5;
                    const Rect box = node.bounds();
                    if (node.screenTransform()(Point{0, box.top + paperInside}).y >= screenTop) return;
                    wasCut = true;
                    ASSERT_EQ(node.mask.kind, MaskKind::hidesInside)
                        << page << " " << shape << " at " << now.count();
                    const double rim = node.maskFeather.value_or(0);
                    const Rect mask = node.maskBox();
                    EXPECT_LE(mask.top + rim, box.top) << page << " " << shape << " at " << now.count() << " ms";
                    EXPECT_GE(mask.bottom - rim, box.bottom)
                        << page << " " << shape << " at " << now.count() << " ms";
                });
                run.execute(wait(10ms));
            }
            bool isWhole = false;
            forEachLeaf(*run.subject(), [&](const Node& node) {
                const Picture* picture = node.asPicture();
                if (!picture || !picture->path().ends_with("/cleavage.png")) return;
                isWhole = node.screenAlpha() == 1 && node.maskBox().intersected(node.bounds()).isEmpty();
            });
            EXPECT_TRUE(isWhole) << page << " " << shape;
        }
        EXPECT_TRUE(wasCut) << page;
    }
}

/// The outlines of the cells and the ring strips that show, each by its picture's name less any number of a
/// picture between frames: "27c", "27d forming", "27f closing" and so on.
std::vector<std::string> outlinesShown(const PageRun& run) {
    std::vector<std::string> outlines;
    for (const std::string& file : shownPictures(run.subject())) {
        std::string name = file.substr(file.rfind('/') + 1);
        name = name.substr(0, name.rfind('.'));
        if (!name.starts_with("27") && !name.starts_with("cellMembrane")) continue;
        if (name.find("forming") != std::string::npos || name.find("closing") != std::string::npos)
            name = name.substr(0, name.rfind(' '));
        outlines.push_back(name);
    }
    std::ranges::sort(outlines);
    return outlines;
}

double alphaOf(const PageRun& run, std::string_view file) {
    for (const Sighting& seen : sightings(run.subject())) {
        if (seen.file.ends_with(file)) return seen.alpha;
    }
    return -1;
}

// Each move shows one outline, a frame or one of the pictures between two frames, wherever the finger goes and
// however far one move takes it; the frames keep the alphas the drag gives them while a picture between shows.
TEST(Cytokinesis, TheDraggedFurrowDeepensAndPartsThroughPicturesBetweenItsFrames) {
    using Outlines = std::vector<std::string>;
    const Outlines furrowed{"27c", "cellMembrane3"};
    // On the second division, the right-hand cell is left as it is.
    const auto withTheOther = [](Outlines left) {
        left.insert(left.end(), {"27c2", "cellMembrane1"});
        std::ranges::sort(left);
        return left;
    };
    struct Case {
        const char* page;
        Point handle;
        Millis opening;
        std::vector<std::pair<double, Outlines>> moves;
    };
    const std::vector<Case> cases{
        // The frames follow the finger both ways.
        {"c_1_2_16_2",
         at(-20, -120),
         700ms,
         {{0, furrowed},
          {12, {"27d forming"}},
          {40, {"27e forming"}},
          {51, {"27e"}},
          {60, {"27f closing"}},
          {76, {"27f forming"}},
          {100, {"27f", "27f"}},
          {85, {"27f forming"}},
          {60, {"27f closing"}},
          {30, {"27e forming"}},
          {26, {"27d"}},
          {-5, furrowed}}},
        // They step forward only, one frame at a move, however far the move goes.
        {"c_2_2_28",
         at(-130, -108),
         1s,
         {{5, withTheOther({"27c2", "cellMembrane1"})},
          {30, withTheOther({"27d"})},
          {31, withTheOther({"27f", "27f"})}}},
        {"c_2_2_28",
         at(-130, -108),
         1s,
         {{12, withTheOther({"27d"})},
          {15, withTheOther({"27e forming"})},
          {19, withTheOther({"27f forming"})},
          {5, withTheOther({"27f forming"})},
          {21, withTheOther({"27f", "27f"})}}},
        // After meiosis I, each frame is met through the pictures between it and the one before.
        {"c_2_2_18_4",
         at(-16, -132),
         0ms,
         {{10, {"27d forming"}},
          {60, {"27d"}},
          {25, {"27e forming"}},
          {60, {"27e"}},
          {36, {"27f closing"}},
          {38, {"27f closing"}},
          {60, {"27f forming"}}}},
    };
    for (const Case& each : cases) {
        PageRun run(pageNamed(each.page));
        run.execute(wait(each.opening) + press(each.handle));
        for (const auto& [distance, outlines] : each.moves) {
            run.execute(move(each.handle + Point{0, distance}));
            EXPECT_EQ(outlinesShown(run), outlines) << each.page << " at " << distance;
        }
    }

    {
        PageRun run(pageNamed("c_1_2_16_2"));
        run.execute(wait(700ms) + press(at(-20, -120)) + move(at(-20, -60)));
        EXPECT_EQ(alphaOf(run, "/27e.png"), 1) << "the frame that a drag of 60 shows, masked out";
    }

    // Lifted while the two cells are still moving apart, the finger leaves them to finish parting.
    PageRun parting(pageNamed("c_1_2_16_2"));
    parting.execute(wait(700ms) + press(at(-20, -120)) + move(at(-20, -44)));
    EXPECT_EQ(outlinesShown(parting), (Outlines{"27f forming"}));
    parting.execute(release(at(-20, -44)) + wait(1s));
    EXPECT_EQ(outlinesShown(parting), (Outlines{"27f", "27f"}));
    EXPECT_EQ(parting.ends().size(), 1U);
}

/// A page whose cell is pinched by a drag, where its handle lies once the page has opened, and how far to drag it.
struct DraggedCell {
    const char* page;
    Point handle;
    Millis opening;
    double distance;
};

// A drag shows the cell parted only once it has gone far enough to part it: a finger lifted short of that puts the
// furrowed cell back, and had it seen two cells by then, they would become one again.
TEST(Cytokinesis, ADraggedCellShowsPartedOnlyOnceItStaysParted) {
    // The pictures between the pinched cell and the daughters part the two from the fifth of eight on.
    const auto showsParted = [](PageRun& run) {
        return std::ranges::any_of(sightings(run.subject()), [](const Sighting& one) {
            const auto at = one.file.find("27f forming ");
            const bool parting = at != std::string::npos && std::stoi(one.file.substr(at + 12)) >= 5;
            return one.alpha > 0 && (parting || one.file.ends_with("/27f.png"));
        });
    };
    for (const DraggedCell& each :
         {DraggedCell{"c_1_2_16_2", at(-20, -120), 700ms, 75}, DraggedCell{"c_2_2_28", at(-130, -108), 1s, 20},
          DraggedCell{"c_2_2_18_4", at(-16, -132), 0ms, 42}}) {
        PageRun run(pageNamed(each.page));
        run.execute(wait(each.opening) + press(each.handle));
        for (double distance = 0; distance <= each.distance; distance += 0.5) {
            run.execute(move(each.handle + Point{0, distance}));
            EXPECT_FALSE(showsParted(run)) << each.page << " at " << distance;
        }
        run.execute(release(each.handle + Point{0, each.distance}) + wait(2s));
        EXPECT_THAT(run.ends(), testing::IsEmpty()) << each.page;
    }
}

/// How far the outlines of the cells that show reach out to the left and the right on the screen, read from their
/// pictures' pixels along each picture's middle row, where a mask lets them show.
std::pair<double, double> outerEnds(const PageRun& run) {
    static std::map<std::string, Surface> decoded;
    static const Resources resources(Resources::besideExecutable(),
                                     [](std::string_view line) { ADD_FAILURE() << line; });
    double left = _BTM * 10;
    double right = -left;
    forEachLeaf(*run.subject(), [&](const Node& node) {
        const Picture* picture = node.asPicture();
        if (!picture || node.screenAlpha() <= 0) return;
        std::string file(picture->path());
        const std::string name = file.substr(file.rfind('/') + 1);
        const bool isOutline = name.starts_with("27") && name.find("within") == std::string::npos &&
                               name.find("underlay") == std::string::npos;
        if (!isOutline) return;
        file = file.substr(0, file.rfind('.')) + "@4x.png";
        auto [place, isNew] = decoded.try_emplace(file);
        if (isNew) place->second = resources.decodePicture(file);
        const Surface& pixels = place->second;
        ASSERT_TRUE(pixels) << file;
        const Rect box = node.bounds();
        const Rect masked = node.maskBox();
        const int row = pixels->h / 2;
        for (int x = 0; x < pixels->w; ++x) {
            const auto* pixel = static_cast<const std::uint8_t*>(pixels->pixels) + row * pixels->pitch + 4 * x;
            if (pixel[3] < 128) continue;
            const Point at{box.left + (x + 0.5) / pixels->w * box.width(), 0};
            if (node.mask.kind == MaskKind::hidesInside && at.x >= masked.left && at.x <= masked.right) continue;
            const double onScreen = node.screenTransform()(at).x;
            left = std::min(left, onScreen);
            right = std::max(right, onScreen);
        }
    });
    return {left, right};
}

// However the finger goes, the outline changes a little at each move and at each moment after it: a cell that
// jumps wider from one picture to the next seems to bulge out.
TEST(Cytokinesis, TheDraggedCellsOutlineNeverJumps) {
    for (const DraggedCell& each :
         {DraggedCell{"c_2_2_18_4", at(-16, -132), 0ms, 60}, DraggedCell{"c_2_2_28", at(-130, -108), 1s, 30},
          DraggedCell{"c_1_2_16_2", at(-20, -120), 700ms, 110}}) {
        PageRun run(pageNamed(each.page));
        run.execute(wait(each.opening) + press(each.handle));
        auto [wasLeft, wasRight] = outerEnds(run);
        const auto expectSmallStep = [&](const std::string& when) {
            const auto [left, right] = outerEnds(run);
            EXPECT_LE(std::abs(left - wasLeft), 3) << each.page << " " << when;
            EXPECT_LE(std::abs(right - wasRight), 3) << each.page << " " << when;
            wasLeft = left;
            wasRight = right;
        };
        for (double distance = 2; distance <= each.distance; distance += 2) {
            run.execute(move(each.handle + Point{0, distance}));
            expectSmallStep("at " + std::to_string(distance));
            // And as the cells go on apart by themselves.
            for (int frame = 1; frame <= 4; ++frame) {
                run.execute(wait(16ms));
                expectSmallStep("at " + std::to_string(distance) + " after " + std::to_string(16 * frame) + " ms");
            }
        }
    }
}

// In the flip-book of an unequal division, each frame fades into the next while it is cut to what lies within the
// next one's membrane, at its full size: cut to the whole of the next picture, or a little short of it, the old
// membrane would show beside or beneath the new one.
TEST(Cytokinesis, EachFlipBookFrameIsCutToTheInsideOfTheNext) {
    PageRun run(pageNamed("c_2_1_41"));
    run.execute(wait(1500ms));
    for (char incoming = 'b'; incoming <= 'm'; ++incoming) {
        run.execute(wait(50ms));
        const std::string outgoing = std::string("/46") + static_cast<char>(incoming - 1) + ".png";
        int seen = 0;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (!picture || !picture->path().ends_with(outgoing) || node.screenAlpha() <= 0) return;
            ++seen;
            EXPECT_EQ(node.mask.kind, MaskKind::showsThrough) << outgoing;
            EXPECT_TRUE(node.mask.picture.ends_with(std::string("/46") + incoming + " within.png"))
                << outgoing << " is cut to " << node.mask.picture;
            const Rect box = node.bounds();
            const Rect mask = node.maskBox();
            for (const auto& [edge, of] : {std::pair(mask.left, box.left), std::pair(mask.right, box.right),
                                           std::pair(mask.top, box.top), std::pair(mask.bottom, box.bottom)})
                EXPECT_NEAR(edge, of, 0.5) << outgoing;
        });
        EXPECT_EQ(seen, 1) << outgoing << " while " << incoming << " fades in";
        run.execute(wait(150ms));
    }
}

} // namespace
} // namespace sporivex::probe
