// Leptotene to pachytene: the chromosomes condense, pair up and cross over.

#include "class/Meiosis/scenes/first_division.h"
#include "class/Meiosis/scenes/germ_cell.h"
#include "class/chapters.h"

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::lesson;

constexpr Size wideCell{1400, 905};
constexpr Sizes closeUp{{139.5, 421}, {124.5, 376}, {124.5, 376.5}, {139.5, 421}};
constexpr Places inARow{at(-119, -21), at(24, -13), at(87, -13), at(-44, -21)};
/// The long pair stays at the size of the close-up.
constexpr Sizes paired{closeUp.blue, {74.7, 225.6}, {74.7, 225.9}, closeUp.pink};
constexpr Places inPairs{at(15, -40), at(-68, -29), at(-89, -29), at(53, -39)};

Poles outerCentrosomes(Layer& layer) { return centrosomes(layer, "centrioles A1", at(146, -35), at(-176, -35)); }

void leptoteneCell(Layer& layer) {
    membrane(layer, wideCell);
    outerCentrosomes(layer);
    nucleus(layer);
}

struct ZygoteneCell {
    Node& membrane;
    Node& nucleus;
    Node& nucleolus;
    Poles centrosomes;
};

ZygoteneCell zygoteneCell(Layer& layer) {
    auto& outline = membrane(layer, wideCell);
    auto& envelope = roomyNucleus(layer);
    auto& body = nucleolus(layer);
    return {outline, envelope, body, outerCentrosomes(layer)};
}

void window(Layer& layer) { layer.row("window", {1230, 700.5}, at(-14, -16)); }

std::unique_ptr<LearnPage> closeUpPage() {
    auto page = LearnPage::make(folder);
    leptoteneCell(*page);
    window(*page);
    return page;
}

struct Brackets {
    Node& homologs;
    Nodes sisters;
};

Brackets bracketedChromosomes(Layer& layer) {
    chromosomes(layer, closeUp, {at(-103, -19), at(45, -16), at(82, -16), at(-45, -19)});
    return {layer.row("HomologousBracket", {440, 104}, at(-77, -84)).hidden(),
            {layer.row("sisterBracket", {182, 131}, at(-107, 51)),
             layer.row("sisterBracket", {182, 131}, at(-47, 51))}};
}

Nodes tetradLabels(Layer& layer) {
    return {layer.row("description15", {439.5, 201.75}, at(32, 36)),
            layer.row("description15", {439.5, 201.75}, at(-80, 21))};
}

/// The copied threads in the nucleus, as the page before leaves them, each against its original.
void copiedThreads(Layer& layer) {
    constexpr germ_cell::StrandPlaces originals{at(-30, -17), at(-3, -58), at(-73, -34), at(39, -35)};
    constexpr germ_cell::StrandPlaces copies{at(-12, -8), at(8, -69), at(-85, -33), at(53, -34)};
    const Nodes threads = layer.table(germ_cell::strands(originals));
    const Nodes copied = layer.table(germ_cell::strands(copies));
    germ_cell::sisterTies(
        layer, threads, germ_cell::standIns(layer, copied, germ_cell::besideTheOriginals(originals, copies)));
}

// A window grows out of the nucleus, and in it eight threads wind up into four chromosomes.
Lesson c_2_1_11() {
    auto page = LearnPage::make(folder);
    leptoteneCell(*page);
    page->row("nucleoulus", {89, 89}, at(-52, 16));
    copiedThreads(*page);

    // Beneath the zoom, and fading in faster, a second window that hides the nucleus as soon as the zoom lies
    // over it, so that its threads never show through those of the zoom.
    const Pose shrunk{.x = _CX - 55, .y = _CY - 60, .xScale = 0.2, .yScale = 0.2, .alpha = 0};
    auto& backing = page->layer(shrunk);
    window(backing);
    auto& zoom = page->layer(shrunk);
    window(zoom);
    const Nodes originals = zoom.table(germ_cell::strands({at(-128, -4), at(12, -6), at(94, -4), at(-58, -6)}));
    const Nodes copies = zoom.table(germ_cell::strands({at(-99, -5), at(37, -6), at(76, -5), at(-32, -7)}));
    // Loose and apart, each pair of threads would read as two chromosomes: they stay hidden, and in their place
    // each pair is drawn wound about each other and tied, one chromosome of two threads.
    const Nodes threads{originals, copies};
    threads.posed({.rotation = 0, .alpha = 0});
    const Nodes joined = zoom.table({{"sisters joined 1", {139.5, 421}, inARow.blue},
                                     {"sisters joined 2", {124.5, 376}, inARow.orange},
                                     {"sisters joined 3", {124.5, 376}, inARow.purple},
                                     {"sisters joined 4", {139.5, 421}, inARow.pink}});
    const Chromosomes condensed = chromosomes(zoom, closeUp, inARow);
    condensed.all().hidden();
    prophaseColumns(*page, Substage::leptotene);

    // The chromosomes grow out of the joined threads, which go only once the chromosomes have nearly come.
    page->script(sequence(
        together(moveTo(zoom, {}).scaleTo(1).fadeIn().after(1s).over(1s),
                 moveTo(backing, {}).scaleTo(1).after(1s).over(1s),
                 fadeIn(backing).after(1s).over(150ms)),
        together(crossFade(threads, {condensed.blue, condensed.shortPair()}, {.delay = 500ms, .out = 1s, .in = 1s}),
                 fadeOut(joined).after(900ms).over(600ms),
                 fadeIn(condensed.pink).after(550ms).over(1s))));

    return {std::move(page),
            "In leptotene, the long threads of chromatin coil up, or condense, until each chromosome can be seen "
            "clearly. A chromosome is made of DNA wound around proteins, and its two identical halves are called "
            "chromatids.",
            "2.1.11",
            smallFont};
}

// A sign under each chromosome tells which parent it came from.
Lesson c_2_1_12() {
    auto page = closeUpPage();
    chromosomes(*page, closeUp, inARow);
    const Nodes signs = page->table({{"male", {99, 131}, at(23, 52)},
                                     {"male", {99, 131}, at(-123, 52)},
                                     {"female", {78, 131}, at(-46, 52)},
                                     {"female", {78, 131}, at(87, 52)}})
                            .hidden();
    prophaseColumns(*page, Substage::leptotene);

    page->script(together(fadeIn(signs).after(1s).over(1s), hold(1200ms).after(1s)));

    return {
        std::move(page),
        "This germ cell is diploid: it has two sets of chromosomes. Each set is one long and one short chromosome. "
        "The blue and orange set came from the mite's father, and the pink and purple set from her mother.",
        "2.1.12",
        smallFont};
}

Lesson c_2_1_13() {
    auto page = closeUpPage();
    page->row("sourcce18", {1368, 864}, at(-14, -16));
    prophaseColumns(*page, Substage::leptotene);

    page->script(hold(1s).after(1s));

    return {
        std::move(page),
        "Two chromosomes are homologous when they have the same length and carry the same genes in the same "
        "places. They are not copies: each may carry a different version, or allele, of a gene, such as A or a.",
        "2.1.13",
        smallFont};
}

Lesson c_2_1_14() {
    auto page = closeUpPage();
    const Nodes sisters = bracketedChromosomes(*page).sisters.hidden();
    prophaseColumns(*page, Substage::leptotene);

    page->script(fadeIn(sisters).after(1500ms));

    return {std::move(page),
            "Each chromosome was copied in the S phase, so it has two identical sister chromatids, joined at a "
            "narrow waist, the centromere (gold).",
            "2.1.14"};
}

Lesson c_2_1_14_2() {
    auto page = closeUpPage();
    const Brackets brackets = bracketedChromosomes(*page);
    prophaseColumns(*page, Substage::leptotene);

    page->script(crossFade(brackets.sisters, brackets.homologs, {.delay = 1500ms}));

    return {std::move(page),
            "Two sister chromatids make one chromosome, and two matching chromosomes, one from each parent, make a "
            "homologous pair.",
            "2.1.14-2"};
}

Lesson c_2_1_15() {
    auto page = LearnPage::make(folder);
    zygoteneCell(*page);
    chromosomes(*page, paired, inPairs);
    prophaseColumns(*page, Substage::zygotene);

    page->script(hold(2s));

    return {std::move(page),
            "In zygotene, each chromosome finds its matching partner, or homolog, and lines up beside it, gene for "
            "gene. This pairing is called synapsis.",
            "2.1.15"};
}

Lesson c_2_1_15_2() {
    auto page = LearnPage::make(folder);
    zygoteneCell(*page);
    chromosomes(*page, paired, inPairs);
    const Nodes labels = tetradLabels(*page).hidden();
    prophaseColumns(*page, Substage::zygotene);

    page->script(fadeIn(labels).after(1500ms));

    return {std::move(page),
            "A pair of homologs lined up like this has two names: it is a bivalent because it has two chromosomes, "
            "and a tetrad because it has four chromatids.",
            "2.1.15-2"};
}

// The long pair fills the view, spread apart as in an exploded drawing, with the complex that ties its homologs
// between them. The zipper is there from the moment the pair starts to spread, its rails on both homologs all the
// way: at first a thin seam between them, then opened out with them, so that they are never seen apart and untied.
// Grown as far as the rows grow them, the homologs would run off the top of the screen and under the words: in
// their place, the same pictures grow a little less, to stand whole between the two, the zipper with them.
Lesson c_2_1_16() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer();
    const ZygoteneCell parts = zygoteneCell(cell);
    // The other pair and the labels lie where the zipper and the spreading pair come: fading with the cell, pieces
    // of them would show through the zipper's rungs. They go just before the zipper fades in.
    const Nodes underTheZipper{parts.nucleolus,
                               cell.row("ch2", paired.orange, inPairs.orange),
                               cell.row("ch3", paired.purple, inPairs.purple),
                               tetradLabels(cell)};
    auto& blueRow = page->row("ch1", paired.blue, inPairs.blue).hidden();
    auto& pinkRow = page->row("ch4", paired.pink, inPairs.pink).hidden();
    auto& blue = page->row("ch1", paired.blue, inPairs.blue);
    auto& pink = page->row("ch4", paired.pink, inPairs.pink);

    constexpr Point complexAt = at(-29, 11);
    constexpr Point blueSpread = at(-145, -54);
    constexpr Point pinkSpread = at(94, -54);
    constexpr double grown = 3;
    // The whole close-up is drawn this much smaller about this point, so that the homologs stand whole between the
    // top of the screen and the words, clear of both, and the top of the zipper stays where its label points.
    constexpr double fit = 0.741;
    constexpr Point fixed{214.5, 174.9};
    const auto fitted = [=](Point p) { return fixed + (p - fixed) * fit; };
    // Across the close-up's own frame, its rails lie on the inner edges of the homologs' long arms.
    constexpr double blueRail = -65.5;
    constexpr double pinkRail = 78;
    // Those edges from each homolog's centre, at the size of the cell.
    constexpr double blueEdge = (complexAt.x + blueRail - blueSpread.x) / grown;
    constexpr double pinkEdge = (complexAt.x + pinkRail - pinkSpread.x) / grown;
    constexpr double seamWidth = (inPairs.pink.x + pinkEdge - inPairs.blue.x - blueEdge) / (pinkRail - blueRail);
    constexpr double below = (complexAt.y - (blueSpread.y + pinkSpread.y) / 2) / grown;
    // The homologs move and grow at even speeds, so the edges do too, and one tween keeps the rails on them.
    auto& spreading = page->row("complex close-up", {635, 612}, complexAt);
    Nodes{spreading}.posed({.x = inPairs.blue.x + blueEdge - blueRail * seamWidth,
                            .y = (inPairs.blue.y + inPairs.pink.y) / 2 + below,
                            .xScale = seamWidth,
                            .yScale = 1 / grown,
                            .alpha = 0});
    const Nodes complex = synaptonemalCloseUp(*page, complexAt).hidden();
    const Point complexShown = fitted(complexAt);
    complex[1].position = complexShown;
    complex[1].scaled(fit);
    const Nodes label{page->row("description16", {485, 261}, at(-32, -104)),
                      page->row("complex pointer", {64, 224}, at(-27, -61.5))};
    label.hidden();
    prophaseColumns(*page, Substage::zygotene);

    page->script(sequence(
        together(fadeOut(cell).after(1s).over(1s),
                 fadeOut(underTheZipper).after(700ms).over(300ms),
                 // The growing homologs would reach the envelope within a tenth of a second and the membrane
                 // within half a second, and seem to pass out through them: each is gone before they come.
                 fadeOut(parts.nucleus).after(1s).over(100ms),
                 fadeOut(parts.membrane).after(1s).over(400ms),
                 // The centrosomes go with it, or they would float on in the dark where the cell was.
                 fadeOut(parts.centrosomes.both()).after(1s).over(400ms),
                 moveTo(blueRow, blueSpread).scaleTo(grown).after(1s).over(1s),
                 moveTo(pinkRow, pinkSpread).scaleTo(grown).after(1s).over(1s),
                 moveTo(blue, fitted(blueSpread)).scaleTo(grown * fit).after(1s).over(1s),
                 moveTo(pink, fitted(pinkSpread)).scaleTo(grown * fit).after(1s).over(1s),
                 tween(spreading, {.x = complexShown.x, .y = complexShown.y, .xScale = fit, .yScale = fit})
                     .after(1s)
                     .over(1s),
                 fadeIn(spreading).after(1s).over(300ms)),
        fadeIn(complex),
        together(hide(spreading), fadeIn(label))));

    return {std::move(page),
            "Drawn spread apart, the pair shows the synaptonemal complex, a zipper of proteins that forms in "
            "zygotene and by pachytene joins the homologs along their length.",
            "2.1.16"};
}

// A crossover in four panels, with a pointer that bobs under the chiasma.
Lesson c_2_1_17() {
    auto page = LearnPage::make(folder);
    constexpr Size panel{318, 634.5};
    page->table({{"17_1", panel, at(-154, -27)},
                 {"17_2", panel, at(-66, -27)},
                 {"17_3", panel, at(18, -27)},
                 {"17_4", panel, at(105, -27)}});
    auto& chiasma = page->row("chiasma", {181, 132}, at(-65, 70));
    // The label's arrow, beneath it, reaches down onto the chromatid.
    auto& pointer = page->row("chromatid pointer", {48, 120}, at(-75.5, -112)).hidden();
    auto& chromatid = page->row("chromatid", {215, 88}, at(-72, -126)).hidden();
    auto& homologs = page->row("homol", {300, 149}, at(-155, -129)).hidden();
    prophaseColumns(*page, Substage::pachytene);

    page->script(
        sequence(beside(loop(moveTo(chiasma, at(-65, 65)).over(200ms), moveTo(chiasma, at(-65, 70)).over(200ms)),
                        fadeIn(homologs).after(500ms)),
                 fadeIn(Nodes{chromatid, pointer}).after(1s)));

    return {std::move(page),
            "In pachytene, the paired homologs (1) swap DNA by crossing over. Two non-sister chromatids, one from "
            "each homolog, cross at a chiasma (2). Both break there and join the other's end (3), so each now "
            "carries a piece of the other (4).",
            "2.1.17",
            smallFont};
}

} // namespace

Chapter crossingOverLessons() {
    return {PAGE(c_2_1_11),
            PAGE(c_2_1_12),
            PAGE(c_2_1_13),
            PAGE(c_2_1_14),
            PAGE(c_2_1_14_2),
            PAGE(c_2_1_15),
            PAGE(c_2_1_15_2),
            PAGE(c_2_1_16),
            PAGE(c_2_1_17)};
}

} // namespace sporivex::meiosis
