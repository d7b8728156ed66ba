#pragma once
// The running game for story tests: the real start-up and loading on the platform fakes, the
// game's own pages, and the real main loop driven by posted input and a driven clock. A scene is
// entered as the screen before it enters it (through the shell's fade) and its pages are played
// by clicks, the choice on each page made by a chooser the test gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "game/model/dif_file.h"
#include "game/model/jobs.h"
#include "game/scenes/dialog_screen.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/keycodes.h"
#include "tests/support/scoped_env.h"

// What a chooser sees of the page on show once its lines are written.
struct ShownPage {
    std::string name;                   // the page's file name, e.g. "park_tobias01.dif"
    std::array<bool, 4> active{};       // the choices that can be picked
    std::array<std::string, 4> texts;   // their first lines
    bool clickanywhere = false;         // the page is left by a click anywhere
};
// The choice to click, 0 to 3; any other value clicks outside the choices.
using PageChooser = std::function<int(const ShownPage&)>;

class StoryRun : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetGraphics(&graphics);
        platform::SetInput(&input);
        platform::SetAudio(&audio);
        platform::SetSystem(&system);
        SetUpGame();
        ErrorsInGame = 0;  // a fatal report throws
        LoadData();
        HubReturnCode = HUB_RETURN_NONE;  // a scene of an earlier test in this process may have set it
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

    // The page on show, as a player sees it once its lines are written.
    static ShownPage Shown(const TDialogScreen& scene) {
        ShownPage page;
        if (CurrentDif) page.name = PageFileName(CurrentDif->dif_addy);
        page.active = {scene.Sel1Active != 0, scene.Sel2Active != 0, scene.Sel3Active != 0, scene.Sel4Active != 0};
        if (CurrentDif) {
            for (int k = 0; k < 4; ++k) page.texts[k] = CurrentDif->Selection(k)[0];
        }
        page.clickanywhere = scene.clickanywheretoprogress != 0;
        return page;
    }
    // Takes the first choice that can be taken, or clicks anywhere.
    static int FirstChoice(const ShownPage& page) {
        for (int k = 0; k < 4; ++k) {
            if (page.active[k]) return k;
        }
        return -1;
    }

    // Plays the scene's pages, each time showing every line and clicking what `choose` picks,
    // until the scene names where it leads; that screen. Every page shown is added to `seen`.
    ScreenPtr PlayScene(TDialogScreen& scene, const PageChooser& choose = FirstChoice,
                        std::vector<std::string>* seen = nullptr, int pages = 60) {
        Game->DestinationTScreen = nullptr;
        auto transition = [&scene] { return scene.faderunning || scene.dofadetoblack || scene.crossfaderunning; };
        for (int page = 0; page < pages && Game->DestinationTScreen == nullptr; ++page) {
            Key(platform::KEY_SPACE);
            for (int i = 0; i < 300 && transition(); ++i) Frame();
            const ShownPage shown = Shown(scene);
            if (seen) seen->push_back(shown.name);
            const int k = shown.clickanywhere ? -1 : choose(shown);
            const std::array<float, 4> ys{scene.sel1XY[0][1], scene.sel2XY[0][1], scene.sel3XY[0][1], scene.sel4XY[0][1]};
            if (k >= 0 && k < 4) {
                Click(static_cast<int>(scene.sel1XY[0][0]) + 2, static_cast<int>(ys[k]) + 2);
            } else {
                Click(5, 5);
            }
            for (int i = 0; i < 300 && transition(); ++i) Frame();
        }
        return Game->DestinationTScreen;
    }

    TempDir home{"story-run"};
    ScopedEnv xdg{"XDG_DATA_HOME", home.Path().c_str()};
    platform::ScopedFakeClock clock{100000};
    platform::fake::FakeGraphics graphics;
    platform::fake::FakeInput input;
    platform::fake::FakeAudio audio;
    platform::fake::FakeSystem system;
};
