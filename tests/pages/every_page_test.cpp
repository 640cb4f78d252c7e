// What must hold of every page in every catalogue.

#include "app/config.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

namespace sporivex::probe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs each test below once for every page name that pageNames() gathers. The name picks the
// page's listing and its walkthrough: the gestures that finish it, the time it then takes to end,
// and the misses to try. A test plays gestures into a PageRun, then reads the ends, the host's
// happenings or the sightings on the stage. Tests that play the page to its end share
// expectToFinish, which needs a run that has not ended yet.
class EveryPage : public testing::TestWithParam<std::string_view> {
protected:
    // A fatal failure here keeps the test body from running, so the tests use the pointer
    // unchecked.
    void SetUp() override { ASSERT_NE(walkthrough, nullptr) << "the page has no walkthrough"; }

    /// Follows the walkthrough: the page must end when it says, and never again.
    void expectToFinish(PageRun& run, int incorrectNum = 0) const {
        run.execute(walkthrough->gestures);
        // Taken right after the last gesture, as endsAfter counts from there. The pause and resume
        // that follow take no time between them, so they must not shift it; the second round of
        // gestures would show up as a second end.
        const Millis due = stage().timeline.now() + walkthrough->endsAfter;
        run.execute(Gestures{"pause", "resume"} + walkthrough->gestures + wait(20s) + walkthrough->gestures +
                    wait(20s));
        EXPECT_THAT(run.ends(), ElementsAre(due));
        for (const Happening& happening : run.host.happenings) {
            if (happening.incorrectNum) {
                EXPECT_EQ(happening.incorrectNum, incorrectNum);
            }
        }
    }

    const Listing& listing = pageNamed(GetParam());
    const Walkthrough* walkthrough = findWalkthrough(GetParam());
};

TEST_P(EveryPage, EndsOnceAndOnTime) {
    PageRun run(listing);
    run.execute("resume"); // reaches a page that was loaded under the info overlay
    expectToFinish(run);
}

TEST_P(EveryPage, CanBeFinishedAfterAMiss) {
    for (const Miss& miss : walkthrough->misses) {
        SCOPED_TRACE(testing::PrintToString(miss.gestures));
        PageRun run(listing);
        // Long enough for a page that wrongly took the miss as an answer to end.
        run.execute(miss.gestures + Gestures{"pause", "resume"} + wait(10s));
        EXPECT_THAT(run.ends(), IsEmpty());
        expectToFinish(run, miss.incorrectNum);
    }
}

TEST_P(EveryPage, TakesNoTouchesWhilePaused) {
    if (walkthrough->gestures.empty()) return;
    PageRun run(listing);
    // Had the paused touches counted, the page would already be part way through when
    // expectToFinish starts from the first gesture.
    run.execute(Gestures{"pause"} + walkthrough->gestures + wait(10s) + Gestures{"resume"});
    EXPECT_THAT(run.ends(), IsEmpty());
    expectToFinish(run);
}

TEST_P(EveryPage, LeavesNothingBehindWhenDestroyed) {
    const Gestures& gestures = walkthrough->gestures;
    for (const int quarter : {0, 1, 2, 3, 4}) {
        // The second pause grows with the cut: with endsAfter at 1000ms, quarter 2 waits 501ms and
        // quarter 4 waits 1001ms, just past the end.
        for (const Millis pause : {0ms, walkthrough->endsAfter * quarter / 4 + 1ms}) {
            PageRun run(listing);
            const auto cut = gestures.begin() + std::ssize(gestures) * quarter / 4;
            run.execute(Gestures(gestures.begin(), cut) + wait(pause) + Gestures{"destroy"});
            EXPECT_EQ(stage().timeline.nextDue(), std::nullopt);

            // What happened before the destruction is allowed; only what the remaining gestures
            // cause counts.
            run.host.happenings.clear();
            run.execute(Gestures(cut, gestures.end()) + wait(20s));
            EXPECT_THAT(run.host.happenings, IsEmpty());
        }
    }
}

TEST_P(EveryPage, HasItsPicturesAtEveryResolution) {
    PageRun run(listing);
    for (const Miss& miss : walkthrough->misses) run.execute(miss.gestures + wait(1s));
    run.execute(walkthrough->gestures + wait(20s));
    for (const Sighting& seen : sightings(&stage().root)) {
        if (seen.file.empty()) continue;
        for (const Resolution& resolution : config::resolutions) {
            ASSERT_TRUE(std::filesystem::exists(sharedResources().fileOf(resolution.fileOf(seen.file))))
                << seen.file;
        }
        // Pictures that are only stretched a little further are not worth a larger drawing.
        const Size drawn = sharedResources().pictureSize(seen.file).value_or(Size{});
        // A picture drawn 100 wide may be seen at just under 125.
        EXPECT_LT(seen.size.width, drawn.width * 1.25) << seen.file << " is drawn too small";
        EXPECT_LT(seen.size.height, drawn.height * 1.25) << seen.file << " is drawn too small";
    }
}

TEST_P(EveryPage, HasANarrationThatFits) {
    if (listing.section == Section::test) return;
    // Of all platforms, the narration stands lowest on this one.
    const PageRun run(listing, deviceShaped("4:3"));
    const Text& narration = *run.frame().narration();
    EXPECT_GT(narration.text().size(), 20U);
    EXPECT_LE(narration.position.y + narration.bounds().top + narration.extent().height, _BTM) << narration.text();
}

TEST_P(EveryPage, HasAQuestionAndOptionsThatFit) {
    if (listing.section != Section::test) return;
    const PageRun run(listing);
    // Centre and size: the button covers 8 to 45 across and 6 to 42 down, the arrow 436 to 475 and
    // 270 to 309.
    const Rect menuButton = Rect::around({26.5, 24}, {37, 36});
    const Rect nextArrow = Rect::around({455.5, 289.5}, {39, 39});
    for (const Sighting& seen : sightings(run.subject())) {
        if (!seen.text) continue;
        const Rect box = Rect::around(seen.centre, seen.size);
        EXPECT_TRUE(box.left >= 2 && box.right <= 478 && box.top >= 0 && box.bottom <= 320) << *seen.text;
        EXPECT_TRUE(box.intersected(menuButton).isEmpty() && box.intersected(nextArrow).isEmpty()) << *seen.text;
    }
}

std::vector<std::string_view> pageNames() {
    std::vector<std::string_view> names;
    // The views are kept as test parameters, so the names must outlive the run.
    for (const Listing& listing : allPages()) names.push_back(listing.module.name);
    return names;
}

// GoogleTest takes only unique names of letters, digits and underscores here, so page names must
// keep to that.
INSTANTIATE_TEST_SUITE_P(, EveryPage, testing::ValuesIn(pageNames()),
                         [](const auto& page) { return std::string(page.param); });

} // namespace
} // namespace sporivex::probe
