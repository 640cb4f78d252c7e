// One zoom, a tap at a time, from the kangaroo down to its chromosomes.

#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_1/";
constexpr Point middle = at(0, -32);

Activity c_0_2_1() {
    auto page = InteractionPage::make(folder);
    auto& kangaroo = page->picture("kangaroo2", {215, 183}, at(20, -32)).named("img1");
    auto& cell = page->picture("cell", {219.5, 221.75}, middle).hidden();

    page->tapToAdvance(
        kangaroo, crossFade(kangaroo, cell, {.out = 1s, .in = 1s}), call([&kangaroo] { kangaroo.toFront(); }));

    return {std::move(page), "Tap the kangaroo to zoom in on one of its cells.", "0.2.1"};
}

Activity c_0_2_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->row("cell", {878, 887}, middle);
    auto& nucleus = page->row("kernel", {856, 856}, at(-14, -63)).faded(hitAreaAlpha).scaled(0.25);
    auto& chromatin = page->row("colourChrom", {860, 853}, middle).hidden();

    page->tapToAdvance(nucleus,
                       together(fadeOut(cell).over(1s),
                                moveTo(nucleus, middle).scaleTo(1).fadeIn().after(500ms).over(1s),
                                crossFade(nucleus, chromatin, {.delay = 2500ms, .out = 1s, .in = 1s})));

    return {
        std::move(page), "Tap the nucleus, the round blue body in the cell, to see the genome inside it.", "0.2.2"};
}

Activity c_0_2_2_2() {
    auto page = InteractionPage::make(folder);
    // Under both, so that the nucleus stays whole while its chromatin winds up.
    page->picture("nucleusShell", {215, 213.25}, middle);
    auto& chromatin = page->row("colourChrom", {860, 853}, middle);
    auto& chromosomes = page->row("chromosomes", {860, 853}, middle).hidden();

    page->tapToAdvance(chromatin, crossFade(chromatin, chromosomes, {.out = 1s, .in = 1500ms}));

    return {std::move(page),
            "Tap the loose threads of chromatin to wind them up into short, thick chromosomes.",
            "0.2.2-2"};
}

} // namespace

Chapter zoomingInActivities() { return {PAGE(c_0_2_1), PAGE(c_0_2_2), PAGE(c_0_2_2_2)}; }

} // namespace sporivex::introduction
