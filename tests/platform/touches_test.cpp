/*
 * Checks which node a press reaches and what it hears from then on. Tests feed phases at screen
 * points into the router, and listeners made by one helper write their name and the phase to the
 * diary. The picture cases add coverage, a grid of drawn cells, to the host, so that bare parts of
 * a box can be told from drawn ones. Later cases follow focus, a second finger and nodes removed
 * in the middle of a dispatch.
 */
#include "stage_fixture.h"

namespace sporivex {
namespace {

class Touches : public OnStage {
protected:
    /// Writes "`who` phase" for every touch.
    Node& hear(Node& node, const std::string& who, bool takesFocus = false, bool consumes = true) {
        // Everything but the fixture is captured by copy, since the listener outlives this call.
        node.listen([=, this](const Touch& touch) {
            // Indexed by the phase's value, so the order must be that of Phase.
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            diary.push_back(who + " " + phases.at(static_cast<std::size_t>(touch.phase)));
            if (takesFocus && touch.phase == Phase::began) touches.setFocus(touch.target);
            return consumes;
        });
        return node;
    }

    // Clears the diary first, so afterwards it holds just this press, and a test can also ask who
    // heard it. True if anyone did.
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
    hear(group.picture("any", {50, 20}, {25, 0}), "picture");
    EXPECT_TRUE(hits({209, 199}));
    EXPECT_TRUE(hits({191, 101}));
    EXPECT_FALSE(hits({211, 150}));
    EXPECT_FALSE(hits({200, 99}));
    // Flattened, the frame has no inverse that could take the point back to the picture, and the
    // press must miss.
    group.scale.y = 0;
    EXPECT_FALSE(hits({200, 150}));
}

/// A picture 40 units square whose coverage, 2 units a cell, is drawn only in its top left 8 × 8 corner.
class DrawnCorner : public Touches {
protected:
    DrawnCorner() {
        Coverage corner(20, 20);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) corner.setDrawn(column, row);
        }
        // Coverage is kept under the full path, while the pictures are made by their bare name.
        host.coverage.add("folder/corner.png", corner);
        Coverage all(20, 20);
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column) all.setDrawn(column, row);
        }
        host.coverage.add("folder/solid.png", all);
    }
    Node& corner(Layer& in, Point centre = {100, 100}) {
        return hear(in.picture("corner", {40, 40}, centre), "corner");
    }
};

// The reach is round, not square: (92, 92) is 5.7 from the drawing's corner and hits, (93, 93) is
// 7.1 away and does not. The box still limits it, so (79, 84) misses although the drawing is one
// unit off.
TEST_F(DrawnCorner, TakesATouchOnlyWithinAFingertipOfItsDrawingAndInsideItsBox) {
    corner(layer);
    struct Case {
        Point place;
        bool hits;
    };
    // The drawing covers 80 to 88 across and down.
    for (const Case& one : {Case{{84, 84}, true}, Case{{88 + fingertip, 84}, true},
                            Case{{89 + fingertip, 84}, false}, Case{{92, 92}, true}, Case{{93, 93}, false},
                            Case{{110, 110}, false}, Case{{79, 84}, false}, Case{{84, 120}, false}}) {
        EXPECT_EQ(hits(one.place), one.hits) << one.place.x << " " << one.place.y;
    }
}

// The fingertip keeps its size on the screen, so in the picture's own units it is halved in a
// doubled frame and twice as wide in a squeezed one.
TEST_F(DrawnCorner, MeasuresTheFingertipOnTheScreenThroughScaledMirroredAndTurnedFrames) {
    struct Case {
        Pose frame;
        Point drawn;
        Point bare;
    };
    // Doubled, the corner covers 60 to 76; a fingertip past it still hits, two are too far.
    for (const Case& one : {Case{{.xScale = 2, .yScale = 2}, {76 + fingertip, 68}, {77 + fingertip, 68}},
                            // Mirrored, the drawing is in the top right.
                            Case{{.xScale = -1}, {116, 84}, {84, 84}},
                            // A quarter turn clockwise takes the top left to the top right.
                            Case{{.rotation = 90}, {116, 84}, {84, 116}},
                            // Squeezed to half its width, the drawing lies between 90 and 94.
                            Case{{.xScale = 0.5}, {94 + fingertip, 84}, {95 + fingertip, 84}}}) {
        auto& frame = layer.layer(one.frame);
        frame.position = {100, 100};
        corner(frame, {});
        EXPECT_TRUE(hits(one.drawn)) << one.drawn.x << " " << one.drawn.y;
        EXPECT_FALSE(hits(one.bare)) << one.bare.x << " " << one.bare.y;
        // Without this the frame would still be there to answer the presses of the next case.
        frame.removeSelf();
    }
}

TEST_F(DrawnCorner, GoesToTheTopmostPictureDrawnUnderTheFinger) {
    hear(layer.picture("solid", {40, 40}, {100, 100}), "below");
    corner(layer);
    // Inside the upper picture's box but far from its drawing, so the press falls through to the
    // one below. At (84, 84) the upper one consumes it.
    EXPECT_TRUE(hits({110, 110}));
    EXPECT_THAT(diary, ElementsAre("below began", "below ended"));
    EXPECT_TRUE(hits({84, 84}));
    EXPECT_THAT(diary, ElementsAre("corner began", "corner ended"));
}

TEST_F(DrawnCorner, TakesNoTouchWhereItIsMaskedAway) {
    auto& solid = hear(layer.picture("solid", {40, 40}, {100, 100}), "solid");
    // The mask hides what it covers: 20 wide and moved 10 to the right, it lies over 100 to 120,
    // the right half.
    solid.masked(Mask::covering("", {20, 40}), {10, 0});
    EXPECT_TRUE(hits({85, 100}));
    EXPECT_FALSE(hits({105, 100}));
    // Nor near it: the drawing left of the mask is more than a fingertip away.
    EXPECT_FALSE(hits({100 + fingertip + 1, 100}));
    // A mask moved off the picture hides nothing.
    solid.maskOffset = {100, 0};
    EXPECT_TRUE(hits({105, 100}));
}

TEST_F(DrawnCorner, TakesTouchesOverItsWholeBoxWhereNobodyCanSeeIt) {
    Node& piece = corner(layer);
    for (const double alpha : {invisibleAlpha, 0.0}) {
        piece.alpha = alpha;
        // At alpha 0 a node needs this flag to be touched at all; at invisibleAlpha it does not.
        piece.takesTouchesWhileHidden = alpha == 0;
        EXPECT_TRUE(hits({110, 110})) << alpha;
        EXPECT_FALSE(hits({121, 110})) << alpha;
    }
    // The alpha is still 0 from the loop, so now even the drawn corner misses.
    piece.takesTouchesWhileHidden = false;
    EXPECT_FALSE(hits({84, 84}));
}

TEST(Coverages, SurviveTheirTextFormAndRejectDamagedLines) {
    // 91 cells do not fill whole bytes, and (12, 6) is the very last, so a form that drops the
    // remainder fails here.
    Coverage drawn(13, 7);
    drawn.setDrawn(0, 0);
    drawn.setDrawn(12, 6);
    drawn.setDrawn(5, 3);
    CoverageAtlas atlas;
    atlas.add("a folder/with blanks.png", drawn);
    CoverageAtlas read;
    // Only the first line is sound, hence 1. Its path holds blanks, which also part the fields,
    // and must come back whole.
    EXPECT_EQ(read.read(atlas.written() + "broken.png 3 3 !!\nshort.png 8 8 AAA\nnothing\n"), 1U);
    ASSERT_NE(read.find("a folder/with blanks.png"), nullptr);
    EXPECT_EQ(*read.find("a folder/with blanks.png"), drawn);
    EXPECT_TRUE(drawn.isDrawn(12, 6));
    EXPECT_FALSE(drawn.isDrawn(11, 6));
    // One past the last column is bare, not an error.
    EXPECT_FALSE(drawn.isDrawn(13, 6));
    EXPECT_EQ(read.find("broken.png"), nullptr);
}

TEST(Coverages, ComeWithTheResourcesForEveryPictureWithoutADecode) {
    probe::VirtualHost host{probe::deviceShaped("3:2")};
    const Coverage* chromosome = host.pictureCoverage("class/img_0_2/chb2a.png");
    ASSERT_NE(chromosome, nullptr);
    // A loose chromosome is a thin, bent thing: much of its box is bare, much is drawn.
    int drawn = 0;
    for (int row = 0; row < chromosome->rows(); ++row) {
        for (int column = 0; column < chromosome->columns(); ++column)
            drawn += chromosome->isDrawn(column, row) ? 1 : 0;
    }
    const int cells = chromosome->rows() * chromosome->columns();
    // Coverage that came out all bare or all drawn would fail one of these two bounds.
    EXPECT_GT(drawn, cells / 10);
    EXPECT_LT(drawn, cells * 9 / 10);
}

TEST_F(Touches, FindACircleByItsRadiusAndAGroupByAnyChildThatShows) {
    auto& group = layer.layer();
    hear(group, "group");
    group.hitCircle({100, 100}, 10);
    Node& hidden = group.circle({200, 100}, 10).hidden();
    // 9.9 from the centre, inside the radius of 10; the next point is 11.3 away.
    EXPECT_TRUE(hits({107, 107}));
    EXPECT_FALSE(hits({108, 108}));
    // Between the two circles: a group is hit through its children, not through the box round
    // them.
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
    // Lies on top without a listener and does not stop the press.
    square();
    touches.feed(Phase::began, {});
    EXPECT_THAT(diary, ElementsAre("top began", "middle began"));
}

TEST_F(Touches, StayWithTheFocusAndTheFirstFingerUntilItLifts) {
    Node& held = hear(square(), "held", true);
    hear(square({100, 0}), "other");
    touches.feed(Phase::began, {}, 1);
    // Hiding the node does not end its focus: it hears the first finger lift over "other", which
    // hears nothing of either finger.
    held.alpha = 0;
    touches.feed(Phase::began, {100, 0}, 2);
    touches.feed(Phase::ended, {100, 0}, 1);
    touches.feed(Phase::ended, {100, 0}, 2);
    EXPECT_THAT(diary, ElementsAre("held began", "held moved", "held ended"));

    diary.clear();
    // Hits nobody, so no focus is set and the move goes to whatever lies under its own point. The
    // cancel names no point and still reaches "other".
    touches.feed(Phase::began, {50, 0});
    touches.feed(Phase::moved, {100, 0});
    touches.cancel();
    EXPECT_THAT(diary, ElementsAre("other moved", "other cancelled"));
}

TEST_F(Touches, SurviveAListenerThatRemovesItsOwnNodeAndTheNext) {
    hear(square(), "bottom");
    Node& middle = hear(square(), "middle");
    square().listen([&](const Touch& touch) {
        // The focus goes to a node that is removed two lines on. The press passes over the removed
        // "middle" to "bottom", and the lift, its focus gone, finds "bottom" by place.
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
