// The story scenes in the running program: the real start-up and loading on the platform fakes,
// the game's own pages, and the real main loop. Each flow enters a scene as the screen before it
// does (through the shell's fade) and plays it to where it leads.
#include <gtest/gtest.h>

#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/music_tracks.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/park_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/screens.h"
#include "tests/support/story_run.h"

namespace {

using SceneFlow = StoryRun;

TEST_F(SceneFlow, AParkVisitPlaysToTheHubAndTakesItsTurn) {
    Player->socialskill = 30;
    Player->FindItem("Token - C Grade")->count = 20;
    const auto turn = GameTime->onturn;
    Game->FadeToScreen(ParkScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(ParkScreen));
    ASSERT_TRUE(CurrentDif);
    EXPECT_EQ(PlayScene(*ParkScreen), MainScreen.Base());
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
    EXPECT_EQ(PlayScene(*PhoneCallScreen), MainScreen.Base());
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
    EXPECT_EQ(PlayScene(*ClosingScreen), EndSaveOptionScreen.Base());
    ASSERT_TRUE(FramesUntilCurrent(EndSaveOptionScreen));
    EXPECT_EQ(HubReturnCode, HUB_RETURN_NONE) << "the hub never replays the victory";
}

}  // namespace
