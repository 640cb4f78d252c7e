// The cell cycle, the mite's cell that the lessons follow, and G1.

#include "class/Mitosis/scenes/growing_cell.h"
#include "class/centrosome_inset.h"
#include "class/chapters.h"
#include "class/chart_widgets.h"
#include "page/page.h"

namespace sporivex::mitosis {
namespace {

using namespace growing;

std::unique_ptr<LearnPage> animalCellPage() {
    auto page = LearnPage::make(folder);
    page->row("class/img_0_1/cell", {878, 887}, at(5, -26));
    return page;
}

/// Answers the stage column.
Node& unlitChart(Group& page) {
    Node& stages = objStage(page, {.shift = 26});
    objTitle(page, {});
    return stages;
}

Script slideIn(Node& column) { return tween(column, {.x = 0}).after(1s); }

Lesson c_1_1_01() {
    auto page = animalCellPage();

    page->script(hold(2s));

    return {std::move(page),
            "Every cell comes from another cell. In the cell cycle, a cell grows, copies its DNA and divides in "
            "two. This is how a body grows, repairs its wounds and replaces worn-out cells.",
            "1.1.1",
            smallFont};
}

Lesson c_1_1_01_2() {
    auto page = animalCellPage();
    auto& phases = objTitle(*page, {}).posed({.x = 40});

    page->script(slideIn(phases));

    return {std::move(page),
            "The cycle is carefully timed: each step must finish before the next begins. It has two main phases, "
            "shown on the right: in interphase the cell gets ready, and in the mitotic (M) phase it divides.",
            "1.1.1_2",
            smallFont};
}

Lesson c_1_1_02() {
    auto page = animalCellPage();
    auto& stages = unlitChart(*page).posed({.x = 70});

    page->script(slideIn(stages));

    return {std::move(page),
            "Interphase has three phases of its own. The cell grows in G1 (first gap), copies its DNA in S "
            "(synthesis) and "
            "grows again in G2 (second gap). G0 is a side road, for cells that stop dividing.",
            "1.1.2",
            smallFont};
}

Lesson c_1_1_03() {
    auto page = LearnPage::make(folder);
    page->picture("mite", {456, 288}, at(120, -16));
    auto& cell = page->picture("class/img_0_1/cell", {207, 216}, at(154, -38)).scaled(0.2).hidden();
    auto& itsNucleus = page->picture("nucleus", {207, 207}, at(-115, -71)).scaled(0.3).hidden();
    unlitChart(*page);

    page->script(zoomIntoMite(cell, itsNucleus));

    return {std::move(page),
            "This female spider mite lives on a leaf and is only half a millimeter long. We will follow one of her "
            "young cells through a whole cycle, because its nucleus holds so few chromosomes.",
            "1.1.3",
            smallFont};
}

Nodes fourChromosomes(Layer& cell) {
    return {part(cell, "pink", {52, 277}, at(-20, -33)),
            part(cell, "darkpink", {52, 277}, at(-35, -33)),
            part(cell, "purple", {52, 334}, at(-70, -38)),
            part(cell, "darkpurple", {52, 335}, at(-85, -38))};
}

Lesson c_1_1_04() {
    auto page = LearnPage::make(folder);
    cellWithNucleus(*page);
    fourChromosomes(*page);
    auto& envelopeLabel = part(*page, "molecularmembrane", {401, 106}, at(-123, 27)).hidden();
    auto& chromosomesLabel = part(*page, "chromosomes", {629, 318}, at(-35, 32)).hidden();
    auto& membraneLabel = part(*page, "cellularmembrane", {634, 108}, at(107, -112)).hidden();
    // Under the label, its leader, which reaches inside the nucleus, below the label's box.
    const Nodes nucleusLabel{page->picture("nucleusLeader", {44, 28}, at(-52, -98)).hidden(),
                             part(*page, "nucleus2", {664, 71}, at(-102, -108)).hidden()};
    nucleolus(*page, at(4, -37));
    centrosome(*page, at(110, -33));
    unlitChart(*page);

    const auto name = [](const Nodes& label) { return fadeIn(label).after(500ms).over(800ms); };
    page->script(
        sequence(name(envelopeLabel).after(1s), name(chromosomesLabel), name(membraneLabel), name(nucleusLabel)));

    return {std::move(page),
            "This mite is diploid (2n = 4): each parent gave her one long purple chromosome and one short pink "
            "one. They are drawn here as rods. They lie in the nucleus, inside a double membrane called the "
            "nuclear envelope.",
            "1.1.4",
            smallFont};
}

Lesson c_1_1_05() {
    auto page = LearnPage::make(folder);
    cellWithNucleus(*page);
    const Nodes chromosomes = fourChromosomes(*page);
    nucleolus(*page, at(4, -37));
    centrosome(*page, at(110, -33));
    const Nodes chromatin = strands(*page, linedUp).hidden();
    stageColumns(*page, Stage::interphase);

    page->script(together(crossFade(chromosomes, chromatin, {.delay = 1s}), hold().after(2500ms)));

    return {std::move(page),
            "Interphase comes first and takes up most of the cycle. All through it, the chromosomes are not really "
            "rods: they lie unwound as thin threads of chromatin, so that the cell can read its genes.",
            "1.1.5",
            smallFont};
}

// One kind after another, a copy slides off each organelle and gets its name.
Lesson c_1_1_06() {
    auto page = LearnPage::make(folder);
    youngCell(*page);
    Scripts copyings;
    for (const Organelle& organelle : organelles()) {
        part(*page, organelle.name, organelle.source, organelle.home);
        auto& copy = part(*page, organelle.name, organelle.source, organelle.home);
        auto& label = part(*page, organelle.label, organelle.labelSource, organelle.labelPlace).hidden();
        copyings.push_back(sequence(moveTo(copy, organelle.copyPlace).over(400ms), fadeIn(label).over(200ms)));
    }
    stageColumns(*page, Stage::G1);

    page->script(sequence(copyings));

    return {std::move(page),
            "In G1 the cell grows, making proteins and more organelles, its working parts. Mitochondria release "
            "energy, the rough and smooth endoplasmic reticulum (RER and SER) build molecules, and Golgi bodies "
            "pack them.",
            "1.1.6",
            smallFont};
}

/// The zoom window, shrunk to lie beside the centrosome.
const Pose besideCentrosome{.x = 300, .y = 100, .xScale = 0.25, .yScale = 0.25, .alpha = 0};

/// A plain window under the centrosome's zoom, where the zoom window stands.
ZoomBacking centrosomeBacking(Layer& page, const Pose& zoom) {
    return zoomBacking(page, zoom, "class/img_2_1/window", {1230, 700.5}, at(2, -5), false);
}

Lesson c_1_1_07() {
    auto page = LearnPage::make(folder);
    youngCell(*page);
    organellePairs(*page);
    auto& lit = litCentrosome(*page, at(126, -37));
    const ZoomBacking backing = centrosomeBacking(*page, besideCentrosome);
    auto& inset = centrosomeInset(*page, 1).window.posed(besideCentrosome);
    stageColumns(*page, Stage::G1);

    page->script(
        sequence(scaleTo(lit, 1.5).after(500ms).over(200ms),
                 scaleTo(lit, 1).over(200ms),
                 together(fadeIn(inset).moveTo({}).scaleTo(1).after(500ms).over(1s), backing.growsIn(500ms, 1s))));

    return {std::move(page),
            "One organelle has a special job in division: the centrosome. It holds two tiny barrels, the mother "
            "and daughter centrioles. Thin protein tubes called microtubules grow out from around them.",
            "1.1.7",
            smallFont};
}

Lesson c_1_1_07_2() {
    auto page = LearnPage::make(folder);
    cellWithNucleus(*page);
    Node& itsNucleolus = nucleolus(*page, at(4, -37));
    centrosome(*page, at(126, -37));
    const Nodes chromatin = strands(*page, linedUp);
    const Nodes organellesShown = organellePairs(*page);
    // A centrosome keeps to the cytoplasm: on its way to the far side it passes behind the nucleus. This copy of
    // the new one makes the trip beneath a nucleus laid exactly over the one the cell picture draws, so that it is
    // hidden just where the nucleus covers it and seen wherever it is in the cytoplasm, over the organelles.
    Node& behind = centrosome(*page, at(126, -37)).hidden();
    nucleus(*page, at(-46, -38));
    // Over the nucleus, beneath what lies in it, a faint copy goes along with it: through the envelope the eye
    // follows it all the way across, while it reads as behind, not in, the nucleus. In the cytoplasm it lies on the
    // copy that shows there whole.
    Node& glimpse = centrosome(*page, at(126, -37)).hidden();
    // Over it again, all that lies on the nucleus: the nucleolus, the chromatin, and the rough ER, which runs on
    // from the envelope.
    itsNucleolus.toFront();
    for (Node& thread : chromatin) thread.toFront();
    for (std::size_t i = 0; i < organelles().size(); ++i) {
        if (organelles()[i].name == "RER")
            for (Node& rer : organellesShown.slice(2 * i, 2)) rer.toFront();
    }
    auto& newCentrosome = centrosome(*page, at(126, -37));
    const ZoomBacking backing = centrosomeBacking(*page, {.alpha = 1});
    const CentrosomeInset inset = centrosomeInset(*page, 2);
    auto& newPair = inset.topPair.hidden();
    stageColumns(*page, Stage::G1);

    constexpr Pose farSide{.x = _CX - 124, .rotation = 180};
    constexpr Millis trip = 1500ms;
    constexpr double throughTheEnvelope = 0.4;
    // The two stand exactly on each other where they change places, at both ends of the trip, with nothing else
    // there between them in the drawing order.
    page->script(sequence(fadeIn(newPair).moveTo(at(-72, 36)).after(1500ms),
                          together(tween(inset.window, besideCentrosome).after(1500ms).over(750ms),
                                   backing.shrinksOut(besideCentrosome, 1500ms, 750ms)),
                          together(tween(newCentrosome, farSide).over(trip),
                                   tween(behind, farSide).over(trip),
                                   tween(glimpse, farSide).over(trip),
                                   show(behind),
                                   fadeTo(glimpse, throughTheEnvelope).atOnce(),
                                   hide(newCentrosome),
                                   sequence(hold(trip), show(newCentrosome), hide({behind, glimpse})))));

    return {std::move(page),
            "As G1 ends, the cell starts to copy its centrioles. That gives it two centrosomes, one for each "
            "future cell.",
            "1.1.7-2"};
}

} // namespace

Chapter cellCycleLessons() {
    return {PAGE(c_1_1_01),
            PAGE(c_1_1_01_2),
            PAGE(c_1_1_02),
            PAGE(c_1_1_03),
            PAGE(c_1_1_04),
            PAGE(c_1_1_05),
            PAGE(c_1_1_06),
            PAGE(c_1_1_07),
            PAGE(c_1_1_07_2)};
}

} // namespace sporivex::mitosis
