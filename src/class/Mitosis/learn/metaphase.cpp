// The spindle lines the chromosomes up.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// Builds the page's cell, and answers the motion that brings its chromosomes onto the plate.
struct MetaphaseCell {
    Script alignment;
    /// The plate's edges again, over the cell, whose cytoplasm veils the plate itself.
    Node& plateEdges;
    /// Shown once the fibers stand where they hold the chromosomes on the plate.
    Nodes reaches;
};

MetaphaseCell metaphaseCell(Page& page, Step step) {
    auto& cell = page.layer(stretched);
    metaphasePlate(cell);
    const Nodes fibers = cellWithSpindle(cell, step);
    const Duplicated chromosomes = duplicatedChromosomes(cell, step);
    const Nodes reaches = fibersOnToKinetochores(cell);
    auto& edges = cell.row("class/img_2_1/metaphase plate edges", {120, 870}, at(-10, -31));
    Script alignment = together(swingFibers(fibers, Step::aligned, 1s), chromosomes.lineUp(1s));
    if (step == Step::caught) alignment = together(alignment, SistersSideBySide(cell).lineUp(chromosomes, 1s));
    stageColumns(page, Stage::metaphase);
    return {alignment, edges, reaches};
}

Lesson c_1_1_25() {
    auto page = LearnPage::make(folder);
    const MetaphaseCell cell = metaphaseCell(*page, Step::caught);
    cell.plateEdges.hidden();
    // The reaches ride on the top chromosome's kinetochores as it settles, and show as its fibers' ends pass
    // under its arms.
    shiftReaches(cell.reaches, topShiftWhenCaught());

    // The plate's edges stand out only once the chromosomes have settled between them: drawn over the cell, they
    // would otherwise run down a moving chromatid like a split. The alignment ends at 2.5 s.
    page->script(together(sequence(hold().after(1s), together(cell.alignment, settleReaches(cell.reaches, 1s))),
                          fadeIn(cell.plateEdges).after(2500ms).over(400ms),
                          fadeIn(cell.reaches).after(2000ms).over(150ms),
                          hold().after(2500ms)));
    return {std::move(page),
            "Back in the animal cell, metaphase begins. The two poles pull on each chromosome as in a tug-of-war. "
            "The pulls balance halfway, so the chromosomes line up in the dashed band: the metaphase plate, an "
            "imaginary plane across the middle of the cell.",
            "1.1.25",
            smallFont};
}

Lesson c_1_1_25_2() {
    auto page = LearnPage::make(folder);
    const MetaphaseCell cell = metaphaseCell(*page, Step::aligned);
    cell.reaches.posed({.alpha = 1});

    // The next page has no plate: its edges fade back into the cytoplasm as this one ends.
    page->script(together(hold().after(2s), fadeTo(cell.plateEdges, 0).after(2s).over(500ms)));
    return {std::move(page),
            "Microtubules that shorten tug a chromosome toward their MTOC, while those from the other MTOC grow. "
            "The tugs trade sides, so it stays on the plate.",
            "1.1.25-2"};
}

} // namespace

Chapter metaphaseLessons() { return {PAGE(c_1_1_25), PAGE(c_1_1_25_2)}; }

} // namespace sporivex::mitosis
