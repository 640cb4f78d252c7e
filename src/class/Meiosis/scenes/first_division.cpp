#include "class/Meiosis/scenes/first_division.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sporivex::meiosis::first_division {
namespace {

Chromosomes numbered(Layer& layer, const std::string& name, const Sizes& sizes, const Places& places) {
    return {{layer.row(name + "1", sizes.blue, places.blue),
             layer.row(name + "2", sizes.orange, places.orange),
             layer.row(name + "3", sizes.purple, places.purple),
             layer.row(name + "4", sizes.pink, places.pink)}};
}

Fibers fibersFromPoles(Layer& layer, Size left, Size right, const FiberPoses& poses) {
    const auto fiber = [&](Size source, const FiberPose& pose) -> Node& {
        return layer.row("microtubule kinetochore 2", source, pose.centre).turned(pose.rotation).scaled(pose.scale);
    };
    return {{fiber(left, poses.topLeft),
             fiber(right, poses.topRight),
             fiber(left, poses.bottomLeft),
             fiber(right, poses.bottomRight)}};
}

} // namespace

Chromosomes chromosomes(Layer& layer, const Sizes& sizes, const Places& places) {
    return numbered(layer, "ch", sizes, places);
}

Chromosomes crossedOver(Layer& layer, const Sizes& sizes, const Places& places) {
    return numbered(layer, "crossedover ch", sizes, places);
}

Nodes chiasmata(Layer& layer, const Sizes& sizes, const Places& places, Hold hold) {
    // The pictures are 2.2 times as wide as a chromosome's.
    const std::string held = hold == Hold::onTheSpindle ? " spindle" : hold == Hold::onThePlate ? " plate" : "";
    const auto over = [&](const std::string& picture, Size chromosome, Point left, Point right) -> Node& {
        return layer.row(picture + held, {chromosome.width * 2.2, chromosome.height}, (left + right) * 0.5);
    };
    return {over("chiasma long", sizes.blue, places.blue, places.pink),
            over("chiasma short", sizes.purple, places.purple, places.orange)};
}

Motion swingTo(Node& fiber, const FiberPose& pose) {
    return moveTo(fiber, pose.centre).turnTo(pose.rotation).scaleTo(pose.scale);
}

double degreesOf(Point way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi; }

Point along(double length, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return Point{std::cos(radians), std::sin(radians)} * length;
}

namespace {

constexpr Point fiberCorner{55.3, 22.7};

/// From the middle of a fiber posed so to the corner that lies bottom right when it is not turned.
Point plusCornerOf(const FiberPose& pose, double share) {
    const Point corner = fiberCorner * share;
    return along(std::hypot(corner.x, corner.y) * pose.scale, degreesOf(corner) + pose.rotation);
}

/// Of the two corners, the one further from the chromosome is on the pole.
bool isPlusCornerOnThePole(const FiberPose& pose, int side, double share) {
    return side * plusCornerOf(pose, share).x > 0;
}

// How much smaller the homolog behind is drawn at its lowest.
constexpr double farther = 0.2;

} // namespace

FiberEnds endsOf(const FiberPose& pose, int side, double share) {
    const Point plus = plusCornerOf(pose, share);
    const Point toPole = isPlusCornerOnThePole(pose, side, share) ? plus : plus * -1;
    return {pose.centre + toPole, pose.centre - toPole};
}

FiberPose joining(const FiberEnds& ends, const FiberPose& like, int side, double share) {
    const Point corner = fiberCorner * share;
    const Point centre = (ends.pole + ends.tip) * 0.5;
    const Point toPole = ends.pole - centre;
    const Point plus = isPlusCornerOnThePole(like, side, share) ? toPole : toPole * -1;
    return {centre,
            degreesOf(plus) - degreesOf(corner),
            std::hypot(toPole.x, toPole.y) / std::hypot(corner.x, corner.y)};
}

HoldingFibers holdingFibers(Layer& layer, const Held& held, const FiberSources& sources) {
    // The fiber stays where it held the kinetochore and fades there as the homolog sets off, so that it is seen to
    // let go: a fiber that followed the homolog into its turn would read as the spindle turning the pair round.
    const auto sourceOn = [&](int side) { return side < 0 ? sources.left : sources.right; };
    const int side = held.side;
    const double share = sourceOn(side).width / 447;
    const FiberPose start = joining(endsOf(held.before, side, share), held.before, side, share);
    auto& group = layer.layer();
    auto& fiber = group.row("microtubule kinetochore 2", sourceOn(side), start.centre)
                      .turned(start.rotation)
                      .scaled(start.scale)
                      .hidden();
    return {group, fiber, sequence(show(fiber), fadeOut(fiber).over(sources.lettingGo), hide(fiber))};
}

namespace {

/// Along x at an even pace, as a turn about the tetrad's long axis carries a homolog seen from far off: the pace
/// at which the two narrow and widen, so that the chiasma between them, which narrows and widens with them, lies
/// on their arms at every moment.
Script turningAcross(const Nodes& nodes, double toX, Millis time) { return tween(nodes, {.x = toX}).over(time); }

/// How many steps a guarded fade takes.
constexpr int fadeSteps = 12;

/// Fades out in even steps, only ever lowering its alpha, so that a picture hidden meanwhile stays hidden.
Script fadingOut(Node& node, Millis time) {
    Scripts each;
    for (int step = 1; step <= fadeSteps; ++step) {
        each.push_back(sequence(hold(time * step / fadeSteps - time * (step - 1) / fadeSteps),
                                call([&node, alpha = 1 - static_cast<double>(step) / fadeSteps] {
                                    node.alpha = std::min(node.alpha, alpha);
                                })));
    }
    return sequence(std::move(each));
}

/// Fades in in even steps, only ever raising its alpha, unless any of `unless` shows.
Script fadingIn(Node& node, Millis time, const Nodes& unless) {
    Scripts each;
    for (int step = 1; step <= fadeSteps; ++step) {
        each.push_back(sequence(hold(time * step / fadeSteps - time * (step - 1) / fadeSteps),
                                call([&node, unless, alpha = static_cast<double>(step) / fadeSteps] {
                                    for (const Node& other : unless)
                                        if (other.alpha > 0) return;
                                    node.alpha = std::max(node.alpha, alpha);
                                })));
    }
    return sequence(std::move(each));
}

} // namespace

Script changingSides(const SidesChange& pair, Millis whole, double dip, double tilt, double frontTilt,
                     const Descent& descent) {
    // How dark the shades are.
    constexpr double veilAlpha = 0.22;
    constexpr double shadowAlpha = 0.4;
    const Millis glide = whole - pair.still;
    const Millis quarter = glide / 4;
    const Millis passing = glide / 2;
    const Millis half = passing / 2;
    const Point from = pair.behind.position;
    const Point to = pair.front.position;
    const Nodes& behind = pair.behindStandIn;
    const Nodes& front = pair.frontStandIn;
    Node& veil = behind[1];
    const Nodes& covers = pair.frontCovers;
    const Nodes& behindCovers = pair.behindCovers;
    const bool isCovered = covers.size() == 2;
    const bool isBehindCovered = behindCovers.size() == 2;
    const auto firstOf = [](const Nodes& nodes, bool isOn) { return isOn ? Nodes{nodes.first()} : Nodes{}; };
    const auto lastOf = [](const Nodes& nodes, bool isOn) { return isOn ? Nodes{nodes.last()} : Nodes{}; };
    const Nodes oneWay{behind.first(),
                       veil,
                       front.first(),
                       pair.crossing,
                       firstOf(covers, isCovered),
                       firstOf(behindCovers, isBehindCovered)};
    const Nodes otherWay{behind.last(),
                         front.last(),
                         pair.crossingTurned,
                         lastOf(covers, isCovered),
                         lastOf(behindCovers, isBehindCovered)};
    // Each homolog and what lies over it.
    const Nodes inFront = isCovered ? Nodes{front, covers} : front;
    const Nodes atTheBack = isBehindCovered ? Nodes{behind, behindCovers} : behind;
    // The recombinant sister of each goes behind the other as it turns side-on, and comes out again on the other
    // side as it widens. Its swapped stretch changes colour at once, never through a blend of the two homologs'
    // colours, which would be another pair's: at the start and at the end of the turn, while the chiasma lies
    // over it, so that the change is not seen.
    const Millis widening = glide - quarter - passing;
    const auto turningAway = [&](const Nodes& over, bool isOn, Millis flip) -> Script {
        if (!isOn) return {};
        // A homolog left alone mid-turn has put its covers away for good: they do not come back.
        Node& first = over.first();
        Node& last = over.last();
        return together(sequence(hold(quarter + flip), call([&first, &last] {
                                     if (first.alpha <= 0) return;
                                     first.alpha = 0;
                                     last.alpha = 1;
                                 })),
                        sequence(hold(glide), hide(last)));
    };
    const Script coveringTheSwappedEnds = together(isCovered ? Script(show(covers.first())) : Script(),
                                                   isBehindCovered ? Script(show(behindCovers.first())) : Script());
    const Script hidingTheSwappedEnds = together(turningAway(covers, isCovered, passing * 3 / 5),
                                                 turningAway(behindCovers, isBehindCovered, passing * 2 / 5));
    const auto share = [glide](double part) {
        return Millis{static_cast<Millis::rep>(static_cast<double>(glide.count()) * part)};
    };
    const Millis start = share(descent.begins);
    const Millis down = share(descent.lowest - descent.begins);
    const Millis low = share(1 - 2 * descent.lowest);
    // Goes to `away` and back in the time that the one behind goes down and up again.
    const auto outAndBack = [&](const Nodes& nodes, const Pose& away, const Pose& back) {
        return sequence(hold(start), tween(nodes, away).over(down), hold(low), tween(nodes, back).over(down));
    };
    // Further away, the one behind is drawn smaller and lower, leaning across the one in front, so that the two
    // never read as one chromosome. The one in front goes a little up meanwhile, and its shadow with it.
    const double frontY = pair.front.position.y;
    const double shadowY = frontY + shadowOffset.y;
    const Script goingRound = together(outAndBack(atTheBack,
                                                  {.y = from.y + dip, .yScale = 1 - farther, .rotation = tilt},
                                                  {.y = from.y, .yScale = 1, .rotation = 0}),
                                       outAndBack(inFront, {.y = frontY - descent.rise}, {.y = frontY}),
                                       outAndBack(pair.shadow, {.y = shadowY - descent.rise}, {.y = shadowY}));
    // The chiasma narrows with the two, and fades out as it turns edge-on, before they start to lean; the one
    // turned round widens with them and fades in once they stand upright again.
    const Script turningEdgeOn =
        together(fadingOut(pair.crossing, start),
                 sequence(hold(glide - start), fadingIn(pair.crossingTurned, start, pair.reeled)));
    const Script passingSideOn =
        together(sequence(fadeTo(veil, veilAlpha).over(half), fadeOut(veil).over(half)),
                 sequence(fadeTo(pair.shadow, shadowAlpha).over(half), fadeOut(pair.shadow).over(half)),
                 sequence(tween(Nodes{inFront, pair.shadow}, {.rotation = frontTilt}).over(half),
                          tween(Nodes{inFront, pair.shadow}, {.rotation = 0}).over(half)),
                 sequence(hold(passing * 2 / 5), hide(behind.first()), show(behind.last())),
                 sequence(hold(passing * 3 / 5), hide(front.first()), show(front.last())));
    const Script standingStill = pair.still > 0ms ? Script(hold(pair.still)) : Script();
    return together(sequence(standingStill, turningAcross(pair.shadow, from.x + shadowOffset.x, glide)),
                    sequence(hide({pair.behind, pair.front, pair.crossingTurned}),
                             tween(pair.crossingTurned, {.xScale = -sideOn}).atOnce(),
                             show({behind.first(), front.first()}),
                             coveringTheSwappedEnds,
                             standingStill,
                             together(turningAcross(atTheBack, to.x, glide),
                                      goingRound,
                                      turningAcross(inFront, from.x, glide),
                                      hidingTheSwappedEnds,
                                      turningEdgeOn,
                                      sequence(tween(oneWay, {.xScale = sideOn}).over(quarter),
                                               passingSideOn,
                                               tween(otherWay, {.xScale = -1}).over(widening))),
                             pair.inPlace));
}

namespace lesson {

Node& membrane(Layer& layer, Size source) { return layer.row("cellMembrane", source, at(-15, -31)); }

Node& nucleus(Layer& layer, std::string_view picture) { return layer.row(picture, {771, 670}, at(-12, -33)); }

Node& roomyNucleus(Layer& layer, std::string_view picture) {
    nucleus(layer, picture).hidden();
    return nucleus(layer, std::string(picture) + " roomy");
}

Poles centrosomes(Layer& layer, std::string_view picture, Point right, Point left) {
    auto& onTheRight = layer.row(picture, {65, 137}, right);
    return {layer.row(picture, {65, 137}, left).turned(180), onTheRight};
}

Node& astralFibers(Layer& layer, std::string_view picture) { return layer.row(picture, {1277, 163}, at(-15, -39)); }

Node& polarFibers(Layer& layer, std::string_view picture) {
    return layer.row(picture, {970.9, 144.4}, at(-14, -36));
}

void cellWithAsters(Layer& layer, Size source) {
    membrane(layer, source);
    astralFibers(layer);
    centrosomes(layer);
}

Fibers kinetochoreFibers(Layer& layer, const FiberPoses& poses) {
    return fibersFromPoles(layer, {424.65, 176.7}, {402.3, 167.4}, poses);
}

Nodes synaptonemalCloseUp(Layer& layer, Point centre) {
    constexpr Size source{635, 612};
    auto& narrow = layer.row("complex", source, centre);
    narrow.masked(G_mask256_256);
    narrow.maskScale = {source.width / 4 / 200, source.height / 4 / 200};
    return {narrow, layer.row("complex close-up", source, centre)};
}

} // namespace lesson

namespace activity {
namespace {
constexpr Color labelGrey = Color::grey(0.6);
} // namespace

Node& membrane(Layer& layer, double sourceWidth) {
    return layer.row("cellMembrane", {sourceWidth, 905}, at(-20, -31));
}

Node& nucleus(Layer& layer, std::string_view picture) { return layer.row(picture, {771, 670}, at(-22, -33)); }

Node& nucleolus(Layer& layer) { return layer.row("nucleoulus", {89, 89}, at(-62, 16)); }

Poles centrosomes(Layer& layer) { return lesson::centrosomes(layer, "centrioles A1", at(129, -35), at(-174, -35)); }

Poles mtocs(Layer& layer, double outward) {
    auto& right = layer.row("microtubuleA", {122, 137}, at(125 + outward, -35));
    return {layer.row("microtubuleB", {114, 151}, at(-166 - outward, -35)), right};
}

Poles polarFibers(Layer& layer, double outward) {
    return {layer.row("microtubule polar 1", {570, 152}, at(-87 - outward, -34)),
            layer.row("microtubule polar 1", {570, 152}, at(46 + outward, -36)).turned(180)};
}

Node& polarOverlap(Layer& layer) { return layer.row("microtubule polar overlap", {160, 136}, at(-20.5, -35)); }

Fibers kinetochoreFibers(Layer& layer, const FiberPoses& poses) {
    return fibersFromPoles(layer, {447, 186}, {447, 186}, poses);
}

Node& cellWithNucleus(Layer& layer) {
    membrane(layer);
    auto& inner = nucleus(layer);
    centrosomes(layer);
    nucleolus(layer);
    return inner;
}

Node& roomyNucleus(Layer& layer, std::string_view picture) {
    return nucleus(layer, std::string(picture) + " roomy");
}

std::pair<Node&, Node&> cellWithRoomyNucleus(Layer& layer, bool kept) {
    membrane(layer);
    auto& inner = nucleus(layer);
    if (!kept) inner.hidden();
    auto& standIn = roomyNucleus(layer);
    centrosomes(layer);
    nucleolus(layer);
    return {inner, standIn};
}

Complexes synaptonemalComplexes(Layer& layer) {
    auto& ofLongPair = layer.row("complex", {142.875, 137.7}, at(8, -22));
    auto& ofShortPair = layer.row("complex", {127, 122.4}, at(-74, -9));
    auto& restOfLong = layer.row("complex along long pair", {96, 400}, at(10, -46));
    auto& restOfShort = layer.row("complex along short pair", {96, 320}, at(-72, -32));
    return {ofLongPair, ofShortPair, {ofLongPair, restOfLong}, {ofShortPair, restOfShort}};
}

void bracketedTetrad(Layer& layer) {
    layer.row("chromosomes", {560.25, 634.5}, at(-83, -32));
    layer.row("label", {228, 49.6}, upperBracket).turned(180);
    layer.row("label", {456, 99.2}, lowerBracket);
}

Node& recombinantLabel(Layer& page, Point centre) {
    return page.caption("Recombinant chromatids", 16, centre, labelGrey);
}

Node& nonRecombinantLabel(Layer& page) {
    return page.caption("Non-recombinant chromatids", 16, at(110, -11), labelGrey);
}

} // namespace activity
} // namespace sporivex::meiosis::first_division
