#pragma once

#include "platform/host.h"
#include "platform/node.h"

namespace sporivex {

using namespace std::chrono_literals;

using Action = std::function<void()>;

inline constexpr Millis defaultTweenTime = 500ms;

enum class Easing : std::uint8_t { linear, bounceOut };

struct Tween {
    Pose to;
    Millis delay{};
    Millis time = defaultTweenTime;
    Easing easing = Easing::linear;
    Action onStart; ///< when the delay has passed
    Action onComplete;
};

/// Names a tween or timer. Cancelling one that is over, or a default one, does nothing.
enum class Handle : std::uint64_t {};

class Scheduler;

/// The animation clock: runs tweens and timers at their exact millisecond, whatever the frame rate.
class Timeline {
public:
    Timeline();

    Millis now() const { return now_; }
    void advance(Millis by);
    /// When the next callback is due, if anything is pending.
    std::optional<Millis> nextDue() const;
    /// How long nothing will change: zero while some value is moving, nothing when nothing is pending.
    std::optional<Millis> quietTime() const;
    /// Advances by time that has really passed, but does not race to catch up after a stall.
    void follow(Millis elapsed);

private:
    friend class Scheduler;

    struct Entry {
        Handle handle{};
        const Scheduler* owner = nullptr;
        std::optional<NodeRef> target; ///< none on a timer
        Tween tween;
        Pose from;
        Millis begin{};
        bool hasBegun = false;
        int repeatsLeft = 0; ///< negative: without end

        Millis due() const { return hasBegun ? begin + tween.time : begin; }
        Node* node() const { return target ? target->get() : nullptr; }
        bool isOrphan() const { return target && !target->get(); }
    };
    using Position = std::vector<Entry>::iterator;

    Handle add(Entry entry);
    void moveTo(Millis time);
    bool runOneDue();
    static void begin(Entry& entry);
    void complete(Position entry);

    /// In order of beginning, so that of two tweens on one value the later is applied last.
    std::vector<Entry> entries_;
    Millis now_{};
    std::uint64_t lastHandle_ = 0;
};

/// Starts tweens and timers and owns them: none outlives it, and no tween outlives its target.
class Scheduler {
public:
    static constexpr int forever = -1;

    /// Runs on the stage's timeline.
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { cancelAll(); }

    Handle tween(Node& target, Tween tween);
    Handle after(Millis wait, Action action) { return every(wait, 1, std::move(action)); }
    Handle every(Millis period, int times, Action action);

    bool isPending(Handle handle) const;
    /// A cancelled tween stops where it stands and never completes.
    void cancel(Handle handle);
    void cancelTweensOf(const Node& target);
    void cancelAll();
    /// Completes at once the tweens that are moving the node.
    void finishMovesOf(Node& target);

private:
    Timeline& timeline_;
};

} // namespace sporivex
