// The student builds two nuclei and pinches the cell in two.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// Where the cell's group stands once it must hold two cells side by side.
constexpr Point roomForTwo{-16, 0};

Activity c_1_2_15() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& body = cellWithPoles(cell).first();
    const Nodes envelopes = formingEnvelopes(cell);
    page->opening(moveEach(chromatids(cell, released), gathered, 750ms));
    page->tapToAdvance(body, together(stagger(500ms, fadeIn(envelopes)), hold().after(2500ms)));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "Tap the cell to begin telophase and build a new nuclear envelope around each group of chromosomes.",
            "1.2.15"};
}

Activity c_1_2_15_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithTwoNuclei(cell);
    const Nodes both = nucleoli(cell).hidden();
    auto& left = page->hitCircle(at(-90, -32), 40).named("left");
    auto& right = page->hitCircle(at(63, -32), 40).named("right");
    page->tapEach({{left, together(hide(left), fadeIn(both[0]))}, {right, together(hide(right), fadeIn(both[1]))}},
                  hold(600ms));
    stageColumns(*page, Stage::telophase);

    return {
        std::move(page), "Tap the middle of each of the two new nuclei to bring back its nucleolus.", "1.2.15-2"};
}

Activity c_1_2_15_3() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const Nodes chromosomes = cellWithTwoNuclei(cell);
    nucleoli(cell);
    const Nodes threads = chromatin(cell).hidden();
    std::vector<Tap> taps;
    for (std::size_t i = 0; i < chromatidCount; ++i)
        taps.push_back({chromosomes[i], together(hide(chromosomes[i]), fadeIn(threads[i]))});
    page->tapEach(taps, hold(600ms));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "Tap each of the eight chromosomes, four in each nucleus, to unwind it into chromatin.",
            "1.2.15-3"};
}

Activity c_1_2_16() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const BeforeFurrow scene(cell);
    auto& plate = metaphasePlate(cell).hidden();
    page->opening(fadeIn(plate).over(1s));
    page->tapToAdvance(plate, sequence(stop(plate), hide(plate), scene.formFurrow()));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "As telophase ends, cytokinesis starts to divide the cytoplasm. Tap the dashed band, where the "
            "metaphase plate was, to form the cleavage furrow.",
            "1.1.16"};
}

Activity c_1_2_16_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const Pinching frames(cell);
    const DaughterNuclei nuclei(cell);
    const Nodes poles = daughterPoles(cell).hidden();
    auto& top = page->hitCircle(at(-22, -124), 50).named("up");
    auto& bottom = page->hitCircle(at(-22, 50), 50).named("down");

    const Script unpinched = showAlone(frames.furrowed, frames.all());
    page->opening(moveTo(cell, roomForTwo));
    page->dragToScrub({{.grips = {{top, Direction::down}, {bottom, Direction::up}},
                        .bands = {{25, showAlone(frames.deeper, frames.all())},
                                  {50, showAlone(frames.deepest, frames.all())},
                                  {75, showAlone(frames.daughters, frames.all())}},
                        .lastFrame = frames.daughters.first(),
                        .handleFollows = false,
                        .beforeFirstBand = unpinched,
                        .fellShort = unpinched}},
                      together(nuclei.moveApart(), fadeIn(poles).over(250ms), hold().after(200ms)));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "Tighten the contractile ring: drag the top of the furrow down, or its bottom up, to the middle of the "
            "cell until it pinches in two.",
            "1.1.16-2"};
}

Activity c_1_2_16_3() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    cell.position = roomForTwo;
    daughterCells(cell);
    DaughterNuclei(cell).setApart();
    daughterPoles(cell);
    page->autoEnd(hold().after(200ms));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "You have made two genetically identical daughter cells, each with four chromosomes and ready to begin "
            "a cell cycle of its own.",
            "1.1.16-3"};
}

} // namespace

Chapter telophaseActivities() {
    return {PAGE(c_1_2_15), PAGE(c_1_2_15_2), PAGE(c_1_2_15_3), PAGE(c_1_2_16), PAGE(c_1_2_16_2), PAGE(c_1_2_16_3)};
}

} // namespace sporivex::mitosis
