#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sporivex::probe {
namespace {

// The two "chromosome" captions of the close-up slide out from under each other and back. Each one that shows is
// whole at every moment: none shows only some of its letters beside the other, and none is printed over the other.
// Apart, each leads to its own copy, and no leader shows without its caption.
TEST(ChromosomeCloseUp, EachCaptionShowsWholeOrNotAtAll) {
    PageRun run(pageNamed("c_1_1_18"));
    int seenTwo = 0;
    for (Millis now{}; now <= 8000ms; now += 25ms) {
        const std::vector<Sighting> seen = sightings(run.subject());
        int showing = 0;
        std::vector<const Sighting*> shownCaptions;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].text != "chromosome" || seen[i].alpha == 0) continue;
            // The letters stand a little inside the text's box.
            const double left = seen[i].centre.x - seen[i].size.width / 2 + 2;
            const double right = seen[i].centre.x + seen[i].size.width / 2 - 2;
            bool isHidden = false;
            bool isCut = false;
            for (std::size_t j = i + 1; j < seen.size(); ++j) {
                const Sighting& over = seen[j];
                // What hides words: a caption's opaque pill, or the white laid over one.
                const bool isOpaque = over.shape == "line" || over.file.ends_with("/chromosomeCaption.png") ||
                                      over.file.ends_with("/chromosomeCaption cover.png");
                if (over.alpha == 0 || !(isOpaque || over.text == "chromosome")) continue;
                if (std::abs(over.centre.y - seen[i].centre.y) > 5) continue;
                const double from = std::max(left, over.centre.x - over.size.width / 2);
                const double to = std::min(right, over.centre.x + over.size.width / 2);
                if (to <= from) continue;
                const bool isAll = from == left && to == right;
                if (isAll && isOpaque && over.alpha == 1) isHidden = true;
                // Two captions that lie exactly over each other read as one.
                const bool isOnIt = over.text && std::abs(over.centre.x - seen[i].centre.x) < 0.5;
                if (!isAll || (over.text && !isOnIt)) isCut = true;
            }
            if (isHidden) continue;
            ++showing;
            shownCaptions.push_back(&seen[i]);
            EXPECT_FALSE(isCut) << "at " << now.count() << " ms, the caption at x " << seen[i].centre.x;
        }
        // A leader runs from under a caption that shows straight down to the top of its copy, which stands 17
        // right of the right copy's words and 14 left of the left one's.
        for (const Sighting& one : seen) {
            const bool isRight = one.file.ends_with("/chromosomeCaption leader right.png");
            if (one.alpha == 0 || !(isRight || one.file.ends_with("/chromosomeCaption leader left.png"))) continue;
            const double x = one.centre.x + (isRight ? 17 : -14);
            EXPECT_TRUE(std::ranges::any_of(
                shownCaptions,
                [x](const Sighting* caption) { return std::abs(caption->centre.x - x) < caption->size.width / 2; }))
                << "at " << now.count() << " ms, the leader to x " << x;
        }
        if (showing == 2) ++seenTwo;
        run.execute(wait(25ms));
    }
    // Parted, each copy has its caption for a while.
    EXPECT_GT(seenTwo, 40);
}

} // namespace
} // namespace sporivex::probe
