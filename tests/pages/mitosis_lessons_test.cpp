// The mite's cell in the first mitosis lessons: what must read truly at every moment.

#include "globals/globals.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sporivex::probe {
namespace {

std::vector<Sighting>::const_iterator lastOf(const std::vector<Sighting>& seen, const char* ending) {
    const auto found =
        std::find_if(seen.rbegin(), seen.rend(), [&](const Sighting& one) { return one.file.ends_with(ending); });
    return found == seen.rend() ? seen.end() : std::prev(found.base());
}

// On its way to the far side the new centrosome keeps to the cytoplasm. It never fades: wherever it overlaps the
// nucleus it is drawn beneath it, and the nucleus beneath its chromatin; in the cytoplasm it is drawn over the
// organelles it crosses. Through the envelope a faint copy of it shows all the way, beneath the chromatin. The
// one that stays keeps its place.
TEST(MitosisLessons, TheNewCentrosomePassesBehindTheNucleus) {
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        SCOPED_TRACE(shape);
        PageRun run(pageNamed("c_1_1_07_2"), deviceShaped(shape));
        const Point home = at(126, -37);
        run.execute(wait(4250ms));
        double lastX = home.x;
        int behind = 0;
        int inTheCytoplasm = 0;
        for (int ms = 4250; ms <= 5800; ms += 10) {
            SCOPED_TRACE(testing::Message() << "at " << ms << " ms");
            const std::vector<Sighting> seen = sightings(run.subject());
            run.execute(wait(10ms));
            const auto nucleus = lastOf(seen, "/nucleus A1.png");
            ASSERT_NE(nucleus, seen.end());
            const Rect nucleusBox = Rect::around(nucleus->centre, nucleus->size);

            // The one that stays is drawn first, under the organelles.
            std::vector<std::vector<Sighting>::const_iterator> shown;
            std::vector<std::vector<Sighting>::const_iterator> faint;
            for (auto one = seen.begin(); one != seen.end(); ++one) {
                if (!one->file.ends_with("/centrioles A1.png") || one->alpha <= 0.01) continue;
                (one->alpha == 1 ? shown : faint).push_back(one);
            }
            ASSERT_EQ(shown.size(), 2U);
            EXPECT_EQ(shown[0]->centre, home);
            const auto crossing = shown[1];
            EXPECT_LE(crossing->centre.x, lastX);
            EXPECT_LT(lastX - crossing->centre.x, 3);
            lastX = crossing->centre.x;
            if (ms < 5750) {
                ASSERT_EQ(faint.size(), 1U);
                EXPECT_LE(faint[0]->alpha, 0.5);
                EXPECT_EQ(faint[0]->centre, crossing->centre);
                EXPECT_LT(nucleus, faint[0]);
                for (auto one = seen.begin(); one != seen.end(); ++one) {
                    if (one->file.find("/chromatin") != std::string::npos) {
                        EXPECT_LT(faint[0], one) << one->file;
                    }
                }
            } else {
                EXPECT_TRUE(faint.empty());
            }

            if (ms >= 5750) {
                // Come out at the far side, it stands over the nucleus again, as on the pages that follow.
                EXPECT_NEAR(crossing->centre.x, at(-124, 0).x, 0.01);
                EXPECT_LT(nucleus, crossing);
                continue;
            }
            // Its box, grown to hold it at any turn.
            const double reach = std::max(crossing->size.width, crossing->size.height) / 2;
            const Rect itsBox = Rect::around(crossing->centre, {2 * reach, 2 * reach});
            if (!nucleusBox.intersected(itsBox).isEmpty()) {
                ++behind;
                EXPECT_LT(crossing, nucleus);
                for (auto one = seen.begin(); one != seen.end(); ++one) {
                    if (one->file.find("/chromatin") != std::string::npos) {
                        EXPECT_LT(nucleus, one) << one->file;
                    }
                }
            } else {
                ++inTheCytoplasm;
                for (const char* organelle : {"/SER.png", "/golgi.png"}) {
                    for (auto one = seen.begin(); one != seen.end(); ++one) {
                        if (one->file.ends_with(organelle)) {
                            EXPECT_LT(one, crossing) << organelle;
                        }
                    }
                }
            }
        }
        EXPECT_GT(behind, 50);
        EXPECT_GT(inTheCytoplasm, 20);
    }
}

// In prophase the nucleolus disappears. Its label never names an empty place: the leader shows only as much as the
// nucleolus it points at, and the words, which stay, show no more than that either, under a patch of the nucleus
// laid over them.
TEST(MitosisLessons, TheNucleolusLabelPointsOnlyAtTheNucleolus) {
    PageRun run(pageNamed("c_1_1_16"));
    const auto alphaOf = [&run](const char* ending) {
        for (const Sighting& one : sightings(run.subject())) {
            if (one.file.ends_with(ending)) return one.alpha;
        }
        ADD_FAILURE() << "no " << ending;
        return 0.0;
    };
    int pointing = 0;
    for (int ms = 0; ms <= 5000; ms += 10) {
        SCOPED_TRACE(testing::Message() << "at " << ms << " ms");
        const double nucleolus = alphaOf("/nucleousUp.png");
        const double leader = alphaOf("/nucleolusLeader.png");
        EXPECT_NEAR(leader, nucleolus, 1e-9);
        EXPECT_LE(alphaOf("/line.png") * (1 - alphaOf("/nucleolusWordsCover.png")), nucleolus + 1e-9);
        if (leader > 0.99) ++pointing;
        run.execute(wait(10ms));
    }
    EXPECT_GT(pointing, 50);
    EXPECT_EQ(alphaOf("/line.png"), 1);
    EXPECT_EQ(alphaOf("/nucleolusLeader.png"), 0);
    // The patch lies over the words.
    const std::vector<Sighting> seen = sightings(run.subject());
    const auto words = lastOf(seen, "/line.png");
    const auto cover = lastOf(seen, "/nucleolusWordsCover.png");
    ASSERT_NE(cover, seen.end());
    EXPECT_LT(words, cover);
}

} // namespace
} // namespace sporivex::probe
