#pragma once
// The story scenes on the platform fakes: a game object started as the program starts it, the
// game's own embedded tables, pages and pictures, the fixture story compiled by the data
// compiler into the embedded page folder, scripted input, clock and random draws, and a
// drawing layer that records what was drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/input.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/toolkit.h"
#include "game/model/catalogues.h"
#include "game/model/dialog_directory.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/music_tracks.h"
#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"
#include "game/screens/title_screen.h"
#include "platform/audio.h"
#include "platform/embedded_store.h"
#include "platform/fake/fake_random.h"
#include "platform/keycodes.h"
#include "platform/stream.h"
#include "platform/trace.h"
#include "tests/base/recording_graphics.h"
#include "tests/support/game_on_fakes.h"
#include "tools/datac/content.h"
#include "tools/datac/diagnostics.h"
#include "tools/datac/page_layout.h"
#include "tools/datac/source.h"

// The fixture story, compiled once per process by the data compiler and added to the embedded
// page folder beside the game's own pages.
inline void RegisterFixturePages() {
    static std::vector<std::string> bytes;
    if (!bytes.empty()) return;
    std::ifstream in(QUILLMERE_SCENE_FIXTURE);
    std::stringstream text;
    text << in.rdbuf();
    datac::Diagnostics diagnostics;
    const datac::SourceFile file = datac::ParseSource(QUILLMERE_SCENE_FIXTURE, text.str(), diagnostics);
    auto pages = datac::CompilePages(file, diagnostics);
    datac::LayOutPagesPlainly(pages, diagnostics);
    for (const auto& problem : diagnostics.Problems()) ADD_FAILURE() << problem.Text();
    bytes.reserve(pages.size());
    for (const auto& page : pages) {
        platform::BufferStream out;
        page.record->WriteDifStream(out);
        bytes.push_back(out.Bytes());
        const std::string& data = bytes.back();
        platform::EmbeddedStore::Instance().Add("Data/dif files/" + page.record->dif_addy + ".dif",
                                                reinterpret_cast<const unsigned char*>(data.data()), data.size());
    }
}

// The picture bank the start-up will fill, filled here on first look-up from the embedded
// pictures instead: the tests load only what they show. Names the tree lacks stay missing.
class LazyImageBank : public TImageBank {
public:
    std::shared_ptr<TGameImage> Find(std::string_view name) override {
        Fetch(name);
        return TImageBank::Find(name);
    }
    platform::ImagePtr FindTImage(std::string_view name) override {
        Fetch(name);
        return TImageBank::FindTImage(name);
    }

private:
    void Fetch(std::string_view name) {
        if (TImageBank::FindTImage(name) || name.empty()) return;
        const std::string picture(name);
        // The banks look pictures up by upper-cased names; some files are named in lower case.
        std::string file = picture;
        if (!platform::FileExists(Path + file + ".png")) {
            for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!platform::FileExists(Path + file + ".png")) return;
        }
        // The overlays stand at the screen's centre, the portraits at its corner.
        const int mid = file.rfind("background_overlay", 0) == 0 ? 1 : 0;
        Load(picture, file, -1, mid);
    }
};

// A screen that plays one page of the fixture story: the page player alone, with no visit rules.
class FixturePageScreen : public TDialogScreen {
public:
    std::string first = "FX_Start";
    int Load() override {
        BeginVisit();
        constartx = 230;
        Choices.selstartx = 260;
        bgr = bgg = bgb = 255;
        OrigMusicVolume = SavedMusicVolume;
        CurrentDif = TDIF_File::LoadDifFile(first + ".dif");
        CurrentDif->Speaker_addy = ScanforAvatar(CurrentDif->Speaker_addy);
        CurrentDif->supportgraphic_addy = ScanforAvatar(CurrentDif->supportgraphic_addy);
        SetupTestScreenText();
        pageplaying = 1;
        PreviousPage = CurrentDif->dif_addy;
        return 0;
    }
    using TDialogScreen::LoadCommissionDisplay;
    using TDialogScreen::ManageExitQuestion;
};

class SceneFixture : public GameOnFakes {
public:
    SceneFixture() : GameOnFakes("scene-test") {}

    void SetUp() override {
        InstallFakes();
        ErrorLogEnabled = 0;
        platform::SetGraphics(&gfx);
        StartGame();
        // No loading: the fixture story joins the game's pages, and pictures are loaded when first
        // looked up.
        Game->FixedRateLogic->Create();
        Game->FixedRateLogic->Init();
        Delta = 1.0f;
        RegisterFixturePages();
        ImageBank = std::make_shared<LazyImageBank>();
        ImageBank->SetPath(Game->ImagePath);
        RegisterWardrobePictures();
        LoadDataTables();
        GameTime->Load();
        Player->Init(0);
        shift = TButtonShift::Create(0, 5);
        SavedMusicVolume = 100;
        // The tracks are tiny stand-ins unless a test loads the real ones.
        for (platform::SoundPtr* track : Tracks()) *track = StandInSound();
        platform::SetTraceSink([this](const std::string& line) { traced.push_back(line); });
    }

    void TearDown() override {
        platform::SetTraceSink(nullptr);
        for (platform::SoundPtr* track : Tracks()) *track = nullptr;
        CurrentDif = nullptr;
        task = nullptr;
        HubReturnCode = HUB_RETURN_NONE;
        SaleItemList = nullptr;
        Player = nullptr;
        PlayerSnapshot = nullptr;
        GameTime = nullptr;
        ImageBank = nullptr;
        SoundBank = nullptr;
        SpeechBank = nullptr;
        GameOnFakes::TearDown();
    }

    static std::vector<platform::SoundPtr*> Tracks() {
        return {&MusicDanceRadioHit, &MusicGettingBusy, &MusicIntimateWalk, &MusicDaybreak,         &MusicLibrary,
                &MusicMuseum,        &MusicOutsideDay,  &MusicOutsideNight, &MusicOutsideNightRain, &MusicPark};
    }
    static platform::SoundPtr StandInSound() { return platform::LoadSound("incbin::Data/sound/buttonclick.wav", 0); }

    // ---- entering screens and ticks ----

    // Enters the screen as the shell does at the end of a fade and lets its fade-in finish.
    void Enter(TScreen& screen) {
        screen.PreStart();
        Game->GameFade->Finish();
    }
    // One logic tick at full step through the shell's tick.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Game->FixedRateLogic->SetDelta(1.0f);
            Game->LogicWrapper();
        }
    }
    // Ticks until the shell has switched to the screen (at most `limit` ticks); true when it did.
    bool TickUntilCurrent(const ScreenPtr& screen, int limit = 400) {
        for (int i = 0; i < limit && Game->CurrentTScreen != screen; ++i) Tick();
        return Game->CurrentTScreen == screen;
    }
    // The scene is left for `expected`; the shell finishes the fade into a plain screen standing
    // in for it (so that the scene's Kill runs as the shell runs it). True when that happened.
    bool LeaveFor(const ScreenPtr& expected) {
        if (Game->DestinationTScreen != expected) return false;
        auto standin = std::make_shared<TScreen>();
        Game->DestinationTScreen = standin;
        return TickUntilCurrent(standin);
    }
    // Frames of the real main loop, the driven clock moving `ms` before each.
    void Frames(int n, int ms = 5) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(ms);
            Game->MainLogicLoop();
            Game->ScreenDraw();
        }
    }

    // ---- input ----
    void MoveTo(int x, int y) { input.Post({platform::EventKind::MouseMove, 0, x, y}); }
    void Press(int x, int y) {
        MoveTo(x, y);
        input.Post({platform::EventKind::MouseDown, 1, x, y});
    }
    void Release(int x, int y) { input.Post({platform::EventKind::MouseUp, 1, x, y}); }
    // A press and, a tick later, its release, each followed by a tick.
    void ClickAt(int x, int y) {
        Press(x, y);
        Tick();
        Release(x, y);
        Tick();
    }
    void KeyHit(int code) {
        input.Post({platform::EventKind::KeyDown, code, 0, 0});
        input.Post({platform::EventKind::KeyUp, code, 0, 0});
    }
    // The places of choice k's first line on a page laid out at x 260.
    static int ChoiceX() { return 262; }
    static int ChoiceY(int k) { return 410 + 37 * (k - 1) + 2; }

    bool Traced(const std::string& part) const {
        for (const auto& line : traced) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::int32_t Count(const std::string& item) const {
        const auto found = Player->FindItem(item);
        return found ? found->count : -1;
    }

    // Shows every line of the page at once (Space), so its choices can be picked.
    void ShowAll() {
        KeyHit(platform::KEY_SPACE);
        Tick();
    }
    void Choose(int k) { ClickAt(ChoiceX(), ChoiceY(k)); }
    // Whether the page playing is the fixture page of that name.
    static bool On(const char* page) { return CurrentDif && CurrentDif->dif_addy.find(page) != std::string::npos; }

    // The fixture page screen entered on `page`.
    std::shared_ptr<FixturePageScreen> PlayFixture(const std::string& page) {
        auto screen = std::make_shared<FixturePageScreen>();
        screen->first = page;
        Game->DestinationTScreen = MainScreen;
        Enter(*screen);
        return screen;
    }
    // The same, made the shell's current screen so that the ticks run it.
    std::shared_ptr<FixturePageScreen> Play(const std::string& page) {
        auto screen = PlayFixture(page);
        Game->CurrentTScreen = screen;
        return screen;
    }

    RecordingGraphics gfx;
    platform::ScopedFakeRandom random;
    std::vector<std::string> traced;
};
