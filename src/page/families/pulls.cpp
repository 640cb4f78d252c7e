/*
 * Turns sideways drags into pulls that pass or fall short of a threshold when the finger lifts.
 * Reveal and Grow are shorthand that converts to Pull, so the task deals with one type only. A
 * handle of its own names its pull at the press, whereas a grip shared by two leaves held_ null
 * until a move has a direction to choose by. The release judges the pull, and the page is finished
 * when as many have passed as there are pulls.
 */
#include "page/families/pulls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    // The closure takes copies of the fibers and the offset function, since the Reveal may be a
    // temporary, as it is in Grow's conversion. Feedback is always set here, so offset must hold a
    // function.
    return {.handle = handle,
            .threshold = threshold,
            .follows = follows,
            .feedback = [masked = fibers, offsetFor = offset](double dx) -> Script {
                return tween(masked, {.maskX = offsetFor(dx)}).atOnce();
            },
            .passed = passed,
            .fellShort = tween(fibers, {.maskX = rest}).atOnce(),
            .aim = aim};
}

Grow::operator Pull() const {
    const bool isRightward = way == Way::rightward;
    // The step takes the sign of rest, so the mask moves away from 0: with a rest of -10 and a
    // pace of 2, a pull of 5 gives -10 - 2 * 5 = -20. A drag the wrong way yields nothing and
    // leaves the mask where it was.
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
                  .passed = passed,
                  .aim = aim};
}

PullTask::PullTask(TouchPage& page, std::vector<Pull> pulls, Script closing, const std::vector<SharedGrip>& shared)
    : Task(page), pulls_(std::move(pulls)), isPassed_(pulls_.size()), closing_(std::move(closing)) {
    std::vector<bool> isShared(pulls_.size());
    for (const auto& [first, second] : shared) {
        // One hit area over both handles and what lies between them.
        Node& one = pulls_.at(first).handle;
        Node& other = pulls_.at(second).handle;
        // Positions are compared directly and the area goes into the first handle's parent, so
        // both handles must share a frame.
        const Point run = other.position - one.position;
        const double radius = std::max(one.bounds().width(), other.bounds().width()) / 2;
        // Handles 40 wide at (0, 0) and (30, 40) lie 50 apart, which gives a radius of 20 and an
        // area of 90 by 40 centred on (15, 20), turned by about 53 degrees.
        auto area = Shape::roundedRectangle((one.position + other.position) / 2,
                                            {std::hypot(run.x, run.y) + 2 * radius, 2 * radius}, radius);
        area->rotation = std::atan2(run.y, run.x) * 180 / std::numbers::pi;
        area->alpha = hitAreaAlpha;
        grips_.push_back({&one.parent()->insert(std::move(area)), {first, second}});
        isShared[first] = isShared[second] = true;
    }
    for (std::size_t i = 0; i < pulls_.size(); ++i) {
        if (!isShared[i]) page.arm(pulls_[i].handle);
    }
    for (const Grip& grip : grips_) page.arm(*grip.area);
}

const Pull* PullTask::pullOf(const Node& target) const {
    for (const Pull& pull : pulls_) {
        if (&pull.handle == &target) return &pull;
    }
    return held_;
}

void PullTask::press(const Touch& touch) {
    // Clearing the last choice first makes pullOf return null for a shared grip, so its pick-up
    // and pressed script wait for choose.
    held_ = nullptr;
    const Pull* pull = pullOf(touch.target);
    if (!pull) return;
    carry_.pickUp(pull->handle);
    page_.run(pull->pressed);
}

/// The pull of a shared grip whose aim lies most nearly the way the finger has gone, among those not yet done.
void PullTask::choose(const Touch& touch) {
    const auto grip =
        std::find_if(grips_.begin(), grips_.end(), [&](const Grip& g) { return g.area == &touch.target; });
    const Point way = touch.displacement();
    if (grip == grips_.end() || std::hypot(way.x, way.y) == 0) return;
    // Headings are cosines from -1 to 1, so starting below -1 lets even a pull straight away from
    // its aim be chosen. On a tie the earlier pull stays.
    double best = -2;
    for (const std::size_t i : grip->pulls) {
        if (isPassed_[i]) continue;
        // The start of the touch is brought into the handle's parent's frame, where the aim is
        // given.
        const Point toAim =
            pulls_[i].aim - pulls_[i].handle.parent()->screenTransform().inverse().value_or(Affine{})(touch.start);
        const double length = std::hypot(toAim.x, toAim.y) * std::hypot(way.x, way.y);
        // For a finger going (10, 0), an aim 100 to the right scores 1 and an aim 100 straight
        // below or above scores 0. An aim at the starting point has no direction and scores
        // lowest.
        const double heading = length > 0 ? (toAim.x * way.x + toAim.y * way.y) / length : -1;
        if (heading > best) {
            best = heading;
            held_ = &pulls_[i];
        }
    }
    if (!held_) return;
    carry_.pickUp(held_->handle);
    page_.run(held_->pressed);
}

void PullTask::drag(const Touch& touch) {
    // Each move on a shared grip tries again until one has gone some distance; after that the
    // choice stands until the release.
    if (!pullOf(touch.target)) choose(touch);
    const Pull* pull = pullOf(touch.target);
    if (!pull) return;
    carry_.follow(touch, pull->follows);
    if (pull->feedback) page_.run(pull->feedback(touch.displacement().x));
}

void PullTask::release(const Touch& touch) {
    const Pull* pull = pullOf(touch.target);
    // The local pointer stays good after this, as it points into pulls_, which keeps its size
    // after construction.
    held_ = nullptr;
    if (!pull) return;
    if (!pull->threshold(touch.displacement().x)) {
        if (pull->follows != Axis::none) carry_.sendHome();
        page_.run(pull->fellShort);
        return;
    }
    // The pointer's distance from the start of the list is the pull's index, which isPassed_ and
    // the grips use.
    const auto done = static_cast<std::size_t>(pull - pulls_.data());
    isPassed_[done] = true;
    const auto grip = std::find_if(grips_.begin(), grips_.end(), [&](const Grip& g) {
        return std::find(g.pulls.begin(), g.pulls.end(), done) != g.pulls.end();
    });
    // A shared area has to stay armed while one of its pulls is still to be done; choose skips
    // those that have passed.
    if (grip == grips_.end()) {
        page_.retire(pull->handle, Used::letsTouchesThrough);
    } else if (std::all_of(grip->pulls.begin(), grip->pulls.end(), [&](std::size_t i) { return isPassed_[i]; })) {
        page_.retire(*grip->area, Used::letsTouchesThrough);
    }
    page_.run(pull->passed);
    if (++passed_ == pulls_.size()) page_.finish(closing_);
}

} // namespace sporivex
