#include "page/families/pulls.h"

#include <cmath>

namespace sporivex {

Threshold rightwardBy(double distance) {
    return [distance](double dx) { return dx > distance; };
}

Threshold leftwardBy(double distance) {
    return [distance](double dx) { return -dx > distance; };
}

Threshold sidewaysBy(double distance) {
    return [distance](double dx) { return std::abs(dx) > distance; };
}

Reveal::operator Pull() const {
    return {.handle = handle,
            .threshold = threshold,
            .follows = follows,
            .feedback = [masked = fibers, offsetFor = offset](double dx) -> Script {
                return tween(masked, {.maskX = offsetFor(dx)}).atOnce();
            },
            .passed = passed,
            .fellShort = tween(fibers, {.maskX = rest}).atOnce()};
}

Grow::operator Pull() const {
    const bool isRightward = way == Way::rightward;
    const auto offset = [isRightward, stub = rest, step = std::copysign(pace, rest)](double dx) {
        const double pulled = isRightward ? dx : -dx;
        return pulled > 0 ? std::optional(stub + step * pulled) : std::nullopt;
    };
    return Reveal{.handle = handle,
                  .fibers = fibers,
                  .rest = rest,
                  .offset = offset,
                  .threshold = isRightward ? rightwardBy(distance) : leftwardBy(distance),
                  .follows = follows,
                  .passed = passed};
}

PullTask::PullTask(TouchPage& page, std::vector<Pull> pulls, Script closing)
    : Task(page), pulls_(std::move(pulls)), closing_(std::move(closing)) {
    for (const Pull& pull : pulls_) page.arm(pull.handle);
}

const Pull& PullTask::pullOf(const Node& handle) const {
    return *std::find_if(pulls_.begin(), pulls_.end(), [&](const Pull& pull) { return &pull.handle == &handle; });
}

void PullTask::press(const Touch& touch) {
    carry_.pickUp(touch.target);
    page_.run(pullOf(touch.target).pressed);
}

void PullTask::drag(const Touch& touch) {
    const Pull& pull = pullOf(touch.target);
    carry_.follow(touch, pull.follows);
    if (pull.feedback) page_.run(pull.feedback(touch.displacement().x));
}

void PullTask::release(const Touch& touch) {
    const Pull& pull = pullOf(touch.target);
    if (!pull.threshold(touch.displacement().x)) {
        if (pull.follows != Axis::none) carry_.sendHome();
        page_.run(pull.fellShort);
        return;
    }
    page_.retire(pull.handle, Used::letsTouchesThrough);
    page_.run(pull.passed);
    if (++passed_ == pulls_.size()) page_.finish(closing_);
}

} // namespace sporivex
