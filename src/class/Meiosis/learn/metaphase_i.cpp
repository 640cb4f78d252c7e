// Metaphase I and anaphase I: the tetrads line up, and the homologs part.

#include "class/Meiosis/scenes/first_division.h"
#include "class/chapters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::lesson;

constexpr Size shortSize{55.8, 168.4};
constexpr Sizes sizes{longSize, shortSize, shortSize, longSize};

constexpr FiberPoses toThePlate{{at(-79, -72), -45}, {at(56, -73)}, {at(-80, -4)}, {at(56, 0), -45}};

/// The pole side of the centromere of a short chromosome standing at `centre`, whose pole is on `side`: -1 left.
Point kinetochoreOf(Point centre, int side) { return centre + Point{side * 2.9, -1.1}; }
/// The same for a long chromosome, whose centromere lies higher above its middle.
Point longKinetochoreOf(Point centre, int side) { return centre + Point{side * 3.2, -5}; }

/// As `kinetochoreFibers` draws them: the left ones a little larger, and each bundle runs corner to corner.
constexpr Size leftFiber{424.65, 176.7};
constexpr Size rightFiber{402.3, 167.4};

/// Beside a lower fiber of `toThePlate`, which stops a little short of its chromosome, a fiber from the same
/// place on the pole to the kinetochore at `to`: the fibers of a bundle need not all end together.
FiberPose reachingPose(const FiberPose& beside, int side, Point to) {
    const double share = (side < 0 ? leftFiber : rightFiber).width / 447;
    return joining({endsOf(beside, side, share).pole, to}, beside, side, share);
}

/// That fiber. Hidden.
Node& reachingFiber(Layer& layer, const FiberPose& beside, int side, Point to) {
    const FiberPose pose = reachingPose(beside, side, to);
    return layer.row("microtubule kinetochore 2", side < 0 ? leftFiber : rightFiber, pose.centre)
        .turned(pose.rotation)
        .scaled(pose.scale)
        .hidden();
}

/// The two lower fibers' companions, for the short pair at those places, and the upper fibers' for the long pair
/// on the plate, which reach its centromeres whichever homolog faces which pole.
Nodes reachingFibers(Layer& layer, Point purple, Point orange) {
    return {reachingFiber(layer, toThePlate.bottomLeft, -1, kinetochoreOf(purple, -1)),
            reachingFiber(layer, toThePlate.bottomRight, 1, kinetochoreOf(orange, 1)),
            reachingFiber(layer, toThePlate.topLeft, -1, longKinetochoreOf(onThePlate.blue, -1)),
            reachingFiber(layer, toThePlate.topRight, 1, longKinetochoreOf(onThePlate.pink, 1))};
}

/// Laid over the tetrads where they stand on the plate: the long pair's, then the short pair's.
Nodes crossingsOnThePlate(Layer& layer) { return chiasmata(layer, sizes, onThePlate, Hold::onThePlate); }

/// Each homolog the other way round, with its recombinant sister on the side that faces its homolog once the two
/// have changed sides; and the chiasmata of the tetrads lined up that way. Hidden.
struct TurnedRound {
    Chromosomes four;
    Nodes crossings;
};

/// The chiasmata of the tetrads once their homologs have changed sides and turned round. Hidden.
Nodes turnedCrossings(Layer& layer) {
    const Nodes crossings = crossingsOnThePlate(layer);
    for (Node& crossing : crossings) crossing.mirrored().hidden();
    return crossings;
}

TurnedRound turnedRound(Layer& layer, const Places& places) {
    const Chromosomes four = crossedOver(layer, sizes, places);
    for (Node& homolog : four.all()) homolog.mirrored().hidden();
    return {four, turnedCrossings(layer)};
}

Nodes shortPairHolders(Layer& layer, Point purple, Point orange);

/// The tetrads on the plate, with the fibers that hold them.
struct MetaphaseCell {
    Chromosomes four;
    /// The lower two stay unseen under `holders`, until new fibers come to the short pair.
    Fibers fibers;
    /// As `shortPairHolders` gives them: in the lower fibers' stead, the bundles that end on the short pair's
    /// kinetochores.
    Nodes holders;
    /// As `reachingFibers` gives them.
    Nodes companions;
};

MetaphaseCell metaphaseCell(Layer& layer) {
    cellWithAsters(layer);
    polarFibers(layer);
    const Fibers fibers = kinetochoreFibers(layer, toThePlate);
    Nodes{fibers.bottomLeft, fibers.bottomRight}.hidden();
    const Nodes holders = shortPairHolders(layer, onThePlate.purple, onThePlate.orange);
    const Nodes companions = reachingFibers(layer, onThePlate.purple, onThePlate.orange).posed({.alpha = 1});
    return {crossedOver(layer, sizes, onThePlate), fibers, holders, companions};
}

/// A kinetochore fiber's picture, stretched along its length to join its two ends and squeezed or widened across
/// it, so that its bundle stays as thick as on the plate, however far apart the ends are.
struct HeldPose {
    Point centre;
    double rotation;
    Point scale;
};

/// Posed like `joining` gives, but with the bundle `thickness` times as thick as the picture draws it.
HeldPose heldPose(const FiberEnds& ends, const FiberPose& like, int side, double share, double thickness) {
    const FiberPose joined = joining(ends, like, side, share);
    const Point corner{55.3 * share, 22.7 * share};
    const double half = std::hypot(ends.pole.x - ends.tip.x, ends.pole.y - ends.tip.y) / 2;
    const double spread = std::hypot(corner.x, corner.y);
    // Scaled by (x, y), the corner runs half the way, and the bundle's width across it is spread · x · y / half.
    const double product = thickness * half / spread;
    const double a = corner.x * corner.x;
    const double c = corner.y * corner.y * product * product;
    const double root = std::sqrt(std::max(0.0, half * half * half * half - 4 * a * c));
    const double x = std::sqrt((half * half + root) / (2 * a));
    const double y = product / x;
    const double slant = degreesOf(corner) - degreesOf({corner.x * x, corner.y * y});
    return {joined.centre, joined.rotation + slant, {x, y}};
}

/// The four kinetochore fibers of `toThePlate`, each from its own end on the pole to the kinetochore of the
/// homolog that faces that pole, with the tetrads at `places` and `share` of the way from there to the plate, where
/// the short pair stands closer.
ByFiber<HeldPose> holdingPoses(const Places& places, double share) {
    const auto on = [share](Point from, Point plate) { return from + (plate - from) * share; };
    // The upper ones end on the plate at their own fiber's tip, where that fiber takes over from them. The lower
    // ones' own fibers stop short of the chromosome, so these keep to the kinetochore all the way and stay in
    // their stead.
    const auto pose =
        [&](const FiberPose& onPlate, int side, Point kinetochore, Point kinetochoreOnPlate, bool ownTip) {
            const double width = (side < 0 ? leftFiber : rightFiber).width / 447;
            const FiberEnds plate = endsOf(onPlate, side, width);
            const Point tip =
                on(kinetochore, kinetochoreOnPlate) + (ownTip ? (plate.tip - kinetochoreOnPlate) * share : Point{});
            return heldPose({plate.pole, tip}, onPlate, side, width, onPlate.scale);
        };
    const Point blue = longKinetochoreOf(onThePlate.blue, -1);
    const Point pink = longKinetochoreOf(onThePlate.pink, 1);
    const Point purple = kinetochoreOf(at(-19, 14), -1);
    const Point orange = kinetochoreOf(at(-1, 14), 1);
    return {pose(toThePlate.topLeft, -1, longKinetochoreOf(places.blue, -1), blue, true),
            pose(toThePlate.topRight, 1, longKinetochoreOf(places.pink, 1), pink, true),
            pose(toThePlate.bottomLeft, -1, kinetochoreOf(places.purple, -1), purple, false),
            pose(toThePlate.bottomRight, 1, kinetochoreOf(places.orange, 1), orange, false)};
}

std::array<HeldPose, 4> eachOf(const ByFiber<HeldPose>& poses) {
    return {poses.topLeft, poses.topRight, poses.bottomLeft, poses.bottomRight};
}

/// The lower bundles of `toThePlate`, each from its own end on the pole to the kinetochore of the short homolog
/// at `purple` or `orange` that faces that pole.
Nodes shortPairHolders(Layer& layer, Point purple, Point orange) {
    const auto holder = [&](Size source, const FiberPose& onPlate, int side, Point kinetochore) -> Node& {
        const double width = source.width / 447;
        const HeldPose pose =
            heldPose({endsOf(onPlate, side, width).pole, kinetochore}, onPlate, side, width, onPlate.scale);
        Node& fiber = layer.row("microtubule kinetochore 2", source, pose.centre).turned(pose.rotation);
        fiber.scale = pose.scale;
        return fiber;
    };
    return {holder(leftFiber, toThePlate.bottomLeft, -1, kinetochoreOf(purple, -1)),
            holder(rightFiber, toThePlate.bottomRight, 1, kinetochoreOf(orange, 1))};
}

Nodes holdingTheTetrads(Layer& layer, const Places& places) {
    const Nodes fibers = kinetochoreFibers(layer, toThePlate).all();
    const std::array<HeldPose, 4> poses = eachOf(holdingPoses(places, 0));
    for (std::size_t i = 0; i < poses.size(); ++i) {
        Node& fiber = fibers[i];
        fiber.position = poses.at(i).centre;
        fiber.rotation = poses.at(i).rotation;
        fiber.scale = poses.at(i).scale;
    }
    return fibers;
}

/// Takes the fibers of `holdingTheTetrads` to the plate with the tetrads, in short even steps, each of which keeps
/// both ends on their places.
Script keepHolding(const Nodes& fibers, const Places& from, Millis time) {
    constexpr int steps = 10;
    Scripts moves;
    std::array<HeldPose, 4> was = eachOf(holdingPoses(from, 0));
    for (int step = 1; step <= steps; ++step) {
        const std::array<HeldPose, 4> next = eachOf(holdingPoses(from, static_cast<double>(step) / steps));
        Scripts each;
        for (std::size_t i = 0; i < next.size(); ++i) {
            // The shorter way round.
            double turn = next.at(i).rotation - was.at(i).rotation;
            turn -= 360 * std::round(turn / 360);
            each.emplace_back(tween(fibers[i],
                                    {.x = next.at(i).centre.x,
                                     .y = next.at(i).centre.y,
                                     .xScale = next.at(i).scale.x,
                                     .yScale = next.at(i).scale.y,
                                     .rotation = was.at(i).rotation + turn})
                                  .over(time / steps));
        }
        moves.push_back(together(std::move(each)));
        was = next;
    }
    return sequence(std::move(moves));
}

/// Where the centromere of a chromosome on its way to a pole lies, `offset` from the middle of its picture.
Point centromereOf(const Node& chromosome, Point offset) {
    return chromosome.position + along(std::hypot(offset.x, offset.y), degreesOf(offset) + chromosome.rotation);
}

/// How many pictures a chromosome bends through as anaphase I begins, out of the upright homolog that stood on the
/// plate into its pulled shape: it is pulled upright for a while, so that the homologs stand well apart before
/// their arms swing round to trail behind them, and then bends through the others, each shown as long.
constexpr int bendingFrames = 6;
constexpr Millis pulledUpright = 350ms;
constexpr Millis bendingFrame = 90ms;

/// The frame of the bend that shows at `time`: the last is the pulled picture itself.
long bendingFrameAt(Millis time) {
    if (time < pulledUpright) return 0;
    return std::min<long>(bendingFrames, 1 + (time - pulledUpright) / bendingFrame);
}

/// Over `time`, every few milliseconds, lays `shown` from the end on the pole of `fiber`, wherever the fiber's own
/// tween takes it, to the centromere of `chromosome` at `offset` in its picture, so that the bundle that pulls a
/// chromosome to its pole always ends on it. A `held` bundle stays as thick as `fiber` is drawn; another is scaled
/// evenly, as `joining` poses it. Over the last quarter of `time` it comes onto `fiber` itself, which ends within a
/// unit or two of the centromere, where the next page finds it. While the chromosome still bends out of the
/// homolog that stood on the plate, the centromere goes with the picture shown, from `bentFrom`.
Script following(Node& shown, const Node& fiber, int side, double share, const Node& chromosome, Point offset,
                 Point bentFrom, bool held, Millis time) {
    constexpr Millis tick = 10ms;
    const int ticks = static_cast<int>(time / tick);
    Scripts steps;
    for (int step = 0; step <= ticks; ++step) {
        if (step > 0) steps.emplace_back(hold(tick));
        const double late = std::clamp(4.0 * step / ticks - 3, 0.0, 1.0);
        const long frame = bendingFrameAt(tick * step);
        const Point kinetochore = bentFrom + (offset - bentFrom) * (static_cast<double>(frame) / bendingFrames);
        steps.emplace_back(call(
            [&shown, &fiber, &chromosome, side, share, kinetochore, held, onto = late * late * (3 - 2 * late)] {
                const FiberPose own{fiber.position, fiber.rotation, fiber.scale.x};
                const FiberEnds ends = endsOf(own, side, share);
                const Point centromere = centromereOf(chromosome, kinetochore);
                const FiberEnds reaching{ends.pole, centromere + (ends.tip - centromere) * onto};
                if (held) {
                    const HeldPose pose = heldPose(reaching, own, side, share, own.scale);
                    shown.position = pose.centre;
                    shown.rotation = pose.rotation;
                    shown.scale = pose.scale;
                    return;
                }
                const FiberPose pose = joining(reaching, own, side, share);
                shown.position = pose.centre;
                shown.rotation = pose.rotation;
                shown.scale = {pose.scale, pose.scale};
            }));
    }
    return sequence(std::move(steps));
}

Script tradePlaces(Node& one, Node& other) {
    return together(moveTo(one, other.position).after(1500ms).over(750ms),
                    moveTo(other, one.position).after(1500ms).over(750ms));
}

// Four fibers grow out to the tetrads and tug them onto the plate.
Lesson c_2_1_24() {
    auto page = LearnPage::make(folder);
    page->row("metaphase plate", {181, 877}, at(-10, -31));
    cellWithAsters(*page);
    polarFibers(*page);
    const FiberPoses caught{
        {at(-65, -72), -40, 1.25}, {at(72, -72), 10, 0.7}, {at(-93, -8), 5, 0.8}, {at(39, -5), -40, 1.25}};
    const Fibers fibers = kinetochoreFibers(*page, caught);
    for (Node& fiber : fibers.all()) fiber.masked(G_mask256_256, {}, 0.5);
    // The page before leaves each tetrad tied to both poles. Where the fibers grow out and swing to the plate,
    // their ends would miss the kinetochores and the poles; in their stead, from the first moment, the same picture
    // runs from the place on the pole where the fiber ends once on the plate to its tetrad's kinetochore, and keeps
    // to both while the tetrads move. On the plate it lies exactly on the fiber, which then comes back in its
    // place.
    const Places startAt{at(12, -90), at(-33, 13), at(-46, 13), at(32, -90)};
    const Nodes holding = holdingTheTetrads(*page, startAt);
    Nodes{fibers.all()}.hidden();
    // They come once the lower fibers have swung to the plate, where the short pair ends.
    const Nodes reaching = reachingFibers(*page, at(-19, 14), at(-1, 14));
    const Chromosomes tetrads = crossedOver(*page, sizes, startAt);
    // The chiasmata go with the tetrads. The short homologs stand closer at first than on the plate, so their
    // crossing widens with them, from a little narrower than it is drawn to a little wider.
    auto& longCrossing = page->row(
        "chiasma long plate", {longSize.width * 2.2, longSize.height}, between(tetrads.blue, tetrads.pink));
    auto& shortCrossing = page->row("chiasma short",
                                    {shortSize.width * 2.2, shortSize.height},
                                    between(tetrads.purple, tetrads.orange))
                              .scaled(13 / (1.1 * shortSize.width / 4), 1);
    meiosisIColumns(*page, Stage::metaphase);

    const auto growing = [](const Nodes& fromOnePole, double maskX) {
        return tween(fromOnePole, {.maskX = maskX}).after(500ms).over(1s);
    };
    Scripts lineUp;
    for (const Motion& motion : {swingTo(fibers.topLeft, toThePlate.topLeft),
                                 swingTo(fibers.topRight, toThePlate.topRight),
                                 swingTo(fibers.bottomLeft, toThePlate.bottomLeft),
                                 swingTo(fibers.bottomRight, toThePlate.bottomRight),
                                 moveTo(tetrads.blue, onThePlate.blue),
                                 moveTo(tetrads.orange, at(-1, 14)),
                                 moveTo(tetrads.purple, at(-19, 14)),
                                 moveTo(tetrads.pink, onThePlate.pink),
                                 moveTo(longCrossing, (onThePlate.blue + onThePlate.pink) * 0.5),
                                 moveTo(shortCrossing, (at(-1, 14) + at(-19, 14)) * 0.5),
                                 tween(shortCrossing, {.xScale = 18 / (1.1 * shortSize.width / 4)})}) {
        lineUp.emplace_back(motion.after(1s).over(1s));
    }
    lineUp.emplace_back(fadeIn(reaching).after(1750ms).over(250ms));
    lineUp.emplace_back(sequence(hold(1s), keepHolding(holding, startAt, 1s)));
    page->script(sequence(together(growing({fibers.topLeft, fibers.bottomLeft}, 150),
                                   growing({fibers.topRight, fibers.bottomRight}, -150)),
                          unmask(fibers.all()),
                          together(lineUp),
                          // The lower fibers stay unseen: those that hold the short pair end on its kinetochores.
                          show({fibers.topLeft, fibers.topRight}),
                          hide({holding[0], holding[1]})));

    return {std::move(page),
            "In metaphase I, kinetochore microtubules from the two centrosomes tug the tetrads into line on the "
            "metaphase plate, the plane midway between the poles.",
            "2.1.24"};
}

Lesson c_2_1_25() {
    auto page = LearnPage::make(folder);
    // The plate that the page before ends with fades, rather than vanishing at the turn.
    auto& plate = page->row("metaphase plate", {181, 877}, at(-10, -31));
    metaphaseCell(*page);
    crossingsOnThePlate(*page);
    meiosisIColumns(*page, Stage::metaphase);

    page->script(together(fadeOut(plate).over(1s), hold().after(2s)));

    return {std::move(page),
            "Which homolog of a tetrad faces which pole is pure chance, so metaphase I adds still more genetic "
            "variation to the gametes.",
            "2.1.25"};
}

// First the long homologs change sides, then the short ones.
Lesson c_2_1_25_2() {
    auto page = LearnPage::make(folder);
    const MetaphaseCell cell = metaphaseCell(*page);
    const Chromosomes& tetrads = cell.four;
    // The way a tetrad faces is settled by chance as it lines up, not by a turn on the spindle: to show the other
    // way it could have lined up, its fibers let go of it before it changes sides, and new ones reach it from the
    // poles it then faces once it has turned round.
    const Nodes longFibers{cell.fibers.topLeft, cell.fibers.topRight, cell.companions[2], cell.companions[3]};
    // Those that hold the short pair end on its kinetochores, and come back as the new ones: the lower fibers
    // themselves stop short of it, and stay unseen under them.
    const Nodes shortHolders{cell.holders[0], cell.holders[1], cell.companions[0], cell.companions[1]};
    const auto lettingGo = [](const Nodes& fibers) { return sequence(hold(1000ms), fadeOut(fibers).over(500ms)); };
    const auto reaching = [](const Nodes& fibers) { return fadeIn(fibers).over(500ms); };
    // Where their places meet, the homolog behind dips below its partner and the two lean across each other far
    // enough to cross as an X: two chromosomes, never one tangle. The one behind goes so low that its centromere
    // shows beside its partner's lower arms, and no lower, or the two would only touch at their tips.
    constexpr double longDip = 12;
    constexpr double shortDip = 9;
    constexpr double lean = 55;
    constexpr double shortLean = 60;
    // They dip only so far that the one behind stays clear of the polar microtubules and its arm still lies across
    // its partner's. They lean only once the one in front hides their chiasma, so that it never leaves their arms,
    // and cross as an X while they pass each other.
    constexpr Descent descent{.lowest = 0.47};
    // While they change sides, each tetrad turns round on its long axis, and each homolog is played by a
    // stand-in: a pair of copies, one facing each way, the second side-on at first. Halfway round, where their
    // places meet, the homolog that passes behind dips below the line, so that two chromosomes are seen.
    const auto standInFor = [&page](Node& homolog, std::string_view picture, Size size) -> Nodes {
        return {page->row(picture, size, homolog.position).hidden(),
                page->row(picture, size, homolog.position).scaled(-sideOn, 1).hidden()};
    };
    // Over each copy of either homolog, the same homolog with its recombinant sister hidden: as it turns side-on,
    // its recombinant sister goes behind the other, so that its swapped end never lies against the other homolog,
    // which is the same colour. Behind, they lie under the veil.
    const auto coversFor = [&page](const Nodes& copies, std::string_view picture, Size size) -> Nodes {
        return {page->row(picture, size, copies.first().position).hidden(),
                page->row(picture, size, copies.last().position).scaled(-sideOn, 1).hidden()};
    };
    // Behind, a stand-in has a dark veil too, laid over both its copies: deeper in the cell, the homolog is in
    // the shade.
    struct Behind {
        Nodes standIn;
        Nodes covers;
    };
    const auto behindStandInFor =
        [&page, standInFor, coversFor](Node& homolog, std::string_view picture, Size size) -> Behind {
        const Nodes copies = standInFor(homolog, picture, size);
        const Nodes covers = coversFor(copies, std::string(picture) + " sister in front", size);
        auto& veil = page->row(picture, size, homolog.position).tinted(shade).hidden();
        return {{copies.first(), veil, copies.last()}, covers};
    };
    const Behind blueBehind = behindStandInFor(tetrads.blue, "crossedover ch1", longSize);
    const Behind orangeBehind = behindStandInFor(tetrads.orange, "crossedover ch2", shortSize);
    const Nodes& blueStandIn = blueBehind.standIn;
    const Nodes& blueCovers = blueBehind.covers;
    const Nodes& orangeStandIn = orangeBehind.standIn;
    const Nodes& orangeCovers = orangeBehind.covers;
    // The homolog in front lies over the one behind.
    tetrads.pink.toFront();
    tetrads.purple.toFront();
    const Nodes pinkStandIn = standInFor(tetrads.pink, "crossedover ch4", longSize);
    const Nodes purpleStandIn = standInFor(tetrads.purple, "crossedover ch3", shortSize);
    const Nodes pinkCovers = coversFor(pinkStandIn, "crossedover ch4 sister in front", longSize);
    const Nodes purpleCovers = coversFor(purpleStandIn, "crossedover ch3 sister in front", shortSize);
    const Nodes crossings = crossingsOnThePlate(*page);
    const Nodes crossingsTurned = turnedCrossings(*page);
    // Each pair's chiasma, as its homologs close in side-on, and turned round.
    const ClosingChiasmata closing = closingChiasmata(*page, sizes, onThePlate, Hold::onThePlate);
    meiosisIColumns(*page, Stage::metaphase);

    // Each step's glide runs from 1500 to 2250 ms.
    static constexpr Millis glide = 1500ms;
    const auto trade = [&](Node& behind,
                           const Nodes& behindStandIn,
                           const Nodes& behindCovers,
                           double dip,
                           Node& front,
                           const Nodes& frontStandIn,
                           const Nodes& frontCovers,
                           Node& crossing,
                           Node& crossingTurned,
                           const Closing& closing,
                           const Closing& comingOut,
                           double tilt,
                           const Script& lettingGo) {
        return together(tradePlaces(behind, front),
                        lettingGo,
                        sequence(hold(glide),
                                 changingSides({.behind = behind,
                                                .behindStandIn = behindStandIn,
                                                .front = front,
                                                .frontStandIn = frontStandIn,
                                                .frontCovers = frontCovers,
                                                .behindCovers = behindCovers,
                                                .crossing = crossing,
                                                .crossingTurned = crossingTurned,
                                                .closing = closing,
                                                .closingTurned = comingOut,
                                                .inPlace = show({behind, front})},
                                               750ms,
                                               dip,
                                               tilt,
                                               -tilt * 2 / 3,
                                               descent)));
    };
    page->script(sequence(trade(tetrads.blue,
                                blueStandIn,
                                blueCovers,
                                longDip,
                                tetrads.pink,
                                pinkStandIn,
                                pinkCovers,
                                crossings[0],
                                crossingsTurned[0],
                                closing.longIn,
                                closing.longOut,
                                lean,
                                lettingGo(longFibers)),
                          together(trade(tetrads.orange,
                                         orangeStandIn,
                                         orangeCovers,
                                         shortDip,
                                         tetrads.purple,
                                         purpleStandIn,
                                         purpleCovers,
                                         crossings[1],
                                         crossingsTurned[1],
                                         closing.shortIn,
                                         closing.shortOut,
                                         -shortLean,
                                         lettingGo(shortHolders)),
                                   reaching(longFibers)),
                          beside(reaching(shortHolders))));

    return {
        std::move(page),
        "Watch the other way each tetrad could just as well have lined up, whichever way the other one faced. "
        "This independent assortment gives 4 possible mixes from this mite's 2 pairs, and over 8 million from a "
        "human's 23 pairs.",
        "2.1.25-2",
        smallFont};
}

// The astral and polar microtubules pulse while the cell grows longer.
Lesson c_2_1_26() {
    auto page = LearnPage::make(folder);
    auto& cell = membrane(*page);
    // The highlights pulse over the plain fibers, so that the fibers never fade.
    astralFibers(*page);
    // The highlights start unlit, as the page before leaves the fibers, and only add light.
    auto& astral = astralFibers(*page, "microtubule astralHighlight").hidden();
    centrosomes(*page);
    polarFibers(*page);
    auto& polar = polarFibers(*page, "microtubule polar1Highlight").hidden();
    // The lower fibers stop short of the short pair, and stay unseen under the bundles that end on its
    // kinetochores, as the page before leaves them.
    const Fibers fibers = kinetochoreFibers(*page, toThePlate);
    Nodes{fibers.bottomLeft, fibers.bottomRight}.hidden();
    shortPairHolders(*page, onThePlate.purple, onThePlate.orange);
    reachingFibers(*page, onThePlate.purple, onThePlate.orange).posed({.alpha = 1});
    page->table({{"crossedover ch4", longSize, onThePlate.blue},
                 {"crossedover ch3", shortSize, onThePlate.orange},
                 {"crossedover ch2", shortSize, onThePlate.purple},
                 {"crossedover ch1", longSize, onThePlate.pink}});
    // Each the other way round, so that the recombinant sisters face each other across their chiasma, as the
    // page before left them.
    const auto [turned, turnedCrossings] =
        turnedRound(*page, {onThePlate.pink, onThePlate.purple, onThePlate.orange, onThePlate.blue});
    Nodes{turned.all(), turnedCrossings}.posed({.alpha = 1});
    meiosisIColumns(*page, Stage::anaphase);

    page->script(sequence(beside(blink({astral, polar}, 0.25, 1, 250ms)),
                          tween(cell, {.xScale = anaphaseCell.width / 1327, .yScale = anaphaseCell.height / 905})));

    return {
        std::move(page),
        "In anaphase I, the polar microtubules push the poles apart and the astral microtubules pull them outward, "
        "so the cell gets longer.",
        "2.1.26"};
}

// The fibers shorten, and each draws a whole chromosome to its pole.
Lesson c_2_1_26_2() {
    auto page = LearnPage::make(folder);
    cellWithAsters(*page, anaphaseCell);
    auto& polar = polarFibers(*page).masked(G_mask256_256).posed({.maskScaleX = 0.1});
    // What the mask leaves of the polar microtubules are short stubs at the poles and this bundle, whose
    // fibers from the two poles still overlap at the equator.
    polarFibers(*page, "microtubule polar midzone");
    // The fibers stop a little short of the centromeres of the chromosomes on their way: they stay unseen, each
    // under a bundle of its own picture that runs from the same place on the pole to the centromere, and a second
    // fiber beside it, as the page before shows them.
    const Fibers fibers = kinetochoreFibers(*page, toThePlate);
    const Nodes bundles = kinetochoreFibers(*page, toThePlate).all();
    Nodes{fibers.all()}.hidden();
    const Nodes companions = reachingFibers(*page, onThePlate.purple, onThePlate.orange).posed({.alpha = 1});
    // Each with its arms trailing behind it, further than its own box reaches; first, the pictures through which
    // it bends out of the upright homolog that stood on the plate, turned round and where it stood, which each go
    // with it.
    const auto trailing = [&page](std::string_view picture, Point place) -> Nodes {
        auto& chromosome = page->row(picture, partedSize, place);
        Nodes all{chromosome, page->row(std::string(picture) + " trailing", trailingSize, place)};
        for (int frame = 0; frame < bendingFrames; ++frame)
            all.add(page->row(std::string(picture) + " bending " + std::to_string(frame), trailingSize, place)
                        .hidden());
        return all;
    };
    // The first frame draws the homolog as the page before leaves it; the next ones bend it, and then the pulled
    // picture takes over.
    const auto bendingOut = [](const Nodes& all) {
        Scripts steps{hide({all[0], all[1]}), show(all[2])};
        for (std::size_t frame = 1; frame <= bendingFrames; ++frame) {
            steps.emplace_back(hold(frame == 1 ? pulledUpright : bendingFrame));
            steps.emplace_back(hide(all[frame + 1]));
            steps.emplace_back(frame < bendingFrames ? show(all[frame + 2]) : show({all[0], all[1]}));
        }
        return sequence(std::move(steps));
    };
    const Nodes pink = trailing("ch2a", at(-22, -87));
    const Nodes purple = trailing("ch4a", at(3, 23));
    const Nodes orange = trailing("ch3a", at(-23, 19));
    const Nodes blue = trailing("ch1a", at(2, -87));
    // The chiasmata that linked the homologs on the plate, as the page before leaves them: they let go as the
    // homologs set off.
    const Nodes letGo = turnedCrossings(*page);
    meiosisIColumns(*page, Stage::anaphase);

    struct Pulled {
        Node& fiber;
        Node& bundle;
        Node& companion;
        int side;
        Size source;
        const Node& chromosome;
        Point centromere;
        /// Where the fiber held it on the plate, in its picture as it sets off.
        Point onThePlate;
    };
    constexpr Millis pulling = 2s;
    Scripts kept;
    for (const Pulled& each : {Pulled{fibers.topLeft,
                                      bundles[0],
                                      companions[2],
                                      -1,
                                      leftFiber,
                                      pink.first(),
                                      pulledCentromeres.pink,
                                      longKinetochoreOf(onThePlate.blue, -1) - pink.first().position},
                               Pulled{fibers.topRight,
                                      bundles[1],
                                      companions[3],
                                      1,
                                      rightFiber,
                                      blue.first(),
                                      pulledCentromeres.blue,
                                      longKinetochoreOf(onThePlate.pink, 1) - blue.first().position},
                               Pulled{fibers.bottomLeft,
                                      bundles[2],
                                      companions[0],
                                      -1,
                                      leftFiber,
                                      orange.first(),
                                      pulledCentromeres.orange,
                                      kinetochoreOf(onThePlate.purple, -1) - orange.first().position},
                               Pulled{fibers.bottomRight,
                                      bundles[3],
                                      companions[1],
                                      1,
                                      rightFiber,
                                      purple.first(),
                                      pulledCentromeres.purple,
                                      kinetochoreOf(onThePlate.orange, 1) - purple.first().position}}) {
        const double share = each.source.width / 447;
        for (const bool held : {true, false}) {
            kept.push_back(following(held ? each.bundle : each.companion,
                                     each.fiber,
                                     each.side,
                                     share,
                                     each.chromosome,
                                     each.centromere,
                                     each.onThePlate,
                                     held,
                                     pulling));
        }
    }

    page->script(together(moveTo(pink, at(-80, -74)).turnTo(45).over(pulling),
                          moveTo(purple, at(56, 1)).turnTo(50).over(pulling),
                          moveTo(orange, at(-77, -2)).turnTo(-55).over(pulling),
                          moveTo(blue, at(61, -70)).turnTo(-45).over(pulling),
                          swingTo(fibers.topLeft, shortened.topLeft).over(pulling),
                          swingTo(fibers.topRight, shortened.topRight).over(pulling),
                          swingTo(fibers.bottomLeft, shortened.bottomLeft).over(pulling),
                          swingTo(fibers.bottomRight, shortened.bottomRight).over(pulling),
                          together(std::move(kept)),
                          sequence(show(letGo), hold(20ms), hide(letGo)),
                          bendingOut(pink),
                          bendingOut(purple),
                          bendingOut(orange),
                          bendingOut(blue),
                          tween(polar, {.maskScaleX = 0.8}).over(1s)));

    return {std::move(page),
            "The kinetochore microtubules shorten and pull the two homologs of each tetrad to opposite poles. "
            "Sister chromatids do not separate yet, because a protein called cohesin still holds them together at "
            "the centromere.",
            "2.1.26-2",
            smallFont};
}

} // namespace

Chapter metaphaseILessons() {
    return {PAGE(c_2_1_24), PAGE(c_2_1_25), PAGE(c_2_1_25_2), PAGE(c_2_1_26), PAGE(c_2_1_26_2)};
}

} // namespace sporivex::meiosis
