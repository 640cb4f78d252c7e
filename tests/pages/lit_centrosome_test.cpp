// A centrosome that lights up or goes out keeps its one pair of centrioles.

#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sporivex::probe {
namespace {

/// How a centrosome picture draws its pair of centrioles: which pair, and its height and its offset to the right
/// of the picture's middle, as shares of the picture's width.
struct PairDrawing {
    std::string_view file;
    std::string_view look;
    double height;
    double right;
};

constexpr std::array<PairDrawing, 5> pairDrawings{{
    {"class/img_2_1/centrioles A1.png", "pole", 20 / 16.25, 0},
    {"class/img_2_1/centrioles A1 lit.png", "pole", 20 / 16.25, 0},
    {"class/img_2_1/centriole grey higlited.png", "pole", 20 / 20.5, 0},
    {"class/img_1_1/centrioles A1.png", "slim", 22 / 16.25, -2.2 / 16.25},
    {"class/img_1_1/centriole grey higlited.png", "slim", 22 / 20.5, -2.2 / 20.5},
}};

struct PairSeen {
    std::string file;
    std::string_view look;
    Point centre;
    double height;
    double rotation;
    double alpha;
    bool isLit;
};

std::optional<PairSeen> pairOf(const Sighting& one) {
    for (const PairDrawing& drawing : pairDrawings) {
        if (one.file != drawing.file) continue;
        const double turn = one.rotation * std::numbers::pi / 180;
        const double right = drawing.right * one.size.width;
        return PairSeen{one.file,
                        drawing.look,
                        one.centre + Point{right * std::cos(turn), right * std::sin(turn)},
                        drawing.height * one.size.width,
                        one.rotation,
                        one.alpha,
                        one.file.find("higlited") != std::string::npos || one.file.ends_with(" lit.png")};
    }
    return std::nullopt;
}

// While a light fades on or off a centrosome, the plain pair beneath shows through it: the two must be one pair,
// of one look, in one place, size and turn, or the fade shows four centrioles where there are two.
TEST(LitCentrosome, FadesOnAndOffOnePairOfCentrioles) {
    struct Case {
        std::string_view page;
        Gestures before;
        Millis from;
        Millis to;
    };
    const std::vector<Case> cases{
        {"c_1_1_21", {}, 900ms, 1700ms},
        {"c_2_1_21", {}, 900ms, 1700ms},
        {"c_2_1_32", {}, 900ms, 2100ms},
        {"c_2_1_08_2", {}, 5000ms, 5800ms},
        {"c_1_2_03_2", wait(300ms) + tap({366, 123}), 0ms, 1000ms},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.page);
        PageRun run(pageNamed(each.page));
        run.execute(each.before + wait(each.from));
        int fading = 0;
        for (Millis moment = each.from; moment <= each.to; moment += 25ms) {
            std::vector<PairSeen> pairs;
            for (const Sighting& one : sightings(run.subject())) {
                if (one.alpha <= 0) continue;
                if (const auto pair = pairOf(one)) pairs.push_back(*pair);
            }
            for (const PairSeen& light : pairs) {
                if (!light.isLit || light.alpha >= 1 - 1e-6) continue;
                ++fading;
                for (const PairSeen& other : pairs) {
                    const double apart =
                        std::hypot(other.centre.x - light.centre.x, other.centre.y - light.centre.y);
                    if (&other == &light || apart > 15) continue;
                    SCOPED_TRACE(testing::Message()
                                 << light.file << " and " << other.file << " at " << moment.count() << " ms");
                    EXPECT_EQ(other.look, light.look);
                    EXPECT_LT(apart, 0.3);
                    EXPECT_NEAR(other.height, light.height, 0.3);
                    EXPECT_LT(std::abs(std::remainder(other.rotation - light.rotation, 360.0)), 1);
                }
            }
            run.execute(wait(25ms));
        }
        EXPECT_GT(fading, 0);
    }
}

} // namespace
} // namespace sporivex::probe
