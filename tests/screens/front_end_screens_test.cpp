// The options, the gallery of endings and the credits: the choices and their ends, the
// profile saved on every way out of the options, the slots by the endings seen, and the ways
// back with and without the title's music.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/shell/game_image.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "game/model/profile_hooks.h"
#include "game/screens/credits_screen.h"
#include "game/screens/gallery_screen.h"
#include "game/screens/options_screen.h"
#include "game/screens/title_screen.h"
#include "tests/screens/screen_fixture.h"

namespace {

namespace fs = std::filesystem;

// Shared helpers for the options, gallery and credits tests: one puts a screen up ready for
// clicks, the other reads the pointer choice back through the profile's own loading.
class FrontEndTest : public ScreenTest {
protected:
    TOptionsScreen& Options() { return *OptionsScreen; }
    void Open(const ScreenPtr& screen) {
        Enter(screen);
        FinishFade();
    }
    // Where the pointer choice stands in the saved game.
    int SavedPointer() {
        // 99 lies outside the choices 0 to 8 tested below, so a load that restores nothing shows
        // up instead of passing on the value still in memory. The call leaves GameTime->me
        // overwritten, so a test must set it again before relying on it.
        GameTime->me = 99;
        Game->CurrentProfile->Load();
        return GameTime->me;
    }
};

TEST_F(FrontEndTest, TheChoicesStopAtTheirEnds) {
    const struct {
        const char* button;
        int start;
        // Points at the live field in Game, so the loop can both set the start value and read the
        // result through it. One click moves a volume by ten, 40 to 50 or 70 to 60, and stays put
        // at 0 and 100.
        int* value;
        int want;
    } cases[] = {
        {"MusicArrow_Left", 0, &Game->MusicVolume, 0},      {"MusicArrow_Right", 100, &Game->MusicVolume, 100},
        {"MusicArrow_Right", 40, &Game->MusicVolume, 50},   {"SoundArrow_Left", 0, &Game->SoundVolume, 0},
        {"SoundArrow_Right", 100, &Game->SoundVolume, 100}, {"SoundArrow_Left", 70, &Game->SoundVolume, 60},
    };
    Open(OptionsScreen);
    for (const auto& c : cases) {
        *c.value = c.start;
        // Starting the two volumes level makes their equality after the click show that they moved
        // together, as in the row where both go from 70 to 60.
        Game->SpeechVolume = Game->SoundVolume;
        ClickButton(c.button);
        EXPECT_EQ(*c.value, c.want) << c.button << " from " << c.start;
        EXPECT_EQ(Game->SpeechVolume, Game->SoundVolume) << "the sound arrows move the speech too";
    }

    // The pointer choice runs from 0 to 8 and does not wrap: left at 0 and right at 8 change
    // nothing, while left from 8 gives 7.
    GameTime->me = 0;
    ClickButton("CursorArrow_Left");
    EXPECT_EQ(GameTime->me, 0);
    GameTime->me = 8;
    ClickButton("CursorArrow_Right");
    EXPECT_EQ(GameTime->me, 8);
    ClickButton("CursorArrow_Left");
    EXPECT_EQ(GameTime->me, 7);
}

TEST_F(FrontEndTest, TheSoundArrowsClickWithTheCreditsSoundAtTheNewVolume) {
    Open(OptionsScreen);
    // Counted once the screen is open, so that only cues from the click itself make up the
    // difference.
    const int cues = audio.Count("cue");
    ClickButton("SoundArrow_Left");
    EXPECT_EQ(audio.Count("cue"), cues + 1) << "one click: the credits button's";
    ClickButton("fullscreen");
    EXPECT_EQ(Game->FullScreen, 1);
    // Looked up after the click, so the picture examined is the one the button carries once
    // FullScreen is 1.
    auto toggle = Options().Menu->FindButton("fullscreen");
    ASSERT_TRUE(toggle);
    const std::string picture = toggle->image->image->Path();
    EXPECT_NE(picture.find("/on.png"), std::string::npos) << picture;
}

TEST_F(FrontEndTest, EveryWayOutOfTheOptionsSavesThePointer) {
    CreateProfile("Ann");
    const struct {
        const char* way;
        // A function rather than a stored pointer, so the screen is fetched when the loop asks for
        // it.
        ScreenPtr (*destination)();
    } ways[] = {
        {"OK", [] { return TitleScreen.Base(); }},
        {"credits", [] { return CreditsScreen.Base(); }},
        {"Escape", [] { return TitleScreen.Base(); }},
    };
    // Goes up by one each round so that every exit must write a value the file does not hold yet.
    // OK saves 3, credits then starts from 3 and must save 4, and Escape must save 5; an exit that
    // skipped saving would read back the previous round's number.
    int pointer = 2;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        GameTime->me = static_cast<std::uint16_t>(pointer);
        Open(OptionsScreen);
        ClickButton("CursorArrow_Right");
        if (std::string(way.way) == "Escape") {
            Key(platform::KEY_ESCAPE);
            Tick();
            // Escape needs this answer before the way out is checked; the two buttons leave on the
            // click alone.
            Answer(true);
        } else {
            ClickButton(way.way);
        }
        EXPECT_TRUE(Game->DestinationTScreen == way.destination());
        ASSERT_TRUE(ReachScreen(way.destination()));
        EXPECT_EQ(SavedPointer(), pointer + 1);
        // Drops the screen just reached, so the next round opens the options with no current
        // screen left over.
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
        ++pointer;
    }
}

// A full disk when the options are left: the report, the old file, and on to the title.
TEST_F(FrontEndTest, LeavingTheOptionsOnAFullDiskGoesOnToTheTitle) {
    CreateProfile("Ann");
    const std::string path = ProfileFilePath("Ann");
    std::ifstream in(path, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), {}};
    Open(OptionsScreen);
    // Changes the choice from what the file holds, so a write that got through would show in the
    // byte comparison.
    ClickButton("CursorArrow_Right");
    {
        // The refusal is set for the rename, the step after the temporary file is written, which
        // is why the test also looks for a leftover ".tmp". It lasts to the end of this block,
        // covering the whole way to the title.
        platform::fake::ScopedRefusedWrites full_disk(Game->ProfilePath, platform::WriteFailure::Rename);
        ErrorsInGame = 1;  // the report the game goes on from
        ClickButton("OK");
        ASSERT_TRUE(ReachScreen(TitleScreen));
        ErrorsInGame = 0;
    }
    EXPECT_EQ(LastErrorReport(), "Could not create file '" + path + "'");
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), saved);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(FrontEndTest, WithoutANamedProfileTheOptionsWriteNothing) {
    // First case: no profile object at all. The second, further down, has a profile object created
    // without a name.
    Game->CurrentProfile.reset();
    Open(OptionsScreen);
    ClickButton("OK");
    ASSERT_TRUE(ReachScreen(TitleScreen));
    // fs::is_empty throws when the folder does not exist, so this check also relies on the profile
    // folder being there.
    EXPECT_TRUE(fs::is_empty(Game->ProfilePath));
    Game->CurrentProfile = TProfile::Create("");
    Open(OptionsScreen);
    ClickButton("OK");
    ASSERT_TRUE(ReachScreen(TitleScreen));
    EXPECT_TRUE(fs::is_empty(Game->ProfilePath)) << "no file called \".dat\"";
}

TEST_F(FrontEndTest, GallerySlotsFollowTheEndingsSeen) {
    const std::string locked = "incbin::Data/graphics/Ending_Locked.jpg";
    const struct {
        const char* what;
        std::vector<int> seen;
        // Slot and ending numbers part at 14: ending 3 sits in slot 3, but ending 14 has no slot,
        // so ending 15 moves down to slot 14. Where picture is null, the slot number is not used.
        int slot;
        const char* picture;  // of that slot; every other slot is locked
    } cases[] = {
        {"none", {}, 0, nullptr},
        {"only ending 14, which has no slot", {14}, 0, nullptr},
        {"ending 3", {3}, 3, "incbin::Data/graphics/Ending_Dressmaker01.jpg"},
        {"ending 15 in the last slot", {15}, 14, "incbin::Data/graphics/Ending_Generic12.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the endings of the previous case, and is done before the gallery opens so that
        // its pictures are chosen from this case's list.
        Player->endingsviewed.fill(0);
        for (int ending : c.seen) Player->endingsviewed[static_cast<std::size_t>(ending)] = 1;
        Open(GalleryScreen);
        for (int slot = 0; slot < TGalleryScreen::SLOTS; ++slot) {
            const bool unlocked = c.picture && slot == c.slot;
            EXPECT_EQ(GalleryScreen->Gallery[static_cast<std::size_t>(slot)]->Path(), unlocked ? c.picture : locked)
                << slot;
        }
        GalleryScreen->Kill();
        Game->CurrentTScreen.reset();
    }
}

TEST_F(FrontEndTest, GalleryPagesAndItsWaysBack) {
    Open(GalleryScreen);
    ClickButton("arrow_left");
    EXPECT_EQ(GalleryScreen->ge, 0);
    // Fourteen clicks lead from slot 0 to the last slot, 14; the two extra ones check that the
    // arrow stops there.
    for (int i = 0; i < 16; ++i) ClickButton("arrow_right");
    EXPECT_EQ(GalleryScreen->ge, 14);

    // The exit button keeps the title's music; Escape, left to the shell, does not.
    ClickButton("button_exit");
    EXPECT_TRUE(TitleScreen == Game->DestinationTScreen);
    // The exit button sets this flag on the title before the fade ends; once the title is reached,
    // RestartMusic is 0. After Escape, below, it is 1.
    EXPECT_EQ(TitleScreen->donotresetmusic, 1);
    ASSERT_TRUE(ReachScreen(TitleScreen));
    EXPECT_EQ(TitleScreen->RestartMusic, 0);

    Open(GalleryScreen);
    EXPECT_EQ(GalleryScreen->ge, 0) << "each visit starts at the first slot";
    Key(platform::KEY_ESCAPE);
    Tick();
    EXPECT_TRUE(TitleScreen == Game->DestinationTScreen);
    ASSERT_TRUE(ReachScreen(TitleScreen));
    EXPECT_EQ(TitleScreen->RestartMusic, 1);
}

TEST_F(FrontEndTest, TheCreditsLeadBackToTheOptions) {
    // Both ways out must lead to the options, and Escape needs no answer here. The second round
    // opens the credits from the options screen the first one reached.
    for (const bool escape : {false, true}) {
        Open(CreditsScreen);
        if (escape) {
            Key(platform::KEY_ESCAPE);
            Tick();
        } else {
            ClickButton("ok");
        }
        EXPECT_TRUE(OptionsScreen == Game->DestinationTScreen) << escape;
        ASSERT_TRUE(ReachScreen(OptionsScreen));
    }
}

}  // namespace
