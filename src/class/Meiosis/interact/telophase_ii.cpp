#include "class/Meiosis/scenes/four_nuclei.h"
#include "class/Meiosis/scenes/trailing_daughters.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {
namespace {

using namespace parting;

// Each centrosome that is tapped takes down its fibers, and its chromosomes straighten.
Activity c_2_2_26() {
    auto page = InteractionPage::make(folder);
    addLongCells(*page);
    const Spindles spindles(*page, Moment::atPoles);
    // The daughters as the page before leaves them, arms trailing behind their centromeres, and pictures between
    // in which they straighten from that shape.
    const Nodes daughters = addTrailingDaughters(*page, addDaughterChromosomes(*page, Moment::atPoles).hidden());
    daughters.posed({.alpha = 1});
    const Nodes chromatids = addChromatids(*page, Moment::atPoles).hidden();
    const std::vector<Nodes> straightening = addStraighteningTrailingDaughters(*page, daughters);
    // The fiber of the left cell's right pole passes under its chromosome's arm: this carries it on to the
    // kinetochore, and goes when that pole is tapped.
    auto& carried = page->row("microtubule kinetochore reach telophase", {64, 64}, at(-96, 3));
    meiosisIIColumns(*page, Stage::telophase);

    std::vector<Tap> taps;
    for (std::size_t pole = 0; pole < poleCount; ++pole) {
        constexpr Millis fade = 800ms;
        Script down = together(crossFade({boundFor(pole, daughters), spindles.fibersOf(pole)},
                                         boundFor(pole, chromatids),
                                         {.out = fade, .in = fade}),
                               straighten(pole, daughters, chromatids, straightening, fade));
        // Gone before the straightening arm leaves it behind.
        if (pole == 1) down = together(std::move(down), fadeOut(carried).over(300ms));
        taps.push_back({spindles.centrosomeOf(pole), std::move(down)});
    }
    page->opening(fadeOut({spindles.polar, spindles.astral}).over(1s));
    page->tapEach(taps, hold(1s));

    return {std::move(page),
            "Telophase II is the last phase of meiosis. Tap the centrosome at each end of both cells to break down "
            "what is left of the spindles.",
            "2.2.26"};
}

// The chromosomes gather, and each tap on a cell adds to its two envelopes.
Activity c_2_2_26_2() {
    auto page = InteractionPage::make(folder);
    const Nodes cells = addLongCells(*page);
    Spindles(*page, Moment::atPoles).fibers().hidden();
    addDaughterChromosomes(*page, Moment::atPoles).hidden();
    const Nodes chromatids = addChromatids(*page, Moment::atPoles);
    const auto [left, right] = addEnvelopeStages(*page);
    meiosisIIColumns(*page, Stage::telophase);

    const auto builds = [](Node& cell, const Nodes& stages) {
        return TapSteps{cell, {show(stages[1]), show(stages[2]), show(stages[3]), show(stages[4])}};
    };
    page->opening(sequence(gather(chromatids, gatheredPoses(), 500ms), fadeIn({left[0], right[0]}).over(250ms)));
    page->tapSteps({builds(cells[0], left), builds(cells[1], right)}, hold(1s));

    return {std::move(page),
            "Tap each cell four times to build a nuclear envelope, piece by piece, around each set of chromosomes.",
            "2.2.26-2"};
}

// A tap brings back the nucleolus of each nucleus.
Activity c_2_2_26_3() {
    auto page = InteractionPage::make(folder);
    addLongCells(*page);
    addCentrosomes(*page);
    addGatheredChromatids(*page);
    addEnvelopes(*page);
    const Nodes nucleoli = addNucleoli(*page).hidden();
    const Nodes nuclei = addNucleusHitAreas(*page);
    meiosisIIColumns(*page, Stage::telophase);

    std::vector<Tap> taps;
    for (std::size_t pole = 0; pole < poleCount; ++pole) taps.push_back({nuclei[pole], fadeIn(nucleoli[pole])});
    page->tapEach(taps, hold(1s));

    return {std::move(page),
            "Tap each of the four nuclei to bring back its nucleolus, where ribosomes are made.",
            "2.2.26-3"};
}

} // namespace

Chapter telophaseIIActivities() { return {PAGE(c_2_2_26), PAGE(c_2_2_26_2), PAGE(c_2_2_26_3)}; }

} // namespace sporivex::meiosis
