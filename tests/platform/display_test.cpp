/*
 * Checks how nodes turn into draw items, how events are passed round, how a window maps to the
 * logical screen and how screens take turns. The drawing cases change nodes in a shared layer,
 * then call refresh, and read its result or the draw list. Event and screen cases write to a diary
 * whose entries end in the millisecond of the callback, so one comparison proves both order and
 * time.
 */
#include "app/config.h"
#include "platform/screens.h"
#include "stage_fixture.h"

namespace sporivex {
namespace {

using Display = OnStage;

// The circles span 90 to 230 across, so the anchor lands at 160. The left one is then 60 from it,
// and 30 at half scale, hence 130.
TEST_F(Display, AnchoringAGroupOnItsChildrenMovesNothingUntilItIsScaled) {
    auto& group = layer.layer();
    const Node& left = group.circle({100, 50}, 10);
    group.circle({200, 50}, 30);
    group.anchorOnChildren();
    EXPECT_EQ(group.position, (Point{160, 50}));
    EXPECT_EQ(left.screenTransform()(Point{}), (Point{100, 50}));
    group.scaled(0.5);
    EXPECT_EQ(left.screenTransform()(Point{}), (Point{130, 50}));
}

TEST_F(Display, TextWrapsInItsBoxAndKeepsRunsOfBlanks) {
    // One unit more than the first words need, so "three" must wrap. The last word is wider than
    // the box and still stays whole on a line of its own.
    const double width = host.textWidth("one    two", Font::robotoBold, 14) + 1;
    layer.add<Text>("one    two three\nfour incomprehensibilities", TextStyle{.box = {width, 0}}, Point{});
    running.refresh();
    std::vector<std::string_view> lines;
    for (const DrawItem& item : running.drawList()) lines.push_back(item.content);
    EXPECT_THAT(lines, ElementsAre("one    two", "three", "four", "incomprehensibilities"));
}

TEST_F(Display, HaloedTextDrawsADarkRimAllRoundEachLineUnderItsLettersAndFadesWithThem) {
    layer.add<Text>("first\nsecond", TextStyle{.haloed = true}, Point{}).faded(0.5);
    running.refresh();
    const DrawList& items = running.drawList();
    ASSERT_EQ(items.size(), 2 * 13U);
    for (std::size_t line = 0; line < 2; ++line) {
        // A line of text makes 13 items: 12 rim copies, then the letters, which so cover them. The
        // second line's letters are item 25.
        const DrawItem& letters = items[13 * line + 12];
        EXPECT_EQ(letters.color, (Color{1, 1, 1, 0.5}));
        const Point middle = letters.transform(Point{});
        Point sum{};
        for (std::size_t i = 13 * line; i < 13 * line + 12; ++i) {
            EXPECT_EQ(items[i].content, letters.content);
            EXPECT_LT(items[i].color.red + items[i].color.green + items[i].color.blue, 0.2);
            EXPECT_DOUBLE_EQ(items[i].color.alpha, 0.5);
            const Point away = items[i].transform(Point{}) - middle;
            EXPECT_NEAR(std::hypot(away.x, away.y), 1.26, 1e-9);
            sum = sum + away;
        }
        // Every direction alike: the rim does not shift the words.
        EXPECT_NEAR(sum.x, 0, 1e-9);
        EXPECT_NEAR(sum.y, 0, 1e-9);
    }
}

TEST_F(Display, ReportsAChangeOnlyWhenSomethingThatShowsHasChanged) {
    Node& shown = square();
    Node& hidden = square().hidden();
    EXPECT_TRUE(running.refresh());
    hidden.position.x = 5;
    EXPECT_FALSE(running.refresh());
    shown.position.x = 5;
    EXPECT_TRUE(running.refresh());
}

TEST_F(Display, EventListenersMayLeaveAndJoinDuringADispatch) {
    Subscription first;
    Subscription second;
    Subscription late;
    const auto writes = [this](const char* what) {
        return [write = note(what)](const Event& /*event*/) {
            write();
            return true;
        };
    };
    first = running.events.listen("PING", [&](const Event& /*event*/) {
        // The callback drops its own subscription and goes on using its captures, so the dispatch
        // must keep it alive until it returns. "second" goes unheard although it was listening at
        // the start, and "late" waits for the next dispatch.
        first.reset();
        second.reset();
        late = running.events.listen("PING", writes("late"));
        return false;
    });
    second = running.events.listen("PING", writes("second"));
    EXPECT_FALSE(running.events.dispatch({.name = "PING"}));
    EXPECT_FALSE(running.events.dispatch({.name = "PONG"}));
    EXPECT_TRUE(running.events.dispatch({.name = "PING"}));
    EXPECT_THAT(diary, ElementsAre("late@0"));
}

TEST(Viewport, ShowsAtMostTheBackgroundAndLetterboxesItAfterAResize) {
    const auto visibleIn = [](Size window) {
        return visibleScreen(config::content, config::largestScreen, window);
    };
    EXPECT_EQ(visibleIn({960, 720}), (Rect{0, -20, 480, 340}));
    // A 7:3 window would need about 747 units of width at this height; the view stops at 570 and
    // leaves bars.
    EXPECT_EQ(visibleIn({2100, 900}), (Rect{-45, 0, 525, 320}));

    // The 480 by 360 view fits 720 pixels of height at scale 2, so it is 960 wide with 520 left
    // over on either side.
    const Viewport resized = Viewport::letterbox({0, -20, 480, 340}, {0, 0, 2000, 720});
    EXPECT_EQ(resized.pixels, (Rect{520, 0, 1480, 720}));
    EXPECT_EQ(resized.toLogical({520, 40}), (Point{0, 0}));
}

TEST(Viewport, TakesTheSmallestResolutionThatIsLargeEnough) {
    // The suffix does not tell the size: "@3x" serves 1.2 but not 2.0, where "@2x" takes over.
    // Beyond the largest, the largest is used.
    for (const auto& [scale, file] : {std::pair{0.5, "a.b.png"},
                                      {1.2, "a.b@3x.png"},
                                      {2.0, "a.b@2x.png"},
                                      {2.1, "a.b@4x.png"},
                                      {6.0, "a.b@4x.png"}}) {
        EXPECT_EQ(resolutionFor(scale, config::resolutions).fileOf("a.b.png"), file);
    }
}

class Screens : public OnStage {
protected:
    class Noting : public Screen {
    public:
        explicit Noting(std::function<void(std::string)> write) : write_(std::move(write)) {
            write_("made");
            insert(Shape::circle({}, 10)).listen([this](const Touch& /*touch*/) {
                write_("touched");
                return true;
            });
        }
        void willEnter(const Parameters& given) override { write_("will enter " + std::to_string(given.size())); }
        void enter() override { write_("enter"); }
        void exit() override { write_("exit"); }
        void overlayEnded() override { write_("overlay ended"); }

    private:
        std::function<void(std::string)> write_;
    };

    Screens() {
        for (const std::string name : {"a", "b"}) {
            // The name is copied, because the factory runs after the loop variable is gone.
            screens.define(name, [=, this] {
                return std::make_unique<Noting>(
                    [prefix = name + " ", this](const std::string& what) { note(prefix + what)(); });
            });
        }
        screens.change("a");
        diary.clear();
    }

    // Destroyed before the OnStage base, whose diary its screens write to.
    ScreenManager screens;
};

TEST_F(Screens, TakeNoTouchesWhileFadingAndAreKeptUntilPurged) {
    screens.change("b", 200ms, {{"key", "value"}});
    wait(199ms);
    // Falls in the last millisecond of the fade and reaches nobody. The lift below comes after it
    // and is heard, though its press was not.
    running.touches.feed(Phase::began, {});
    wait(1ms);
    running.touches.feed(Phase::ended, {});
    EXPECT_THAT(diary, ElementsAre("a exit@0", "b made@0", "b will enter 1@0", "b enter@200", "b touched@200"));

    diary.clear();
    screens.change("a");
    // "a" is showing, so it survives and "b" goes; the next change has to make "b" anew.
    screens.purgeOthers();
    screens.change("b");
    EXPECT_THAT(diary, testing::Contains("b made@200"));
    EXPECT_THAT(diary, testing::Not(testing::Contains("a made@200")));
}

TEST_F(Screens, HearOfTheirOverlayEndingEvenWhenLeftUnderIt) {
    screens.showOverlay("b", 200ms);
    wait(100ms);
    // Cuts the overlay's fade off halfway: "b" still gets its enter before its exit, and "a" hears
    // of the end before it is left and entered again.
    screens.change("a");
    EXPECT_THAT(diary, ElementsAre("b made@0", "b will enter 0@0", "b enter@100", "b exit@100",
                                   "a overlay ended@100", "a exit@100", "a will enter 0@100", "a enter@100"));
    // The cut fade must not leave its block on touches behind.
    EXPECT_FALSE(running.touches.isBlocked);
}

} // namespace
} // namespace sporivex
