/*
 * Checks a sprite's animation timing, drawing, bounds, glow and movement by driving it tick by
 * tick and reading back its fields. The animation cases step sprites through Simulate, which calls
 * ManageAnim once a tick and keeps the frames and end ticks for comparison. The drawing cases give
 * the sprite an image from Picture, call Draw, and inspect the calls recorded in the fixture's
 * gfx, each of which carries the drawing state it was made with. Images have to be set before
 * drawing, since a sprite without one records nothing.
 */
#include <gtest/gtest.h>

#include "framework/toolkit/sprite.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

class SpriteTest : public ToolkitFixture {
protected:
    // A picture of w x h pixels in `frames` cells, mid-handled or not.
    static std::shared_ptr<TGameImage> Picture(int w, int h, int frames = 1, int mid = 0) {
        return TGameImage::CreateFromImage(platform::Image::Create(w, h, frames, 0), "PIC", mid);
    }
};

TEST_F(SpriteTest, AnimFrameFromTimeTable) {
    struct Case {
        float counter;
        int length, frames, direction, frame;
    };
    // With length 60 and 5 frames each frame lasts 12 ticks. Direction 0 reads a counter that runs
    // down: at 48, (60 - 48) / 12 = 1, and at 49, 11 / 12 rounds down to 0. Direction 1 reads it
    // upward, so 12 gives 1. A counter of 70 gives -10 / 12, which comes out as -1 and not 0, so
    // callers have to clamp the low side themselves.
    const Case cases[] = {
        {60, 60, 5, 0, 0},                                            // a full counter shows the first frame
        {48, 60, 5, 0, 1},                                            // frame boundaries every 12 ticks hold exactly
        {49, 60, 5, 0, 0},  {12, 60, 5, 0, 4}, {0.01f, 60, 5, 0, 4},  // just above 0 shows the last frame
        {0, 60, 5, 0, 4},                                             // the upper clamp
        {0, 60, 5, 1, 0},   {12, 60, 5, 1, 1}, {59.99f, 60, 5, 1, 4},
        {60, 60, 5, 1, 4},   // a result of `frames` becomes the last frame
        {30, 0, 5, 0, 0},    // no length: frame 0
        {70, 60, 5, 0, -1},  // no lower clamp in the formula itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimFrameFromTime(c.counter, c.length, c.frames, c.direction), c.frame)
            << c.counter << "/" << c.length << " dir " << c.direction;
    }
}

// Runs ManageAnim for `ticks` ticks and records the frame after each and the ticks that
// returned 1 (1-based).
struct AnimRun {
    // Indexed from 0 while ends counts from 1, so frames[59] belongs to the tick that ends lists
    // as 60.
    std::vector<int> frames;
    std::vector<int> ends;
};
// Takes the sprite by reference, so a test can go on to check the counter and loop fields the run
// left behind.
AnimRun Simulate(TSprite& sprite, int ticks) {
    AnimRun run;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (sprite.ManageAnim() == 1) run.ends.push_back(tick);
        run.frames.push_back(sprite.frame);
    }
    return run;
}

// The 300 becomes 60 ticks, and 60 / 5 frames gives a FrameLength of 12. The counter falls by one
// a tick, so tick 12 leaves 48 and shows frame 1.
TEST_F(SpriteTest, OnceHoldsTheLastFrameAndKeepsReportingTheEnd) {
    TSprite sprite;
    sprite.SetupAnim(5, 300, 0, 0, 0, 0, 0);
    EXPECT_EQ(sprite.AnimLength, 60);
    EXPECT_FLOAT_EQ(sprite.FrameLength, 12.0f);
    EXPECT_FLOAT_EQ(sprite.AnimCounter, 60.0f);
    AnimRun run = Simulate(sprite, 70);
    // Frames 0..4 for 12 ticks each (counting the starting frame shown before the first tick).
    EXPECT_EQ(run.frames[10], 0);
    EXPECT_EQ(run.frames[11], 1);
    EXPECT_EQ(run.frames[23], 2);
    EXPECT_EQ(run.frames[47], 4);
    EXPECT_EQ(run.frames[59], 4);
    // The counter rests just above 0, where the formula still gives the last frame.
    EXPECT_FLOAT_EQ(sprite.AnimCounter, 0.01f);
    EXPECT_EQ(run.ends.front(), 60);
    // Ticks 60 to 70 inclusive make the 11 reports, so a caller that acts on a 1 must expect it
    // again on later ticks.
    EXPECT_EQ(run.ends.size(), 11u) << "1 on the end tick and on every later one";
}

// The wrap happens within the end tick: tick 60 both returns 1 and already shows frame 0. Frame 1
// follows 12 ticks later, at tick 72, which is frames[71].
TEST_F(SpriteTest, LoopingWrapsOncePerCycle) {
    TSprite sprite;
    sprite.SetupAnim(5, 300, 0, 0, 0, 0, 1);
    AnimRun run = Simulate(sprite, 180);
    EXPECT_EQ(run.ends, (std::vector<int>{60, 120, 180}));
    EXPECT_EQ(run.frames[59], 0) << "the frames restart at 0 after the wrap";
    EXPECT_EQ(run.frames[71], 1);
}

TEST_F(SpriteTest, LoopCountPlaysTwiceThenStopsOnTheLastFrame) {
    TSprite sprite;
    // Set before SetupAnim, which has to leave it alone for the two plays to happen. When the
    // count is used up Loop drops to 0 and the sprite rests as a one-shot animation does.
    sprite.LoopCount = 2;
    sprite.SetupAnim(5, 300, 0, 0, 0, 0, 1);
    AnimRun run = Simulate(sprite, 130);
    EXPECT_EQ(sprite.Loop, 0);
    EXPECT_EQ(sprite.LoopCount, 0);
    EXPECT_EQ(run.ends[0], 60);
    EXPECT_EQ(run.ends[1], 120);
    EXPECT_EQ(run.frames[129], 4);
    EXPECT_FLOAT_EQ(sprite.AnimCounter, 0.01f);
}

TEST_F(SpriteTest, PingPongTurnsAtBothEndsShowingEachEndFrameOnce) {
    TSprite sprite;
    sprite.SetupAnim(5, 300, 0, 0, 0, 1, 1);
    AnimRun run = Simulate(sprite, 200);
    // Stops the test here if there are too few turns, because ends[2] is read below. The turns
    // fall on ticks 60, 108 and 156, so 200 ticks hold exactly three.
    ASSERT_GE(run.ends.size(), 3u);
    EXPECT_EQ(run.ends[0], 60);
    // The direction flips at each turn, so an odd number of turns leaves the sprite running in
    // reverse.
    EXPECT_EQ(sprite.AnimReverse, run.ends.size() % 2 == 1 ? 1 : 0) << "reversed after a lower turn";
    // After the first turn the frames run backward from the last toward the first.
    EXPECT_EQ(run.frames[59], 4);
    EXPECT_EQ(run.frames[60], 3);
    // Each turn moves on by a frame, so a whole back-and-forth lasts two cycles less a frame each.
    EXPECT_EQ(run.ends[1] - run.ends[0], 48);
    EXPECT_EQ(run.ends[2] - run.ends[1], 48);
    // Both seeds lie outside the valid frames 0 to 4, so the first recorded frame replaces them.
    int lowest = 5, highest = -1;
    for (int f : run.frames) {
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 4);
}

// Without SetupAnim there is nothing to advance, and the drawn cell comes from ImageFrame.
TEST_F(SpriteTest, SingleFrameDoesNotAnimate) {
    TSprite sprite;
    sprite.ImageFrame = 2;
    EXPECT_EQ(sprite.ManageAnim(), 0);
    sprite.SetImage(Picture(10, 10, 3));
    sprite.Draw();
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.draws[0].frame, 2);
}

TEST_F(SpriteTest, DrawnFrameStaysInsideTheStrip) {
    TSprite sprite;
    sprite.SetImage(Picture(10, 10, 3));
    sprite.ImageFrame = 7;
    sprite.Draw();
    // The animation fields are written directly, bypassing SetupAnim, to reach a counter above the
    // length. At 20 ticks a frame, (60 - 90) / 20 is negative, and Draw has to raise it to 0 just
    // as it lowers 7 to 2.
    sprite.FramesTotal = 3;
    sprite.AnimLength = 60;
    sprite.AnimCounter = 90;  // above the length: the formula gives a negative frame
    sprite.Draw();
    ASSERT_EQ(gfx.draws.size(), 2u);
    EXPECT_EQ(gfx.draws[0].frame, 2);
    EXPECT_EQ(gfx.draws[1].frame, 0);
}

TEST_F(SpriteTest, SpriteWithoutImageDrawsNothing) {
    TSprite sprite;
    // Shadow and glow each add a draw of their own, so both are switched on to show that the
    // missing image stops them too.
    sprite.Shadow = 1;
    sprite.GlowMode = 1;
    sprite.Draw();
    sprite.DrawWithOffset();
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(SpriteTest, OutOfBoundsIsStrict) {
    struct Case {
        int mid;
        float x, y;
        int out;
    };
    // A mid-handled 100 x 50 picture reaches 50 to each side and 25 up and down, so at x = -50 its
    // right edge lies exactly on the screen's left edge. Touching still counts as inside; half a
    // pixel further is out. Without the mid handle the position is the top left corner, hence -100
    // and 800.
    const Case cases[] = {
        {1, -50, 300, 0}, {1, -50.5f, 300, 1}, {1, 850, 300, 0}, {1, 850.5f, 300, 1},
        {1, 400, -25, 0}, {1, 400, -25.5f, 1}, {1, 400, 625, 0}, {1, 400, 625.5f, 1},
        {0, -100, 0, 0},  {0, -100.5f, 0, 1},  {0, 800, 0, 0},   {0, 800.5f, 0, 1},
        {0, 0, -50, 0},   {0, 0, -50.5f, 1},   {0, 0, 600, 0},   {0, 0, 600.5f, 1},
    };
    for (const Case& c : cases) {
        TSprite sprite;
        sprite.SetImage(Picture(100, 50, 1, c.mid));
        sprite.SetPosition(c.x, c.y);
        EXPECT_EQ(sprite.OutOfBounds(), c.out) << "mid " << c.mid << " at " << c.x << "," << c.y;
    }
}

TEST_F(SpriteTest, ScaleAndWidth) {
    TSprite sprite;
    sprite.SetImage(Picture(100, 40));
    sprite.BaseScaleX = 3;
    // A second scale of 0 means the same as the first. Width is 100 x 2 = 200, so the BaseScaleX
    // of 3 plays no part in it.
    sprite.SetScaleXY(2, 0);
    EXPECT_FLOAT_EQ(sprite.ScaleY, 2.0f);
    EXPECT_FLOAT_EQ(sprite.Width(), 200.0f);
    EXPECT_FLOAT_EQ(sprite.Height(), 80.0f);
}

TEST_F(SpriteTest, DrawPutsTheDrawingStateBack) {
    TSprite sprite;
    sprite.SetImage(Picture(10, 10));
    sprite.Alpha = 0.4f;
    sprite.Rotation = 30;
    sprite.SetScaleXY(2, 0);
    sprite.SetShadow(1, 3, 3, 0.5f);
    sprite.Color = TColor::Create(10, 20, 30, 1);
    sprite.Draw();
    // The shadow is drawn first so that the picture covers it. Its alpha is the sprite's times its
    // own, 0.4 x 0.5 = 0.2, and its x is the sprite's 0 plus the offset 3.
    ASSERT_EQ(gfx.draws.size(), 2u);
    const DrawCall& shadow = gfx.draws[0];
    EXPECT_EQ(shadow.state.red, 0);
    EXPECT_FLOAT_EQ(shadow.state.alpha, 0.2f);
    EXPECT_FLOAT_EQ(shadow.x, 3.0f);
    const DrawCall& picture = gfx.draws[1];
    EXPECT_EQ(picture.state.red, 10);
    EXPECT_FLOAT_EQ(picture.state.alpha, 0.4f);
    EXPECT_FLOAT_EQ(picture.state.scale_x, 2.0f);
    EXPECT_FLOAT_EQ(picture.state.rotation, 30.0f);
    // Draw must restore colour, alpha, scale and rotation, or the next thing drawn would inherit
    // them.
    EXPECT_EQ(gfx.State().red, 255);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);
    EXPECT_FLOAT_EQ(gfx.State().scale_x, 1.0f);
    EXPECT_FLOAT_EQ(gfx.State().rotation, 0.0f);
}

TEST_F(SpriteTest, GlowPassDrawsAdditivelyInTheGlowColour) {
    TSprite sprite;
    sprite.SetImage(Picture(10, 10));
    sprite.SetGlow(1, 0.5f, 0, 0, 1);
    sprite.Draw();
    ASSERT_EQ(gfx.draws.size(), 2u);
    EXPECT_EQ(gfx.draws[1].state.blend, platform::LIGHTBLEND);
    // 0.5 x 255 is 127.5, cut down to 127.
    EXPECT_EQ(gfx.draws[1].state.red, 127);
    EXPECT_EQ(gfx.State().blend, platform::ALPHABLEND);
    EXPECT_EQ(gfx.State().red, 255);
    sprite.visible = 0;
    EXPECT_EQ(sprite.DrawLight(1, 1, 1, 1, nullptr), 0);
}

TEST_F(SpriteTest, GlowPulsesBetweenItsBounds) {
    TSprite sprite;
    sprite.SetGlow(3, 0, 2, 0.2f, 1);
    float lowest = 2, highest = -1;
    // The loop spans one whole turn of the counter, so both bounds must be met; a shorter run
    // could miss one.
    for (int tick = 0; tick < 180; ++tick) {
        sprite.ManageGlow();
        lowest = std::min(lowest, sprite.Glow);
        highest = std::max(highest, sprite.Glow);
    }
    EXPECT_NEAR(lowest, 0.2f, 1e-4);
    EXPECT_NEAR(highest, 1.0f, 1e-4);
    EXPECT_NEAR(sprite.GlowCounter->Counter, 0.0f, 1e-3) << "one whole turn in 180 ticks";
}

TEST_F(SpriteTest, MovementAndTimedRotation) {
    TSprite sprite;
    sprite.Rotation = 90;
    sprite.speed = 2;
    sprite.MoveForward();
    EXPECT_NEAR(sprite.x, 2.0f, 1e-5);
    EXPECT_NEAR(sprite.y, 0.0f, 1e-5);

    TSprite falling;
    // Gravity is added after the move: y goes to 1 and dy to 1.5, then y to 2.5. Adding it first
    // would give 3.5.
    falling.dy = 1;
    falling.ygravity = 0.5f;
    falling.Move();
    falling.Move();
    EXPECT_FLOAT_EQ(falling.y, 2.5f);

    TSprite spinning;
    spinning.SetupRotation(3, 50, 0, 0);  // 10 ticks
    // Runs twice the 10 ticks set up, so 10 x 3 = 30 also shows that the turning stops by itself.
    for (int i = 0; i < 20; ++i) spinning.ManageRotation();
    EXPECT_FLOAT_EQ(spinning.Rotation, 30.0f);
}

TEST_F(SpriteTest, HalfTickDeltaMovesByHalf) {
    // Delta scales each step, so a dx of 4 moves the sprite by 4 x 0.5 = 2.
    Delta = 0.5f;
    TSprite sprite;
    sprite.dx = 4;
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.x, 2.0f);
}

TEST_F(SpriteTest, ScreenXToPanAndBezier) {
    EXPECT_FLOAT_EQ(ScreenXToPan(0), -0.5f);
    EXPECT_FLOAT_EQ(ScreenXToPan(400), 0.0f);
    EXPECT_FLOAT_EQ(ScreenXToPan(800), 0.5f);
    float x = 0, y = 0;
    // With the first two points as the ends and the last two as the controls, the weights at 0.5
    // are 1/8 and 3/8, so x is 100/8 + 300/8 = 50, and y likewise.
    BezierPoint(0, 0, 100, 100, 0, 100, 100, 0, 0.5f, x, y);
    EXPECT_FLOAT_EQ(x, 50.0f);
    EXPECT_FLOAT_EQ(y, 50.0f);
}

}  // namespace
