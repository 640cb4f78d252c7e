// The student builds two nuclei and pinches the cell in two.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// Where the cell's group stands once it must hold two cells side by side.
constexpr Point roomForTwo{-16, 0};

Activity c_1_2_15() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& body = membrane(cell);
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
    page->opening(together(gatherEach(chromosomes, own, 750ms), fadeOut(polar).over(1250ms)));
    page->tapToAdvance(body,
                       together(stagger(500ms, fadeIn(envelopes)),
                                fadeIn(telophaseRays).over(500ms),
                                fadeOut(spindleRays).after(500ms).over(1s),
                                hold().after(2500ms)));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "Tap the cell to begin telophase and build a new nuclear envelope around each group of chromosomes.",
            "1.2.15"};
}

Activity c_1_2_15_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithTwoNuclei(cell);
    ownCentromeres(cell, gathered);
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
    const Nodes own = ownCentromeres(cell, gathered);
    // A tapped chromosome goes at once: in its place it uncoils through the pictures of its thread coiling up, in
    // turn from the last, while the thread fades in beneath them, and its centromere fades where it was.
    std::vector<std::vector<Nodes>> uncoiling;
    for (std::size_t i = 0; i < chromatidCount; ++i) uncoiling.push_back(unwindingChromatid(cell, i));
    const Nodes fadingOwn = ownCentromeres(cell, gathered).hidden();
    nucleoli(cell);
    const Nodes threads = chromatin(cell).hidden();
    std::vector<Tap> taps;
    for (std::size_t i = 0; i < chromatidCount; ++i) {
        taps.push_back({Nodes{chromosomes[i], fingertipGrip(cell, chromosomes[i], *stretched.xScale)},
                        together(hide(chromosomes[i]),
                                 hide(own[i]),
                                 sequence(show(fadingOwn[i]), fadeOut(fadingOwn[i]).over(defaultTweenTime / 2)),
                                 fadeIn(threads[i]),
                                 furrow::stepThrough(Nodes{threads[i]}, uncoiling[i], defaultTweenTime))});
    }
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
    // The round cell's asters and centrosomes fade with it as the furrow forms; these stay over them, so that
    // the poles go on unchanged into the pinching.
    keptPoles(cell);
    auto& plate = metaphasePlate(cell).hidden();
    page->opening(fadeIn(plate).over(1s));
    page->tapToAdvance(plate, sequence(stop(plate), hide(plate), scene.formFurrow()));
    stageColumns(*page, Stage::telophase);

    return {std::move(page),
            "As telophase ends, cytokinesis starts to divide the cytoplasm. Tap the dashed band, where the "
            "metaphase plate was, to form the cleavage furrow.",
            "1.1.16"};
}

/// How many pictures the drag shows between the last furrow and its neck closed to a point.
constexpr int closingSteps = 6;
/// The neck closes over this many of their steps, the last from the last of them to the point half as long again as
/// the others, as the pictures draw it: the last still shows the neck plainly open.
constexpr double closingSpan = closingSteps + 1.5;

/// The pictures in which the neck closes evenly as the drag tightens the ring, hidden: neither end is among them,
/// so that every one has its neck still open and the ring in two bundles. Each is as wide as a picture that parts
/// the cell would be, that far of the way from the last furrow to the daughters.
std::vector<Nodes> closingNeck(Layer& cell) {
    constexpr double last = 1 / furrow::widenedBeforeParting;
    std::vector<Nodes> steps;
    for (int step = 1; step <= closingSteps; ++step) {
        const double share = furrow::neckClosesAt * step / closingSpan;
        steps.emplace_back(
            Nodes{cell.row("class/img_2_1/27f closing " + std::to_string(step), {1600, 905}, at(-15, -31))
                      .posed({.xScale = last + (1 - last) * share})
                      .hidden()});
    }
    return steps;
}

Activity c_1_2_16_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const Pinching frames(cell, Pinching::InBetweens::dragged);
    const std::vector<Nodes> closing = closingNeck(cell);
    const DaughterNuclei nuclei(cell);
    const Nodes poles = daughterPoles(cell).hidden();
    const PartingPoles kept(cell);
    auto& top = page->hitCircle(at(-22, -124), 50).named("up");
    auto& bottom = page->hitCircle(at(-22, 50), 50).named("down");

    // Between the frames, the pictures between each and the next show, one for each few units of the drag, so that
    // the furrow deepens and the neck closes to a point as one motion. The learn pages flatten each frame before it
    // deepens, and widen the last before it parts; here the pictures between take that on the way.
    // Up to the line that parts the cells the neck narrows evenly but stays open, the ring in two bundles: a finger
    // lifted there, which does not part the cell, never saw it pinched through. Only past that line does the neck
    // close to a point, and then the two cells go on apart as the finger goes on, and come back together as it
    // comes back, rather than jump from one cell to two and back.
    const Nodes all = frames.all();
    const std::vector<Nodes> parting = furrow::innerSteps(frames.parting, {1 / furrow::widenedBeforeParting, 1});
    std::vector<Nodes> parted = furrow::afterTheNeckCloses(parting);
    parted.insert(parted.begin(), furrow::untilTheNeckCloses(parting).back());
    const std::array steps{
        furrow::DraggedInBetweens(
            frames.furrowed, all, furrow::innerSteps(frames.deepening, {1, 1 / furrow::flattenedBeforeDeepening})),
        furrow::DraggedInBetweens(
            frames.deeper, all, furrow::innerSteps(frames.narrowing, {1, 1 / furrow::flattenedBeforeNarrowing})),
        furrow::DraggedInBetweens(frames.deepest, all, closing),
        furrow::DraggedInBetweens(frames.daughters, all, parted)};
    // The finger may go any way and any distance at one move, so each band first puts away what any other showed.
    const auto leaveAll = [&steps] {
        Scripts leaving;
        for (const auto& each : steps) leaving.push_back(each.leave());
        return together(std::move(leaving));
    };
    const auto frame = [&](const Nodes& shown) { return sequence(leaveAll(), showAlone(shown, all)); };
    std::vector<Band> bands;
    const std::array<Nodes, 3> reached{frames.deeper, frames.deepest, frames.daughters};
    const auto addBands = [&](const furrow::DraggedInBetweens& between, double from, double to) {
        for (Band& band : between.bands(from, to)) {
            band.shows = sequence(leaveAll(), std::move(band.shows));
            bands.push_back(std::move(band));
        }
    };
    constexpr double apart = 75;
    for (std::size_t i = 0; i < reached.size() - 1; ++i) {
        addBands(steps.at(i), 25.0 * i, 25.0 * (i + 1));
        bands.push_back({25.0 * (i + 1), frame(reached.at(i))});
    }
    addBands(steps.at(2), 50, apart);
    // The neck closed to a point shows as soon as the finger passes the line that parts the cells, and the parted
    // cells after it.
    constexpr double partedEvery = 6;
    const double partedFrom = apart - partedEvery;
    addBands(steps.at(3), partedFrom, partedFrom + partedEvery * static_cast<double>(parted.size() + 1));
    bands.push_back({partedFrom + partedEvery * static_cast<double>(parted.size() + 1), frame(frames.daughters)});

    const Script unpinched = frame(frames.furrowed);
    page->opening(moveTo(cell, roomForTwo));
    page->dragToScrub({{.grips = {{top, Direction::down}, {bottom, Direction::up}},
                        .bands = std::move(bands),
                        .lastFrame = frames.daughters.first(),
                        .handleFollows = false,
                        .beforeFirstBand = unpinched,
                        .fellShort = unpinched}},
                      together(nuclei.moveApart(),
                               kept.settle(poles),
                               sequence(furrow::finishParting(parted, 250ms), steps.at(3).leave()),
                               hold().after(200ms)));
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
