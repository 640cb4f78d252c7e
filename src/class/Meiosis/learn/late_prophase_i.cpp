// The end of prophase I: the tetrads loosen, the nucleus goes, and the spindle is built.

#include "class/Meiosis/scenes/first_division.h"
#include "class/chapters.h"
#include "class/kinetochore_close_up.h"
#include "class/pill_label.h"

#include <cmath>

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::lesson;

/// The cell's group once the polar microtubules have pushed the poles apart.
constexpr Pose stretched{.x = -10, .xScale = 1.05};
constexpr Point blueInNucleus = at(6, -40);
constexpr Point pinkInNucleus = at(43, -40);

struct LongPair {
    Node& blue;
    Node& pink;
};

LongPair longPair(Layer& layer, Point blue, Point pink, double scale) {
    return {layer.row("crossedover ch1", {279, 842}, blue).scaled(scale),
            layer.row("crossedover ch4", {279, 842}, pink).scaled(scale)};
}

LongPair longPairCloseUp(Layer& layer) { return longPair(layer, at(-146, -97), at(111, -97), 1.7); }

/// Where its rows stand, the close-up of the long pair would run far off the top of the screen. The rows stand
/// there unseen, and the close-up that shows is drawn in a group this much smaller about this point, so that the
/// homologs reach from 12 units under the top of the screen to as far above the words, on every shape of screen.
constexpr double closeUpFit = 0.64;
constexpr Point closeUpFixed{222.5, 232.8};
constexpr Pose fittedCloseUp{.x = closeUpFixed.x * (1 - closeUpFit),
                             .y = closeUpFixed.y * (1 - closeUpFit),
                             .xScale = closeUpFit,
                             .yScale = closeUpFit};

/// In the close-up the homologs stand far apart, so the crossing between them cuts away their inner chromatids
/// where it runs: from just below the centromere down, on the side that faces the other homolog. In the picture's
/// own frame of 69.75 × 210.5, the chromosome is 206.3 long and its chromatids 25.8 wide; the cut runs from a tenth
/// of a chromatid's width short of the middle, under the sisters' overlap, to past the edge, and from the middle to
/// past the tip of the long arm. It runs on below the tip (at 103.2) by more than its soft rim, lest a sliver of
/// the tip show there. The rim is kept narrow: the inner chromatid's outline runs down the gap a few units inside
/// the cut, and a wide rim would leave it there as a faint thread.
void cutForTheCrossing(const LongPair& pair) {
    constexpr Size cut{42.6, 130};
    constexpr double rim = 2.5;
    for (const auto& [chromosome, side] : {std::pair(&pair.blue, 1.0), std::pair(&pair.pink, -1.0)}) {
        chromosome->masked(G_mask256_256, {side * (cut.width / 2 - 2.6), cut.height / 2});
        chromosome->maskScale = {cut.width / 256, cut.height / 256};
        chromosome->maskFeather = rim;
    }
}

/// What the cut takes away, to stand over it until the crossing is there.
Nodes cutAway(Layer& layer) {
    return {layer.row("crossedover ch1 cut", {279, 842}, at(-146, -97)).scaled(1.7),
            layer.row("crossedover ch4 cut", {279, 842}, at(111, -97)).scaled(1.7)};
}

/// Over the close-up of the long pair, where its homologs stay linked.
Node& closeUpChiasma(Layer& layer, const LongPair& pair) {
    return layer.row("chiasma long wide", {279 * 1.7 * 3.4, 842 * 1.7}, between(pair.blue, pair.pink));
}

struct DiploteneCell {
    Node& nucleus;
    Node& nucleolus;
    Poles centrosomes;
    /// The first of the chromosomes, over which everything later is drawn.
    Node& firstChromosome;
    Nodes shortPair;
};

DiploteneCell cellWithShortPair(Layer& layer) {
    membrane(layer);
    auto& envelope = roomyNucleus(layer);
    auto& body = nucleolus(layer);
    const Poles poles = centrosomes(layer);
    auto& orange = layer.row("crossedover ch2", {74.7, 225.6}, at(-68, -29));
    auto& purple = layer.row("crossedover ch3", {74.7, 225.9}, at(-89, -29));
    return {envelope, body, poles, orange, {orange, purple}};
}

/// Over the two pairs in the nucleus of diplotene and diakinesis.
Nodes tetradChiasmata(Layer& layer) {
    constexpr Size longPair{139.5, 421};
    constexpr Size shortPair{74.7, 225.6};
    return chiasmata(layer,
                     {longPair, shortPair, shortPair, longPair},
                     {blueInNucleus, at(-68, -29), at(-89, -29), pinkInNucleus});
}

/// The light round the poles' own pairs of centrioles, so that lighting a pole changes nothing but the light. The
/// shared lit picture is not used here: in this smaller box its own pair would be smaller than the pole's and show
/// through the light as it fades in.
Nodes litCentrosomes(Layer& layer) { return centrosomes(layer, "centrioles A1 lit").both(); }

Node& mtocLabel(Layer& layer) { return layer.row("mtoc", {239.25, 319.5}, at(86, -91)); }

Node& kinetochoreFibers(Layer& layer, std::string_view picture = "microtubule kinetochore") {
    return layer.row(picture, {983.25, 425.6}, at(-15, -36));
}

/// Beside the kinetochore fibers, those that reach the centromeres of the upper pair on the plate.
Node& reachingFibers(Layer& layer, std::string_view picture = "microtubule kinetochore reach") {
    return layer.row(picture, {983.25, 505.6}, at(-15, -36));
}

/// Only the ends near the poles show, fading out towards the middle as if still growing there, not cut off.
Node& halfGrown(Node& fibers) {
    fibers.masked(G_mask256_256, {}, 0.5).maskFeather = 12;
    return fibers;
}

/// Half-grown fibers reach the middle while their label appears.
Script growToTheMiddle(const Nodes& fibers, Node& label) {
    return sequence(
        beside(fadeIn(label).after(500ms)), tween(fibers, {.maskScaleX = 0}).after(1s).over(1s), unmask(fibers));
}

/// With their chiasmata.
Nodes tetradsOnTheSpindle(Layer& layer) {
    constexpr Sizes sizes{longSize, longSize, longSize, longSize};
    return {crossedOver(layer, sizes, onThePlate).all(), chiasmata(layer, sizes, onThePlate, Hold::onTheSpindle)};
}

Lesson c_2_1_18() {
    auto page = LearnPage::make(folder);
    auto& labels = page->row("description18", {495.2, 928}, at(-20, -34)).hidden();
    // Through pachytene the synaptonemal complex holds the homologs together along their whole length, while
    // their chromatids cross over: it lies in the seam between them, under their inner chromatids.
    page->row("chromosomes zipper", {560.25, 634.5}, at(-25, -42));
    page->row("chromosomes", {560.25, 634.5}, at(-25, -42));
    prophaseColumns(*page, Substage::pachytene);

    page->script(fadeIn(labels).after(1s).over(1s));

    return {std::move(page),
            "The two chromatids that swapped ends are recombinant, with alleles from both parents; the other two "
            "are non-recombinant. All four now differ, and each will end up in a different cell, which gives the "
            "gametes genetic variation.",
            "2.1.18",
            smallFont};
}

Lesson c_2_1_19() {
    auto page = LearnPage::make(folder);
    constexpr Point complexAt = at(-18, -28);
    const LongPair rows = longPairCloseUp(*page);
    Nodes{rows.blue, rows.pink, page->row("complex", {635, 612}, complexAt)}.hidden();
    auto& view = page->layer(fittedCloseUp);
    // As the zipper goes, the homologs are seen to stay linked where they crossed over: the crossed-over ends
    // swing across, each to lie along the other homolog, through frames shown in turn.
    const LongPair pair = longPairCloseUp(view);
    cutForTheCrossing(pair);
    // The fading zipper lies between the homologs, under the crossed-over ends that swing across it. It opens
    // whole, from tip to tip, as pachytene left it: the close-up's own picture, which holds only the part below
    // the centromeres that forms first, stays unseen.
    const Nodes complex = synaptonemalCloseUp(view, complexAt);
    complex[1].hidden();
    auto& wholeComplex = view.row("complex close-up whole", {210 * 4, 340 * 4}, at(-17.5, -97));
    std::vector<Nodes> swing{cutAway(view)};
    constexpr int frames = 12;
    // Midway, the slanted ends' tips reach below the homologs' own, so those frames are drawn taller by this
    // much, about the same middle.
    constexpr double swingRoom = 1.12;
    for (int frame = 1; frame < frames; ++frame) {
        swing.push_back(Nodes{view.row("chiasma long wide " + std::to_string(frame),
                                       {279 * 1.7 * 3.4, 842 * 1.7 * swingRoom},
                                       between(pair.blue, pair.pink))}
                            .hidden());
    }
    swing.push_back(Nodes{closeUpChiasma(view, pair)}.hidden());
    prophaseColumns(*page, Substage::diplotene);

    constexpr Millis start = 1s;
    constexpr Millis time = 1s;
    // The crossed-over ends swing across while the zipper fades under them, so that the moment it is gone the
    // homologs are seen joined at their chiasma: they never stand apart unlinked, with the swapped ends lying
    // in the other homolog. The narrow zipper, masked away, keeps the whole second.
    constexpr Millis zipperGoes = 300ms;
    constexpr Millis swingStart = start;
    constexpr Millis swingTime = zipperGoes;
    Scripts steps{fadeOut(complex[0]).after(start).over(time),
                  fadeOut(complex[1]).after(start).over(zipperGoes),
                  fadeOut(wholeComplex).after(start).over(zipperGoes)};
    for (int frame = 1; frame <= frames; ++frame) {
        const Millis at = swingStart + swingTime * frame / frames;
        steps.push_back(fadeOut(swing.at(frame - 1)).after(at).over(0ms));
        steps.push_back(fadeIn(swing.at(frame)).after(at).over(0ms));
    }
    page->script(together(std::move(steps)));

    return {std::move(page),
            "In diplotene, the synaptonemal complex breaks down. Each swapped end lies by the homolog it came "
            "from, so the homologs stay joined where two chromatids cross.",
            "2.1.19"};
}

// The long pair shrinks back to its place, and the cell appears around it.
Lesson c_2_1_19_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer({.alpha = 0});
    const DiploteneCell parts = cellWithShortPair(cell);
    // While the cell fades in, the short pair and its crossing are one picture, so that the swapped ends beneath
    // the crossing never show through it; once the cell is whole, the pair's own pictures take over.
    auto& wholeShortPair =
        cell.row("chiasma short whole", {74.7 * 2.2, 225.6}, (at(-68, -29) + at(-89, -29)) * 0.5);
    parts.shortPair.hidden();
    const LongPair rows = longPairCloseUp(*page);
    Nodes{rows.blue, rows.pink}.hidden();
    // The close-up opens as the page before left it, and its group grows back to full size as the pair shrinks
    // into the nucleus, at the same pace, so that the pair ends where its rows do.
    auto& view = page->layer(fittedCloseUp);
    const LongPair pair = longPairCloseUp(view);
    cutForTheCrossing(pair);
    // The gap between the homologs closes faster than they shrink, so no one picture of their crossing fits them
    // all the way. Each frame holds the gap of one sixteenth of the shrink, moves and shrinks with the pair, and
    // shows only for the sixteenth round its own moment, so that the pair is seen linked at every moment.
    constexpr int frames = 16;
    constexpr Millis shrinkStart = 1s;
    constexpr Millis shrink = 1s;
    const Point endsBetween = (blueInNucleus + pinkInNucleus) * 0.5;
    Scripts shrinking{moveTo(rows.blue, blueInNucleus).scaleTo(0.5).after(shrinkStart).over(shrink),
                      moveTo(rows.pink, pinkInNucleus).scaleTo(0.5).after(shrinkStart).over(shrink),
                      moveTo(pair.blue, blueInNucleus).scaleTo(0.5).after(shrinkStart).over(shrink),
                      moveTo(pair.pink, pinkInNucleus).scaleTo(0.5).after(shrinkStart).over(shrink),
                      moveTo(view, {}).scaleTo(1).after(shrinkStart).over(shrink)};
    // Each frame goes at the very moment that the next comes, so that none is missing for a moment between.
    const auto startOf = [&](int frame) { return shrinkStart + shrink * (2 * frame - 1) / (2 * frames); };
    const auto shownFor = [&](Node& crossing, double size, int frame) {
        shrinking.push_back(moveTo(crossing, endsBetween).scaleTo(0.5 / size).after(shrinkStart).over(shrink));
        if (frame > 0) shrinking.push_back(fadeIn(crossing).after(startOf(frame)).over(0ms));
        if (frame < frames) shrinking.push_back(fadeOut(crossing).after(startOf(frame + 1)).over(0ms));
    };
    shownFor(closeUpChiasma(view, pair), 1.7, 0);
    for (int frame = 1; frame < frames; ++frame) {
        const double size = std::lerp(1.7, 0.5, 1.0 * frame / frames);
        const double apart = std::lerp(257.0, 37.0, 1.0 * frame / frames) / (279 / 4.0 * size);
        auto& crossing = view.row("chiasma long shrinking " + std::to_string(frame),
                                  {279 * size * (apart + 0.6), 842 * size},
                                  between(pair.blue, pair.pink))
                             .scaled(1.7 / size)
                             .hidden();
        shownFor(crossing, size, frame);
    }
    // The last sixteenth is held by the crossings of the nucleus, which stay. The long pair's moves and shrinks
    // with the pair, as the frames do, so that it lies on the pair from the moment it comes.
    const Nodes crossings = tetradChiasmata(view).hidden();
    const Point closeUpMiddle = between(pair.blue, pair.pink);
    crossings[0].posed({.x = closeUpMiddle.x, .y = closeUpMiddle.y, .xScale = 1.7 / 0.5, .yScale = 1.7 / 0.5});
    shrinking.push_back(moveTo(crossings[0], endsBetween).scaleTo(1).after(shrinkStart).over(shrink));
    shrinking.push_back(fadeIn(crossings[0]).after(startOf(frames)).over(0ms));
    prophaseColumns(*page, Substage::diplotene);

    // The short pair's crossing comes in with its cell, drawn with it, so that it never shows before its
    // chromosomes.
    page->script(sequence(together(std::move(shrinking)),
                          fadeIn(cell).over(1s),
                          together(show(Nodes{parts.shortPair, crossings[1]}), hide(wholeShortPair))));

    return {std::move(page),
            "The homologs of each tetrad stay linked at the chiasmata, the points where they crossed over: look "
            "for the X where two of their chromatids cross.",
            "2.1.19-2"};
}

// The envelope crumbles away, and the centrosomes move out to the poles.
Lesson c_2_1_20() {
    auto page = LearnPage::make(folder);
    const DiploteneCell cell = cellWithShortPair(*page);
    longPair(*page, blueInNucleus, pinkInNucleus, 0.5);
    tetradChiasmata(*page);
    const Nodes crumbling = Nodes{roomyNucleus(*page, "nucleus A2"),
                                  roomyNucleus(*page, "nucleus A3"),
                                  roomyNucleus(*page, "nucleus A4")}
                                .hidden();
    // The pieces of the envelope lie under the chromosomes, as the whole envelope does. Beneath them all, the
    // inside of the nucleus stays while the whole envelope gives way to its pieces, so that only the envelope
    // changes there, and then it thins out into the cytoplasm as the pieces go.
    for (Node& frame : crumbling) layUnder(*page, frame, cell.firstChromosome);
    auto& inside = nucleus(*page, "nucleoplasm roomy");
    layUnder(*page, inside, cell.nucleus);
    // Each set of pieces is also laid whole beneath the envelope it comes from while the two cross-fade, so that
    // the pieces, which lie exactly on it, stay as they are and only what breaks away fades; two half-faded
    // envelopes would show each shortened piece inside its longer ghost.
    Nodes held;
    for (const char* pieces : {"nucleus A2 roomy", "nucleus A3 roomy", "nucleus A4 roomy"}) {
        Node& copy = nucleus(*page, pieces).hidden();
        layUnder(*page, copy, cell.nucleus);
        held.add(copy);
    }
    const Nodes envelopes{cell.nucleus, crumbling};
    Scripts breaking;
    for (std::size_t step = 0; step < held.size(); ++step) {
        breaking.push_back(sequence(show(held[step]),
                                    crossFade(envelopes[step], envelopes[step + 1], {.out = 250ms, .in = 250ms}),
                                    hide(held[step])));
    }
    prophaseColumns(*page, Substage::diakinesis);

    page->script(together(sequence(hold(1s),
                                   sequence(std::move(breaking)),
                                   fadeOut(crumbling.last()).over(250ms),
                                   together(tween(cell.centrosomes.right, {.x = _CX + 134}),
                                            tween(cell.centrosomes.left, {.x = _CX - 163}))),
                          fadeOut({inside, cell.nucleolus}).after(1500ms).over(500ms)));

    return {std::move(page),
            "In diakinesis, the nuclear envelope breaks down, and the nucleolus breaks up too. The centrosomes "
            "move to the cell's two ends, or poles.",
            "2.1.20"};
}

Lesson c_2_1_21() {
    auto page = LearnPage::make(folder);
    cellWithAsters(*page);
    const Nodes lit = litCentrosomes(*page).hidden();
    auto& label = mtocLabel(*page).hidden();
    prophaseColumns(*page, Substage::diakinesis);

    page->script(sequence(fadeIn(lit).after(1s), fadeIn(label)));

    return {std::move(page),
            "With the chromosomes hidden for a moment, you can see that each centrosome sprouts microtubules: it "
            "is a microtubule organizing center, or MTOC.",
            "2.1.21"};
}

Lesson c_2_1_21_2() {
    auto page = LearnPage::make(folder);
    membrane(*page);
    astralFibers(*page);
    litCentrosomes(*page);
    mtocLabel(*page);
    const Nodes spindle = Nodes{halfGrown(polarFibers(*page)), halfGrown(kinetochoreFibers(*page))}.hidden();
    auto& label = page->row("msa", {460.5, 770.25}, at(-10, -31)).hidden();
    prophaseColumns(*page, Substage::diakinesis);

    page->script(together(fadeIn(spindle).after(1s), fadeIn(label).after(2s)));

    return {std::move(page),
            "The two MTOCs build the spindle apparatus, or spindle, the machine that moves the "
            "chromosomes. It has three kinds of microtubules: astral, polar and kinetochore.",
            "2.1.21-2",
            smallFont};
}

Lesson c_2_1_22() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer();
    cellWithAsters(cell);
    halfGrown(polarFibers(cell));
    halfGrown(kinetochoreFibers(cell));
    auto& lit = astralFibers(cell, "microtubule astralHighlight").hidden();
    auto& labels = page->layer({.alpha = 0});
    pillLabel(labels, "Astral", 15, at(84, -87), {{at(96, -76), at(128, -55)}});
    pillLabel(labels, "Astral", 15, at(-112, -87), {{at(-120, -76), at(-158, -56)}});
    prophaseColumns(*page, Substage::diakinesis);

    page->script(sequence(fadeIn(lit).after(1s), fadeIn(labels)));

    return {std::move(page),
            "Astral microtubules fan out like a star from each centrosome toward the cell membrane, and they "
            "anchor the spindle in the cell.",
            "2.1.22"};
}

// The polar microtubules meet, and stretch the cell.
Lesson c_2_1_22_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer();
    cellWithAsters(cell);
    auto& polar = halfGrown(polarFibers(cell, "microtubule polar1Highlight"));
    // One lit fiber from each pole runs on through where a leader line ends. The page before has none, so each
    // grows out of its pole from behind a mask that covers it whole at first: as far as the others and past the
    // dot by the time the label comes, and then to the middle with them.
    auto& throughTheDots = polarFibers(cell, "microtubule polar1Highlight leader rays");
    throughTheDots.masked(G_mask256_256).maskFeather = 12;
    halfGrown(kinetochoreFibers(cell));
    auto& label = page->layer({.alpha = 0});
    pillLabel(
        label, "Polar Microtubules", 15, at(-7, 46), {{at(-10, 32), at(-102, -24)}, {at(-10, 32), at(82, -24)}});
    prophaseColumns(*page, Substage::diakinesis);

    page->script(sequence(together(growToTheMiddle(polar, label),
                                   sequence(tween(throughTheDots, {.maskScaleX = 0.5}).over(500ms),
                                            tween(throughTheDots, {.maskScaleX = 0}).after(500ms).over(1s),
                                            unmask(throughTheDots))),
                          tween(cell, stretched).over(1s)));

    return {std::move(page),
            "Polar microtubules grow from both poles until they overlap in the middle of the cell. There they push "
            "against each other, which moves the poles apart and makes the cell longer.",
            "2.1.22-2",
            smallFont};
}

// The kinetochore microtubules reach the middle, where the tetrads appear.
Lesson c_2_1_23() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithAsters(cell);
    polarFibers(cell);
    auto& fibers = halfGrown(kinetochoreFibers(cell, "microtubule kinetochoreHighlight"));
    // Where the upper leader line ends, beside the bundle that it names, one more of its fibers runs.
    auto& underTheDot = halfGrown(kinetochoreFibers(cell, "microtubule kinetochoreHighlight leader ray"));
    // They catch the upper pair as it appears.
    auto& reaching = reachingFibers(cell, "microtubule kinetochore reachHighlight").hidden();
    const Nodes tetrads = tetradsOnTheSpindle(cell).hidden();
    auto& label = page->layer({.alpha = 0});
    pillLabel(
        label, "Kinetochore microtubules", 16, at(54, 51), {{at(49, 47), at(101, -17)}, {at(49, 47), at(85, -50)}});
    prophaseColumns(*page, Substage::diakinesis);

    page->script(
        sequence(growToTheMiddle(Nodes{fibers, underTheDot}, label), fadeIn(Nodes{tetrads, reaching}).over(750ms)));

    return {std::move(page),
            "Kinetochore microtubules catch the chromosomes at their centromeres, tying the two homologs of each "
            "tetrad to opposite poles.",
            "2.1.23"};
}

// A close-up of a centromere is built up layer by layer, and microtubules dock on it.
Lesson c_2_1_23_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithAsters(cell);
    polarFibers(cell);
    kinetochoreFibers(cell);
    kinetochoreFibers(cell, "microtubule kinetochore leader ray");
    reachingFibers(cell);
    tetradsOnTheSpindle(cell);

    // The close-up stays a little sheer, so an opaque card of its panel's shape comes in beneath it: once it is
    // in, nothing of the cell shows through the window. The card opens out with the close-up and fades in with it,
    // so that it never shows as a slab of its own.
    // It grows about its own middle: a group scales about the page's origin, so its place goes with its scale.
    constexpr Pose cardOpen{.x = 55, .y = 10, .xScale = 1, .yScale = 1};
    constexpr double closed = 0.1;
    constexpr Point middle = Point{*cardOpen.x, *cardOpen.y} + at(0, 0);
    // The close-up opens out with it, so that nothing of it shows outside the card while both grow.
    constexpr Pose cardClosed{.x = middle.x - closed * at(0, 0).x,
                              .y = middle.y - closed * at(0, 0).y,
                              .xScale = closed,
                              .yScale = closed,
                              .alpha = 0};
    auto& card = page->layer(cardClosed);
    card.row("class/img_1_1/base3 meiosis card", {830, 527}, at(0, 0));
    auto& detail = page->layer(cardClosed);
    // The close-up holds the purple and orange pair, whose centromeres it enlarges, in a bay of its panel, so that
    // they show whole beside it, and a ring round their two centromeres marks them.
    detail.row("class/img_1_1/base3 meiosis lens", {180, 100}, at(-64.5, 1.3));
    detail.row("class/img_1_1/base3 meiosis", {830, 527}, at(0, 0));
    const auto part = [&](const std::string& name, Size source, Point centre = at(0, 2)) -> Node& {
        return detail.row("class/img_1_1/" + name, source, centre).hidden();
    };
    auto& dots = part("dots", {160.5, 200.5});
    // So too the centromere's tag, whose dot lies on the centromere.
    auto& centromereTag = part("base3 tag centromere", {830, 527}, at(0, 0));
    auto& innerPlate = part("innerplate", {173.5, 229.5});
    // The panel's own inner plate tag ends beneath the plate; the same tag, laid exactly over it as the plate comes
    // in, keeps its dot in view on the plate.
    auto& innerPlateTag = part("base3 tag inner plate", {830, 527}, at(0, 0));
    auto& outerPlate = part("outerplate", {150, 254.5});
    // Only right of the bay, where the close-up's arms lie.
    auto& binding = part("binding meiosis", {610.5, 297.5});
    const auto tubules = [&](double side) {
        return Nodes{part("tubule", {15, 144.4}, at(-15, 55 * side)),
                     part("tubule", {15, 144.4}, at(0, 52 * side)),
                     part("tubule", {15, 144.4}, at(15, 55 * side))};
    };
    const Nodes above = tubules(-1);
    const Nodes below = tubules(1);
    close_up::fadeAtFrame({above, below}, at(0, 0));
    prophaseColumns(*page, Substage::diakinesis);

    const Script opening = beside(sequence(hold(1500ms), tween({card, detail}, cardOpen).over(150ms)));
    const Script fadingIn =
        together(fadeTo(detail, 0.95).after(1500ms).over(1500ms), fadeIn(card).after(1500ms).over(1500ms));
    page->script(sequence(opening,
                          fadingIn,
                          fadeIn({dots, centromereTag}).after(500ms),
                          fadeIn({innerPlate, innerPlateTag}).after(500ms),
                          fadeIn(binding).after(500ms),
                          fadeIn(outerPlate).after(500ms),
                          show(above),
                          close_up::moveWithinFrame(above, {0, 8}),
                          show(below),
                          close_up::moveWithinFrame(below, {0, -5})));

    return {std::move(page),
            "The box turns the ringed pair on its side and enlarges its centromeres: a kinetochore is a protein "
            "handle whose inner plate grips the DNA and outer plate microtubules. In meiosis I both sisters' "
            "handles face one pole, their homolog's the other.",
            "2.1.23-2",
            smallFont};
}

} // namespace

Chapter lateProphaseILessons() {
    return {PAGE(c_2_1_18),
            PAGE(c_2_1_19),
            PAGE(c_2_1_19_2),
            PAGE(c_2_1_20),
            PAGE(c_2_1_21),
            PAGE(c_2_1_21_2),
            PAGE(c_2_1_22),
            PAGE(c_2_1_22_2),
            PAGE(c_2_1_23),
            PAGE(c_2_1_23_2)};
}

} // namespace sporivex::meiosis
