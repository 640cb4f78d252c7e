// How a plant cell, which has no centrosomes, marks where it will divide.

#include "class/Mitosis/scenes/setting.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "page/page.h"

namespace sporivex::mitosis {
namespace {

Point cellCentre() { return at(0, -35); }
Point nearTheWall() { return at(22, 47); }

/// Answers the nucleus.
Node& plantCell(Layer& page, Point nucleusPlace) {
    page.row("cellBase", {673, 977}, cellCentre());
    return page.row("nucleus3", {423, 423}, nucleusPlace).scaled(0.65);
}

/// Once the nucleus has left the wall, the sap fills the pocket of cytoplasm that held it there.
Node& refilledPocket(Layer& page) { return page.row("cellBase refilled", {673, 977}, cellCentre()); }

Node& cytoplasmSheet(Layer& page) { return page.row("New Cell Membrane", {636, 70}, cellCentre()); }

Lesson c_1_1_24() {
    auto page = LearnPage::make(folder);
    plantCell(*page, nearTheWall());

    page->script(hold(2s));
    return {std::move(page),
            "Most plant cells build their spindle without centrosomes. They get ready in an extra phase just "
            "before prophase, called preprophase.",
            "1.1.24"};
}

Lesson c_1_1_24_2() {
    auto page = LearnPage::make(folder);
    auto& nucleus = plantCell(*page, nearTheWall());
    auto& refilled = refilledPocket(*page).hidden();
    // The pocket sinks back into the cytoplasm along the wall as the sap closes in behind the nucleus, through
    // pictures shown in turn over the refill's fade, so that no faded outline of it shows over the sap.
    const std::vector<Nodes> sinking = furrow::addInBetweens(*page, "cellBase refilled", {673, 977}, cellCentre());
    nucleus.toFront();

    page->script(together(moveTo(nucleus, cellCentre()).over(2s),
                          fadeIn(refilled).after(500ms).over(1200ms),
                          sequence(hold(500ms), furrow::stepThrough(Nodes{refilled}, sinking, 1200ms))));
    return {std::move(page),
            "The vacuole, a large sac of sap, presses the nucleus to one side. So first the nucleus travels along "
            "bridges of cytoplasm to the center.",
            "1.1.24-2"};
}

Lesson c_1_1_24_3() {
    auto page = LearnPage::make(folder);
    auto& nucleus = plantCell(*page, cellCentre());
    refilledPocket(*page);
    nucleus.toFront();
    auto& sheet = cytoplasmSheet(*page).hidden();

    page->script(together(fadeIn(sheet).over(1s), hold(2s)));
    return {std::move(page),
            "Next a sheet of cytoplasm spreads across the vacuole. It holds the nucleus in the middle, just where "
            "the cell will later divide.",
            "1.1.24-3"};
}

Lesson c_1_1_24_4() {
    auto page = LearnPage::make(folder);
    auto& nucleus = plantCell(*page, cellCentre());
    refilledPocket(*page);
    nucleus.toFront();
    cytoplasmSheet(*page);
    const Nodes band = page->table({{"bond1", {633, 30}, cellCentre()},
                                    {"bond2", {636, 32}, cellCentre()},
                                    {"bond3", {634, 32}, cellCentre()},
                                    {"bond4", {636, 32}, cellCentre()}})
                           .hidden();

    page->script(stagger(600ms, fadeIn(band).after(400ms).over(200ms)));
    return {std::move(page),
            "A ring of microtubules, the preprophase band, circles the cell just under its membrane. Seen "
            "edge-on, it shows at each side. It marks where the new cell wall will form.",
            "1.1.24-4"};
}

} // namespace

Chapter plantBandLessons() { return {PAGE(c_1_1_24), PAGE(c_1_1_24_2), PAGE(c_1_1_24_3), PAGE(c_1_1_24_4)}; }

} // namespace sporivex::mitosis
