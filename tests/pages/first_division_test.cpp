#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

namespace sporivex::probe {
namespace {

TEST(FirstDivision, TheContractileRingIsLabelledAboveTheNarration) {
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        PageRun run(pageNamed("c_2_1_27_3"), deviceShaped(shape));
        run.execute(wait(1s));

        const auto seen = sightings(run.subject());
        const auto label = std::find_if(seen.begin(), seen.end(), [](const Sighting& sighting) {
            return sighting.file.ends_with("/contractileRing.png");
        });
        ASSERT_NE(label, seen.end());
        const Text& narration = *run.frame().narration();
        EXPECT_LE(Rect::around(label->centre, label->size).bottom, narration.position.y + narration.bounds().top)
            << shape;
    }
}

} // namespace
} // namespace sporivex::probe
