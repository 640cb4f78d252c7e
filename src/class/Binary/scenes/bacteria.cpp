/*
 * Places the pictures of bacteria, their DNA and the plasmid's transfer on a page, and builds the
 * scripts that animate them. The placing functions fix names, sizes and places, so that one
 * picture can take over from another without a jump, and they hand back nodes that a page combines
 * into its own script. Pictures made later lie over earlier ones, so the order of calls matters.
 * In-between pictures are made hidden while a script is being built, then shown and hidden in turn
 * as it plays.
 */
#include "class/Binary/scenes/bacteria.h"

#include "class/furrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sporivex::binary {
namespace {

constexpr Size loopSize{171, 90};
// Shared by the donor and recipient pictures, so that a cell can be replaced by another state of
// itself at the same centre.
constexpr Size partnerSize{177, 87};

} // namespace

Node& smallBacterium(Layer& page, Point centre) { return page.picture("bacteriaSmall", {106, 62}, centre); }

// The parent is placed but not returned, so a page can animate it only together with the whole
// layer. The daughters and arrows come back for scripts of their own.
Family family(Layer& page) {
    page.picture("bacteria1", {98, 127}, at(-10, -97));
    return {{smallBacterium(page, at(-117, 54)), smallBacterium(page, at(117, 54))},
            page.picture("arrowLeft", {72, 62}, at(-62, -10)),
            page.picture("arrowRight", {72, 62}, at(62, -10))};
}

// The stages of uncoiling and the overlays of tails and labels share this box, so that they line
// up when laid over one another.
Node& uncoilingFrame(Layer& page, std::string_view name) { return page.picture(name, {406, 219}, at(-25, -30)); }

namespace {

// The in-between pictures join the page when this is called, not when the script plays, so the
// frames must be made first to lie under them. They must exist under the names "stem 1" up to
// "stem steps".
Script stepThroughUncoiling(Layer& page, const Nodes& frames, const std::string& stem, int steps, Millis delay,
                            Millis time) {
    std::vector<Nodes> between;
    for (int step = 1; step <= steps; ++step)
        between.emplace_back(Nodes{uncoilingFrame(page, stem + " " + std::to_string(step)).hidden()});
    return sequence(hold(delay), furrow::stepThrough(frames, between, time));
}

} // namespace

Script loosen(Layer& page, const Nodes& frames, Millis delay, Millis time) {
    return stepThroughUncoiling(page, frames, "a to b", 8, delay, time);
}

Script openOut(Layer& page, const Nodes& frames, Millis delay, Millis time) {
    return stepThroughUncoiling(page, frames, "b to c", 9, delay, time);
}

Node& openCell(Layer& page) { return page.picture("cell0", {272, 134}, middle); }

Node& freeLoop(Layer& page) { return page.picture("RNA", loopSize, middle); }

// The order is a rule for callers: the loop is `first()` and the anchor `last()`. The anchor, made
// second, lies over the loop.
Nodes attachedLoop(Layer& page) {
    return {page.picture("RNABinded", loopSize, at(0, -38)), page.picture("binder", {22, 21}, at(-47, -79))};
}

Node& copiedLoop(Layer& page, Point centre) { return page.picture("RNADaughter", {177, 94}, centre); }

// Hidden at the same place and size as the attached loop, so that a page can swap the two in one
// step.
Node& firstLoopCopied(Layer& page) { return page.picture("RNABindedCopied", loopSize, at(0, -38)).hidden(); }

Node& longCell(Layer& page, std::string_view name, Point centre) { return page.picture(name, {401, 132}, centre); }

// Run 9 from 1 to 7 gives "9-1" to "9-7". The first frame starts opaque and the rest fully faded,
// stacked in playing order as `buildUp` needs.
Nodes longCellFrames(Layer& page, int run, int first, int last) {
    Nodes frames;
    for (int number = first; number <= last; ++number) {
        frames.add(
            longCell(page, std::to_string(run) + "-" + std::to_string(number)).faded(number == first ? 1 : 0));
    }
    return frames;
}

// Earlier frames are not faded out, so a frame must lie over the ones before it to cover them. Six
// frames at 400ms take 2400ms.
Script buildUp(const Nodes& frames, Millis each) {
    Scripts fades;
    for (Node& frame : frames) fades.emplace_back(fadeIn(frame).over(each));
    return sequence(std::move(fades));
}

// The first frame gets no band, as it is what shows before any threshold is passed. With three
// frames and `first` at 20, the second frame is paired with 20 and the third with 30.
std::vector<Band> bandsShowingAlone(const Nodes& frames, double first) {
    std::vector<Band> bands;
    double beyond = first;
    for (Node& frame : frames.afterFirst()) {
        bands.push_back({beyond, showAlone(frame, frames)});
        beyond += 10;
    }
    return bands;
}

Node& donor(Layer& page, Point centre) { return page.picture("yellowP", partnerSize, centre); }

// Only the cell is returned. The key stays at its fixed place whatever `centre` is.
Node& bareDonor(Layer& page, Point centre) {
    auto& cell = page.picture("left", partnerSize, centre);
    // The key to the enzymes lies under the cells, where nothing that moves covers it.
    page.picture("enzymeKey", {172, 20}, at(-80, 40));
    return cell;
}

Node& recipient(Layer& page, Point centre) { return page.picture("blue", partnerSize, centre); }

Node& carrier(Layer& page, Point centre) { return page.picture("blueP", partnerSize, centre); }

// The centres lie 173 apart and the pictures are 177 wide, so their boxes overlap by 4 and no gap
// shows between the cells.
void touchingCells(Layer& page) {
    bareDonor(page, at(-80, -20));
    recipient(page, at(93, -20));
}

Node& pilus(Layer& page, Point centre) { return page.picture("pile", {65, 20}, centre); }

Nodes bridge(Layer& page) {
    return {page.insert(Shape::roundedRectangle(at(7, -19), {35, 20}, 8)).filledWith("class/img_3_1/pile2.png"),
            page.picture("pile2 open", channelBox, at(7, -19))};
}

// One entry for each step, all hidden. A joined step holds three pictures, neck first, and a
// parted step only the two halves.
std::vector<Nodes> bridgeClosing(Layer& page) {
    std::vector<Nodes> steps;
    for (int step = 1; step <= bridgeJoinedSteps + bridgePartedSteps; ++step) {
        const std::string name = "pile2 closing " + std::to_string(step);
        // The stretch of neck between the halves lies under them.
        Nodes pictures;
        if (step <= bridgeJoinedSteps)
            pictures.add(page.picture(name + " neck", {neckDrawn, channelBox.height}, at(7 + bridgeWaist, -19))
                             .scaled(neckTouching / neckDrawn, 1)
                             .hidden());
        pictures.add(page.picture(name + " donor", channelBox, at(7, -19)).hidden());
        pictures.add(page.picture(name + " recipient", channelBox, at(7, -19)).hidden());
        steps.push_back(pictures);
    }
    return steps;
}

Node& plasmid(Layer& page, Point centre) { return page.picture("plasmide2", {33, 31}, centre); }

Node& relaxosome(Layer& page, Point centre) { return page.picture("complex", {11, 10}, centre); }

namespace {
// From the strand's end to the centre of the enzyme that holds it.
constexpr Point shortOfTheEnd{-4.8, 0};
}

Node& relaxase(Layer& page, Point centre) { return page.picture("relaxase", {7, 7}, centre); }

// The pictures of the peeling draw the loose end at these places. In the nicked ring the cut end lies under the
// relaxosome; there the enzyme that holds it stands out at the relaxosome's side, and the end comes out into it.
Point relaxaseOnPeeling(double frame) {
    constexpr double firstFrameEnd = -3;
    // Frame -1 gives x = -10.4 and frame 0 gives -3 - 4.8 = -7.8, which is also where the line
    // below starts, so the enzyme does not jump as peeling begins. Frame 6, the last of the seven
    // peeling frames, gives 35.3 - 4.8 = 30.5.
    if (frame < 0) return at(std::lerp(-10.4, firstFrameEnd + shortOfTheEnd.x, frame + 1), -16.56);
    return at(std::lerp(firstFrameEnd, 35.3, frame / 6), -16.56) + shortOfTheEnd;
}

// A strand centred at (10, -15) puts the enzyme at (30.5, -16.56), just where the last peeling
// frame leaves it.
Point relaxaseOnPassed(Point strand) { return strand + Point{25.3, -1.56} + shortOfTheEnd; }

Nodes ledRoundFrames(Layer& page) {
    Nodes frames;
    for (int step = 1; step <= ledRoundSteps; ++step)
        frames.add(page.picture("led round " + std::to_string(step), {27, 26}, recipientRing).hidden());
    return frames;
}

// In degrees, with y pointing down: -90 is the top of the ring, and growing angles run clockwise.
double ledRoundAngle(int step) { return -90 + ledRoundStep * step; }

// `strand` must hold at least `ledRoundSteps` pictures, as `ledRoundFrames` makes them, because it
// is indexed by step.
Script leadRoundTheRing(Node& enzyme, const Nodes& strand, Millis quarter) {
    constexpr double degree = std::numbers::pi / 180;
    const Point offset = relaxaseEnteringTheRing - recipientRing;
    const double radius = std::hypot(offset.x, offset.y);
    // Three quarters of the ring's time for the whole way round, so that the enzyme keeps ahead of each frame's
    // far end while the frame fades in, and the strand it brings is never drawn beyond it.
    const Millis step = quarter * 3 / ledRoundSteps;
    Scripts steps;
    for (int number = 1; number <= ledRoundSteps; ++number) {
        const double angle = ledRoundAngle(number);
        // Along the bottom it keeps a little inside the strand, clear of the membrane just below the ring.
        const double r = radius - 1.5 * std::max(0.0, std::sin(angle * degree));
        // The last step uses the entry place itself, so that the enzyme ends exactly there and not
        // at a computed point near it.
        const Point onRing = number == ledRoundSteps ? relaxaseEnteringTheRing
                                                     : recipientRing + Point{r * std::cos(angle * degree),
                                                                             r * std::sin(angle * degree)};
        Node& drawn = strand[static_cast<std::size_t>(number - 1)];
        // The picture changes as the step starts, while the enzyme is still on its way. The first
        // step has no earlier picture to hide.
        Script reveal = number == 1 ? Script(show(drawn))
                                    : sequence(hide(strand[static_cast<std::size_t>(number - 2)]), show(drawn));
        steps.push_back(together(std::move(reveal), moveTo(enzyme, onRing).over(step)));
    }
    return sequence(std::move(steps));
}

Polymerases polymerases(Layer& page, Point inDonor, Point inRecipient) {
    return {page.picture("polymerase", {9, 11}, inDonor), page.picture("polymerase", {9, 11}, inRecipient)};
}

Node& peelingFrame(Layer& page, char letter) {
    return page.picture(std::string("18-") + letter, {84, 32}, at(0, -18)).hidden();
}

// The letters a to g stand for frames 0 to 6 of `relaxaseOnPeeling`.
Nodes peelingFrames(Layer& page) {
    Nodes frames;
    for (char letter = 'a'; letter <= 'g'; ++letter) frames.add(peelingFrame(page, letter));
    return frames;
}

Node& peelingStep(Layer& page, int number) {
    return page.picture("peel " + std::to_string(number), {84, 32}, at(0, -18)).hidden();
}

Node& passedStrand(Layer& page, Point centre) { return page.picture("RNA2", {53, 5}, centre); }

Node& keptStrand(Layer& page) { return page.picture("RNA1", {20, 20}, donorRing); }

// A lesson gets no letting-go pictures, so `letGoOfTheRing` is only for an end made with
// `isLesson` false.
TrailingEnd trailingEnd(Layer& page, bool isLesson) {
    const std::string stem = isLesson ? "trailing lesson " : "trailing activity ";
    const auto picture = [&](const std::string& name) -> Nodes {
        return page.picture(stem + name, {62, 14}, at(12, -14)).hidden();
    };
    TrailingEnd end;
    for (int step = 1; step <= 10; ++step) end.sliding.push_back(picture(std::to_string(step)));
    for (int step = 1; step <= 6; ++step) end.following.push_back(picture("following " + std::to_string(step)));
    if (!isLesson) {
        for (int step = 1; step <= 6; ++step)
            end.lettingGo.push_back(picture("letting go " + std::to_string(step)));
    }
    return end;
}

namespace {

/// Each picture in turn for an even share of `time`; the last stays if `keepsLast`.
Script inTurn(const std::vector<Nodes>& pictures, Millis time, bool keepsLast) {
    // There must be at least one picture, since the time is divided by their number. The division
    // rounds down: 500ms over 6 pictures gives 83ms for each.
    const Millis each = time / static_cast<int>(pictures.size());
    Scripts steps;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const bool isLast = i + 1 == pictures.size();
        // A last picture that is kept has no hold after it, so the script ends one share early:
        // ten pictures over 1000ms show the tenth at 900ms and finish there.
        steps.push_back(isLast && keepsLast ? show(pictures[i])
                                            : sequence(show(pictures[i]), hold(each), hide(pictures[i])));
    }
    return sequence(std::move(steps));
}

} // namespace

// Each picture is drawn for the end of its share of the time, a little ahead of the straight strand, so that the
// two overlap and never leave a gap between them.
Script TrailingEnd::slideIn(Millis time) const { return inTurn(sliding, time, true); }

Script TrailingEnd::followIn() const {
    // As long as the straight strand takes to go on as far as the last of these pictures has it.
    constexpr Millis time = 150ms;
    // Follows `slideIn`, which leaves its last picture showing. Six pictures get 25ms each, and
    // none is left at the end.
    return sequence(hide(sliding.back()), inTurn(following, time, false));
}

Script TrailingEnd::letGoOfTheRing(Millis time) const {
    return sequence(hide(sliding.back()), inTurn(lettingGo, time, false));
}

namespace {

// Takes effect at once. With no height left, the pictures would not be seen even if something
// showed them again.
Script flattened(const std::vector<Nodes>& pictures) {
    Nodes all;
    for (const Nodes& picture : pictures) all.add(picture);
    return together(hide(all), tween(all, {.yScale = 0}).atOnce());
}

} // namespace

// The two ways of ending exclude each other, so each of these puts away the pictures that belong
// to the other way.
Script TrailingEnd::goneByFeeding() const { return flattened(lettingGo); }
Script TrailingEnd::goneByLettingGo() const { return flattened(following); }

Node& ringFrame(Layer& page, int number, Point centre) {
    return page.picture("18-" + std::to_string(number), {27, 26}, centre).hidden();
}

Nodes ringFrames(Layer& page, int count, Point centre) {
    Nodes frames;
    for (int number = 1; number <= count; ++number) frames.add(ringFrame(page, number, centre));
    return frames;
}

Node& ringClosing(Layer& page, Point centre) { return page.picture("18-4 closing", {27, 26}, centre).hidden(); }

// Timed to run beside `buildUp` on the same frames: with four frames at 500ms it waits 1500ms,
// then fades in together with the fourth. It needs at least one frame.
Script closeWithLastFrame(const Nodes& frames, Node& closing, Millis each) {
    return sequence(hold(each * static_cast<int>(frames.size() - 1)), fadeIn(closing).over(each));
}

Node& strandToCopy(Layer& page, Point centre) { return passedStrand(page, centre).masked(G_mask256_256, {150, 0}); }

// The targets are worked out from where the strand and its mask are at the time of the call, so
// place the strand first. The mask offset shrinks by as much as the strand advances: from 150 it
// goes to 95.
Motion feedIn(Node& strand) {
    constexpr double travel = 55;
    return tween(strand, {.x = strand.position.x + travel, .maskX = strand.maskOffset.x - travel});
}

// The closing picture comes only after the strand has stopped, and the strand is not hidden.
Script feedInAndClose(Node& strand, Node& closing) { return sequence(feedIn(strand), show(closing)); }

// Ends where `leftoversOfCopying` draws the relaxosome, so the two places must be changed
// together.
Motion letGo(Node& relaxosome) { return moveTo(relaxosome, at(-27, 1)).over(300ms); }

Partners partners(Layer& page) {
    constexpr Point recipientAt = at(93, -19);
    // A braced list is evaluated from left to right, so this order is also the stacking: the cells
    // lie lowest, then the markers, the bridge and the new plasmid.
    return {
        donor(page, at(-80, -19)),
        recipient(page, recipientAt),
        page.picture("blue markers", partnerSize, recipientAt).hidden(),
        bridge(page),
        page.picture("RNA4", {33, 32}, at(50, 0)).masked(Mask::fromPicture("class/img_3_1/RNA3.png"), {}, 0.25)};
}

Leftovers leftoversOfCopying(Layer& page, const Partners& cells) {
    auto& emptyDonor = page.picture("yellowEmpty", partnerSize, cells.donor.position);
    // The empty donor has just been laid over everything, so the bridge and the new plasmid are
    // lifted back above it.
    for (Node& part : cells.bridge) part.toFront();
    cells.newPlasmid.toFront();
    auto& spot = page.picture("nickingSpot", {31, 31}, nickingPlace);
    auto& ring = plasmid(page, donorRing);
    auto& cutter = relaxosome(page, at(-27, 1));
    // The recipient's plasmid lies a little nearer the channel than on the page before; its polymerase with it.
    const Polymerases builders = polymerases(page, at(-25, -28), cells.newPlasmid.position + Point{1, -10});
    auto& key = page.picture("enzymeKey", {172, 20}, at(-80, 40));
    return {emptyDonor, ring, {spot, cutter, builders.inDonor, builders.inRecipient, key}};
}

} // namespace sporivex::binary
