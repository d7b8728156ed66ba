// The start-up up to the window, run in this process on the platform fakes with the game's real
// embedded files: what only it sets, and how a failure on the way is reported.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/picture_preparer.h"
#include "game/screens/screens.h"
#include "platform/embedded_store.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_embedded.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/texture_memory.h"
#include "tests/support/game_on_fakes.h"
#include "tests/support/scoped_env.h"

namespace {

// A sound layer that fails in a way nothing in the game expects.
class BrokenAudio : public platform::fake::FakeAudio {
public:
    ChannelPtr AllocChannel() override { throw std::logic_error("the sound layer broke"); }
};

class StartUpTest : public GameOnFakes {
protected:
    StartUpTest() : GameOnFakes("startup-test") {}

    // The tests run the start-up themselves.
    void SetUp() override { InstallFakes(); }
    void TearDown() override {
        GameOnFakes::TearDown();
        ErrorLogFolder.clear();
    }

    // Runs the set-up; on a failure, the report it makes and the status the program ends with.
    int Run() {
        try {
            SetUpGame();
            return 0;
        } catch (...) {
            return ReportSetUpFailure(std::current_exception());
        }
    }
};

TEST_F(StartUpTest, SetsWhatOnlyTheStartUpSets) {
    struct Key {
        const char* name;
        int* code;
    };
    const Key disabled[] = {{"volume down", &KeyVolumeDown},
                            {"volume up", &KeyVolumeUp},
                            {"boss", &KeyBoss},
                            {"sound", &KeySound},
                            {"fast", &KeyFast},
                            {"flip sync", &KeyFlipSync},
                            {"no timing", &KeyNoTiming},
                            {"sound driver", &KeySoundDriver}};
    for (const Key& key : disabled) *key.code = 1;

    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(system.Notifications().empty());
    for (const Key& key : disabled) EXPECT_EQ(*key.code, 0) << key.name;
    EXPECT_NE(KeyMusic, 0) << "the other keys stay";
    EXPECT_NE(KeyPause, 0) << "the other keys stay";

    ASSERT_TRUE(Game);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    EXPECT_EQ(Game->DebugDisplayX, 5);
    EXPECT_EQ(Game->DebugDisplayY, 5);
    EXPECT_TRUE(Game->MusicChannel && Game->SpeechChannel && Game->EscapeChannel);
    ASSERT_TRUE(Game->Channels);
    EXPECT_EQ(Game->Channels->Items.size(), 16u);
    EXPECT_FLOAT_EQ(Game->Channels->MaxVol, 16.0f);
    EXPECT_EQ(Game->ImagePath, "incbin::Data/graphics/");
    EXPECT_EQ(Game->MenuPath, "incbin::Data/menus/");
    EXPECT_TRUE(std::filesystem::exists(home->Path() + "/Brackenfold/Quillmere/Quillmere.lock"))
        << "the single-instance lock sits in the data folder";

    // Every font file is its own object; only the bold 24 shares the plain one.
    EXPECT_EQ(FontMenu24B, FontMenu24);
    const BitmapFontPtr fonts[] = {FontMenu18,  FontMenu16, FontDialog14, FontDialog16, FontMenu16B,
                                   FontMenu18B, FontMenu24, FontMenu30,   FontMenu22,   FontDialog14New,
                                   FontMenu12,  FontMenu14, FontMenu14B,  FontMenu16C};
    std::set<const void*> distinct;
    for (const auto& font : fonts) {
        EXPECT_TRUE(font);
        distinct.insert(font.get());
    }
    EXPECT_EQ(distinct.size(), std::size(fonts));

    // The 25 screens, in the order of the game's screen table, each its own object.
    const TScreen* screens[] = {TitleScreen.Base().get(),
                                OpeningScreen.Base().get(),
                                ClosingScreen.Base().get(),
                                EndSaveOptionScreen.Base().get(),
                                MainScreen.Base().get(),
                                PhoneCallScreen.Base().get(),
                                OptionsScreen.Base().get(),
                                CreditsScreen.Base().get(),
                                GalleryScreen.Base().get(),
                                InventoryScreen.Base().get(),
                                JobListingResultScreen.Base().get(),
                                WorkResultsScreen.Base().get(),
                                ApplicationResultsScreen.Base().get(),
                                EmployerResponseScreen.Base().get(),
                                ItineraryScreen.Base().get(),
                                LibraryScreen.Base().get(),
                                MuseumScreen.Base().get(),
                                ParkScreen.Base().get(),
                                EventScreen.Base().get(),
                                HelpScreen.Base().get(),
                                SleepScreen.Base().get(),
                                MemoryMatchScreen.Base().get(),
                                CraftGameScreen.Base().get(),
                                WritingGameTopicScreen.Base().get(),
                                WritingGameScreen.Base().get()};
    std::set<const TScreen*> made;
    for (std::size_t i = 0; i < std::size(screens); ++i) {
        EXPECT_NE(screens[i], nullptr) << "screen " << i;
        made.insert(screens[i]);
    }
    EXPECT_EQ(made.size(), 25u);
}

// The default options are the program's own: a "data/Default.ini" in the folder the program
// was started from is not read.
// The game's real OpenGL backend, made as the start-up makes it (no window is opened), keeps its
// textures within the budget the start-up gives it.
TEST_F(StartUpTest, TheOpenGLBackendGetsTheTextureBudget) {
    auto backend = platform::CreateGLGraphics();
    platform::TextureMemory* textures = platform::GetTextureMemory();
    ASSERT_NE(textures, nullptr) << "the backend keeps count of its textures";
    EXPECT_EQ(textures->TextureBudget(), 0u) << "no limit until the start-up sets one";
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(textures->TextureBudget(), std::size_t{64} << 20);
    backend.reset();
    EXPECT_EQ(platform::GetTextureMemory(), nullptr);
}

// Once the game has loaded, a screen it goes to fades in only when what its Load asked for has
// its textures: the switch leaves them to the frames after it, held at black.
TEST_F(StartUpTest, AfterLoadingAScreenWaitsAtBlackForItsPictures) {
    ASSERT_EQ(Run(), 0);
    LoadData();
    BeginPlay();
    Game->FadeToScreen(OptionsScreen, 0);
    Game->GameFade->Finish();
    Game->ScreenChange();
    ASSERT_EQ(Game->CurrentTScreen, OptionsScreen.Base());
    EXPECT_GT(Game->Pictures->Waiting(), 0u);
    Game->GameFade->Manage();
    EXPECT_TRUE(Game->GameFade->Covers()) << "held at black";
    // Frames go on while the decode workers finish.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Game->Pictures->Waiting() > 0 && std::chrono::steady_clock::now() < until) {
        Game->ScreenDraw();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Game->Pictures->Waiting(), 0u);
    auto* fake = dynamic_cast<platform::fake::FakeGraphics*>(&platform::GetGraphics());
    ASSERT_NE(fake, nullptr);
    EXPECT_GT(fake->Count("KeepCoveredScene"), 0) << "its scene drawn ahead under the black";
    Game->GameFade->Manage();
    EXPECT_FALSE(Game->GameFade->Covers()) << "then it fades in";
}

TEST_F(StartUpTest, TheDefaultOptionsLieBesideTheProgramNotWhereItRuns) {
    TempDir work("startup-cwd");
    std::filesystem::create_directories(work.Path() + "/data");
    std::ofstream(work.Path() + "/data/Default.ini") << "MUSIC VOLUME=7\r\nPROFILE NAME=Stranger\r\n";
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    const int status = Run();
    std::filesystem::current_path(before);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Game->DataPrefix, platform::ExecutableFolder());
    EXPECT_EQ(Game->MusicVolume, 100);
    EXPECT_EQ(Game->ProfileName, "");
}

// A failure before the window is shown to the player exactly once, and the program ends with
// status 255.
TEST_F(StartUpTest, AFailureBeforeTheWindowIsReportedOnce) {
    std::ofstream(home->Path() + "/plain") << "a file where the data folder would go";
    const std::string blocked = home->Path() + "/plain";

    struct Case {
        const char* what;
        const char* xdg;         // the data home, nullptr: the fixture's
        const char* brokenFile;  // registered before the game's own files, nullptr: none
        bool brokenAudio;
        const char* notice;  // how the one notice begins
    };
    const Case cases[] = {
        {"unwritable data folder", blocked.c_str(), nullptr, false, "Cannot create shared data folder "},
        {"unreadable font page", nullptr, "Data/fonts/Menu14.png", false,
         "Error loading bitmap incbin::Data/fonts/Menu14"},
        {"unexpected exception", nullptr, nullptr, true, "the sound layer broke"},
    };
    for (const Case& c : cases) {
        platform::fake::FakeSystem notices;
        platform::SetSystem(&notices);
        BrokenAudio broken;
        if (c.brokenAudio) platform::SetAudio(&broken);
        ScopedEnv data_home("XDG_DATA_HOME", c.xdg ? c.xdg : home->Path().c_str());
        int status = 0;
        {
            // The first registration of a name wins, so the broken file stands in for the real one.
            platform::ScopedEmbeddedFiles files;
            if (c.brokenFile) files.Add(c.brokenFile, "not a picture");
            status = Run();
        }
        EXPECT_EQ(status, kFailedStatus) << c.what;
        ASSERT_EQ(notices.Notifications().size(), 1u) << c.what;
        EXPECT_EQ(notices.Notifications()[0].text.rfind(c.notice, 0), 0u)
            << c.what << ": " << notices.Notifications()[0].text;
        platform::SetAudio(&audio);
        platform::SetSystem(&system);
    }
}

}  // namespace
