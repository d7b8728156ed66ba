#pragma once
// The game as the program starts it, on the platform fakes: the real start-up up to the
// window and the real data loading, with the game's own embedded pictures, sounds and tables,
// a driven clock, a scripted random generator and scripted input. Screens are entered the way
// the shell enters them and run through the shell's own logic tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/input.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/menu.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/screens/screens.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_random.h"
#include "platform/keycodes.h"
#include "tests/screens/screen_assets.h"
#include "tests/support/game_on_fakes.h"

class ScreenTest : public GameOnFakes {
protected:
    ScreenTest() : GameOnFakes("screens-test") {}

    void SetUp() override {
        GameOnFakes::SetUp();
        LoadScreenAssets();
        shift = TButtonShift::Create(0, 5);
        GameTime->Load();
        Game->FixedRateLogic->Init();
        Game->Sound = 1;
        // A line waited for inside a screen ends at the first wait unless a test says otherwise.
        clock->on_delay = [this] {
            audio.FinishAll();
            error_boxes.OnWait();
        };
    }
    void TearDown() override {
        shift.reset();
        GameOnFakes::TearDown();
    }

    // Enters the screen the way the shell does when a fade-out to it ends.
    void Enter(const ScreenPtr& screen) {
        Game->DestinationTScreen = screen;
        if (Game->CurrentTScreen) Game->CurrentTScreen->Kill();
        screen->PreStart();
    }
    // Ends a running fade at once.
    void FinishFade() {
        if (Game->GameFade->Active) Game->GameFade->Finish();
    }
    // One logic tick of the shell at full step.
    int Tick() {
        Game->FixedRateLogic->SetDelta(1.0f);
        clock->Advance(5);
        return Game->LogicWrapper();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    // Ticks until the condition holds; false when it did not within `limit` ticks.
    bool TickUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    // Ticks until `screen` is the running screen.
    bool ReachScreen(const ScreenPtr& screen, int limit = 400) {
        return TickUntil([&] { return Game->CurrentTScreen == screen; }, limit);
    }
    // One frame drawn by the shell, recorded afresh.
    void Frame() {
        graphics.ClearCalls();
        Game->ScreenDraw();
    }

    // Keys and the mouse, delivered at the next tick.
    void Key(int code) { input.ScriptKeyPress(code); }
    void Press(int button = 1) {
        input.Script({platform::EventKind::MouseDown, button, Game->Mouse->x, Game->Mouse->y});
        input.Script({platform::EventKind::MouseUp, button, Game->Mouse->x, Game->Mouse->y});
    }
    // Clicks the running screen's button of that name the way a player does: pointer over it,
    // press, release, a tick for each.
    void ClickButton(const std::string& name) {
        ASSERT_TRUE(Game->Current().Menu) << name;
        ClickMenuButton(*Game->Current().Menu, name);
    }
    // The same for a button of any menu (a dialog's).
    void ClickMenuButton(const TMenu& menu, const std::string& name) {
        auto button = menu.FindButton(name);
        ASSERT_TRUE(button) << name;
        const int x = static_cast<int>(button->x + static_cast<float>(button->w) / 2);
        const int y = static_cast<int>(button->y + static_cast<float>(button->h) / 2);
        input.ScriptMouseMove(x, y);
        Tick();
        input.Script({platform::EventKind::MouseDown, 1, x, y});
        Tick();
        input.Script({platform::EventKind::MouseUp, 1, x, y});
        Tick();
    }
    // How many error boxes were shown; each waited for a key, which is pressed for it here.
    int ErrorBoxes() const { return error_boxes.Boxes(); }
    // The message of the last report, as the error log in the data folder holds it.
    std::string LastErrorReport() const { return ::LastErrorReport(Game->SubPath); }

    // Answers the open yes/no question with its key.
    void Answer(bool yes) {
        Key(yes ? 'Y' : 'N');
        Ticks(2);
    }

    platform::fake::FakeChannel* Speech() const {
        return static_cast<platform::fake::FakeChannel*>(Game->SpeechChannel.get());
    }
    // The name of the spoken line cued last ("" for none); found in the sound log, since
    // stopping a line gives the speech a fresh channel.
    std::string SpokenLine() const {
        for (auto it = audio.log.rbegin(); it != audio.log.rend(); ++it) {
            if (it->rfind("cue ", 0) == 0 && it->find("speech/") != std::string::npos) return *it;
        }
        return {};
    }

    platform::ScopedFakeRandom random;
};
