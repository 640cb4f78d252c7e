// Moments of the chromosome pages where two pictures hand over to each other.

#include "pages/shown_pictures.h"
#include "probe/run.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

namespace sporivex::probe {
namespace {

/// The highest alpha at which a picture of `file` shows, 0 if none does.
double shownAlpha(const PageRun& run, std::string_view file) {
    double alpha = 0;
    for (const ShownPicture& one : picturesShown(run.subject()))
        if (one.file.ends_with(file)) alpha = std::max(alpha, one.alpha);
    return alpha;
}

TEST(KaryotypeBuilder, APlacedChromosomeShowsOnceWhileItSettlesIntoItsSlot) {
    PageRun run(pageNamed("c_0_2_3"));
    run.execute(wait(600ms) + drag(at(47, -1), at(-199, 76)));
    // While the dropped chromosome glides onto its straightened picture, only it shows.
    for (const Millis step : {50ms, 50ms, 50ms}) {
        run.execute(wait(step));
        EXPECT_GE(shownAlpha(run, "/chb1a.png"), 0.95);
        EXPECT_LE(shownAlpha(run, "/ch1.png"), 0.05);
    }
    // This one is bent and crosses its straightened picture at the centromere: the two never show clearly at
    // once, or they would read as one chromosome of two chromatids.
    for (int step = 0; step < 13; ++step) {
        run.execute(wait(25ms));
        EXPECT_LE(std::min(shownAlpha(run, "/chb1a.png"), shownAlpha(run, "/ch1.png")), 0.15);
    }
    // Half a second after the drop, the one has faded into the other.
    run.execute(wait(35ms));
    EXPECT_EQ(shownAlpha(run, "/chb1a.png"), 0);
    EXPECT_EQ(shownAlpha(run, "/ch1.png"), 1);
}

TEST(Fertilization, NoGameteIsCalledHaploidOnceTheNucleiStartToFuse) {
    const auto haploidCaptions = [](const PageRun& run) {
        int shown = 0;
        forEachLeaf(*run.subject(), [&](const Node& node) {
            const auto* text = dynamic_cast<const Text*>(&node);
            if (text && text->text() == "haploid" && node.screenAlpha() > 0) ++shown;
        });
        return shown;
    };
    PageRun run(pageNamed("c_0_1_12"));
    run.execute(wait(3s));
    EXPECT_EQ(haploidCaptions(run), 1);
    // The nuclei start to fuse 4250 ms in.
    run.execute(wait(1250ms));
    EXPECT_EQ(haploidCaptions(run), 0);
}

} // namespace
} // namespace sporivex::probe
