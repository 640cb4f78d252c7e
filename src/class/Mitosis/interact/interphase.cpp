// The student takes the mite's cell through G1, S and G2.

#include "class/Mitosis/scenes/growing_cell.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <cmath>

namespace sporivex::mitosis {
namespace {

using namespace growing;

const Point newCentrosomePlace = at(115, -61);

/// A sideways drag begun on the right half of the cell.
Pull stretch(Layer& page, double reach) {
    return {.handle = page.hitCircle(at(70, -35), reach), .threshold = sidewaysBy(30)};
}

Activity c_1_2_01() {
    auto page = InteractionPage::make(folder);
    page->row("mite", {1824, 1152}, at(120, -16));
    auto& cell = page->row("class/img_0_1/cell", {878, 887}, at(140, -40)).scaled(0.3).faded(hitAreaAlpha);
    auto& itsNucleus = page->row("nucleus", {830, 830}, at(-115, -71)).scaled(0.3).hidden();

    page->tapToAdvance(cell, zoomIntoMite(cell, itsNucleus));

    return {std::move(page),
            "Tap the white ring on the spider mite's back to zoom in on one of her cells and its "
            "nucleus.",
            "1.2.1"};
}

Activity c_1_2_02() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer({.x = 29, .y = 16, .xScale = 0.9, .yScale = 0.9});
    youngCell(cell, at(110, -33));
    // The young cell already has one of each organelle, where the next page labels them.
    for (const Organelle& organelle : organelles()) part(cell, organelle.name, organelle.source, organelle.home);

    page->pullPast({stretch(*page, 60)}, moveTo(cell, {}).scaleTo(1).over(800ms));
    stageColumns(*page, Stage::G1);

    return {std::move(page),
            "In G1 the young cell grows. Put a finger in the middle of its right half and drag to the right to "
            "stretch it.",
            "1.2.2"};
}

Activity c_1_2_03() {
    auto page = InteractionPage::make(folder);
    youngCell(*page);
    std::vector<Tap> copyings;
    for (const Organelle& organelle : organelles()) {
        auto& lower = part(*page, organelle.name, organelle.source, organelle.home);
        auto& upper = part(*page, organelle.name, organelle.source, organelle.home);
        // The smooth ER's label has to name it before its copy has moved up.
        part(*page,
             organelle.label,
             organelle.labelSource,
             organelle.name == "SER" ? at(103, -49) : organelle.labelPlace);
        auto& leaving = organelle.name == "golgi" ? upper : lower;
        // Each picture ends at its box: a grip a fingertip wider takes a tap just off the edge of a small one.
        copyings.push_back(
            {Nodes{upper, fingertipGrip(*page, upper)}, moveTo(leaving, organelle.copyPlace).over(400ms)});
    }
    // The Golgi body's copy settles across the way of the smooth ER's leader, which would seem to name it: this
    // picture of it, laid exactly on it over the labels, comes in as it rises clear of its own label's dot, so
    // that the leader runs behind it.
    const Organelle& golgi = organelles().front();
    auto& golgiOverLeader = part(*page, golgi.name, golgi.source, golgi.home).hidden();
    copyings.front().reaction = together(copyings.front().reaction,
                                         moveTo(golgiOverLeader, golgi.copyPlace).over(400ms),
                                         fadeIn(golgiOverLeader).after(150ms).over(150ms));
    stageColumns(*page, Stage::G1);

    page->tapEach(copyings, hold(1s));

    return {std::move(page),
            "Two cells will need twice the equipment, so tap each of the five parts that the labels point to, "
            "to make more of it.",
            "1.2.3"};
}

Activity c_1_2_03_2() {
    auto page = InteractionPage::make(folder);
    youngCell(*page);
    organellePairs(*page);
    auto& lit = litCentrosome(*page, at(126, -37));
    // Once the copy has moved off, its glow gives way to a plain centrosome: the task is done.
    auto& copy = centrosome(*page, newCentrosomePlace).hidden();
    stageColumns(*page, Stage::G1);

    // The plain one comes in only where the glowing one has arrived, so that there are never three. The two draw
    // their centrioles in the same place, so they lie exactly on each other: the plain one, over the other, is
    // whole before the light goes, so that the pair never pales half way.
    page->tapEach({{Nodes{lit, fingertipGrip(*page, lit)},
                    sequence(moveTo(lit, newCentrosomePlace).over(400ms),
                             together(fadeIn(copy).over(200ms), fadeOut(lit).after(200ms).over(200ms)))}},
                  hold(1s));

    return {std::move(page),
            "As G1 ends and S begins, the centrosome starts to copy itself. Tap the glowing centrosome at the "
            "right edge of the cell to duplicate it.",
            "1.2.3-2"};
}

constexpr Millis copying = 400ms;

/// The copy never stands apart from its sister untied: the tie shows as the copy starts to leave, short
/// across the two threads lying on each other, and lengthens with the gap until it lies where it rests.
Script tieAsTheCopyLeaves(Node& tie, Point apart) {
    const Pose rest{.x = tie.position.x,
                    .y = tie.position.y,
                    .xScale = tie.scale.x,
                    .yScale = tie.scale.y,
                    .rotation = tie.rotation};
    // The tie spans both centromeres and a little more; as the copy leaves, the centromeres lie `apart` less
    // far from each other, and the tie is never shorter than it is thick.
    const double width = tie.bounds().width();
    const double shortest = 1.3 * tie.scale.y * tie.bounds().height() / width;
    const double atFirst = std::max(tie.scale.x - std::hypot(apart.x, apart.y) / width, shortest);
    tie.position = tie.position - apart / 2;
    tie.scale.x = atFirst;
    return tween(tie, rest).showing().over(copying);
}

Activity c_1_2_04() {
    auto page = InteractionPage::make(folder);
    const Nodes originals = youngCell(*page);
    organellePairs(*page);
    centrosome(*page, newCentrosomePlace);
    const Nodes copies = strands(*page, linedUp);
    const SisterTies ties = sisterTies(*page, copies, linedUp, copiesLinedUp, originals.first()).hidden();
    stageColumns(*page, Stage::S);

    std::vector<Tap> replications;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Scripts moves{moveTo(copies[i], copiesLinedUp[i]).over(copying)};
        for (Node& tie : ties.of(i)) moves.push_back(tieAsTheCopyLeaves(tie, copiesLinedUp[i] - linedUp[i]));
        replications.push_back({copies[i], together(moves)});
    }
    page->tapEach(replications, hold(1s));

    return {std::move(page),
            "In S the cell replicates all of its DNA. Tap each of the four threads of chromatin in the nucleus to "
            "copy it.",
            "1.2.4"};
}

Activity c_1_2_05() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer();
    const Nodes originals = youngCell(cell);
    organellePairs(cell);
    centrosome(cell, newCentrosomePlace);
    sisterTies(cell, strands(cell, copiesLinedUp), linedUp, copiesLinedUp, originals.first());

    page->pullPast({stretch(*page, 70)}, tween(cell, stretched).over(800ms));
    stageColumns(*page, Stage::G2);

    return {std::move(page),
            "In G2 the cell grows again, ready to divide. Put a finger in the middle of its right half and drag "
            "to the right.",
            "1.2.5"};
}

Activity c_1_2_05_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const PlainCell parts = crowdedCell(cell, at(4, -37), newCentrosomePlace);
    const Nodes clutter = organellePairs(cell);
    // On its way to the middle the nucleolus crosses the dark pink pair, which goes the other way: it passes in
    // front of the threads, rather than vanishing behind them. Where it comes to rest no thread reaches it.
    parts.nucleolus.toFront();
    stageColumns(*page, Stage::G2);

    page->watchThenNext(spreadOut(parts, clutter, 1s));

    return {
        std::move(page),
        "We now hide the other organelles so that you can follow the DNA. Tap the forward arrow when it appears.",
        "1.2.5-2"};
}

} // namespace

Chapter interphaseActivities() {
    return {PAGE(c_1_2_01),
            PAGE(c_1_2_02),
            PAGE(c_1_2_03),
            PAGE(c_1_2_03_2),
            PAGE(c_1_2_04),
            PAGE(c_1_2_05),
            PAGE(c_1_2_05_2)};
}

} // namespace sporivex::mitosis
