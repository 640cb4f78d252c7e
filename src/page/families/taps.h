#pragma once

#include "page/touch_page.h"

namespace sporivex {

/// One thing to tap once. Of several targets any one counts for all.
struct Tap {
    Nodes targets;
    Script reaction;
};

/// One thing to tap again and again: each tap runs its next step.
struct TapSteps {
    Nodes targets;
    Scripts steps;
    /// Runs when the finger goes down.
    Script pressed;
};

/// The tap-to-advance, tap-each-to-count and tap-step-sequence pages: done when every step has run.
class TapTask : public Task {
public:
    TapTask(TouchPage& page, std::vector<TapSteps> things, Script closing, Used used);

    void press(const Touch& touch) override;
    void release(const Touch& touch) override;

private:
    TapSteps& thingOf(const Node& target);

    std::vector<TapSteps> things_;
    Script closing_;
    Used used_;
};

} // namespace sporivex
