// The student pulls the spindle of meiosis I out of its two poles, a microtubule at a time.

#include "class/Meiosis/interact/growing_tips.h"
#include "class/Meiosis/scenes/first_division.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::activity;

constexpr double handleRadius = 40;

/// The right polar microtubule is the left one turned round, so one mask serves both.
Pull polarPull(Node& handle, Node& fiber, const Nodes& tips, Way way, double distance) {
    constexpr double rest = 20;
    fiber.masked(G_mask256_256, {rest, 0}, 0.6);
    return growWithStaggeredTips(
        Grow{.handle = handle, .fibers = fiber, .way = way, .distance = distance, .rest = rest}, tips);
}

struct KinetochorePull {
    /// How many of the four have been pulled already.
    std::size_t grown = 0;
    Point handle;
    double rest = 0;
    double (*offset)(double dx) = nullptr;
    Threshold threshold;
    /// How far the finger has gone, signed as it goes, when the fiber's tip reaches the chromosome's arm.
    double touches = 0;
};

std::unique_ptr<InteractionPage> kinetochorePage(const KinetochorePull& pull) {
    auto page = InteractionPage::make(folder);
    membrane(*page, stretchedWidth);
    polarFibers(*page, stretch);
    polarOverlap(*page);
    const Nodes fibers = kinetochoreFibers(*page, reaching).all();
    fibers.slice(pull.grown + 1, fibers.size() - pull.grown - 1).hidden();
    mtocs(*page, stretch);
    crossedOver(*page, onTheSpindle, besideTheSpindle);
    chiasmata(*page, onTheSpindle, besideTheSpindle, Hold::onTheSpindle);
    // The fibers pass under the outer arms; these carry them on over the arms to the kinetochores. Each is
    // shown with its fiber: from the start once grown, or as soon as the pull grows it.
    const Nodes onToKinetochores{page->row("microtubule kinetochore reach blue", {64, 64}, at(2, -99)),
                                 page->row("microtubule kinetochore reach pink", {64, 64}, at(35, -99)),
                                 page->row("microtubule kinetochore reach purple", {128, 96}, at(-86, 18)),
                                 page->row("microtubule kinetochore reach orange", {128, 96}, at(-50, 18))};
    onToKinetochores.slice(pull.grown, onToKinetochores.size() - pull.grown).hidden();
    auto& handle = page->hitCircle(pull.handle, handleRadius);
    prophaseColumns(*page, Substage::diakinesis);

    Node& carried = onToKinetochores[pull.grown];
    Pull grow = Reveal{.handle = handle,
                       .fibers = fibers[pull.grown].masked(G_mask256_256, {pull.rest, 0}),
                       .rest = pull.rest,
                       .offset = pull.offset,
                       .threshold = pull.threshold,
                       .follows = Axis::both};
    // The fiber goes on to its kinetochore from the moment its tip reaches the arm.
    grow.feedback = [reveal = grow.feedback, &carried, touches = pull.touches](double dx) {
        const bool hasReached = touches > 0 ? dx >= touches : dx <= touches;
        return together(reveal(dx), (hasReached ? fadeIn(carried) : fadeOut(carried)).atOnce());
    };
    grow.passed = fadeIn(carried).atOnce();
    grow.fellShort = together(grow.fellShort, fadeOut(carried).atOnce());
    page->pullPast({grow}, hold(1s));
    return page;
}

// The tetrads shrink out of the way of the first polar microtubule.
Activity c_2_2_14() {
    auto page = InteractionPage::make(folder);
    membrane(*page);
    const Poles polar = polarFibers(*page);
    polar.right.hidden();
    const Nodes tips = staggeredTips(*page, polar.left);
    mtocs(*page);
    const Chromosomes four = crossedOver(*page, inTheNucleus, tetrads);
    // The pairs stay linked at their chiasmata while they shrink and step apart. Each crossing is drawn for pairs
    // as close as they stand in the nucleus, and widens with them so that it still lies over their inner sisters.
    const Nodes crossings = chiasmata(*page, inTheNucleus, tetrads);
    auto& handle = page->hitCircle(at(-163, -33), handleRadius);
    prophaseColumns(*page, Substage::diakinesis);

    page->opening(together(scaleTo(four.all(), 0.7),
                           moveTo(four.blue, besideTheSpindle.blue),
                           moveTo(four.pink, besideTheSpindle.pink),
                           moveTo(four.orange, besideTheSpindle.orange),
                           moveTo(four.purple, besideTheSpindle.purple),
                           moveTo(crossings[0], (besideTheSpindle.blue + besideTheSpindle.pink) * 0.5),
                           moveTo(crossings[1], (besideTheSpindle.purple + besideTheSpindle.orange) * 0.5),
                           tween(crossings[0], {.xScale = 0.78, .yScale = 0.7}),
                           tween(crossings[1], {.xScale = 0.75, .yScale = 0.7})));
    page->pullPast({polarPull(handle, polar.left, tips, Way::rightward, 130)}, hold(600ms));

    return {std::move(page),
            "Now grow the polar microtubules of the spindle. Put your finger on the left centrosome and drag "
            "right, to the middle of the cell.",
            "2.2.14"};
}

// When the two meet they push the poles apart.
Activity c_2_2_14_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = membrane(*page);
    const Poles polar = polarFibers(*page);
    const Nodes tips = staggeredTips(*page, polar.right);
    // The fibers grow on at their tips while they slide apart, so they go on overlapping.
    auto& overlap = polarOverlap(*page).hidden();
    const Poles poles = mtocs(*page);
    crossedOver(*page, onTheSpindle, besideTheSpindle);
    chiasmata(*page, onTheSpindle, besideTheSpindle, Hold::onTheSpindle);
    auto& handle = page->hitCircle(at(123, -33), handleRadius);
    prophaseColumns(*page, Substage::diakinesis);

    page->pullPast({polarPull(handle, polar.right, tips, Way::leftward, 125)},
                   together(hold(1s),
                            tween(cell, {.xScale = 1.05}),
                            fadeIn(overlap),
                            moveBy({polar.left, poles.left}, {-stretch, 0}),
                            moveBy({polar.right, tips, poles.right}, {stretch, 0})));

    return {std::move(page),
            "Drag left from the right centrosome to the middle of the cell. The two sets of polar microtubules "
            "push on each other and make the cell longer.",
            "2.2.14-2"};
}

Activity c_2_2_15() {
    return {kinetochorePage({.grown = 0,
                             .handle = at(-153, -46),
                             .rest = 80,
                             .offset = [](double dx) { return std::max(80.0, dx + 40); },
                             .threshold = rightwardBy(140),
                             .touches = 136}),
            "Kinetochore microtubules must catch each chromosome. Drag from the left centrosome all the way to the "
            "blue chromosome at the top.",
            "2.2.15"};
}

Activity c_2_2_15_2() {
    return {kinetochorePage({.grown = 1,
                             .handle = at(119, -50),
                             .rest = -80,
                             .offset = [](double dx) { return dx - 80; },
                             .threshold = leftwardBy(105),
                             .touches = -95}),
            "Tie the blue chromosome's homolog to the other pole: drag left from the right centrosome until the "
            "microtubules pass the pink one's gold centromere.",
            "2.2.15-2"};
}

Activity c_2_2_15_3() {
    return {
        kinetochorePage({.grown = 2,
                         .handle = at(-157, -19),
                         .rest = 90,
                         .offset = [](double dx) { return dx + 90; },
                         .threshold = rightwardBy(83),
                         .touches = 77}),
        "Now attach the lower tetrad. Drag right from the left centrosome until the microtubules reach the gold "
        "centromere in the middle of the purple chromosome.",
        "2.2.15-3"};
}

Activity c_2_2_15_4() {
    return {kinetochorePage({.grown = 3,
                             .handle = at(113, -19),
                             .rest = -80,
                             .offset = [](double dx) { return std::min(-80.0, dx - 40); },
                             .threshold = leftwardBy(142),
                             .touches = -138}),
            "The orange chromosome is still loose. To finish the spindle, drag from the right centrosome all the "
            "way across to it.",
            "2.2.15-4"};
}

} // namespace

Chapter spindleActivities() {
    return {PAGE(c_2_2_14), PAGE(c_2_2_14_2), PAGE(c_2_2_15), PAGE(c_2_2_15_2), PAGE(c_2_2_15_3), PAGE(c_2_2_15_4)};
}

} // namespace sporivex::meiosis
