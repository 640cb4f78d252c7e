/*
 * Builds scripts for a page to run later; no node changes here, except inside the actions that
 * `unmask` and `tint` store. The free verbs start a `Motion` with its targets, the member verbs
 * return changed copies of it, and a `Script` wraps the result in a shared, constant step. The
 * combinators nest scripts into a tree, which `ScriptRunner` walks through `step()`.
 */
#include "page/script.h"

namespace sporivex {
namespace {

// Takes the motion by value, so a verb edits a copy and the motion it was called on can be used
// again, as `pulse` does.
template <class Change> Motion changed(Motion motion, Change change) {
    change(motion);
    return motion;
}

} // namespace

Motion Motion::fadeTo(double alpha) const {
    return changed(*this, [&](Motion& m) { m.to.alpha = alpha; });
}

Motion Motion::moveTo(Point place) const {
    return changed(*this, [&](Motion& m) {
        m.to.x = place.x;
        m.to.y = place.y;
    });
}

// Only stores the offset; the runner adds it to each target's place when the step starts. A second
// call replaces the first offset instead of adding to it.
Motion Motion::moveBy(Point offset) const {
    return changed(*this, [&](Motion& m) { m.shift = offset; });
}

Motion Motion::scaleTo(double scale) const {
    return changed(*this, [&](Motion& m) { m.to.xScale = m.to.yScale = scale; });
}

Motion Motion::turnTo(double degrees) const {
    return changed(*this, [&](Motion& m) { m.to.rotation = degrees; });
}

Motion Motion::after(Millis wait) const {
    return changed(*this, [&](Motion& m) { m.delay = wait; });
}

Motion Motion::over(Millis duration) const {
    return changed(*this, [&](Motion& m) { m.time = duration; });
}

Motion Motion::bouncing() const {
    return changed(*this, [](Motion& m) { m.easing = Easing::bounceOut; });
}

Motion Motion::showing() const {
    return changed(*this, [](Motion& m) { m.showsAtStart = true; });
}

Motion Motion::atOnce() const {
    return changed(*this, [](Motion& m) { m.isInstant = true; });
}

Motion tween(const Nodes& targets, const Pose& to) { return {.targets = targets, .to = to}; }
Motion fadeTo(const Nodes& targets, double alpha) { return tween(targets, {}).fadeTo(alpha); }
Motion fadeIn(const Nodes& targets) { return fadeTo(targets, 1); }
Motion fadeOut(const Nodes& targets) { return fadeTo(targets, 0); }
Motion moveTo(const Nodes& targets, Point place) { return tween(targets, {}).moveTo(place); }
Motion moveBy(const Nodes& targets, Point offset) { return tween(targets, {}).moveBy(offset); }
Motion scaleTo(const Nodes& targets, double scale) { return tween(targets, {}).scaleTo(scale); }
Motion turnTo(const Nodes& targets, double degrees) { return tween(targets, {}).turnTo(degrees); }
Motion show(const Nodes& targets) { return fadeIn(targets).atOnce(); }
Motion hide(const Nodes& targets) { return fadeOut(targets).atOnce(); }
Motion hold(Millis time) { return {.time = time}; }

Script::Script(Motion motion)
    : step_(std::make_shared<Step>(Step{.kind = Kind::motion, .motion = std::move(motion)})) {}

Script::Script(Action action)
    : step_(std::make_shared<Step>(Step{.kind = Kind::call, .action = std::move(action)})) {}

Script::Script(Kind kind, Scripts parts)
    : step_(std::make_shared<Step>(Step{.kind = kind, .parts = std::move(parts)})) {}

Script Script::stopping(const Nodes& targets) {
    Script script;
    script.step_ = std::make_shared<Step>(Step{.kind = Kind::stop, .motion = {.targets = targets}});
    return script;
}

const Script::Step& Script::step() const {
    // A default script holds no step. It is read as this empty sequence, so the runner needs no
    // null check.
    static const Step nothing;
    return step_ ? *step_ : nothing;
}

Script sequence(Scripts parts) { return {Script::Kind::sequence, std::move(parts)}; }
Script together(Scripts parts) { return {Script::Kind::together, std::move(parts)}; }
Script beside(Scripts parts) { return {Script::Kind::beside, std::move(parts)}; }
Script loop(Scripts parts) { return {Script::Kind::loop, std::move(parts)}; }

// Zero times gives an empty sequence, which is over at once. The count must not be negative, since
// the cast would make it huge.
Script repeat(int times, const Script& part) { return sequence(Scripts(static_cast<std::size_t>(times), part)); }

// The interval adds to the motion's own delay: with a delay of 1s and an interval of 200ms, three
// targets start after 1000, 1200 and 1400ms.
Script stagger(Millis interval, const Motion& motion) {
    Scripts parts;
    Motion single = motion;
    for (Node& target : motion.targets) {
        single.targets = target;
        parts.emplace_back(single);
        single.delay += interval;
    }
    return together(std::move(parts));
}

Script call(Action action) { return Script(std::move(action)); }

Script stop(const Nodes& targets) { return Script::stopping(targets); }

Script unmask(const Nodes& targets) {
    // The list is captured by copy, because the action runs after this function has returned.
    return call([targets] {
        for (Node& target : targets) target.mask = {};
    });
}

Script tint(const Nodes& targets, Color color) {
    return call([targets, color] {
        for (Node& target : targets) target.fill = color;
    });
}

// Only the first swing gets the delay, since `after` leaves `there` unchanged. With 250ms each and
// a delay of 1s the whole lasts 2s.
Script pulse(const Nodes& targets, double scale, Millis each, Millis delay) {
    const Motion there = scaleTo(targets, scale).over(each);
    const Motion back = scaleTo(targets, 1).over(each);
    return sequence(there.after(delay), back, there, back);
}

Script blink(const Nodes& targets, double low, double high, Millis each) {
    return loop(fadeTo(targets, low).over(each), fadeTo(targets, high).over(each));
}

// Both fades wait for the same delay. With a delay of 100ms, 300ms out and 500ms in, it is over
// after 600ms.
Script crossFade(const Nodes& from, const Nodes& to, CrossFade timing) {
    return together(fadeOut(from).after(timing.delay).over(timing.out),
                    fadeIn(to).after(timing.delay).over(timing.in));
}

Script flipThrough(const Nodes& frames, CrossFade timing) {
    Scripts fades;
    // Starts at 1 because each fade needs the frame before it: three frames make two fades, and a
    // single frame or none makes an empty sequence.
    for (std::size_t i = 1; i < frames.size(); ++i) fades.push_back(crossFade(frames[i - 1], frames[i], timing));
    return sequence(std::move(fades));
}

} // namespace sporivex
