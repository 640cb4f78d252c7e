// Both daughter cells get ready to divide again.

#include "class/Meiosis/scenes/daughter_cells.h"
#include "class/chapters.h"
#include "class/furrow.h"

#include <algorithm>

namespace sporivex::meiosis {
namespace {

using namespace daughters;

constexpr Sides<Point> sunkenNucleoli{at(-108, 8), at(75, 8)};

constexpr std::string_view plainAsters = "microtubule astral";
constexpr std::string_view plainPolar = "microtubule polar";

/// Which pictures show the microtubules: the plain ones, or a highlighted one. A highlight lies over the plain
/// fibers, so that when it blinks off the fibers stay.
struct Fibers {
    std::string_view astral = plainAsters;
    std::string_view polar = plainPolar;
};

struct Spindles {
    Genome chromosomes;
    Nodes astral;
    Nodes polar;
    /// Copies of the chromosomes, hidden, lying just above them.
    Genome standIns;
};

/// Both cells, each with a spindle between its two centrosomes.
Spindles cellsWithSpindles(Page& page, const Colours<Point>& chromosomePlaces, const Fibers& fibers = {}) {
    Cells cells(page, inLessons);
    cells.bodies();
    Genome chromosomes = cells.chromosomes(chromosomePlaces);
    Genome standIns = cells.chromosomes(chromosomePlaces);
    standIns.all().hidden();
    if (fibers.astral != plainAsters) cells.astralFibers(plainAsters);
    Spindles spindles{
        .chromosomes = chromosomes, .astral = cells.astralFibers(fibers.astral), .standIns = standIns};
    for (const double x : {-108, 81}) {
        if (fibers.polar != plainPolar) page.row(plainPolar, {562.1, 83.6}, at(x, -29));
        spindles.polar.add(page.row(fibers.polar, {562.1, 83.6}, at(x, -29)));
    }
    cells.centrosomes(outerPoles);
    cells.innerCentrosomes(innerPoles);
    meiosisIIColumns(page, Stage::prophase);
    return spindles;
}

// The light blinks on and off, and stops off, so that the page ends as the next one starts.
Script singleOut(const Nodes& fibers) {
    return sequence(beside(blink(fibers, 1, 0, 200ms)), hold(2s), Script::stopping(fibers), hide(fibers));
}

Lesson c_2_1_31() {
    auto page = LearnPage::make(folder);
    Cells cells(*page, inLessons);
    // The bodies come first: their cytoplasm would hide whatever lay beneath it.
    cells.bodies();
    cells.nuclei();
    cells.centrosomes(outerPoles);
    cells.chromatin();
    cells.nucleoli(sunkenNucleoli);
    meiosisIIColumns(*page, Stage::prophase);

    page->script(hold(2s));

    return {std::move(page),
            "In meiosis II, both haploid cells divide again, and this time the sister chromatids separate, making "
            "four haploid cells in all.",
            "2.1.31"};
}

// The envelopes fall apart, and the chromatin condenses.
Lesson c_2_1_31_2() {
    auto page = LearnPage::make(folder);
    Cells cells(*page, inLessons);
    // From the outside in, as on the page before, so that nothing veils the chromatin.
    cells.bodies();
    const Twins nuclei = cells.nuclei();
    const Genome threads = cells.chromatin();
    const Nodes nucleoli = cells.nucleoli(sunkenNucleoli).both();
    cells.centrosomes(outerPoles);
    const Sides<Nodes> envelopes = cells.breakingEnvelopes();
    const Nodes chromosomes = cells.chromosomes().all();
    Nodes{envelopes.left, envelopes.right, chromosomes}.hidden();
    const std::vector<Nodes> condensing = addCondensingThreads(*page, threads);
    // Over the pictures of the winding threads, which would otherwise hide them.
    for (Node& tie : tiesOf(threads)) tie.toFront();
    meiosisIIColumns(*page, Stage::prophase);

    const auto dissolve = [](Node& nucleus, const Nodes& frames) {
        return sequence(flipThrough({nucleus, frames}, {.out = 250ms, .in = 250ms}),
                        fadeOut(frames.last()).over(250ms));
    };
    page->script(
        sequence(hold(1s),
                 together(dissolve(nuclei.left, envelopes.left), dissolve(nuclei.right, envelopes.right)),
                 // While the threads fade into the chromosomes, the pictures between show each winding up
                 // into its sister, alone; the ties that hold the sisters together stay until the chromosomes,
                 // with their own centromeres, come out from under the last of them, so that no two sisters
                 // are ever seen apart, and give way to the centromeres as those come out.
                 together(crossFade({bareThreads(threads), nucleoli}, chromosomes, {.out = 250ms}),
                          fadeOut(tiesOf(threads)).after(490ms).over(10ms),
                          tiesThroughWinding(threads, true, defaultTweenTime),
                          furrow::stepThrough({bareThreads(threads), chromosomes}, condensing, defaultTweenTime))));

    return {std::move(page),
            "Prophase II is like a short prophase I. The nuclear envelope and the nucleolus break down, and the "
            "chromatin condenses. But there are no homologs to pair up now, so there is no crossing over.",
            "2.1.31-2",
            smallFont};
}

// Each centrosome flashes, and its copy crosses the cell.
Lesson c_2_1_32() {
    auto page = LearnPage::make(folder);
    Cells cells(*page, inLessons);
    cells.bodies();
    cells.chromosomes();
    cells.centrosomes(outerPoles);
    const Twins copies = cells.centrosomes(outerPoles);
    Nodes highlights = page->table({{"centriole grey higlited", {82, 173}, outerPoles.right, 0},
                                    {"centriole grey higlited", {82, 173}, outerPoles.left, 0, 180}});
    // Over each light, the same light round the pole's own centrioles, so that a centrosome keeps its shape and
    // pose as it blinks instead of showing another pair of centrioles.
    highlights.add(page->table({{"centrioles A1 lit", {65, 137}, outerPoles.right, 0},
                                {"centrioles A1 lit", {65, 137}, outerPoles.left, 0, 180}}));
    meiosisIIColumns(*page, Stage::prophase);

    page->script(sequence(hold(1s),
                          repeat(2, sequence(fadeIn(highlights).over(250ms), fadeOut(highlights).over(250ms))),
                          together(moveTo(copies.right, innerPoles.right).turnTo(180).over(1s),
                                   moveTo(copies.left, innerPoles.left).turnTo(0).over(1s),
                                   // They pass behind the chromosomes, not through them: each fades just
                                   // before its drawn centrioles first touch a chromosome and comes back as
                                   // they clear the last, so it is out of sight only while the chromosomes
                                   // would hide it. The times follow the pictures, not their wider boxes.
                                   sequence(fadeTo(copies.left, 0).after(320ms).over(30ms),
                                            fadeTo(copies.left, 1).after(330ms).over(30ms)),
                                   sequence(fadeTo(copies.right, 0).after(340ms).over(30ms),
                                            fadeTo(copies.right, 1).after(320ms).over(30ms)))));

    return {std::move(page),
            "The centrosome of each cell is copied, and the two centrosomes move apart to opposite poles.",
            "2.1.32"};
}

// The polar microtubules grow from both poles as the mask over their middle narrows.
Lesson c_2_1_32_2() {
    auto page = LearnPage::make(folder);
    const Spindles spindles = cellsWithSpindles(*page, inLessons.chromosomes);
    spindles.astral.hidden();
    for (Node& fibers : spindles.polar) fibers.masked(G_mask256_256).posed({.maskScaleX = 0.6});

    // In each cell the two chromosomes change sides as they go to their places on the spindle. Played by
    // stand-ins, each first moves mostly up or down, away from the other, and only then across, so that the two
    // never lie over each other and read as one tangle, or as a pair.
    const Genome& chromosomes = spindles.chromosomes;
    const Genome& standIns = spindles.standIns;
    const auto goingRound = [](const Nodes& standIn, Point from, Point to) {
        constexpr int steps = 20;
        Scripts path;
        for (int step = 1; step <= steps; ++step) {
            const double u = 1.0 * step / steps;
            const double down = std::min(1.0, u / 0.6);
            const double across = std::clamp((u - 0.3) / 0.7, 0.0, 1.0);
            path.push_back(moveTo(standIn, {from.x + (to.x - from.x) * across, from.y + (to.y - from.y) * down})
                               .over(Millis{1000} / steps));
        }
        return sequence(std::move(path));
    };
    const Colours<Point> from = inLessons.chromosomes;
    const Nodes moving = chromosomes.all();
    const Nodes playing = standIns.all();
    const Script roundEachOther = sequence(hold(500ms),
                                           hide(moving),
                                           show(playing),
                                           together(goingRound(standIns.pink, from.pink, onSpindles.pink),
                                                    goingRound(standIns.purple, from.purple, onSpindles.purple),
                                                    goingRound(standIns.orange, from.orange, onSpindles.orange),
                                                    goingRound(standIns.blue, from.blue, onSpindles.blue)),
                                           show(moving),
                                           hide(playing));
    page->script(sequence(fadeIn(spindles.astral).after(1s),
                          together(chromosomes.glide(onSpindles, hold(1s).after(500ms)),
                                   roundEachOther,
                                   tween(spindles.polar, {.maskScaleX = 0.001}).after(500ms).over(1s))));

    return {std::move(page),
            "A new spindle grows in each cell, built as before by its two centrosomes, which are its microtubule "
            "organizing centers (MTOCs).",
            "2.1.32-2"};
}

Lesson c_2_1_33() {
    auto page = LearnPage::make(folder);
    const Spindles spindles = cellsWithSpindles(*page, onSpindles, {.astral = "microtubule astralHighlight"});

    page->script(singleOut(spindles.astral));

    return {std::move(page),
            "Short astral microtubules fan out from each centrosome and anchor the spindle to the cell membrane.",
            "2.1.33"};
}

Lesson c_2_1_33_2() {
    auto page = LearnPage::make(folder);
    const Spindles spindles = cellsWithSpindles(*page, onSpindles, {.polar = "microtubule polar1Highlight"});

    page->script(singleOut(spindles.polar));

    return {std::move(page),
            "Polar microtubules grow from both poles and overlap in the middle of the cell, without attaching to "
            "any chromosome. Later they will slide past each other, which pushes the poles apart and makes the "
            "cell longer.",
            "2.1.33-2",
            smallFont};
}

} // namespace

Chapter prophaseIILessons() {
    return {PAGE(c_2_1_31), PAGE(c_2_1_31_2), PAGE(c_2_1_32), PAGE(c_2_1_32_2), PAGE(c_2_1_33), PAGE(c_2_1_33_2)};
}

} // namespace sporivex::meiosis
