// The spindle lines the chromosomes up.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// Builds the page's cell, and answers the motion that brings its chromosomes onto the plate.
Script metaphaseCell(Page& page, Step step) {
    auto& cell = page.layer(stretched);
    metaphasePlate(cell);
    const Nodes fibers = cellWithSpindle(cell, step);
    const Duplicated chromosomes = duplicatedChromosomes(cell, step);
    stageColumns(page, Stage::metaphase);
    return together(swingFibers(fibers, Step::aligned, 1s), chromosomes.lineUp(1s));
}

Lesson c_1_1_25() {
    auto page = LearnPage::make(folder);
    const Script alignment = metaphaseCell(*page, Step::caught);

    page->script(together(sequence(hold().after(1s), alignment), hold().after(2500ms)));
    return {std::move(page),
            "Back in the animal cell, metaphase begins. The two poles pull on each chromosome as in a tug-of-war. "
            "The pulls balance halfway, so the chromosomes line up in the dashed band: the metaphase plate, an "
            "imaginary plane across the middle of the cell.",
            "1.1.25",
            smallFont};
}

Lesson c_1_1_25_2() {
    auto page = LearnPage::make(folder);
    metaphaseCell(*page, Step::aligned);

    page->script(hold().after(2s));
    return {std::move(page),
            "A chromosome moves toward an MTOC as the microtubules between them shorten, while those from the "
            "opposite MTOC grow longer.",
            "1.1.25-2"};
}

} // namespace

Chapter metaphaseLessons() { return {PAGE(c_1_1_25), PAGE(c_1_1_25_2)}; }

} // namespace sporivex::mitosis
