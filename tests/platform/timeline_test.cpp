/*
 * Checks tweens and timers against a timeline that moves only when a test steps it, so the
 * expected places and times are exact. Callbacks run inside a step and may start, cancel or remove
 * other work, even their own owner. The diary stamps each note with the timeline's time, which
 * shows the order among things due together. A tween given no time lasts 500 ms.
 */
#include "stage_fixture.h"

namespace sporivex {
namespace {

using Tweens = OnStage;

TEST_F(Tweens, ChainAtTheirExactMillisecondWhateverTheFrameRate) {
    for (const Millis frame : {1ms, 17ms, 850ms}) {
        const Millis start = running.timeline.now();
        Node& node = square();
        Millis secondEnded{};
        const Tween second{
            .to = {.x = 300}, .time = 1s, .onComplete = [&] { secondEnded = running.timeline.now(); }};
        scheduler.tween(node,
                        {.to = {.x = 100}, .delay = 100ms, .onComplete = [&] { scheduler.tween(node, second); }});

        // The first tween ends at 600 ms and the second runs to 1600. At 850 it is a quarter
        // through, at 100 + 200 / 4 = 150. Each frame length divides 850, so the steps land there
        // exactly.
        for (Millis passed{}; passed < 850ms; passed += frame) wait(frame);
        EXPECT_DOUBLE_EQ(node.position.x, 150);
        for (Millis passed{}; passed < 850ms; passed += frame) wait(frame);
        EXPECT_EQ(secondEnded - start, 1600ms);
    }
}

TEST_F(Tweens, AllTakeTheirEndValuesBeforeAnyCompletes) {
    Node& first = square();
    Node& second = square();
    scheduler.tween(first, {.to = {.alpha = 0}, .onComplete = [&] {
                                // Both end in the same millisecond, yet the first callback already
                                // sees the second's end value. Its 99 stays, as nothing writes x
                                // after it.
                                EXPECT_EQ(second.position.x, 10);
                                second.position.x = 99;
                            }});
    scheduler.tween(second, {.to = {.x = 10}});
    wait(1s);
    EXPECT_EQ(second.position.x, 99);
}

TEST_F(Tweens, ReadTheirStartWhenTheDelayEndsAndTheLaterStartedWins) {
    Node& node = square();
    scheduler.tween(node, {.to = {.x = 0}, .delay = 500ms, .time = 1s, .onStart = note("start")});
    scheduler.tween(node, {.to = {.x = 1000}, .time = 1s});
    wait(750ms);
    // The delayed tween starts at 500 ms from x = 500 and has lost a quarter of it by 750. The
    // other alone would give 750.
    EXPECT_DOUBLE_EQ(node.position.x, 375);
    EXPECT_THAT(diary, ElementsAre("start@500"));
}

TEST_F(Tweens, BounceWithoutPassingTheirGoal) {
    Node& node = square();
    scheduler.tween(node, {.to = {.y = 100}, .easing = Easing::bounceOut});
    int rebounds = 0;
    bool wasFalling = true;
    for (int i = 0; i < 500; ++i) {
        const double before = node.position.y;
        wait(1ms);
        ASSERT_LE(node.position.y, 100);
        // Standing still counts as falling, so a step without movement adds no rebound.
        const bool isFalling = node.position.y >= before;
        if (wasFalling && !isFalling) ++rebounds;
        wasFalling = isFalling;
    }
    EXPECT_EQ(rebounds, 3);
    EXPECT_EQ(node.position.y, 100);
}

TEST_F(Tweens, EndUnfinishedWithACancelTheirTargetOrTheirOwner) {
    Node& cancelled = square();
    Node& removed = square();
    const Handle handle = scheduler.tween(cancelled, {.to = {.x = 100}, .onComplete = note("cancelled")});
    scheduler.tween(removed, {.to = {.x = 100}, .onComplete = note("removed")});
    // The temporary scheduler dies at the end of this statement and takes its tween along.
    Scheduler().tween(square(), {.onComplete = note("disowned")});
    wait(250ms);
    scheduler.cancel(handle);
    removed.removeSelf();
    EXPECT_EQ(running.timeline.quietTime(), std::nullopt);
    wait(1s);
    EXPECT_EQ(cancelled.position.x, 50);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Tweens, MayRemoveEachOtherAndTheirOwnerInACallback) {
    auto owner = std::make_unique<Scheduler>();
    Node& own = square();
    Node& other = square();
    owner->tween(own, {.onComplete = [&] {
                     own.removeSelf();
                     other.removeSelf();
                     // Destroys the owner of the callback that is running, which must live on to
                     // write "first". The owner's timer, due in this same millisecond, is dropped,
                     // while the one of the other scheduler still runs.
                     owner.reset();
                     note("first")();
                 }});
    scheduler.tween(other, {.onComplete = note("on a removed node")});
    owner->after(500ms, note("of a removed owner"));
    scheduler.after(500ms, note("last"));
    wait(1s);
    EXPECT_THAT(diary, ElementsAre("first@500", "last@500"));
}

TEST_F(Tweens, DoNotRaceToCatchUpAfterAStall) {
    scheduler.tween(square(), {.to = {.x = 100}, .delay = 2s, .time = 10s});
    running.timeline.follow(2s);
    EXPECT_EQ(running.timeline.quietTime(), 0ms);
    // The first call passed the whole delay, in which nothing moved. Now a tween is running, and
    // the minute counts for only 100 ms.
    running.timeline.follow(1min);
    EXPECT_EQ(running.timeline.now(), 2100ms);
}

using Timers = OnStage;

TEST_F(Timers, RepeatAsOftenAsAskedOrUntilTheyCancelThemselves) {
    scheduler.every(300ms, 2, note("twice"));
    // Declared before the timer starts, because the callback reads it by reference to cancel
    // itself. The run that cancels still finishes, hence the note at 750.
    Handle endless{};
    endless = scheduler.every(250ms, Scheduler::forever, [&] {
        if (running.timeline.now() == 750ms) scheduler.cancel(endless);
        note("endless")();
    });
    EXPECT_EQ(running.timeline.quietTime(), 250ms);
    wait(1min);
    EXPECT_THAT(diary, ElementsAre("endless@250", "twice@300", "endless@500", "twice@600", "endless@750"));
}

} // namespace
} // namespace sporivex
