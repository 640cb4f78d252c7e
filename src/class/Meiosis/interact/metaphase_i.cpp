// The student lines the tetrads up on the plate and pulls the homologs apart.

#include "class/Meiosis/scenes/first_division.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::activity;

constexpr Places onThePlate{at(-33, -95), at(-8, 25), at(-31, 25), at(-7, -95)};
constexpr FiberPoses toThePlate{
    {at(-103, -73), -45, 1.25}, {at(62, -71), 3, 1.2}, {at(-100, -3), -3, 1.2}, {at(57, 0), -40, 1.2}};

/// How far, in degrees, the homolog that passes behind leans at its lowest, so that its arms cross the front
/// one's at an angle instead of lying along them, and how far below the line it dips: far enough that its
/// centromere shows beside its partner's lower arms, which lean the other way, and not so far that the two only
/// touch at their tips, which reads as two chromosomes that have let go of each other. Its arm lies across the
/// partner's lower arms as an X, and the two never stand end to end as one long chromosome. The long pair's
/// partner goes up further meanwhile; the short pair is close to the bottom of the cell.
constexpr double lean = 60;
constexpr double blueDip = 10;
constexpr double longFrontLean = -40;
constexpr Descent longGoingRound{.lowest = 0.47, .rise = 10};
constexpr double shortLean = 60;
constexpr double orangeDip = 8;
constexpr double frontLean = -40;
/// It goes down and leans once the one in front hides their chiasma, so that the chiasma never leaves the arms it
/// links, and stays at its lowest while the two overlap, so that they cross as an X while they pass.
constexpr Descent goingRound{.lowest = 0.47, .rise = 6};
/// How long a fiber takes to let go of its homolog as the turn begins, and how long the fibers from the new poles
/// take to grow in and reach the homologs once it is over.
constexpr Millis lettingGo = 60ms;
constexpr Millis reachingIn = 300ms;
/// How long a homolog caught mid-turn, side-on, takes to widen to its whole width: the one reeled in, and its
/// partner left alone.
constexpr Millis wideningAlone = 150ms;

/// How often a fiber looks whether its homolog stands clear of what is in the way.
constexpr Millis tick = 20ms;

/// Fades the fibers in over `reachingIn`, only ever adding to their alpha: a fiber that shows already, since a
/// tap has reeled its homolog in, stays as it is, and one whose homolog is on its way, the same one of
/// `onTheirWay`, grows in as the reel-in has it.
Script regrowing(const Nodes& fibers, const Nodes& onTheirWay) {
    constexpr int steps = 15;
    Scripts each;
    for (int step = 1; step <= steps; ++step) {
        each.push_back(sequence(hold(reachingIn * step / steps - reachingIn * (step - 1) / steps),
                                call([fibers, onTheirWay, alpha = static_cast<double>(step) / steps] {
                                    for (std::size_t i = 0; i < fibers.size(); ++i) {
                                        if (onTheirWay[i].alpha > 0) continue;
                                        fibers[i].alpha = std::max(fibers[i].alpha, alpha);
                                    }
                                })));
    }
    return sequence(std::move(each));
}

/// Whether every one of `points` (on the screen) lies outside the box of every picture of `others` that shows.
bool allOutside(const std::vector<Point>& points, const Nodes& others) {
    for (const Node& other : others) {
        if (other.screenAlpha() < 0.01) continue;
        const auto fromScreen = other.screenTransform().inverse();
        if (!fromScreen) continue;
        const Rect box = other.bounds();
        for (const Point point : points)
            if (box.contains((*fromScreen)(point))) return false;
    }
    return true;
}

/// Whether the line from a fiber's pole to its tip, whose pole is on `side`, runs clear of the box of every picture
/// of `others` that shows.
bool isClearOf(const Node& fiber, int side, const Nodes& others) {
    const FiberEnds ends = endsOf({fiber.position, fiber.rotation, std::abs(fiber.scale.x)}, side);
    const Affine toScreen = fiber.parent()->screenTransform();
    constexpr int samples = 24;
    std::vector<Point> points;
    for (int i = 0; i <= samples; ++i)
        points.push_back(toScreen(ends.pole + (ends.tip - ends.pole) * (static_cast<double>(i) / samples)));
    return allOutside(points, others);
}

/// The fiber from the pole that reels a homolog in during the turn grows in only once nothing stands between the
/// pole and the homolog's kinetochore, so that it is never seen to end on the homolog's partner, which passes in
/// front of it. Once it has started it fades in over `reachingIn`, and it is whole by the time the homolog reaches
/// its pole at the latest; it only ever adds to its alpha, as `regrowing` does.
Script regrowingOnceClear(Node& fiber, int side, const Nodes& inTheWay, Millis travel) {
    const int ticks = static_cast<int>(travel / tick);
    const double perTick = static_cast<double>(tick.count()) / static_cast<double>(reachingIn.count());
    const auto hasBegun = std::make_shared<bool>(false);
    Scripts each{call([hasBegun] { *hasBegun = false; })};
    for (int step = 1; step <= ticks; ++step) {
        each.push_back(sequence(hold(tick), call([&fiber, side, inTheWay, hasBegun, perTick, left = ticks - step] {
                                    if (!*hasBegun && !isClearOf(fiber, side, inTheWay)) return;
                                    *hasBegun = true;
                                    const double gain = std::max(perTick, (1 - fiber.alpha) / (left + 1));
                                    fiber.alpha = std::min(1.0, fiber.alpha + gain);
                                })));
    }
    return sequence(std::move(each));
}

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
    // The chiasma is carried with them, last, so that a raised tetrad keeps it on top.
    return {.parts = {pair[0], pair[1], crossing},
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
                      hold(1s),
                      // A tetrad carried over the other stays whole, on top of it.
                      {.raisesPiece = true});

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
    // The homolog that passes behind is played by a stand-in that dips below the line where their places meet, so
    // that two chromosomes are seen there. Each homolog turns round on the way, so that its
    // recombinant sister comes to the side that faces its homolog: the other way round, the recombinant
    // sisters of each pair face each other again. A stand-in is a pair of copies, one facing each way; the
    // second starts side-on, so that it can widen out of the side view that the first narrows to.
    // Each homolog's stand-in lies in a group of its own, which goes as a whole when
    // the homolog is reeled in, whatever its turn still has to do.
    const auto standInFor = [](Layer& group, Node& homolog, std::string_view picture, Size size) -> Nodes {
        return {group.row(picture, size, homolog.position).hidden(),
                group.row(picture, size, homolog.position).scaled(-sideOn, 1).hidden()};
    };
    // Over each copy of a homolog, the same homolog with its recombinant sister hidden, in a group of its own.
    const auto coversFor = [](Layer& group, const Nodes& copies, std::string_view picture, Size size) {
        auto& covers = group.layer();
        return Nodes{covers.row(picture, size, copies.first().position).hidden(),
                     covers.row(picture, size, copies.last().position).scaled(-sideOn, 1).hidden()};
    };
    // What draws a homolog left alone mid-turn: a copy, hidden, that shows both its sisters.
    const auto aloneFor = [](Layer& group, Node& homolog, std::string_view picture, Size size) {
        return Nodes{group.row(picture, size, homolog.position).hidden()};
    };
    // Behind, a stand-in has a dark veil too, laid over both its copies and their covers: deeper in the cell, the
    // homolog is in the shade. The veil lies in a group of its own, which a homolog left alone mid-turn fades out.
    struct Behind {
        Nodes standIn;
        Nodes covers;
        Nodes alone;
    };
    const auto behindStandInFor =
        [standInFor, coversFor, aloneFor](Layer& group, Node& homolog, std::string_view picture, Size size) {
            const Nodes copies = standInFor(group, homolog, picture, size);
            const Nodes covers = coversFor(group, copies, std::string(picture) + " sister in front", size);
            const Nodes alone = aloneFor(group, homolog, picture, size);
            auto& veil = group.layer().row(picture, size, homolog.position).tinted(shade).hidden();
            return Behind{{copies.first(), veil, copies.last()}, covers, alone};
        };
    // Under the centrosomes, as the real fibers are. Each lets go of its homolog early in the turn, while the two
    // homologs of a pair are still far apart.
    constexpr FiberSources fibersBothWays{{447, 186}, {447, 186}, lettingGo};
    const HoldingFibers blueFibers = holdingFibers(*page, {toThePlate.topLeft, -1}, fibersBothWays);
    const HoldingFibers pinkFibers = holdingFibers(*page, {toThePlate.topRight, 1}, fibersBothWays);
    const HoldingFibers orangeFibers = holdingFibers(*page, {toThePlate.bottomRight, 1}, fibersBothWays);
    const HoldingFibers purpleFibers = holdingFibers(*page, {toThePlate.bottomLeft, -1}, fibersBothWays);
    for (Node& pole : poles.both()) pole.toFront();
    auto& blueGroup = page->layer();
    const Behind blueBehind = behindStandInFor(blueGroup, four.blue, "crossedover ch1", onTheSpindle.blue);
    auto& orangeGroup = page->layer();
    const Behind orangeBehind = behindStandInFor(orangeGroup, four.orange, "crossedover ch2", onTheSpindle.orange);
    const Nodes& blueStandIn = blueBehind.standIn;
    const Nodes& orangeStandIn = orangeBehind.standIn;
    // The homolog in front lies over the one behind.
    four.purple.toFront();
    four.pink.toFront();
    // The homolog in front turns round through a stand-in too, made after the one behind so that it lies above it.
    auto& pinkGroup = page->layer();
    const Nodes pinkStandIn = standInFor(pinkGroup, four.pink, "crossedover ch4", onTheSpindle.pink);
    const Nodes pinkCovers =
        coversFor(pinkGroup, pinkStandIn, "crossedover ch4 sister in front", onTheSpindle.pink);
    const Nodes pinkAlone = aloneFor(pinkGroup, four.pink, "crossedover ch4", onTheSpindle.pink);
    auto& purpleGroup = page->layer();
    const Nodes purpleStandIn = standInFor(purpleGroup, four.purple, "crossedover ch3", onTheSpindle.purple);
    const Nodes purpleCovers =
        coversFor(purpleGroup, purpleStandIn, "crossedover ch3 sister in front", onTheSpindle.purple);
    const Nodes purpleAlone = aloneFor(purpleGroup, four.purple, "crossedover ch3", onTheSpindle.purple);
    // Each pair's chiasma turns with it; the second is the other way round.
    const Nodes crossings = crossingsOf(*page, onThePlate);
    const Nodes crossingsTurned = Nodes{crossingsOf(*page, onThePlate)}.hidden();
    for (Node& crossing : crossingsTurned) crossing.mirrored();
    // As the homologs close in side-on, and turned round.
    const ClosingChiasmata closing = closingChiasmata(*page, onTheSpindle, onThePlate, Hold::onTheSpindle);
    // Each on its way to a pole with its arms trailing behind it, further than its own box reaches.
    const auto trailing = [&page](std::string_view picture, Point place) -> Nodes {
        auto& chromosome = page->row(picture, partedSize, place).hidden();
        return {chromosome, page->row(std::string(picture) + " trailing", trailingSize, place).hidden()};
    };
    const Nodes pink = trailing("ch2a", at(-26, -96));
    const Nodes purple = trailing("ch4a", at(-13, 25));
    const Nodes orange = trailing("ch3a", at(-24, 25));
    const Nodes blue = trailing("ch1a", at(-13, -96));
    // A homolog reeled in while it passes behind its partner stays behind it until it is clear of it.
    for (Node& inFront : Nodes{pinkGroup,
                               purpleGroup,
                               crossings,
                               crossingsTurned,
                               closing.longIn.frames,
                               closing.longOut.frames,
                               closing.shortIn.frames,
                               closing.shortOut.frames})
        inFront.toFront();
    meiosisIColumns(*page, Stage::anaphase);

    // A pair's chiasma goes as soon as either homolog is reeled in, and does not come back. The straight homolog
    // gives way at once to its bent picture, so that the two are never seen together. Its fiber is there already
    // once the turn is over; during the turn it grows in as it starts to pull.
    const auto reelIn = [](Node& waiting,
                           const Nodes& drawnOver,
                           const Nodes& crossing,
                           const Script& caught,
                           const Motion& travel,
                           const Motion& shorten,
                           int side,
                           const Nodes& partner) {
        return sequence(caught,
                        together(hide({drawnOver, crossing, waiting}),
                                 show(travel.targets),
                                 regrowingOnceClear(shorten.targets.first(), side, partner, defaultTweenTime),
                                 tween(travel.targets, {.xScale = 1}).over(wideningAlone),
                                 travel,
                                 shorten));
    };
    // A homolog reeled in while the tetrads turn is caught where its turn has brought it: its bent picture starts
    // there, leaning as it leans, and the fiber from the pole that reels it in reaches its kinetochore there, so
    // that neither jumps. Once the turn is over it starts from its place on the plate.
    const auto caughtWhereItIs = [](Node& waiting,
                                    const Nodes& standIn,
                                    const Node& alone,
                                    const Nodes& bent,
                                    Point bentPlace,
                                    Point endPlace,
                                    Node& fiber,
                                    const FiberPose& pose,
                                    int side) {
        return call([&waiting, standIn, &alone, bent, bentPlace, endPlace, &fiber, pose, side] {
            if (waiting.alpha > 0) return;
            const Node& copy = alone.alpha > 0             ? alone
                               : standIn.first().alpha > 0 ? standIn.first()
                                                           : standIn.last();
            const FiberEnds ends = endsOf(pose, side);
            const Point toTip = ends.tip - endPlace;
            const Point local{toTip.x * std::abs(copy.scale.x), toTip.y * copy.scale.y};
            const Point kinetochore =
                copy.position + along(std::hypot(local.x, local.y), degreesOf(local) + copy.rotation);
            for (Node& picture : bent) {
                picture.position = copy.position + (bentPlace - endPlace);
                picture.rotation = copy.rotation;
                // As narrow as the turn has left it: it widens as it sets off.
                picture.scale.x = std::abs(copy.scale.x);
            }
            const FiberPose reaching = joining({ends.pole, kinetochore}, pose, side);
            fiber.position = reaching.centre;
            fiber.rotation = reaching.rotation;
            fiber.scale = {reaching.scale, reaching.scale};
        });
    };
    // What a homolog's turn shows again, unless the homolog has been reeled in meanwhile: then its pole-ward
    // picture is showing.
    const auto unlessReeled = [](const Nodes& targets, const Nodes& onTheirWay) {
        return call([targets, onTheirWay] {
            for (const Node& picture : onTheirWay)
                if (picture.alpha > 0) return;
            for (Node& target : targets) target.alpha = 1;
        });
    };
    // A homolog whose partner is reeled in while the two turn is left alone on the plate, where a narrow homolog
    // would read as a single chromatid: it widens to its whole width over `wideningAlone`, unless it has been
    // reeled in too, facing the way it faced when its partner left and never narrower than it was then. From then
    // on it is drawn by its copy that the turn never narrows, as it stood when its partner left: widened,
    // both its sisters are in view, so its recombinant one shows its swapped stretch in the
    // partner's colour. It shows it from the very frame in which the tap takes the partner and the chiasma away,
    // so that the homolog is never seen whole and facing us without its crossover, only for its stretch to change
    // colour later as it is reeled in. The veil laid over the one behind fades meanwhile. `partnerOnItsWay`, when
    // given, is what shows once the partner is reeled in: only then is it alone.
    const auto wholeIfAlone = [](const Nodes& standIn,
                                 const Nodes& alone,
                                 const Nodes& covers,
                                 const Nodes& onItsWay,
                                 const Nodes& partnerOnItsWay = {}) {
        // Behind, the veil lies between its two copies, in a group of its own.
        const bool isVeiled = standIn.size() == 3;
        Node* const shades = isVeiled ? standIn[1].parent() : nullptr;
        const auto isShowing = [](const Nodes& pictures) {
            return std::any_of(
                pictures.begin(), pictures.end(), [](const Node& picture) { return picture.alpha > 0; });
        };
        constexpr int count = 30;
        struct Widening {
            bool isAlone = false;
            double from = 1;
            /// -1 facing the other way.
            double facing = 1;
        };
        const auto state = std::make_shared<Widening>();
        Scripts steps{call([=] {
            *state = {};
            if (isShowing(onItsWay) || (partnerOnItsWay.size() > 0 && !isShowing(partnerOnItsWay))) return;
            state->isAlone = true;
            Node& copy = alone.first();
            if (copy.alpha <= 0) {
                const bool isFirst = standIn.first().alpha > 0;
                const Node& shown = isFirst ? standIn.first() : standIn.last();
                copy.scale.x = shown.scale.x;
                copy.alpha = 1;
                standIn.first().alpha = 0;
                standIn.last().alpha = 0;
                for (Node& each : covers) each.alpha = 0;
            }
            state->from = std::abs(copy.scale.x);
            state->facing = copy.scale.x < 0 ? -1 : 1;
            // Not yet seen: it need not fade.
            if (isVeiled && !isShowing(standIn[1])) shades->alpha = 0;
        })};
        for (int step = 1; step <= count; ++step) {
            steps.emplace_back(hold(wideningAlone * step / count - wideningAlone * (step - 1) / count));
            steps.emplace_back(call([=] {
                if (!state->isAlone || isShowing(onItsWay)) return;
                Node& copy = alone.first();
                const double width = std::lerp(state->from, 1.0, static_cast<double>(step) / count);
                copy.scale.x = state->facing * std::max(std::abs(copy.scale.x), width);
                if (!isVeiled) return;
                // The veil fades, and keeps to the copy's outline meanwhile, or it would show a shadow of its own.
                shades->alpha = std::min(shades->alpha, 1 - static_cast<double>(step) / count);
                standIn[1].scale.x = copy.scale.x;
            }));
        }
        return sequence(std::move(steps));
    };
    // Early in the turn the copies are still narrowing: once that is over, a homolog left alone meanwhile is made
    // whole again.
    const Nodes& blueCovers = blueBehind.covers;
    const Nodes& orangeCovers = orangeBehind.covers;
    const Nodes& blueAlone = blueBehind.alone;
    const Nodes& orangeAlone = orangeBehind.alone;
    const Script stillWholeIfAlone =
        sequence(hold(lettingGo + (defaultTweenTime - lettingGo) / 4 + 1ms),
                 together(wholeIfAlone(blueStandIn, blueAlone, blueCovers, blue.first(), pink.first()),
                          wholeIfAlone(pinkStandIn, pinkAlone, pinkCovers, pink.first(), blue.first()),
                          wholeIfAlone(orangeStandIn, orangeAlone, orangeCovers, orange.first(), purple.first()),
                          wholeIfAlone(purpleStandIn, purpleAlone, purpleCovers, purple.first(), orange.first())));
    // Each pair's chiasma, and each homolog, shows again only if neither is reeled in before the turn is over.
    // Once the turn is over, the fibers from the new poles reach the homologs.
    page->opening(together(
        stillWholeIfAlone,
        fadeOut(plate),
        hide(fibers.all()),
        blueFibers.letGo,
        pinkFibers.letGo,
        orangeFibers.letGo,
        purpleFibers.letGo,
        sequence(hold(defaultTweenTime),
                 regrowing(fibers.all(), {pink.first(), blue.first(), orange.first(), purple.first()})),
        moveTo(four.blue, onThePlate.pink),
        moveTo(four.pink, onThePlate.blue),
        changingSides(
            {.behind = four.blue,
             .behindStandIn = blueStandIn,
             .front = four.pink,
             .frontStandIn = pinkStandIn,
             .frontCovers = pinkCovers,
             .behindCovers = blueBehind.covers,
             .crossing = crossings[0],
             .crossingTurned = crossingsTurned[0],
             .closing = closing.longIn,
             .closingTurned = closing.longOut,
             .inPlace = together(unlessReeled(four.blue, blue.first()), unlessReeled(four.pink, pink.first())),
             .still = lettingGo,
             .reeled = {blue.first(), pink.first()},
             .behindAlone = blueAlone,
             .frontAlone = pinkAlone},
            defaultTweenTime,
            blueDip,
            lean,
            longFrontLean,
            longGoingRound),
        moveTo(four.orange, onThePlate.purple),
        moveTo(four.purple, onThePlate.orange),
        changingSides({.behind = four.orange,
                       .behindStandIn = orangeStandIn,
                       .front = four.purple,
                       .frontStandIn = purpleStandIn,
                       .frontCovers = purpleCovers,
                       .behindCovers = orangeBehind.covers,
                       .crossing = crossings[1],
                       .crossingTurned = crossingsTurned[1],
                       .closing = closing.shortIn,
                       .closingTurned = closing.shortOut,
                       .inPlace = together(unlessReeled(four.orange, orange.first()),
                                           unlessReeled(four.purple, purple.first())),
                       .still = lettingGo,
                       .reeled = {orange.first(), purple.first()},
                       .behindAlone = orangeAlone,
                       .frontAlone = purpleAlone},
                      defaultTweenTime,
                      orangeDip,
                      -shortLean,
                      -frontLean,
                      goingRound)));
    const Nodes upperChiasmata{crossings[0], crossingsTurned[0], closing.longIn.frames, closing.longOut.frames};
    const Nodes lowerChiasmata{crossings[1], crossingsTurned[1], closing.shortIn.frames, closing.shortOut.frames};
    // A tap makes the partner it leaves alone whole, its crossover in view, in the frame in which it takes their
    // chiasma away.
    page->tapSteps({{poles.left,
                     {together(wholeIfAlone(blueStandIn, blueAlone, blueCovers, blue.first()),
                               reelIn(four.pink,
                                      {pinkGroup, pinkFibers.group},
                                      upperChiasmata,
                                      caughtWhereItIs(four.pink,
                                                      pinkStandIn,
                                                      pinkAlone.first(),
                                                      pink,
                                                      at(-26, -96),
                                                      onThePlate.blue,
                                                      fibers.topLeft,
                                                      toThePlate.topLeft,
                                                      -1),
                                      moveTo(pink, at(-92, -73)).turnTo(35),
                                      swingTo(fibers.topLeft, {at(-131, -65), -50, 0.65}),
                                      -1,
                                      {blueStandIn, blueAlone, four.blue})),
                      together(wholeIfAlone(purpleStandIn, purpleAlone, purpleCovers, purple.first()),
                               reelIn(four.orange,
                                      {orangeGroup, orangeFibers.group},
                                      lowerChiasmata,
                                      caughtWhereItIs(four.orange,
                                                      orangeStandIn,
                                                      orangeAlone.first(),
                                                      orange,
                                                      at(-24, 25),
                                                      onThePlate.purple,
                                                      fibers.bottomLeft,
                                                      toThePlate.bottomLeft,
                                                      -1),
                                      moveTo(orange, at(-95, 11)).turnTo(-40),
                                      swingTo(fibers.bottomLeft, {at(-137, -8), 12, 0.65}),
                                      -1,
                                      {purpleStandIn, purpleCovers, purpleAlone, four.purple}))}},
                    {poles.right,
                     {together(wholeIfAlone(pinkStandIn, pinkAlone, pinkCovers, pink.first()),
                               reelIn(four.blue,
                                      {blueGroup, blueFibers.group},
                                      upperChiasmata,
                                      caughtWhereItIs(four.blue,
                                                      blueStandIn,
                                                      blueAlone.first(),
                                                      blue,
                                                      at(-13, -96),
                                                      onThePlate.pink,
                                                      fibers.topRight,
                                                      toThePlate.topRight,
                                                      1),
                                      moveTo(blue, at(57, -70)).turnTo(-20),
                                      swingTo(fibers.topRight, {at(94, -61), 8, 0.6}),
                                      1,
                                      {pinkStandIn, pinkCovers, pinkAlone, four.pink})),
                      together(wholeIfAlone(orangeStandIn, orangeAlone, orangeCovers, orange.first()),
                               reelIn(four.purple,
                                      {purpleGroup, purpleFibers.group},
                                      lowerChiasmata,
                                      caughtWhereItIs(four.purple,
                                                      purpleStandIn,
                                                      purpleAlone.first(),
                                                      purple,
                                                      at(-13, 25),
                                                      onThePlate.orange,
                                                      fibers.bottomRight,
                                                      toThePlate.bottomRight,
                                                      1),
                                      moveTo(purple, at(51, 10)).turnTo(25),
                                      swingTo(fibers.bottomRight, {at(92, -6), -50, 0.6}),
                                      1,
                                      {orangeStandIn, orangeAlone, four.orange}))}}},
                   hold(1s));

    return {std::move(page),
            "Chance set which homolog faces which pole as the tetrads lined up: watch the other way they could "
            "have faced. Tap each centrosome twice to pull them apart.",
            "2.2.17"};
}

} // namespace

Chapter metaphaseIActivities() { return {PAGE(c_2_2_16), PAGE(c_2_2_17)}; }

} // namespace sporivex::meiosis
