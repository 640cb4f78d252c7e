// The student divides a bacterium, step by step.

#include "class/Binary/scenes/bacteria.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sporivex::binary {
namespace {

constexpr DragOptions upAndDown{.glideHome = 200ms, .axis = Axis::y};
constexpr Point besideFirstLoop = at(28, -28);
constexpr Size openCellSize{272, 134};
/// The free loop is drawn touching the membrane only while letting go attaches it, that is while it is raised by
/// more than `attachesAbove` and less than `attachesBelow`. There the pictures of it pressed there are shown in
/// turn, its crest drawn up to the anchor until `pressedUntil`, where it hangs as it will once attached; from
/// `comesAwayFrom` on, as the finger goes on past the place, its crest comes away again by the same pictures.
constexpr double attachesAbove = 15;
constexpr double attachesBelow = 30;
constexpr double pressedUntil = 19;
constexpr double comesAwayFrom = 26;
constexpr int pressedSteps = 12;
/// Raised by this much the plain loop would come to the membrane. Short of the place where letting go attaches
/// it, the loop follows the finger and then slows, coming as close as `closestClear` just as the place is reached,
/// so that it meets the first of the pictures pressed there without a jump; past the place it stays there too.
constexpr double reachesMembrane = 10;
constexpr double closestClear = reachesMembrane - 0.2;
/// How far down the free loop goes before it comes to the membrane below.
constexpr double restsBelow = 9;
constexpr Point onPlasmid = at(-115, -2);

/// How far up the free loop is drawn, not touching the membrane, when the finger has raised it by `raised`.
double drawnClearAt(double raised) {
    // It follows the finger until it has as far to go as the finger has to the place, and from there eases in.
    constexpr double easesFrom = 2 * closestClear - attachesAbove;
    if (raised < -restsBelow) return -restsBelow;
    if (raised <= easesFrom) return raised;
    if (raised >= attachesAbove) return closestClear;
    const double left = 1 - (raised - easesFrom) / (attachesAbove - easesFrom);
    return easesFrom + (closestClear - easesFrom) * (1 - left * left);
}

/// Which of the `count` pictures of the loop pressed to the membrane shows while it is raised by `raised`, in the
/// place where letting go attaches it.
std::size_t pressedStepAt(double raised, std::size_t count) {
    const double share = std::clamp(std::min((raised - attachesAbove) / (pressedUntil - attachesAbove),
                                             (attachesBelow - raised) / (attachesBelow - comesAwayFrom)),
                                    0.0,
                                    1.0);
    return std::clamp<std::size_t>(
               static_cast<std::size_t>(std::ceil(share * static_cast<double>(count))), 1, count) -
           1;
}

/// Runs `show` every few milliseconds over `time`, and once more at its end, so that the pictures it shows keep
/// step with something gliding meanwhile.
Script keepingStep(const Action& show, Millis time) {
    constexpr Millis step = 20ms;
    return sequence(repeat(static_cast<int>(time / step), sequence(hold(step), call(show))), call(show));
}

/// Where a loop dragged up to the membrane attaches when let go. It is drawn attached exactly while it is held
/// there; let go anywhere else, it glides home from where it is drawn, which may be short of where the finger left
/// it, so that a press on it as it is seen picks it up again at once. On its way home it is not drawn attached,
/// even where it passes through the place, until it is pressed again.
class Attaching {
public:
    explicit Attaching(Slot slot) : slot_(slot) {}

    const Slot& slot() const { return slot_; }
    /// Whether the dragged parts are gliding home after a miss, or have come to rest there.
    bool isGliding() const { return *lettingGo_; }
    /// Whether the dragged parts, the first of them at `place`, are drawn attached.
    bool shown(Point place) const { return !*lettingGo_ && slot_.holds(place); }
    /// Run as the drag is pressed.
    Script pressed() const {
        return call([lettingGo = lettingGo_] { *lettingGo = false; });
    }
    /// Run as the drag misses: `setDown` lays the stopped parts where they are drawn, and they glide to `home`
    /// while `alongside` runs.
    Script missed(const Nodes& parts, Point home, const Action& setDown, const Script& alongside) const {
        return sequence(stop(parts),
                        call([lettingGo = lettingGo_, setDown] {
                            *lettingGo = true;
                            setDown();
                        }),
                        together(moveTo(parts, home).over(upAndDown.glideHome), alongside));
    }

private:
    Slot slot_;
    std::shared_ptr<bool> lettingGo_ = std::make_shared<bool>(false);
};

/// How many pictures lead from the copy waiting inside the first loop to the copy attached beside it; the first
/// `risingSteps` show it on its way up, until it reaches the membrane.
constexpr int waitingSteps = 14;
constexpr int risingSteps = 10;
/// How far the copy is raised when its anchor comes to the membrane, where letting go starts to attach it.
constexpr double copyReachesMembrane = 10;
/// How far the copy is raised where it hangs once attached.
constexpr double rise = 17;
/// Where the copy is drawn, its anchor just clear below the membrane, when it is dragged on past where letting go
/// attaches it.
constexpr double copyHeldClearAt = rise - 3;

/// How high the copy is drawn, not attached, when the finger has raised it by `raised`: rising faster than the
/// finger, so that its anchor comes up to the membrane just as the finger comes to where letting go attaches it.
double copyDrawnAt(double raised) {
    if (raised <= 0) return raised;
    if (raised >= copyReachesMembrane) return copyHeldClearAt;
    return rise * raised / copyReachesMembrane;
}

/// Which rising picture shows the copy drawn `raised` high: each in turn as it climbs.
std::size_t risingStepAt(double raised) {
    return static_cast<std::size_t>(std::clamp(raised / rise * risingSteps, 0.0, risingSteps - 1.0));
}

/// The copy `step` of `waitingSteps` of the way from waiting inside the first loop to attached, laid where the
/// attached copy's picture lies.
Node& waitingCopy(Layer& page, int step) {
    return page.picture("RNADaughter waiting " + std::to_string(step), {177, 94}, besideFirstLoop);
}

/// A drag to the right through some frames, led by an arrow that blinks until the last band is reached.
struct HintedDrag {
    Point arrow;
    /// From the handle to the arrow, once the drag is under way.
    double arrowLead;
    Point handle;
    double radius;
    std::vector<Band> bands;
    Script beforeFirstBand;
};

void dragThrough(InteractionPage& page, const Nodes& frames, HintedDrag drag) {
    auto& arrow = page.picture("imgGUI/arrowRight", {50, 40}, drag.arrow);
    auto& handle = page.hitCircle(drag.handle, drag.radius);
    Script& last = drag.bands.back().shows;
    last = sequence(last, stop(arrow), hide(arrow));

    page.opening(blink(arrow, 0, 1, 250ms));
    page.dragToScrub({{.grips = {{handle, Direction::right}},
                       .bands = drag.bands,
                       .lastFrame = frames.last(),
                       .beforeFirstBand = drag.beforeFirstBand,
                       // The handle goes home after a short drag, and the frames with it, so that the next press
                       // finds the handle under what they show.
                       .fellShort = showAlone(frames.first(), frames),
                       .hint = &arrow,
                       .hintDistance = drag.arrowLead}},
                     hold(500ms));
}

Activity c_3_2_01() {
    auto page = InteractionPage::make(folder);
    auto& coiled = uncoilingFrame(*page, "a").named("img1");
    auto& loosened = uncoilingFrame(*page, "b").hidden();
    auto& uncoiled = uncoilingFrame(*page, "c").hidden();

    page->tapToAdvance(coiled,
                       together(fadeIn(loosened).over(1s),
                                fadeIn(uncoiled).after(1500ms).over(1s),
                                loosen(*page, {coiled, loosened, uncoiled}, 0ms, 1s),
                                openOut(*page, {coiled, loosened, uncoiled}, 1500ms, 1s)));

    return {std::move(page), "Tap the purple nucleoid to uncoil its DNA.", "3.2.1"};
}

Activity c_3_2_02() {
    auto page = InteractionPage::make(folder);
    // The cell as the page before leaves it, whose hairs, tails and labels fade as the page opens.
    auto& tails = uncoilingFrame(*page, "c tails");
    openCell(*page);
    auto& free = freeLoop(*page);
    // Where letting go attaches it, the loop is shown against the membrane: pictures of it pressed there are shown
    // in its place, where it lies, its crest drawn up by steps to where the anchor will hold it. The last is the
    // attached loop's own picture, where the loop is let go. They lie under the attached loop and its anchor, which
    // fade in over them.
    Nodes pressed;
    for (int step = 1; step < pressedSteps; ++step)
        pressed.add(page->picture("RNA pressed " + std::to_string(step), {171, 90}, at(0, -38)).hidden());
    pressed.add(page->picture("RNABinded", {171, 90}, at(0, -38)).hidden());
    // Anywhere else, while it is dragged, the same loop is drawn where it is seen: with the finger at first, and
    // slowing as it nears the membrane above, or resting on the membrane below.
    auto& drawn = page->picture("RNA", {171, 90}, middle).hidden();
    const Nodes attached = attachedLoop(*page).hidden();
    auto& labels = uncoilingFrame(*page, "c labels");
    page->opening(fadeOut({tails, labels}).after(100ms).over(500ms));

    // The loop stays within the membrane however far it is dragged: a mask of the cell's inside, held still
    // while the loop moves, hides what would cross the membrane and the wall.
    const Mask inside = Mask::fromPicture(std::string(folder) + "cell0 inside.png");
    for (Node* loop : {&free, &drawn}) {
        loop->masked(inside).posed({.maskScaleX = openCellSize.width / inside.size.width,
                                    .maskScaleY = openCellSize.height / inside.size.height});
    }
    const Attaching onMembrane{Slot::yBetween(middle.y - attachesBelow, middle.y - attachesAbove)};
    const Action showPressed = [&free, &drawn, pressed, onMembrane] {
        const double raised = middle.y - free.position.y;
        const bool attaches = onMembrane.shown(free.position);
        // Gliding home after a miss, it is the loop itself that is seen.
        const bool drawsItself = onMembrane.isGliding();
        const std::size_t step = pressedStepAt(raised, pressed.size());
        for (std::size_t i = 0; i < pressed.size(); ++i) pressed[i].alpha = attaches && i == step ? 1 : 0;
        free.alpha = drawsItself ? 1 : 0;
        drawn.alpha = !attaches && !drawsItself ? 1 : 0;
        const double clear = drawnClearAt(raised);
        drawn.position.y = middle.y - clear;
        drawn.posed({.maskY = clear});
    };
    const auto keepMaskStill = call([&free] { free.posed({.maskY = middle.y - free.position.y}); });
    // While it glides home the pictures keep step with it.
    const Script following = keepingStep(showPressed, upAndDown.glideHome);
    // Let go where it attaches, its crest is drawn on up to the anchor by the pictures still to come, quickly, so
    // that they are done while the attached loop, fading in over them with the anchor, is still too faint to show
    // as a second loop over the one drawn up.
    const Action drawsUp = [pressed] {
        for (std::size_t i = 0; i + 1 < pressed.size(); ++i) {
            if (pressed[i].alpha > 0) {
                pressed[i].alpha = 0;
                pressed[i + 1].alpha = 1;
                return;
            }
        }
    };
    constexpr Millis eachStepUp = 4ms;
    page->dragToTarget({.parts = {free},
                        .slot = onMembrane.slot(),
                        .pressed = together(onMembrane.pressed(), keepMaskStill),
                        .dragged = together(keepMaskStill, call(showPressed)),
                        // Let go anywhere else, it glides home from where it is drawn, itself, so that a press on
                        // it as it is seen picks it up again at once.
                        .missed = onMembrane.missed(
                            free,
                            middle,
                            [&free] {
                                const double raised = drawnClearAt(middle.y - free.position.y);
                                free.position.y = middle.y - raised;
                                free.posed({.maskY = raised});
                            },
                            together(tween(free, {.maskY = 0}).over(upAndDown.glideHome), following))},
                       sequence(hide({free, drawn}),
                                together(repeat(pressedSteps, sequence(hold(eachStepUp), call(drawsUp))),
                                         fadeIn(attached).over(200ms)),
                                hide(pressed)),
                       upAndDown);

    return {std::move(page),
            "Touch the DNA strand and drag the loop up until it touches the orange membrane. Let go as soon as it "
            "does, and it attaches at the upper left.",
            "3.2.2"};
}

Activity c_3_2_03() {
    auto page = InteractionPage::make(folder);
    openCell(*page);
    const Nodes first = attachedLoop(*page);
    auto& renewed = firstLoopCopied(*page);
    first.last().toFront();
    // The copying is drawn from the anchor both ways round, as in the lesson, while the copy fades in under a mask
    // that hides it until the pictures of the copying have drawn it whole. The copy ends waiting inside the first
    // loop, below and to the right of its anchor, where the next page has it dragged up to the membrane; the copy's
    // own picture stays an unseen hit area under it.
    Nodes copying;
    for (int step = 1; step <= 16; ++step)
        copying.add(page->picture("RNACopying aside " + std::to_string(step), {171, 90}, at(0, -38)).hidden());
    auto& copy = copiedLoop(*page, besideFirstLoop).faded(hitAreaAlpha);
    auto& waiting = waitingCopy(*page, 0).hidden();

    constexpr Millis eachStep = 25ms;
    Scripts steps{call([&waiting] { waiting.masked(G_mask256_256, {}, 4); }), hide(first.first())};
    for (std::size_t i = 0; i < copying.size(); ++i) {
        steps.push_back(i == 0 ? show(copying[i]) : sequence(show(copying[i]), hide(copying[i - 1])));
        steps.push_back(hold(eachStep));
    }
    steps.push_back(sequence(show(renewed), call([&waiting] { waiting.masked({}); }), hide(copying.last())));
    page->tapToAdvance(copy, together(fadeIn(waiting).over(400ms), sequence(std::move(steps))));

    return {std::move(page), "Tap the middle of the DNA loop to replicate it.", "3.2.3"};
}

Activity c_3_2_03_2() {
    auto page = InteractionPage::make(folder);
    openCell(*page);
    const Nodes first = attachedLoop(*page);
    firstLoopCopied(*page).faded(1);
    first.last().toFront();
    // The copy waits inside the first loop, as the page before left it, and as it is dragged up, pictures of it on
    // its way to the membrane are shown in turn over its own picture, each laid where the copy is seen.
    auto& copy = copiedLoop(*page, besideFirstLoop).hidden();
    Nodes rising{copy};
    for (int step = 0; step < risingSteps; ++step) rising.add(waitingCopy(*page, step).faded(step == 0 ? 1 : 0));
    // It is drawn attached exactly while letting go attaches it: held by its anchor on the membrane, where it
    // hangs once attached, growing into its shape as the drag goes on and then staying there.
    const Attaching onMembrane{Slot::yBetween(besideFirstLoop.y - 22, besideFirstLoop.y - copyReachesMembrane)};
    constexpr Point attachedAt = besideFirstLoop - Point{0, rise};
    Nodes held;
    for (int step = risingSteps; step < waitingSteps; ++step) {
        held.add(page->picture("RNADaughter waiting " + std::to_string(step), {177, 94}, attachedAt).hidden());
    }
    held.add(copiedLoop(*page, attachedAt).hidden());
    const Action showRisen = [&copy, rising, held, onMembrane] {
        const double raised = besideFirstLoop.y - copy.position.y;
        const bool attached = onMembrane.shown(copy.position);
        // While it is dragged the pictures are laid where the copy is seen; gliding home, they are where it is.
        const double drawn = onMembrane.isGliding() ? raised : copyDrawnAt(raised);
        const std::size_t risingShown = 1 + risingStepAt(drawn);
        const double takingHold = (raised - copyReachesMembrane) / (rise - copyReachesMembrane);
        const auto heldShown =
            std::min(held.size() - 1,
                     static_cast<std::size_t>(std::max(0.0, takingHold) * static_cast<double>(held.size() - 1)));
        for (std::size_t i = 0; i < rising.size(); ++i) {
            rising[i].alpha = !attached && i == risingShown ? 1 : 0;
            if (i > 0 && !attached) rising[i].position.y = besideFirstLoop.y - drawn;
        }
        for (std::size_t i = 0; i < held.size(); ++i) held[i].alpha = attached && i == heldShown ? 1 : 0;
    };
    // While it glides, home or up to the membrane, the pictures keep step with it.
    const auto following = [&showRisen](Millis time) { return keepingStep(showRisen, time); };
    page->dragToTarget({.parts = rising,
                        .slot = onMembrane.slot(),
                        .pressed = onMembrane.pressed(),
                        .dragged = call(showRisen),
                        // Let go off the membrane, it glides home from where it is seen, itself, so that a press
                        // on it as it is seen picks it up again at once.
                        .missed = onMembrane.missed(
                            rising,
                            besideFirstLoop,
                            [rising] {
                                const double drawn = copyDrawnAt(besideFirstLoop.y - rising[0].position.y);
                                for (Node& part : rising) part.position.y = besideFirstLoop.y - drawn;
                            },
                            following(upAndDown.glideHome))},
                       together(moveTo(rising, attachedAt).over(400ms), following(400ms)),
                       upAndDown);

    return {std::move(page),
            "Drag the inner loop, the copy, up a little, until its teal anchor touches the membrane. Then let go.",
            "3.2.3-2"};
}

Activity c_3_2_04() {
    auto page = InteractionPage::make(folder);
    const Nodes frames = longCellFrames(*page, 9, 1, 7);

    // While the finger is down, a cell that has grown does not shrink again.
    dragThrough(*page,
                frames,
                {.arrow = at(110, -30),
                 .arrowLead = 40,
                 .handle = at(70, -30),
                 .radius = 50,
                 .bands = {{23, show(frames[1])},
                           {34, show(frames[2])},
                           {50, show(frames[3])},
                           {64, show(frames[4])},
                           {70, show(frames[5])},
                           {76, show(frames[6])}}});

    return {std::move(page),
            "Touch the cell at the tail of the arrow and drag to the right until it stops growing. As it grows, "
            "the two DNA loops move apart.",
            "3.2.4"};
}

Activity c_3_2_04_2() {
    auto page = InteractionPage::make(folder);
    longCell(*page, "9-7");
    auto& copied = longCell(*page, "10-2").hidden();

    page->tapToAdvance(page->hitCircle(onPlasmid, 30), fadeIn(copied));

    return {std::move(page), "Tap the plasmid, the small pink ring at the lower left, to replicate it.", "3.2.4-2"};
}

Activity c_3_2_04_3() {
    auto page = InteractionPage::make(folder);
    const Nodes frames = longCellFrames(*page, 10, 2, 6);
    const auto uncover = [&](std::size_t frame) { return sequence(hide(frames[frame + 1]), show(frames[frame])); };

    dragThrough(*page,
                frames,
                {.arrow = at(-90, 13),
                 .arrowLead = 25,
                 .handle = onPlasmid,
                 .radius = 40,
                 .bands = {{16, uncover(1)}, {50, uncover(2)}, {76, uncover(3)}, {115, show(frames[4])}},
                 .beforeFirstBand = hide(frames[1])});

    return {std::move(page), "Drag the new plasmid to the right, well into the other half of the cell.", "3.2.4-3"};
}

Activity c_3_2_05() {
    auto page = InteractionPage::make(folder);
    const Nodes frames = longCellFrames(*page, 11, 1, 6);

    dragThrough(*page,
                frames,
                {.arrow = at(50, -30),
                 .arrowLead = 15,
                 .handle = at(65, -30),
                 .radius = 80,
                 .bands = bandsShowingAlone(frames, 30)});
    // The arrow runs under the right daughter's DNA, which is laid over it as every frame draws it.
    longCell(*page, "11 right loop");

    return {std::move(page),
            "Touch the arrow and drag to the right to build the new cell wall, until the two daughter cells part.",
            "3.2.5"};
}

} // namespace

Chapter fissionActivities() {
    return {PAGE(c_3_2_01),
            PAGE(c_3_2_02),
            PAGE(c_3_2_03),
            PAGE(c_3_2_03_2),
            PAGE(c_3_2_04),
            PAGE(c_3_2_04_2),
            PAGE(c_3_2_04_3),
            PAGE(c_3_2_05)};
}

} // namespace sporivex::binary
