#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sporivex::probe {
namespace {

// In the close-up each sister chromatid carries its own centromere. The band that joins the two while they lie
// together fades where it stands as they part and come back, so it must be hidden whenever they stand apart, or it
// would hang alone in the gap between them; and it must show whenever they touch.
TEST(SisterCentromeres, TheJoinShowsOnlyWhileTheSistersTouch) {
    for (const char* name : {"c_1_1_18", "c_1_1_18_2", "c_1_1_18_3"}) {
        SCOPED_TRACE(name);
        PageRun run(pageNamed(name));
        int apartWhileFading = 0;
        int touching = 0;
        for (Millis now{}; now <= 8000ms; now += 10ms) {
            const std::vector<Sighting> seen = sightings(run.subject());
            std::vector<const Sighting*> halves;
            const Sighting* join = nullptr;
            for (const Sighting& each : seen) {
                if (each.file.ends_with("/chromosomeBig.png")) halves.push_back(&each);
                if (each.file.ends_with("/centromerBig.png")) join = &each;
            }
            ASSERT_EQ(halves.size(), 2u);
            ASSERT_NE(join, nullptr);
            run.execute(wait(10ms));
            // While the close-up grows, nothing is yet to be seen.
            if (halves[0]->size.width < 30 || join->alpha == 0) continue;

            // At rest the halves stand 31 apart and the band lies between them, about 6 in from each centre.
            const double left = std::min(halves[0]->centre.x, halves[1]->centre.x);
            const double right = std::max(halves[0]->centre.x, halves[1]->centre.x);
            const double restLeft = 226;
            const double restRight = 257;
            const Rect band{restLeft + 6, join->centre.y - 6, restRight - 6, join->centre.y + 9};
            double covered = 0;
            for (const Sighting& each : seen) {
                if (each.shape != "line") continue;
                const Rect box = Rect::around(each.centre, each.size);
                if (box.left <= band.left && box.right >= band.right && box.top <= band.top &&
                    box.bottom >= band.bottom)
                    covered = std::max(covered, each.alpha);
            }
            const double showing = join->alpha * (1 - covered);
            if (right - left > restRight - restLeft + 9) {
                ++apartWhileFading;
                EXPECT_EQ(showing, 0) << "at " << now.count() << " ms, the halves " << right - left << " apart";
            }
            if (std::abs(right - left - (restRight - restLeft)) < 0.01 && join->alpha == 1) {
                ++touching;
                EXPECT_EQ(showing, 1) << "at " << now.count() << " ms";
            }
        }
        EXPECT_GT(apartWhileFading, 10);
        EXPECT_GT(touching, 10);
    }
}

} // namespace
} // namespace sporivex::probe
