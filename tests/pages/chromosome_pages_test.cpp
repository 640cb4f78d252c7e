// Moments of the chromosome pages where two pictures hand over to each other.

#include "globals/globals.h"
#include "pages/shown_pictures.h"
#include "probe/run.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <tuple>

namespace sporivex::probe {
namespace {

/// Whether `path` is the picture `file`, or one of the pictures of that loose chromosome as it straightens.
bool isPictureOf(std::string_view path, std::string_view file) {
    if (path.ends_with(file)) return true;
    if (!file.ends_with(".png")) return false;
    const std::string straightening = std::string(file.substr(0, file.size() - 4)) + " straightening ";
    return path.find(straightening) != std::string_view::npos;
}

/// The highest alpha at which a picture of `file` shows, 0 if none does.
double shownAlpha(const PageRun& run, std::string_view file) {
    double alpha = 0;
    for (const ShownPicture& one : picturesShown(run.subject()))
        if (isPictureOf(one.file, file)) alpha = std::max(alpha, one.alpha);
    return alpha;
}

/// Where the pictures of `file` that show are drawn on the screen, their masks applied: the middles of the cells
/// of their coverage. With `faintToo`, what a hiding mask's soft rim lets faintly show counts as drawn.
std::vector<Point> drawnPoints(PageRun& run, std::string_view file, bool faintToo = false) {
    std::vector<Point> points;
    forEachLeaf(*run.subject(), [&](const Node& node) {
        const Picture* picture = node.asPicture();
        if (!picture || node.screenAlpha() <= 0 || !isPictureOf(picture->path(), file)) return;
        const Coverage* drawn = run.host.pictureCoverage(picture->path());
        if (!drawn) return;
        const Rect box = node.bounds();
        const double rim = faintToo ? node.maskFeather.value_or(0) : 0;
        const Rect hiding = node.maskBox();
        const Rect masked{hiding.left + rim, hiding.top + rim, hiding.right - rim, hiding.bottom - rim};
        const Affine toScreen = node.screenTransform();
        const Size cell{box.width() / drawn->columns(), box.height() / drawn->rows()};
        for (int row = 0; row < drawn->rows(); ++row) {
            for (int column = 0; column < drawn->columns(); ++column) {
                const Point own{box.left + (column + 0.5) * cell.width, box.top + (row + 0.5) * cell.height};
                if (!drawn->isDrawn(column, row) ||
                    (node.mask.kind == MaskKind::hidesInside && masked.contains(own)))
                    continue;
                points.push_back(toScreen(own));
            }
        }
    });
    return points;
}

/// How many two-unit squares of the screen the points fall in: how much of it a picture covers.
std::size_t areaOf(const std::vector<Point>& points) {
    std::set<std::pair<long, long>> squares;
    for (const Point p : points) squares.emplace(std::lround(p.x / 2), std::lround(p.y / 2));
    return squares.size();
}

/// How much flatter than round the shown centromere beads of `file` are drawn, at worst: the ratio of the least
/// to the most that their placing on the screen stretches them, 1 where none shows.
double flattestBead(const PageRun& run, std::string_view file) {
    double flattest = 1;
    forEachLeaf(*run.subject(), [&](const Node& node) {
        const Picture* picture = node.asPicture();
        if (!picture || node.screenAlpha() <= 0 || !isPictureOf(picture->path(), file) ||
            !picture->path().ends_with(" centromere.png"))
            return;
        const Affine m = node.screenTransform();
        // The singular values of the transform's linear part.
        const double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
        const double det = std::abs(m.a * m.d - m.b * m.c);
        const double spread = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
        const double most = std::sqrt((sum + spread) / 2);
        const double least = std::sqrt(std::max(0.0, (sum - spread) / 2));
        flattest = std::min(flattest, most > 0 ? least / most : 0.0);
    });
    return flattest;
}

// A bent chromosome dropped on its slot straightens into it, and the slots nearest the back key are the hard
// ones. Once it has begun to settle it keeps out from under the key, but for where its straightened picture lies,
// and off the strip's floor; and it shows together with its straightened picture only once it lies still along it,
// so that the two never cross as two chromosomes would. However it turns, it stays as long and as wide as it
// was: it never folds up end on, which would read as a chromosome shrinking and growing again.
TEST(KaryotypeBuilder, ABentChromosomeStraightensIntoItsSlot) {
    struct Case {
        const char* loose;
        Point start;
        double slotX;
        const char* straight;
    };
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const Case& each :
             {Case{"/chb1a.png", at(47, -1), -199, "/ch1.png"}, Case{"/chb1b.png", at(8, -105), -179, "/ch1.png"},
              Case{"/chb2a.png", at(-46, -138), -149, "/ch2.png"},
              Case{"/chb2b.png", at(30, -32), -129, "/ch2.png"}}) {
            SCOPED_TRACE(testing::Message() << each.loose << ", " << shape);
            PageRun run(pageNamed("c_0_2_3"), deviceShaped(shape));
            run.execute(wait(600ms) + drag(each.start, at(each.slotX, 76)));
            const Rect key = Rect::around({_LFT + 24.5, _BTM - 36}, {39, 70});
            // The straightened pictures are 13.25 units wide and end 125.8 below the middle of the screen.
            const double straightLeft = _CX + each.slotX - 1 - 6.7;
            const double floor = _CY + 125.8 + 2;
            std::vector<Point> before = drawnPoints(run, each.loose);
            const std::size_t whole = areaOf(before);
            bool wasShowing = false;
            for (int moment = 10; moment <= 500; moment += 10) {
                run.execute(wait(10ms));
                const std::vector<Point> now = drawnPoints(run, each.loose);
                if (moment >= 80) {
                    const auto underKey = std::count_if(
                        now.begin(), now.end(), [&](Point p) { return key.contains(p) && p.x < straightLeft; });
                    const auto belowFloor =
                        std::count_if(now.begin(), now.end(), [&](Point p) { return p.y > floor; });
                    EXPECT_EQ(underKey, 0) << moment << " ms";
                    EXPECT_EQ(belowFloor, 0) << moment << " ms";
                }
                if (moment <= 150) {
                    EXPECT_GE(shownAlpha(run, each.loose), 0.95) << moment << " ms";
                    EXPECT_EQ(shownAlpha(run, each.straight), 0) << moment << " ms";
                }
                // The centromere stays a whole bead, and the chromosome keeps its size as it turns.
                EXPECT_GE(flattestBead(run, each.loose), 0.95) << moment << " ms";
                if (shownAlpha(run, each.loose) > 0) {
                    EXPECT_GE(static_cast<double>(areaOf(now)), 0.7 * static_cast<double>(whole))
                        << moment << " ms";
                }
                // Never a bent arm beside the straight one: the one gives way to the other.
                const bool isShowing = shownAlpha(run, each.straight) > 0;
                EXPECT_FALSE(isShowing && shownAlpha(run, each.loose) > 0) << moment << " ms";
                // Still, from one moment to the next, while the straightened one shows.
                if (wasShowing && isShowing && !now.empty()) {
                    EXPECT_TRUE(now == before) << moment << " ms";
                }
                before = now;
                wasShowing = isShowing;
            }
            // Half a second after the drop, the one has faded into the other.
            EXPECT_EQ(shownAlpha(run, each.loose), 0);
            EXPECT_EQ(shownAlpha(run, each.straight), 1);
        }
    }
}

/// The points of the kangaroo that the zooming cell does not cover, the faint ones in its mask's rim too.
std::vector<Point> kangarooBesideTheCell(PageRun& run) {
    std::set<std::pair<long, long>> cell;
    for (const Point p : drawnPoints(run, "/cell.png")) cell.emplace(std::lround(p.x / 2), std::lround(p.y / 2));
    std::vector<Point> outside;
    for (const Point p : drawnPoints(run, "/kangaroo2.png", true)) {
        const long x = std::lround(p.x / 2);
        const long y = std::lround(p.y / 2);
        bool isCovered = false;
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy) isCovered = isCovered || cell.contains({x + dx, y + dy});
        if (!isCovered) outside.push_back(p);
    }
    return outside;
}

// The zoom into the kangaroo: once the cell has grown over it, none of the fading kangaroo shows beside the cell
// (its tail tip stuck out as a brown stub).
TEST(ZoomingIn, NoPartOfTheKangarooShowsBesideTheGrownCell) {
    PageRun run(pageNamed("c_0_2_1"));
    run.execute(wait(300ms) + tap(at(20, -32)) + wait(300ms));
    for (int moment = 300; moment < 1000; moment += 50) {
        SCOPED_TRACE(testing::Message() << moment << " ms after the tap");
        ASSERT_GT(shownAlpha(run, "/kangaroo2.png"), 0);
        ASSERT_GT(areaOf(drawnPoints(run, "/cell.png")), 0U);
        EXPECT_EQ(kangarooBesideTheCell(run).size(), 0U);
        run.execute(wait(50ms));
    }
}

// While the cell grows, the tail's end draws in all the way, never halting beside the membrane as a stub that
// waits for the cell to cover it: the edge of what hides the tail moves in for as long as the cell grows.
TEST(ZoomingIn, TheTailDrawsInForAsLongAsTheCellGrows) {
    PageRun run(pageNamed("c_0_2_1"));
    run.execute(wait(300ms) + tap(at(20, -32)));
    const auto state = [&run] {
        double edge = 0;
        // The scale of the smaller of the two cells: the one that grows.
        double grown = std::numeric_limits<double>::infinity();
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (!picture || node.screenAlpha() <= 0) return;
            if (picture->path().ends_with("/kangaroo2.png")) {
                const Rect hiding = node.maskBox();
                edge = node.screenTransform()(Point{hiding.left, hiding.bottom}).x;
            } else if (picture->path().ends_with("/cell.png")) {
                grown = std::min(grown, node.screenTransform().a);
            }
        });
        return std::pair{edge, grown};
    };
    auto [edge, grown] = state();
    int growing = 0;
    for (int moment = 25; moment <= 400; moment += 25) {
        SCOPED_TRACE(testing::Message() << moment << " ms after the tap");
        run.execute(wait(25ms));
        const auto [nowEdge, nowGrown] = state();
        if (nowGrown > grown + 1e-9) {
            EXPECT_LT(nowEdge, edge - 0.5);
            ++growing;
        }
        edge = nowEdge;
        grown = nowGrown;
    }
    EXPECT_GE(growing, 10);
}

// The zoom into the nucleus: from the tap until the close-up is opaque, one nucleus shows, whole, growing out of
// the cell's own; never the fading-in close-up as a pale disc round a smaller nucleus.
TEST(ZoomingIn, OneWholeNucleusGrowsOutOfTheCell) {
    PageRun run(pageNamed("c_0_2_2"));
    run.execute(wait(300ms) + tap(at(-14, -63)));
    for (int moment = 10; moment <= 1500; moment += 10) {
        run.execute(wait(10ms));
        SCOPED_TRACE(testing::Message() << moment << " ms after the tap");
        double opaque = 0;
        std::set<std::tuple<long, long, long>> poses;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const Picture* picture = node.asPicture();
            if (!picture || node.screenAlpha() <= 0 || !picture->path().ends_with("/kernel.png")) return;
            opaque = std::max(opaque, node.screenAlpha());
            const Affine m = node.screenTransform();
            // Its scale and its place on the screen, to a hundredth and a tenth of a unit.
            poses.emplace(std::lround(m.a * 100), std::lround(m.tx * 10), std::lround(m.ty * 10));
        });
        EXPECT_GE(opaque, 0.99);
        EXPECT_EQ(poses.size(), 1U);
    }
}

// The sets light in turn, changing slowly; the parent named below the chart is the one whose set is lit at full
// strength, and never both at once (the incoming name faded in over the one still shown).
TEST(SetsInTurn, OneParentIsNamedAtATimeWithTheSetLitInFull) {
    for (const char* name : {"c_0_1_10", "c_0_1_10_2"}) {
        PageRun run(pageNamed(name));
        std::set<std::string> named;
        for (int moment = 0; moment <= 9000; moment += 20) {
            SCOPED_TRACE(testing::Message() << name << " at " << moment << " ms");
            const double father = shownAlpha(run, "/fromFatherName.png");
            const double mother = shownAlpha(run, "/fromMotherName.png");
            EXPECT_FALSE(father > 0 && mother > 0);
            if (father > 0) {
                EXPECT_DOUBLE_EQ(father, 1);
                EXPECT_DOUBLE_EQ(shownAlpha(run, "/male-copy.png"), 1);
                named.insert("father");
            }
            if (mother > 0) {
                EXPECT_DOUBLE_EQ(mother, 1);
                EXPECT_DOUBLE_EQ(shownAlpha(run, "/female-copy.png"), 1);
                named.insert("mother");
            }
            run.execute(wait(20ms));
        }
        EXPECT_EQ(named.size(), 2U);
    }
}

// In the last moments before the name changes, the slow change underneath is half done, but nothing of it shows:
// the chart looks as it does while the named parent's set has been lit for a while, and the other parent's set does
// not glow through the shade.
TEST(SetsInTurn, TheSetToComeDoesNotShowThroughBeforeItsName) {
    const auto differingPixels = [](const Surface& steady, const Surface& now) {
        int differing = 0;
        for (int y = 0; y < steady->h; ++y) {
            const auto* a =
                static_cast<const std::uint8_t*>(steady->pixels) + static_cast<std::ptrdiff_t>(y) * steady->pitch;
            const auto* b =
                static_cast<const std::uint8_t*>(now->pixels) + static_cast<std::ptrdiff_t>(y) * now->pitch;
            for (int x = 0; x < steady->w * 4; x += 4) {
                for (int channel = 0; channel < 3; ++channel) {
                    if (std::abs(a[x + channel] - b[x + channel]) > 16) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        return differing;
    };
    PageRun run(pageNamed("c_0_1_10"));
    Millis now{};
    const auto shotAt = [&](Millis moment) {
        run.execute(wait(moment - now));
        now = moment;
        return run.shot(2);
    };
    // The mother is named from 1500 ms to 3500 ms, the father from then to 5500 ms, and each set has been lit alone
    // for a while 600 ms before its name goes.
    for (const Millis handOver : {3500ms, 5500ms}) {
        const Surface steady = shotAt(handOver - 600ms);
        for (const Millis before : {200ms, 20ms}) {
            EXPECT_EQ(differingPixels(steady, shotAt(handOver - before)), 0)
                << (handOver - before).count() << " ms";
        }
    }
}

TEST(Fertilization, NoGameteIsCalledHaploidOnceTheNucleiStartToFuse) {
    const auto haploidCaptions = [](const PageRun& run) {
        int shown = 0;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const auto* text = dynamic_cast<const Text*>(&node);
            if (text && text->text() == "haploid" && node.screenAlpha() > 0) ++shown;
        });
        return shown;
    };
    PageRun run(pageNamed("c_0_1_12"));
    run.execute(wait(3s));
    EXPECT_EQ(haploidCaptions(run), 1);
    // The nuclei start to fuse 4250 ms in.
    run.execute(wait(1250ms));
    EXPECT_EQ(haploidCaptions(run), 0);
}

} // namespace
} // namespace sporivex::probe
