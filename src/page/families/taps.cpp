/*
 * Runs one step of the touched thing at each release and uses the steps up as it goes, so the task
 * is finished when no thing has a step left.
 */
#include "page/families/taps.h"

namespace sporivex {

TapTask::TapTask(TouchPage& page, std::vector<TapSteps> things, Script closing, Used used)
    : Task(page), things_(std::move(things)), closing_(std::move(closing)), used_(used) {
    for (const TapSteps& thing : things_) page.arm(thing.targets);
}

TapSteps& TapTask::thingOf(const Node& target) {
    return *std::find_if(things_.begin(), things_.end(),
                         [&](const TapSteps& thing) { return thing.targets.contains(target); });
}

void TapTask::press(const Touch& touch) { page_.run(thingOf(touch.target).pressed); }

void TapTask::release(const Touch& touch) {
    TapSteps& tapped = thingOf(touch.target);
    // A thing given no steps takes the touch without effect and never holds up the finish.
    if (tapped.steps.empty()) return;

    page_.run(tapped.steps.front());
    tapped.steps.erase(tapped.steps.begin());
    // Targets are retired only with the last step, as earlier taps must still reach them.
    if (tapped.steps.empty()) page_.retire(tapped.targets, used_);
    if (std::all_of(things_.begin(), things_.end(), [](const TapSteps& thing) { return thing.steps.empty(); })) {
        page_.finish(closing_);
    }
}

} // namespace sporivex
