// The student passes a plasmid from a donor to a recipient.

#include "class/Binary/scenes/bacteria.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sporivex::binary {
namespace {

/// Where the two cells and the donor's caption stand once they have met.
constexpr Point donorPlace = at(-105, -28);
constexpr Point recipientPlace = at(102, -28);
constexpr Point captionPlace = at(-107, 24);
/// A pulled picture follows the finger for less than this.
constexpr double longestPull = 30;
/// How far the recipient is pulled before the channel's neck has pinched in to its thinnest. It stays joined until
/// the pull passes the threshold, so that the cells are shown parted only where letting go parts them; a pull that
/// comes back short of it joins them again. The two cells are never drawn joined by a long stretched tube, which
/// would read as one cell dividing, or as their cytoplasm shared.
constexpr double channelThinnestBy = 18;
/// Past how far a pull parts the cells when it is let go, and how far on its neck has parted and drawn back.
constexpr double partsPast = 20;
constexpr double partedBy = 26;
/// How long the channel takes to part and draw back into the cells once the pull has been let go past the
/// threshold: within the bridge's fade.
constexpr Millis channelParting = 330ms;
/// How far the neck between the halves runs on under each half.
constexpr double neckUnderHalves = 1.5;

Node& donorCaption(Layer& page, Point centre) { return page.caption("donor bacterium", 14, centre); }

Activity c_3_2_06() {
    auto page = InteractionPage::make(folder);
    auto& giver = donor(*page, at(-103, 14));
    auto& taker = recipient(*page, at(77, -80));
    auto& caption = donorCaption(*page, at(-105, 66));

    page->traceReleases([&giver, &taker](const Touch&) {
        const Point apart = taker.position - giver.position;
        printNumbers({std::abs(apart.x), std::abs(apart.y)});
    });
    page->dragToTarget({taker, Slot::around(giver.position, {150, 60})},
                       together(moveTo(giver, donorPlace).over(150ms),
                                moveTo(taker, recipientPlace).over(150ms),
                                moveTo(caption, captionPlace).over(150ms)),
                       {.glideHome = 150ms});

    return {std::move(page),
            "Now for conjugation. The blue recipient has no plasmid. Drag it onto the yellow donor and let go: the "
            "two cells line up side by side.",
            "3.2.6"};
}

Activity c_3_2_07() {
    auto page = InteractionPage::make(folder);
    constexpr Point home = at(-34, -27);
    auto& tube = pilus(*page, home);
    donor(*page, donorPlace);
    recipient(*page, recipientPlace);
    donorCaption(*page, captionPlace);
    const auto extend = [&tube, home](double dx) -> Script {
        if (dx < 0 || dx >= longestPull) return {};
        return moveTo(tube, home + Point{dx, 0}).atOnce();
    };

    page->opening(blink(tube, 0.5, 1, 250ms));
    page->pullPast({{.handle = tube, .threshold = rightwardBy(25), .feedback = extend}},
                   sequence(stop(tube), show(tube), hold(500ms)));

    return {std::move(page),
            "Touch the blinking pilus at the donor's right end. Drag it right until it touches the recipient, "
            "then a finger's width farther.",
            "3.2.7"};
}

Activity c_3_2_08() {
    auto page = InteractionPage::make(folder, closeUp);
    touchingCells(*page);
    auto& ring = plasmid(*page, at(-119, 0));
    bridge(*page);
    relaxosome(*page);
    polymerases(*page);

    page->dragToTarget(
        {ring, Slot::around(nickingPlace, {10, 10})}, moveTo(ring, nickingPlace).over(200ms), {.glideHome = 200ms});

    return {std::move(page),
            "Drag the pink plasmid to the green relaxosome. It runs ahead of your finger, so let go when the "
            "plasmid is in the middle of the dashed ring.",
            "3.2.8"};
}

Activity c_3_2_08_2() {
    auto page = InteractionPage::make(folder, closeUp);
    touchingCells(*page);
    auto& ring = plasmid(*page, nickingPlace);
    bridge(*page);
    auto& nicked = peelingFrame(*page, 'a');
    auto& holder = relaxase(*page, relaxaseOnPeeling(0)).hidden();
    relaxosome(*page);
    polymerases(*page);

    page->tapToAdvance(ring,
                       together(crossFade(ring, nicked, {.out = 200ms, .in = 200ms}), fadeIn(holder).over(200ms)));

    return {std::move(page),
            "Tap the plasmid to make the green relaxosome nick one of its two strands. Part of it holds on to the "
            "cut end.",
            "3.2.8-2"};
}

Activity c_3_2_08_3() {
    auto page = InteractionPage::make(folder, closeUp);
    touchingCells(*page);
    bridge(*page);
    const Nodes frames = peelingFrames(*page);
    frames.first().faded(1);
    auto& peeled = frames.last();
    // The trailing end lies under the strand: while the strand glides on, each picture of the end runs a little
    // ahead of it, and its round tip must not lie over the strand's first stretch.
    const TrailingEnd trailing = trailingEnd(*page, false);
    auto& passed = passedStrand(*page, at(10, -15)).hidden();
    auto& kept = keptStrand(*page).hidden();
    auto& holder = relaxase(*page, relaxaseOnPeeling(0));
    relaxosome(*page);
    polymerases(*page);
    auto& handle = page->hitCircle(at(-13, -18), 30);

    std::vector<Band> bands = bandsShowingAlone(frames, 10);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i].shows =
            together(bands[i].shows, moveTo(holder, relaxaseOnPeeling(static_cast<double>(i) + 1)).atOnce());
    }
    constexpr Point passedTo = at(32, -10);
    // After a short drag the loose end goes back to the ring with the handle, where the next press finds it.
    const Script backInTheRing =
        together(showAlone(frames.first(), frames), moveTo(holder, relaxaseOnPeeling(0)).atOnce());
    page->dragToScrub(
        {{.grips = {{handle, Direction::right}}, .bands = bands, .lastFrame = peeled, .fellShort = backInTheRing}},
        // The strand's trailing end stays in the donor's ring, so that it slides in as one strand.
        sequence(hide(peeled),
                 show({passed, kept}),
                 together(moveTo(passed, passedTo),
                          moveTo(holder, relaxaseOnPassed(passedTo)),
                          trailing.slideIn(500ms))));

    return {std::move(page),
            "Drag the loose end of the nicked strand to the right, through the channel and far into the recipient. "
            "The green enzyme on that end leads it across.",
            "3.2.8-3"};
}

Activity c_3_2_09() {
    auto page = InteractionPage::make(folder, closeUp);
    touchingCells(*page);
    bridge(*page);
    constexpr Point passedAt = at(32, -10);
    // Under the strand, as on the page before.
    const TrailingEnd trailing = trailingEnd(*page, false);
    auto& passed = strandToCopy(*page, passedAt);
    keptStrand(*page);
    const Nodes inDonor = ringFrames(*page, 4, donorRing);
    const Nodes inRecipient = ringFrames(*page, 4, recipientRing);
    const Nodes ledRound = ledRoundFrames(*page);
    // The donor's ring closes as its last frame fades in; the recipient's once the strand is all in.
    auto& donorClosing = ringClosing(*page, donorRing);
    auto& recipientClosing = ringClosing(*page, recipientRing);
    auto& holder = relaxase(*page, relaxaseOnPassed(passedAt));
    auto& cutter = relaxosome(*page);
    polymerases(*page);

    page->tapEach(
        // Once the donor's ring is whole, the strand's trailing end has let go of it and left the channel, whether
        // or not the recipient has begun to take the strand in; taken in first, the end follows the strand in.
        {{inDonor.last().faded(hitAreaAlpha).named("a"),
          together(buildUp(inDonor, 100ms),
                   closeWithLastFrame(inDonor, donorClosing, 100ms),
                   letGo(cutter),
                   trailing.goneByLettingGo(),
                   trailing.letGoOfTheRing(300ms))},
         {inRecipient.last().faded(hitAreaAlpha).named("b"),
          together(buildUp(inRecipient, 100ms),
                   feedInAndClose(passed, recipientClosing),
                   trailing.goneByFeeding(),
                   trailing.followIn(),
                   leadRoundTheRing(holder, ledRound, 100ms))}},
        hold(800ms));
    // The page opens as the one before ended, the strand's trailing end still in the donor's ring.
    page->opening(trailing.asSlid());

    return {std::move(page),
            "Tap inside the dashed ring. Then tap just below the blue DNA polymerase in the recipient. Each "
            "cell builds a complementary strand.",
            "3.2.9"};
}

Activity c_3_2_10() {
    auto page = InteractionPage::make(folder, closeUp);
    const Partners cells = partners(*page);
    const Leftovers left = leftoversOfCopying(*page, cells);
    const std::vector<Nodes> closingSteps = bridgeClosing(*page);
    const double channelX = cells.bridge.first().position.x;
    const auto cellsAt = [cells,
                          donorX = cells.donor.position.x,
                          recipientX = cells.recipient.position.x,
                          plasmidX = cells.newPlasmid.position.x](double dx, Millis glide) {
        const auto slide = [glide](Node& node, double x) {
            const Motion motion = tween(node, {.x = x}).over(glide);
            return glide == 0ms ? motion.atOnce() : motion;
        };
        return together(slide(cells.donor, donorX - dx),
                        slide(cells.recipient, recipientX + dx),
                        slide(cells.markers, recipientX + dx),
                        slide(cells.newPlasmid, plasmidX + dx));
    };
    // While the finger is down the neck pinches in as the cells draw apart, and past the threshold it parts and
    // each half draws back into its own cell: 0 is the open channel, 1 to `bridgeJoinedSteps` the neck ever
    // thinner, then the steps of its parting, and -1 none.
    const auto pinchedAt = [](double dx) {
        if (dx <= partsPast) {
            return static_cast<int>(
                std::lround(std::min(dx, channelThinnestBy) / channelThinnestBy * bridgeJoinedSteps));
        }
        const int parting = static_cast<int>((dx - partsPast) / (partedBy - partsPast) * bridgePartedSteps);
        const int step = bridgeJoinedSteps + 1 + parting;
        return step > bridgeJoinedSteps + bridgePartedSteps ? -1 : step;
    };
    // The channel at one of its steps (0 open, -1 gone, drawn back into both cells), on cells drawn apart by dx.
    // Each half goes with its cell, so that its membrane stays on that cell's own; while they are joined, the
    // stretch of neck under them is drawn out to fill the gap between their waists.
    // The channel's pictures placed for cells drawn apart by dx, gliding there in `glide`: each half goes with its
    // cell, so that its membrane stays on that cell's own, and the stretch of neck under them is drawn out to fill
    // the gap between their waists.
    const auto channelPlacedAt = [closingSteps, channelX](double dx, Millis glide) {
        const auto to = [glide](Node& node, const Pose& pose) {
            const Motion motion = tween(node, pose).over(glide);
            return glide == 0ms ? motion.atOnce() : motion;
        };
        Scripts placing;
        int number = 1;
        for (const Nodes& step : closingSteps) {
            if (number <= bridgeJoinedSteps) {
                const double reach = std::max(neckTouching, 2 * dx + 2 * neckUnderHalves);
                placing.push_back(to(step.first(), {.xScale = reach / neckDrawn}));
            }
            placing.push_back(to(step[step.size() - 2], {.x = channelX - dx}));
            placing.push_back(to(step.last(), {.x = channelX + dx}));
            ++number;
        }
        return together(std::move(placing));
    };
    // One step of the channel shown: 0 the open channel, -1 none, drawn back into both cells.
    const auto channelShown = [cells, closingSteps](int shown) {
        Scripts showing{tween(cells.bridge, {.alpha = shown == 0 ? 1.0 : 0.0}).atOnce()};
        int number = 1;
        for (const Nodes& step : closingSteps) showing.push_back(number++ == shown ? show(step) : hide(step));
        return together(std::move(showing));
    };
    const auto channelAt = [channelPlacedAt, channelShown](double dx, int shown) {
        return together(channelPlacedAt(dx, 0ms), channelShown(shown));
    };
    Nodes channelPictures;
    for (const Nodes& step : closingSteps) channelPictures.add(step);
    // How far the cells were last drawn apart, so that a pull that falls short can bring the channel back
    // through the pictures it closed through, in reverse, as the cells glide together.
    const auto pulled = std::make_shared<double>(0.0);
    const auto follow = [cellsAt, channelAt, pinchedAt, pulled](double dx) {
        if (dx <= 0 || dx >= longestPull) return Script();
        *pulled = dx;
        return together(cellsAt(dx, 0ms), channelAt(dx, pinchedAt(dx)));
    };
    // The halves glide home with their cells, and the channel opens by steps as they go.
    const auto glideBack = [&host = *page, cellsAt, channelPlacedAt, channelShown, pinchedAt, pulled] {
        constexpr int steps = 5;
        constexpr Millis glide = 100ms;
        Scripts reopening;
        for (int step = 1; step <= steps; ++step) {
            const double dx = *pulled * (steps - step) / steps;
            reopening.push_back(sequence(hold(glide / steps), channelShown(pinchedAt(dx))));
        }
        *pulled = 0;
        host.run(together(cellsAt(0, glide), channelPlacedAt(0, glide), sequence(std::move(reopening))));
    };
    // Let go past the threshold, the neck pinches on to its thinnest, parts, and each half draws back into its
    // own cell, where the cells stand: where the last move they followed left them. A flick that no move was
    // followed in leaves the open channel fading: it is folded away under the first picture of it closing, or it
    // would show as a bar across both walls.
    const auto part = [&host = *page, cells, channelAt, pinchedAt, pulled] {
        constexpr int last = bridgeJoinedSteps + bridgePartedSteps;
        // A pull that had already parted the neck leaves it where it was, or gone.
        const int shown = pinchedAt(*pulled);
        const int from = shown < 0 ? last : shown;
        const Millis each = channelParting / (last + 1 - from);
        Scripts parting;
        for (int step = from + 1; step <= last + 1; ++step)
            parting.push_back(sequence(hold(each), channelAt(*pulled, step > last ? -1 : step)));
        parting.front() =
            together(parting.front(), sequence(hold(each), tween(cells.bridge, {.yScale = 0}).atOnce()));
        host.run(sequence(std::move(parting)));
    };

    // The page opens as the page before ends: the enzymes and their key fade, and the donor's plasmid drifts back
    // to where it rests, where the donor's own then stands in for it; a press settles them at once.
    // The enzyme that closed the recipient's new ring goes with the others.
    auto& holder = relaxase(*page, relaxaseEnteringTheRing - recipientRing + cells.newPlasmid.position);
    Nodes leftover = left.fading;
    leftover.add(left.ring);
    leftover.add(left.emptyDonor);
    leftover.add(holder);
    const Script settled = hide(leftover);
    page->opening(sequence(together(fadeOut(left.fading.afterFirst()).after(150ms).over(250ms),
                                    fadeOut(holder).after(150ms).over(250ms),
                                    fadeOut(left.spot()).after(150ms).over(250ms),
                                    moveTo(left.spot(), spotWithRingAt(besideDonorRest)).after(150ms).over(250ms),
                                    sequence(moveTo(left.ring, besideDonorRest).after(150ms).over(250ms),
                                             moveTo(left.ring, donorRingRests).over(450ms))),
                           settled));

    page->pullPast(
        {{.handle = cells.recipient,
          .threshold = rightwardBy(partsPast),
          .feedback = follow,
          .pressed = sequence(stop(leftover),
                              settled,
                              stop({cells.donor, cells.markers, cells.newPlasmid}),
                              stop(channelPictures),
                              cellsAt(0, 0ms),
                              channelAt(0, 0)),
          .fellShort = call(glideBack)}},
        // As the cells part, the recipient shows the red surface proteins of a cell that has the plasmid.
        together(fadeOut(cells.bridge), fadeIn(cells.markers).over(500ms), call(part)));

    return {std::move(page),
            "Both cells now have the plasmid. Drag the blue cell to the right to part it from the donor. Then it "
            "shows the plasmid's red surface proteins, as the donor does.",
            "3.2.10"};
}

} // namespace

Chapter conjugationActivities() {
    return {PAGE(c_3_2_06),
            PAGE(c_3_2_07),
            PAGE(c_3_2_08),
            PAGE(c_3_2_08_2),
            PAGE(c_3_2_08_3),
            PAGE(c_3_2_09),
            PAGE(c_3_2_10)};
}

} // namespace sporivex::binary
