#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sporivex::probe {
namespace {

// In the close-up each sister chromatid carries its own knot of the centromere. The band that joins the two knots
// into one centromere while the sisters touch fades where it stands as they part and come back, so it must be
// hidden whenever they stand apart, or it would hang alone in the gap between them; and it must show, over both
// halves, whenever they touch. What hides it never shows over the halves, not even for a moment as they start to
// move.
TEST(SisterCentromeres, TheJoinShowsOnlyWhileTheSistersTouch) {
    constexpr double restLeft = 226;
    constexpr double restRight = 257;
    struct Case {
        const char* page;
        bool parts;
    };
    for (const Case& each :
         {Case{"c_1_1_18", true}, Case{"c_1_1_18_2", true}, Case{"c_1_1_18_3", true}, Case{"c_1_1_19", false}}) {
        SCOPED_TRACE(each.page);
        PageRun run(pageNamed(each.page));
        struct Moment {
            Millis now;
            /// How far apart the halves stand.
            double apart;
            double joinAlpha;
            /// How much of the band shows, between the halves.
            double showing;
            bool isOverHalves;
        };
        std::vector<Moment> moments;
        for (Millis now{}; now <= 8000ms; now += 5ms) {
            SCOPED_TRACE(testing::Message() << "at " << now.count() << " ms");
            const std::vector<Sighting> seen = sightings(run.subject());
            run.execute(wait(5ms));
            std::vector<std::size_t> halves;
            std::optional<std::size_t> join;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                if (seen[i].file.ends_with("/chromosomeBig.png")) halves.push_back(i);
                if (seen[i].file.ends_with("/centromerBig.png")) join = i;
            }
            ASSERT_EQ(halves.size(), 2u);
            ASSERT_TRUE(join);
            // While the close-up grows, nothing is yet to be seen.
            if (seen[halves[0]].size.width < 30) continue;

            // At rest the halves stand 31 apart, and the band runs between their knots, from the middle of one to
            // the middle of the other.
            const double left = std::min(seen[halves[0]].centre.x, seen[halves[1]].centre.x);
            const double right = std::max(seen[halves[0]].centre.x, seen[halves[1]].centre.x);
            const double joinY = seen[*join].centre.y;
            const Rect band{restLeft + 1, joinY - 8, restRight - 1, joinY + 10};
            double covered = 0;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                if (seen[i].shape != "line") continue;
                const Rect box = Rect::around(seen[i].centre, seen[i].size);
                if (box.intersected(band).isEmpty()) continue;
                EXPECT_TRUE(i < halves[0] || seen[i].alpha == 0) << "a patch over the halves";
                if (i > *join && box.left <= band.left && box.right >= band.right && box.top <= band.top &&
                    box.bottom >= band.bottom)
                    covered = std::max(covered, seen[i].alpha);
            }
            moments.push_back(
                {now, right - left, seen[*join].alpha, seen[*join].alpha * (1 - covered), *join > halves[1]});
        }
        // The halves stand still at rest; the moment they start to part, they already part as two.
        int apartWhileFading = 0;
        int touching = 0;
        for (std::size_t i = 0; i + 1 < moments.size(); ++i) {
            const Moment& moment = moments[i];
            SCOPED_TRACE(testing::Message() << "at " << moment.now.count() << " ms");
            const double rest = restRight - restLeft;
            if (moment.apart > rest + 0.5 && moment.joinAlpha > 0) {
                ++apartWhileFading;
                EXPECT_EQ(moment.showing, 0) << "the halves " << moment.apart << " apart";
            }
            const bool staysTogether =
                std::abs(moment.apart - rest) < 0.01 && std::abs(moments[i + 1].apart - rest) < 0.01;
            if (staysTogether && moment.joinAlpha == 1) {
                ++touching;
                EXPECT_EQ(moment.showing, 1);
                EXPECT_TRUE(moment.isOverHalves);
            }
        }
        if (each.parts) {
            EXPECT_GT(apartWhileFading, 10);
        }
        EXPECT_GT(touching, 10);
    }
}

// Each picture of the close-up fades on its own, so half faded the sisters' knots and outlines would show through
// the band that joins them. While the close-up fades, one picture of the whole chromosome stands in for them: the
// halves are either fully there or not at all, never shown together with the whole, and from the first moment the
// chromosome shows to the last, one of the two shows.
TEST(SisterCentromeres, TheCloseUpFadesAsOnePicture) {
    struct Case {
        const char* page;
        bool fades;
    };
    for (const Case& each : {Case{"c_1_1_18", true}, Case{"c_1_1_18_2", false}, Case{"c_1_1_18_3", false},
                             Case{"c_1_1_19", false}, Case{"c_1_1_20", true}}) {
        SCOPED_TRACE(each.page);
        PageRun run(pageNamed(each.page));
        int wholeHalfFaded = 0;
        std::optional<Millis> firstShown;
        std::optional<Millis> lastShown;
        std::vector<Millis> missing;
        for (Millis now{}; now <= 8000ms; now += 5ms) {
            SCOPED_TRACE(testing::Message() << "at " << now.count() << " ms");
            const std::vector<Sighting> seen = sightings(run.subject());
            run.execute(wait(5ms));
            double whole = 0;
            double halves = 0;
            double join = 0;
            for (const Sighting& sighting : seen) {
                if (sighting.file.ends_with("/chromosomeBigWhole.png")) whole = std::max(whole, sighting.alpha);
                if (sighting.file.ends_with("/chromosomeBig.png")) {
                    EXPECT_TRUE(sighting.alpha == 0 || sighting.alpha == 1) << "a half at " << sighting.alpha;
                    halves = std::max(halves, sighting.alpha);
                }
                if (sighting.file.ends_with("/centromerBig.png")) join = std::max(join, sighting.alpha);
            }
            if (whole > 0) {
                EXPECT_EQ(halves, 0);
                EXPECT_EQ(join, 0);
            }
            if (whole > 0 && whole < 1) ++wholeHalfFaded;
            if (whole > 0 || halves > 0) {
                if (!firstShown) firstShown = now;
                lastShown = now;
            } else {
                missing.push_back(now);
            }
        }
        ASSERT_TRUE(firstShown);
        for (const Millis now : missing)
            EXPECT_FALSE(now > *firstShown && now < *lastShown) << "nothing shows at " << now.count() << " ms";
        if (each.fades) {
            EXPECT_GT(wholeHalfFaded, 100);
        }
    }
}

} // namespace
} // namespace sporivex::probe
