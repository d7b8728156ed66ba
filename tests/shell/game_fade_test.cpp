/*
 * Checks the fade between screens: its ratio, its length in ticks and the ways it can end. Init
 * turns milliseconds into ticks, so 500 ms become 100. Tick or Manage then moves the counter on by
 * Delta, taking the ratio from 1 to 0 for a fade-out and from 0 to 1 for a fade-in. A finished
 * fade-out switches to the destination screen, which must be set beforehand, while a finished
 * fade-in calls the screen's PostFadeIn.
 */
#include "shell_fixture.h"

namespace {

class GameFadeTest : public ShellTest {
protected:
    TGameFade& fade() { return *Game->GameFade; }
};

// Expected state after a number of ticks. After 99 of 100 ticks a fade-out stands at 1 - 99/100 =
// 0.01 and is still active; the next tick ends it.
struct RatioCase {
    int out;
    int ticks;
    float ratio;
    int active;
};

class FadeTableTest : public GameFadeTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(FadeTableTest, HalfAMillisecondFade) {
    auto a = Enter("a");
    Game->DestinationTScreen = a;  // a finished fade-out reloads the screen
    fade().Init(500, GetParam().out, nullptr, 1, 0);
    EXPECT_EQ(fade().Length, 100);
    for (int i = 0; i < GetParam().ticks; ++i) Tick();
    EXPECT_NEAR(fade().Ratio, GetParam().ratio, 1e-6);
    EXPECT_EQ(fade().Active, GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Table, FadeTableTest,
                         ::testing::Values(RatioCase{1, 0, 1.0f, 1}, RatioCase{1, 50, 0.5f, 1},
                                           RatioCase{1, 99, 0.01f, 1}, RatioCase{1, 100, 0.0f, 0},
                                           RatioCase{0, 50, 0.5f, 1}, RatioCase{0, 100, 1.0f, 0},
                                           RatioCase{0, 25, 0.25f, 1}),
                         [](const auto& param_info) {
                             return std::string(param_info.param.out ? "Out" : "In") + "After" +
                                    std::to_string(param_info.param.ticks);
                         });

TEST_F(GameFadeTest, ASecondInitWhileRunningIsIgnored) {
    EXPECT_EQ(fade().Init(500, 0, nullptr, 1, 0), 1);
    // A 0 tells the caller that the request was dropped; direction and length stay those of the
    // first fade.
    EXPECT_EQ(fade().Init(1000, 1, nullptr, 0, 0), 0);
    EXPECT_EQ(fade().Out, 0);
    EXPECT_EQ(fade().Length, 100);
}

TEST_F(GameFadeTest, KeyDuringAFadeOutSwitchesInTheSameTick) {
    Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    Game->DestinationTScreen = b;
    fade().Init(500, 1, nullptr, 1, 0);
    Tick();
    Press(65);
    Tick();
    EXPECT_EQ(fade().Active, 0);
    EXPECT_EQ(Game->CurrentTScreen, b);
}

TEST_F(GameFadeTest, ClickDuringAFadeInShowsTheScreenAndRecordsTheAbort) {
    auto a = Enter("a");
    fade().Init(500, 0, nullptr, 1, 0);
    for (int i = 0; i < 30; ++i) Tick();
    Click();
    Tick();
    EXPECT_EQ(fade().Active, 0);
    EXPECT_FLOAT_EQ(fade().Ratio, 1.0f);
    EXPECT_EQ(fade().FadeInAborted, 1);
    EXPECT_EQ(fade().AbortKey, -1);
    // The position at the moment of the click is kept separately, since ending the fade moves the
    // ratio straight to 1.
    EXPECT_FLOAT_EQ(fade().FadeCounterBeforeAbort, 30.0f);
    EXPECT_THAT(log, ::testing::ElementsAre("a.PostFadeIn"));
}

TEST_F(GameFadeTest, KeysPressedBeforeTheFadeCannotEndIt) {
    Enter("a");
    // Put into the table before Init, so a fade that looked at old hits would end on its first
    // tick.
    KeyTableSetHit(65, 1);
    fade().Init(500, 1, nullptr, 1, 0);
    Tick();
    EXPECT_EQ(fade().Active, 1);
}

TEST_F(GameFadeTest, FadeOptionOffFinishesInsideInit) {
    Game->Fade = 0;
    fade().Init(500, 1, nullptr, 1, 0);
    // No tick has run: Init itself brings the fade to its end value and marks it as done.
    EXPECT_EQ(fade().Active, 0);
    EXPECT_FLOAT_EQ(fade().Ratio, 0.0f);
    EXPECT_EQ(fade().GetDone(), 1);
}

TEST_F(GameFadeTest, NoFadeLastsForOneFade) {
    Game->FadeOff();
    fade().Init(500, 0, nullptr, 1, 0);
    EXPECT_EQ(fade().Active, 0);
    // Init uses the flag up, so the same call below fades normally again.
    EXPECT_EQ(Game->NoFade, 0);
    fade().Init(500, 0, nullptr, 1, 0);
    EXPECT_EQ(fade().Active, 1);
}

TEST_F(GameFadeTest, GetDoneAnswersOncePerFade) {
    fade().Init(500, 1, nullptr, 1, 0);
    EXPECT_EQ(fade().GetDone(), 0);
    fade().Finish();
    EXPECT_EQ(fade().GetDone(), 1);
    // Asking clears the answer, so code that polls this acts once on each finished fade.
    EXPECT_EQ(fade().GetDone(), 0);
}

TEST_F(GameFadeTest, FadeShorterThanATickEndsOnItsFirstTick) {
    Enter("a");
    fade().Init(3, 0, nullptr, 1, 0);
    // 3 ms is less than one tick of 5 ms, so no whole tick remains and the first Manage must end
    // the fade.
    EXPECT_EQ(fade().Length, 0);
    EXPECT_EQ(fade().Manage(), 1);
    EXPECT_EQ(fade().Active, 0);
}

TEST_F(GameFadeTest, FractionalTicksAdvanceByDelta) {
    Enter("a");
    fade().Init(500, 1, nullptr, 1, 0);
    Game->FixedRateLogic->SetDelta(0.5f);
    fade().Manage();
    EXPECT_FLOAT_EQ(fade().Counter, 0.5f);
}

TEST_F(GameFadeTest, StartCounterStartsPartWay) {
    // The last argument is a starting position in ticks: 40 of 100 gives 0.4.
    fade().Init(500, 0, nullptr, 1, 40);
    EXPECT_FLOAT_EQ(fade().Ratio, 0.4f);
}

TEST_F(GameFadeTest, FadingReportsTheRunningFade) {
    EXPECT_EQ(Game->Fading(), 0);
    fade().Init(500, 0, nullptr, 1, 0);
    EXPECT_EQ(Game->Fading(), 1);
}

}  // namespace
