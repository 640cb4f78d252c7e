#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <map>

namespace sporivex::probe {
namespace {

std::map<std::string, Sighting> picturesAfter(std::string_view page, const Gestures& gestures) {
    PageRun run(pageNamed(page));
    run.execute(gestures);
    std::map<std::string, Sighting> byFile;
    for (const Sighting& seen : sightings(run.subject())) byFile.emplace(seen.file, seen);
    return byFile;
}

TEST(MitosisDivision, ThePlantNucleusComesToRestInTheMiddleOfItsCell) {
    for (const char* page : {"c_1_1_24_2", "c_1_1_24_3", "c_1_1_24_4"}) {
        const auto seen = picturesAfter(page, wait(2s));
        EXPECT_EQ(seen.at("class/img_1_1/nucleus3.png").centre, seen.at("class/img_1_1/cellBase.png").centre)
            << page;
    }
}

TEST(MitosisDivision, AFlickThatFinishesThePinchShowsTwoCells) {
    const auto seen =
        picturesAfter("c_1_2_16_2", press(at(-20, -120)) + move(at(-20, -90)) + release(at(-20, -40)));
    EXPECT_EQ(seen.at("class/img_2_1/27d.png").alpha, 0);
    EXPECT_EQ(seen.at("class/img_2_1/27f.png").alpha, 1);
}

TEST(MitosisDivision, ATappedChromosomeShieldsItsNeighbourUntilAPause) {
    PageRun run(pageNamed("c_1_2_13"));
    const auto centromeresAfterTappingTheOverlap = [&run] {
        run.execute(tap(at(-13, 20.5)) + wait(500ms));
        const auto seen = sightings(run.subject());
        return std::count_if(seen.begin(), seen.end(), [](const Sighting& one) {
            return one.file.ends_with("/centromer.png") && one.alpha > 0;
        });
    };
    EXPECT_EQ(centromeresAfterTappingTheOverlap(), 3);
    EXPECT_EQ(centromeresAfterTappingTheOverlap(), 3);
    run.execute("pause");
    run.execute("resume");
    EXPECT_EQ(centromeresAfterTappingTheOverlap(), 2);
}

} // namespace
} // namespace sporivex::probe
