// The story scenes in the running program: the real start-up and loading on the platform fakes,
// the game's own pages, and the real main loop, driven by posted input and a driven clock. Each
// flow enters a scene as the screen before it does (through the shell's fade) and plays it to
// where it leads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "game/hub/main_screen.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/music_tracks.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/park_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/screens.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/keycodes.h"
#include "tests/support/scoped_env.h"

namespace {

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetGraphics(&graphics);
        platform::SetInput(&input);
        platform::SetAudio(&audio);
        platform::SetSystem(&system);
        SetUpGame();
        ErrorsInGame = 0;  // a fatal report throws
        HubReturnCode = HUB_RETURN_NONE;  // a global the scenes before may have set
        LoadData();
    }
    void TearDown() override {
        Game.reset();
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
        platform::SetAudio(nullptr);
        platform::SetSystem(nullptr);
        ErrorsInGame = 1;
    }

    // One frame of the real main loop, 5 ms after the last.
    void Frame() {
        clock->Advance(5);
        Game->MainLogicLoop();
        Game->ScreenDraw();
    }
    // Frames until the shell has switched to the screen and its fade-in is over.
    bool FramesUntilCurrent(const ScreenPtr& screen, int limit = 600) {
        int i = 0;
        for (; i < limit && Game->CurrentTScreen != screen; ++i) Frame();
        for (; i < limit && Game->Fading(); ++i) Frame();
        return Game->CurrentTScreen == screen;
    }
    void Post(platform::EventKind kind, int code, int x = 0, int y = 0) { input.Post({kind, code, x, y}); }
    void Click(int x, int y) {
        Post(platform::EventKind::MouseMove, 0, x, y);
        Post(platform::EventKind::MouseDown, 1, x, y);
        Frame();
        Frame();
        Post(platform::EventKind::MouseUp, 1, x, y);
        Frame();
        Frame();
    }
    void Key(int code) {
        Post(platform::EventKind::KeyDown, code);
        Frame();
        Post(platform::EventKind::KeyUp, code);
        Frame();
    }
    // Plays the scene's pages, each time showing every line and taking the first choice that
    // can be taken (or clicking anywhere), until the scene names where it leads; that screen.
    ScreenPtr PlayToTheEnd(TDialogScreen& scene, int pages = 60) {
        Game->DestinationTScreen = nullptr;
        for (int page = 0; page < pages && Game->DestinationTScreen == nullptr; ++page) {
            Key(platform::KEY_SPACE);
            for (int i = 0; i < 300 && (scene.faderunning || scene.dofadetoblack || scene.crossfaderunning); ++i) Frame();
            const std::array<std::uint8_t, 4> active{scene.Sel1Active, scene.Sel2Active, scene.Sel3Active, scene.Sel4Active};
            const std::array<float, 4> ys{scene.sel1XY[0][1], scene.sel2XY[0][1], scene.sel3XY[0][1], scene.sel4XY[0][1]};
            int k = 0;
            while (k < 4 && active[k] == 0) ++k;
            if (k < 4 && !scene.clickanywheretoprogress) {
                Click(static_cast<int>(scene.sel1XY[0][0]) + 2, static_cast<int>(ys[k]) + 2);
            } else {
                Click(5, 5);
            }
            for (int i = 0; i < 300 && (scene.faderunning || scene.dofadetoblack || scene.crossfaderunning); ++i) Frame();
        }
        return Game->DestinationTScreen;
    }

    TempDir home{"scene-flow"};
    ScopedEnv xdg{"XDG_DATA_HOME", home.Path().c_str()};
    platform::ScopedFakeClock clock{100000};
    platform::fake::FakeGraphics graphics;
    platform::fake::FakeInput input;
    platform::fake::FakeAudio audio;
    platform::fake::FakeSystem system;
};

TEST_F(SceneFlow, AParkVisitPlaysToTheHubAndTakesItsTurn) {
    Player->socialskill = 30;
    Player->FindItem("Token - C Grade")->count = 20;
    const auto turn = GameTime->onturn;
    Game->FadeToScreen(ParkScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(ParkScreen));
    ASSERT_TRUE(CurrentDif);
    EXPECT_EQ(PlayToTheEnd(*ParkScreen), MainScreen.Base());
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    EXPECT_NE(GameTime->onturn, turn) << "the visit took its turn";
}

TEST_F(SceneFlow, EscapeAndYesFromAVenueLeadToTheTitle) {
    Game->FadeToScreen(ParkScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(ParkScreen));
    Key(platform::KEY_ESCAPE);
    ASSERT_TRUE(ParkScreen->DialogYesNO);
    for (int i = 0; i < 100 && ParkScreen->DialogYesNO; ++i) Key('Y');
    ASSERT_TRUE(FramesUntilCurrent(TitleScreen));
}

TEST_F(SceneFlow, APhoneCallPlaysItsTurnsAndReturnsToTheHub) {
    ASSERT_EQ(PhoneCallScreen->CorrectOpening(), 1) << "a new heroine gets calls";
    const auto day = GameTime->day;
    const auto turn = GameTime->onturn;
    Game->FadeToScreen(PhoneCallScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(PhoneCallScreen));
    EXPECT_EQ(PlayToTheEnd(*PhoneCallScreen), MainScreen.Base());
    const std::int32_t turns = PhoneCallScreen->turnspassed;
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    EXPECT_EQ((day * 3 + turn + turns), (GameTime->day * 3 + GameTime->onturn)) << turns << " turns";
}

TEST_F(SceneFlow, AHeroineArrivingAtTheWinningAmountLeavesTheHubForHerEnding) {
    // She comes to the hub with the money already won (a saved game read at the title): the
    // victory ends at once, while the hub is still fading in.
    Player->seenopening = 1;
    Player->money = TPlayer::WINNING_AMOUNT;
    SnapshotPlayerStats();
    Game->FadeToScreen(MainScreen, 0);
    ASSERT_TRUE(FramesUntilCurrent(ClosingScreen, 1200)) << "the victory never left the hub";
    EXPECT_TRUE(Game->LastTScreen == MainScreen.Base());
    EXPECT_EQ(Player->endingsviewed[14], 1) << "the ending of a heroine without story keys";
}

TEST_F(SceneFlow, AWinPlaysTheEndingToTheSaveChoice) {
    Player->FindItem("Play Perfect Ending - Isolde")->count = 1;
    ASSERT_TRUE(ChooseEnding());
    EXPECT_EQ(Player->endingsviewed[2], 1);
    Game->FadeToScreen(ClosingScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(ClosingScreen));
    EXPECT_EQ(Game->MusicSample, MusicIntimateWalk);
    EXPECT_EQ(PlayToTheEnd(*ClosingScreen), EndSaveOptionScreen.Base());
    ASSERT_TRUE(FramesUntilCurrent(EndSaveOptionScreen));
    EXPECT_EQ(HubReturnCode, HUB_RETURN_NONE) << "the hub never replays the victory";
}

}  // namespace
