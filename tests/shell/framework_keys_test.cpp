/*
 * Checks how one tick of the shell reacts to keys, clicks and window events: pausing, leaving a
 * screen, quitting, closing, suspending, the audio switches and the screenshot. A test puts a
 * screen in place, queues input with Press, Click or input.Post, and then runs Tick, which takes
 * the input in. The state to check sits in the shared Game object, mostly in its pause and audio
 * switches, its destination screen and its GameFade. The result of Tick matters too: 1 is a normal
 * tick, 0 a tick in which the game stands still, and -1 the end of the program.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

#include "platform/fake/fake_graphics.h"
#include "shell_fixture.h"
#include "tests/support/scoped_env.h"

namespace {

class FrameworkKeysTest : public ShellTest {};

// A screen that takes Escape for itself and reads it in its logic.
class EscapeOwner : public RecordingScreen {
public:
    using RecordingScreen::RecordingScreen;
    // Counted in Logic, so a value above 0 proves that the key handling, which runs earlier in the
    // tick, left the hit in place.
    int escapes = 0;
    int Start() override {
        RecordingScreen::Start();
        // Set when the screen starts, so that Escape is no longer taken as the wish to leave the
        // screen.
        Game->IgnoreEscapeKey = 1;
        return 0;
    }
    int Logic() override {
        if (InputKeyHit(platform::KEY_ESCAPE)) ++escapes;
        return 0;
    }
};

// A screen whose Escape leads somewhere of its own, with a fade length of its own.
class EscapeTo : public RecordingScreen {
public:
    using RecordingScreen::RecordingScreen;
    ScreenPtr target;
    int SetEscDestination() override {
        Game->DestinationTScreen = target;
        // A length in milliseconds: at 5 ms a tick, 250 becomes the fade length of 50 ticks that
        // the test below expects.
        return 250;
    }
};

TEST_F(FrameworkKeysTest, EscapeDuringAFadeInShowsTheScreenAtOnce) {
    Enter("a");
    Game->GameFade->Init(500, 0, nullptr, 1, 0);
    // The fade-in has 100 ticks to go at the start, so two ticks cannot finish it and the end
    // state checked below must come from the key.
    Tick();
    Press(platform::KEY_ESCAPE);
    Tick();
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_FLOAT_EQ(Game->GameFade->Ratio, 1.0f);
    EXPECT_EQ(Game->GameFade->FadeInAborted, 1);
    // Escape is not recorded as the key that ended the fade-in: the field stays 0, while a click
    // leaves -1 there.
    EXPECT_EQ(Game->GameFade->AbortKey, 0);
}

TEST_F(FrameworkKeysTest, EscapeDuringAFadeOutSwitchesAtOnce) {
    Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    // The destination has to be known before the fade-out ends, because the end of the fade is
    // what switches to it.
    Game->DestinationTScreen = b;
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    Tick();
    Press(platform::KEY_ESCAPE);
    Tick();
    EXPECT_EQ(Game->CurrentTScreen, b);
}

TEST_F(FrameworkKeysTest, EscapeWhilePausedEndsThePause) {
    auto a = Enter("a");
    Game->Paused = 1;
    Press(platform::KEY_ESCAPE);
    Tick();
    EXPECT_EQ(Game->Paused, 0);
    // The key is used up by ending the pause. If it were read a second time, the same press would
    // also start the fade that leaves the screen.
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(FrameworkKeysTest, EscapeLeavesTheScreenForItsOwnDestination) {
    Enter("a");
    auto to = std::make_shared<EscapeTo>("esc", &log);
    // Enter takes just a name, so a screen of another class is brought in through PreStart.
    to->PreStart();
    auto b = std::make_shared<RecordingScreen>("b", &log);
    to->target = b;
    Press(platform::KEY_ESCAPE);
    Tick();
    // The target is merely noted here; the switch itself waits for the fade-out that has just
    // begun.
    EXPECT_EQ(Game->DestinationTScreen, b);
    EXPECT_EQ(Game->GameFade->Length, 50);
    EXPECT_EQ(Game->GameFade->Out, 1);
}

TEST_F(FrameworkKeysTest, EscapeTakenByTheScreenReachesItInTheSameTick) {
    auto owner = std::make_shared<EscapeOwner>("owner", &log);
    owner->PreStart();
    Press(platform::KEY_ESCAPE);
    Tick();
    EXPECT_EQ(owner->escapes, 1);
    // No fade may start, or the screen would be left although it had claimed the key.
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(FrameworkKeysTest, PauseKeyTogglesAndFlushes) {
    auto a = Enter("a");
    Press(KeyPause);
    // A second key in the same tick makes the flush visible: without it, this hit would still be
    // waiting after the pause began and would act on the game later.
    Press(65);
    Tick();
    EXPECT_EQ(Game->Paused, 1);
    EXPECT_EQ(InputKeyHit(65), 0);
    Press(KeyPause);
    Tick();
    EXPECT_EQ(Game->Paused, 0);
}

TEST_F(FrameworkKeysTest, ClickEndsThePauseButNeverStartsOne) {
    auto a = Enter("a");
    Click();
    Tick();
    EXPECT_EQ(Game->Paused, 0);
    // The click was left for the screen's buttons.
    EXPECT_EQ(Game->Mouse->mh, 1);
    // The second half starts from a pause set by hand, since a click cannot bring one about.
    Game->Paused = 1;
    Click();
    Tick();
    EXPECT_EQ(Game->Paused, 0);
}

TEST_F(FrameworkKeysTest, IgnoredPauseKeyDoesNothing) {
    Enter("a");
    Game->IgnorePauseKey = 1;
    Press(KeyPause);
    Tick();
    EXPECT_EQ(Game->Paused, 0);
}

TEST_F(FrameworkKeysTest, CtrlXEndsTheProgramInTheSameTick) {
    Enter("a");
    Press(platform::KEY_LCONTROL);
    Press(KeyQuit);
    EXPECT_EQ(Tick(), -1);
    // Unlike a closed window, this way out skips the fade, so the tick that reads the keys is also
    // the last one.
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(FrameworkKeysTest, XWithoutCtrlDoesNotQuit) {
    Enter("a");
    Press(KeyQuit);
    EXPECT_EQ(Tick(), 1);
}

TEST_F(FrameworkKeysTest, DisabledKeysDoNothing) {
    Enter("a");
    // A key code of 0 switches the binding off, so the press below must not reach the music
    // switch.
    KeyMusic = 0;
    Game->Music = 1;
    Game->MusicRestart = 0;
    Press(77);
    Tick();
    EXPECT_EQ(Game->Music, 1);
}

TEST_F(FrameworkKeysTest, BlockedKeysStopEverythingButTheWindow) {
    Enter("a");
    Game->BlockKeys = 1;
    Press(KeyPause);
    Press(platform::KEY_ESCAPE);
    // Called directly and not through Tick, so nothing but the key handling can have changed the
    // fields checked below.
    EXPECT_EQ(Game->ReadKeys(), 0);
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(FrameworkKeysTest, DebugKeyIsDeadWhenIgnored) {
    Enter("a");
    Game->IgnoreDebugKey = 1;
    Press(KeyDebug);
    Tick();
    EXPECT_EQ(Game->Debug, 0);
    // The ignored press must not be made up for later: once the flag is cleared, one new press
    // takes Debug from 0 to exactly 1.
    Game->IgnoreDebugKey = 0;
    Press(KeyDebug);
    Tick();
    EXPECT_EQ(Game->Debug, 1);
}

TEST_F(FrameworkKeysTest, DebugOnlyKeysNeedTheOverlay) {
    Enter("a");
    Press(KeyFast);
    Tick();
    EXPECT_EQ(Game->Fast, 0);
    Game->Debug = 1;
    Press(KeyFast);
    Tick();
    EXPECT_EQ(Game->Fast, 1);
    Press(KeyFlipSync);
    Tick();
    EXPECT_EQ(FlipSync, 1);  // 0 after fast mode, then one step on
}

TEST_F(FrameworkKeysTest, WindowCloseFadesToBlackThenEnds) {
    Enter("a");
    input.Post({platform::EventKind::AppTerminate, 0, 0, 0});
    EXPECT_EQ(Tick(), 1);
    // The close is carried out as an ordinary fade-out with ExitScreen as its destination, so the
    // flag for leaving without a fade stays off.
    EXPECT_EQ(Game->InstantExit, 0);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
    // Starts at 1 for the tick already run above. The loop adds the ticks that did not end the
    // program, and its limit turns a close that never finishes into a failed check instead of an
    // endless loop.
    int ticks = 1;
    while (Tick() != -1 && ticks < 500) ++ticks;
    // The fade takes ticks 1 to 100; the 101st tick ends the program.
    EXPECT_EQ(ticks, 100);
}

TEST_F(FrameworkKeysTest, WindowCloseWithoutFadeEndsAtOnce) {
    Enter("a");
    Game->FadeOnExit = 0;
    input.Post({platform::EventKind::AppTerminate, 0, 0, 0});
    EXPECT_EQ(Tick(), -1);
}

TEST_F(FrameworkKeysTest, WindowCloseDuringAFadeInIsKeptUntilTheFadeEnds) {
    Enter("a");
    Game->GameFade->Init(500, 0, nullptr, 1, 0);
    Tick();
    input.Post({platform::EventKind::AppTerminate, 0, 0, 0});
    Tick();
    // The running fade-in is not cut short; the request is stored and taken up once the fade is
    // over.
    EXPECT_EQ(Game->PendingClose, 1);
    int ticks = 0;
    while (Tick() != -1 && ticks < 1000) ++ticks;
    // Staying below the limit shows that the loop stopped on -1 and did not just run out.
    EXPECT_LT(ticks, 1000);
    EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
}

// While the ticks stop no fade runs, so a close must not wait for one: it ends the program at
// once, whether it arrives after the window went to the background, in the same pump as that,
// or while a fade-in it was waiting for stood still.
TEST_F(FrameworkKeysTest, CloseWhileTheTicksStopEndsAtOnce) {
    const platform::EventKind suspend = platform::EventKind::AppSuspend;
    const platform::EventKind close = platform::EventKind::AppTerminate;
    struct Case {
        const char* what;
        std::vector<std::vector<platform::EventKind>> pumps;  // events of each tick
        bool paused;
        bool fadeIn;
    };
    const Case cases[] = {
        {"closed in the background", {{suspend}, {close}}, false, false},
        {"suspended and closed in one pump", {{suspend, close}}, false, false},
        {"closed, then sent to the background", {{close}, {suspend}}, false, false},
        {"closed in the background during a fade-in", {{}, {suspend}, {close}}, false, true},
        {"closed while paused", {{close}}, true, false},
    };
    // Another window has the focus.
    platform::fake::FakeGraphics gfx;
    gfx.SetFocus(false);
    // The fake is a local object, so it has to be taken out again at the end of the test, before
    // it is destroyed.
    platform::SetGraphics(&gfx);
    for (const Case& c : cases) {
        Enter("a");
        // The cases share one Game, so whatever the previous close left behind is cleared first.
        Game->Suspended = Game->SuspendedEvent = 0;
        Game->Paused = c.paused ? 1 : 0;
        Game->PendingClose = 0;
        Game->DestinationTScreen = nullptr;
        // Cleared by hand because Init refuses to start a fade while another is running, which
        // would spoil the fade-in case.
        Game->GameFade->Active = 0;
        if (c.fadeIn) Game->GameFade->Init(500, 0, nullptr, 1, 0);
        int result = 0;
        for (const auto& pump : c.pumps) {
            // The events of one inner list are posted before a single Tick and so arrive together.
            // An empty list is a plain tick that lets the fade-in get under way.
            for (platform::EventKind kind : pump) input.Post({kind, 0, 0, 0});
            result = Tick();
        }
        // Three more ticks are allowed as slack. The fade on exit takes 100, so a close that
        // waited for one would still fail here.
        for (int extra = 0; result != -1 && extra < 3; ++extra) result = Tick();
        EXPECT_EQ(result, -1) << c.what;
    }
    platform::SetGraphics(nullptr);
}

TEST_F(FrameworkKeysTest, SuspendedOrPausedWithoutACloseKeepsWaiting) {
    platform::fake::FakeGraphics gfx;
    gfx.SetFocus(false);
    platform::SetGraphics(&gfx);
    Enter("a");
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    // 0 and not -1: the game stands still but the program lives on, however often it is ticked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tick(), 0);
    input.Post({platform::EventKind::AppResume, 0, 0, 0});
    EXPECT_EQ(Tick(), 1);
    Game->Paused = 1;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tick(), 0);
    platform::SetGraphics(nullptr);
}

TEST_F(FrameworkKeysTest, TerminateHookCanRefuseTheClose) {
    Enter("a");
    // A result other than 0 from the hook calls the close off, so neither a fade nor an immediate
    // exit may follow.
    Game->TerminatedUserFunction = [] { return 1; };
    input.Post({platform::EventKind::AppTerminate, 0, 0, 0});
    Tick();
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_EQ(Game->InstantExit, 0);
}

TEST_F(FrameworkKeysTest, SecondSuspendWhileSuspendedDoesNothing) {
    Enter("a");
    int suspends = 0;
    // Counts its own calls, so a repeated suspend that got through would show as 2.
    Game->UserSuspendFunction = [&] { return ++suspends; };
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    Tick();
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    Tick();
    EXPECT_EQ(suspends, 1);
}

TEST_F(FrameworkKeysTest, WindowCloseDuringAFadeOutEndsWhenItFinishes) {
    Enter("a");
    auto b = std::make_shared<RecordingScreen>("b", &log);
    Game->DestinationTScreen = b;
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    // Uses up 10 of the 100 ticks, which leaves the 90 counted below. A fade restarted by the
    // close would take longer.
    for (int i = 0; i < 10; ++i) Tick();
    input.Post({platform::EventKind::AppTerminate, 0, 0, 0});
    int ticks = 0;
    while (Tick() != -1 && ticks < 1000) ++ticks;
    EXPECT_EQ(ticks, 90);  // the running fade-out simply finishes
    EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
    // The close replaces the destination during the fade, so the screen first chosen must never be
    // loaded.
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("b.Load")));
}

// Values of the two switches before the focus is lost. The mixed pairs would catch a resume that
// turns both on or swaps them.
struct FocusCase {
    int music, speech;
};

class FocusTest : public FrameworkKeysTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusTest, LosingAndRegainingFocusKeepsTheAudioSwitches) {
    Enter("a");
    Game->Music = GetParam().music;
    Game->MusicRestart = 0;  // a track has been started
    Game->Speech = GetParam().speech;
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    Tick();
    // Both are off while suspended, so the values found after the resume must come from a saved
    // copy.
    EXPECT_EQ(Game->Music, 0);
    EXPECT_EQ(Game->Speech, 0);
    input.Post({platform::EventKind::AppResume, 0, 0, 0});
    Tick();
    EXPECT_EQ(Game->Music, GetParam().music);
    EXPECT_EQ(Game->Speech, GetParam().speech);
}

INSTANTIATE_TEST_SUITE_P(Switches, FocusTest, ::testing::Values(FocusCase{0, 1}, FocusCase{1, 0}, FocusCase{1, 1}),
                         [](const auto& param_info) {
                             // The test framework allows letters, digits and underscores in these
                             // names, and they must differ from case to case.
                             return "Music" + std::to_string(param_info.param.music) + "Speech" +
                                    std::to_string(param_info.param.speech);
                         });

TEST_F(FrameworkKeysTest, ResumeWhilePausedKeepsTheAudioOffUntilThePauseEnds) {
    Enter("a");
    Game->MusicRestart = 0;
    Press(KeyPause);
    Tick();
    // The pause has already silenced the audio when the suspend arrives. Saving the switches again
    // at that point would store 0 and lose the real values, which are expected back at the end.
    EXPECT_EQ(Game->Music, 0);
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    Tick();
    input.Post({platform::EventKind::AppResume, 0, 0, 0});
    Tick();
    EXPECT_EQ(Game->Suspended, 0);
    EXPECT_EQ(Game->Music, 0);
    EXPECT_EQ(Game->Speech, 0);
    Press(KeyPause);
    Tick();
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(Game->Speech, 1);
}

TEST_F(FrameworkKeysTest, F12SavesAPrivateFileIntoTheDataFolderAndResetsTheTimer) {
    namespace fs = std::filesystem;
    const TempDir scratch("shot-test");
    const fs::path folder = scratch.Path();
    Enter("a");
    // The slash is needed because file names are appended directly to this path.
    Game->SubPath = folder.string() + "/";
    Game->UseCorrectPath = 1;
    Press(KeyScreenshot);
    Tick();
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // "YYYY-MM-DD HHNNSS screenshot.png"
        EXPECT_TRUE(std::regex_match(file, std::regex(R"(\d{4}-\d{2}-\d{2} \d{6} screenshot\.png)"))) << file;
        // The mask leaves just the read, write and execute bits, which must equal 0600.
        EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << file << " is private like every other file in the data folder";
        ++shots;
    }
    EXPECT_EQ(shots, 1);
    // First is back at its starting value, so the time spent on saving the picture is not turned
    // into a burst of ticks.
    EXPECT_EQ(Game->FixedRateLogic->First, Game->FixedRateLogic->FirstMax);
    fs::remove_all(folder);
}

}  // namespace
