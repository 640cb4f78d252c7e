// The second meiotic division: what must stay in sight, and what an opening must not undo.

#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

namespace sporivex::probe {
namespace {

TEST(SecondDivision, TheCytoplasmLiesUnderTheNucleiAndTheChromatin) {
    for (const char* page : {"c_2_1_31", "c_2_1_31_2"}) {
        PageRun run(pageNamed(page));
        const std::vector<Sighting> seen = sightings(run.subject());

        std::vector<std::string> pictures;
        for (const Sighting& one : seen) {
            if (!one.file.empty()) pictures.push_back(one.file);
        }
        ASSERT_GE(pictures.size(), 2U) << page;
        pictures.resize(2);
        EXPECT_THAT(pictures, testing::Each(testing::EndsWith("/27f.png"))) << page;
    }
}

TEST(SecondDivision, ACellDividedDuringTheOpeningStaysDivided) {
    PageRun run(pageNamed("c_2_2_28"));
    run.execute(wait(100ms) + dragBy(at(-130, -88), {0, 40}) + wait(1s));

    std::vector<std::string> outlines;
    for (const Sighting& seen : sightings(run.subject())) {
        const bool isOutline =
            seen.file.find("/27") != std::string::npos || seen.file.find("/cellMembrane") != std::string::npos;
        if (isOutline && seen.alpha > 0) outlines.push_back(seen.file.substr(seen.file.rfind('/') + 1));
    }
    // The left cell's two daughters; the right cell's furrow and ring.
    EXPECT_THAT(outlines, testing::UnorderedElementsAre("27f.png", "27f.png", "27c2.png", "cellMembrane1.png"));
}

} // namespace
} // namespace sporivex::probe
