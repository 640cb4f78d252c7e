// The germ cell grows, copies its DNA and its centrosome, and is ready for meiosis.

#include "class/Meiosis/scenes/germ_cell.h"
#include "class/centrosome_inset.h"
#include "class/chapters.h"
#include "class/chart_widgets.h"
#include "page/page.h"

#include <span>

namespace sporivex::meiosis {
namespace {

using namespace germ_cell;

/// These pages set the cell to the left, clear of the stage columns.
constexpr double leftShift = 15;
constexpr double matureWidth = 1400;
/// How far the nucleus moves to reach the middle of the cell.
constexpr double nucleusTravel = 60;

constexpr OrganellePlaces organelleCopies{at(116, -42), at(63, -101), at(69, 33), at(125, -71), at(70, -27)};
constexpr StrandPlaces strandCopies{at(-57, -8), at(-37, -69), at(-130, -33), at(8, -34)};
/// Where the copies are seen, lying against their originals.
const StrandPlaces copiesBeside = besideTheOriginals(strandHomes, strandCopies);
/// The inset's group while it is tucked away at the centrosome.
constexpr Pose insetClosed{.x = 300, .y = 100, .xScale = 0.25, .yScale = 0.25, .alpha = 0};

std::unique_ptr<LearnPage> cellPage() { return LearnPage::make(folder, {.xShift = leftShift}); }

/// Where the copies lie in the frame of the page, which is shifted.
std::vector<Point> shifted(std::span<const Point> places) {
    std::vector<Point> inFrame;
    for (const Point place : places) inFrame.push_back(place - Point{leftShift, 0});
    return inFrame;
}

/// Each copy slides off its original to where the following pages show it.
Script slideApart(const Nodes& copies, std::span<const Point> places) {
    Scripts slides;
    const std::vector<Point> inFrame = shifted(places);
    for (std::size_t i = 0; i < places.size(); ++i) slides.emplace_back(moveTo(copies[i], inFrame[i]).over(1500ms));
    return together(slides);
}

/// Each copy's ties stand on its original as the copy starts to slide and stretch with it, so that from the
/// moment the copy exists it reads as held to the thread it was copied from. The page before shows no ties, so
/// they fade in as the copies come out from under their originals.
Script stretchTies(const SisterTies& ties, const Nodes& originals, const Nodes& copies,
                   std::span<const Point> places) {
    Scripts stretches;
    const std::vector<Point> inFrame = shifted(places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Sisters pair = tiedSisters(originals[i], copies[i], static_cast<int>(i + 1));
        const Nodes pairTies = ties.of(i);
        std::vector<double> along{pair.centromere};
        along.insert(along.end(), pair.arms.begin(), pair.arms.end());
        for (std::size_t k = 0; k < pairTies.size(); ++k) {
            Node& tie = pairTies[k];
            const double thickness = tie.scale.y / pairTies[0].scale.y;
            const double at = along[k / ties.picturesPerTie()];
            const Pose to = tiePose(pair, originals[i].position, inFrame[i], at, thickness);
            Pose from = tiePose(pair, originals[i].position, copies[i].position, at, thickness);
            from.rotation = to.rotation;
            from.alpha = 0;
            tie.posed(from);
            stretches.emplace_back(tween(tie, to).over(1500ms));
            stretches.emplace_back(fadeIn(tie).over(300ms));
        }
    }
    return together(stretches);
}

struct CentrosomeView {
    Layer& cell;
    Node& centrosome;
    Node& highlight;
    Layer& inset;
    /// The uppermost pair of centrioles in the inset.
    Node& centrioles;
    /// The chromatin, originals first.
    Nodes threads;
    Node& nucleus;
};

/// The cell after the S phase, under an inset that shows its centrosome.
CentrosomeView centrosomeView(Layer& page, std::size_t centriolePairs) {
    auto& cell = page.layer();
    const Cell copied = beforeCopying(cell, matureWidth);
    cell.table(organelles(organelleCopies));
    const Nodes copies = cell.table(strands(strandCopies));
    sisterTies(cell, copied.strands, standIns(cell, copies, copiesBeside));
    auto& highlight = litCentrosome(cell, at(160, -35));

    const CentrosomeInset inset = centrosomeInset(page, centriolePairs);
    interphaseColumns(page, Step::synthesis);
    return {cell, copied.centrosome, highlight, inset.window, inset.topPair, copied.strands, copied.nucleus};
}

/// The membrane, with a centrosome at each pole.
void cellWithPoles(Layer& layer) {
    membrane(layer, matureWidth);
    centrosome(layer, 161);
    centrosome(layer, -161);
}

Nodes nucleusWithCopiedDna(Layer& layer) {
    const Nodes dna{nucleus(layer), nucleolus(layer), layer.table(strands())};
    const Nodes copies = layer.table(strands(strandCopies));
    const Nodes beside = standIns(layer, copies, copiesBeside);
    return {dna, copies, beside, sisterTies(layer, dna.slice(2, 4), beside).ties()};
}

Lesson c_2_1_05() {
    auto page = cellPage();
    beforeCopying(*page);
    interphaseColumns(*page, Step::growth);

    page->script(hold(2s));

    return {std::move(page),
            "Before meiosis can begin, the germ cell goes through interphase, a long and busy time in which it "
            "grows and copies its DNA.",
            "2.1.5"};
}

// Every organelle gets a copy while the cell swells. The grown cell runs a little under the narration's panel,
// which it shows through, so the words keep to the panel's lower lines.
Lesson c_2_1_06() {
    auto page = cellPage();
    auto& cell = page->layer();
    beforeCopying(cell);
    const Nodes copies = cell.table(organelles());
    interphaseColumns(*page, Step::growth);

    page->script(together(slideApart(copies, organelleCopies), tween(cell, grown).over(1500ms)));

    return {std::move(page),
            "\nIn the growth (G) phase the cell gets bigger and makes more of its working parts, the organelles.",
            "2.1.6"};
}

// A copy slides off each strand of chromatin, sideways, to lie against it along its whole length. As on the page
// before, the words keep to the panel's lower lines.
Lesson c_2_1_07() {
    auto page = cellPage();
    auto& cell = page->layer(grown);
    const Nodes originals = beforeCopying(cell).strands;
    cell.table(organelles(organelleCopies));
    const Nodes copies = cell.table(strands());
    const Nodes threads = standIns(cell, copies, strandHomes);
    const SisterTies ties = sisterTies(cell, originals, threads);
    interphaseColumns(*page, Step::synthesis);

    page->script(together(slideApart(copies, strandCopies),
                          slideApart(threads, copiesBeside),
                          stretchTies(ties, originals, threads, copiesBeside)));

    return {std::move(page),
            "\nIn the synthesis (S) phase all the DNA is copied, so each chromosome is now two joined threads of "
            "chromatin.",
            "2.1.7"};
}

// The centrosome is lit, pulses, and an inset opens from it. The lit picture draws the centrioles themselves, as
// the plain one draws them, so it stands in for the plain pair from the first moment: the two stand in different
// places, and a blend of them would show the centrioles twice, where the words speak of one centrosome.
Lesson c_2_1_08() {
    auto page = cellPage();
    const CentrosomeView view = centrosomeView(*page, 1);
    view.centrosome.hidden();
    view.inset.posed(insetClosed);

    page->script(sequence(scaleTo(view.highlight, 1.5).after(500ms).over(200ms),
                          scaleTo(view.highlight, 1).over(200ms),
                          moveTo(view.inset, {0, 0}).scaleTo(1).fadeIn().after(500ms).over(1s)));

    return {std::move(page),
            "Outside the nucleus lies the centrosome, which will build the machine that moves the chromosomes. It "
            "has two centrioles, a mother and a daughter, and many thin protein tubes called microtubules grow out "
            "around them.",
            "2.1.8",
            smallFont};
}

// A second pair of centrioles appears; the inset closes, the new centrosome comes out beside the lit one and
// crosses the cell, and the lit one settles into the plain pair that the next page shows at that pole.
Lesson c_2_1_08_2() {
    auto page = cellPage();
    const CentrosomeView view = centrosomeView(*page, 2);
    view.centrioles.hidden();
    Node& crossing = view.centrosome.hidden();
    // A centrosome keeps to the cytoplasm: where its way across the cell meets the nucleus, it passes behind it.
    // There the same pair goes on beneath the nucleus, so that the envelope and the chromatin stay over it.
    Node& behind = centrosome(view.cell, 149).hidden();
    layUnder(view.cell, behind, view.nucleus);
    // Under the lit picture, whose centrioles it shows exactly as the light goes; then it eases the one unit to
    // where the next page has its right-hand centrosome.
    Node& settled = centrosome(view.cell, 160).hidden();
    const Point settledPlace = settled.position + Point{1, 0};
    view.highlight.toFront();

    constexpr Pose across{.x = _CX - 176, .rotation = 180};
    // It crosses at an even speed. Its centrioles meet the envelope 490 ms after it sets off, over the smooth ER,
    // which must stay beneath them, and lie wholly within it 100 ms later: meanwhile they fade, as if sinking
    // behind. They reach the far side of the envelope at 1400 ms, where the pair beneath comes out from under it,
    // and are out of it at 1455 ms, where the two, standing on each other, change places at once.
    page->script(sequence(moveTo(view.centrioles, at(-72, 36)).fadeIn().after(1500ms),
                          together(tween(view.inset, insetClosed).after(1500ms).over(750ms),
                                   fadeIn(crossing).after(1950ms).over(300ms)),
                          call([&crossing] { crossing.toFront(); }),
                          together(tween(crossing, across).over(1500ms),
                                   tween(behind, across).over(1500ms),
                                   sequence(hold(490ms), fadeOut(crossing).over(100ms), show(behind)),
                                   sequence(hold(1455ms), show(crossing), hide(behind)),
                                   // Only as the light goes, which leaves it round the same pair.
                                   sequence(hold(900ms), show(settled)),
                                   moveTo(settled, settledPlace).after(1300ms).over(200ms),
                                   fadeOut(view.highlight).after(900ms).over(400ms))));

    return {std::move(page),
            "The centrioles are also copied in the S phase, making a second centrosome that will work from the "
            "opposite side of the cell.",
            "2.1.8-2"};
}

// The four phases of meiosis I appear in the chart.
Lesson c_2_1_09() {
    auto page = cellPage();
    membrane(*page, matureWidth);
    golgiAndMitochondrion(*page);
    centrosome(*page, 161);
    erAndRibosomes(*page);
    page->table(organelles(organelleCopies));
    centrosome(*page, -161);
    nucleusWithCopiedDna(*page);
    auto& phases = meiosisIColumns(*page, Stage::none).last().hidden();

    page->script(sequence(fadeIn(phases).over(1s), hold(1s)));

    return {std::move(page),
            "Meiosis I and meiosis II are two divisions in a row. Each has four phases: prophase (P), metaphase "
            "(M), anaphase (A) and telophase (T).",
            "2.1.9"};
}

// The organelles fade away, and the nucleus moves to the middle.
Lesson c_2_1_09_2() {
    auto page = cellPage();
    cellWithPoles(*page);
    auto& bystanders = page->layer();
    bystanders.table(organelles());
    bystanders.table(organelles(organelleCopies));
    auto& genome = page->layer();
    nucleusWithCopiedDna(genome);
    meiosisIColumns(*page, Stage::none);

    page->script(sequence(fadeOut(bystanders).after(500ms).over(1s), tween(genome, {.x = nucleusTravel})));

    return {std::move(page),
            "The other organelles stay in the cell, but from here on we leave them out of the picture so that you "
            "can see the chromosomes clearly.",
            "2.1.9-2"};
}

// The chart makes room for the five stages of prophase I.
Lesson c_2_1_10() {
    auto page = cellPage();
    auto& cell = page->layer();
    cellWithPoles(cell);
    for (Node& part : nucleusWithCopiedDna(cell)) part.position.x += nucleusTravel;
    auto& divisions = objPhase(*page, {2, 0});
    auto& phases = objMeiosis_I(*page, {1, 28});
    auto& stages = objSubChart(*page, {0, 37}).hidden();

    page->script(
        sequence(together(tween(phases, {.x = 28}).after(500ms), fadeOut(divisions).after(500ms)), fadeIn(stages)));

    return {std::move(page),
            "Prophase I is the longest phase of meiosis, and it has five stages of its own: leptotene, zygotene, "
            "pachytene, diplotene and diakinesis.",
            "2.1.10"};
}

} // namespace

Chapter interphaseLessons() {
    return {PAGE(c_2_1_05),
            PAGE(c_2_1_06),
            PAGE(c_2_1_07),
            PAGE(c_2_1_08),
            PAGE(c_2_1_08_2),
            PAGE(c_2_1_09),
            PAGE(c_2_1_09_2),
            PAGE(c_2_1_10)};
}

} // namespace sporivex::meiosis
