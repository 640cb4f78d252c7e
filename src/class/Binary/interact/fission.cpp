// The student divides a bacterium, step by step.

#include "class/Binary/scenes/bacteria.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::binary {
namespace {

constexpr DragOptions upAndDown{.glideHome = 200ms, .axis = Axis::y};
constexpr Point besideFirstLoop = at(28, -28);
constexpr Size openCellSize{272, 134};
constexpr Point onPlasmid = at(-115, -2);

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
    const Nodes attached = attachedLoop(*page).hidden();
    auto& labels = uncoilingFrame(*page, "c labels");
    page->opening(fadeOut({tails, labels}).after(100ms).over(500ms));

    // The loop stays within the membrane however far it is dragged: a mask of the cell's inside, held still
    // while the loop moves, hides what would cross the membrane and the wall.
    const Mask inside = Mask::fromPicture(std::string(folder) + "cell0 inside.png");
    free.masked(inside).posed({.maskScaleX = openCellSize.width / inside.size.width,
                               .maskScaleY = openCellSize.height / inside.size.height});
    const auto keepMaskStill = call([&free] { free.posed({.maskY = middle.y - free.position.y}); });
    page->dragToTarget({.parts = {free},
                        .slot = Slot::yBetween(middle.y - 30, middle.y - 15),
                        .pressed = keepMaskStill,
                        .dragged = keepMaskStill,
                        .missed = tween(free, {.maskY = 0}).over(upAndDown.glideHome)},
                       sequence(hide(free), fadeIn(attached).over(200ms)),
                       upAndDown);

    return {std::move(page),
            "Touch the DNA strand and drag the loop up a little, until it touches the orange membrane. Let go, and "
            "it attaches at the upper left.",
            "3.2.2"};
}

Activity c_3_2_03() {
    auto page = InteractionPage::make(folder);
    openCell(*page);
    const Nodes first = attachedLoop(*page);
    auto& renewed = firstLoopCopied(*page);
    first.last().toFront();
    // The copying is drawn from the anchor both ways round, as in the lesson, while the copy fades in under a mask
    // that hides it until the pictures of the copying have drawn it whole. The copy hangs a little below and to
    // the right of the first loop, where the next page has it dragged up to the membrane.
    Nodes copying;
    for (int step = 1; step <= 16; ++step)
        copying.add(page->picture("RNACopying aside " + std::to_string(step), {171, 90}, at(0, -38)).hidden());
    auto& copy = copiedLoop(*page, besideFirstLoop).faded(hitAreaAlpha);

    constexpr Millis eachStep = 25ms;
    Scripts steps{call([&copy] { copy.masked(G_mask256_256, {}, 4); }), hide(first.first())};
    for (std::size_t i = 0; i < copying.size(); ++i) {
        steps.push_back(i == 0 ? show(copying[i]) : sequence(show(copying[i]), hide(copying[i - 1])));
        steps.push_back(hold(eachStep));
    }
    steps.push_back(sequence(show(renewed), call([&copy] { copy.masked({}); }), hide(copying.last())));
    page->tapToAdvance(copy, together(fadeIn(copy).over(400ms), sequence(std::move(steps))));

    return {std::move(page), "Tap the middle of the DNA loop to replicate it.", "3.2.3"};
}

Activity c_3_2_03_2() {
    auto page = InteractionPage::make(folder);
    openCell(*page);
    const Nodes first = attachedLoop(*page);
    firstLoopCopied(*page).faded(1);
    first.last().toFront();
    auto& copy = copiedLoop(*page, besideFirstLoop);

    page->dragToTarget({copy, Slot::yBetween(besideFirstLoop.y - 22, besideFirstLoop.y - 10)},
                       moveTo(copy, at(28, -45)).over(400ms),
                       upAndDown);

    return {std::move(page),
            "Drag the inner loop, the copy, up a little, until its teal anchor touches the membrane. Then let go.",
            "3.2.3-2"};
}

Activity c_3_2_04() {
    auto page = InteractionPage::make(folder);
    const Nodes frames = longCellFrames(*page, 9, 1, 7);

    // A cell that has grown does not shrink again.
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
