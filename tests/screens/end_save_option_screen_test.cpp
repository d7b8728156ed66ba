// The choice after a won game: what each button writes to the profile, that only the first
// click counts, and that Escape writes nothing.
#include "game/screens/end_save_option_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/shell/profile.h"
#include "game/model/profile_hooks.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/files.h"

namespace {

class EndSaveOptionTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A heroine who has won: a profile saved with her hard-won statistics.
        Player->technicalskill = 700;
        Player->renown = 55;
        Player->seenopening = 1;
        Player->money = 51000;
        Player->has_premium_membership = 1;
        CreateProfile("Ann");
        path = Game->ProfilePath + "Ann.dat";
        saved = ReadWhole(path);
        // The ending just played was marked as it was chosen, after the last save.
        Player->endingsviewed[2] = 1;
        Enter(EndSaveOptionScreen);
        FinishFade();
    }
    // The heroine as the profile file holds her.
    void ReadBack() { Game->CurrentProfile->Load(); }

    std::string path, saved;
};

TEST_F(EndSaveOptionTest, EachChoiceWritesWhatItSays) {
    const struct {
        const char* button;
        bool rewrites;
        int technicalskill, renown, membership, seenopening;
        std::int32_t mortgage;
    } cases[] = {
        {TEndSaveOptionScreen::NEW_GAME, true, 0, 0, 0, 0, TPlayer::REPLAY_MORTGAGE},
        {TEndSaveOptionScreen::NEW_GAME_PLUS, true, 700, 55, 1, 0, TPlayer::REPLAY_MORTGAGE},
        // The last save was made before the ending: she is back in her first game.
        {TEndSaveOptionScreen::DO_NOT_SAVE, false, 700, 55, 1, 1, TPlayer::NEW_MORTGAGE},
    };
    TPlayer fresh, replay;
    fresh.Init(0);
    replay.Init(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        // What happened since the last save is thrown away by "DO NOT SAVE".
        Player->money = 99;
        ClickButton(c.button);
        EXPECT_TRUE(TitleScreen == Game->DestinationTScreen);
        EXPECT_EQ(ReadWhole(path) != saved, c.rewrites);
        if (!c.rewrites) {
            EXPECT_EQ(Player->money, 51000) << "the heroine of the last save is back";
        }
        if (c.rewrites) {
            EXPECT_EQ(Player->mortgage, replay.mortgage);
        }
        ReadBack();
        EXPECT_EQ(Player->mortgage, c.mortgage) << "read back from the file";
        EXPECT_EQ(Player->technicalskill, c.technicalskill ? c.technicalskill : fresh.technicalskill);
        EXPECT_EQ(Player->renown, c.renown ? c.renown : fresh.renown);
        EXPECT_EQ(Player->has_premium_membership, c.membership);
        EXPECT_EQ(Player->seenopening, c.seenopening);
    }
}

// A full disk at the choice: the report, and the game goes on to the title with the file of
// the last save.
TEST_F(EndSaveOptionTest, AChoiceTheDiskRefusesGoesOnToTheTitleWithTheOldFile) {
    for (const char* button : {TEndSaveOptionScreen::NEW_GAME, TEndSaveOptionScreen::NEW_GAME_PLUS}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        {
            platform::fake::ScopedRefusedWrites full_disk(Game->ProfilePath, platform::WriteFailure::Write);
            ErrorsInGame = 1;  // the report the game goes on from
            ClickButton(button);
            ErrorsInGame = 0;
        }
        EXPECT_EQ(LastErrorReport(), "Could not create file '" + path + "'");
        EXPECT_TRUE(TitleScreen == Game->DestinationTScreen);
        ASSERT_TRUE(ReachScreen(TitleScreen));
        EXPECT_EQ(ReadWhole(path), saved);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
}

TEST_F(EndSaveOptionTest, OnlyTheFirstClickCounts) {
    ClickButton(TEndSaveOptionScreen::DO_NOT_SAVE);
    ClickButton(TEndSaveOptionScreen::NEW_GAME);
    EXPECT_EQ(ReadWhole(path), saved) << "the second click during the fade wrote nothing";
}

TEST_F(EndSaveOptionTest, EscapeEndsTheProgramWithoutSaving) {
    Key(platform::KEY_ESCAPE);
    Tick();
    EXPECT_TRUE(Game->ExitScreen == Game->DestinationTScreen);
    Ticks(150);  // the fade to the end
    EXPECT_EQ(ReadWhole(path), saved);
}

}  // namespace
