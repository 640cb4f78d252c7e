// The first pages of meiosis: the zygote, the close-up of the long pair, and the labels of the chromatids.

#include "globals/globals.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sporivex::probe {
namespace {

std::vector<Sighting> shownEndingIn(const Node* root, const std::string& ending) {
    std::vector<Sighting> found;
    for (const Sighting& one : sightings(root))
        if (one.file.ends_with(ending) && one.alpha > 0) found.push_back(one);
    return found;
}

// The zygote shares the egg's picture, so a picture of its own lies over it to show it as a new cell. It must lie
// exactly on the zygote at every moment as that grows out of a point, or the two would show as two cells. Its name
// is a picture apart that never grows: it shows only at its full size, once the cell has grown, and comes in with
// the grey "diploid (2n)" beside it.
TEST(MeiosisIntroduction, TheZygotesOwnPictureGrowsOnTheZygote) {
    PageRun run(pageNamed("c_2_1_03"));
    Millis elapsed{};
    for (const Millis when : {Millis{2200}, Millis{2450}, Millis{2650}, Millis{2800}, Millis{2950}}) {
        SCOPED_TRACE(testing::Message() << when.count() << " ms");
        run.execute(wait(when - elapsed));
        elapsed = when;
        const std::vector<Sighting> eggs = shownEndingIn(run.subject(), "/ovum.png");
        const std::vector<Sighting> overlays = shownEndingIn(run.subject(), "/zygote.png");
        ASSERT_EQ(overlays.size(), 1U);
        // The egg of the haploid row stands still; the zygote is the one at the overlay's place.
        const auto zygote = std::find_if(eggs.begin(), eggs.end(), [&](const Sighting& one) {
            return std::abs(one.centre.x - overlays[0].centre.x) < 1e-6;
        });
        ASSERT_NE(zygote, eggs.end());
        EXPECT_NEAR(zygote->centre.y, overlays[0].centre.y, 1e-6);
        EXPECT_NEAR(zygote->size.width, overlays[0].size.width, 1e-6);
        EXPECT_NEAR(zygote->size.height, overlays[0].size.height, 1e-6);
        EXPECT_DOUBLE_EQ(zygote->alpha, overlays[0].alpha);

        const std::vector<Sighting> names = shownEndingIn(run.subject(), "/zygote_name.png");
        if (zygote->size.height < 88 - 1e-6) {
            EXPECT_TRUE(names.empty());
        }
        for (const Sighting& name : names) {
            EXPECT_NEAR(name.size.width, 200, 1e-6);
            EXPECT_NEAR(name.size.height, 88, 1e-6);
        }
    }
    EXPECT_NEAR(shownEndingIn(run.subject(), "/zygote.png")[0].size.height, 88, 1e-6);
    const std::vector<Sighting> names = shownEndingIn(run.subject(), "/zygote_name.png");
    ASSERT_EQ(names.size(), 1U);
    EXPECT_DOUBLE_EQ(names[0].alpha, 1);
}

double luminance(const Color& color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

// The labels that the student drags on the pachytene close-up are 16 units high, on the stage's background, which
// is lightest in the middle of the screen: there they must still reach 4.5:1. The label that waits for the next
// page is dimmed on purpose and is left out.
TEST(MeiosisIntroduction, TheChromatidLabelsReadClearlyOnTheStage) {
    const Color lightestStage{0x24 / 255.0, 0x50 / 255.0, 0x6E / 255.0};
    for (const char* page : {"c_2_2_10", "c_2_2_10_2"}) {
        SCOPED_TRACE(page);
        PageRun run(pageNamed(page));
        run.execute(wait(Millis{500}));
        DrawList list;
        run.subject()->draw(list);
        int labels = 0;
        for (const DrawItem& item : list) {
            const bool isLabel =
                item.kind == DrawItem::Kind::text &&
                (item.content == "Recombinant chromatids" || item.content == "Non-recombinant chromatids");
            if (!isLabel || item.color.alpha < 0.99) continue;
            ++labels;
            const double contrast = (luminance(item.color) + 0.05) / (luminance(lightestStage) + 0.05);
            EXPECT_GE(contrast, 4.5) << item.content;
        }
        EXPECT_GE(labels, 1);
    }
}

// The close-up of the long pair is shrunk to fit: its pictures keep a margin from the top of the screen and from
// the top of the words, on every shape of screen.
TEST(MeiosisIntroduction, TheLongPairCloseUpKeepsAMarginOnEveryScreen) {
    constexpr double margin = 8;
    for (const char* page : {"c_2_1_19", "c_2_1_19_2"}) {
        for (const char* shape : {"3:2", "16:9", "4:3"}) {
            SCOPED_TRACE(testing::Message() << page << ", " << shape);
            PageRun run(pageNamed(page), deviceShaped(shape));
            run.execute(wait(Millis{0}));
            const Text& narration = *run.frame().narration();
            const double wordsTop = narration.position.y + narration.bounds().top;
            int shown = 0;
            for (const std::string ending : {"/crossedover ch1.png", "/crossedover ch4.png"}) {
                for (const Sighting& one : shownEndingIn(run.subject(), ending)) {
                    if (one.alpha < 0.01) continue;
                    ++shown;
                    const Rect box = Rect::around(one.centre, one.size);
                    EXPECT_GE(box.top, _TOP + margin) << one.file;
                    EXPECT_LE(box.bottom, wordsTop - margin) << one.file;
                }
            }
            EXPECT_EQ(shown, 2);
        }
    }
}

} // namespace
} // namespace sporivex::probe
