// The meiosis test's question on the spindle's anchors: what is drawn as an aster is what the page takes as one.

#include "page/test_page.h"
#include "probe/run.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace sporivex::probe {
namespace {

/// Where the asters and the centrosomes at their roots are drawn on the screen: the middle of every pixel of their
/// pictures that shows.
std::vector<Point> drawnAsters(const Node& page) {
    std::vector<Point> drawn;
    forEachLeaf(page, [&](const Node& leaf) {
        const Picture* picture = leaf.asPicture();
        if (!picture || !(picture->path().ends_with("/asters.png") || picture->path().ends_with("/centrosome.png")))
            return;
        const Surface pixels = sharedResources().decodePicture(picture->path());
        const Rect box = leaf.bounds();
        const Affine toScreen = leaf.screenTransform();
        for (int y = 0; y < pixels->h; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
            for (int x = 0; x < pixels->w; ++x) {
                if (row[4 * x + 3] < 32) continue;
                drawn.push_back(toScreen(Point{box.left + box.width() * (x + 0.5) / pixels->w,
                                               box.top + box.height() * (y + 0.5) / pixels->h}));
            }
        }
    });
    return drawn;
}

/// The two unseen targets at the poles, on the screen.
std::vector<Rect> asterTargets(const Node& page) {
    std::vector<Rect> targets;
    forEachLeaf(page, [&](const Node& leaf) {
        const Picture* picture = leaf.asPicture();
        if (!picture || !picture->path().ends_with("/marker.png")) return;
        const Rect box = leaf.bounds();
        const Affine toScreen = leaf.screenTransform();
        const Point topLeft = toScreen(Point{box.left, box.top});
        const Point bottomRight = toScreen(Point{box.right, box.bottom});
        targets.push_back({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    });
    return targets;
}

// Every ray of both asters, and all that is seen of the centrosome at its root, lies inside a target with room to
// spare, and a tap on the outermost parts of each, its tips above, below and at the membrane and the inner side of
// its centrosome, finds that aster: two such taps end the page with no mistake.
TEST(MeiosisQuestions, EveryPartOfAnAsterIsATapOnIt) {
    for (const std::string shape : {"3:2", "16:9", "4:3"}) {
        SCOPED_TRACE(shape);
        std::array<std::vector<Point>, 2> extremes;
        {
            PageRun run(pageNamed("c_2_3_10"), deviceShaped(shape));
            const std::vector<Rect> targets = asterTargets(*run.subject());
            ASSERT_EQ(targets.size(), 2U);
            const std::vector<Point> drawn = drawnAsters(*run.subject());
            ASSERT_GT(drawn.size(), 200U);
            constexpr double room = 1.5;
            for (std::size_t side = 0; side < 2; ++side) {
                const Rect& target = targets.at(side);
                const Rect inner{target.left + room, target.top + room, target.right - room, target.bottom - room};
                std::vector<Point> own;
                for (const Point& point : drawn) {
                    if (std::abs(point.x - (target.left + target.right) / 2) < 60) own.push_back(point);
                }
                ASSERT_FALSE(own.empty());
                for (const Point& point : own)
                    EXPECT_TRUE(inner.contains(point)) << "drawn at " << point.x << ", " << point.y;
                const auto most = [&](auto key) {
                    return *std::max_element(own.begin(), own.end(),
                                             [&](Point a, Point b) { return key(a) < key(b); });
                };
                extremes.at(side) = {most([](Point p) { return -p.y; }), most([](Point p) { return p.y; }),
                                     most([](Point p) { return -p.x; }), most([](Point p) { return p.x; })};
            }
        }
        for (std::size_t i = 0; i < 4; ++i) {
            PageRun run(pageNamed("c_2_3_10"), deviceShaped(shape));
            const Point left = extremes[0][i];
            const Point right = extremes[1][i];
            run.execute("tap " + std::to_string(left.x) + " " + std::to_string(left.y));
            run.execute("tap " + std::to_string(right.x) + " " + std::to_string(right.y));
            run.execute(wait(1s));
            EXPECT_EQ(run.ends().size(), 1U)
                << "taps at " << left.x << ", " << left.y << " and " << right.x << ", " << right.y;
            EXPECT_EQ(dynamic_cast<const TestPage&>(*run.page()).incorrectNum(), 0);
        }
    }
}

} // namespace
} // namespace sporivex::probe
