// Plasmids, and how a donor passes one to another bacterium.

#include "class/Binary/scenes/bacteria.h"
#include "class/chapters.h"
#include "class/furrow.h"

#include <algorithm>

namespace sporivex::binary {
namespace {

constexpr double donorX = -130;
constexpr double carrierY = 30;
constexpr double recipientY = -90;
/// Where the pilus stands when it is put out, and when it touches a neighbor.
constexpr Pose pilusOut{.x = _CX - 36};
constexpr Pose pilusTouching{.x = _CX - 28};

/// The donor at the given height, facing one cell with the plasmid and one without. Answers the donor.
Node& donorAndNeighbors(Layer& page, double donorY) {
    auto& cell = donor(page, at(donorX, donorY));
    carrier(page, at(88, carrierY));
    recipient(page, at(88, recipientY));
    return cell;
}

Lesson c_3_1_13() {
    auto page = LearnPage::make(folder);
    page->picture("bacteria", {382, 268}, middle);
    page->script(hold().after(1s));

    return {std::move(page),
            "Fission makes identical cells, yet bacteria do vary. Their DNA can change by chance, or mutate, "
            "and they can gain genes from other bacteria.",
            "3.1.13"};
}

Lesson c_3_1_13_2() {
    auto page = LearnPage::make(folder);
    page->picture("bacteria", {382, 268}, middle);
    auto& ring = page->picture("plasmide", {48, 48}, at(-123, -19)).scaled(0.8);

    page->script(sequence(beside(loop(scaleTo(ring, 1.2).over(600ms), scaleTo(ring, 0.8).over(600ms))),
                          hold().after(1500ms)));

    return {std::move(page),
            "The nucleoid holds the full set of genes the cell needs. Many bacteria also carry plasmids: "
            "small rings of extra DNA.",
            "3.1.13-2"};
}

Lesson c_3_1_14() {
    auto page = LearnPage::make(folder);
    page->picture("cell", {378, 187}, middle);
    page->picture("plasid", {69, 69}, at(-95, 12));
    auto& litPlasmid = page->picture("plasmidH", {69, 69}, at(-95, 12)).hidden();
    page->picture("proteins", {366, 245}, at(-8, -31));
    auto& litCoat = page->picture("proteinsH", {366, 245}, at(-8, -31)).hidden();
    const auto flash = [](Node& light) {
        return sequence(fadeIn(light).after(500ms).over(300ms), fadeOut(light).over(200ms));
    };

    page->script(sequence(beside(loop(flash(litPlasmid), flash(litCoat))), hold().after(2s)));

    return {std::move(page),
            "Plasmid genes can be very useful. This one codes for a protein coat that keeps out an antibiotic, "
            "a drug that kills bacteria. The cell is resistant.",
            "3.1.14"};
}

Lesson c_3_1_15() {
    auto page = LearnPage::make(folder);
    donorAndNeighbors(*page, -25);
    page->script(hold().after(1s));

    return {std::move(page),
            "A donor (yellow) can pass a copy of its plasmid to a recipient, a cell without one, like the top "
            "blue cell. This is conjugation. It shares genes but makes no new cell.",
            "3.1.15"};
}

Lesson c_3_1_16() {
    auto page = LearnPage::make(folder);
    auto& tube = pilus(*page, at(-80, -25));
    donorAndNeighbors(*page, -25);

    page->script(tween(tube, pilusOut).after(1s));

    return {std::move(page),
            "The donor puts out a pilus, a thin tube of protein, to reach for a nearby cell that might take a copy "
            "of its plasmid.",
            "3.1.16"};
}

Lesson c_3_1_16_2() {
    auto page = LearnPage::make(folder);
    auto& tube = pilus(*page, at(-36, -25));
    auto& cell = donorAndNeighbors(*page, -25);

    page->script(sequence(tween({tube, cell}, {.y = _CY + carrierY}).after(1s),
                          tween(tube, pilusTouching),
                          tween(tube, pilusOut).after(500ms)));

    return {std::move(page),
            "On contact, proteins on the other cell's surface show whether it already has the plasmid. The red "
            "ones on the lower cell show that it does.",
            "3.1.16-2"};
}

Lesson c_3_1_16_3() {
    auto page = LearnPage::make(folder);
    auto& tube = pilus(*page, at(-36, carrierY));
    auto& cell = donorAndNeighbors(*page, carrierY);

    page->script(sequence(tween({tube, cell}, {.y = _CY + recipientY}).after(1500ms), tween(tube, pilusTouching)));

    return {
        std::move(page),
        "If a cell already has the plasmid, the process stops there. The donor conjugates only with a cell that "
        "lacks it.",
        "3.1.16-3"};
}

Lesson c_3_1_17() {
    auto page = LearnPage::make(folder);
    auto& tube = pilus(*page, at(-46, -66));
    auto& cell = donor(*page, at(-97, -66));
    recipient(*page, at(110, 26));

    // The page opens on the cells as the page before left them, laid over this page's own on a backdrop like the
    // stage's: the cell with the plasmid goes, and the donor and the cell without one glide to where this page
    // has them; then the backdrop and the cells on it go at once, lying exactly on this page's own.
    const Nodes before{page->picture("imgGUI/sceneBackground", {570, 360}, at(0, 0)),
                       pilus(*page, at(-28, recipientY)),
                       donor(*page, at(donorX, recipientY)),
                       carrier(*page, at(88, carrierY)),
                       recipient(*page, at(88, recipientY))};
    constexpr Millis glide = 500ms;
    const Script restaging = sequence(together(fadeOut(before[3]).after(100ms).over(300ms),
                                               moveTo(before[1], at(-46, -66)).after(300ms).over(glide),
                                               moveTo(before[2], at(-97, -66)).after(300ms).over(glide),
                                               moveTo(before[4], at(110, 26)).after(300ms).over(glide)),
                                      hide(before));

    page->script(together(
        sequence(tween({tube, cell}, {.y = _CY + 26}).after(1s), tween(tube, {.x = _CX}).after(500ms)), restaging));

    return {std::move(page),
            "The donor settles beside this blue cell, which has no plasmid, and grips it with its pilus, to draw "
            "the two cells together so that a channel can join their cytoplasms.",
            "3.1.17"};
}

Lesson c_3_1_18() {
    auto page = LearnPage::make(folder, closeUp);
    pilus(*page, at(0, -20));
    auto& giver = bareDonor(*page, at(-97, -20));
    auto& taker = recipient(*page, at(110, -20));
    auto& ring = plasmid(*page, at(-136, 0));
    // The same ring with one strand cut, under the relaxosome that cuts it.
    auto& nicked = page->picture("nicked", {33, 31}, nickingPlace).hidden();
    // The part of the relaxosome that cut the strand holds on to the cut end.
    auto& holder = relaxase(*page, relaxaseOnPeeling(-1)).hidden();
    auto& cutter = relaxosome(*page, at(-34, -17));
    const Polymerases builders = polymerases(*page, at(-37, -45), at(78, -10));
    const Nodes channel = bridge(*page).hidden();
    // The channel opens as the page after closes it, the other way round: pictures shown in turn while it fades
    // in, each half bulging out of its own cell until the two meet and the neck widens, so that the cells' walls
    // never show through a half-clear channel as if they still stood across it. The bridge, a shape that no mask
    // hides, lies flat meanwhile, as it does on the page after once it has closed.
    std::vector<Nodes> opening = bridgeClosing(*page);
    std::reverse(opening.begin(), opening.end());
    Node& bridgeShape = channel.first();
    const Script opens = sequence(tween(bridgeShape, {.yScale = 0}).atOnce(),
                                  furrow::stepThrough(channel, opening, 500ms),
                                  tween(bridgeShape, {.yScale = 1}).atOnce());

    page->script(
        sequence(together(moveBy({giver, ring, cutter, builders.inDonor}, {17, 0}).after(1s),
                          moveBy({taker, builders.inRecipient}, {-17, 0}).after(1s)),
                 together(fadeIn(channel), opens),
                 together(moveTo(ring, nickingPlace).over(1s), moveTo(builders.inDonor, at(-25, -28)).over(1s)),
                 // Once the plasmid is in the relaxosome's grip, the nick opens: this runs on past the end.
                 beside(crossFade(ring, nicked, {.delay = 150ms, .out = 400ms, .in = 100ms}),
                        fadeIn(holder).after(150ms).over(100ms))));

    return {std::move(page),
            "The plasmid moves into the dashed ring, where a group of proteins called the relaxosome (green) "
            "nicks it: it cuts one of its two DNA strands and holds on to the cut end.",
            "3.1.18"};
}

Lesson c_3_1_18_2() {
    auto page = LearnPage::make(folder, closeUp);
    touchingCells(*page);
    auto& ring = plasmid(*page, nickingPlace);
    // The ring as the page before left it: already nicked.
    auto& nicked = page->picture("nicked", {33, 31}, nickingPlace).hidden();
    auto& cutter = relaxosome(*page);
    const Polymerases builders = polymerases(*page);
    bridge(*page);
    const Nodes frames = peelingFrames(*page);
    constexpr CrossFade quickly{.out = 120ms, .in = 120ms};
    // In place of each fade from one frame to the next, pictures between the two are shown in turn, so that
    // there is one strand at every moment.
    const Nodes peeled{nicked, frames};
    constexpr int between = 2;
    Scripts peeling;
    for (std::size_t fade = 0; fade + 1 < peeled.size(); ++fade) {
        std::vector<Nodes> steps;
        for (int step = 1; step <= between; ++step) {
            const auto number = static_cast<int>(fade) * between + step;
            steps.emplace_back(Nodes{peelingStep(*page, number)});
        }
        peeling.push_back(furrow::stepThrough(peeled, steps, quickly.out));
    }
    // The last frame and the strands that take its place are drawn alike; while one fades into the other, a copy
    // of the frame stands in for both, so that the ring does not pale between them.
    auto& standIn = peelingFrame(*page, 'g');
    auto& passed = passedStrand(*page, at(10, -15)).hidden();
    auto& kept = keptStrand(*page).hidden();
    const TrailingEnd trailing = trailingEnd(*page, true);
    // The enzyme that holds the cut end rides it out of the relaxosome, which is drawn over it as on the
    // activities, and through the channel.
    auto& holder = relaxase(*page, relaxaseOnPeeling(-1));
    cutter.toFront();
    builders.inDonor.toFront();
    Scripts riding;
    for (std::size_t fade = 0; fade + 1 < peeled.size(); ++fade) {
        for (int step = 1; step <= between; ++step) {
            const double frame = static_cast<double>(fade) - 1 + step / (between + 1.0);
            riding.push_back(moveTo(holder, relaxaseOnPeeling(frame)).atOnce());
            riding.push_back(hold(quickly.out / between));
        }
    }
    riding.push_back(moveTo(holder, relaxaseOnPeeling(6)).atOnce());
    constexpr Point passedTo = at(31, -11);

    page->script(sequence(
        hide(ring),
        show(nicked),
        hold(1s),
        together(flipThrough(peeled, quickly), sequence(std::move(peeling)), sequence(std::move(riding))),
        together(crossFade(frames.last(), {passed, kept}, quickly),
                 furrow::stepThrough({frames.last(), passed, kept}, {{standIn}}, quickly.out)),
        // The strand's trailing end stays in the donor's ring, so that it slides in as one strand.
        together(moveTo(passed, passedTo), moveTo(holder, relaxaseOnPassed(passedTo)), trailing.slideIn(500ms))));

    return {std::move(page),
            "The two strands separate. Led by the green enzyme on its cut end, the nicked strand passes through "
            "the channel into the recipient. The other stays in the donor.",
            "3.1.18-2"};
}

Lesson c_3_1_18_3() {
    auto page = LearnPage::make(folder, closeUp);
    touchingCells(*page);
    auto& wholeRing = ringFrame(*page, 4, donorRing);
    auto& cutter = relaxosome(*page);
    const Polymerases builders = polymerases(*page);
    bridge(*page);
    constexpr Point passedAt = at(31, -11);
    auto& passed = strandToCopy(*page, passedAt);
    keptStrand(*page);
    const TrailingEnd trailing = trailingEnd(*page, true);
    auto& holder = relaxase(*page, relaxaseOnPassed(passedAt));
    const Nodes inDonor{ringFrames(*page, 3, donorRing), wholeRing};
    const Nodes inRecipient = ringFrames(*page, 4, recipientRing);
    const Nodes ledRound = ledRoundFrames(*page);
    // The donor's ring closes as its last frame fades in; the recipient's once the strand is all in.
    auto& donorClosing = ringClosing(*page, donorRing);
    auto& recipientClosing = ringClosing(*page, recipientRing);
    // As the page before ended: the relaxosome over the strand's trailing end. The enzyme on the leading end is
    // drawn over the new ring, as on the page after.
    cutter.toFront();
    holder.toFront();
    for (Node& builder : builders.both()) builder.toFront();

    // The page opens as the one before ended, the strand's trailing end still in the donor's ring; it lets go and
    // follows the strand in.
    page->script(
        sequence(trailing.asSlid(),
                 hold(500ms),
                 beside(letGo(cutter), together(feedInAndClose(passed, recipientClosing), trailing.followIn())),
                 together(buildUp(inDonor, 150ms),
                          closeWithLastFrame(inDonor, donorClosing, 150ms),
                          buildUp(inRecipient, 150ms),
                          leadRoundTheRing(holder, ledRound, 150ms))));

    return {std::move(page),
            "While the green enzyme leads the passed strand round into a ring, DNA polymerase (blue) builds each "
            "plasmid a second, complementary (matching) strand.",
            "3.1.18-3"};
}

Lesson c_3_1_19() {
    auto page = LearnPage::make(folder, closeUp);
    const Partners cells = partners(*page);
    // The page opens as the page before ends. The enzymes and their key fade as the channel closes, and the
    // donor's plasmid drifts back from where it was copied to where it rests.
    const Leftovers left = leftoversOfCopying(*page, cells);
    const std::vector<Nodes> steps = bridgeClosing(*page);
    // The enzyme that closed the recipient's new ring goes with the others.
    auto& holder = relaxase(*page, relaxaseEnteringTheRing - recipientRing + cells.newPlasmid.position);

    // The channel closes: pictures shown in turn over it pinch its neck in between the walls and draw each half
    // back into its own cell, so that it never becomes a bar across both walls.
    page->script(sequence(together(sequence(tween(cells.bridge, {.yScale = 0.15}).after(500ms).over(225ms),
                                            tween(cells.bridge, {.yScale = 0}).over(75ms),
                                            hide(cells.bridge)),
                                   sequence(hold(500ms), hide(cells.bridge), furrow::stepThrough({}, steps, 300ms)),
                                   // The enzymes let go and are gone before the ring moves off.
                                   fadeOut(left.fading.afterFirst()).after(200ms).over(300ms),
                                   fadeOut(holder).after(200ms).over(300ms),
                                   fadeOut(left.spot()).after(200ms).over(500ms),
                                   moveTo(left.ring, besideDonorRest).after(500ms).over(300ms),
                                   moveTo(left.spot(), spotWithRingAt(besideDonorRest)).after(500ms).over(300ms)),
                          // Now that the recipient has the plasmid, it makes the red surface proteins that tell
                          // other donors so, as the carrier on the earlier page showed them.
                          together(moveBy({cells.donor, left.emptyDonor}, {-25, 0}).after(500ms).over(1s),
                                   moveBy(cells.recipientSide(), {25, 0}).after(500ms).over(1s),
                                   fadeIn(cells.markers).after(500ms).over(1s),
                                   moveTo(left.ring, donorRingRests - Point{25, 0}).after(500ms).over(1s))));

    return {std::move(page),
            "The cells part. Both now carry the plasmid, and both show its red surface proteins. Both can be "
            "donors, so antibiotic resistance spreads fast.",
            "3.1.19"};
}

} // namespace

Chapter conjugationLessons() {
    return {PAGE(c_3_1_13),
            PAGE(c_3_1_13_2),
            PAGE(c_3_1_14),
            PAGE(c_3_1_15),
            PAGE(c_3_1_16),
            PAGE(c_3_1_16_2),
            PAGE(c_3_1_16_3),
            PAGE(c_3_1_17),
            PAGE(c_3_1_18),
            PAGE(c_3_1_18_2),
            PAGE(c_3_1_18_3),
            PAGE(c_3_1_19)};
}

} // namespace sporivex::binary
