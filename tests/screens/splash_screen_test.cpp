// The studio logo before loading: its fade in, hold and fade out follow the clock, a press
// skips it, and a clock that goes back does not stall it.
#include "game/screens/splash_screen.h"

#include <gtest/gtest.h>

#include "framework/base/polled_input.h"
#include "tests/screens/screen_fixture.h"

namespace {

// The fake display with a hook on each presented frame.
class FlipHookGraphics : public platform::fake::FakeGraphics {
public:
    std::function<void()> on_flip;
    void Flip(int sync) override {
        FakeGraphics::Flip(sync);
        if (on_flip) on_flip();
    }
};

class SplashScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::SetGraphics(&frames_gfx);
        splash.Load(0);
    }
    void TearDown() override {
        LeavePolledInput();
        ScreenTest::TearDown();
    }
    // Steps until the splash ends; the number of steps taken.
    int StepsToEnd(int limit = 1000) {
        for (int step = 1; step <= limit; ++step) {
            if (splash.Logic() == 1) return step;
        }
        return -1;
    }
    FlipHookGraphics frames_gfx;
    TSplashScreen splash;
};

TEST_F(SplashScreenTest, FadesInHoldsAndFadesOut) {
    int step = 0;
    while (splash.onphase == TSplashScreen::FADING_IN && step < 200) {
        splash.Logic();
        ++step;
    }
    EXPECT_NEAR(step, 100, 1) << "full alpha after about 100 steps";
    EXPECT_FLOAT_EQ(splash.blackalpha, 1.0f);
    const int rest = StepsToEnd();
    EXPECT_NEAR(step + rest, 320, 2) << "about 1.6 s of 5 ms steps";
    EXPECT_FLOAT_EQ(splash.blackalpha, 0.0f);
}

TEST_F(SplashScreenTest, APressEndsItOnBlackAtTheNextStep) {
    for (int i = 0; i < 40; ++i) splash.Logic();
    ASSERT_GT(splash.blackalpha, 0.3f);
    splash.skipsplash = 1;
    EXPECT_EQ(splash.Logic(), 1);
    EXPECT_FLOAT_EQ(splash.blackalpha, 0.0f);
}

TEST_F(SplashScreenTest, StepsFollowTheClockNotTheFrames) {
    const struct {
        const char* what;
        int advance_ms;
        int steps;
    } cases[] = {
        {"no time, no step", 0, 0},
        {"less than a step", 4, 0},
        {"one step", 5, 1},
        {"a slow frame of 17 ms gives three steps", 17, 3},
        {"the clock went back 50 ms: nothing due", -50, 0},
        {"the clock went back 500 ms: one step", -500, 1},
        {"a stall of a second is not caught up at once", 1000, 20},
    };
    for (const auto& c : cases) {
        splash.maintimer = static_cast<float>(clock->Millisecs());
        clock->Advance(c.advance_ms);
        EXPECT_EQ(splash.TimerLogic(), c.steps) << c.what;
    }
    // After going back, the clock counts from where it now stands.
    clock->Advance(5);
    EXPECT_EQ(splash.TimerLogic(), 1);
}

TEST_F(SplashScreenTest, RunsOnItsOwnLoopForAboutOnePointSixSeconds) {
    // Each frame takes 16 ms, as on a display that waits for its vertical blank.
    frames_gfx.on_flip = [this] { clock->Advance(16); };
    const auto start = clock->Millisecs();
    splash.RunSplashScreens();
    EXPECT_NEAR(static_cast<double>(clock->Millisecs() - start), 1600.0, 40.0);
    EXPECT_EQ(PolledInputMode, 0) << "the shell's input comes back";
}

TEST_F(SplashScreenTest, HeldSpaceSkipsItAndACloseRequestIsKept) {
    int frames = 0;
    frames_gfx.on_flip = [&] {
        clock->Advance(16);
        if (++frames == 5) input.Script({platform::EventKind::AppTerminate, 0, 0, 0});
    };
    splash.RunSplashScreens();
    EXPECT_LE(frames, 7);
    EXPECT_EQ(Game->TerminatedEvent, 1) << "the close request reaches the main loop";

    TSplashScreen again;
    again.Load(0);
    frames = 0;
    frames_gfx.on_flip = [&] {
        clock->Advance(16);
        if (++frames == 3) input.Script({platform::EventKind::KeyDown, platform::KEY_SPACE, 0, 0});
    };
    again.RunSplashScreens();
    EXPECT_LE(frames, 5);
    EXPECT_FLOAT_EQ(again.blackalpha, 0.0f);
}

}  // namespace
