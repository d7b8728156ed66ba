// The title: who is playing (the first profile, the profile the options name, or the player's
// choice), the heroine's name before a first game, the way into the game, the music, and the
// quit question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/shell/ini_file.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/player_manager.h"
#include "framework/toolkit/text_input.h"
#include "game/hub/main_screen.h"
#include "game/music_tracks.h"
#include "game/screens/title_screen.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

class TitleScreenTest : public ScreenTest {
protected:
    TTitleScreen& Title() { return *TitleScreen; }
    std::string ProfileFile(const std::string& who) const { return Game->ProfilePath + who + ".dat"; }

    // From the finished loading screen to the title, the way the player gets there.
    void ReachTitle() {
        Press();
        ASSERT_TRUE(ReachScreen(TitleScreen));
        ASSERT_TRUE(TickUntil([] { return !Game->GameFade->Active; }, 400));
    }
    // Types into the open prompt and confirms with Enter.
    void Type(const std::string& text) {
        ASSERT_TRUE(TickUntil([] { return Game->Fading() == 0; }, 400));
        input.ScriptText(text + "\r");
        Ticks(3);
    }
    // A first start: the name prompt, then the profile "Ann".
    void FirstPlayer() {
        ReachTitle();
        ASSERT_TRUE(Title().EnterName);
        ASSERT_TRUE(TickUntil([&] { return Title().EnterName->Active != 0; }, 200));
        Type("Ann");
        ASSERT_TRUE(TickUntil([&] { return !Title().EnterName; }, 200));
    }
    // Runs the title's first load again, as at a start with these files and options.
    void FirstLoad(const std::vector<std::string>& files, const std::string& named) {
        for (const auto& entry : fs::directory_iterator(Game->ProfilePath)) fs::remove_all(entry.path());
        for (const auto& file : files) std::ofstream(Game->ProfilePath + file) << "x";
        Game->ProfileName = named;
        Game->CurrentProfile.reset();
        Title().Kill();
        Game->CurrentTScreen.reset();
        Title().Load();
        Title().Start();
    }
};

TEST_F(TitleScreenTest, FirstLoadFindsWhoIsPlaying) {
    enum Want { PROMPT, PROFILE, MANAGER };
    const struct {
        std::vector<std::string> files;
        const char* named;
        Want want;
    } cases[] = {
        {{}, "", PROMPT},
        {{}, "Ann", PROMPT},
        {{".dat"}, "", PROMPT},
        {{".dat"}, "Ann", PROMPT},
        {{"a.txt"}, "", PROMPT},
        {{"a.txt"}, "Ann", PROMPT},
        {{"Ann.dat"}, "Ann", PROFILE},
        {{"Ann.dat"}, "", MANAGER},
        {{"Bob.dat"}, "Ann", MANAGER},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.named) + " with " + std::to_string(c.files.size()) + " files" +
                                 (c.files.empty() ? "" : " (" + c.files[0] + ")");
        // A profile file that says nothing is read as a damaged one and started afresh.
        FirstLoad(c.files, c.named);
        EXPECT_EQ(Title().EnterName != nullptr, c.want == PROMPT) << what;
        if (c.want == PROMPT) {
            EXPECT_FALSE(Title().EnterName->Menu->FindButton("Cancel")) << "a first name cannot be cancelled";
        }
        EXPECT_EQ(Title().PlayerManager != nullptr, c.want == MANAGER) << what;
        if (c.want == PROFILE) {
            ASSERT_TRUE(Game->CurrentProfile) << what;
            EXPECT_EQ(Game->CurrentProfile->Name, "Ann");
        } else {
            EXPECT_FALSE(Game->CurrentProfile) << what << ": never a profile without its file";
        }
        Title().Kill();
    }
}

TEST_F(TitleScreenTest, AFirstStartMakesTheProfileAndGreetsIt) {
    FirstPlayer();
    EXPECT_TRUE(fs::exists(ProfileFile("Ann")));
    ASSERT_TRUE(Title().Welcome);
    EXPECT_EQ(Title().Welcome->Text, "Welcome Ann");
    EXPECT_EQ(Title().profileloaded, 1);
    Frame();
    EXPECT_GT(graphics.Draws().size(), 3u) << "the menu shows once the prompt is gone";
}

// "." and ".." pass the prompt's character filter, yet no profile file can bear them: the game
// would play on and never save. The prompt keeps them out and nothing is written.
TEST_F(TitleScreenTest, AFirstNameNoFileCanBearKeepsThePromptOpen) {
    ReachTitle();
    ASSERT_TRUE(Title().EnterName);
    ASSERT_TRUE(TickUntil([&] { return Title().EnterName->Active != 0; }, 200));
    const std::string options = Game->Ini->FileName + ".ini";
    const std::string options_before = ReadWhole(options);
    for (const std::string name : {".", ".."}) {
        Type(name);
        ASSERT_TRUE(Title().EnterName) << name;
        EXPECT_NE(Title().EnterName->Active, 0) << name;
        ASSERT_TRUE(Title().EnterName->DialogOK) << name;
        EXPECT_EQ(Title().EnterName->DialogOK->Caption->Text, "Error: that name cannot be used!");
        EXPECT_FALSE(Game->CurrentProfile) << name;
        EXPECT_EQ(Game->ProfileName, "") << name;
        EXPECT_TRUE(fs::is_empty(Game->ProfilePath)) << name;
        EXPECT_EQ(ReadWhole(options), options_before) << name;
        // The box goes with a key, and the prompt takes a new name.
        Key(platform::KEY_RETURN);
        ASSERT_TRUE(TickUntil([&] { return !Title().EnterName->DialogOK; }, 200)) << name;
        Title().EnterName->TextInput->Text.clear();
    }
    Type("Ann");
    ASSERT_TRUE(TickUntil([&] { return !Title().EnterName; }, 200));
    EXPECT_TRUE(fs::exists(ProfileFile("Ann")));
}

TEST_F(TitleScreenTest, PlayNamesTheHeroineBehindTheFadeThenOpensTheStory) {
    FirstPlayer();
    ClickButton("playgame");
    ASSERT_TRUE(Title().DialogHerosName);
    EXPECT_EQ(Title().DialogHerosName->Active, 0) << "waits for the fade to black";
    EXPECT_EQ(Title().DialogHerosName->Menu->FindButton("Cancel") != nullptr, true);
    ASSERT_TRUE(TickUntil([&] { return Title().DialogHerosName->Active != 0; }, 150));
    EXPECT_FLOAT_EQ(Title().blackalpha, 0.0f);
    input.ScriptText(std::string(12, '\b') + "Mira\r");
    ASSERT_TRUE(TickUntil([] { return Game->GameFade->Active != 0; }, 200));
    EXPECT_TRUE(OpeningScreen == Game->DestinationTScreen);
    EXPECT_TRUE(OpeningScreen.Base()->Destination == TitleScreen.Base());
    EXPECT_EQ(Player->avatarname, "Mira");
    ASSERT_TRUE(ReachScreen(OpeningScreen));
    EXPECT_TRUE(MusicGettingBusy) << "the in-game music is loaded on the way into the game";
}

TEST_F(TitleScreenTest, ASeenOpeningGoesStraightToTheHub) {
    FirstPlayer();
    Player->seenopening = 1;
    Game->CurrentProfile->Save();
    Enter(TitleScreen);  // the title reads the profile as it starts
    FinishFade();
    ClickButton("playgame");
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    EXPECT_TRUE(MainScreen->Destination == TitleScreen.Base());
    EXPECT_FALSE(Title().DialogHerosName);
}

TEST_F(TitleScreenTest, ACancelledHeroineNameFadesBackAndWritesNothing) {
    FirstPlayer();
    const std::string before = ReadWhole(ProfileFile("Ann"));
    ClickButton("playgame");
    ASSERT_TRUE(TickUntil([&] { return Title().DialogHerosName->Active != 0; }, 150));
    ClickButton("playgame");  // the menu takes no clicks while the prompt is up
    ClickMenuButton(*Title().DialogHerosName->Menu, "Cancel");
    ASSERT_TRUE(TickUntil([&] { return !Title().DialogHerosName; }, 200));
    ASSERT_TRUE(TickUntil([&] { return Title().dofadetoblack == 0; }, 200));
    EXPECT_FLOAT_EQ(Title().blackalpha, 1.0f);
    EXPECT_FALSE(Game->DestinationTScreen && Game->GameFade->Active);
    EXPECT_EQ(ReadWhole(ProfileFile("Ann")), before);
}

TEST_F(TitleScreenTest, WithoutAChosenPlayerPlayOpensTheManagerAgain) {
    FirstLoad({"Bob.dat"}, "");
    FinishFade();
    ASSERT_TRUE(Title().PlayerManager);
    auto& manager = *Title().PlayerManager;
    ASSERT_TRUE(TickUntil([&] { return manager.Transitioning == 0; }, 200));
    ClickMenuButton(*manager.Menu, "Cancel");
    ASSERT_TRUE(TickUntil([&] { return !Title().PlayerManager; }, 300));
    EXPECT_FALSE(Game->CurrentProfile);
    EXPECT_FALSE(Title().Welcome);
    ClickButton("playgame");
    EXPECT_TRUE(Title().PlayerManager) << "the player must choose before playing";
    EXPECT_FALSE(Game->GameFade->Active);
}

TEST_F(TitleScreenTest, AChoiceInTheManagerRewritesTheOptions) {
    FirstPlayer();
    {
        // Bob's file, written by the game itself.
        auto bob = TProfile::Create("Bob");
        bob->Save();
    }
    ClickButton("changeplayer");
    ASSERT_TRUE(Title().PlayerManager);
    auto& manager = *Title().PlayerManager;
    ASSERT_TRUE(TickUntil([&] { return manager.Active != 0 && manager.Transitioning == 0; }, 200));
    const auto& names = manager.ListBox->Strings;
    const auto row = std::find(names.begin(), names.end(), "Bob") - names.begin();
    manager.ListBox->SetIndex(static_cast<int>(row));
    ClickMenuButton(*manager.Menu, "OK");
    ASSERT_TRUE(TickUntil([&] { return !Title().PlayerManager; }, 300));
    EXPECT_EQ(Game->CurrentProfile->Name, "Bob");
    EXPECT_EQ(Title().Welcome->Text, "Welcome Bob");
    const std::string options = ReadWhole(Game->Ini->FileName + ".ini");
    EXPECT_NE(options.find("Bob"), std::string::npos) << options;
}

// A disk that refuses the new player's file: the save reports it, no player is made, the
// manager stays open listing who it listed, and the player before keeps playing as saved.
TEST_F(TitleScreenTest, ACreationTheDiskRefusesMakesNoPlayer) {
    FirstPlayer();
    Player->money = 777;
    ASSERT_EQ(Game->CurrentProfile->Save(), 0);
    Player->money = 5;  // played on since, unsaved: the file is what comes back
    const std::string options = Game->Ini->FileName + ".ini";
    const std::string options_before = ReadWhole(options);
    ClickButton("changeplayer");
    ASSERT_TRUE(Title().PlayerManager);
    auto& manager = *Title().PlayerManager;
    ASSERT_TRUE(TickUntil([&] { return manager.Active != 0 && manager.Transitioning == 0; }, 200));
    ClickMenuButton(*manager.Menu, "Create");
    ASSERT_TRUE(manager.EnterName);
    ASSERT_TRUE(TickUntil([&] { return manager.EnterName->Active != 0; }, 200));
    {
        platform::fake::ScopedRefusedWrites full_disk(Game->ProfilePath, platform::WriteFailure::Write);
        ErrorsInGame = 1;  // the report the game goes on from
        Type("Bob");
        ASSERT_TRUE(TickUntil([&] { return !manager.EnterName; }, 200));
        ErrorsInGame = 0;
    }
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(LastErrorReport(), "Could not create file '" + ProfileFile("Bob") + "'");
    ASSERT_TRUE(Title().PlayerManager) << "the manager stays open";
    EXPECT_NE(manager.Active, 0);
    EXPECT_EQ(manager.ListBox->Strings, (std::vector<std::string>{"Ann"}));
    EXPECT_FALSE(fs::exists(ProfileFile("Bob")));
    EXPECT_FALSE(fs::exists(ProfileFile("Bob") + ".tmp"));
    EXPECT_EQ(ReadWhole(options), options_before);
    EXPECT_EQ(Game->ProfileName, "Ann");
    ASSERT_TRUE(Game->CurrentProfile);
    EXPECT_EQ(Game->CurrentProfile->Name, "Ann");
    EXPECT_EQ(Player->money, 777);
}

TEST_F(TitleScreenTest, TheMusicGoesOnAfterTheOptionsAndRestartsAfterTheHub) {
    FirstPlayer();
    const auto title_channel = Game->MusicChannel;
    ASSERT_TRUE(ChannelPlaying(title_channel));
    // Back from the options: the same channel keeps playing.
    Title().Kill();
    Title().donotresetmusic = 1;
    Enter(TitleScreen);
    EXPECT_EQ(Game->MusicChannel, title_channel);
    EXPECT_EQ(Title().RestartMusic, 0);
    // Back from the hub: the title track starts again on a new channel.
    Game->CurrentTScreen = MainScreen.Base();
    MainScreen->letmusicPlay = true;
    Enter(TitleScreen);
    EXPECT_NE(Game->MusicChannel, title_channel);
    EXPECT_TRUE(ChannelPlaying(Game->MusicChannel));
    EXPECT_FALSE(MainScreen->letmusicPlay) << "a way to the title through Escape may have set it";
}

TEST_F(TitleScreenTest, EscapeAsksBeforeQuitting) {
    FirstPlayer();
    Key(platform::KEY_ESCAPE);
    Tick();
    ASSERT_TRUE(Title().DialogYesNo);
    EXPECT_EQ(Title().DialogYesNo->Caption->Text, TTitleScreen::QUIT_QUESTION);
    Answer(false);
    EXPECT_FALSE(Title().DialogYesNo);
    EXPECT_FALSE(Game->GameFade->Active);
    Ticks(100);
    ClickButton("exitgame");
    ASSERT_TRUE(Title().DialogYesNo);
    Answer(true);
    EXPECT_TRUE(Game->ExitScreen == Game->DestinationTScreen);
}

}  // namespace
