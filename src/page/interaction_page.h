#pragma once

#include "page/families/drops.h"
#include "page/families/pulls.h"
#include "page/families/scrubs.h"
#include "page/families/taps.h"

namespace sporivex {

/// A touch activity. Each page calls one of these; `closing` runs from the gesture that completes
/// the task, and the page ends when it does.
class InteractionPage : public TouchPage {
public:
    using TouchPage::TouchPage;
    static std::unique_ptr<InteractionPage> make(std::string_view folder, const PageOptions& options = {});

    /// One tap on any of the targets. `pressed` runs when the finger goes down.
    void tapToAdvance(const Nodes& targets, const Script& closing, const Script& pressed = {});
    void tapEach(const std::vector<Tap>& taps, const Script& closing, Used used = Used::letsTouchesThrough);
    /// `blockers` take the taps that land on them and step nothing.
    void tapSteps(std::vector<TapSteps> things, const Script& closing, const Nodes& blockers = {});

    void dragToTarget(const Piece& piece, const Script& closing, DragOptions options = {});
    void dragToSlots(const std::vector<Piece>& pieces, const Script& closing, DragOptions options = {});
    void dragCopiesToSlots(const std::vector<Stack>& stacks, const Script& closing);

    void pullPast(std::vector<Pull> pulls, const Script& closing, const std::vector<SharedGrip>& shared = {});
    void dragToScrub(std::vector<Scrub> scrubs, const Script& closing);

    /// No task: when `watched` is over the page shows a next arrow of its own, on top of all else.
    void watchThenNext(const Script& watched);
    /// No task: the page ends when the script does.
    void autoEnd(const Script& script) { opening(thenEnd(script)); }
};

} // namespace sporivex
