/*
 * Follows screen switches tick by tick: a fade-out toward a destination is started, logic ticks
 * run it down, and the tick that ends it kills the old screen, loads and starts the new one and
 * flushes the input. The screens share one log, which Enter empties, so a test can compare the
 * exact order of the calls its own switch caused. Further tests cover the exit screen, Escape, the
 * stop flags, the music channel that goes with a fade, and a switch with no destination.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/fake/fake_audio.h"
#include "shell_fixture.h"

namespace {

using ::testing::ElementsAre;

class ScreenSwitchTest : public ShellTest {
protected:
    // The game's own switch, without the music.
    void FadeOutTo(const ScreenPtr& destination) { Game->FadeToScreen(destination, 0); }
    void RunTicks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
};

TEST_F(ScreenSwitchTest, FadeOutSwitchesKillingTheOldAndStartingTheNew) {
    auto a = Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    FadeOutTo(b);
    // The fade lasts 100 ticks, so 99 stop one short of the switch.
    RunTicks(99);
    EXPECT_EQ(Game->CurrentTScreen, a);
    Tick();  // the fade ends and the switch happens in the same tick
    EXPECT_EQ(Game->CurrentTScreen, b);
    EXPECT_EQ(Game->LastTScreen, a);
    EXPECT_THAT(log, ElementsAre("a.Kill", "b.Load", "b.Start"));
    // The destination keeps naming the screen last switched to.
    EXPECT_EQ(Game->DestinationTScreen, b);
}

TEST_F(ScreenSwitchTest, FadeToScreenNamesTheDestinationAndFadesTheMusicWithIt) {
    platform::fake::FakeAudio audio;
    platform::SetAudio(&audio);
    Game->MusicChannel = audio.AllocChannel();
    Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    auto c = std::make_shared<RecordingScreen>("c", &log);

    EXPECT_EQ(Game->FadeToScreen(b), 1);
    EXPECT_EQ(Game->DestinationTScreen, b);
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_EQ(Game->GameFade->AllowAnim, 1);
    EXPECT_EQ(Game->GameFade->Channel, Game->MusicChannel);

    // While the fade runs a second switch only renames the destination.
    EXPECT_EQ(Game->FadeToScreen(c, 0), 0);
    EXPECT_EQ(Game->DestinationTScreen, c);
    EXPECT_EQ(Game->GameFade->Channel, Game->MusicChannel);

    // The running fade has to end first; otherwise the next call would again only rename the
    // destination and leave the music channel on the fade.
    Game->GameFade->Finish();
    Game->FadeToScreen(b, 0);
    EXPECT_EQ(Game->GameFade->Channel, nullptr) << "without the music no channel follows the fade";
    // The channel came from a fake that is local to this test, so the game lets go of it before
    // the fake is uninstalled and destroyed.
    Game->MusicChannel.reset();
    platform::SetAudio(nullptr);
}

TEST_F(ScreenSwitchTest, FinishedFadeInNeverSwitches) {
    auto a = Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    Game->DestinationTScreen = b;
    Game->GameFade->Init(500, 0, nullptr, 1, 0);
    // 150 ticks go well past the 100 of this fade. A destination is set, yet the end of a fade-in
    // only calls PostFadeIn, and just once.
    RunTicks(150);
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_THAT(log, ElementsAre("a.PostFadeIn"));
}

TEST_F(ScreenSwitchTest, FadeOutToTheSameScreenReloadsIt) {
    auto a = Enter("a");
    FadeOutTo(a);
    RunTicks(100);
    EXPECT_EQ(Game->CurrentTScreen, a);
    // The current screen gets no short cut as a destination: it goes through the same kill, load
    // and start as a different one.
    EXPECT_THAT(log, ElementsAre("a.Kill", "a.Load", "a.Start"));
}

TEST_F(ScreenSwitchTest, ExitScreenEndsTheNextTickWithoutLoading) {
    auto a = Enter("a");
    FadeOutTo(Game->ExitScreen);
    RunTicks(99);
    // Leaving takes two ticks: the one that ends the fade returns 1 and sets InstantExit, and the
    // next returns -1, the result on which a frame loop stops.
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(Game->InstantExit, 1);
    EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
    EXPECT_THAT(log, ElementsAre("a.Kill"));
    EXPECT_EQ(Tick(), -1);
}

TEST_F(ScreenSwitchTest, StopKillAndStopInitAreHonoured) {
    auto a = Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    // StopKill spares the screen being left its Kill, and StopInit spares the one being entered
    // both Load and Start. The switch itself still happens, so b is current although the log stays
    // empty.
    a->StopKill = 1;
    b->StopInit = 1;
    FadeOutTo(b);
    RunTicks(100);
    EXPECT_EQ(Game->CurrentTScreen, b);
    EXPECT_TRUE(log.empty());
    b->ResetStops();
    EXPECT_EQ(b->StopInit, 0);
}

TEST_F(ScreenSwitchTest, InputIsFlushedOnASwitch) {
    auto a = Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    FadeOutTo(b);
    RunTicks(99);
    // Held keys and typed characters from the old screen do not reach the new one.
    KeyTableSetHit(65, 2);
    KeyTablePress(66);
    CharRingPush('x');
    // The hundredth tick. The keys and the character were put straight into the tables just before
    // it, so the flush that comes with the switch is what empties them.
    Tick();
    EXPECT_EQ(Game->CurrentTScreen, b);
    EXPECT_EQ(InputKeyHit(65), 0);
    EXPECT_EQ(InputKeyDown(66), 0);
    EXPECT_EQ(InputGetChar(), 0);
}

TEST_F(ScreenSwitchTest, EscapeOnABaseScreenFadesToTheExit) {
    auto a = Enter("a");
    Press(platform::KEY_ESCAPE);
    Tick();
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->GameFade->Out, 1);
    // The tick above turned the key into a fade-out; 100 more are enough to run it to its end.
    RunTicks(100);
    EXPECT_EQ(Game->InstantExit, 1);
}

TEST_F(ScreenSwitchTest, MissingDestinationIsFatal) {
    auto a = Enter("a");
    Game->DestinationTScreen = nullptr;
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    Game->GameFade->Finish();
    // The statement runs in a child process, so neither the changed log setting nor the exit
    // touches the other tests.
    EXPECT_EXIT(
        {
            ErrorLogEnabled = 0;  // the report's file is not this test's business
            try {
                Game->ScreenChange();
            } catch (const std::exception& e) {
                // The expected text is matched against the child's standard error, so the
                // exception's message has to be printed there.
                std::fprintf(stderr, "%s\n", e.what());
            }
            std::_Exit(255);  // no clean-up in the forked child: it would wait for threads it lacks
        },
        ::testing::ExitedWithCode(255), "Screen 'a' does not have a destination screen set!");
}

TEST_F(ScreenSwitchTest, StartTakesTheScreenAndHandsEscapeBack) {
    // Both values start as the opposite of what is checked below, so the test passes only if
    // entering the screen sets them.
    Game->IgnoreEscapeKey = 1;
    Game->Mouse->Active = 0;
    auto a = Enter("a");
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);
    EXPECT_EQ(Game->Mouse->Active, 1);
}

}  // namespace
