// The cell builds its spindle.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "class/kinetochore_close_up.h"
#include "class/pill_label.h"

#include <array>

namespace sporivex::mitosis {
namespace {

using namespace dividing;

constexpr std::string_view litCentrosome = "class/img_2_1/centriole grey higlited";

/// The lit centrosomes, and over them the same halos round the poles' own pairs of centrioles, so that the
/// centrosomes keep their look when they light. In this smaller box the lit picture's own pair would be smaller
/// than the pole's and show through the halos as they fade in: it stays hidden, and the halos light the poles.
Nodes litPoles(Layer& page) {
    centrosomes(page, litCentrosome).hidden();
    return centrosomes(page, "class/img_2_1/centrioles A1 lit");
}

Node& mtocLabel(Layer& page) { return page.row("class/img_2_1/mtoc", {239.25, 319.5}, at(86, -91)); }

/// The ends of the polar microtubules while the middle of their picture is hidden: a picture in the same place.
Node& youngTips(Layer& layer, std::string_view name) { return layer.row(name, {970.9, 144.4}, at(-14, -36)); }

/// The first kinetochore microtubules, which have not yet grown as far as the middle: a fan from each pole.
Nodes youngKinetochoreFibers(Layer& page) {
    Nodes fibers{page.row("class/img_2_1/microtubule kinetochore", {983.25, 425.6}, at(-15, -36))};
    coverFibers(fibers, 0);
    // Their ends, which the mask would cut square on one line, carried on to staggered growing tips.
    fibers.add(page.row("class/img_2_1/microtubule kinetochore young tips", {983.25, 425.6}, at(-15, -36)));
    return fibers;
}

/// The polar and the kinetochore microtubules, which have not yet grown as far as the middle.
Nodes youngFibers(Layer& page) {
    Nodes fibers{polarFibers(page)};
    coverFibers(fibers, 0);
    fibers.add(youngTips(page, "class/img_2_1/microtubule polar young tips"));
    fibers.add(youngKinetochoreFibers(page));
    return fibers;
}

Nodes fiberStubs(Layer& cell) {
    Nodes fibers = kinetochoreFibers(cell, Step::caught);
    coverFibers(leftOf(fibers), 40);
    coverFibers(rightOf(fibers), -40);
    return fibers;
}

/// Over each stub, where the mask would cut it square, its fibers run on to staggered growing tips. The left
/// pole's stubs show the first corner of their picture, the right pole's the second.
Nodes stubTips(Layer& cell, const Nodes& stubs) {
    Nodes tips;
    for (std::size_t i = 0; i < stubs.size(); ++i) {
        const Node& stub = stubs[i];
        const char* name = i < chromosomeCount ? "class/img_2_1/microtubule kinetochore 2 tips first"
                                               : "class/img_2_1/microtubule kinetochore 2 tips second";
        tips.add(cell.row(name, {447, 186}, stub.position)
                     .posed({.xScale = stub.scale.x, .yScale = stub.scale.y, .rotation = stub.rotation}));
    }
    return tips;
}

Lesson c_1_1_21() {
    auto page = LearnPage::make(folder);
    cellWithPoles(*page);
    const Nodes lit = litPoles(*page).hidden();
    auto& label = mtocLabel(*page).hidden();
    stageColumns(*page, Stage::prophase);

    page->script(together(fadeIn(lit).after(1s), fadeIn(label).after(1500ms)));
    return {std::move(page),
            "Each centrosome is a microtubule organizing center, or MTOC: microtubules grow out from it. The "
            "chromosomes are hidden for now.",
            "1.1.21"};
}

Lesson c_1_1_21_2() {
    auto page = LearnPage::make(folder);
    membrane(*page);
    asters(*page);
    litPoles(*page);
    mtocLabel(*page);
    const Nodes fibers = youngFibers(*page).hidden();
    auto& label = page->row("class/img_2_1/msa", {460.5, 770.25}, at(-10, -31)).hidden();
    stageColumns(*page, Stage::prophase);

    page->script(together(fadeIn(fibers).after(1s), fadeIn(label).after(2s)));
    return {std::move(page),
            "Together, the two MTOCs and their microtubules make up the spindle apparatus, the machine that will "
            "move the chromosomes. It has three kinds of microtubules: astral, polar and kinetochore.",
            "1.1.21-2",
            smallFont};
}

Lesson c_1_1_22() {
    auto page = LearnPage::make(folder);
    cellWithPoles(*page);
    youngFibers(*page);
    auto& lit = asters(*page, "class/img_2_1/microtubule astralHighlight").hidden();
    auto& labels = page->layer({.alpha = 0});
    pillLabel(labels, "Astral", 15, at(84, -87), {{at(96, -76), at(128, -55)}});
    pillLabel(labels, "Astral", 15, at(-112, -87), {{at(-120, -76), at(-158, -56)}});
    stageColumns(*page, Stage::prophase);

    page->script(together(fadeIn(lit).after(1s), fadeIn(labels).after(1500ms)));
    return {std::move(page),
            "Astral microtubules spread from each MTOC like the rays of a star. They anchor the two poles of the "
            "spindle to the cell membrane.",
            "1.1.22"};
}

// The polar microtubules grow until they meet, and the cell stretches.
Lesson c_1_1_22_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer();
    cellWithPoles(cell);
    // Each pole's lit halves, which stop short of the middle: the mask's edges would cut all of them square on one
    // line as they meet there. One lit fiber from each pole runs through where a leader line ends.
    const Nodes growing{polarFibers(cell, "class/img_2_1/microtubule polar1Highlight halves"),
                        polarFibers(cell, "class/img_2_1/microtubule polar1Highlight leader rays halves")};
    coverFibers(growing, 0);
    // Over them the whole fibers, in groups that grow on from the mask's edge, each at its own pace and each ahead
    // of the edge, so that their tips are staggered as they reach across the middle and overlap. Each group's mask
    // hides all beyond its tip, and its feathered edge lets the tip fade in rather than end square.
    constexpr double edge = 64;
    constexpr std::array<std::array<Millis, 3>, 2> reachTimes{{{900ms, 760ms, 1000ms}, {820ms, 1000ms, 700ms}}};
    Nodes reaching;
    Scripts reach;
    for (const auto& [side, name] : {std::pair(0, "left"), std::pair(1, "right")}) {
        const double way = side == 0 ? 1 : -1;
        for (int group = 0; group < 3; ++group) {
            Node& fibers = polarFibers(cell,
                                       "class/img_2_1/microtubule polar1Highlight reach " + std::string(name) +
                                           " " + std::to_string(group));
            // Its box runs a mask's width on from its edge, away from the pole.
            fibers.masked(G_mask256_256, {way * (128 - edge), 0});
            reaching.add(fibers);
            // On until the edge stands past the fibers' tips, which reach 32 units past the middle.
            reach.push_back(tween(fibers, {.maskX = way * (34 + 128)})
                                .after(1s)
                                .over(reachTimes.at(side).at(static_cast<std::size_t>(group))));
        }
    }
    const Nodes tips{youngTips(cell, "class/img_2_1/microtubule polar1Highlight young tips"),
                     youngTips(cell, "class/img_2_1/microtubule polar1Highlight leader rays young tips")};
    // The kinetochore microtubules open as the page before left them, a fan from each pole, and turn out of it
    // towards the chromosomes, through pictures between the two.
    const Nodes fan = youngKinetochoreFibers(cell);
    const Nodes stubs = fiberStubs(cell);
    const Nodes aimed = Nodes{stubs, stubTips(cell, stubs)}.hidden();
    const std::vector<Nodes> turning =
        furrow::addInBetweens(cell, "class/img_2_1/microtubule kinetochore turning", {1100, 680}, at(-15, -36));
    auto& labels = page->layer({.alpha = 0});
    pillLabel(
        labels, "Polar Microtubules", 15, at(-7, 46), {{at(-10, 32), at(-102, -24)}, {at(-10, 32), at(82, -24)}});
    stageColumns(*page, Stage::prophase);

    // The two ends of the turn lie on its first and last pictures, so each gives way to the next at once.
    Scripts turn{hold(250ms), hide(fan)};
    for (const Nodes& step : turning)
        turn.push_back(sequence(show(step), hold(500ms / turning.size()), hide(step)));
    turn.push_back(show(aimed));

    page->script(sequence(beside(sequence(std::move(turn))),
                          beside(fadeIn(labels).after(500ms)),
                          beside(fadeOut(tips).after(1s).over(300ms)),
                          beside(std::move(reach)),
                          tween(growing, {.maskScaleX = 0}).after(1s).over(1s),
                          unmask(Nodes{growing, reaching}),
                          tween(cell, stretched).over(1s)));
    return {std::move(page),
            "Polar microtubules grow from both poles until they overlap in the middle of the cell. They hold no "
            "chromosome. Instead they slide past each other, which pushes the poles apart and makes the whole cell "
            "longer.",
            "1.1.22-2",
            smallFont};
}

Lesson c_1_1_23() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithPoles(cell);
    polarFibers(cell);
    const Nodes fibers = fiberStubs(cell);
    const Nodes tips = stubTips(cell, fibers);
    // The pages before left the chromosomes out to show the spindle alone. They were there all along, so here
    // they stand whole from the start, and the fibers grow out to them: the chromosomes that fade in later lie
    // exactly over these, and change nothing that shows.
    const Duplicated whole = duplicatedChromosomes(cell, Step::caught);
    const Nodes chromosomes = duplicatedChromosomes(cell, Step::caught).all().hidden();
    // The whole chromosomes' centromeres lie over those that fade in, so that they stay opaque through the fade:
    // the sisters fading in over them would let the gap between the sisters show through.
    for (Node& bead : whole.centromeres) bead.toFront();
    // The right pole's fiber to the dark purple chromosome crosses the dark pink one's lower arms: it passes
    // behind them, as every fiber passes behind the chromosomes it does not hold, so that it cannot read as a
    // second bundle on that arm (the activities draw it so too).
    stageColumns(*page, Stage::prophase);

    page->script(sequence(beside(fadeOut(tips).after(1s).over(250ms)),
                          beside(tween(leftOf(fibers), {.maskX = 150}).after(1s).over(1200ms),
                                 tween(rightOf(fibers), {.maskX = -150}).after(1s).over(1200ms)),
                          hold().after(1s),
                          beside(fadeIn(chromosomes)),
                          hold().after(1s)));
    return {std::move(page),
            "Kinetochore microtubules grow out to the chromosomes, which were there all along, and catch them at "
            "their centromeres. Each chromosome is held from both poles.",
            "1.1.23"};
}

// A close-up of a centromere is built up layer by layer, and microtubules dock on both sides.
Lesson c_1_1_23_2() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    cellWithSpindle(cell, Step::caught);
    duplicatedChromosomes(cell, Step::caught);

    // The close-up stays a little sheer: an opaque card of its shape fades in beneath it, so that by the time it
    // is in, nothing of the cell shows through the window.
    auto& card = page->layer({.x = 55, .y = 10, .alpha = 0});
    card.row("base3 card", {830, 527}, at(0, 0));
    auto& inset = page->layer({.x = 55, .y = 10, .alpha = 0});
    // A ring round the dark purple chromosome's centromere, and a beam from it into the close-up.
    inset.row("base3 lens", {240, 560}, at(-100, 0));
    inset.row("base3 centromere cohesin", {830, 527}, at(0, 0));
    // Each part's tag shows with the part, so that no leader ends on a part still to come.
    const auto tagged = [&inset](Node& part, std::string_view tag) {
        return Nodes{part, inset.row("base3 tag " + std::string(tag), {830, 527}, at(0, 0))}.hidden();
    };
    const Nodes centromere = tagged(inset.row("dots", {160.5, 200.5}, at(0, 2)), "centromere");
    const Nodes innerPlates = tagged(inset.row("innerplate", {173.5, 229.5}, at(0, 2)), "inner plate");
    const Nodes outerPlates = tagged(inset.row("outerplate", {150, 254.5}, at(0, 2)), "outer plate");
    const Nodes cohesin = tagged(inset.row("binding centromere", {610.5, 297.5}, at(0, 2)), "cohesin");
    const auto tubules = [&inset](double side) {
        return Nodes{inset.row("tubule", {15, 144.4}, at(-15, side * 55)),
                     inset.row("tubule", {15, 144.4}, at(0, side * 52)),
                     inset.row("tubule", {15, 144.4}, at(15, side * 55))}
            .hidden();
    };
    const Nodes upper = tubules(-1);
    const Nodes lower = tubules(1);
    close_up::fadeAtFrame({upper, lower}, at(0, 0));
    stageColumns(*page, Stage::prophase);

    page->script(sequence(beside(fadeIn(card).after(1500ms).over(1500ms)),
                          fadeTo(inset, 0.95).after(1500ms).over(1500ms),
                          fadeIn(centromere).after(500ms),
                          fadeIn(innerPlates).after(500ms),
                          fadeIn(cohesin).after(500ms),
                          fadeIn(outerPlates).after(500ms),
                          show(upper),
                          close_up::moveWithinFrame(upper, {0, 8}),
                          show(lower),
                          close_up::moveWithinFrame(lower, {0, -5})));
    return {std::move(page),
            "The box enlarges the dark purple chromosome's centromere, laid on its side. Each sister has a "
            "kinetochore, a patch of protein whose inner plate grips the DNA and outer plate the microtubules. "
            "Rings of cohesin, another protein, now tie the sisters only here.",
            "1.1.23-2",
            smallFont};
}

} // namespace

Chapter spindleLessons() {
    return {PAGE(c_1_1_21), PAGE(c_1_1_21_2), PAGE(c_1_1_22), PAGE(c_1_1_22_2), PAGE(c_1_1_23), PAGE(c_1_1_23_2)};
}

} // namespace sporivex::mitosis
