#pragma once
// The running program for scenario tests: the real start-up and loading on the platform fakes,
// the game's own data, and the real main loop driven by posted input and a driven clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "game/model/jobs.h"
#include "game/scenes/dialog_screen.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/keycodes.h"
#include "tests/support/scoped_env.h"

class RealLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetGraphics(&graphics);
        platform::SetInput(&input);
        platform::SetAudio(&audio);
        platform::SetSystem(&system);
        SetUpGame();
        ErrorsInGame = 0;  // a fatal report throws
        // What the last test's hub was told outlives the test; each starts with nothing to show.
        HubReturnCode = HUB_RETURN_NONE;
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

    TempDir home{"real-loop"};
    ScopedEnv xdg{"XDG_DATA_HOME", home.Path().c_str()};
    platform::ScopedFakeClock clock{100000};
    platform::fake::FakeGraphics graphics;
    platform::fake::FakeInput input;
    platform::fake::FakeAudio audio;
    platform::fake::FakeSystem system;
};
