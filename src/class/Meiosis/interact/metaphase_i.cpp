// The student lines the tetrads up on the plate and pulls the homologs apart.

#include "class/Meiosis/scenes/first_division.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <array>

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::activity;

constexpr Places onThePlate{at(-33, -95), at(-8, 25), at(-31, 25), at(-7, -95)};
constexpr FiberPoses toThePlate{
    {at(-103, -73), -45, 1.25}, {at(62, -71), 3, 1.2}, {at(-100, -3), -3, 1.2}, {at(57, 0), -40, 1.2}};

constexpr Point shadowOffset{1.5, 2.5};
constexpr Color shade{0.18, 0.1, 0.12, 1};
constexpr double shadowAlpha = 0.55;
/// How much smaller the homolog that passes behind is drawn at its lowest.
constexpr double farther = 0.2;
/// How dark the shade on it is at its lowest.
constexpr double veilAlpha = 0.3;
/// How far, in degrees, the homolog that passes behind leans at its lowest, so that its arms cross the front
/// one's at an angle instead of lying along them.
constexpr double lean = 20;
/// When each homolog of a pair starts to turn round as they pass: the one behind first, the one in front after it.
constexpr Millis behindTurns = 250ms;
constexpr Millis frontTurns = 370ms;
/// How long each half of a homolog's turn takes, and how narrow it is drawn side-on, halfway round.
constexpr Millis halfTurn = 60ms;
constexpr double sideOn = 0.5;
/// How long the pairs stay linked as they start to move, as the page before left them, until they close in.
constexpr Millis stillLinked = 60ms;

struct Spindle {
    Node& plate;
    Fibers fibers;
    Poles poles;
    Chromosomes four;
};

Spindle spindleCell(Layer& layer, const FiberPoses& poses, const Places& places) {
    membrane(layer, stretchedWidth);
    auto& plate = layer.row("metaphase plate", {200, 870}, at(-20, -31));
    polarFibers(layer, stretch);
    polarOverlap(layer);
    return {
        plate, kinetochoreFibers(layer, poses), mtocs(layer, stretch), crossedOver(layer, onTheSpindle, places)};
}

/// The long pair's, then the short pair's.
Nodes crossingsOf(Layer& layer, const Places& places) {
    return chiasmata(layer, onTheSpindle, places, Hold::onTheSpindle);
}

/// Its two fibers vanish while it is carried, and come back wherever it ends up. Its chiasma goes with it.
Piece tetrad(const Nodes& pair, std::array<Point, 2> places, const Nodes& fibers, std::array<FiberPose, 2> poses,
             Node& crossing) {
    const Script follow = call([pair, &crossing] { crossing.position = between(pair[0], pair[1]); });
    return {.parts = pair,
            .slot = Slot::around(places[0], {10, 30}),
            .placed = sequence(together(moveTo(pair[0], places[0]).atOnce(),
                                        moveTo(pair[1], places[1]).atOnce(),
                                        swingTo(fibers[0], poses[0]).atOnce(),
                                        swingTo(fibers[1], poses[1]).atOnce(),
                                        show(fibers)),
                               follow),
            .dragged = together(hide(fibers), follow),
            .missed = together(show(fibers), follow)};
}

Activity c_2_2_16() {
    auto page = InteractionPage::make(folder);
    const Spindle cell = spindleCell(*page, reaching, besideTheSpindle);
    const Nodes upper = cell.four.longPair();
    const Nodes lower = cell.four.shortPair();
    const Nodes crossings = crossingsOf(*page, besideTheSpindle);
    meiosisIColumns(*page, Stage::metaphase);

    page->opening(fadeIn(cell.plate.hidden()).over(1s));
    page->traceReleases([upper, lower](const Touch& touch) {
        for (const Node& homolog : upper.contains(touch.target) ? upper : lower)
            printNumbers({_CX - homolog.position.x, _CY - homolog.position.y});
    });
    page->dragToSlots({tetrad(upper,
                              {onThePlate.blue, onThePlate.pink},
                              {cell.fibers.topLeft, cell.fibers.topRight},
                              {toThePlate.topLeft, toThePlate.topRight},
                              crossings[0]),
                       tetrad(lower,
                              {onThePlate.orange, onThePlate.purple},
                              {cell.fibers.bottomLeft, cell.fibers.bottomRight},
                              {toThePlate.bottomLeft, toThePlate.bottomRight},
                              crossings[1])},
                      hold(1s));

    return {std::move(page),
            "In metaphase I, the tetrads line up. Drag each by one chromosome onto the metaphase plate, until the "
            "middle dashed line runs between its homologs.",
            "2.2.16"};
}

// The homologs change sides, to show the other way the tetrads could have lined up. Then each tap on a pole
// reels one of them in.
Activity c_2_2_17() {
    auto page = InteractionPage::make(folder);
    const auto [plate, fibers, poles, four] = spindleCell(*page, toThePlate, onThePlate);
    // The homolog that passes behind is played by a stand-in that dips below the line as it goes, so that two
    // chromosomes are seen even where their places meet. Each homolog turns round on the way, so that its
    // recombinant sister comes to the side that faces its homolog: the other way round, the recombinant
    // sisters of each pair face each other again. A stand-in is a pair of copies, one facing each way; the
    // second starts side-on, so that it can widen out of the side view that the first narrows to.
    const auto standInFor = [&page](Node& homolog, std::string_view picture, Size size) -> Nodes {
        return {page->row(picture, size, homolog.position).hidden(),
                page->row(picture, size, homolog.position).scaled(-sideOn, 1).hidden()};
    };
    // Behind, a stand-in has a dark veil too, which goes with its first copy: deeper in the cell, the homolog is
    // in the shade.
    const auto behindStandInFor = [&page, standInFor](Node& homolog, std::string_view picture, Size size) -> Nodes {
        const Nodes copies = standInFor(homolog, picture, size);
        auto& veil = page->row(picture, size, homolog.position).tinted(shade).hidden();
        return {copies.first(), veil, copies.last()};
    };
    const Nodes blueStandIn = behindStandInFor(four.blue, "crossedover ch1", onTheSpindle.blue);
    const Nodes orangeStandIn = behindStandInFor(four.orange, "crossedover ch2", onTheSpindle.orange);
    // While the homologs of a pair pass each other, the one in front casts a shadow on the one behind.
    const auto shadowOf = [&page](Node& homolog, std::string_view picture, Size size) -> Node& {
        auto& shadow = page->row(picture, size, homolog.position + shadowOffset).tinted(shade).hidden();
        homolog.toFront();
        return shadow;
    };
    auto& purpleShadow = shadowOf(four.purple, "crossedover ch3", onTheSpindle.purple);
    auto& pinkShadow = shadowOf(four.pink, "crossedover ch4", onTheSpindle.pink);
    // The homolog in front turns round through a stand-in too, made after the shadows so that it lies above them.
    const Nodes pinkStandIn = standInFor(four.pink, "crossedover ch4", onTheSpindle.pink);
    const Nodes purpleStandIn = standInFor(four.purple, "crossedover ch3", onTheSpindle.purple);
    // The pairs let go of their chiasmata only to pass, and are linked again once they have changed sides. The
    // chiasmata go quickly, before the homologs have moved far from them, and are whole again by the time the
    // homologs come to rest in their new places.
    const Nodes crossings = crossingsOf(*page, onThePlate);
    const Nodes crossingsTurned = Nodes{crossingsOf(*page, onThePlate)}.hidden();
    for (Node& crossing : crossingsTurned) crossing.mirrored();
    // Each on its way to a pole with its arms trailing behind it, further than its own box reaches.
    const auto trailing = [&page](std::string_view picture, Point place) -> Nodes {
        auto& chromosome = page->row(picture, partedSize, place).hidden();
        return {chromosome, page->row(std::string(picture) + " trailing", trailingSize, place).hidden()};
    };
    const Nodes pink = trailing("ch2a", at(-26, -96));
    const Nodes purple = trailing("ch4a", at(-13, 25));
    const Nodes orange = trailing("ch3a", at(-24, 25));
    const Nodes blue = trailing("ch1a", at(-13, -96));
    meiosisIColumns(*page, Stage::anaphase);

    const Nodes shadows{pinkShadow, purpleShadow};
    // A pair's chiasma goes as soon as either homolog is reeled in.
    const auto reelIn = [shadows](Node& waiting,
                                  const Nodes& standIn,
                                  const Nodes& crossing,
                                  const Motion& travel,
                                  const Motion& shorten) {
        const Nodes drawnOver{standIn, crossing, shadows};
        return together(stop(drawnOver), hide(drawnOver), hide(waiting), show(travel.targets), travel, shorten);
    };
    // Turning on its long axis, it narrows and widens again the other way round. Seen from the side, a chromosome
    // is still one chromatid thick, so it narrows only to its side view and changes over there: never a sliver,
    // and never seen both ways at once. The pair is linked again once both have come to rest.
    const auto turningRound = [](const Nodes& standIn, Millis start, double width = 1) {
        const Nodes facing = standIn.slice(0, standIn.size() - 1);
        return sequence(tween(facing, {.xScale = sideOn}).after(start).over(halfTurn),
                        hide(facing),
                        show(standIn.last()),
                        tween(standIn.last(), {.xScale = -width}).over(halfTurn));
    };
    // In front, the homolog itself hands over to its stand-in just as it starts to turn, and stands under it again
    // once the stand-in faces the other way. It turns after the one behind has turned, so that the two are never
    // side-on at once.
    const auto turningInFront = [turningRound](Node& homolog, const Nodes& standIn, Point to) {
        return together(moveTo(standIn, to),
                        sequence(hold(frontTurns), hide(homolog), show(standIn.first())),
                        sequence(turningRound(standIn, frontTurns), show(homolog)));
    };
    const auto passing = [](Node& shadow, Point to) {
        return together(moveTo(shadow, to + shadowOffset),
                        sequence(fadeTo(shadow, shadowAlpha).over(200ms), fadeOut(shadow).over(120ms)));
    };
    // Along the row's own glide, but dipping `dip` below it.
    const auto passingBehind = [turningRound](
                                   Node& homolog, const Nodes& standIn, Point to, double dip, double tilt) {
        const double y = homolog.position.y;
        // Further away, it is drawn smaller and lower, and leans, so that the two never read as one chromosome. It
        // narrows no further once it starts to turn, and grows to its own size again as it comes back in line.
        Scripts down;
        const Nodes facing{standIn.first(), standIn[1]};
        for (const double share : {0.7, 1.0}) {
            const double scale = 1 - farther * share;
            down.emplace_back(together(
                tween(standIn, {.y = y + dip * share, .yScale = scale, .rotation = tilt * share}).over(125ms),
                tween(facing, {.xScale = scale}).over(125ms)));
        }
        down.emplace_back(
            tween(standIn, {.y = y + dip * 0.7, .yScale = 1 - farther * 0.7, .rotation = tilt * 0.7}).over(125ms));
        down.emplace_back(together(tween(standIn, {.y = y, .yScale = 1, .rotation = 0}).over(125ms),
                                   tween(standIn.last(), {.xScale = -1}).over(125ms)));
        return sequence(
            together(hide(homolog),
                     show(standIn.first()),
                     sequence(fadeTo(standIn[1], veilAlpha).over(200ms), fadeOut(standIn[1]).over(120ms)),
                     tween(standIn, {.x = to.x}),
                     sequence(down),
                     turningRound(standIn, behindTurns, 1 - farther * 0.7)),
            show(homolog),
            hide(standIn.first()));
    };
    page->opening(together(fadeOut(plate),
                           // In one step each: a fade would blend the two colours of the swapped ends.
                           fadeOut(crossings).after(stillLinked).over(0ms),
                           fadeIn(crossingsTurned).after(500ms).over(0ms),
                           moveTo(four.blue, onThePlate.pink),
                           passingBehind(four.blue, blueStandIn, onThePlate.pink, 30, lean),
                           moveTo(four.pink, onThePlate.blue),
                           passing(pinkShadow, onThePlate.blue),
                           turningInFront(four.pink, pinkStandIn, onThePlate.blue),
                           moveTo(four.orange, onThePlate.purple),
                           passingBehind(four.orange, orangeStandIn, onThePlate.purple, 22, -lean),
                           moveTo(four.purple, onThePlate.orange),
                           passing(purpleShadow, onThePlate.orange),
                           turningInFront(four.purple, purpleStandIn, onThePlate.orange)));
    const Nodes upperChiasmata{crossings[0], crossingsTurned[0]};
    const Nodes lowerChiasmata{crossings[1], crossingsTurned[1]};
    page->tapSteps({{poles.left,
                     {reelIn(four.pink,
                             pinkStandIn,
                             upperChiasmata,
                             moveTo(pink, at(-92, -73)).turnTo(35),
                             swingTo(fibers.topLeft, {at(-131, -65), -50, 0.65})),
                      reelIn(four.orange,
                             orangeStandIn,
                             lowerChiasmata,
                             moveTo(orange, at(-95, 11)).turnTo(-40),
                             swingTo(fibers.bottomLeft, {at(-137, -8), 12, 0.65}))}},
                    {poles.right,
                     {reelIn(four.blue,
                             blueStandIn,
                             upperChiasmata,
                             moveTo(blue, at(57, -70)).turnTo(-20),
                             swingTo(fibers.topRight, {at(94, -61), 8, 0.6})),
                      reelIn(four.purple,
                             purpleStandIn,
                             lowerChiasmata,
                             moveTo(purple, at(51, 10)).turnTo(25),
                             swingTo(fibers.bottomRight, {at(92, -6), -50, 0.6}))}}},
                   hold(1s));

    return {std::move(page),
            "Chance set which homolog faces which pole as the tetrads lined up: watch the other way they could "
            "have faced. Tap each centrosome twice to pull them apart.",
            "2.2.17"};
}

} // namespace

Chapter metaphaseIActivities() { return {PAGE(c_2_2_16), PAGE(c_2_2_17)}; }

} // namespace sporivex::meiosis
