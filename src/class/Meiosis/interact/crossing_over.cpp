// Leptotene to pachytene: the student condenses the chromosomes, pairs them and crosses them over.

#include "class/Meiosis/scenes/first_division.h"
#include "class/Meiosis/scenes/germ_cell.h"
#include "class/chapters.h"
#include "class/chart_widgets.h"
#include "class/furrow.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::activity;

constexpr Places scattered{at(-27, -4), at(-3, -63), at(-76, -36), at(37, -31)};
constexpr Places paired{at(-6, -46), at(-58, -32), at(-86, -32), at(25, -46)};
constexpr double orangeTilt = -20;

/// Dropped on its homolog, a chromosome settles beside it. Its row lies under its homolog's, so a copy of it on
/// top moves with it, and the chromosome in the student's hand stays in front until the two lie side by side.
void pairUp(InteractionPage& page, Node& dragged, const std::string& picture, Size source, Point itsPlace,
            Node& homolog, Point homologsPlace) {
    auto& inFront = page.row(picture, source, dragged.position).turned(dragged.rotation);
    const Nodes carried{dragged, inFront};
    page.dragToTarget({.parts = carried, .slot = Slot::around(homolog.position, {20, 20})},
                      together(moveTo(carried, itsPlace).turnTo(0), moveTo(homolog, homologsPlace)));
}

// The chart makes room for the stages of prophase I. A tap clears the organelles away.
Activity c_2_2_06() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(germ_cell::grown);
    auto& cytoplasm = germ_cell::membrane(cell, germ_cell::youngWidth);
    // The page before leaves the grown cell's right side and foot drawn in, clear of the columns and the narration;
    // they move out to the whole cell's outline as it shrinks to its place, one in-between picture at a time.
    auto& drawnIn = germ_cell::membrane(cell, germ_cell::youngWidth, germ_cell::drawnInMembrane).hidden();
    const auto widening =
        furrow::addInBetweens(cell, "cellMembrane widening", {germ_cell::youngWidth, 905}, at(0, -31));
    germ_cell::centrosome(cell, 149);
    auto& leftCentrosome = germ_cell::centrosome(cell, -154);
    auto& organelles = cell.layer();
    organelles.table(germ_cell::organelles());
    organelles.table(germ_cell::organelles(germ_cell::activity::organelleCopies));
    auto& genome = cell.layer();
    auto& envelope = germ_cell::nucleus(genome);
    const Nodes originals = genome.table(germ_cell::strands());
    const Nodes copies = genome.table(germ_cell::strands(germ_cell::activity::strandCopies));
    germ_cell::sisterTies(genome,
                          originals,
                          germ_cell::standIns(genome,
                                              copies,
                                              germ_cell::besideTheOriginals(germ_cell::strandHomes,
                                                                            germ_cell::activity::strandCopies)));
    germ_cell::nucleolus(genome);
    // The left centrosome lies on the rim of the nucleus until the nucleus moves aside: over it, as the page
    // before left it, not tucked under the envelope.
    leftCentrosome.toFront();
    auto& divisions = objPhase(*page, {2, 0});
    auto& phases = objMeiosis_I(*page, {1, 28});
    auto& stages = objSubChart(*page, {1, 37}).hidden();

    page->opening(together(sequence(furrow::stepThrough(cytoplasm, {drawnIn}, 1500ms),
                                    furrow::stepThrough(cytoplasm, widening, 500ms)),
                           sequence(together(tween(phases, {.x = 28}).after(1s), fadeOut(divisions).after(1s)),
                                    together(fadeIn(stages), tween(cell, {.y = 0}).scaleTo(1)))));
    // While the cytoplasm is masked out for the opening, the picture shown in its place takes the tap.
    Nodes cellShown{cytoplasm, drawnIn};
    for (const Nodes& step : widening) cellShown.add(step);
    page->tapSteps({{cellShown, {fadeOut(organelles)}}}, tween(genome, {.x = 55}).after(500ms).over(1s), envelope);

    return {std::move(page),
            "Meiosis I begins with prophase I, whose first stage is leptotene. Tap the cytoplasm to the right of "
            "the nucleus to hide the organelles, so that you can see the chromosomes and centrosomes clearly.",
            "2.2.6",
            smallFont};
}

Activity c_2_2_06_2() {
    auto page = InteractionPage::make(folder);
    membrane(*page);
    nucleus(*page);
    constexpr germ_cell::StrandPlaces threads{at(-40, -17), at(-13, -58), at(-83, -34), at(29, -35)};
    constexpr germ_cell::StrandPlaces copied{at(-21, -5), at(0, -66), at(-69, -46), at(44, -32)};
    const Nodes strands = page->table(germ_cell::strands(threads));
    const Nodes copies = page->table(germ_cell::strands(copied));
    // The copies are seen against their originals, and there the student taps them: their own rows, hidden,
    // take no touch.
    const Nodes seen = germ_cell::standIns(*page, copies, germ_cell::besideTheOriginals(threads, copied));
    const SisterTies ties = germ_cell::sisterTies(*page, strands, seen);
    nucleolus(*page);
    const Chromosomes condensed = chromosomes(*page, inTheNucleus, scattered);
    condensed.orange.turned(orangeTilt);
    const Nodes hidden = condensed.all().hidden();
    centrosomes(*page);
    prophaseColumns(*page, Substage::leptotene);

    std::vector<Tap> taps;
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const Nodes sisters{strands[i], seen[i]};
        taps.push_back(
            {{sisters, copies[i]}, crossFade({sisters, ties.of(i)}, hidden[i], {.out = 250ms, .in = 250ms})});
    }
    page->tapEach(taps, {});

    return {std::move(page),
            "Tap one thread of chromatin in each of the four colors. It condenses with its copy into the two "
            "sister chromatids of one chromosome.",
            "2.2.6-2"};
}

Activity c_2_2_07() {
    auto page = InteractionPage::make(folder);
    cellWithNucleus(*page);
    const Chromosomes four = chromosomes(*page, inTheNucleus, scattered);
    prophaseColumns(*page, Substage::zygotene);

    pairUp(*page,
           four.orange.turned(orangeTilt),
           "ch2",
           inTheNucleus.orange,
           paired.orange,
           four.purple,
           paired.purple);

    return {std::move(page),
            "In zygotene, homologous chromosomes pair up. Drag the short orange chromosome onto its homolog, the "
            "short purple one.",
            "2.2.7"};
}

Activity c_2_2_07_2() {
    auto page = InteractionPage::make(folder);
    cellWithNucleus(*page);
    const Chromosomes four =
        chromosomes(*page, inTheNucleus, {scattered.blue, paired.orange, paired.purple, scattered.pink});
    prophaseColumns(*page, Substage::zygotene);

    pairUp(*page, four.blue, "ch1", inTheNucleus.blue, paired.blue, four.pink, paired.pink);

    return {std::move(page),
            "That makes one tetrad. Now drag the long blue chromosome onto its homolog, the long pink one.",
            "2.2.7-2"};
}

Activity c_2_2_08() {
    auto page = InteractionPage::make(folder);
    cellWithNucleus(*page);
    chromosomes(*page, inTheNucleus, paired);
    const Complexes complexes = synaptonemalComplexes(*page);
    Nodes{complexes.alongLongPair, complexes.alongShortPair}.posed({.alpha = hitAreaAlpha});
    prophaseColumns(*page, Substage::zygotene);

    page->tapEach({{complexes.ofLongPair, fadeIn(complexes.alongLongPair)},
                   {complexes.ofShortPair, fadeIn(complexes.alongShortPair)}},
                  hold(500ms));

    return {
        std::move(page),
        "Tap halfway down the lower arms of each pair of homologs, between the two, to zip them together with a "
        "synaptonemal complex.",
        "2.2.8"};
}

Activity c_2_2_09() {
    auto page = InteractionPage::make(folder);
    cellWithNucleus(*page);
    const Chromosomes before = chromosomes(*page, inTheNucleus, paired);
    const Chromosomes after = crossedOver(*page, inTheNucleus, tetrads);
    after.all().hidden();
    // The crossed-over blue stands 2 units left of where it stood before, so the two fading into each other
    // would show it twice, and see-through. While the long pair fades, both lie under a mask, and over them a
    // solid copy of each chromosome slides across with its crossed-over drawing on top; that drawing is the same
    // down to the crossover, and a wipe runs its swapped end up from the tip to there, so that the new colour
    // spreads along the inner chromatid instead of blending with the old. Then the copies hand over.
    const Nodes solid{page->row("ch1", inTheNucleus.blue, paired.blue).hidden(),
                      page->row("ch4", inTheNucleus.pink, paired.pink).hidden()};
    const Nodes coming{page->row("crossedover ch1", inTheNucleus.blue, paired.blue).hidden(),
                       page->row("crossedover ch4", inTheNucleus.pink, paired.pink).hidden()};
    // In each chromosome's own frame, whose middle is its centre: the swapped end starts a little below the
    // middle, and the wipe's box runs from just above that to past the tip, then slides up over the part above
    // it, where the two drawings are the same, so that the new end shows from the tip up.
    constexpr double wipeTop = 7;
    constexpr Size wipe{44, 46};
    constexpr double feather = 3;
    for (Node& drawing : coming) {
        drawing.masked(G_mask256_256, {0, wipeTop + wipe.height / 2});
        drawing.maskScale = {wipe.width / 256, wipe.height / 256};
        drawing.maskFeather = feather;
    }
    // The short pair stands slender before it crosses over and upright after, so no mask can make the two
    // outlines lie on each other: it steps instead through pictures drawn from the one to the other, while the
    // chromosomes fading beneath are masked out whole. Each picture lies as far along the way from where the
    // chromosome stood to where it comes to stand.
    const std::array<Point, 2> shortFrom{paired.orange, paired.purple};
    const std::array<Point, 2> shortTo{tetrads.orange, tetrads.purple};
    const std::array<std::pair<const char*, Size>, 2> shortPictures{
        {{"ch2", inTheNucleus.orange}, {"ch3", inTheNucleus.purple}}};
    const auto shortSteps = furrow::inBetweensOfEach(2, [&](std::size_t i, int step) -> Node& {
        const double share = (step - 1.0) / (furrow::inBetweenCount - 1);
        return page->row(std::string(shortPictures.at(i).first) + " crossing over " + std::to_string(step),
                         shortPictures.at(i).second,
                         shortFrom.at(i) + (shortTo.at(i) - shortFrom.at(i)) * share);
    });
    synaptonemalComplexes(*page);
    prophaseColumns(*page, Substage::pachytene);

    const auto crossingOver = [&](const Nodes& tetrad,
                                  const Nodes& becomes,
                                  const Nodes& base,
                                  const Nodes& over,
                                  const std::array<Point, 2>& to) {
        const Nodes fading{tetrad, becomes};
        Scripts sliding;
        for (std::size_t i = 0; i < 2; ++i) sliding.push_back(moveTo(Nodes{base[i], over[i]}, to.at(i)));
        return together(crossFade(tetrad, becomes),
                        sequence(call([fading] {
                                     for (Node& chromosome : fading) {
                                         chromosome.masked(G_mask256_256);
                                         chromosome.maskScale = {0.4, 0.6};
                                     }
                                 }),
                                 show(Nodes{base, over}),
                                 together(together(std::move(sliding)),
                                          tween(over, {.maskY = wipeTop - wipe.height / 2 - feather})),
                                 hide(Nodes{base, over}),
                                 unmask(fading)));
    };
    const Nodes shortPairFading{before.shortPair(), after.shortPair()};
    page->tapEach(
        {{before.shortPair(), furrow::reshape(before.shortPair(), after.shortPair(), shortPairFading, shortSteps)},
         {before.longPair(),
          crossingOver(before.longPair(), after.longPair(), solid, coming, {tetrads.blue, tetrads.pink})}},
        hold(1s));

    return {std::move(page),
            "In pachytene, the homologs cross over. Tap one chromosome of each tetrad, and watch the two inner "
            "chromatids swap their ends.",
            "2.2.9"};
}

Activity c_2_2_10() {
    auto page = InteractionPage::make(folder);
    // Beneath the tetrad, a rim of light along the two chromatids that the upper bracket names, so that it reads
    // as naming those two and not the four that its bar runs above.
    auto& named = page->row("chromosomes inner lit", {560.25, 634.5}, at(-83, -32));
    bracketedTetrad(*page);
    auto& label = recombinantLabel(*page, at(93, -49));
    nonRecombinantLabel(*page).tinted(white).faded(0.25);

    page->dragToTarget({.parts = label, .slot = Slot::around(upperBracket, {40, 40})},
                       together(moveTo(label, aboveUpperBracket).over(250ms), fadeOut(named).over(250ms)));

    return {std::move(page),
            "The two inner chromatids swapped DNA, so they are now recombinant. Drag the words Recombinant "
            "chromatids so that they sit centered on the small upper gold bracket.",
            "2.2.10"};
}

} // namespace

Chapter crossingOverActivities() {
    return {PAGE(c_2_2_06),
            PAGE(c_2_2_06_2),
            PAGE(c_2_2_07),
            PAGE(c_2_2_07_2),
            PAGE(c_2_2_08),
            PAGE(c_2_2_09),
            PAGE(c_2_2_10)};
}

} // namespace sporivex::meiosis
