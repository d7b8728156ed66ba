/*
 * Checks how a frame is cut into logic ticks and which of them reach the current screen. Some
 * tests install a timer with a scripted tick count and a game that records each step, then call
 * MainLogicLoop. The others keep the fixture's game, enter a screen that counts its logic and draw
 * calls, and run single ticks or draws under pause, suspension, fades and speed changes. The stall
 * test moves the fake clock by hand.
 */
#include <vector>

#include "shell_fixture.h"

namespace {

// A timer that reports whatever the test scripts.
class ScriptedTimer : public TFixedRateLogic {
public:
    double next = 0;
    // Stands in for the time measurement: the loop takes the number of ticks due from NumTicks.
    int Calc() override {
        NumTicks = next;
        return 0;
    }
};

// A game whose ticks only record their step factor.
class StepRecordingGame : public TGame {
public:
    std::vector<float> deltas;
    int fail_on_tick = 0;  // 1-based; 0: never
    int LogicWrapper() override {
        // Delta is the step size in force for this tick, so the list shows how the loop divided
        // the frame. The list has at least one entry when it is compared, so a fail_on_tick of 0
        // never matches.
        deltas.push_back(Delta);
        return static_cast<int>(deltas.size()) == fail_on_tick ? -1 : 1;
    }
};

// Ticks due in one frame and the steps expected from them: 2.4 gives two whole steps and one of
// 0.4, and 0 gives none.
struct SplitCase {
    double ticks;
    std::vector<float> deltas;
};

class TickSplitTest : public ShellTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(TickSplitTest, WholeTicksThenTheFraction) {
    auto game = std::make_shared<StepRecordingGame>();
    auto timer = std::make_shared<ScriptedTimer>();
    timer->Create();
    timer->Init();
    timer->next = GetParam().ticks;
    game->FixedRateLogic = timer;
    Game = game;
    EXPECT_EQ(game->MainLogicLoop(), 1);
    ASSERT_EQ(game->deltas.size(), GetParam().deltas.size());
    for (std::size_t i = 0; i < game->deltas.size(); ++i) {
        // A tolerance is needed because the remainder of 2.4 after two whole ticks is not exactly
        // 0.4 in floating point.
        EXPECT_NEAR(game->deltas[i], GetParam().deltas[i], 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TickSplitTest,
                         ::testing::Values(SplitCase{2.4, {1.0f, 1.0f, 0.4f}}, SplitCase{3.0, {1.0f, 1.0f, 1.0f}},
                                           SplitCase{0.3, {0.3f}}, SplitCase{0.0, {}}),
                         [](const auto& param_info) {
                             // GoogleTest allows no dot in a test name, so the count is multiplied
                             // by ten: 2.4 becomes "Ticks24".
                             return "Ticks" + std::to_string(static_cast<int>(param_info.param.ticks * 10));
                         });

TEST_F(ShellTest, EndOnTheFirstTickEndsTheFrameAtOnce) {
    auto game = std::make_shared<StepRecordingGame>();
    auto timer = std::make_shared<ScriptedTimer>();
    timer->Create();
    timer->Init();
    timer->next = 3.5;
    game->FixedRateLogic = timer;
    game->fail_on_tick = 1;
    Game = game;
    // The -1 of the first tick is passed on as the result of the loop, and the remaining 2.5 ticks
    // are not run.
    EXPECT_EQ(game->MainLogicLoop(), -1);
    EXPECT_EQ(game->deltas.size(), 1u);
}

TEST_F(ShellTest, NoTimingRunsAFixedNumberOfTicks) {
    auto game = std::make_shared<StepRecordingGame>();
    auto timer = std::make_shared<ScriptedTimer>();
    timer->Create();
    timer->Init();
    // The timer asks for 7.9 ticks, but with NoTiming set the loop runs NoTimingTicks instead.
    timer->next = 7.9;
    game->FixedRateLogic = timer;
    game->NoTiming = 1;
    game->NoTimingTicks = 2;
    Game = game;
    game->MainLogicLoop();
    EXPECT_EQ(game->deltas.size(), 2u);
}

TEST_F(ShellTest, PausedTicksStopAfterTheKeysButFramesStillDraw) {
    auto screen = Enter("a");
    Game->Paused = 1;
    // A tick returns 0 when it stops before the screen's logic and 1 when it goes through.
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(screen->logic_calls, 0);
    Game->ScreenDraw();
    EXPECT_EQ(screen->draw_calls, 1);
    // The pause key still works while paused, and the tick that ends the pause goes on.
    Press(KeyPause);
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(screen->logic_calls, 1);
}

TEST_F(ShellTest, SuspendedTicksStopToo) {
    auto screen = Enter("a");
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    // The event was only posted, so the tick must handle events before it decides whether to go
    // on.
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(Game->Suspended, 1);
    EXPECT_EQ(screen->logic_calls, 0);
    input.Post({platform::EventKind::AppResume, 0, 0, 0});
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(Game->Suspended, 0);
    EXPECT_EQ(screen->logic_calls, 1);
}

TEST_F(ShellTest, ScreenLogicRunsDuringAFadeOnlyWhenAnimationIsAllowed) {
    auto screen = Enter("a");
    Game->GameFade->Init(500, 1, nullptr, 0, 0);
    Tick();
    EXPECT_EQ(screen->logic_calls, 0);
    // The first fade is brought to its end before the next one is set up.
    Game->GameFade->Finish();
    Game->GameFade->GetDone();
    Game->GameFade->Init(500, 0, nullptr, 1, 0);
    Tick();
    EXPECT_EQ(screen->logic_calls, 1);
}

TEST_F(ShellTest, NoDrawSkipsOneFrame) {
    auto screen = Enter("a");
    Game->NoDraw = 1;
    Game->ScreenDraw();
    EXPECT_EQ(screen->draw_calls, 0);
    EXPECT_EQ(Game->NoDraw, 0);
    Game->ScreenDraw();
    EXPECT_EQ(screen->draw_calls, 1);
}

TEST_F(ShellTest, AnimationLengthKeepsItsTicksInSlowMotion) {
    // At 5 ms a tick, 500 ms are 100 ticks. Slow motion raises MS to 20, which would leave only
    // 25, so the length is still worked out from the normal tick and the animation really plays
    // slower. The way back, from 100 frames to 500 ms, follows the same rule.
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f);
    Game->SlowMotionOn();
    EXPECT_FLOAT_EQ(Game->FixedRateLogic->MS, 20.0f);
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f);
    EXPECT_EQ(Game->CalcMilliSecsFromFrames(100), 500);
    Game->SlowMotionOff();
    EXPECT_FLOAT_EQ(Game->FixedRateLogic->MS, 5.0f);
}

TEST_F(ShellTest, FastModeDropsVSyncAndGivesItBack) {
    FlipSync = 1;
    Game->FastOn();
    EXPECT_EQ(FlipSync, 0);
    Game->FastOff();
    EXPECT_EQ(FlipSync, 1);
    Game->FastOff();  // only when on
    EXPECT_EQ(FlipSync, 1);
}

TEST_F(ShellTest, FlipSyncFollowsVSync) {
    Game->VSync = 0;
    Game->SetFlipSync();
    EXPECT_EQ(FlipSync, 0);
    Game->VSync = 1;
    Game->SetFlipSync();
    EXPECT_EQ(FlipSync, 1);
}

TEST_F(ShellTest, NoBurstOfTicksAfterALongStall) {
    auto screen = Enter("a");
    // Settle at 5 ms a frame, then stall for three seconds.
    for (int i = 0; i < 20; ++i) {
        clock.now += 5;
        Game->MainLogicLoop();
    }
    const int before = screen->logic_calls;
    // Three seconds at 5 ms a tick would be 600 ticks; the loop must drop nearly all of them, and
    // at most 10 may run.
    clock.now += 3000;
    Game->MainLogicLoop();
    EXPECT_LE(screen->logic_calls - before, 10);
}

}  // namespace
