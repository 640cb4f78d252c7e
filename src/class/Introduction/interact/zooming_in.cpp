// One zoom, a tap at a time, from the kangaroo down to its chromosomes.

#include "class/chapters.h"
#include "globals/globals.h"
#include "page/interaction_page.h"

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_1/";
constexpr Point middle = at(0, -32);

Activity c_0_2_1() {
    auto page = InteractionPage::make(folder);
    auto& kangaroo = page->picture("kangaroo2", {215, 183}, at(20, -32)).named("img1");
    auto& cell = page->picture("cell", {219.5, 221.75}, middle).hidden();
    // The same cell, which grows out of the kangaroo's hip over both while they fade into each other, so that
    // the zoom reads as going into the animal rather than one picture showing through the other; once it lies
    // on the cell beneath it goes.
    constexpr Point hip = at(7, -10);
    constexpr double grownFrom = 0.05;
    constexpr Millis growth = 300ms;
    auto& zoom = page->picture("cell", {219.5, 221.75}, hip).scaled(grownFrom).hidden();

    // While the small cell grows, the cell beneath shows only inside its outline, so that one cell is seen. Once
    // it has grown it covers the kangaroo but for the tip of the tail, which fades out with the rest of it.
    const Mask outline = Mask::fromPicture(std::string(folder).append("cell.png"));
    const double fits = outline.size.width > 0 ? 219.5 / outline.size.width : 1;
    cell.masked(outline, hip - middle, grownFrom * fits);

    // Grown, the cell covers all of the kangaroo but the tip of its tail, which would stick out of it as a brown
    // stub while the kangaroo fades: as the cell grows, the tail draws back under it instead, tip first. Until the
    // tap the hidden square lies beside the picture and hides nothing.
    const double half = G_mask256_256.size.width / 2;
    constexpr Point tailHidden{40, 40};
    kangaroo.masked(G_mask256_256, {tailHidden.x + 70 + half, tailHidden.y + half});
    // A wide feather, so that the tail tapers off as it draws in rather than ending in a square cut. It draws in at
    // the cell's own pace, its end keeping ahead of the membrane by less and less, so that it reaches the membrane
    // as the cell is grown, rather than halting early and lying beside the membrane as a stub until it is covered.
    kangaroo.maskFeather = 14;
    constexpr Millis tailDrawsIn = growth;

    page->tapToAdvance(
        kangaroo,
        together(crossFade(kangaroo, cell, {.out = 1s, .in = 1s}),
                 tween(kangaroo, {.maskX = tailHidden.x + half}).over(tailDrawsIn),
                 tween(cell, {.maskX = 0, .maskY = 0, .maskScaleX = fits, .maskScaleY = fits}).over(growth),
                 sequence(call([&zoom] { zoom.toFront(); }),
                          moveTo(zoom, middle).scaleTo(1).over(growth).showing(),
                          call([&cell] { cell.masked({}); }),
                          hold(1s - growth),
                          hide(zoom))),
        call([&kangaroo] { kangaroo.toFront(); }));

    return {std::move(page), "Tap the kangaroo to zoom in on one of its cells.", "0.2.1"};
}

Activity c_0_2_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->row("cell", {878, 887}, middle);
    auto& nucleus = page->row("kernel", {856, 856}, at(-14, -63)).faded(hitAreaAlpha).scaled(0.25);
    auto& chromatin = page->row("colourChrom", {860, 853}, middle).hidden();
    // The cell's own nucleus, which grows out of the fading cell into the close-up of it. It lies under the nucleus
    // that fades in, taking the same places and sizes, so that from the tap one nucleus shows, whole, and never a
    // pale disc of the close-up round the cell's small one; once the close-up is opaque over it, it goes.
    auto& enlarging = page->row("kernel", {856, 856}, at(-14, -63)).scaled(0.25).hidden();
    enlarging.toBack();
    cell.toBack();

    // Both pictures draw the same tangle, the one in purple, the other in colour, but their boxes differ by a
    // unit: just before they cross-fade the nucleus takes the chromatin's box, so that each thread lies exactly on
    // its coloured self rather than a little beside it.
    const Size nucleusShown{856.0 / 4, 856.0 / 4};
    const Size chromatinShown{860.0 / 4, 853.0 / 4};
    page->tapToAdvance(
        nucleus,
        together(
            fadeOut(cell).over(1s),
            moveTo(nucleus, middle).scaleTo(1).fadeIn().after(500ms).over(1s),
            sequence(show(enlarging), hold(500ms), moveTo(enlarging, middle).scaleTo(1).over(1s), hide(enlarging)),
            sequence(hold(2500ms),
                     tween(nucleus,
                           {.xScale = chromatinShown.width / nucleusShown.width,
                            .yScale = chromatinShown.height / nucleusShown.height})
                         .atOnce()),
            // The coloured tangle comes in over the purple one, which goes only once it is
            // covered: the nucleus never turns see-through over the dark page meanwhile.
            fadeIn(chromatin).after(2500ms).over(1s),
            hide(nucleus).after(3500ms)));

    return {
        std::move(page), "Tap the nucleus, the round blue body in the cell, to see the genome inside it.", "0.2.2"};
}

Activity c_0_2_2_2() {
    auto page = InteractionPage::make(folder);
    // Under both, so that the nucleus stays whole while its chromatin winds up.
    page->picture("nucleusShell", {215, 213.25}, middle);
    auto& chromatin = page->row("colourChrom", {860, 853}, middle);
    auto& chromosomes = page->row("chromosomes", {860, 853}, middle).hidden();
    // Over the cross-fade, pictures of the threads winding up, one after another and each opaque, and last the
    // chromosomes themselves, so that the nucleus never shows the loose threads and the chromosomes at once.
    Scripts winding;
    for (int step = 1; step <= 4; ++step) {
        auto& frame = page->picture("winding " + std::to_string(step), {215, 213.25}, middle).hidden();
        winding.push_back(sequence(show(frame), hold(300ms), hide(frame)));
    }
    auto& wound = page->picture("chromosomes", {215, 213.25}, middle).hidden();
    winding.push_back(sequence(show(wound), hold(300ms), hide(wound)));

    page->tapToAdvance(
        chromatin,
        together(crossFade(chromatin, chromosomes, {.out = 1s, .in = 1500ms}), sequence(std::move(winding))));

    return {std::move(page),
            "Tap the loose threads of chromatin to wind them up into short, thick chromosomes.",
            "0.2.2-2"};
}

} // namespace

Chapter zoomingInActivities() { return {PAGE(c_0_2_1), PAGE(c_0_2_2), PAGE(c_0_2_2_2)}; }

} // namespace sporivex::introduction
