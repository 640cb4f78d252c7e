// The student takes the cell through prophase, up to the first fibers of the spindle.

#include "class/Mitosis/scenes/growing_cell.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "page/interaction_page.h"

#include <memory>

namespace sporivex::mitosis {
namespace {

using namespace growing;

const Point leftPole = at(-118, -38);
constexpr Size astersSource{1277, 163};

/// Answers the upper centrosome.
Node& cellWithoutNucleolus(Layer& cell) {
    membrane(cell);
    nucleus(cell);
    centrosome(cell, centrosomePlace);
    return centrosome(cell, upperCentrosomePlace);
}

constexpr SisterOffsets sisterOffsets{49, 60, 14, 24, -11, -1, -49, -39};

Nodes sisterPairs(Layer& cell) { return chromatids(cell, sisterOffsets); }

void joinedSisters(Layer& cell) {
    sisterPairs(cell);
    centromeres(cell);
}

Activity c_1_2_06() {
    auto page = InteractionPage::make(folder);
    plainCell(page->layer(stretched));
    stageColumns(*page, Stage::mitosis);

    page->watchThenNext(hold(2s));

    return {std::move(page),
            "Interphase is over and the cell is ready for mitosis. Tap the forward arrow when it appears.",
            "1.2.6"};
}

Activity c_1_2_06_2() {
    auto page = InteractionPage::make(folder);
    auto& layer = page->layer(stretched);
    const PlainCell cell = plainCell(layer);
    stageColumns(*page, Stage::prophase);

    // The ball ends at the edge of its box: an oval grip a fingertip wider takes a tap just off it.
    page->tapToAdvance(Nodes{cell.nucleolus, fingertipOval(layer, cell.nucleolus, *stretched.xScale)},
                       fadeOut(cell.nucleolus).over(1s));

    return {std::move(page),
            "In prophase the nucleolus disappears. Tap the dark blue ball in the nucleus to break it down.",
            "1.2.6-2"};
}

Activity c_1_2_07() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithoutNucleolus(cell);
    const Nodes chromatin{strands(cell, spread), strands(cell, copiesSpread)};
    const Nodes sisters = sisterPairs(cell).hidden();
    // Each thread coils up through pictures shown in turn while it fades into its chromatid, so that a coil and
    // a rod never show at once.
    const std::vector<Nodes> coiling = condensingChromatids(cell, sisterOffsets);
    // Each pair stays tied at its centromere throughout: as its first thread condenses, the tie goes to where the
    // pair's waists meet, and stays there until the next page's bead covers it.
    const SisterTies ties = sisterTies(cell, chromatin, spread, copiesSpread, chromatin.first());
    stageColumns(*page, Stage::prophase);

    constexpr std::array<std::size_t, 8> sisterOverStrand{7, 4, 3, 0, 6, 5, 2, 1};
    std::vector<Tap> condensings;
    for (std::size_t i = 0; i < chromatin.size(); ++i) {
        condensings.push_back(
            {chromatin[i],
             together(crossFade(chromatin[i], sisters[sisterOverStrand[i]]),
                      furrow::stepThrough(Nodes{chromatin[i], sisters[sisterOverStrand[i]]},
                                          stepsOf(coiling, sisterOverStrand[i]),
                                          defaultTweenTime),
                      tween(ties.atTheCentromere(i % 4), centromereTie(i % 4)).over(defaultTweenTime),
                      // Condensing frees the arms: only the tie at the centromere holds the
                      // pair.
                      fadeOut(ties.armsOf(i % 4)))});
    }
    page->tapEach(condensings, hold(1s), Used::swallowsUntilPaused);

    return {std::move(page),
            "Prophase packs the DNA for moving. Each of the four chromosomes is two loose threads: tap each of the "
            "eight to coil it up tightly into a thick, solid chromatid.",
            "1.2.7"};
}

Activity c_1_2_07_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithoutNucleolus(cell);
    const Nodes sisters = sisterPairs(cell);
    // The ties that held each pair at the end of condensing, until its bead comes over them.
    std::vector<Nodes> ties;
    for (std::size_t pair = 0; pair < 4; ++pair)
        ties.push_back(sisterTie(cell, centromereTie(pair), sisters.first()));
    const Nodes beads = centromeres(cell).hidden();
    stageColumns(*page, Stage::prophase);

    std::vector<Tap> joinings;
    for (std::size_t pair = 0; pair < beads.size(); ++pair) {
        // The ring goes round the waist, wider than the bead: it fades as the bead comes in over it.
        const std::size_t bead = beads.size() - 1 - pair;
        joinings.push_back({sisters.slice(2 * pair, 2), together(fadeIn(beads[bead]), fadeOut(ties.at(bead)))});
    }
    page->tapEach(joinings, hold(1s), Used::swallowsUntilPaused);

    return {std::move(page),
            "Tap each of the four pairs of sister chromatids to show the centromere that joins them.",
            "1.2.7-2"};
}

Activity c_1_2_08() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& traveler = cellWithoutNucleolus(cell);
    joinedSisters(cell);
    auto& marker = cell.circle(leftPole, 16, {1, 1, 0, 0.5});
    // Its rim keeps the spot round inside the cell: drawn on the spot's own edge, so that the membrane laid over
    // it hides all of it that lies outside.
    auto& rim = cell.row("drop ring", {144, 144}, leftPole).scaled(0.9);
    // The spot and its rim reach over the membrane there: the membrane, laid again over both, keeps them inside
    // the cell.
    cell.row("membraneOverLeftPole", {160, 160}, leftPole).scaled(1);
    // The centrosome lies under the chromosomes, which would hide it on its way across: while it is carried and
    // while it glides, this copy of it, drawn over them, goes with it and stands exactly on it.
    auto& inSight = centrosome(cell, upperCentrosomePlace).hidden();
    const auto setOff = std::make_shared<Point>();
    const auto overIt = [&] { inSight.position = traveler.position; };
    stageColumns(*page, Stage::prophase);

    static constexpr Millis glideHome = 200ms;
    page->opening(blink(marker, 0, 0.5, 250ms));
    page->dragToTarget(
        // An oval grip, so that a touch just above the lower centrosome does not take the upper one.
        {.parts = Nodes{traveler, fingertipOval(cell, traveler, *stretched.xScale)},
         .slot = Slot::around(leftPole, {16, 16}),
         // A press during the glide home takes the copy where the centrosome stands.
         .pressed = sequence(stop(Nodes{inSight}), call([overIt, setOff, &traveler, &inSight] {
                                 *setOff = traveler.position;
                                 overIt();
                                 inSight.posed({.alpha = 1});
                             })),
         .dragged = call(overIt),
         .missed = call([&page = *page, setOff, &inSight] {
             page.run(sequence(moveTo(inSight, *setOff).over(glideHome), hide(inSight)));
         })},
        together(stop(marker),
                 hide(Nodes{marker, rim}),
                 moveTo(traveler, leftPole).turnTo(180),
                 sequence(moveTo(inSight, leftPole).turnTo(180), hide(inSight)),
                 hold(1s)),
        {.glideHome = glideHome});

    return {std::move(page),
            "Drag the upper of the two green centrosomes across the cell to the blinking yellow spot at the left "
            "pole.",
            "1.2.8"};
}

Activity c_1_2_08_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    membrane(cell);
    auto& envelope = nucleus(cell);
    // Over the fading envelope, the pieces it breaks into, fewer and shorter at each tap, so that it breaks up
    // rather than only fading.
    // The nucleoplasm goes pale as it fades, and so blends into the cytoplasm without turning grey.
    auto& pale = part(cell, "class/img_2_1/nucleoplasm light", {771, 670}, at(0, -38)).hidden();
    const Nodes pieces{part(cell, "class/img_2_1/nucleus A2", {771, 670}, at(0, -38)),
                       part(cell, "class/img_2_1/nucleus A3", {771, 670}, at(0, -38)),
                       part(cell, "class/img_2_1/nucleus A4", {771, 670}, at(0, -38))};
    pieces.hidden();
    centrosome(cell, centrosomePlace);
    centrosome(cell, leftPole).turned(180);
    joinedSisters(cell);
    // The envelope's picture ends at its rim: a tap a little outside the rim counts too, but not one in the empty
    // corners of its box.
    auto& rim = fingertipOval(cell, envelope, *stretched.xScale);
    auto& inside = cell.hitCircle(at(0, -38), 50);
    stageColumns(*page, Stage::prophase);

    const std::array<Script, 6> breaking{show(pieces[0]),
                                         together(hide(pieces[0]), show(pieces[1])),
                                         together(hide(pieces[1]), show(pieces[2])),
                                         fadeTo(pieces[2], 0.6).atOnce(),
                                         fadeTo(pieces[2], 0.3).atOnce(),
                                         hide(pieces[2])};
    Scripts fading;
    std::size_t tap = 0;
    constexpr std::array<double, 6> paleness{0.4, 0.6, 0.7, 0.55, 0.3, 0};
    for (const double alpha : {0.8, 0.6, 0.4, 0.2, 0.1, 0.0}) {
        fading.emplace_back(
            together(fadeTo(envelope, alpha).atOnce(), fadeTo(pale, paleness.at(tap)).atOnce(), breaking.at(tap)));
        ++tap;
    }
    page->tapSteps({{Nodes{envelope, rim}, fading}}, hold(1s), inside);

    return {std::move(page),
            "The nuclear envelope is the blue rim around the nucleus. Tap the rim itself six times, anywhere "
            "along it, to break it down until nothing is left.",
            "1.2.8-2"};
}

Activity c_1_2_09() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    membrane(cell);
    // The picture holds both asters, so each copy has one of them masked.
    const auto aster = [&](std::string_view look, double maskX) -> Node& {
        return part(cell, std::string("class/img_2_1/microtubule ") + std::string(look), astersSource, at(1, -38))
            .masked(G_mask256_256, {maskX, 0})
            .hidden();
    };
    // Under each lit aster the same aster unlit, which it fades to once both have grown, as the next page shows
    // them. The lit asters' own pictures are drawn about the centrosomes where the lessons stand them, short of
    // where these stand theirs: they stay hidden, and the asters drawn about these centrosomes show in their place.
    const Nodes unlit{aster("astral prophase", 100), aster("astral prophase", -100)};
    aster("astralHighlight", 100);
    aster("astralHighlight", -100);
    auto& leftAster = aster("astralHighlight prophase", 100);
    auto& rightAster = aster("astralHighlight prophase", -100);
    auto& right = centrosome(cell, centrosomePlace);
    auto& left = centrosome(cell, leftPole).turned(180);
    joinedSisters(cell);
    stageColumns(*page, Stage::prophase);

    // Each aster grows about its centrosome's pair of centrioles once it has come to its place, so that every ray
    // points back at it: it spreads out from a small aster about the pair, which stays where it is as the picture
    // widens.
    constexpr Millis glide = 250ms;
    constexpr Millis spread = 300ms;
    const auto grow = [&](Node& pole, Point place, Node& lit, Node& plain) {
        const Nodes both{lit, plain};
        constexpr double small = 0.2;
        const Point widest = lit.position;
        const Point centrioles = place + Point{place.x < _CX ? centriolesInward : -centriolesInward, 0};
        const Point start = centrioles + ((widest - centrioles) * small);
        const Point scale = lit.scale;
        return together(
            moveTo(pole, place).scaleTo(1).over(glide),
            sequence(hold(glide),
                     tween(both, {.x = start.x, .y = start.y, .xScale = scale.x * small, .yScale = scale.y * small})
                         .atOnce(),
                     together(fadeIn(both).over(spread / 2),
                              tween(both, {.x = widest.x, .y = widest.y, .xScale = scale.x, .yScale = scale.y})
                                  .over(spread))));
    };
    page->tapEach({{Nodes{left, fingertipGrip(cell, left, *stretched.xScale)},
                    grow(left, at(-108, -38), leftAster, unlit[0])},
                   {Nodes{right, fingertipGrip(cell, right, *stretched.xScale)},
                    grow(right, at(109, -38), rightAster, unlit[1])}},
                  together(hold(1s), fadeOut(Nodes{leftAster, rightAster}).after(glide + spread).over(450ms)));

    return {std::move(page),
            "Tap the centrosome at each pole to grow its astral microtubules, which spread out toward the cell "
            "membrane and help hold each pole in place.",
            "1.2.9"};
}

/// The asters' picture of the lessons is drawn about their centrosomes, which stand short of where these pages
/// stand theirs: it stays hidden, and the asters drawn about these centrosomes show over it.
void prophaseAsters(Layer& cell) {
    part(cell, "class/img_2_1/microtubule astral", astersSource, at(1, -38)).hidden();
    part(cell, "class/img_2_1/microtubule astral prophase", astersSource, at(1, -38));
}

/// Both asters, and the polar microtubules of the left pole, which it answers, with those of the right pole when
/// `bothPoles`, which it answers then. The chromosomes lie over the fibers: the polar microtubules pass them by.
Node& halfSpindle(Layer& cell, bool bothPoles = false) {
    membrane(cell);
    prophaseAsters(cell);
    cell.row("centrioles A1", {65, 137}, at(109, -38));
    cell.row("centrioles A1", {65, 137}, at(-108, -38)).turned(180);
    auto& left = part(cell, "class/img_2_1/microtubule polar 1", {570, 152}, at(-51, -37));
    Node* right =
        bothPoles ? &part(cell, "class/img_2_1/microtubule polar 1", {570, 152}, at(51, -38)).turned(180) : nullptr;
    joinedSisters(cell);
    return right != nullptr ? *right : left;
}

/// Hides all but the roots of the fibers until they are pulled `inward`.
Pull growth(Node& handle, Node& fibers, Way inward) {
    constexpr double rest = 20;
    fibers.masked(G_mask256_256, {rest, 0}, 0.6);
    return Grow{.handle = handle, .fibers = fibers, .way = inward, .distance = 130, .rest = rest};
}

Activity c_1_2_10() {
    auto page = InteractionPage::make(folder);
    auto& fibers = halfSpindle(page->layer(stretched));
    auto& handle = page->hitCircle(at(-105, -40), 40);
    stageColumns(*page, Stage::prophase);

    page->pullPast({growth(handle, fibers, Way::rightward)}, hold(600ms));

    return {std::move(page),
            "Drag from the left centrosome to the right, well past the middle of the cell, to grow its polar "
            "microtubules.",
            "1.2.10"};
}

Activity c_1_2_10_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& fibers = halfSpindle(cell, true);
    auto& handle = page->hitCircle(at(100, -40), 40);
    // The cell's parts fade each on its own, so that halfway every one shows through those over it. A backdrop
    // like the stage's, over the cell, comes in quicker than they go, so that the cell reads as one picture
    // fading into the stage.
    auto& backdrop = page->picture("imgGUI/sceneBackground", {570, 360}, at(0, 0)).hidden();
    stageColumns(*page, Stage::prophase);

    page->pullPast({growth(handle, fibers, Way::leftward)},
                   together(fadeOut(cell).scaleTo(1.2).moveTo({-71, -24}), fadeIn(backdrop).over(300ms)));

    return {std::move(page),
            "Now drag from the right centrosome to the left, well past the middle of the cell, so that the two "
            "sets of polar microtubules overlap.",
            "1.2.10-2"};
}

} // namespace

Chapter prophaseActivities() {
    return {PAGE(c_1_2_06),
            PAGE(c_1_2_06_2),
            PAGE(c_1_2_07),
            PAGE(c_1_2_07_2),
            PAGE(c_1_2_08),
            PAGE(c_1_2_08_2),
            PAGE(c_1_2_09),
            PAGE(c_1_2_10),
            PAGE(c_1_2_10_2)};
}

} // namespace sporivex::mitosis
