#include "class/Meiosis/scenes/four_nuclei.h"
#include "class/Meiosis/scenes/trailing_daughters.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "globals/globals.h"

#include <array>

namespace sporivex::meiosis {
namespace {

using namespace parting;

constexpr Size nearlyDividedSource{769.66, 418.76};

Nodes addSmallCentrosomes(Layer& page) {
    return page.table({daughterCell(1).centrosome,
                       daughterCell(0).centrosome,
                       daughterCell(3).centrosome,
                       daughterCell(2).centrosome});
}

/// The pictures `stem` 1, 2 and so on, drawn for one cell in a box of `box` beside the first furrow's picture and
/// shown at the size the dented cells have of that picture, about the middles of `cells`: each in both cells at
/// once, and all of them; hidden.
std::pair<std::vector<Nodes>, Nodes> addInBetweensToBoth(Layer& page, const std::string& stem, Size box,
                                                         const Nodes& cells) {
    constexpr double scaled = dentedCellSource.width / 1327;
    const Size source{box.width * scaled, box.height * scaled};
    const auto left = furrow::addInBetweens(page, stem, source, cells[0].position);
    const auto right = furrow::addInBetweens(page, stem, source, cells[1].position);
    std::vector<Nodes> both;
    Nodes all;
    for (std::size_t i = 0; i < left.size(); ++i) {
        both.emplace_back(Nodes{left[i], right[i]});
        all.add(both.back());
    }
    return {both, all};
}

/// The last of them ends up hindmost.
void sendToBack(const Nodes& nodes) {
    for (Node& node : nodes) node.toBack();
}

// The chromatids bend as their fibers draw them to the poles.
Lesson c_2_1_35_3() {
    auto page = LearnPage::make(folder);
    addLongCells(*page);
    const Spindles spindles(*page, Moment::stretched);
    const Nodes chromatids = addChromatids(*page, Moment::stretched);
    // Each daughter is seen as its trailing stand-in, which goes with it.
    const Nodes daughters = addDaughterChromosomes(*page, Moment::stretched).hidden();
    // Through the pull, pictures between show each one's arms swinging back behind it as it goes, only once it
    // has drawn away from its sister.
    const std::vector<Nodes> trailingFrames = addTrailingFrames(*page, daughters);
    const Nodes trailing = addTrailingDaughters(*page, daughters);
    const std::vector<Nodes> bending = addBendingDaughters(*page);
    meiosisIIColumns(*page, Stage::anaphase);

    // While the straight chromatids fade into the daughters, which the pull already moves, the pictures between
    // show each moving onto its fiber's tip, alone.
    constexpr Millis fade = 250ms;
    constexpr Millis pull = 2s;
    std::vector<Nodes> alongside = bending;
    alongside.insert(alongside.end(), trailingFrames.begin(), trailingFrames.end());
    alongside.push_back(trailing);
    Scripts pulls;
    for (std::size_t pole = 0; pole < poleCount; ++pole) {
        pulls.push_back(pullTo(pole, spindles, daughters, pull, alongside));
    }
    page->script(sequence(hold().after(1s),
                          beside(together(crossFade(chromatids, trailingFrames.front(), {.out = fade, .in = fade}),
                                          showInTurn({chromatids, trailingFrames.front()}, bending, fade))),
                          hold(100ms),
                          together(together(pulls), trailBehind(trailingFrames, trailing, pull))));

    return {std::move(page),
            "As in anaphase I, the kinetochore microtubules shorten toward the centrosome (MTOC) at each pole. "
            "They pull the daughter chromosomes apart, centromere first, so each pole gets one long and one short "
            "chromosome.",
            "2.1.35-3",
            smallFont};
}

// The spindles go, envelopes close around the chromosomes, and these unwind.
Lesson c_2_1_36() {
    auto page = LearnPage::make(folder);
    addLongCells(*page);
    const Spindles spindles(*page, Moment::atPoles);
    // The daughters as the page before leaves them, arms trailing, and pictures between in which they
    // straighten from that shape.
    const Nodes daughters = addTrailingDaughters(*page, addDaughterChromosomes(*page, Moment::atPoles).hidden());
    daughters.posed({.alpha = 1});
    const Nodes chromatids = addChromatids(*page, Moment::atPoles).hidden();
    const std::vector<Nodes> straightening = addStraighteningTrailingDaughters(*page, daughters);
    const auto [left, right] = addEnvelopeStages(*page);
    // Inside the new envelopes, not veiled by the nuclei's fill.
    for (Node& chromatid : chromatids) chromatid.toFront();
    const Nodes threads = addChromatin(*page);
    const Nodes contents = Nodes{threads, addNucleoli(*page)}.hidden();
    const std::vector<Nodes> unwinding = addUnwindingChromatids(*page, threads);
    meiosisIIColumns(*page, Stage::telophase);

    Scripts building;
    for (std::size_t stage = 0; stage < left.size(); ++stage) {
        building.emplace_back(fadeIn({left[stage], right[stage]}).over(250ms));
    }
    // As the bent daughter chromosomes fade into straight chromatids, the pictures between show each straightening,
    // alone.
    constexpr Millis fade = 1s;
    Scripts straightenings;
    for (std::size_t pole = 0; pole < poleCount; ++pole) {
        straightenings.push_back(straighten(pole, daughters, chromatids, straightening, fade));
    }
    page->script(
        sequence(together(crossFade({spindles.fibers(), daughters}, chromatids, {.out = fade, .in = fade}),
                          together(straightenings)),
                 hold(1s),
                 gather(chromatids, gatheredPoses(), 500ms),
                 hold(500ms),
                 sequence(building),
                 // Each chromatid loosens into its thread through the pictures between, alone.
                 together(crossFade(chromatids, contents, {.delay = 1s}),
                          sequence(hold(1s), showInTurn({chromatids, threads}, unwinding, defaultTweenTime)))));

    return {std::move(page),
            "Telophase II is the last phase of meiosis. The spindles break down, a nuclear envelope forms around "
            "each of the four sets of chromosomes, the chromosomes unwind into chromatin, and the nucleoli return.",
            "2.1.36",
            smallFont};
}

// Each cell dents in as a ring forms around its middle.
Lesson c_2_1_37() {
    auto page = LearnPage::make(folder);
    const Nodes longCells = addLongCells(*page);
    const Nodes cells{longCells, addCentrosomes(*page)};
    // Over the centrosomes that fade with the long cells, the same four stay on and, once those are
    // gone, settle where the next page has them, so that no cell is ever without its centrosome.
    const Nodes staying = addCentrosomes(*page);
    Poses settled;
    for (const std::size_t pole : {3, 0, 2, 1}) {
        const Row centrosome = daughterCell(pole).centrosome;
        const double scale = centrosome.source.width / 65;
        settled.push_back({.x = centrosome.position.x,
                           .y = centrosome.position.y,
                           .xScale = scale,
                           .yScale = scale,
                           .rotation = centrosome.rotation});
    }
    const Nodes dentedCells = addToBothCells(*page, "27c", dentedCellSource).hidden();
    // The long cells draw in to the dented ones through pictures between the two.
    const auto [forming, formingFrames] =
        addInBetweensToBoth(*page, "27c from anaphase II", {1420, 960}, dentedCells);
    sendToBack({formingFrames, dentedCells});
    addEnvelopes(*page);
    addNuclearContents(*page);
    std::array<Nodes, 3> rings;
    for (const Node& cell : dentedCells) {
        for (std::size_t stage = 0; stage < rings.size(); ++stage) {
            rings.at(stage).add(
                page->row("cellMembrane" + std::to_string(stage + 1), ringSource, cell.position).hidden());
        }
    }
    meiosisIIColumns(*page, Stage::telophase);
    // The rings come in while the groove still forms; they wait, masked, until it is whole, and the in-betweens
    // draw the ring that pulls each groove in meanwhile.
    page->script(sequence(beside(furrow::reshape(cells,
                                                 dentedCells,
                                                 {longCells, dentedCells, rings[0], rings[1], rings[2]},
                                                 forming,
                                                 {.delay = 1500ms, .in = 100ms}),
                                 glide(staying, settled, hold(300ms).after(2000ms))),
                          hold(100ms).after(1500ms),
                          fadeIn(rings[0]).over(250ms),
                          fadeIn(rings[1]).over(250ms),
                          fadeIn(rings[2]).over(250ms)));

    return {std::move(page),
            "Cytokinesis now divides the cytoplasm a second time. In each cell, a contractile ring forms where the "
            "metaphase plate was.",
            "2.1.37"};
}

// Ring and furrow are named, and the furrow deepens.
Lesson c_2_1_37_2() {
    auto page = LearnPage::make(folder);
    addEnvelopes(*page);
    addNuclearContents(*page);
    const Nodes dented = addToBothCells(*page, "27c", dentedCellSource);
    const Nodes rings = addToBothCells(*page, "cellMembrane3", ringSource);
    // The steps from each furrow to the next, drawn for one cell and shown in both.
    const auto [deepening, deepeningFrames] = addInBetweensToBoth(*page, "27d forming", {1420, 905}, dented);
    const auto [narrowing, narrowingFrames] = addInBetweensToBoth(*page, "27e forming", {1420, 905}, dented);
    // From under each furrow's label, which stands above its cell, a leader down to the groove: its dot on the
    // membrane's outer face where the groove dips deepest, lower as the furrow deepens. The labels lie a little
    // beside the cells' middles, so the leaders slant a little.
    constexpr double shown = 769.66 / 1327;
    constexpr double grooveTop = 80.1;
    const auto groove = [](double x, double aboveMiddle) { return at(x, -30 - shown * aboveMiddle); };
    const std::array<furrow::SlantedLeader, 2> toTheFurrows{
        furrow::SlantedLeader(*page, at(-126, -101 + 9 * shown), groove(-130, grooveTop), shown),
        furrow::SlantedLeader(*page, at(81, -101 + 9 * shown), groove(78, grooveTop), shown)};
    const auto follow = [&](double aboveMiddle, Millis delay, Millis time) {
        return together(toTheFurrows[0].reach(groove(-130, aboveMiddle), time, delay),
                        toTheFurrows[1].reach(groove(78, aboveMiddle), time, delay));
    };
    const Nodes labels = page->table({{"contractileRing", {266.8, 157.18}, at(-132, 47)},
                                      {"contractileRing", {266.8, 157.18}, at(77, 47)},
                                      {"cleavage", {284.2, 61.48}, at(-126, -101)},
                                      {"cleavage", {284.2, 61.48}, at(81, -101)}})
                             .hidden();
    const Nodes pinched = addToBothCells(*page, "27d", pinchedCellSource).hidden();
    const Nodes nearlyDivided = addToBothCells(*page, "27e", nearlyDividedSource).hidden();
    // On from the start, as the page before ends.
    const Nodes centrosomes = addSmallCentrosomes(*page);
    // From each label's pointer up to its ring's bottom bundle, which rises as the furrow flattens and deepens:
    // where it lies in the first furrow, flattened, in the second and in the last. The dot goes just inside the
    // membrane's inner face, where the bundle meets it, so that it sits on the bundle's rim and hides little of it.
    constexpr double ringBundle = 76.4;
    const auto bundle = [](double belowMiddle) { return at(0, -30 + shown * belowMiddle).y; };
    const std::array<furrow::Leader, 2> leaders{
        furrow::Leader(*page, at(-130, 47 + 5.6 * shown), bundle(ringBundle), shown),
        furrow::Leader(*page, at(78, 47 + 5.6 * shown), bundle(ringBundle), shown)};
    const auto reach = [&](double belowMiddle, Millis delay, Millis time) {
        return together(leaders[0].reach(bundle(belowMiddle), delay, time),
                        leaders[1].reach(bundle(belowMiddle), delay, time));
    };
    // Beneath the nuclei, each deeper furrow over the stage outside it, and that over the furrow before.
    sendToBack({deepeningFrames, narrowingFrames, nearlyDivided, pinched, dented});
    meiosisIIColumns(*page, Stage::telophase);

    // Each furrow takes the height of the next before or while they fade, so that their outlines lie on each other.
    page->script(sequence(
        fadeIn({labels, leaders[0].all(), leaders[1].all(), toTheFurrows[0].all(), toTheFurrows[1].all()})
            .after(500ms),
        beside(tween({dented, rings}, {.yScale = furrow::flattenedBeforeDeepening}).after(1250ms).over(250ms),
               reach(ringBundle * furrow::flattenedBeforeDeepening, 1250ms, 250ms),
               follow(grooveTop * furrow::flattenedBeforeDeepening, 1250ms, 250ms)),
        hold(1500ms),
        together(furrow::reshape({dented, rings}, pinched, {dented, rings, pinched}, deepening, {.in = 100ms}),
                 fadeIn(centrosomes),
                 reach(54.3, 0ms, defaultTweenTime),
                 follow(54.3 + grooveTop - ringBundle, 0ms, defaultTweenTime)),
        together(furrow::reshape(pinched, nearlyDivided, {pinched, nearlyDivided}, narrowing, {.in = 100ms}),
                 reach(18.3, 0ms, defaultTweenTime),
                 follow(18.3 + grooveTop - ringBundle, 0ms, defaultTweenTime),
                 furrow::meet(pinched,
                              {.yScale = furrow::flattenedBeforeNarrowing},
                              {nearlyDivided, narrowingFrames},
                              {.yScale = 1 / furrow::flattenedBeforeNarrowing},
                              0ms,
                              defaultTweenTime))));

    return {std::move(page),
            "Each ring tightens like a drawstring and pulls the cell membrane into a cleavage furrow, which "
            "deepens until its cell is nearly pinched in two.",
            "2.1.37-2"};
}

// The two pinched cells give way to four.
Lesson c_2_1_37_3() {
    auto page = LearnPage::make(folder);
    const Nodes nearlyDivided = addToBothCells(*page, "27e", nearlyDividedSource);
    // As the cells fade in, each neck closes to a point and the two halves draw apart through these, drawn for the
    // last furrow widened as the mitosis page widens it, and shown narrowed back, where the halves stand here.
    const auto [parting, partingFrames] = addInBetweensToBoth(*page, "27f forming", {1600, 905}, nearlyDivided);
    partingFrames.posed({.xScale = 1 / furrow::widenedBeforeParting});
    const Nodes bodies = addDaughterCells(*page);
    const Nodes daughters{bodies, addToEachDaughter(*page, &DaughterCell::nucleus)};
    daughters.hidden();
    const Nodes envelopes = addEnvelopes(*page);
    addNuclearContents(*page);
    addSmallCentrosomes(*page);
    meiosisIIColumns(*page, Stage::telophase);

    constexpr Millis fadeIn = defaultTweenTime;
    page->script(together(crossFade({nearlyDivided, envelopes}, daughters, {.delay = 1s, .out = 1s, .in = fadeIn}),
                          sequence(hold(1s),
                                   furrow::stepThrough({nearlyDivided, bodies}, parting, fadeIn),
                                   // Still fading, the pinched cells would show their necks again.
                                   call([nearlyDivided] {
                                       for (Node& cell : nearlyDivided) cell.masked(G_mask256_256, {}, 4);
                                   }))));

    return {std::move(page),
            "One germ cell has become four daughter cells, and the colors of their chromatin show that no two "
            "carry the same mix of DNA.",
            "2.1.37-3"};
}

} // namespace

Chapter telophaseIILessons() {
    return {PAGE(c_2_1_35_3), PAGE(c_2_1_36), PAGE(c_2_1_37), PAGE(c_2_1_37_2), PAGE(c_2_1_37_3)};
}

} // namespace sporivex::meiosis
