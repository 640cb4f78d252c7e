#pragma once

// What happens on a page, described as a value. Nothing moves until the page runs it.

#include "page/nodes.h"
#include "platform/timeline.h"

namespace sporivex {

/// One tween on each of some nodes; on no nodes, a wait. Verbs chain into the same tween:
/// `moveTo(joey, at(0, 0)).scaleTo(1).after(1s).over(800ms)`.
struct Motion {
    Nodes targets;
    Pose to;
    std::optional<Point> shift;
    Millis delay{};
    Millis time = defaultTweenTime;
    Easing easing = Easing::linear;
    bool showsAtStart = false;
    bool isInstant = false;

    Motion fadeTo(double alpha) const;
    Motion fadeIn() const { return fadeTo(1); }
    Motion fadeOut() const { return fadeTo(0); }
    Motion moveTo(Point place) const;
    /// From wherever each target stands when the motion is started.
    Motion moveBy(Point offset) const;
    Motion scaleTo(double scale) const;
    Motion turnTo(double degrees) const;

    Motion after(Millis wait) const;
    Motion over(Millis duration) const;
    Motion bouncing() const;
    /// The targets go to alpha 1 when the delay has passed.
    Motion showing() const;
    /// No tween and no delay: the targets jump.
    Motion atOnce() const;
};

/// Any mix of properties: `tween(fiber, {.x = _CX + 20, .maskX = 150})`.
Motion tween(const Nodes& targets, const Pose& to);
Motion fadeTo(const Nodes& targets, double alpha);
Motion fadeIn(const Nodes& targets);
Motion fadeOut(const Nodes& targets);
Motion moveTo(const Nodes& targets, Point place);
Motion moveBy(const Nodes& targets, Point offset);
Motion scaleTo(const Nodes& targets, double scale);
Motion turnTo(const Nodes& targets, double degrees);
/// Alpha 1, or 0, at once.
Motion show(const Nodes& targets);
Motion hide(const Nodes& targets);
/// A wait. `hold().after(1s)` lasts a second plus the default tween time.
Motion hold(Millis time = defaultTweenTime);

/// A tree of motions. The default one does nothing and is over at once.
class Script {
public:
    enum class Kind : std::uint8_t { motion, call, stop, sequence, together, beside, loop };

    Script() = default;
    Script(Motion motion);
    explicit Script(Action action);
    Script(Kind kind, std::vector<Script> parts);
    /// Cancels the tweens of the targets.
    static Script stopping(const Nodes& targets);

    /// What a script is made of; shared between copies and never changed.
    struct Step {
        Kind kind = Kind::sequence;
        Motion motion;
        Action action;
        std::vector<Script> parts;
    };
    const Step& step() const;

private:
    std::shared_ptr<const Step> step_;
};

using Scripts = std::vector<Script>;

/// One after the other.
Script sequence(Scripts parts);
/// All at once; over when the last of them is.
Script together(Scripts parts);
/// Starts them all and does not wait: the script goes on at once while they run.
Script beside(Scripts parts);
/// One after the other, again and again. Never over, so it belongs in `beside`.
Script loop(Scripts parts);

template <std::convertible_to<Script>... Parts> Script sequence(const Parts&... parts) {
    return sequence(Scripts{Script(parts)...});
}
template <std::convertible_to<Script>... Parts> Script together(const Parts&... parts) {
    return together(Scripts{Script(parts)...});
}
template <std::convertible_to<Script>... Parts> Script beside(const Parts&... parts) {
    return beside(Scripts{Script(parts)...});
}
template <std::convertible_to<Script>... Parts> Script loop(const Parts&... parts) {
    return loop(Scripts{Script(parts)...});
}

Script repeat(int times, const Script& part);
/// The motion on each of its targets in turn, each `interval` later than the one before.
Script stagger(Millis interval, const Motion& motion);
/// An instant change that no verb covers.
Script call(Action action);
/// Cancels the targets' tweens where they stand. A sequence or loop that waits for one ends there.
Script stop(const Nodes& targets);
Script unmask(const Nodes& targets);
Script tint(const Nodes& targets, Color color);

/// Scales to `scale` and back to 1, twice, after `delay`.
Script pulse(const Nodes& targets, double scale, Millis each, Millis delay = 0ms);
/// Fades to `low` and to `high` without end.
Script blink(const Nodes& targets, double low, double high, Millis each);

struct CrossFade {
    Millis delay{};
    Millis out = defaultTweenTime;
    Millis in = defaultTweenTime;
};
/// Over when both fades are.
Script crossFade(const Nodes& from, const Nodes& to, CrossFade timing = {});
/// Cross-fades from each frame to the next.
Script flipThrough(const Nodes& frames, CrossFade timing);

} // namespace sporivex
