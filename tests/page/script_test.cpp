/*
 * Plays scripts and page drags on a test stage and checks the nodes and the diary they leave
 * behind. A called note enters the diary with the milliseconds passed so far, so order and timing
 * are checked together. Tests step time with wait, which lets them compare values halfway through
 * a motion.
 */
#include "page/interaction_page.h"
#include "stage_fixture.h"

namespace sporivex {
namespace {

class Scripting : public OnStage {
protected:
    ScriptRunner runner;
};

TEST_F(Scripting, WaitsForAllThatIsTogetherAndForNothingThatIsBeside) {
    // A hold without a length lasts 500 ms, so the together block ends with its slowest member at
    // 1000 + 500 = 1500.
    runner.run(sequence(beside(sequence(hold(5s), call(note("aside")))),
                        together(hold(300ms), hold().after(1s), Script()), call(note("together")),
                        stagger(100ms, fadeOut({square(), square(), square()})), call(note("stagger"))));
    wait(1min);
    // The third fade starts 200 ms after the first and takes 500: 1500 + 200 + 500 = 2200.
    EXPECT_THAT(diary, ElementsAre("together@1500", "stagger@2200", "aside@5000"));
}

TEST_F(Scripting, LoopsUntilItsTargetIsStopped) {
    Node& node = square();
    runner.run(loop(moveBy(node, {10, 0}).over(100ms), call(note("round"))));
    wait(250ms);
    // Stopping the node ends the whole loop, its call included: x keeps two rounds of 10 plus half
    // a third.
    runner.run(stop(node));
    wait(1s);
    EXPECT_THAT(diary, ElementsAre("round@100", "round@200"));
    EXPECT_EQ(node.position.x, 25);
}

TEST_F(Scripting, ShowsATargetOnlyWhenItsDelayHasPassed) {
    Node& node = square().hidden();
    runner.run(scaleTo(node, 2).after(1s).showing());
    wait(999ms);
    EXPECT_EQ(node.alpha, 0);
    wait(1ms);
    EXPECT_EQ(node.alpha, 1);
}

using ImageLoader = OnStage;

TEST_F(ImageLoader, ResolvesNamesAndDrawsRowsAtAQuarter) {
    const Nodes rows =
        G_loadImageTable(layer, {{"nucleus A1", {400, 200}, {100, 50}, 0.5, 30, 2}, {"other/cell", {4, 4}, {}}},
                         {.folder = "folder/", .sizeFactor = 0.9, .xShift = 15});
    // The folder goes only before a name that has no slash of its own.
    EXPECT_EQ(static_cast<Picture&>(rows[0]).path(), "folder/nucleus A1.png");
    EXPECT_EQ(static_cast<Picture&>(rows[1]).path(), "other/cell.png");
    EXPECT_EQ(rows[0].bounds().size(), (Size{90, 45}));
    // 400 / 4 - 15 = 85: the shift is subtracted after the quartering.
    EXPECT_EQ(rows[0].position, (Point{85, 50}));
    EXPECT_EQ(std::tuple(rows[0].alpha, rows[0].rotation, rows[0].scale), std::tuple(0.5, 30, Point{2, 2}));
}

using Dragging = OnStage;

TEST_F(Dragging, APressFinishesTheGlideHomeInsteadOfFightingIt) {
    auto& page = layer.insert(InteractionPage::make("folder/"));
    Node& piece = page.circle({100, 100}, 30);
    page.dragToTarget({piece, Slot::around({400, 100}, {10, 10})}, hold(), {.glideHome = 200ms});
    running.touches.feed(Phase::began, {100, 100});
    running.touches.feed(Phase::ended, {200, 100});
    wait(100ms);
    ASSERT_EQ(piece.position.x, 150);

    // The piece is caught where it is seen, 50 from home and so outside its radius of 30 there.
    running.touches.feed(Phase::began, {150, 100});
    running.touches.feed(Phase::moved, {150, 120});
    wait(50ms);
    // The press puts it home at x 100, and the finger's 20 down is added from there.
    EXPECT_EQ(piece.position, (Point{100, 120}));
    running.touches.feed(Phase::ended, {150, 120});
    wait(200ms);
    EXPECT_EQ(piece.position, (Point{100, 100}));
}

TEST_F(Dragging, GoesOnWhenThePageIsPausedAndResumedUnderTheFinger) {
    auto& page = layer.insert(InteractionPage::make("folder/"));
    page.dragToTarget({page.circle({100, 100}, 30), Slot::around({400, 100}, {10, 10})}, hold());
    running.touches.feed(Phase::began, {100, 100});
    page.pause();
    page.resume();
    // No move comes first: the release alone must carry the piece into its slot.
    running.touches.feed(Phase::ended, {400, 100});
    EXPECT_TRUE(page.isFinished());
}

} // namespace
} // namespace sporivex
