/*
 * Drives a Scroller by hand at 60 frames a second, with presses, drags and wheel notches followed
 * by Advance calls, and checks the offset where it comes to rest. The fixture shows 500 units of a
 * 3000 unit column, so offsets from 0 to 2500 are in range.
 */
#include "runtime/engine/draw/scroller.h"

#include <gtest/gtest.h>

namespace tarvexo {
namespace {

constexpr float kFrame = 1.0f / 60;

class ScrollerTest : public testing::Test {
protected:
    ScrollerTest() { scroller_.SetExtent({400, 500}, {400, 3000}); }

    // Leaves the finger down, so a test can choose between holding and releasing. Drag takes the
    // position and not the step, hence the product.
    void DragBy(float pixelsPerFrame, int frames) {
        scroller_.Press({0, 0});
        for (int frame = 1; frame <= frames; ++frame) {
            scroller_.Drag({0, pixelsPerFrame * static_cast<float>(frame)});
            scroller_.Advance(kFrame);
        }
    }
    // How often it reports coming to rest.
    int Run(int frames = 300) {
        int rests = 0;
        while (frames-- > 0) rests += scroller_.Advance(kFrame);
        return rests;
    }

    Scroller scroller_;
};

TEST_F(ScrollerTest, AWobbleOrASidewaysMoveIsStillATap) {
    scroller_.Press({100, 100});
    EXPECT_FALSE(scroller_.Drag({100, 92}));
    EXPECT_FALSE(scroller_.Drag({200, 100}));
    // The full 40 units since the press count, including those moved before the drag was
    // recognised.
    EXPECT_TRUE(scroller_.Drag({200, 60}));
    EXPECT_EQ(scroller_.Offset(), Vec2(0, 40));
}

TEST_F(ScrollerTest, AFlickCoastsButAHeldFingerDoesNot) {
    DragBy(-20, 10);
    // Half a second without movement uses up the speed of the drag, so the release that follows
    // adds nothing to the 200 units.
    EXPECT_EQ(Run(30), 0);
    scroller_.Release();
    EXPECT_EQ(Run(), 1);
    EXPECT_NEAR(scroller_.Offset().y, 200, 1);

    DragBy(-20, 10);
    scroller_.Release();
    EXPECT_EQ(Run(), 1);
    // The drag itself ends at 400, so the rest is coasting.
    EXPECT_GT(scroller_.Offset().y, 700);
}

TEST_F(ScrollerTest, ResistsAtAnEdgeAndSpringsBack) {
    // Pulls 400 units past the top, of which the offset follows less than 140.
    DragBy(40, 10);
    EXPECT_LT(scroller_.Offset().y, -20);
    EXPECT_GT(scroller_.Offset().y, -140);
    scroller_.Release();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(scroller_.Offset().y, 0);
}

TEST_F(ScrollerTest, WheelNotchesAddUpAndShrinkingContentPullsIn) {
    scroller_.Wheel(-1);
    Run();
    const float notch = scroller_.Offset().y;
    EXPECT_GT(notch, 0);
    // The second notch comes before the first has moved anything, and neither may be lost.
    scroller_.Wheel(-1);
    scroller_.Wheel(-1);
    Run();
    EXPECT_FLOAT_EQ(scroller_.Offset().y, 3 * notch);

    scroller_.SetExtent({400, 500}, {400, 520});
    // The new limit of 520 - 500 applies at once, with no frame in between.
    EXPECT_EQ(scroller_.Offset().y, 20);
    scroller_.SetExtent({400, 500}, {400, 100});
    EXPECT_FALSE(scroller_.Wheel(-1));
}

}  // namespace
}  // namespace tarvexo
