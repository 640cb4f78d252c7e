// The end of meiosis I: two nuclei form, the cell divides, and its daughters pause.

#include "class/Meiosis/scenes/daughter_cells.h"
#include "class/Meiosis/scenes/first_division.h"
#include "class/cell_plate.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "class/pill_label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sporivex::meiosis {
namespace {

using namespace daughters;
namespace spindle = first_division::lesson;

constexpr Point middle = at(-15, -31);

// Before the cell has divided.
constexpr Colours<Point> gathered{at(-98, -26), at(66, -22), at(-79, -22), at(47, -26)};
constexpr Sides<Point> newNucleoli{at(-73, -66), at(75, -63)};

Node& stretchedCell(Layer& layer) { return spindle::membrane(layer, spindle::anaphaseCell); }

/// Both nuclear envelopes, from their first pieces in frame 1 to whole in frame 5.
Node& envelopes(Layer& layer, int frame = 5) {
    return layer.row("nucleusMembrane" + std::to_string(frame), {948, 432}, at(-14, -32));
}

Node& contractileRing(Layer& layer) { return layer.row("cellMembrane3", {19, 700}, middle); }

/// The centrosomes stay in the cell while it divides, where the spindle's poles were: the furrow's pictures carry
/// none.
first_division::Poles stayingCentrosomes(Layer& layer) { return spindle::centrosomes(layer); }

/// How far the cell slides to make room for the labels above and below it.
double roomForLabels() { return G_isIPad ? -15 : 18; }

/// Slid down, the cell at its full height would run under the narration's panel, and the ring's label would cover
/// the tip of the lower groove: it flattens as it slides, and fills out again as it slides back.
constexpr double flattenedForLabels = 0.865;

/// The height of the ring's bottom bundle with the cell at `flattened` of its height: just inside the membrane's
/// inner face, where the bundle meets it, so that the leader's dot sits on the bundle's rim and hides little of it.
constexpr double bottomBundle(double flattened) { return middle.y + 76.4 * flattened; }

/// Where the leader to the ring's bottom bundle ends with the cell at `flattened` of its height: on the bundle's
/// left part, a little above its rim.
constexpr Point onBottomBundle(double flattened) { return {middle.x - 6, bottomBundle(flattened) - 2}; }

/// The two new cells, each with its nucleus and its centrosome.
void restingCells(Cells& cells) {
    cells.bodies();
    cells.nuclei();
    cells.asters();
}

/// Adds the two cells, and answers the labels that lie over them.
Layer& labelledCells(Page& page) {
    Cells cells(page, inLessons);
    restingCells(cells);
    cells.chromosomes();
    cells.nucleoli();

    // Like every other label: dark words on a white pill, the leaders ending in a dot on what they name.
    constexpr Color ink = Color::grey(0.2);
    const TextStyle lettering{.size = 14, .color = ink, .align = Align::centre};
    auto& labels = page.layer();
    for (const Point chromosome : {at(-110, -58), at(-98, -47), at(58, -53), at(86, -46)})
        labels.line(at(-17, -128), chromosome, 1, ink);
    // The leaders stop short of the chromosomes, above each of the four. Each forks there to the two sisters of
    // the chromosome beneath it, so that "sister chromatids" names the two halves of one chromosome, and every
    // chromosome has them, and no leader turns back on itself.
    struct Fork {
        Point end;
        std::array<Point, 2> sisters;
    };
    const std::array<Fork, 4> forks{{{at(-110, -58), {at(-121, -50), at(-113.5, -45.5)}},
                                     {at(-98, -47), {at(-102.8, -37.5), at(-95.8, -37.5)}},
                                     {at(58, -53), {at(62, -50), at(70, -45.5)}},
                                     {at(86, -46), {at(82.5, -37.5), at(89.5, -37.5)}}}};
    for (const Fork& fork : forks) {
        for (const Point sister : fork.sisters) {
            labels.line(fork.end, sister, 1, ink);
            labels.circle(sister, 2, ink);
        }
    }
    wordsOnAPill(labels, "sister chromatids", lettering, at(-19, -141));
    for (const double x : {84, -109}) wordsOnAPill(labels, "haploid (n)", lettering, at(x, 69));
    meiosisIColumns(page, Stage::telophase);
    return labels;
}

// The spindle goes, the chromosomes gather, and an envelope closes around each set.
Lesson c_2_1_27() {
    auto page = LearnPage::make(folder);
    Cells cells(*page, inLessons);
    stretchedCell(*page);
    auto& astral = spindle::astralFibers(*page);
    spindle::centrosomes(*page);
    // The polar microtubules as the page before leaves them, stubs at the poles and the bundle that overlaps at
    // the equator: they go with the rest of the spindle.
    const Nodes polar{spindle::polarFibers(*page).masked(G_mask256_256).posed({.maskScaleX = 0.8}),
                      spindle::polarFibers(*page, "microtubule polar midzone")};
    // Each bundle with the fiber beside it that the page before has drawn in along it.
    const Nodes fibers{spindle::kinetochoreFibers(*page, spindle::shortened).all(),
                       spindle::kinetochoreFibers(*page, spindle::shortened).all()};
    constexpr Colours<Point> atThePoles{at(-83, -76), at(62, 11), at(-83, 6), at(65, -72)};
    const Genome chromosomes = cells.chromosomes(atThePoles);
    // The page before leaves each chromosome bent at its pole, its arms trailing: as the spindle lets go, they
    // relax through pictures in between, each shown alone, into the upright chromosomes of this page.
    const auto bent = [&page](std::string_view picture, Point place, double degrees) {
        return Nodes{
            page->row(picture, first_division::partedSize, place).turned(degrees),
            page->row(std::string(picture) + " trailing", first_division::trailingSize, place).turned(degrees)};
    };
    const Nodes pulled{bent("ch2a", at(-80, -74), 45),
                       bent("ch4a", at(56, 1), 50),
                       bent("ch3a", at(-77, -2), -55),
                       bent("ch1a", at(61, -70), -45)};
    chromosomes.all().hidden();
    constexpr int relaxingSteps = 9;
    constexpr std::array<Point, 4> relaxingAt{
        atThePoles.pink, atThePoles.purple, atThePoles.orange, atThePoles.blue};
    Scripts relaxing{hold(1s), hide(pulled)};
    for (int step = 1; step <= relaxingSteps; ++step) {
        Nodes frame;
        for (std::size_t i = 0; i < relaxingAt.size(); ++i) {
            frame.add(page->row("relaxing " + std::to_string(i + 1) + " " + std::to_string(step),
                                {480, 480},
                                relaxingAt.at(i))
                          .hidden());
        }
        relaxing.push_back(sequence(show(frame), hold(Millis{2000} / (relaxingSteps + 1)), hide(frame)));
    }
    relaxing.push_back(show(chromosomes.all()));
    Nodes pieces;
    for (int frame = 1; frame <= 4; ++frame) pieces.add(envelopes(*page, frame).hidden());
    auto& whole = envelopes(*page).hidden();
    const Nodes nucleoli = cells.nucleoli(newNucleoli).both().hidden();
    meiosisIColumns(*page, Stage::telophase);

    page->script(
        sequence(together(fadeOut({fibers, astral, polar}).after(1s).over(2s), sequence(std::move(relaxing))),
                 chromosomes.glide(gathered, hold().after(1s)),
                 stagger(250ms, fadeIn(pieces).after(500ms).over(250ms)),
                 fadeIn({whole, nucleoli}).over(250ms)));

    return {std::move(page),
            "In telophase I, the spindle breaks down, leaving one long and one short chromosome at each pole: pink "
            "and orange on the left, blue and purple on the right. A nuclear envelope forms around each set, and a "
            "nucleolus appears inside it.",
            "2.1.27",
            smallFont};
}

// The cell gains a waist, and the ring appears in it.
Lesson c_2_1_27_2() {
    auto page = LearnPage::make(folder);
    auto& scene = page->layer();
    Cells cells(scene, inLessons);
    // The cell of anaphase draws in to the furrow through pictures between the two.
    auto& body = stretchedCell(scene);
    auto& furrowed = cells.furrowed().hidden();
    const auto forming = furrow::addInBetweens(scene, "27c from anaphase", {1420, 905}, middle);
    const Nodes stretched{body, spindle::centrosomes(scene).both()};
    cells.chromosomes(gathered);
    envelopes(scene);
    // Over the centrosomes that fade with the long cell, the same two come in as that begins, and stay on.
    const Nodes staying = stayingCentrosomes(scene).both().hidden();
    const Nodes ring{scene.row("cellMembrane1", {19, 647}, middle),
                     scene.row("cellMembrane2", {19, 647}, middle),
                     contractileRing(scene)};
    ring.hidden();
    cells.nucleoli(newNucleoli);
    meiosisIColumns(*page, Stage::telophase);

    page->script(sequence(
        together(furrow::reshape(stretched, Nodes{furrowed}, {body, furrowed}, forming, {.delay = 1s, .in = 100ms}),
                 show(staying).after(1s)),
        stagger(250ms, fadeIn(ring).after(500ms).over(250ms))));

    return {std::move(page),
            "Now cytokinesis divides the cytoplasm. A belt of protein filaments, the contractile ring, forms where "
            "the metaphase plate was.",
            "2.1.27-2"};
}

Lesson c_2_1_27_3() {
    auto page = LearnPage::make(folder);
    auto& scene = page->layer();
    Cells cells(scene, inLessons);
    auto& furrowed = cells.furrowed();
    cells.chromosomes(gathered);
    envelopes(scene);
    stayingCentrosomes(scene);
    const Nodes outline{furrowed, contractileRing(scene)};
    // The furrow's label stands well above the cell: a leader runs from under its pointer down to the groove, its
    // dot on the membrane's outer face where the groove dips deepest, and following it down as the cell flattens.
    const auto groove = [](double flattened) { return middle.y - (78 + 2.1) * flattened; };
    const furrow::Leader toTheFurrow(scene, at(-15, -152 + 9), groove(1));
    for (Node& part : toTheFurrow.all()) part.named("furrow leader");
    const Nodes labels{scene.row("cleavage", {490, 106}, at(-15, -152)),
                       scene.row("contractileRing", {460, 271}, at(-17, 35))};
    labels.hidden();
    const Script revealLabel = furrow::revealWhenWhole(labels[0], 0, roomForLabels(), 0ms, defaultTweenTime);
    // Where the label waits above the screen, its leader fades in as the label is let in.
    const auto whole = furrow::wholeAfter(labels[0], 0, roomForLabels(), defaultTweenTime);
    const Script leaderIn = whole ? fadeIn(toTheFurrow.all()).after(*whole).over(furrow::revealTime)
                                  : fadeIn(toTheFurrow.all()).over(250ms);
    // Here the cell reaches down to the narration, so the ring's label, which the other pages lay beneath the cell,
    // would lie on its bottom edge and over the slopes of the groove: it is kept covered, and the ring is named
    // from inside the cell, beside the groove, below the left nucleus. The leader's dot ends on the bottom bundle
    // and follows it as the cell flattens.
    labels[1].masked(G_mask512_128);
    constexpr Point besideTheGroove = at(-83, 34);
    const furrow::SlantedLeader onBundle(scene, besideTheGroove, onBottomBundle(1));
    auto& ringLabel = scene.row("contractileRing beside", {400, 76}, besideTheGroove).hidden();
    cells.nucleoli(newNucleoli);
    meiosisIColumns(*page, Stage::telophase);

    page->script(sequence(beside(tween(scene, {.y = roomForLabels()}),
                                 tween(outline, {.yScale = flattenedForLabels}),
                                 onBundle.reach(onBottomBundle(flattenedForLabels), defaultTweenTime),
                                 toTheFurrow.reach(groove(flattenedForLabels), 0ms, defaultTweenTime),
                                 revealLabel,
                                 leaderIn),
                          fadeIn({labels, ringLabel, onBundle.all()}).over(250ms)));

    return {std::move(page),
            "The contractile ring tightens like a drawstring and pulls the cell membrane inward, making a groove "
            "called the cleavage furrow.",
            "2.1.27-3"};
}

// The furrow deepens until there are two cells, and each nucleus settles in the middle of its own. Each frame
// takes the shape of the next as they fade, so that what does not change lies on itself.
Lesson c_2_1_27_4() {
    auto page = LearnPage::make(folder);
    auto& scene = page->layer({.y = roomForLabels()});
    Cells cells(scene, inLessons);
    auto& furrowed = cells.furrowed();
    auto& ring = contractileRing(scene);
    Nodes{furrowed, ring}.posed({.yScale = flattenedForLabels});
    auto& deeper = scene.row("27d", {1324, 838}, middle).hidden();
    auto& deepest = scene.row("27e", {1327, 722}, middle).hidden();
    const auto deepening = furrow::addInBetweens(scene, "27d forming", {1420, 905}, middle);
    const auto narrowing = furrow::addInBetweens(scene, "27e forming", {1420, 905}, middle);
    const auto parting = furrow::addInBetweens(scene, "27f forming", {1600, 905}, middle);
    Nodes narrowingFrames;
    for (const Nodes& step : narrowing) narrowingFrames.add(step);
    auto& bothEnvelopes = envelopes(scene);
    const Twins bodies = cells.bodies();
    const Twins nuclei = cells.nuclei({at(-86, -32), at(59, -32)});
    const Twins asters = cells.asters();
    const Nodes divided = Nodes{bodies.both(), nuclei.both(), asters.both()}.hidden();
    const Genome chromosomes = cells.chromosomes(gathered);
    const Twins nucleoli = cells.nucleoli(newNucleoli);
    // The centrosomes move out with the widening cell to the middles of the asters, whose own centrosomes are
    // drawn alike, and give way to them once they are in.
    const first_division::Poles centrosomes = stayingCentrosomes(scene);
    meiosisIColumns(*page, Stage::telophase);

    // The cell keeps the height it flattened to while it slides back, and fills out only as the furrow deepens:
    // each picture between the two frames is a little taller than the one before, from the flattened cell's
    // height to the deeper frame's own, so that the neck only ever narrows.
    const double flattenedShare = flattenedForLabels / furrow::flattenedBeforeDeepening;
    for (std::size_t i = 0; i < deepening.size(); ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(deepening.size() - 1);
        deepening[i].posed({.yScale = flattenedShare + (1 - flattenedShare) * share});
    }

    page->script(sequence(
        tween(scene, {.y = 0}),
        together(furrow::reshape(
                     furrowed, Nodes{deeper}, {furrowed, ring, deeper}, deepening, {.delay = 500ms, .in = 100ms}),
                 fadeOut(ring).after(500ms).over(100ms)),
        // The last frame comes in at the height of the one before, and the two flatten and widen together.
        together(furrow::reshape(Nodes{deeper}, Nodes{deepest}, {deeper, deepest}, narrowing, {.in = 100ms}),
                 furrow::meet(deeper,
                              {.yScale = furrow::flattenedBeforeNarrowing},
                              {deepest, narrowingFrames},
                              {.yScale = 1 / furrow::flattenedBeforeNarrowing},
                              0ms,
                              defaultTweenTime),
                 tween({deeper, deepest, narrowingFrames}, {.xScale = furrow::widenedBeforeParting}),
                 moveTo(centrosomes.right, asters.right.position),
                 moveTo(centrosomes.left, asters.left.position)),
        furrow::reshape({deepest, bothEnvelopes}, divided, {deepest, bodies.both()}, parting),
        hide(centrosomes.both()),
        together(moveBy({nuclei.left, chromosomes.pink, chromosomes.orange, nucleoli.left}, {-20, 0}),
                 moveBy({nuclei.right, chromosomes.purple, chromosomes.blue, nucleoli.right}, {20, 0}))));

    return {std::move(page),
            "The furrow deepens until it pinches the cell into two daughter cells, each with its own nucleus.",
            "2.1.27-4"};
}

Lesson c_2_1_28() {
    auto page = LearnPage::make(folder);
    auto& labels = labelledCells(*page).hidden();

    page->script(fadeIn(labels).after(1s));

    return {std::move(page),
            "Each daughter cell is haploid (n): it has just one set of chromosomes, one long and one short, where "
            "the germ cell had two sets. Every chromosome is still made of two sister chromatids, joined at the "
            "centromere.",
            "2.1.28",
            smallFont};
}

Lesson c_2_1_28_2() {
    auto page = LearnPage::make(folder);
    labelledCells(*page);

    page->script(hold().after(1s));

    return {std::move(page),
            "Four chromatids do not make a cell diploid: two joined sisters count as one chromosome, and the "
            "homolog that would complete its pair is now in the other cell.",
            "2.1.28-2",
            smallFont};
}

// The chromosomes unwind, and the columns turn to meiosis II. While they fade, the pictures between show each
// sister unwinding out of its chromosome into its thread, the way prophase II later winds it up, so that the
// chromosomes and the threads are never seen at once; the ties that hold the sisters together come in with the
// first of those pictures, on the centromere, and go with it to the threads.
Lesson c_2_1_29() {
    auto page = LearnPage::make(folder);
    Cells cells(*page, inLessons);
    restingCells(cells);
    const Nodes chromosomes = cells.chromosomes().all();
    const Genome threads = cells.chromatin();
    threads.all().hidden();
    std::vector<Nodes> unwinding = addCondensingThreads(*page, threads);
    std::reverse(unwinding.begin(), unwinding.end());
    for (Node& tie : tiesOf(threads)) tie.toFront();
    // Over the first pictures, the chromosomes themselves, which fade as those pictures begin to unwind beneath
    // them, so that the bands melt into the loosening coil and no picture replaces another at once.
    const Nodes melting = cells.chromosomes().all().hidden();
    cells.nucleoli();
    const Nodes firstDivision = meiosisIColumns(*page, Stage::telophase);
    const Nodes secondDivision = meiosisIIColumns(*page, Stage::none).hidden();

    page->script(
        sequence(together(crossFade(chromosomes, bareThreads(threads), {.delay = 1500ms}),
                          sequence(hold(1500ms), show(melting), fadeOut(melting).over(200ms)),
                          fadeIn(tiesOf(threads)).after(1600ms).over(150ms),
                          sequence(hold(1500ms), tiesThroughWinding(threads, false, 500ms)),
                          sequence(hold(1500ms),
                                   furrow::stepThrough({bareThreads(threads), chromosomes}, unwinding, 500ms))),
                 crossFade(firstDivision, secondDivision, {.delay = 500ms, .out = 250ms, .in = 250ms})));

    return {std::move(page),
            "The chromosomes unwind into chromatin for interkinesis, the short time between meiosis I and meiosis "
            "II. Unlike a full interphase it has no S phase, so no DNA is copied.",
            "2.1.29",
            smallFont};
}

Lesson c_2_1_30() {
    return {cellPlatePage(),
            "A plant cell cannot pinch in two because of its stiff wall, so small sacs called vesicles line up "
            "across its middle and fuse into a cell plate, which grows into a new wall between the daughter cells.",
            "2.1.30",
            smallFont};
}

} // namespace

Chapter telophaseILessons() {
    return {PAGE(c_2_1_27),
            PAGE(c_2_1_27_2),
            PAGE(c_2_1_27_3),
            PAGE(c_2_1_27_4),
            PAGE(c_2_1_28),
            PAGE(c_2_1_28_2),
            PAGE(c_2_1_29),
            PAGE(c_2_1_30)};
}

} // namespace sporivex::meiosis
