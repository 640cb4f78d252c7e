/*
 * Plays script trees by passing control down through `start` and back up through `end`. A motion
 * hands completions to the scheduler; when the last one has come back, `end` tells the parent,
 * which counts down, starts its next part or, for `beside`, is not told at all. The root counts
 * the callbacks still out, and `run` uses that count to drop finished trees.
 */
#include "page/script_runner.h"

namespace sporivex {

/// How far one step of a script has got. The whole tree is built up front, so that playing it, loops
/// and all, allocates nothing.
class ScriptRunner::Playback {
public:
    // `step_` refers into `script_`, so `script_` must stay declared before it. The parts are
    // built in the body, when this node's `root_` is already set for them to copy.
    Playback(Script script, Scheduler& scheduler, Playback* parent)
        : script_(std::move(script)), step_(script_.step()), scheduler_(scheduler), parent_(parent),
          root_(parent ? parent->root_ : *this) {
        for (const Script& part : step_.parts) parts_.push_back(std::make_unique<Playback>(part, scheduler, this));
    }

    // Counts itself as a callback while it starts, so an action that calls `run` cannot get this
    // tree erased under its own feet.
    void play() {
        ++callbacksOut_;
        start();
        --callbacksOut_;
    }

    /// Of a root: nothing refers to the tree any more.
    bool isIdle() const { return callbacksOut_ == 0; }

private:
    using Kind = Script::Kind;

    void start() {
        switch (step_.kind) {
        case Kind::motion: startMotion(step_.motion); break;
        case Kind::call:
            step_.action();
            end();
            break;
        case Kind::stop:
            for (const Node& target : step_.motion.targets) scheduler_.cancelTweensOf(target);
            end();
            break;
        case Kind::sequence:
        case Kind::loop:
            next_ = 0;
            startNext();
            break;
        case Kind::together:
            // The extra one is given back after the loop. So an empty list still ends, and the end
            // cannot come while parts are still being started.
            waitingFor_ = parts_.size() + 1;
            for (const auto& part : parts_) part->start();
            countDown();
            break;
        case Kind::beside:
            for (const auto& part : parts_) part->start();
            end();
            break;
        }
    }

    void startMotion(const Motion& motion) {
        const auto completion = [this] {
            ++root_.callbacksOut_;
            ++waitingFor_;
            return [this] {
                // Counts down before the root's count drops, because this call may go on to start
                // the next steps and the tree must live through them.
                countDown();
                --root_.callbacksOut_;
            };
        };

        // One extra, as in `together`: with three tweens the count goes to 4, falls to 3 below,
        // and the last completion ends the step. Instant motions end within this call.
        waitingFor_ = 1;
        if (motion.targets.size() == 0 && !motion.isInstant) {
            scheduler_.after(motion.delay + motion.time, completion());
        }
        for (Node& target : motion.targets) {
            Pose goal = motion.to;
            // Measured when the step starts, before its delay. A zero component leaves that axis
            // to `motion.to`.
            if (motion.shift && motion.shift->x != 0) goal.x = target.position.x + motion.shift->x;
            if (motion.shift && motion.shift->y != 0) goal.y = target.position.y + motion.shift->y;
            if (motion.isInstant) {
                target.posed(goal);
                continue;
            }
            Action onStart;
            if (motion.showsAtStart) onStart = [&target] { target.alpha = 1; };
            scheduler_.tween(target, {goal, motion.delay, motion.time, motion.easing, onStart, completion()});
        }
        countDown();
    }

    void startNext() {
        // An empty loop falls through and ends. In any other, some part must take time, since
        // parts that end at once call back into here without a pause.
        if (step_.kind == Kind::loop && next_ == parts_.size()) next_ = 0;
        if (next_ < parts_.size()) {
            // `next_` moves on before the part starts, because a part that ends at once re-enters
            // this function.
            parts_[next_++]->start();
        } else {
            end();
        }
    }

    void countDown() {
        if (--waitingFor_ == 0) end();
    }

    void end() {
        if (!parent_ || parent_->step_.kind == Kind::beside) return;
        if (parent_->step_.kind == Kind::together) {
            parent_->countDown();
        } else {
            parent_->startNext();
        }
    }

    Script script_;
    const Script::Step& step_;
    Scheduler& scheduler_;
    Playback* parent_;
    Playback& root_;
    std::vector<std::unique_ptr<Playback>> parts_;
    std::size_t next_ = 0;
    std::size_t waitingFor_ = 0;
    std::size_t callbacksOut_ = 0;
};

ScriptRunner::ScriptRunner() = default;
// Members go in reverse order, so the scheduler is destroyed before the trees that its callbacks
// point into.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::run(const Script& script) {
    std::erase_if(playing_, [](const auto& playback) { return playback->isIdle(); });
    playing_.emplace_back(std::make_unique<Playback>(script, scheduler_, nullptr))->play();
}

} // namespace sporivex
