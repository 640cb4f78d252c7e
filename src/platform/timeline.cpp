/*
 * Runs tweens and timers as one list of entries. advance steps from one due time to the next; at
 * each, moveTo brings the running tweens to that millisecond, then runOneDue calls back until
 * nothing more is due. Schedulers put entries in and take them out again, and an entry whose node
 * is gone is skipped and later erased. Since callbacks may alter the list, no reference into it is
 * used after one has run.
 */
#include "platform/timeline.h"

#include "platform/stage.h"

namespace sporivex {
namespace {

/// A fall, then three ever lower rebounds, each a parabola that touches 1.
double bounceOut(double t) {
    // Fall and rebounds fill the time exactly: 4/11 + 4/11 + 2/11 + 1/11 = 1. At their apexes the
    // rebounds dip to 1 - 1/4 = 0.75, 1 - 1/16 = 0.9375 and 1 - 1/64, about 0.984.
    constexpr double fall = 4.0 / 11;
    const auto arc = [t](double apex, double halfWidth) {
        return 1 + ((t - apex) * (t - apex) - halfWidth * halfWidth) / (fall * fall);
    };
    if (t < fall) return arc(0, fall);
    if (t < 2 * fall) return arc(1.5 * fall, fall / 2);
    if (t < 2.5 * fall) return arc(2.25 * fall, fall / 4);
    return arc(2.625 * fall, fall / 8);
}

double progress(const Tween& tween, Millis elapsed) {
    // Also keeps a tween of no length from dividing by zero.
    if (elapsed >= tween.time) return 1;
    const double t = static_cast<double>(elapsed.count()) / static_cast<double>(tween.time.count());
    return tween.easing == Easing::bounceOut ? bounceOut(t) : t;
}

} // namespace

Timeline::Timeline() { entries_.reserve(256); }

void Timeline::advance(Millis by) {
    const Millis goal = now_ + by;
    // Asked anew after each step, because callbacks may add something due before the goal.
    for (auto due = nextDue(); due && *due <= goal; due = nextDue()) {
        moveTo(*due);
        while (runOneDue()) {}
    }
    moveTo(goal);
}

std::optional<Millis> Timeline::nextDue() const {
    std::optional<Millis> next;
    for (const Entry& entry : entries_) {
        if (!entry.isOrphan() && (!next || entry.due() < *next)) next = entry.due();
    }
    return next;
}

std::optional<Millis> Timeline::quietTime() const {
    const auto isMoving = [](const Entry& entry) {
        return entry.hasBegun && entry.node() && !entry.tween.to.isEmpty();
    };
    if (std::any_of(entries_.begin(), entries_.end(), isMoving)) return 0ms;
    const auto due = nextDue();
    return due ? std::optional(*due - now_) : std::nullopt;
}

void Timeline::follow(Millis elapsed) {
    constexpr Millis longestStall = 100ms;
    // With the next callback 2 s away and nothing moving, a stall of 5 s advances 2.1 s; while
    // something moves, 100 ms at most.
    advance(std::min(elapsed, quietTime().value_or(0ms) + longestStall));
}

Handle Timeline::add(Entry entry) {
    const Handle handle{++lastHandle_};
    entry.handle = handle;
    entry.begin = now_ + entry.tween.delay;
    const auto later = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& other) { return other.begin > entry.begin; });
    Entry& added = *entries_.insert(later, std::move(entry));
    if (added.begin == now_) begin(added);
    return handle;
}

void Timeline::moveTo(Millis time) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.isOrphan(); });
    if (time == now_) return;
    now_ = time;
    for (const Entry& entry : entries_) {
        if (Node* node = entry.node(); node && entry.hasBegun) {
            // An entry due now gets progress 1, so its final values stand before onComplete runs.
            node->blend(entry.from, entry.tween.to, progress(entry.tween, now_ - entry.begin));
        }
    }
}

/// Runs one callback at a time, since each may add or cancel any entry. Completions go first, so
/// that a tween beginning at the same millisecond starts from what they leave.
bool Timeline::runOneDue() {
    // False sorts before true, so entries that have begun come first, and among equals the older
    // handle.
    const auto turn = [](const Entry& entry) { return std::pair(!entry.hasBegun, entry.handle); };
    auto first = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->due() > now_ || entry->isOrphan()) continue;
        if (first == entries_.end() || turn(*entry) < turn(*first)) first = entry;
    }
    if (first == entries_.end()) return false;
    if (first->hasBegun) {
        complete(first);
    } else {
        begin(*first);
    }
    return true;
}

void Timeline::begin(Entry& entry) {
    entry.hasBegun = true;
    if (Node* node = entry.node()) {
        // Read when the delay has passed, not when the tween was made, so the tween starts from
        // where the node then is.
        entry.from = node->poseOf(entry.tween.to);
        // moveTo has already dealt with this millisecond, so without this line a tween of no
        // length would never set its values.
        if (entry.tween.time == 0ms) node->posed(entry.tween.to);
    }
    // Held in a local, as the callback may add or cancel entries and so move or destroy this one.
    if (const Action onStart = std::move(entry.tween.onStart)) onStart();
}

void Timeline::complete(Position entry) {
    Action onComplete;
    if (entry->repeatsLeft == 0) {
        onComplete = std::move(entry->tween.onComplete);
        entries_.erase(entry);
    } else {
        onComplete = entry->tween.onComplete;
        entry->begin = now_;
        if (entry->repeatsLeft > 0) --entry->repeatsLeft;
        const auto later =
            std::find_if(entry + 1, entries_.end(), [&](const Entry& other) { return other.begin > now_; });
        // Keeps the list sorted by beginning: with begins 0, 100 and 300, the first repeating at
        // 200 gives 100, 200, 300.
        std::rotate(entry, entry + 1, later);
    }
    if (onComplete) onComplete();
}

Scheduler::Scheduler() : timeline_(stage().timeline) {}

Handle Scheduler::tween(Node& target, Tween tween) {
    return timeline_.add({.owner = this, .target = target.ref(), .tween = std::move(tween)});
}

Handle Scheduler::every(Millis period, int times, Action action) {
    if (times == 0) return {};
    // The first run uses up one of the times: 3 leaves 2 repeats. It comes after a full period,
    // not at once.
    return timeline_.add({.owner = this,
                          .tween = {.time = period, .onComplete = std::move(action)},
                          .repeatsLeft = times == forever ? forever : times - 1});
}

bool Scheduler::isPending(Handle handle) const {
    return std::any_of(timeline_.entries_.begin(), timeline_.entries_.end(),
                       [&](const auto& entry) { return entry.handle == handle && !entry.isOrphan(); });
}

void Scheduler::cancel(Handle handle) {
    std::erase_if(timeline_.entries_, [&](const auto& entry) { return entry.handle == handle; });
}

void Scheduler::cancelTweensOf(const Node& target) {
    std::erase_if(timeline_.entries_,
                  [&](const auto& entry) { return entry.owner == this && entry.node() == &target; });
}

void Scheduler::cancelAll() {
    std::erase_if(timeline_.entries_, [&](const auto& entry) { return entry.owner == this; });
}

void Scheduler::finishMovesOf(Node& target) {
    // Moves started by the callbacks below get higher handles and are left running; otherwise a
    // chain of moves might never end here.
    const Handle newest{timeline_.lastHandle_};
    const auto isMove = [&](const Timeline::Entry& entry) {
        return entry.owner == this && entry.node() == &target && entry.hasBegun && entry.handle <= newest &&
               (entry.tween.to.x || entry.tween.to.y);
    };
    auto& entries = timeline_.entries_;
    for (auto move = std::find_if(entries.begin(), entries.end(), isMove); move != entries.end();
         move = std::find_if(entries.begin(), entries.end(), isMove)) {
        target.posed(move->tween.to);
        timeline_.complete(move);
    }
}

} // namespace sporivex
