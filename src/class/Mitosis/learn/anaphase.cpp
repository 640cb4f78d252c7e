// Anaphase and telophase: the sisters part, and a nucleus forms around each set.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"
#include "class/furrow.h"

namespace sporivex::mitosis {
namespace {

using namespace dividing;

// A close-up opens out of the lowest chromosome.
Lesson c_1_1_26() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithSpindle(cell, Step::aligned);
    duplicatedChromosomes(cell, Step::aligned);
    fibersOnToKinetochores(cell).posed({.alpha = 1});
    // The page before ends on the plate behind the cytoplasm: here it fades, rather than vanishing at the turn.
    auto& plateLeaving = metaphasePlate(cell).toBack();

    auto& inset = page->layer({.x = _CX - 56, .y = _CY + 11, .xScale = 0.2, .yScale = 0.2, .alpha = 0});
    inset.row("base4", {853, 1058}, at(0, -25));
    inset.row("innerplate2", {371, 282}, at(-4, -25));
    // The cohesin that holds the sisters at the centromere: whole as the close-up opens, then giving way.
    const auto cohesin = [&inset](const std::string& name) -> Node& {
        return inset.row("centromere cohesin " + name, {371, 282}, at(-4, -25));
    };
    const Nodes whole{cohesin("whole")};
    // As many as there are pictures of the rings giving way.
    constexpr int breakingSteps = 3;
    std::vector<Nodes> breaking;
    for (int step = 1; step <= breakingSteps; ++step)
        breaking.push_back(Nodes{cohesin("breaking " + std::to_string(step)).hidden()});
    const Nodes cut{cohesin("cut").hidden()};
    auto& outerPlates = inset.row("outerplate2", {411, 243}, at(-4, -25));
    inset.row("tubule2", {851, 219}, at(0, -25));
    stageColumns(*page, Stage::anaphase);

    const Script open = scaleTo(inset, 0.8).moveTo(at(-199, -140)).fadeIn().over(1s);
    // Once the close-up is open, the rings break in a few steps, a tenth of a second each.
    const Script breaks =
        sequence(hold(1s), hide(whole), furrow::stepThrough({}, breaking, breakingSteps * 100ms), show(cut));
    page->script(sequence(beside(sequence(open, blink(outerPlates, 0, 1, 500ms)), breaks),
                          beside(fadeOut(plateLeaving).over(500ms)),
                          hold().after(2500ms)));
    return {std::move(page),
            "Anaphase begins as cohesin, the protein that joins the sister chromatids, breaks down. Once parted, "
            "each sister is a daughter chromosome.",
            "1.1.26"};
}

Lesson c_1_1_26_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    const Nodes fibers = cellWithSpindle(cell, Step::aligned);
    const Nodes joined{duplicatedChromosomes(cell, Step::aligned).all(),
                       fibersOnToKinetochores(cell).posed({.alpha = 1})};
    const SettingOff bent(cell, Step::aligned);
    bent.bent.hidden();
    stageColumns(*page, Stage::anaphase);

    Scripts pulls;
    for (std::size_t i = 0; i < chromatidCount; ++i) pulls.push_back(pullToPole(bent, fibers, i));
    page->script(sequence(hold().after(500ms), hide(joined), beside(pulls), hold().after(1500ms)));
    return {std::move(page),
            "The kinetochore microtubules shorten and pull the daughter chromosomes, centromere first, to opposite "
            "poles. Each pole gets four.",
            "1.1.26_2"};
}

Lesson c_1_1_26_3() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithPoles(cell);
    const Nodes fibers{polarFibers(cell), kinetochoreFibers(cell, Step::pulled)};
    // Only the kinetochore microtubules break down here: a second picture of the polar ones, over the one that
    // fades, keeps them until telophase.
    polarFibers(cell);
    const Nodes straight = Nodes{chromatids(cell, released), ownCentromeres(cell, released)}.hidden();
    const Nodes bent = bentChromatids(cell, Step::pulled);
    const std::vector<Nodes> straightening = straighteningChromatids(cell);
    stageColumns(*page, Stage::anaphase);

    // The chromatids straighten out through pictures between the two forms, rather than show both at once.
    page->script(sequence(hold().after(500ms),
                          beside(furrow::reshape({fibers, bent}, straight, {bent, straight}, straightening)),
                          hold().after(500ms)));
    return {std::move(page),
            "The kinetochore microtubules break down as they pull. By the end of anaphase they are gone, and each "
            "half of the cell holds four chromosomes.",
            "1.1.26_3"};
}

Lesson c_1_1_27() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    membrane(cell);
    // As the new envelopes form, the rays of each aster that lean inward draw back clear of them. The shorter
    // rays come in beneath the spindle's, which then fade: the rays they share never dim.
    auto& telophaseRays = asters(cell, telophaseAsters).hidden();
    auto& spindleRays = asters(cell);
    centrosomes(cell);
    // The polar microtubules that anaphase left come apart as the chromosomes gather.
    Node& polar = polarFibers(cell);
    const Nodes envelopes = formingEnvelopes(cell);
    const Nodes chromosomes = chromatids(cell, released);
    const Nodes own = ownCentromeres(cell, released);
    stageColumns(*page, Stage::telophase);

    page->script(sequence(hold().after(500ms),
                          beside(gatherEach(chromosomes, own, 750ms), fadeOut(polar).over(1250ms)),
                          hold().after(1s),
                          beside(stagger(500ms, fadeIn(envelopes))),
                          beside(fadeIn(telophaseRays).over(500ms), fadeOut(spindleRays).after(500ms).over(1s)),
                          hold().after(2500ms)));
    return {std::move(page),
            "In telophase a full set of four chromosomes gathers at each pole as the spindle comes apart. Piece by "
            "piece, a new nuclear envelope forms around each group.",
            "1.1.27"};
}

Lesson c_1_1_27_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithTwoNuclei(cell);
    ownCentromeres(cell, gathered);
    const Nodes both = nucleoli(cell).hidden();
    stageColumns(*page, Stage::telophase);

    page->script(fadeIn(both).after(1s));
    return {std::move(page),
            "A nucleolus appears again in each new nucleus and goes back to making ribosomes. Telophase is like "
            "prophase run backward.",
            "1.1.27-2"};
}

Lesson c_1_1_27_3() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    const Nodes rods = cellWithTwoNuclei(cell);
    const Nodes beads = ownCentromeres(cell, gathered);
    // While the rods fade into the threads, each uncoils through the pictures of its thread coiling up, from the
    // last, so that no moment shows a rod and a coil at once.
    std::vector<Nodes> uncoiling(furrow::inBetweenCount);
    for (std::size_t i = 0; i < chromatidCount; ++i) {
        const std::vector<Nodes> own = unwindingChromatid(cell, i);
        for (std::size_t step = 0; step < own.size(); ++step) uncoiling.at(step).add(own[step]);
    }
    // The centromeres lie over the uncoiling pictures, and fade while each rod is still whole enough to hold one.
    for (Node& bead : beads) bead.toFront();
    nucleoli(cell);
    const Nodes threads = chromatin(cell).hidden();
    stageColumns(*page, Stage::telophase);

    page->script(sequence(hold().after(1s),
                          beside(furrow::reshape(rods, threads, Nodes{rods, threads}, uncoiling, {}),
                                 fadeOut(beads).over(defaultTweenTime / 2)),
                          hold().after(1s)));
    return {std::move(page),
            "The chromosomes unwind into chromatin, so their genes can be read again. Mitosis is complete: one "
            "nucleus has become two identical ones.",
            "1.1.27-3"};
}

} // namespace

Chapter anaphaseLessons() {
    return {PAGE(c_1_1_26), PAGE(c_1_1_26_2), PAGE(c_1_1_26_3), PAGE(c_1_1_27), PAGE(c_1_1_27_2), PAGE(c_1_1_27_3)};
}

} // namespace sporivex::mitosis
