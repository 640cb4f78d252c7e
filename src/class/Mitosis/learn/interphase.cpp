// The rest of interphase: G0, S and G2.

#include "class/Mitosis/scenes/growing_cell.h"
#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {
namespace {

using namespace growing;

// Shared by the G1 builder below and by the page that clears the organelles away, so the second
// centrosome stays on one spot from page to page. Change it here rather than in either place.
const Point newCentrosomePlace = at(-124, -37);
/// Out of the way of the strands that S will add.
const Point nucleolusAside = at(12, -37);

/// The cell as G1 ends, and its four threads.
struct CellAfterG1 {
    // A unique_ptr, so the struct can be moved but not copied.
    std::unique_ptr<LearnPage> page;
    // These were built on `page`, so use them only while that page is alive.
    Nodes threads;
};

// Builds the same cell for each page that picks up where G1 ends; only the nucleolus's place
// differs between callers.
CellAfterG1 cellAndThreadsAfterG1(Point nucleolusAt) {
    auto page = LearnPage::make(folder);
    const Nodes threads = youngCell(*page, at(126, -37), nucleolusAt);
    organellePairs(*page);
    centrosome(*page, newCentrosomePlace).turned(180);
    return {std::move(page), threads};
}

// For pages that animate no threads. Taking `.page` from the temporary moves the pointer out, so
// no std::move is needed.
std::unique_ptr<LearnPage> cellAfterG1(Point nucleolusAt) { return cellAndThreadsAfterG1(nucleolusAt).page; }

Lesson c_1_1_08() {
    // No strands join the cell on this page, so the nucleolus sits at x = 4 instead of the 12 of
    // `nucleolusAside`.
    auto page = cellAfterG1(at(4, -37));
    stageColumns(*page, Stage::G0);

    page->script(hold().after(2s));

    return {
        std::move(page),
        "Late in G1 comes a checkpoint. A cell that is big enough, healthy and needed goes on to divide. Other "
        "cells may leave the cycle for G0, where they stop dividing but are not at rest: they go on doing their "
        "usual jobs in the body.",
        "1.1.8",
        smallFont};
}

// Two organs appear, and a beam from each leads down to its cells.
Lesson c_1_1_09() {
    auto page = LearnPage::make(folder);
    // The picture itself stays put: the script slides only its mask, to 160.
    auto& beams = page->picture("greyBkg", {278, 110}, at(0, 0)).masked(G_mask512_128);
    // Both organs start as specks at a hundredth of their size, and the script scales them up to
    // 1.
    auto& brain = page->picture("brain", {120, 120}, at(-74, -68)).scaled(0.01);
    auto& heart = page->picture("heart", {120, 120}, at(74, -68)).scaled(0.01);
    auto& nerveCell = page->picture("neurone", {115, 70}, at(-74, 40)).hidden();
    auto& heartMuscle = page->picture("heartCell", {81, 65}, at(74, 45)).hidden();
    stageColumns(*page, Stage::G0);

    // Each delay counts from the end of the step before: the brain grows from 0.3 s to 1.1 s, the
    // heart from 1.6 s to 2.4 s, and the beams' mask slides from 2.9 s to 3.9 s. The cells come
    // last, so each appears after the beam that leads to it.
    page->script(sequence(scaleTo(brain, 1).after(300ms).over(800ms),
                          scaleTo(heart, 1).after(500ms).over(800ms),
                          tween(beams, {.maskY = 160}).after(500ms).over(1s),
                          fadeIn(nerveCell).after(500ms).over(1s),
                          fadeIn(heartMuscle).after(500ms).over(1s)));

    return {
        std::move(page),
        "Some cells return from G0 when they are needed. Others stay for life: once mature, most nerve cells "
        "and heart muscle cells never divide again. That is one reason why the brain and the heart heal so poorly.",
        "1.1.9",
        smallFont};
}

Lesson c_1_1_10() {
    // The nucleolus is already aside here, though no strands come yet, so that it doesn't jump
    // when the next page opens.
    auto page = cellAfterG1(nucleolusAside);
    stageColumns(*page, Stage::S);

    page->script(hold().after(2s));

    return {std::move(page),
            "Most young cells skip G0. Like this one, they pass the checkpoint and go straight "
            "from G1 to S.",
            "1.1.10"};
}

Lesson c_1_1_11() {
    auto [page, originals] = cellAndThreadsAfterG1(nucleolusAside);
    // The copies start at `linedUp` and glide from there to `copiesLinedUp`.
    const Nodes copies = strands(*page, linedUp);
    const SisterTies ties = sisterTies(*page, copies, linedUp, copiesLinedUp, originals.first()).hidden();
    stageColumns(*page, Stage::S);

    // The ties come with the copies, so that a student never sees eight loose threads.
    std::vector<Point> onTheOriginals;
    // Each place goes in twice running, so places A, B give A, A, B, B: the ties start from pairs
    // of points that coincide.
    for (const Point place : linedUp) onTheOriginals.insert(onTheOriginals.end(), {place, place});
    // Both motions take the same two times; change them together, or the ties will fall out of
    // step with the copies.
    page->script(
        together(glide(copies, copiesLinedUp, 1500ms, 500ms), ties.growWithCopies(onTheOriginals, 1500ms, 500ms)));

    return {std::move(page),
            "In S, all the DNA is replicated, or copied. There are still four chromosomes, but each one is now "
            "made of two identical threads.",
            "1.1.11"};
}

Lesson c_1_1_11_2() {
    auto page = LearnPage::make(folder);
    const PlainCell cell = crowdedCell(*page, nucleolusAside, newCentrosomePlace);
    // Turned as the builder above turns its centrosome, so it looks the same as on the pages
    // before.
    cell.upperCentrosome.turned(180);
    // Kept, unlike in the builder above, because `spreadOut` needs the organelles as well as the
    // cell.
    const Nodes clutter = organellePairs(*page);
    stageColumns(*page, Stage::S);

    page->script(together(spreadOut(cell, clutter, 0ms), hold(1200ms)));

    return {std::move(page),
            "From here on we leave out the organelles that play no part in division. They are still there in the "
            "cytoplasm, the jelly around the nucleus.",
            "1.1.11-2"};
}

Lesson c_1_1_12() {
    auto page = LearnPage::make(folder);
    plainCell(*page);
    stageColumns(*page, Stage::G2);

    page->script(hold(2s));

    return {std::move(page),
            "With its DNA copied, the cell enters G2, the last phase of interphase. Here it checks the new copies "
            "and repairs the mistakes it finds.",
            "1.1.12"};
}

Lesson c_1_1_13() {
    auto page = LearnPage::make(folder);
    const PlainCell cell = plainCell(*page);
    stageColumns(*page, Stage::G2);

    // All three motions run from 1 s to 2 s, so the centrosomes travel as the cell grows. They are
    // moved, not scaled, and keep their size.
    page->script(together(scaleTo({cell.membrane, cell.nucleus}, 1).after(1s).over(1s),
                          moveTo(cell.centrosome, at(146, -50)).after(1s).over(1s),
                          moveTo(cell.upperCentrosome, at(130, -79)).after(1s).over(1s)));

    return {std::move(page),
            "In G2 the cell grows again, as it did in G1, and makes the proteins it will need for mitosis, the "
            "division of its nucleus. It must be big enough to split into two daughter cells.",
            "1.1.13",
            smallFont};
}

} // namespace

// The lessons are local to this file, so one left out of this list can't be reached from
// elsewhere.
Chapter interphaseLessons() {
    return {PAGE(c_1_1_08),
            PAGE(c_1_1_09),
            PAGE(c_1_1_10),
            PAGE(c_1_1_11),
            PAGE(c_1_1_11_2),
            PAGE(c_1_1_12),
            PAGE(c_1_1_13)};
}

} // namespace sporivex::mitosis
