/*
 * Translates each kind of activity into a task with its closing script and options. The simpler
 * calls build on the general ones: a single tap is a list of one thing with one step, and a single
 * dragged piece is a list of one piece.
 */
#include "page/interaction_page.h"

#include "globals/sound.h"

namespace sporivex {

std::unique_ptr<InteractionPage> InteractionPage::make(std::string_view folder, const PageOptions& options) {
    return std::make_unique<InteractionPage>(folder, options);
}

void InteractionPage::tapToAdvance(const Nodes& targets, const Script& closing, const Script& pressed) {
    // The one step is an empty script: the tap has no reaction of its own but still uses up the
    // step, which finishes the task.
    tapSteps({{.targets = targets, .steps = Scripts(1), .pressed = pressed}}, closing);
}

void InteractionPage::tapEach(const std::vector<Tap>& taps, const Script& closing, Used used) {
    std::vector<TapSteps> things;
    things.reserve(taps.size());
    for (const Tap& tap : taps) things.push_back({tap.targets, {tap.reaction}});
    setTask<TapTask>(std::move(things), closing, used);
}

void InteractionPage::tapSteps(std::vector<TapSteps> things, const Script& closing, const Nodes& blockers) {
    // Blockers join as a thing without steps, so they are armed like the rest yet count as done
    // from the start. An empty list of blockers adds nothing to touch.
    things.push_back({.targets = blockers});
    setTask<TapTask>(std::move(things), closing, Used::swallowsTouches);
}

void InteractionPage::dragToTarget(const Piece& piece, const Script& closing, DragOptions options) {
    dragToSlots({piece}, closing, options);
}

void InteractionPage::dragToSlots(const std::vector<Piece>& pieces, const Script& closing, DragOptions options) {
    setTask<DropTask>(pieces, closing, options);
}

void InteractionPage::dragCopiesToSlots(const std::vector<Stack>& stacks, const Script& closing) {
    setTask<DropTask>(stacks, closing, DragOptions{.glideHome = 200ms, .raisesPiece = true});
}

void InteractionPage::pullPast(std::vector<Pull> pulls, const Script& closing,
                               const std::vector<SharedGrip>& shared) {
    setTask<PullTask>(std::move(pulls), closing, shared);
}

void InteractionPage::dragToScrub(std::vector<Scrub> scrubs, const Script& closing) {
    setTask<ScrubTask>(std::move(scrubs), closing);
}

void InteractionPage::watchThenNext(const Script& watched) {
    // The arrow starts hidden and is shown by the opening script after the watched part. Tapping
    // it completes an ordinary one-tap task whose closing plays the click.
    auto& imgNext = picture("imgGUI/right", {39, 70}, {_RHT - 24.5, _BTM - 36}).hidden();
    opening(sequence(watched, show(imgNext)));
    tapToAdvance(imgNext, call([] { G_audioPlay(sndClick); }));
}

} // namespace sporivex
