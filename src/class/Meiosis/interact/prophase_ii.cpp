// The student takes both daughter cells through prophase II.

#include "class/Meiosis/interact/growing_tips.h"
#include "class/Meiosis/scenes/daughter_cells.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <array>

namespace sporivex::meiosis {
namespace {

using namespace daughters;

/// The chromosomes, once no envelope holds them together.
constexpr Colours<Point> adrift{at(-75, -46), at(47, -4), at(-132, -2), at(96, -44)};

// A copied centrosome starts beside its original and ends at the other pole.
constexpr Sides<Point> originals = inActivities.asters;
constexpr Sides<Point> freshCopies{at(-158, -46), at(130, -48)};
constexpr Sides<Point> otherPoles{at(-37, -30), at(8, -30)};

/// The asters of the left cell and the right, then those of the inner poles, if any: each is cut to the inside of
/// its cell, standing at `cells`, so that no ray runs over the membrane.
Nodes keptInside(const Nodes& asters, const Sides<Point>& cells = inActivities.cells) {
    std::vector<Point> own;
    for (std::size_t i = 0; i < asters.size(); ++i) own.push_back(i % 2 == 0 ? cells.left : cells.right);
    return daughters::keptInside(asters, own);
}

Activity c_2_2_19() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    cells.nuclei();
    const Twins nucleoli = cells.nucleoli();
    keptInside(cells.asters().both());
    cells.chromatin();
    meiosisIIColumns(*page, Stage::prophase);

    page->tapEach({{nucleoli.left, fadeOut(nucleoli.left).over(300ms)},
                   {nucleoli.right, fadeOut(nucleoli.right).over(300ms)}},
                  hold(800ms));

    return {std::move(page),
            "Meiosis II begins with prophase II, as the chromatin starts to condense again. Tap the nucleolus, the "
            "dark "
            "ball in each nucleus, to break it down.",
            "2.2.19"};
}

// Each tap takes one layer of the envelope away. Taps in the middle of a nucleus do not count.
Activity c_2_2_19_2() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    const Twins nuclei = cells.nuclei();
    keptInside(cells.asters().both());
    cells.chromatin();
    const Sides<Nodes> envelopes = cells.breakingEnvelopes();
    const Nodes middles{page->hitCircle(at(-102, -25), 30), page->hitCircle(at(86, -29), 30)};
    meiosisIIColumns(*page, Stage::prophase);

    const auto breakUp = [](Node& nucleus, const Nodes& layers) {
        TapSteps taps{.targets = nucleus};
        for (Node& layer : layers)
            taps.steps.push_back(together(fadeTo(nucleus, hitAreaAlpha).atOnce(), fadeOut(layer).over(200ms)));
        return taps;
    };
    page->tapSteps({breakUp(nuclei.left, envelopes.left), breakUp(nuclei.right, envelopes.right)}, hold(), middles);

    return {std::move(page),
            "The nuclear envelope must go before a spindle can reach the chromosomes. Tap the blue rim of each "
            "nucleus four times, at its upper left.",
            "2.2.19-2"};
}

// Each chromosome waits, unseen, over its two threads.
Activity c_2_2_20() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    keptInside(cells.asters().both());
    const Genome chromatin = cells.chromatin();
    const Genome chromosomes = cells.chromosomes();
    chromosomes.all().posed({.alpha = hitAreaAlpha});
    // Copies that lie exactly on the chromosomes and come in twice as fast while the page's own fade in beneath.
    const Genome comingIn = cells.chromosomes();
    comingIn.all().hidden();
    meiosisIIColumns(*page, Stage::prophase);

    const auto condense = [](const Nodes& threads, const Nodes& chromosome, const Nodes& copy) {
        constexpr Millis fadingIn = 300ms;
        // The chromosome comes in over the threads, which go quickly once it mostly hides them: the pair is never
        // gone for a moment, and the coils that stand out beside it do not linger there as a faint trace. The
        // copy goes once the chromosome beneath is whole, so that no edge is drawn twice.
        return Tap{chromosome,
                   together(fadeIn(chromosome).over(fadingIn),
                            sequence(fadeIn(copy).over(fadingIn / 2), hold(fadingIn / 2), hide(copy)),
                            fadeOut(threads).after(50ms).over(150ms))};
    };
    page->tapEach({condense(chromatin.pink, chromosomes.pink, comingIn.pink),
                   condense(chromatin.purple, chromosomes.purple, comingIn.purple),
                   condense(chromatin.orange, chromosomes.orange, comingIn.orange),
                   condense(chromatin.blue, chromosomes.blue, comingIn.blue)},
                  hold(600ms));

    return {std::move(page),
            "No DNA is copied between the divisions. Tap each of the four pairs of chromatin threads to finish "
            "condensing them into sister chromatids.",
            "2.2.20"};
}

Activity c_2_2_21() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    const Twins asters = cells.asters();
    keptInside(asters.both());
    const Genome chromosomes = cells.chromosomes();
    const Twins centrosomes = cells.centrosomes(originals);
    const Twins copies = cells.centrosomes(originals);
    Nodes{centrosomes.both(), copies.both()}.hidden();
    meiosisIIColumns(*page, Stage::prophase);

    page->opening(together(chromosomes.glide(adrift, hold(300ms)),
                           crossFade(asters.both(), centrosomes.both(), {.out = 300ms, .in = 300ms})));
    page->tapEach({{centrosomes.left, moveTo(copies.left, freshCopies.left).fadeIn().over(300ms)},
                   {centrosomes.right, moveTo(copies.right, freshCopies.right).fadeIn().over(300ms)}},
                  hold(600ms));

    return {std::move(page),
            "The asters of the first division have broken down, and a spindle needs two poles. Tap the small green "
            "centrosome at the outer edge of each cell to copy it.",
            "2.2.21"};
}

Activity c_2_2_21_2() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    cells.chromosomes(adrift);
    cells.centrosomes(originals);
    const Twins copies = cells.centrosomes(freshCopies);
    meiosisIIColumns(*page, Stage::prophase);

    const auto carry = [](Node& copy, Point pole, double degrees) {
        return Piece{copy, Slot::around(pole, {30, 30}), moveTo(copy, pole).turnTo(degrees).over(300ms)};
    };
    page->dragToSlots({carry(copies.left, otherPoles.left, 0), carry(copies.right, otherPoles.right, 180)},
                      hold(600ms),
                      {.glideHome = 200ms});

    return {std::move(page),
            "In each cell, drag the upper of the two centrosomes across to the opposite pole. Drop it just inside "
            "the membrane, where the two cells touch.",
            "2.2.21-2"};
}

Activity c_2_2_22() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    cells.chromosomes(adrift);
    const Nodes centrosomes{cells.centrosomes(originals).both(), cells.innerCentrosomes(otherPoles).both()};
    const Nodes asters = keptInside({cells.asters().both(), cells.innerAsters().both()}).hidden();
    // Over each aster as it comes, the centrioles that it grows out of, so that they never go from sight.
    const Nodes centrioles =
        Nodes{cells.centrosomes(originals).both(), cells.innerCentrosomes(otherPoles).both()}.hidden();
    meiosisIIColumns(*page, Stage::prophase);

    // Each aster grows out of its centrosome where it stood, and settles, with its cell's mask, where the spindle
    // will have its pole: the centrioles never jump aside as the rays come.
    const auto growOutOf = [](Node& centrosome, Node& aster, Node& centrioles, Point cell) {
        const Point own = aster.position;
        Pose from = daughters::insideCell(centrosome.position, 1, cell, {1, 1}, aster.rotation);
        from.x = centrosome.position.x;
        from.y = centrosome.position.y;
        Pose to = daughters::insideCell(own, 1, cell, {1, 1}, aster.rotation);
        to.x = own.x;
        to.y = own.y;
        return sequence(
            tween(aster, from).atOnce(),
            show(centrioles),
            together(fadeIn(aster).over(300ms), tween(aster, to).over(300ms), moveTo(centrioles, own).over(300ms)),
            hide(centrioles));
    };
    std::vector<Tap> taps;
    for (std::size_t i = 0; i < centrosomes.size(); ++i) {
        const Point cell = i % 2 == 0 ? inActivities.cells.left : inActivities.cells.right;
        taps.push_back({centrosomes[i],
                        together(hide(centrosomes[i]), growOutOf(centrosomes[i], asters[i], centrioles[i], cell))});
    }
    page->tapEach(taps, hold(600ms));

    return {std::move(page),
            "Each centrosome is a microtubule organizing center (MTOC). Tap all four of them to grow new astral "
            "microtubules into the cytoplasm, for the second division.",
            "2.2.22"};
}

/// A pull from `grip` that uncovers polar microtubules, with their staggered `tips`.
Pull growPolarFibers(Layer& page, Node& fibers, const Nodes& tips, Point grip, Way way) {
    constexpr double stub = 15;
    fibers.masked(G_mask256_256, {stub, 0}).posed({.maskScaleX = 0.35});
    // A narrow soft edge: the fibers reach their full length only as the pull comes to count, not a broad fade
    // ahead of the mask that would make them look grown while the pull is still short.
    fibers.maskFeather = 2;
    return growWithStaggeredTips(
        Grow{.handle = page.hitCircle(grip, 30), .fibers = fibers, .way = way, .distance = 70, .rest = stub}, tips);
}

/// How long the chromosomes take to coil up to their size on the spindle once they have reached it.
constexpr Millis condensing = 900ms;
/// How long each pole's old rays take to go once it stands at its new place, and the new astral microtubules then
/// take to come: one after the other, so that a pole never shows the thin rays and the dense ones at once, which
/// would read as two asters about one centrosome.
constexpr Millis oldRaysGoing = 200ms;
constexpr Millis astersGrowing = 300ms;

/// Sets whether the nodes are drawn, leaving their alphas to the tweens that run on them meanwhile.
Script drawn(const Nodes& nodes, bool isDrawn) {
    return call([nodes, isDrawn] {
        for (Node& node : nodes) node.isVisible = isDrawn;
    });
}

Activity c_2_2_23() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    const Twins bodies = cells.bodies();
    const Genome chromosomes = cells.chromosomes(adrift);
    // Stand-ins for the chromosomes, which take them to the spindle at the size the page before left them and only
    // there coil them up, slowly, to their size on it: no chromosome is seen to shrink as it travels.
    const Genome settling = cells.chromosomes(adrift);
    settling.all().hidden();
    // The rays of each old aster, beneath it: they go with it to its new pole at full strength, and only there give
    // way to the new astral microtubules, which come about the same centrosome once the old ones have gone.
    const Nodes oldRays = [&] {
        const Sides<Point> outer = inActivities.asters;
        const std::array<Point, 4> places{outer.left, outer.right, at(-35, -32), at(3, -32)};
        Nodes rays;
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Left, right, then the inner left and right, turned: the right-hand pole of each pair is an A.
            const bool isRight = i % 2 == 1;
            rays.add(page->row(isRight ? "microtubuleA rays" : "microtubuleB rays",
                               isRight ? Size{122, 137} : Size{114, 151},
                               places.at(i))
                         .turned(i < 2 ? 0 : 180)
                         .hidden());
        }
        return keptInside(rays);
    }();
    const Nodes asters = keptInside({cells.asters().both(), cells.innerAsters().both()});
    const Nodes astral = cells.astralFibers();
    const auto polarFibers = [&page](Point place) -> Node& {
        return page->row("microtubule polar 1", {313.5, 76}, place);
    };
    const Nodes inRightCell{polarFibers(at(43, -29)), polarFibers(at(116, -29)).turned(180)};
    const Nodes inLeftCell{polarFibers(at(-142, -30)), polarFibers(at(-74, -31)).turned(180)};
    const std::array<Nodes, 4> tips{staggeredTips(*page, inLeftCell[0]),
                                    staggeredTips(*page, inLeftCell[1]),
                                    staggeredTips(*page, inRightCell[0]),
                                    staggeredTips(*page, inRightCell[1])};
    const Nodes centrosomes{cells.centrosomes(outerPoles).both(), cells.innerCentrosomes(innerPoles).both()};
    const Nodes spindles =
        Nodes{astral, inRightCell, inLeftCell, tips[0], tips[1], tips[2], tips[3], centrosomes}.hidden();
    // Over the old aster's centrioles and the new ones that they fade into, the same pair, whole, as they travel.
    const Nodes travelling{cells.centrosomes(outerPoles).both(), cells.innerCentrosomes(innerPoles).both()};
    travelling.hidden();
    const std::vector pulls{growPolarFibers(*page, inLeftCell[0], tips[0], at(-162, -31), Way::rightward),
                            growPolarFibers(*page, inLeftCell[1], tips[1], at(-54, -31), Way::leftward),
                            growPolarFibers(*page, inRightCell[0], tips[2], at(23, -31), Way::rightward),
                            growPolarFibers(*page, inRightCell[1], tips[3], at(136, -31), Way::leftward)};
    meiosisIIColumns(*page, Stage::prophase);

    // Each pole's centrosome moves out a little with its cell: the old aster and the new centrosome that it fades
    // into travel together, from the one's place to the other's, so that the pole shows one centrosome throughout.
    Scripts poles;
    for (std::size_t i = 0; i < asters.size(); ++i) {
        const Point from = asters[i].position;
        const Point to = centrosomes[i].position;
        // The old aster's mask goes with its cell.
        Pose arriving = daughters::insideCell(
            to, 1, i % 2 == 0 ? inLessons.cells.left : inLessons.cells.right, {1, 1}, asters[i].rotation);
        arriving.x = to.x;
        arriving.y = to.y;
        poles.push_back(tween(Nodes{asters[i], oldRays[i]}, arriving).over(300ms));
        const Nodes pair{centrosomes[i], travelling[i]};
        poles.push_back(sequence(moveTo(pair, from).atOnce(), moveTo(pair, to).over(300ms)));
    }
    const Script standIns = sequence(drawn(chromosomes.all(), false),
                                     show(settling.all()),
                                     settling.glide(onSpindles, hold(300ms)),
                                     scaleTo(settling.all(), 0.794).over(condensing),
                                     drawn(chromosomes.all(), true),
                                     hide(settling.all()));
    const Script astersGrowIn = sequence(drawn(astral, false),
                                         show(Nodes{oldRays, travelling}),
                                         hold(300ms),
                                         hide(Nodes{astral, travelling}),
                                         drawn(astral, true),
                                         fadeOut(oldRays).over(oldRaysGoing),
                                         fadeIn(astral).over(astersGrowing));
    page->opening(together(moveTo(bodies.left, inLessons.cells.left).over(300ms),
                           moveTo(bodies.right, inLessons.cells.right).over(300ms),
                           chromosomes.glide(onSpindles, hold(300ms).scaleTo(0.794)),
                           together(std::move(poles)),
                           crossFade(asters, spindles, {.out = 300ms, .in = 300ms}),
                           standIns,
                           astersGrowIn));
    page->pullPast(pulls, hold(600ms));

    return {std::move(page),
            "The chromosomes coil up even tighter. Now grow the polar microtubules: drag from each of the four "
            "centrosomes to well past the middle of its own cell.",
            "2.2.23"};
}

} // namespace

Chapter prophaseIIActivities() {
    return {PAGE(c_2_2_19),
            PAGE(c_2_2_19_2),
            PAGE(c_2_2_20),
            PAGE(c_2_2_21),
            PAGE(c_2_2_21_2),
            PAGE(c_2_2_22),
            PAGE(c_2_2_23)};
}

} // namespace sporivex::meiosis
