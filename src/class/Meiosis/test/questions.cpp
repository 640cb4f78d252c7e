/*
 * Builds the fifteen questions of the test on meiosis. Each function makes a page, adds pictures
 * where it needs them, sets either tap targets or options with the letter of the right one, writes
 * the question and moves the page out with its number. The helpers at the top make the answers for
 * tapping: ringed cells, unseen overlays on the part sought, and the rest of a figure. Pictures
 * added later lie over earlier ones, so the order of calls matters for the overlays. The list at
 * the end sets the order of the questions.
 */
#include "class/chapters.h"
#include "class/kinetochore_close_up.h"
#include "page/test_page.h"

namespace sporivex::meiosis {
namespace {

// The questions' own pictures. Names that begin with class/ reach into another folder, such as the
// lessons' img_2_1.
constexpr std::string_view folder = "class/img_2_3/";
/// Where the question stands above a figure.
constexpr Point overFigure = at(-180, -130);
// A question of two lines pushes its options down.
constexpr Point secondLine = at(-180, -90);
// This is 50 below the second line, which itself is 40 below the height of `overFigure`.
constexpr Point underTwoLines = at(-170, -40);

/// One cell of several, in a ring that takes the tap.
Answer ringed(TestPage& page, double sourceWidth, Point centre, bool isRight) {
    // Every ring looks the same until it is tapped, so that it shows where to tap without telling
    // which cell is right.
    return {.target = page.row("greyRing", {sourceWidth, sourceWidth}, centre).faded(0.5),
            .isRight = isRight,
            .mark = Mark{.alpha = isRight ? 0.5 : 0.7, .scale = 2.5, .offset = {0, 20}}};
}

/// An unseen overlay on the part that is asked for. It lights up when it is found.
Answer soughtPart(Node& overlay, Mark tick = {.alpha = 0.5, .scale = 2}) {
    // One node is both the tap target and the light: it goes from `hitAreaAlpha` to 0.5 within 200
    // ms once it is found.
    return {.target = overlay.faded(hitAreaAlpha),
            .isRight = true,
            .mark = tick,
            .reaction = fadeTo(overlay, 0.5).over(200ms)};
}

/// The rest of a figure: every tap on it counts, and leaves a cross under the finger.
Answer elsewhere(Node& area, double crossAlpha = 0.5) {
    return {
        .target = area, .mark = Mark{.alpha = crossAlpha, .scale = 1.5, .atFinger = true}, .used = Used::staysLive};
}

Question c_2_3_01() {
    auto page = TestPage::make(folder);
    page->row("cells", {1072, 905}, at(0, 12));
    // The centres and flags rest on the drawing alone: the gametes are the cells at (49, 93),
    // (-59, 91) and (-91, -11). Another drawing of `cells` needs new values here.
    page->tapHotspots({ringed(*page, 423, at(89, -7), false),
                       ringed(*page, 423, at(49, 93), true),
                       ringed(*page, 423, at(-59, 91), true),
                       ringed(*page, 423, at(0, -68), false),
                       ringed(*page, 423, at(-91, -11), true)});
    page->question("1. Tap every cell that is a gamete.", overFigure);
    return {std::move(page), "2.3.1"};
}

Question c_2_3_02() {
    auto page = TestPage::make(folder);
    page->row("cells2", {907, 848}, at(0, 12));
    page->tapHotspots({ringed(*page, 480, at(62, -50), true),
                       ringed(*page, 480, at(62, 83), false),
                       ringed(*page, 480, at(-69, 83), false),
                       ringed(*page, 480, at(-69, -50), true)});
    page->question("2. Tap the two cells that are diploid.", overFigure);
    return {std::move(page), "2.3.2"};
}

Question c_2_3_03() {
    auto page = TestPage::make(folder);
    auto& mite = page->row("class/img_2_1/spider", {1754, 726}, at(0, 12));
    auto& ovary = page->row("class/img_2_1/highlight", {476, 287}, at(97, 6));
    // These two unseen rings are added after the overlay and lie over its lower edge and its lower
    // right corner, so that a tap just beside the germ cells counts as a miss.
    auto& below = page->row("greyRing", {240, 240}, at(93, 48)).faded(hitAreaAlpha);
    auto& behind = page->row("greyRing", {240, 240}, at(152, 38)).faded(hitAreaAlpha);
    page->question("3. Tap the part of this mite that holds her germ cells.", overFigure);

    page->tapHotspots({elsewhere(mite, 0.7),
                       soughtPart(ovary, {.alpha = 0.5, .scale = 2.5}),
                       elsewhere(below, 0.7),
                       elsewhere(behind, 0.7)});
    return {std::move(page), "2.3.3"};
}

Question c_2_3_04() {
    auto page = TestPage::make(folder);
    // `right` is the letter of an option by its place in the list, so it has to change when the
    // options are moved. Here d is right: interphase copies the DNA, but the sisters stay joined,
    // so the number of chromosomes does not double as c claims.
    page->singleChoice({.options = {{"The cell rests and makes nothing new"},
                                    {"The homologous chromosomes pair up"},
                                    {"The number of chromosomes doubles"},
                                    {"The cell grows and copies its DNA"}},
                        .right = 'd',
                        .size = 15});
    page->question("4. What happens in interphase, before meiosis?");
    return {std::move(page), "2.3.4"};
}

Question c_2_3_05() {
    auto page = TestPage::make(folder);
    // The picture of the cell is itself the target, so no ring is needed. The question asks for
    // the odd one out, so `isRight` means that the cell is not in prophase I.
    const auto cell = [&](std::string_view file, Point centre, bool isRight) {
        return Answer{.target = page->row(file, {567, 495}, centre),
                      .isRight = isRight,
                      .mark = Mark{.alpha = 0.5, .scale = 2.5, .offset = {0, 30}}};
    };
    page->tapHotspots({cell("5a", at(-90, -44), false),
                       cell("5b", at(86, -44), false),
                       cell("5c", at(-90, 90), true),
                       cell("5d", at(86, 90), false)});
    page->question("5. Tap the one cell that is NOT in prophase I.", overFigure);
    return {std::move(page), "2.3.5"};
}

Question c_2_3_06() {
    auto page = TestPage::make(folder);
    // The complex joins homologs, hence d. Sister chromatids are held by cohesin and the strands
    // of DNA by base pairing. The question fills two lines, so `firstLetter` moves the options
    // down.
    page->singleChoice({.options = {{"The two sister chromatids of a chromosome"},
                                    {"The two strands of each DNA double helix"},
                                    {"A kinetochore and its microtubules"},
                                    {"Two homologous chromosomes, gene for gene"}},
                        .right = 'd',
                        .size = 15,
                        .firstLetter = underTwoLines});
    page->question("6. What does the synaptonemal complex hold");
    page->question("together in prophase I?", secondLine);
    return {std::move(page), "2.3.6"};
}

Question c_2_3_07() {
    auto page = TestPage::make(folder);
    // Two linked homologs are one pair, hence b. The same pair is one tetrad or one bivalent, so
    // the options with two and four have the wrong count.
    page->singleChoice(
        {.options = {{"Two tetrads"}, {"One homologous pair"}, {"Four bivalents"}, {"A synaptonemal complex"}},
         .right = 'b',
         .size = 15});
    // They stand the other way round here, so they are mirrored to keep the swapped ends side by side.
    page->picture("class/img_2_1/crossedover ch1", {41.85, 126.3}, at(149, 58)).mirrored();
    // With the two at 149 and 108 their middle is 128.5, which is where the link between them is
    // placed.
    page->picture("class/img_2_1/crossedover ch4", {41.85, 126.3}, at(108, 58)).mirrored();
    // Still linked where two of their chromatids crossed over.
    page->picture("class/img_2_1/chiasma long close", {41.85 * 2.2, 126.3}, at(128.5, 58)).mirrored();
    page->question("7. What does this picture show?");
    return {std::move(page), "2.3.7"};
}

Question c_2_3_08() {
    auto page = TestPage::make(folder);
    // A braced list is evaluated from left to right, so the figure is added first and the unseen
    // marker lies over it. In the other order the figure would cover the marker.
    page->tapHotspots({elsewhere(page->row("chiasm", {639.9, 886.5}, at(5, 5))),
                       soughtPart(page->row("marker", {340, 340}, at(7, 75)))});
    page->question("8. Tap the chiasma on these chromosomes.", overFigure);
    return {std::move(page), "2.3.8"};
}

Question c_2_3_09() {
    auto page = TestPage::make(folder);
    // The overlays go crosswise: `ch1` at 34 lies on `chromosome2` at 51, and `ch2` at -18 on
    // `chromosome1` at -34. Both are the inner chromatids, where the two chromosomes face each
    // other.
    page->tapHotspots({elsewhere(page->row("chromosome1", {342.9, 893.7}, at(-34, 0))),
                       elsewhere(page->row("chromosome2", {342.9, 893.7}, at(51, 0))),
                       soughtPart(page->row("ch1", {142.2, 861.3}, at(34, 0))),
                       soughtPart(page->row("ch2", {143.1, 868.5}, at(-18, 0)))});
    page->question("9. Tap the two chromatids that are recombinant.", overFigure);
    return {std::move(page), "2.3.9"};
}

Question c_2_3_10() {
    auto page = TestPage::make("class/img_2_1/");
    auto& figure = page->layer({.x = 20, .y = 40});
    // `maskX` is 190 for the two fibers on the left and -190 for the two on the right, so the mask
    // is shifted to opposite sides.
    const auto fiber = [&](Size source, Point centre, double degrees, double scale, double maskX) {
        figure.row("microtubule kinetochore 2", source, centre)
            .turned(degrees)
            .scaled(scale)
            .masked(G_mask256_256, {maskX, 0});
    };
    const auto asterAt = [&](double x) {
        return soughtPart(figure.row("class/img_2_3/marker", {180, 180}, at(x, -37)),
                          {.alpha = 0.5, .scale = 2, .offset = {0, 20}});
    };

    auto& cell = figure.row("cellMembrane", {1327, 905}, at(-15, -31));
    // The lessons' asters in the lessons' place, drawn for this question so that all of each lies in its tap area.
    figure.row("class/img_2_3/asters", {1277, 163}, at(-15, -39));
    // The centriole pairs in their place, each drawn in the outer half of its box, so that what is seen of the
    // centrosome lies in its aster's tap area too; beneath each, the spindle's roots reach in to the fibers.
    const auto pole = [&](Point place, double degrees) {
        const char* roots = degrees == 0 ? "class/img_2_3/spindle roots right" : "class/img_2_3/spindle roots left";
        figure.row(roots, {160, 200}, place).turned(degrees);
        figure.row("class/img_2_3/centrosome", {97, 137}, place).turned(degrees);
    };
    pole(at(113, -37), 0);
    pole(at(-142, -37), 180);
    figure.row("microtubule polar", {970.9, 144.4}, at(-14, -36));
    fiber({424.65, 176.7}, at(-65, -72), -40, 1.25, 190);
    fiber({402.3, 167.4}, at(72, -72), 10, 0.7, -190);
    fiber({424.65, 176.7}, at(-93, -8), 5, 0.8, 190);
    fiber({402.3, 167.4}, at(39, -5), -40, 1.25, -190);
    figure.table({{"crossedover ch1", {69.75, 210.5}, at(12, -90)},
                  {"crossedover ch2", {55.8, 168.4}, at(-33, 13)},
                  {"crossedover ch3", {55.8, 168.4}, at(-46, 13)},
                  {"crossedover ch4", {69.75, 210.5}, at(32, -90)}});
    // Each tetrad is linked at its chiasma.
    figure.row("chiasma long plate", {69.75 * 2.2, 210.5}, at(22, -90));
    // The formula takes the link to span 1.1 chromosome widths, here 1.1 * 55.8 / 4 or about 15.3.
    // These two stand 13 apart, at -46 and -33, so the link is narrowed to about 0.85 in x and
    // keeps its height. The longer pair is 20 apart against 19.2, and its link is left unscaled.
    figure.row("chiasma short", {55.8 * 2.2, 168.4}, at(-39.5, 13)).scaled(13 / (1.1 * 55.8 / 4), 1);
    page->tapHotspots({elsewhere(cell), asterAt(-165), asterAt(135)});
    page->question("10. Tap both sets of microtubules that anchor the spindle.", overFigure, 15);
    return {std::move(page), "2.3.10"};
}

Question c_2_3_11() {
    auto page = TestPage::make(folder);
    // The wrong options are the work of DNA replication, crossing over, cohesin and the
    // contractile ring, in that order.
    page->singleChoice({.options = {{"It copies the DNA of each chromosome"},
                                    {"It swaps DNA between the homologs"},
                                    {"It holds the sister chromatids together"},
                                    {"It pinches the cell in two at the end"},
                                    {"It moves the chromosomes to the poles", 16}},
                        .right = 'e',
                        .size = 15});
    page->question("11. What does the spindle do?");
    return {std::move(page), "2.3.11"};
}

Question c_2_3_12() {
    auto page = TestPage::make("class/img_1_1/");
    // Cohesin at the centromere outlasts anaphase I, where it is lost from the arms, and keeps the
    // sisters together until anaphase II. That makes b the near miss and d the answer.
    page->singleChoice({.options = {{"Metaphase I"}, {"Anaphase I"}, {"Metaphase II"}, {"Anaphase II"}},
                        .right = 'd',
                        .size = 15});
    auto& kinetochore = page->layer({.x = 85, .y = -5});
    kinetochore.table({{"base3", {830, 527}, at(0, 0)},
                       {"innerplate", {173.5, 229.5}, at(0, 2)},
                       {"outerplate", {150, 254.5}, at(0, 2)},
                       {"binding", {610.5, 297.5}, at(0, 2)}});
    Nodes tubules;
    for (const Point place : {at(-15, -47), at(0, -44), at(15, -47), at(-15, 50), at(0, 47), at(15, 50)})
        tubules.add(kinetochore.row("tubule", {15, 144.4}, place));
    close_up::fadeAtFrame(tubules, at(0, 0));
    page->question("12. When does cohesin at the centromere break down?");
    return {std::move(page), "2.3.12"};
}

Question c_2_3_13() {
    auto page = TestPage::make(folder);
    // Cohesin at the centromere breaks down in anaphase II, and c and d happen in both divisions,
    // which leaves a.
    page->singleChoice({.options = {{"Homologous chromosomes move apart"},
                                    {"Cohesin at the centromere breaks down"},
                                    {"Kinetochore microtubules get shorter"},
                                    {"Astral microtubules help stretch the cell"}},
                        .right = 'a',
                        .size = 15,
                        .firstLetter = underTwoLines});
    page->question("13. Which of these happens in anaphase I");
    page->question("but NOT in anaphase II?", secondLine);
    return {std::move(page), "2.3.13"};
}

// The letter marks the false statement: cytokinesis follows meiosis II as well, so b is the one to
// choose.
Question c_2_3_14() {
    auto page = TestPage::make(folder);
    // The false one is no surer of itself than the true ones, so that its wording does not give it away. The true
    // ones differ from each other, so that no two read as one answer said twice; the ring that only animal cells
    // use is there for the student who thinks that every cell pinches in two.
    page->singleChoice({.options = {{"It cuts the cell in two where the metaphase plate was"},
                                    {"It happens only once, at the end of meiosis I"},
                                    {"In an animal cell it always forms a cleavage furrow"},
                                    {"It uses a contractile ring in animal cells, not plants"}},
                        .right = 'b',
                        .size = 15});
    page->question("14. Which statement about cytokinesis is NOT true?");
    return {std::move(page), "2.3.14"};
}

Question c_2_3_15() {
    auto page = TestPage::make(folder);
    // Two divisions make four cells out of one, and the DNA is copied once before them, so each
    // cell ends haploid. Crossing over and the chance sorting of homologs make them differ.
    page->singleChoice({.options = {{"Two genetically identical diploid cells"},
                                    {"Two genetically different haploid cells"},
                                    {"Four genetically identical diploid cells"},
                                    {"Four genetically different haploid cells"}},
                        .right = 'd',
                        .size = 15});
    page->question("15. What has one cell become by the end of meiosis?");
    return {std::move(page), "2.3.15"};
}

} // namespace

// The order here is the order of the chapter. The numbers in a question's text and in its return
// value are written by hand, so a question that is moved needs both changed. A new one has to be
// listed here to be part of the test.
Chapter questions() {
    return {PAGE(c_2_3_01),
            PAGE(c_2_3_02),
            PAGE(c_2_3_03),
            PAGE(c_2_3_04),
            PAGE(c_2_3_05),
            PAGE(c_2_3_06),
            PAGE(c_2_3_07),
            PAGE(c_2_3_08),
            PAGE(c_2_3_09),
            PAGE(c_2_3_10),
            PAGE(c_2_3_11),
            PAGE(c_2_3_12),
            PAGE(c_2_3_13),
            PAGE(c_2_3_14),
            PAGE(c_2_3_15)};
}

} // namespace sporivex::meiosis
