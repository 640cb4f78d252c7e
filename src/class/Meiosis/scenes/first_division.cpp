#include "class/Meiosis/scenes/first_division.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

namespace {

/// As the pictures draw them: how many frames a chiasma takes to close in behind the homolog in front, and the
/// gap between the homologs' middles, in widths of a homolog seen whole, at which that homolog hides it.
constexpr int closingFrames = 6;
constexpr double longHiddenGap = 0.56;
constexpr double shortHiddenGap = 0.546;

Closing closingChiasma(Layer& layer, const Sizes& sizes, const Places& places, Hold hold, bool isLong,
                       bool turned) {
    // How many widths apart the homologs of each pair stand, as the pictures have it.
    const double apart = hold == Hold::onThePlate     ? (isLong ? 1.15 : 1.5)
                         : hold == Hold::onTheSpindle ? 1.18
                         : isLong                     ? 1.06
                                                      : 1.1;
    const std::string name =
        std::string(isLong ? "chiasma long" : "chiasma short") + (hold == Hold::onTheSpindle ? " spindle"
                                                                  : hold == Hold::onThePlate ? " plate"
                                                                                             : "");
    const Size chromosome = isLong ? sizes.blue : sizes.purple;
    const Point centre = isLong ? (places.blue + places.pink) * 0.5 : (places.purple + places.orange) * 0.5;
    Nodes frames;
    for (int frame = 1; frame <= closingFrames; ++frame) {
        frames.add(layer
                       .row(name + " closing " + std::to_string(frame),
                            {chromosome.width * 2.2, chromosome.height},
                            centre)
                       .scaled(turned ? -sideOn : sideOn, 1)
                       .hidden());
    }
    // Their middles close in at an even pace, from as far apart as they stood to none, over half the turn: this is
    // how far apart they still stand, as a share of that, once the one in front hides the chiasma.
    const double left = (isLong ? longHiddenGap : shortHiddenGap) / (2 * apart);
    return {frames, (1 - left) / 2};
}

} // namespace

ClosingChiasmata closingChiasmata(Layer& layer, const Sizes& sizes, const Places& places, Hold hold) {
    return {closingChiasma(layer, sizes, places, hold, true, false),
            closingChiasma(layer, sizes, places, hold, true, true),
            closingChiasma(layer, sizes, places, hold, false, false),
            closingChiasma(layer, sizes, places, hold, false, true)};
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
/// In degrees, how far the two homologs of a turning pair lean apart from the moment their chiasma goes behind the
/// one in front: enough for their arms to cross plainly as an X.
constexpr double plainLean = 14;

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

/// At once, `to` takes the place of `from` if `from` shows, so that what a tap has hidden stays hidden. With no
/// `from`, `to` shows unless any of `unless` does; with no `to`, `from` just goes.
Script handOn(Node* from, Node* to, const Nodes& unless = {}) {
    return call([from, to, unless] {
        if (from != nullptr && from->alpha <= 0) return;
        if (from == nullptr) {
            for (const Node& other : unless)
                if (other.alpha > 0) return;
        }
        if (from != nullptr) from->alpha = 0;
        if (to != nullptr) to->alpha = 1;
    });
}

/// Each of `chain` gives way to the next, evenly over `time`: the first at once, the last when `time` is over.
/// Null stands for nothing shown.
Script handingOn(const std::vector<Node*>& chain, Millis time, const Nodes& unless = {}) {
    const auto last = static_cast<long>(chain.size()) - 2;
    Scripts steps;
    for (long step = 0; step <= last; ++step) {
        if (step > 0) steps.emplace_back(hold(time * step / last - time * (step - 1) / last));
        steps.push_back(
            handOn(chain[static_cast<std::size_t>(step)], chain[static_cast<std::size_t>(step + 1)], unless));
    }
    return sequence(std::move(steps));
}

/// Each value that both poses give, a share of the way from `from` to `to`.
Pose mixed(const Pose& from, const Pose& to, double share) {
    const auto mix = [share](std::optional<double> one, std::optional<double> other) -> std::optional<double> {
        if (!one || !other) return other;
        return std::lerp(*one, *other, share);
    };
    return {.x = mix(from.x, to.x),
            .y = mix(from.y, to.y),
            .xScale = mix(from.xScale, to.xScale),
            .yScale = mix(from.yScale, to.yScale),
            .rotation = mix(from.rotation, to.rotation)};
}

} // namespace

Script changingSides(const SidesChange& pair, Millis whole, double dip, double tilt, double frontTilt,
                     const Descent& descent) {
    // How dark the shades are.
    constexpr double veilAlpha = 0.22;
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
    // Each homolog and what lies over it, and what draws it if it is left alone.
    const Nodes inFront{front, isCovered ? covers : Nodes{}, pair.frontAlone};
    const Nodes atTheBack{behind, isBehindCovered ? behindCovers : Nodes{}, pair.behindAlone};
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
    // The one behind goes down once the one in front hides their chiasma.
    const double hidden = pair.closing.hiddenAt;
    const Millis start = share(hidden);
    const Millis down = share(descent.lowest - hidden);
    const Millis low = share(1 - 2 * descent.lowest);
    // Side-on, the frames of the chiasma drawn for the smallest gaps show too little of it beside the one in front
    // to read as a link: the one behind goes down, crossing the one in front as an X, as soon as the last frame
    // that shows the chiasma plainly has been seen, and stays down until that frame is seen again the other way
    // round. The frames between are left out.
    const std::size_t unreadable = std::min<std::size_t>(2, pair.closing.frames.size());
    const Millis closingTime = start - quarter;
    const Millis early = closingTime * static_cast<Millis::rep>(unreadable) /
                         static_cast<Millis::rep>(std::max<std::size_t>(1, pair.closing.frames.size()));
    const Millis goingDown = start - early;
    const Millis backUp = glide - goingDown;
    // Goes to `away` and back in the time that the one behind goes down and up again: quickly at first on the way
    // down and at the last on the way up, so that the two never stand upright close together for long. It sets
    // off with a lean already plain, in the very moment in which their chiasma goes, and stands up from one in the
    // moment in which it comes back: upright, side by side, the two always have their chiasma between them.
    const double leaning = std::abs(tilt - frontTilt);
    const double setOff = leaning > 0 ? std::min(0.5, plainLean / leaning) : 0.0;
    const auto outAndBack = [&](const Nodes& nodes, const Pose& away, const Pose& back) {
        const Millis quick = down * 2 / 5;
        const Millis up = backUp - goingDown - down - low - 2 * early;
        const Millis quickUp = up * 2 / 5;
        const Pose leaningPlainly = mixed(back, away, setOff);
        const Pose mostOfTheWay = mixed(back, away, 0.7);
        return sequence(hold(goingDown),
                        tween(nodes, leaningPlainly).atOnce(),
                        tween(nodes, mostOfTheWay).over(quick),
                        tween(nodes, away).over(down - quick),
                        hold(low + 2 * early),
                        tween(nodes, mostOfTheWay).over(up - quickUp),
                        tween(nodes, leaningPlainly).over(quickUp),
                        tween(nodes, back).atOnce());
    };
    // Further away, the one behind is drawn smaller and lower, leaning across the one in front, which leans the
    // other way, so that the two never read as one chromosome. The one in front goes a little up meanwhile.
    const double frontY = pair.front.position.y;
    const Script goingRound = together(
        outAndBack(atTheBack,
                   {.y = from.y + dip, .yScale = 1 - farther, .rotation = tilt},
                   {.y = from.y, .yScale = 1, .rotation = 0}),
        outAndBack(inFront, {.y = frontY - descent.rise, .rotation = frontTilt}, {.y = frontY, .rotation = 0}));
    // The chiasma narrows with the two, and side-on it gives way to the frames that draw it for the gap between
    // them, until the one in front hides it; turned round, it comes out from behind the same way, and widens with
    // them. A pair whose homolog has been reeled in has no chiasma to come.
    const auto framesOf = [](const Closing& closing, bool isOut) {
        std::vector<Node*> frames;
        for (Node& frame : closing.frames) frames.push_back(&frame);
        if (isOut) std::reverse(frames.begin(), frames.end());
        return frames;
    };
    std::vector<Node*> closingIn{&pair.crossing};
    const std::vector<Node*> inFrames = framesOf(pair.closing, false);
    for (std::size_t frame = 0; frame + unreadable < inFrames.size(); ++frame) closingIn.push_back(inFrames[frame]);
    closingIn.push_back(nullptr);
    std::vector<Node*> comingOut{nullptr};
    const std::vector<Node*> outFrames = framesOf(pair.closingTurned, true);
    for (std::size_t frame = unreadable; frame < outFrames.size(); ++frame) comingOut.push_back(outFrames[frame]);
    comingOut.push_back(&pair.crossingTurned);
    const Script linking = together(sequence(hold(quarter), handingOn(closingIn, closingTime - early)),
                                    sequence(hold(backUp), handingOn(comingOut, closingTime - early, pair.reeled)));
    // While the two pass, out of the chiasma's way, the one behind is in the shade.
    const Millis toTheMiddle = quarter + half - start;
    const Script passingSideOn = together(
        hold(passing),
        sequence(hold(start - quarter), fadeTo(veil, veilAlpha).over(toTheMiddle), fadeOut(veil).over(toTheMiddle)),
        sequence(hold(passing * 2 / 5), handOn(&behind.first(), &behind.last())),
        sequence(hold(passing * 3 / 5), handOn(&front.first(), &front.last())));
    const Script standingStill = pair.still > 0ms ? Script(hold(pair.still)) : Script();
    return sequence(hide({pair.behind, pair.front, pair.crossingTurned}),
                    tween(pair.crossingTurned, {.xScale = -sideOn}).atOnce(),
                    show({behind.first(), front.first()}),
                    coveringTheSwappedEnds,
                    standingStill,
                    together(turningAcross(atTheBack, to.x, glide),
                             goingRound,
                             turningAcross(inFront, from.x, glide),
                             hidingTheSwappedEnds,
                             linking,
                             sequence(tween(oneWay, {.xScale = sideOn}).over(quarter),
                                      passingSideOn,
                                      tween(otherWay, {.xScale = -1}).over(widening))),
                    pair.inPlace);
}

namespace lesson {

Node& membrane(Layer& layer, Size source) { return layer.row("cellMembrane", source, at(-15, -31)); }

Node& nucleus(Layer& layer, std::string_view picture) { return layer.row(picture, {771, 670}, at(-12, -33)); }

Node& roomyNucleus(Layer& layer, std::string_view picture) {
    nucleus(layer, picture).hidden();
    return nucleus(layer, std::string(picture) + " roomy");
}

Node& nucleolus(Layer& layer) { return layer.row("nucleoulus", {89, 89}, at(-27, 26)); }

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
/// The least grey that 16-unit words need for a contrast of 4.5:1 on the lightest part of the background, the
/// middle of the screen (#24506E); a darker grey left the two labels too faint to read.
constexpr Color labelGrey = Color::grey(0.74);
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
