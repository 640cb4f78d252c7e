/*
 * Steps runs of frames forward or back with the distance dragged in a grip's direction. The press
 * records which run and direction the handle stands for, and each move turns the displacement into
 * a distance and picks a band to show. Completion is read from the last frames themselves at the
 * release, not from the count of bands passed.
 */
#include "page/families/scrubs.h"

namespace sporivex {
namespace {

bool isSideways(Direction direction) { return direction == Direction::left || direction == Direction::right; }

// Made positive in the grip's direction: for left, a displacement of -30 is a distance of 30, and
// a drag to the right is negative.
double distanceAlong(Direction direction, Point displacement) {
    const double distance = isSideways(direction) ? displacement.x : displacement.y;
    return direction == Direction::left || direction == Direction::up ? -distance : distance;
}

} // namespace

// Hiding comes first because allFrames may include the frame to show.
Script showAlone(const Nodes& frame, const Nodes& allFrames) { return sequence(hide(allFrames), show(frame)); }

ScrubTask::ScrubTask(TouchPage& page, std::vector<Scrub> scrubs, Script closing)
    : Task(page), scrubs_(std::move(scrubs)), bandsPassed_(scrubs_.size()), closing_(std::move(closing)) {
    for (const Scrub& scrub : scrubs_) {
        for (const Grip& grip : scrub.grips) page.arm(grip.handle);
    }
}

void ScrubTask::press(const Touch& touch) {
    for (std::size_t i = 0; i < scrubs_.size(); ++i) {
        for (const Grip& grip : scrubs_[i].grips) {
            if (&grip.handle != &touch.target) continue;
            held_ = i;
            direction_ = grip.direction;
        }
    }
    Nodes carried = touch.target;
    // The hint is picked up with the handle so that sendHome returns both.
    if (Node* hint = scrubs_[held_].hint) carried.add(*hint);
    carry_.pickUp(carried);
}

void ScrubTask::drag(const Touch& touch) {
    const Scrub& scrub = scrubs_[held_];
    if (scrub.handleFollows) carry_.follow(touch, isSideways(direction_) ? Axis::x : Axis::y);
    // This reads the handle's position after follow has moved it.
    if (scrub.hint) scrub.hint->position.x = touch.target.position.x + scrub.hintDistance;

    const double distance = distanceAlong(direction_, touch.displacement());
    const auto isReached = [distance](const Band& band) { return distance > band.beyond; };
    if (scrub.onlyStepsForward) {
        std::size_t& next = bandsPassed_[held_];
        const Band* farthest = nullptr;
        // With bands beyond 10, 20 (in between) and 30, a first move to 35 shows the 10 band and
        // stops; the next move passes over 20 and shows 30. The count outlasts the release, so a
        // later drag goes on from there.
        while (next < scrub.bands.size() && isReached(scrub.bands[next])) {
            farthest = &scrub.bands[next++];
            if (!farthest->isInBetween) break;
        }
        if (farthest) page_.run(farthest->shows);
        return;
    }
    // Bands run nearest first, so the search from the back finds the farthest one reached: with
    // 10, 20 and 30, a distance of 25 shows the 20 band.
    const auto farthest = std::find_if(scrub.bands.rbegin(), scrub.bands.rend(), isReached);
    page_.run(farthest != scrub.bands.rend() ? farthest->shows : scrub.beforeFirstBand);
}

void ScrubTask::release(const Touch& /*touch*/) {
    if (std::all_of(scrubs_.begin(), scrubs_.end(),
                    [](const Scrub& scrub) { return scrub.lastFrame.alpha == 1; })) {
        page_.finish(closing_);
        return;
    }
    carry_.sendHome();
    page_.run(scrubs_[held_].fellShort);
}

} // namespace sporivex
