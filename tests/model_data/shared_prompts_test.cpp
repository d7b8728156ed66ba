// The requesters the screens share, on the game's own pictures, sounds and fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/shell/fonts.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/text_input.h"
#include "game/model/shared_prompts.h"
#include "platform/fake/fake_audio.h"
#include "tests/model_data/game_data_fixture.h"
#include "tests/support/contrast.h"

namespace {

// Builds each dialog through the function the screens use and then inspects the returned object,
// with no screen running. Pictures and fonts are the real ones, while a fake audio device counts
// what would be played. Profile names are checked against a folder made for the test and removed
// after it.
class SharedPromptsTest : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // The fake must be in place before a dialog is made, because a question can play its sound
        // while it is being created.
        platform::SetAudio(&audio);
        Game->SoundPath = "incbin::Data/sound/";
        Game->MenuPath = "incbin::Data/menus/";
        if (!FontMenu18) CreateFonts();
        // The process number keeps test runs going on at the same time out of each other's
        // folders.
        profiles = std::filesystem::path(::testing::TempDir()) / ("prompts_" + std::to_string(::getpid()));
        std::filesystem::create_directories(profiles);
        // The closing slash is added by hand, as path::string() gives none here and the other
        // paths in Game end in one too.
        Game->ProfilePath = profiles.string() + "/";
    }
    void TearDown() override {
        std::filesystem::remove_all(profiles);
        // The audio device is a member of this fixture, so the global pointer to it has to be
        // cleared before the fixture is destroyed.
        platform::SetAudio(nullptr);
        GameDataFixture::TearDown();
    }
    // Reads the caption's colour as red, green and blue. The dialog must have a caption with a
    // colour, since neither is checked.
    static std::array<int, 3> CaptionColour(const TDialog& dialog) {
        int r = 0, g = 0, b = 0;
        dialog.Caption->Color->Get(r, g, b);
        return {r, g, b};
    }

    platform::fake::FakeAudio audio;
    std::filesystem::path profiles;
};

TEST_F(SharedPromptsTest, AQuestionOpensWithItsSound) {
    auto dialog = MakeDialogYesNo("Are you sure you want to save?");
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog->Active, 0) << "started";
    EXPECT_EQ(dialog->Background->name, "METAL300");
    EXPECT_EQ(dialog->Caption->Text, "Are you sure you want to save?");
    // One cue and one resume mean that the sound was started exactly once.
    EXPECT_EQ(audio.Count("cue"), 1);
    EXPECT_EQ(audio.Count("resume"), 1);
    EXPECT_EQ(dialog->ActivateSound->name, "MESSAGE_28");
    EXPECT_EQ(CaptionColour(*dialog), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(SharedPromptsTest, TheTutorialQuestionWaitsForTheHub) {
    auto dialog = MakeDialogYesNo(TUTORIAL_QUESTION);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Active, 0) << "not started";
    EXPECT_EQ(audio.Count("cue"), 0) << "and silent";
    // The sound is attached though not yet played, so it is there when the dialog is started
    // later.
    EXPECT_TRUE(dialog->ActivateSound);
    // Made plainly, the same dialog sits 20 pixels further up and left until it is started.
    auto plain = TDialogYesNo::Create(TUTORIAL_QUESTION,
                                      TGameImage::Create("incbin::Data/graphics/metal300.jpg", -1, 1), 0, 0, 0, 1);
    // Being 20 pixels on from the plain dialog means that the question already sits at its started
    // position while it is still inactive.
    EXPECT_EQ(dialog->x, plain->x + 20);
    EXPECT_EQ(dialog->y, plain->y + 20);
}

TEST_F(SharedPromptsTest, ProfileNames) {
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the first name is checked.
    std::ofstream(profiles / "Mira.dat") << "saved";
    struct Case {
        const char* name;
        int want;
        const char* want_message;
    };
    // The table keeps only pointers into these two strings, so they must outlive it. They mark the
    // limit: 200 letters pass, 201 do not.
    const std::string longest(200, 'n'), too_long(201, 'n');
    // 1 means the name is free and -1 that it is refused. Case counts: "mira" is free although
    // Mira.dat exists.
    const Case cases[] = {
        {"Mira", -1, "Error: a profile with this name already exists!"},
        {"Juno", 1, ""},
        {"mira", 1, ""},
        {longest.c_str(), 1, ""},
        // Names no profile file can have: the prompt keeps them from the game, where they would
        // play on unsaved.
        {"../Mira", -1, "Error: that name cannot be used!"},
        {"", -1, "Error: that name cannot be used!"},
        {".", -1, "Error: that name cannot be used!"},
        {"..", -1, "Error: that name cannot be used!"},
        {too_long.c_str(), -1, "Error: that name cannot be used!"},
    };
    for (const Case& c : cases) {
        // Starting with old text proves that an accepted name clears the message and does not
        // merely leave it alone.
        std::string message = "stale";
        EXPECT_EQ(ProfileNameTaken(c.name, message), c.want) << c.name;
        EXPECT_EQ(message, c.want_message) << c.name;
    }
}

TEST_F(SharedPromptsTest, TheNamePromptRefusesATakenName) {
    std::ofstream(profiles / "Mira.dat") << "saved";
    auto prompt = PromptPlayerName(0);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->Active, 0) << "the title screen starts it";
    EXPECT_EQ(prompt->Caption->Text, "Please enter your name");
    EXPECT_EQ(prompt->TextInput->MaxLength, 10);
    EXPECT_EQ(prompt->Gap, 38);
    EXPECT_EQ(prompt->BoxBorderH, 90);
    EXPECT_EQ(prompt->Background->name, "METAL400");
    EXPECT_TRUE(prompt->Menu->FindButton("OK"));
    EXPECT_FALSE(prompt->Menu->FindButton("CANCEL")) << "flag 0: no Cancel";
    std::string message;
    // The test calls the prompt's two functions by hand: the check fills in the message, and the
    // second function turns that same message into the box.
    ASSERT_EQ(prompt->ErrorCheckFunc("Mira", message), -1);
    auto box = prompt->ErrorDialogFunc(message);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Caption->Text, "Error: a profile with this name already exists!");
    EXPECT_EQ(CaptionColour(*box), (std::array<int, 3>{252, 87, 87})) << "in error red";
}

TEST_F(SharedPromptsTest, DayMessageBoxes) {
    // Only the text differs between the two calls, so the text alone decides between the goodnight
    // picture with white letters and the plain box with red ones.
    auto night = ShowDayMessageBox("Sleep well. See you in the morning!");
    ASSERT_TRUE(night->Background);
    EXPECT_EQ(night->Background->name, "GOODNIGHT_BOX");
    EXPECT_EQ(CaptionColour(*night), (std::array<int, 3>{255, 255, 255}));
    EXPECT_NE(night->Active, 0);

    auto error = ShowDayMessageBox("Something went wrong");
    EXPECT_FALSE(error->Background);
    EXPECT_EQ(CaptionColour(*error), (std::array<int, 3>{252, 87, 87}));
    EXPECT_NE(error->Active, 0);
    // With no picture the box is its fill, which the red must read on.
    ASSERT_TRUE(error->DialogColor);
    int r = 0, g = 0, b = 0;
    error->DialogColor->Get(r, g, b);
    // 4.5 to 1 is the lowest contrast that the WCAG accessibility guidelines accept at level AA
    // for text of normal size.
    EXPECT_GE(contrast::Ratio({252, 87, 87}, {r, g, b}), 4.5) << "fill " << r << "," << g << "," << b;
}

TEST_F(SharedPromptsTest, TheOptionsOKButton) {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    // The button is added to the menu passed in, so the test finds it there by name afterwards.
    MakeOptionsOKButton(*menu);
    auto ok = menu->FindButton("OK");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->x, 565);
    EXPECT_EQ(ok->y, 539);
    ASSERT_TRUE(ok->SoundClick);
    // The menu was given "buttonclick" in small letters; the sound's name is kept in capitals, so
    // comparisons have to use those.
    EXPECT_EQ(ok->SoundClick->name, "BUTTONCLICK");
    EXPECT_EQ(ok->image->name, "CLOSE_TEXT_DARK");
}

}  // namespace
