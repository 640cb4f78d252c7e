#include "class/Meiosis/scenes/four_nuclei.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace sporivex::meiosis {
namespace {

using namespace parting;

// A tap unwinds the two chromosomes of each nucleus.
Activity c_2_2_27() {
    auto page = InteractionPage::make(folder);
    addLongCells(*page);
    addCentrosomes(*page);
    const Nodes chromatids = addGatheredChromatids(*page);
    addEnvelopes(*page);
    addNucleoli(*page);
    const Nodes chromatin = addChromatin(*page).hidden();
    const std::vector<Nodes> unwinding = addUnwindingChromatids(*page, chromatin);
    const Nodes nuclei = addNucleusHitAreas(*page);
    meiosisIIColumns(*page, Stage::telophase);

    // While each rod fades into its thread, the pictures between show it loosening, alone.
    std::vector<Tap> taps;
    for (std::size_t pole = 0; pole < poleCount; ++pole) {
        std::vector<Nodes> loosening;
        for (const Nodes& pictures : unwinding) loosening.push_back(boundFor(pole, pictures));
        const Nodes rods = boundFor(pole, chromatids);
        const Nodes threads = chromatinAt(pole, chromatin);
        taps.push_back(
            {nuclei[pole],
             together(crossFade(rods, threads), showInTurn({rods, threads}, loosening, defaultTweenTime))});
    }
    page->tapEach(taps, hold(1s));

    return {std::move(page),
            "Tap each of the four nuclei to unwind its two chromosomes into loose threads of chromatin.",
            "2.2.27"};
}

// The furrow of each cell is dragged down until the cell has divided.
Activity c_2_2_28() {
    auto page = InteractionPage::make(folder);
    const Nodes whole = addLongCells(*page);
    // The whole cell is a little taller than the dented one that replaces it. Cut to the dented outline, it
    // leaves no grey band beside the new membrane while it fades; a whole copy over it goes in the time that the
    // dented cell takes to come, so that the change of outline is a short one.
    for (Node& cell : whole) cutTo(cell, "27c2", dentedCellSource);
    const Nodes wholeCopies = addLongCells(*page);
    const Nodes dented = addToBothCells(*page, "27c2", dentedCellSource).hidden();
    const auto denting = addDentingCells(*page);
    const Nodes pinched = addToBothCells(*page, "27d", pinchedCellSource).hidden();
    // Once a cell's furrow has deepened, the drag closes its neck to a point and draws its two halves apart
    // through these, drawn for the cell of mitosis and shown at the size the furrows have here.
    constexpr double shown = dentedCellSource.width / 1327;
    std::array<std::vector<Nodes>, 2> narrowing;
    std::array<std::vector<Nodes>, 2> parting;
    for (std::size_t cell = 0; cell < pinched.size(); ++cell) {
        narrowing.at(cell) =
            furrow::addInBetweens(*page, "27e forming", {1420 * shown, 905 * shown}, pinched[cell].position);
        parting.at(cell) =
            furrow::addInBetweens(*page, "27f forming", {1600 * shown, 905 * shown}, pinched[cell].position);
    }
    const Nodes daughters = addDaughterCells(*page).hidden();
    addCentrosomes(*page);
    addEnvelopes(*page);
    addNuclearContents(*page);
    const Nodes rings = addToBothCells(*page, "cellMembrane1", ringSource).hidden();
    constexpr double handleY = _CY - 108;
    const Nodes handles{page->hitCircle({_CX - 130, handleY}, 50), page->hitCircle({_CX + 78, handleY}, 50)};
    meiosisIIColumns(*page, Stage::telophase);

    std::vector<Scrub> scrubs;
    for (std::size_t cell = 0; cell < handles.size(); ++cell) {
        // While those fade, the pictures between show the one cell's groove deepening. The whole cell, still
        // fading, stays masked out until it has gone, since over the dented one it would lighten the cytoplasm in
        // one step; then it is cut again to the dented outline.
        std::vector<Nodes> deepening;
        for (const Nodes& both : denting) deepening.push_back(both[cell]);
        constexpr Millis dentingTime = 200ms;
        constexpr Millis wholeFades = 500ms;
        page->opening(together(
            crossFade(whole[cell], dented[cell], {.out = wholeFades, .in = dentingTime}),
            fadeOut(wholeCopies[cell]).over(dentingTime),
            fadeIn(rings[cell]),
            sequence(
                showInTurn({whole[cell], wholeCopies[cell], dented[cell], rings[cell]}, deepening, dentingTime),
                call([out = &whole[cell]] { out->masked(G_mask256_256, {}, 4); }),
                hold(wholeFades - dentingTime),
                call([cut = &whole[cell]] { cutTo(*cut, "27c2", dentedCellSource); }))));
        // Were these left to fade, an early drag would get the furrow back over the divided cell; the pictures
        // between, still to come in turn, are masked out whole.
        const Nodes fading{whole[cell], wholeCopies[cell], dented[cell], rings[cell]};
        Nodes between;
        for (const Nodes& step : deepening) between.add(step);
        const Script dropBetween = call([between] {
            for (Node& picture : between) picture.masked(G_mask256_256);
        });
        const Nodes halves = daughters.slice(2 * cell, 2);
        // The pictures between come flattened, as the learn pages flatten the furrow before it narrows; and the
        // daughters here stand where the halves of the last furrow do before the mitosis page widens it.
        std::vector<Nodes> closing =
            furrow::innerSteps(narrowing.at(cell), {1, 1 / furrow::flattenedBeforeNarrowing});
        closing.push_back(narrowing.at(cell).back());
        constexpr Size narrowed{1 / furrow::widenedBeforeParting, 1};
        std::vector<Nodes> partingSteps =
            furrow::untilTheNeckCloses(furrow::innerSteps(parting.at(cell), narrowed, narrowed));
        std::move(partingSteps.begin(), partingSteps.end(), std::back_inserter(closing));
        const furrow::DraggedInBetweens steps(Nodes{pinched[cell]}, {pinched[cell], halves}, std::move(closing));
        std::vector<Band> bands{{10, sequence(stop(fading), hide(fading), dropBetween, show(pinched[cell]))}};
        std::vector<Band> inBetweenBands = steps.bands(10, 20);
        std::move(inBetweenBands.begin(), inBetweenBands.end(), std::back_inserter(bands));
        bands.push_back({20, sequence(steps.leave(), showAlone(halves, pinched[cell]))});
        scrubs.push_back({.grips = {{handles[cell], Direction::down}},
                          .bands = std::move(bands),
                          .lastFrame = halves.first(),
                          .onlyStepsForward = true});
    }
    page->dragToScrub(scrubs, sequence(tween(handles, {.y = handleY}).atOnce(), hold(500ms)));

    return {std::move(page),
            "Finish with cytokinesis. In each cell, drag the top of the cleavage furrow down, so that the "
            "contractile ring tightens and pinches the cell in two.",
            "2.2.28"};
}

// The four cells, to be looked at.
Activity c_2_2_28_2() {
    auto page = InteractionPage::make(folder);
    addDaughterCells(*page);
    addCentrosomes(*page);
    addEnvelopes(*page);
    addNuclearContents(*page);
    meiosisIIColumns(*page, Stage::telophase);

    page->autoEnd(hold(1s));

    return {std::move(page),
            "You have turned one diploid germ cell into four haploid cells. Compare their colors: each has its own "
            "mix of DNA from the mite's mother and father.",
            "2.2.28-2"};
}

} // namespace

Chapter gametesActivities() { return {PAGE(c_2_2_27), PAGE(c_2_2_28), PAGE(c_2_2_28_2)}; }

} // namespace sporivex::meiosis
