#include "class/Mitosis/scenes/dividing_cell.h"

#include <algorithm>
#include <cmath>

namespace sporivex::mitosis::dividing {
namespace {

Point onScreen(Point offset) { return at(offset.x, offset.y); }

constexpr std::size_t leftSister(Chromosome which) { return which; }
constexpr std::size_t rightSister(Chromosome which) { return which + chromosomeCount; }

/// The pictures of one chromosome in each of its forms.
struct Look {
    const char* straight;
    Size straightSource;
    const char* bent;
    const char* loose;
    Size looseSource;
};
constexpr std::array<Look, chromosomeCount> looks{
    {{"purple", {52, 334}, "ch2bended", "chromatin2", {62, 322}},
     {"pink", {52, 277}, "ch4bended", "chromatin4", {52, 262}},
     {"darkpink", {52, 277}, "ch3bended", "chromatin3", {52, 249}},
     {"darkpurple", {52, 335}, "ch1bended", "chromatin1", {56, 315}}}};
const Look& lookOf(std::size_t chromatid) { return looks.at(chromatid % chromosomeCount); }

constexpr double chromosomeScale = 0.7;

// Drawing orders, from the back.
using Order = std::array<std::size_t, chromatidCount>;
constexpr Order fiberOrder{leftSister(pink),
                           rightSister(purple),
                           leftSister(darkPink),
                           rightSister(darkPink),
                           leftSister(purple),
                           rightSister(pink),
                           leftSister(darkPurple),
                           rightSister(darkPurple)};
constexpr Order straightOrder{leftSister(pink),
                              rightSister(pink),
                              leftSister(darkPink),
                              rightSister(darkPink),
                              leftSister(purple),
                              rightSister(purple),
                              rightSister(darkPurple),
                              leftSister(darkPurple)};
constexpr std::array<Chromosome, chromosomeCount> longestFirst{darkPurple, purple, darkPink, pink};
constexpr Order pairsLongestFirst{leftSister(darkPurple),
                                  rightSister(darkPurple),
                                  leftSister(purple),
                                  rightSister(purple),
                                  leftSister(darkPink),
                                  rightSister(darkPink),
                                  leftSister(pink),
                                  rightSister(pink)};

/// Makes the nodes in drawing order and answers them by their own numbers.
template <class Index, std::size_t count, class Maker>
Nodes makeInOrder(const std::array<Index, count>& order, const Maker& make) {
    std::array<Node*, count> made{};
    for (const std::size_t which : order) made.at(which) = &make(which);
    Nodes nodes;
    for (Node* node : made) nodes.add(*node);
    return nodes;
}

struct FiberPose {
    Point offset;
    double rotation;
    double scale;
};

// clang-format off
/// A row for each step; the columns are purple, pink, dark pink and dark purple, left above right. Each fiber
/// ends under the bead of its chromatid's centromere: a bent chromatid's arms trail back from it, and a fiber that
/// ran on past it would show between them.
constexpr std::array<std::array<FiberPose, chromatidCount>, 3> fiberPoses{{
    {{{{-66, -86}, -50, 1.35},  {{-53, -64}, -35, 1.45}, {{-75, -12}, -5, 1},     {{-93, -1}, 10, 0.85},
      {{59, -87}, 15, 1},       {{74, -61}, 10, 0.65},   {{50, -14}, -40, 1},     {{29, 1}, -40, 1.35}}},
    {{{{-76, -85}, -50, 1.2},   {{-74.3, -51.6}, -30.8, 1.063}, {{-74.9, -17.3}, -10.1, 1.034}, {{-74, 7}, 5, 1.2},
      {{53, -83}, 10, 1.05},    {{52.5, -48.2}, -9.5, 0.926},   {{54, -17.3}, -35.9, 0.937},   {{49.9, 9.2}, -51.3, 1.096}}},
    {{{{-113.5, -62.9}, -54.3, 0.496}, {{-94.5, -51.9}, -30.3, 0.759}, {{-96.7, -22.7}, -10.1, 0.653},
      {{-108.6, -12.1}, 9.9, 0.518},   {{86.1, -62.7}, 13.3, 0.426},   {{65.7, -47.6}, -10.1, 0.671},
      {{72.2, -21.5}, -35.4, 0.596},   {{80.5, -11.2}, -54.7, 0.518}}}}};
// clang-format on

Pose fiberPose(std::size_t which, Step step) {
    const FiberPose& pose = fiberPoses.at(static_cast<std::size_t>(step)).at(which);
    const Point place = onScreen(pose.offset);
    return {.x = place.x, .y = place.y, .xScale = pose.scale, .yScale = pose.scale, .rotation = pose.rotation};
}

constexpr Places scattered{{{5, -106}, {30, -73}, {-20, 8}, {-47, 39}, {14, -106}, {39, -73}, {-11, 8}, {-55, 39}}};
constexpr Places bentOnThePlate{
    {{-5, -102}, {-5, -56}, {-8, 0}, {-1, 54}, {-10, -100}, {-8, -55}, {-7, 0}, {-14, 56}}};
constexpr Places bentAtThePoles{
    {{-80, -62}, {-41, -52}, {-50, -10}, {-74, 20}, {57, -61}, {18, -50}, {29, -9}, {46, 21}}};
// Each short one that stands over a nucleolus, the pink at the left pole and the dark pink at the right, stands
// higher than the other, so that its end lies clear of the nucleolus rather than under it, as a chromosome.
constexpr Places unwound{
    {{-109, -39}, {-96, -31}, {-65, -22}, {-79, -39}, {79, -39}, {33, -24}, {65, -33}, {47, -39}}};

const Places& sisterPlaces(Step step) { return step == Step::caught ? scattered : onThePlate; }

Point centromerePlace(std::size_t chromosome, Step step) {
    constexpr std::array<Point, chromosomeCount> caught{{{9, -121}, {34, -78}, {-16, 4}, {-52, 23}}};
    constexpr std::array<Point, chromosomeCount> aligned{{{-10, -123}, {-10, -56}, {-10, -7}, {-10, 33}}};
    return onScreen((step == Step::caught ? caught : aligned).at(chromosome));
}

Node& chromatid(Layer& cell, std::size_t which, const Places& places) {
    const Look& look = lookOf(which);
    return cell.row(look.straight, look.straightSource, onScreen(places.at(which))).scaled(chromosomeScale);
}

Node& centromere(Layer& cell, std::size_t chromosome, Step step) {
    return cell.row("centromer", {62, 45}, centromerePlace(chromosome, step)).scaled(0.8);
}

/// A chromatid's own centromere lies on its axis where the pages put the bead over its pair.
Point ownCentromereOffset(std::size_t chromatid) {
    const std::size_t chromosome = chromatid % chromosomeCount;
    const bool isLong = chromosome == purple || chromosome == darkPurple;
    return {0, isLong ? -15.2 : -4.3};
}

Node& ownCentromere(Layer& cell, std::size_t chromatid, const Places& places) {
    return cell
        .row("class/img_1_1/own centromere",
             {40, 28},
             onScreen(places.at(chromatid) + ownCentromereOffset(chromatid)))
        .scaled(chromosomeScale);
}

Node& chromatinThread(Layer& cell, std::size_t which) {
    const Look& look = lookOf(which);
    return cell.row(look.loose, look.looseSource, onScreen(unwound.at(which))).scaled(chromosomeScale);
}

enum class Side : std::uint8_t { left, right };

Node& nucleolus(Layer& cell, Side side) {
    return cell.row("nucleoulus", {89, 89}, side == Side::left ? at(-96, 3) : at(65, 5)).scaled(0.7);
}

Node& centred(Layer& cell, const std::string& name, Size source) {
    return cell.row("class/img_2_1/" + name, source, at(-15, -31));
}

constexpr int wholeEnvelopes = 5;

Node& envelopeStage(Layer& cell, int stage) {
    return centred(cell, "nucleusMembrane" + std::to_string(stage), {948, 432});
}

Nodes daughterNucleus(Layer& cell, Side side) {
    const bool isLeft = side == Side::left;
    Nodes parts{cell.row("class/img_2_1/singleNucleus", {368, 432}, at(isLeft ? -86 : 59, -32)),
                nucleolus(cell, side)};
    for (const Chromosome which : longestFirst)
        parts.add(chromatinThread(cell, isLeft ? leftSister(which) : rightSister(which)));
    return parts;
}

constexpr double nucleusDrift = 22;

} // namespace

const Places onThePlate{{{-14, -108}, {-14, -52}, {-14, -3}, {-14, 49}, {-5, -108}, {-5, -52}, {-5, -3}, {-5, 49}}};
const Places released{{{-87, -64}, {-45, -53}, {-55, -9}, {-82, 18}, {65, -65}, {22, -52}, {35, -9}, {55, 20}}};
// At each pole a homolog never stands beside its partner, so the four read as single chromosomes, not as pairs.
// The short one over each nucleolus stands higher, as its thread does after it.
const Places gathered{
    {{-109, -38}, {-96, -30}, {-65, -21}, {-78, -38}, {79, -38}, {33, -23}, {65, -32}, {47, -38}}};

Node& membrane(Layer& cell) { return centred(cell, "cellMembrane", {1327, 905}); }

Node& asters(Layer& cell, std::string_view name) { return cell.row(name, {1277, 163}, at(-15, -39)); }

Nodes centrosomes(Layer& cell, std::string_view name) {
    return {cell.row(name, {65, 137}, at(113, -37)), cell.row(name, {65, 137}, at(-142, -37)).turned(180)};
}

Nodes cellWithPoles(Layer& cell, std::string_view asterName) {
    return {membrane(cell), asters(cell, asterName), centrosomes(cell)};
}

Node& polarFibers(Layer& cell, std::string_view name) { return cell.row(name, {970.9, 144.4}, at(-14, -36)); }

Node& metaphasePlate(Layer& cell) { return cell.row("class/img_2_1/metaphase plate", {120, 870}, at(-10, -31)); }

Nodes kinetochoreFibers(Layer& cell, Step step) {
    return makeInOrder(fiberOrder, [&](std::size_t which) -> Node& {
        return cell.row("class/img_2_1/microtubule kinetochore 2", {447, 186}, {}).posed(fiberPose(which, step));
    });
}

Nodes cellWithSpindle(Layer& cell, Step step) {
    cellWithPoles(cell);
    polarFibers(cell);
    return kinetochoreFibers(cell, step);
}

void coverFibers(const Nodes& fibers, double offset) {
    for (Node& fiber : fibers) fiber.masked(G_mask256_256, {offset, 0}, 0.5);
}

Motion swingFiber(const Nodes& fibers, std::size_t which, Step step) {
    return tween(fibers[which], fiberPose(which, step));
}

Script swingFibers(const Nodes& fibers, Step step, Millis time) {
    Scripts swings;
    for (std::size_t i = 0; i < chromatidCount; ++i) swings.emplace_back(swingFiber(fibers, i, step).over(time));
    return together(swings);
}

namespace {
const std::array<Point, 2> reachPlaces{at(-16, -119), at(-3, -119)};
} // namespace

Nodes fibersOnToKinetochores(Layer& cell) {
    return Nodes{cell.row("class/img_2_1/microtubule kinetochore reach left", {128, 96}, reachPlaces[0]),
                 cell.row("class/img_2_1/microtubule kinetochore reach right", {128, 96}, reachPlaces[1])}
        .hidden();
}

Point topShiftWhenCaught() {
    return centromerePlace(purple, Step::caught) - centromerePlace(purple, Step::aligned);
}

void shiftReaches(const Nodes& reaches, Point shift) {
    for (std::size_t i = 0; i < reaches.size(); ++i)
        reaches[i].posed({.x = reachPlaces.at(i).x + shift.x, .y = reachPlaces.at(i).y + shift.y});
}

Script settleReaches(const Nodes& reaches, Millis time) {
    Scripts moves;
    for (std::size_t i = 0; i < reaches.size(); ++i)
        moves.emplace_back(moveTo(reaches[i], reachPlaces.at(i)).over(time));
    return together(moves);
}

Nodes chromatids(Layer& cell, const Places& places) {
    return makeInOrder(straightOrder, [&](std::size_t which) -> Node& { return chromatid(cell, which, places); });
}

Script moveEach(const Nodes& eight, const Places& places, Millis time) {
    Scripts moves;
    for (std::size_t i = 0; i < chromatidCount; ++i)
        moves.emplace_back(moveTo(eight[i], onScreen(places.at(i))).over(time));
    return together(moves);
}

Nodes ownCentromeres(Layer& cell, const Places& places) {
    Nodes eight;
    for (std::size_t which = 0; which < chromatidCount; ++which) eight.add(ownCentromere(cell, which, places));
    return eight;
}

Script moveOwnCentromeres(const Nodes& eight, const Places& places, Millis time) {
    Scripts moves;
    for (std::size_t i = 0; i < eight.size(); ++i)
        moves.emplace_back(moveTo(eight[i], onScreen(places.at(i) + ownCentromereOffset(i))).over(time));
    return together(moves);
}

namespace {

/// A stretch of a move along one axis: from `start` to `end`, shares of the whole move's time, it goes to `to`.
struct Leg {
    double start;
    double end;
    double to;
};

struct Way {
    std::vector<Leg> across;
    std::vector<Leg> down;
};

/// From `released` to `gathered`, in the order of the places. At the left pole the pink one rises over the dark
/// pink one and crosses above the dark purple one, which waits below until it has passed, and the purple one
/// makes room for it; at the right pole the dark pink one rises over the dark purple one, which steps aside and
/// waits below, and the pink one follows it only once it has gone.
const std::array<Way, chromatidCount> gatheringWays{{
    {{{0, 0.4, -109}}, {{0, 1, -38}}},
    {{{0.15, 0.75, -96}}, {{0, 0.15, -60}, {0.75, 1, -30}}},
    {{{0.3, 1, -65}}, {{0.3, 1, -21}}},
    {{{0.55, 1, -78}}, {{0.55, 1, -38}}},
    {{{0, 0.5, 79}}, {{0, 1, -38}}},
    {{{0.4, 1, 33}}, {{0, 1, -23}}},
    {{{0.25, 0.75, 65}}, {{0, 0.28, -45}, {0.75, 1, -32}}},
    {{{0, 0.4, 47}}, {{0.55, 1, -38}}},
}};

Script alongLegs(const Nodes& targets, const std::vector<Leg>& legs, bool across, Point shift, Millis time) {
    Scripts steps;
    const auto share = [&](double of) { return Millis{std::lround(of * static_cast<double>(time.count()))}; };
    for (const Leg& leg : legs) {
        const Point to = onScreen(Point{leg.to, leg.to} + shift);
        const Pose pose = across ? Pose{.x = to.x} : Pose{.y = to.y};
        steps.emplace_back(tween(targets, pose).after(share(leg.start)).over(share(leg.end) - share(leg.start)));
    }
    return together(steps);
}

} // namespace

Script gatherEach(const Nodes& eight, const Nodes& own, Millis time) {
    Scripts moves;
    for (std::size_t i = 0; i < chromatidCount; ++i) {
        const Way& way = gatheringWays.at(i);
        moves.emplace_back(alongLegs(Nodes{eight[i]}, way.across, true, {}, time));
        moves.emplace_back(alongLegs(Nodes{eight[i]}, way.down, false, {}, time));
        moves.emplace_back(alongLegs(Nodes{own[i]}, way.across, true, ownCentromereOffset(i), time));
        moves.emplace_back(alongLegs(Nodes{own[i]}, way.down, false, ownCentromereOffset(i), time));
    }
    return together(moves);
}

Script Duplicated::lineUp(Millis time) const {
    Scripts moves{moveEach(chromatids, onThePlate, time), moveOwnCentromeres(ownCentromeres, onThePlate, time)};
    for (std::size_t i = 0; i < chromosomeCount; ++i)
        moves.emplace_back(moveTo(centromeres[i], centromerePlace(i, Step::aligned)).over(time));
    return together(moves);
}

Duplicated duplicatedChromosomes(Layer& cell, Step step, bool withOwnCentromeres) {
    Nodes sisters = chromatids(cell, sisterPlaces(step));
    Nodes own = withOwnCentromeres ? ownCentromeres(cell, sisterPlaces(step)) : Nodes{};
    return {std::move(sisters), std::move(own), makeInOrder(longestFirst, [&](std::size_t which) -> Node& {
                return centromere(cell, which, step);
            })};
}

Cohesin::Cohesin(Layer& cell) {
    for (std::size_t which = 0; which < chromosomeCount; ++which)
        bands.add(cell.row("class/img_1_1/cohesin", {80, 24}, centromerePlace(which, Step::aligned)));
    for (std::size_t which = 0; which < chromosomeCount; ++which)
        cutBands.add(cell.row("class/img_1_1/cohesin cut", {80, 24}, centromerePlace(which, Step::aligned)));
    cutBands.hidden();
}

Script Cohesin::cut(Chromosome which) const {
    // It may be cut while it still fades in.
    return together(sequence(stop(bands[which]), hide(bands[which])),
                    show(cutBands[which]),
                    fadeOut(cutBands[which]).over(500ms));
}

SistersSideBySide::SistersSideBySide(Layer& cell)
    // Where each starts, the row of the other sister stands: the same picture, so the swap does not show.
    // The one on the left comes first, so that the other lies over it as the rows do at the start.
    : sisters(Nodes{chromatid(cell, rightSister(darkPurple), scattered),
                    chromatid(cell, leftSister(darkPurple), scattered)}
                  .hidden()),
      centromere(dividing::centromere(cell, darkPurple, Step::caught).hidden()) {}

Script SistersSideBySide::lineUp(const Duplicated& rows, Millis time) const {
    const Nodes pair{rows.chromatids[leftSister(darkPurple)], rows.chromatids[rightSister(darkPurple)]};
    const Nodes all{sisters, centromere};
    return sequence(together(hide(pair), show(all)),
                    together(moveTo(sisters[0], onScreen(onThePlate.at(leftSister(darkPurple)))).over(time),
                             moveTo(sisters[1], onScreen(onThePlate.at(rightSister(darkPurple)))).over(time),
                             moveTo(centromere, centromerePlace(darkPurple, Step::aligned)).over(time)),
                    together(show(pair), hide(all)));
}

Script Handled::lineUp(Millis time) const {
    return together(
        moveTo(whole, {}).over(time),
        moveTo(sisters[0], onScreen(onThePlate.at(leftSister(which)))).over(time),
        moveTo(sisters[1], onScreen(onThePlate.at(rightSister(which)))).over(time),
        moveTo(ownCentromeres[0], onScreen(onThePlate.at(leftSister(which)) + ownCentromereOffset(which)))
            .over(time),
        moveTo(ownCentromeres[1], onScreen(onThePlate.at(rightSister(which)) + ownCentromereOffset(which)))
            .over(time),
        moveTo(centromere, centromerePlace(which, Step::aligned)).over(time));
}

std::vector<Handled> handledChromosomes(Layer& cell, Step step) {
    std::vector<Handled> all;
    for (std::size_t i = 0; i < chromosomeCount; ++i) {
        const std::size_t back = straightOrder.at(2 * i);
        const std::size_t front = straightOrder.at(2 * i + 1);
        const auto which = static_cast<Chromosome>(back % chromosomeCount);
        auto& group = cell.layer();
        all.push_back(
            {which,
             group.named(std::string_view("abcd").substr(i, 1)),
             {chromatid(group, back, sisterPlaces(step)), chromatid(group, front, sisterPlaces(step))},
             {ownCentromere(group, back, sisterPlaces(step)), ownCentromere(group, front, sisterPlaces(step))},
             centromere(group, which, step)});
    }
    return all;
}

Nodes bentChromatids(Layer& cell, Step step) {
    const Places& places = step == Step::pulled ? bentAtThePoles : bentOnThePlate;
    return makeInOrder(pairsLongestFirst, [&](std::size_t which) -> Node& {
        const std::string name = std::string(lookOf(which).bent) + (which < chromosomeCount ? " left" : " right");
        return cell.row(name, {126, 324}, onScreen(places.at(which))).scaled(chromosomeScale);
    });
}

std::vector<Nodes> straighteningChromatids(Layer& cell) {
    std::vector<Nodes> steps(furrow::inBetweenCount);
    for (std::size_t which = 0; which < chromatidCount; ++which) {
        const std::vector<Nodes> own = straighteningChromatid(cell, which);
        for (std::size_t step = 0; step < steps.size(); ++step) steps[step].add(own.at(step));
    }
    return steps;
}

std::vector<Nodes> straighteningChromatid(Layer& cell, std::size_t which) {
    const Point middle = (bentAtThePoles.at(which) + released.at(which)) / 2;
    return furrow::addInBetweens(cell, "straightening " + std::to_string(which + 1), {240, 300}, onScreen(middle));
}

std::vector<Nodes> unwindingChromatid(Layer& cell, std::size_t which) {
    // The pictures in which a thread coils up into its chromatid, from the last to the first, each a share of the
    // way from where the chromatid stands to where its thread lies.
    std::vector<Nodes> steps;
    for (int step = furrow::inBetweenCount; step >= 1; --step) {
        const double share = 1 - (static_cast<double>(step) / (furrow::inBetweenCount + 1));
        const Point place = gathered.at(which) + ((unwound.at(which) - gathered.at(which)) * share);
        steps.emplace_back(
            Nodes{cell.row("condensing " + std::string(lookOf(which).straight) + " " + std::to_string(step),
                           {64, 336},
                           onScreen(place))
                      .scaled(chromosomeScale)
                      .hidden()});
    }
    return steps;
}

SettingOff::SettingOff(Layer& cell, Step step) : bent(bentChromatids(cell, step)) {
    for (std::size_t which = 0; which < chromatidCount; ++which) {
        std::vector<Nodes> steps = furrow::addInBetweens(
            cell, "bending " + std::to_string(which + 1), {256, 496}, onScreen(bentOnThePlate.at(which)));
        for (const Nodes& one : steps) one.posed({.xScale = chromosomeScale, .yScale = chromosomeScale});
        bending.push_back(std::move(steps));
    }
}

Script pullToPole(const SettingOff& chromatids, const Nodes& fibers, std::size_t which) {
    constexpr Millis pull = 1s;
    // The bend comes on over most of the way, no faster than the chromatid moves off, so that its trailing arms
    // never reach back onto the sister still on the plate and close the two into a loop.
    constexpr Millis bend = 700ms;
    const Point pole = onScreen(bentAtThePoles.at(which));
    Nodes going{chromatids.bent[which]};
    for (const Nodes& one : chromatids.bending.at(which)) going.add(one);
    return together(show(chromatids.bent[which]),
                    moveTo(going, pole).over(pull),
                    furrow::stepThrough(chromatids.bent[which], chromatids.bending.at(which), bend),
                    swingFiber(fibers, which, Step::pulled).over(pull));
}

Nodes formingEnvelopes(Layer& cell) {
    Nodes stages;
    for (int stage = 1; stage <= wholeEnvelopes; ++stage) stages.add(envelopeStage(cell, stage));
    return stages.hidden();
}

Nodes cellWithTwoNuclei(Layer& cell, std::string_view asterName) {
    cellWithPoles(cell, asterName);
    envelopeStage(cell, wholeEnvelopes);
    return chromatids(cell, gathered);
}

Nodes nucleoli(Layer& cell) { return {nucleolus(cell, Side::left), nucleolus(cell, Side::right)}; }

Nodes chromatin(Layer& cell) {
    return makeInOrder(pairsLongestFirst, [&](std::size_t which) -> Node& { return chromatinThread(cell, which); });
}

void newNuclei(Layer& cell) {
    envelopeStage(cell, wholeEnvelopes);
    nucleoli(cell);
    chromatin(cell);
}

namespace {

std::vector<Nodes> inBetween(Layer& cell, const std::string& stem, Size source = {1327, 905}, int first = 1,
                             int last = furrow::inBetweenCount) {
    return furrow::addInBetweens(cell, "class/img_2_1/" + stem, source, at(-15, -31), first, last);
}

} // namespace

Node& furrowedCell(Layer& cell) { return centred(cell, "27c", {1327, 905}); }

Node& wholeRing(Layer& cell) { return centred(cell, "cellMembrane3", {19, 700}); }

BeforeFurrow::BeforeFurrow(Layer& cell, std::string_view asterName)
    : roundCell(cellWithPoles(cell, asterName)), furrowed(furrowedCell(cell).hidden()),
      forming(inBetween(cell, "27c forming")), ring{centred(cell, "cellMembrane1", {19, 647}),
                                                    centred(cell, "cellMembrane2", {19, 647}),
                                                    wholeRing(cell)} {
    ring.hidden();
    newNuclei(cell);
}

Script BeforeFurrow::formFurrow() const {
    // The first furrow is drawn a little flatter than the round cell. It comes in at the round cell's height, and
    // the two flatten together as they fade; the groove draws in over the in-betweens, which flatten with them.
    Nodes flattening{furrowed};
    for (const Nodes& step : forming) flattening.add(step);
    return sequence(
        together(furrow::reshape(roundCell, Nodes{furrowed}, Nodes{roundCell.first(), furrowed}, forming),
                 furrow::meet(roundCell.first(),
                              {.yScale = furrow::firstFurrowHeight},
                              flattening,
                              {.yScale = 1 / furrow::firstFurrowHeight},
                              0ms,
                              defaultTweenTime)),
        stagger(500ms, fadeIn(ring)));
}

Pinching::Pinching(Layer& cell, InBetweens which)
    : furrowed{furrowedCell(cell), wholeRing(cell)}, deeper(centred(cell, "27d", {1324, 838}).hidden()),
      deepest(centred(cell, "27e", {1327, 722}).hidden()), daughters(daughterCells(cell).hidden()) {
    const bool dragged = which == InBetweens::dragged;
    const int first = dragged ? 2 : 1;
    const int last = dragged ? furrow::inBetweenCount - 1 : furrow::inBetweenCount;
    deepening = inBetween(cell, "27d forming", {1420, 905}, first, last);
    narrowing = inBetween(cell, "27e forming", {1420, 905}, first, last);
    parting = inBetween(cell, "27f forming", {1600, 905}, dragged ? furrow::neckClosedStep : first, last);
}

Nodes daughterCells(Layer& cell) {
    return {cell.row("class/img_2_1/27f", {721, 721}, at(-108, -31)),
            cell.row("class/img_2_1/27f", {721, 721}, at(78, -31))};
}

Nodes daughterPoles(Layer& cell) {
    return {cell.row("class/img_2_1/microtubuleA", {122, 137}, at(146, -31)),
            cell.row("class/img_2_1/microtubuleB", {114, 151}, at(-175, -31))};
}

Nodes keptPoles(Layer& cell, std::string_view asterName) { return {asters(cell, asterName), centrosomes(cell)}; }

PartingPoles::PartingPoles(Layer& cell)
    : asters(dividing::asters(cell, telophaseAsters)),
      halves(Nodes{dividing::asters(cell, std::string(telophaseAsters) + " left"),
                   dividing::asters(cell, std::string(telophaseAsters) + " right")}
                 .hidden()),
      rays(Nodes{cell.row("class/img_2_1/microtubuleA rays", {122, 137}, at(113, -37)),
                 cell.row("class/img_2_1/microtubuleB rays", {114, 151}, at(-142, -37))}
               .hidden()),
      centrosomes(dividing::centrosomes(cell)) {}

Script PartingPoles::settle(const Nodes& poles) const {
    constexpr Millis time = 250ms;
    constexpr Millis move = 200ms;
    // Where each half's centrosome lies in its picture, from the picture's middle: left, then right.
    constexpr std::array<Point, 2> poleInHalf{Point{-127, 2}, Point{128, 2}};
    // How far each half draws in about its centrosome on the way: its longest rays, some 31 units out, come to
    // about the length of the round aster's, well inside its daughter, whose membrane curves in short of the old
    // cell's ends.
    constexpr double drawnIn = 0.35;
    Scripts steps{together(hide(asters), show(halves))};
    for (std::size_t side = 0; side < 2; ++side) {
        // The centrosomes and the poles are right, then left; the halves left, then right.
        Node& centrosome = centrosomes[1 - side];
        Node& half = halves[side];
        const Point to = poles[1 - side].position;
        const Point offset = poleInHalf.at(side);
        // Scaled about its centrosome, which moves as the centrosome does: at every moment the rays meet on it.
        const Point middle{to.x - offset.x * half.scale.x * drawnIn, to.y - offset.y * half.scale.y * drawnIn};
        steps.emplace_back(tween(half,
                                 {.x = middle.x,
                                  .y = middle.y,
                                  .xScale = half.scale.x * drawnIn,
                                  .yScale = half.scale.y * drawnIn,
                                  .alpha = 0})
                               .over(move));
        steps.emplace_back(moveTo(Nodes{centrosome, rays[1 - side]}, to).over(move));
    }
    // The round asters come in about the moving centrosomes, drawing exactly what their poles draw; at the poles
    // these come in beneath them, and the centrosome and its rays give way to the pole's own.
    const Nodes arriving{rays, centrosomes};
    return together(together(std::move(steps)),
                    fadeIn(rays).over(move),
                    fadeIn(poles).after(move).over(time - move),
                    sequence(hold(time), hide(arriving)));
}

DaughterNuclei::DaughterNuclei(Layer& cell)
    : left(daughterNucleus(cell, Side::left)), right(daughterNucleus(cell, Side::right)) {}

Script DaughterNuclei::moveApart() const {
    return together(moveBy(left, {-nucleusDrift, 0}).over(250ms), moveBy(right, {nucleusDrift, 0}).over(250ms));
}

void DaughterNuclei::setApart() const {
    for (Node& part : left) part.position.x -= nucleusDrift;
    for (Node& part : right) part.position.x += nucleusDrift;
}

} // namespace sporivex::mitosis::dividing
