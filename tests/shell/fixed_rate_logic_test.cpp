#include "framework/shell/fixed_rate_logic.h"

#include "shell_fixture.h"

namespace {

class FixedRateLogicTest : public ShellTest {
protected:
    TFixedRateLogic& timer() { return *Game->FixedRateLogic; }
    // One frame of the given length; returns the ticks it yields.
    double Frame(int ms) {
        clock.now += ms;
        timer().Calc();
        return timer().NumTicks;
    }
    // Gets past the five frames that bypass the history.
    void SkipFirstFrames(int ms) {
        for (int i = 0; i < 5; ++i) Frame(ms);
    }
};

TEST_F(FixedRateLogicTest, DefaultTickIsFiveMilliseconds) {
    EXPECT_FLOAT_EQ(timer().MS, 5.0f);
    EXPECT_FLOAT_EQ(Delta, 1.0f);
}

TEST_F(FixedRateLogicTest, ConversionsBeforeTheTimerStartsUseTheFrameRate) {
    // A game object whose timer never ran (a tool or a test harness) must not divide by zero:
    // a sprite's blink set up from it would otherwise last an infinite number of ticks.
    TGame fresh;
    ASSERT_FLOAT_EQ(fresh.FixedRateLogic->MS, 0.0f);
    EXPECT_FLOAT_EQ(fresh.CalcAnimLength(1000), 200.0f);
    EXPECT_FLOAT_EQ(fresh.CalcAnimLengthFromFloat(10.0f), 2.0f);
    EXPECT_EQ(fresh.CalcMilliSecsFromFrames(3), 15);
    fresh.FixedRateLogic->Framerate = 0.0f;
    EXPECT_FLOAT_EQ(fresh.CalcAnimLength(1000), 1.0f);
}

TEST_F(FixedRateLogicTest, LongStallIsCappedAtTenTicks) {
    EXPECT_DOUBLE_EQ(Frame(2000), 10.0);
    EXPECT_EQ(timer().current, 10);
}

TEST_F(FixedRateLogicTest, FirstFiveFramesUseTheirOwnTimeThenTheHistoryStarts) {
    // The first frame measures the time since Init.
    const int frames[] = {7, 9, 11, 13, 15};
    for (int ms : frames) EXPECT_DOUBLE_EQ(Frame(ms), ms / 5.0) << ms;
    EXPECT_EQ(timer().First, 0);
    EXPECT_EQ(timer().HistorySize, 1);
    Frame(20);
    EXPECT_EQ(timer().History[0], 20);
    EXPECT_EQ(timer().HistorySize, 2);
}

TEST_F(FixedRateLogicTest, SteadySixteenMillisecondsSettlesAtThreePointTwo) {
    Game->VSync = 1;
    SkipFirstFrames(16);
    for (int i = 0; i < 60; ++i) Frame(16);
    EXPECT_NEAR(Frame(16), 3.2, 1e-9);
    EXPECT_EQ(timer().HistorySize, 50);
}

TEST_F(FixedRateLogicTest, AverageKeepsItsFraction) {
    Game->VSync = 0;
    SkipFirstFrames(16);
    Frame(16);
    // History 16 and 17: the average is 16.5 ms, 3.3 ticks.
    EXPECT_NEAR(Frame(17), 3.3, 1e-9);
}

struct SpeedUpCase {
    int vsync;
    double expected;
};

class SpeedUpTest : public FixedRateLogicTest, public ::testing::WithParamInterface<SpeedUpCase> {};

TEST_P(SpeedUpTest, FastFrameAgainstTheAverage) {
    Game->VSync = GetParam().vsync;
    SkipFirstFrames(16);
    for (int i = 0; i < 49; ++i) Frame(16);
    // With vsync the fast frame stands on its own; without, it joins the average.
    EXPECT_NEAR(Frame(10), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(VSync, SpeedUpTest,
                         ::testing::Values(SpeedUpCase{1, 2.0}, SpeedUpCase{0, (49 * 16 + 10) / 50.0 / 5.0}),
                         [](const auto& param_info) {
                             return std::string(param_info.param.vsync ? "VSyncOn" : "VSyncOff");
                         });

TEST_F(FixedRateLogicTest, ClockWrapRepeatsThePreviousCount) {
    SkipFirstFrames(10);
    const double before = Frame(15);
    clock.now -= 100000;
    EXPECT_DOUBLE_EQ(Frame(0), before);
}

TEST_F(FixedRateLogicTest, FastModeIsOneTickPerFrame) {
    Game->Fast = 1;
    EXPECT_DOUBLE_EQ(Frame(40), 1.0);
    EXPECT_EQ(timer().current, 1);
}

TEST_F(FixedRateLogicTest, InitAfterAStallCountsNoTime) {
    SkipFirstFrames(16);
    clock.now += 5000;  // a long load
    timer().Init();
    EXPECT_DOUBLE_EQ(Frame(5), 1.0);
}

TEST_F(FixedRateLogicTest, HistoryClearResetsTheRing) {
    SkipFirstFrames(16);
    for (int i = 0; i < 10; ++i) Frame(16);
    timer().HistoryClear();
    EXPECT_EQ(timer().HistorySize, 1);
    EXPECT_EQ(timer().HistoryCounter, 0);
    EXPECT_EQ(timer().History[3], 0);
}

TEST_F(FixedRateLogicTest, SetDeltaAppliesTheMultiplier) {
    timer().DeltaMultiplier = 0.5f;
    timer().SetDelta(0.4f);
    EXPECT_FLOAT_EQ(Delta, 0.2f);
    EXPECT_FLOAT_EQ(timer().FullDelta, 0.4f);
}

TEST_F(FixedRateLogicTest, StopwatchMaximumNeverExceedsTheLimit) {
    TDebugVar watch;
    watch.Init();
    watch.Start();
    clock.now += 1500;
    watch.Calc();
    EXPECT_EQ(watch.current, 1500);
    EXPECT_EQ(watch.maximum, 999);
}

TEST_F(FixedRateLogicTest, TrackingDisplayPadsNumbers) {
    TTrackingVar var;
    var.Init();
    var.Label = "Logic   ";
    var.current = 5;
    var.maximum = 12;
    EXPECT_EQ(var.GetDisplay(), "Logic   005/012");
}

TEST_F(FixedRateLogicTest, FrameCounterCountsWholeSeconds) {
    TFPSCounter fps;
    fps.Label = "FPS     ";
    fps.Init();
    for (int i = 0; i < 60; ++i) {
        clock.now += 17;
        fps.Calc();
    }
    EXPECT_EQ(fps.framerate, 59);  // the 59th frame is the first past 1001 ms
    EXPECT_EQ(fps.GetDisplay(), "FPS     059/059");
}

}  // namespace
