#include "stage_fixture.h"

namespace sporivex {
namespace {

class Touches : public OnStage {
protected:
    /// Writes "`who` phase" for every touch.
    Node& hear(Node& node, const std::string& who, bool takesFocus = false, bool consumes = true) {
        node.listen([=, this](const Touch& touch) {
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            diary.push_back(who + " " + phases.at(static_cast<std::size_t>(touch.phase)));
            if (takesFocus && touch.phase == Phase::began) touches.setFocus(touch.target);
            return consumes;
        });
        return node;
    }

    bool hits(Point point) {
        diary.clear();
        touches.feed(Phase::began, point);
        touches.feed(Phase::ended, point);
        return !diary.empty();
    }

    TouchRouter& touches = running.touches;
};

TEST_F(Touches, FindAPictureThroughMirroredTurnedAndStretchedFrames) {
    // On the screen the picture is 20 wide and 100 tall, centred on (200, 150).
    auto& group = layer.layer({.x = 200, .y = 100, .xScale = -2, .rotation = -90});
    hear(group.picture("any", {50, 20}, {25, 0}).masked(G_mask256_256), "picture");
    EXPECT_TRUE(hits({209, 199}));
    EXPECT_TRUE(hits({191, 101}));
    EXPECT_FALSE(hits({211, 150}));
    EXPECT_FALSE(hits({200, 99}));
    group.scale.y = 0;
    EXPECT_FALSE(hits({200, 150}));
}

TEST_F(Touches, FindACircleByItsRadiusAndAGroupByAnyChildThatShows) {
    auto& group = layer.layer();
    hear(group, "group");
    group.hitCircle({100, 100}, 10);
    Node& hidden = group.circle({200, 100}, 10).hidden();
    EXPECT_TRUE(hits({107, 107}));
    EXPECT_FALSE(hits({108, 108}));
    EXPECT_FALSE(hits({150, 100}));
    EXPECT_FALSE(hits({200, 100}));
    hidden.takesTouchesWhileHidden = true;
    EXPECT_TRUE(hits({200, 100}));
    layer.alpha = 0;
    EXPECT_FALSE(hits({100, 100}));
}

TEST_F(Touches, GoDownwardUntilConsumed) {
    hear(square(), "bottom");
    hear(square(), "middle");
    hear(square(), "top", false, false);
    square();
    touches.feed(Phase::began, {});
    EXPECT_THAT(diary, ElementsAre("top began", "middle began"));
}

TEST_F(Touches, StayWithTheFocusAndTheFirstFingerUntilItLifts) {
    Node& held = hear(square(), "held", true);
    hear(square({100, 0}), "other");
    touches.feed(Phase::began, {}, 1);
    held.alpha = 0;
    touches.feed(Phase::began, {100, 0}, 2);
    touches.feed(Phase::ended, {100, 0}, 1);
    touches.feed(Phase::ended, {100, 0}, 2);
    EXPECT_THAT(diary, ElementsAre("held began", "held moved", "held ended"));

    diary.clear();
    touches.feed(Phase::began, {50, 0});
    touches.feed(Phase::moved, {100, 0});
    touches.cancel();
    EXPECT_THAT(diary, ElementsAre("other moved", "other cancelled"));
}

TEST_F(Touches, SurviveAListenerThatRemovesItsOwnNodeAndTheNext) {
    hear(square(), "bottom");
    Node& middle = hear(square(), "middle");
    square().listen([&](const Touch& touch) {
        touches.setFocus(touch.target);
        middle.removeSelf();
        touch.target.removeSelf();
        return false;
    });
    touches.feed(Phase::began, {});
    touches.feed(Phase::ended, {});
    EXPECT_THAT(diary, ElementsAre("bottom began", "bottom ended"));
}

} // namespace
} // namespace sporivex
