// The contractile ring's label, wherever it lies below the cell, must lead the eye to the ring itself.

#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sporivex::probe {
namespace {

// The leader's dot must sit on a bottom bundle of each ring strip that shows: under the membrane at the bottom of
// the furrow, not short of it and not in the clear middle. The furrow is flattened on some of these moments, and
// the strip with it, so the dot is measured against the strip as it stands.
TEST(Cytokinesis, TheRingLabelsLeaderEndsOnTheBottomBundle) {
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
    for (const Case& each : cases) {
        PageRun run(pageNamed(each.page));
        run.execute(wait(each.at));
        const auto seen = sightings(run.subject());
        std::vector<Sighting> strips;
        std::vector<Point> dots;
        for (const Sighting& one : seen) {
            if (one.file.ends_with("/cellMembrane3.png") && one.alpha > 0.5) strips.push_back(one);
            if (one.shape == "circle" && one.alpha > 0.5) dots.push_back(one.centre);
        }
        ASSERT_FALSE(strips.empty()) << each.page << " at " << each.at.count();
        for (const Sighting& strip : strips) {
            const bool isLed = std::ranges::any_of(dots, [&](Point dot) {
                const double along = (dot.y - strip.centre.y) / (strip.size.height / 2);
                return std::abs(dot.x - strip.centre.x) < strip.size.width && along > 0.7 && along < 0.9;
            });
            EXPECT_TRUE(isLed) << each.page << " at " << each.at.count() << " ms, strip at x " << strip.centre.x;
        }
    }
}

} // namespace
} // namespace sporivex::probe
