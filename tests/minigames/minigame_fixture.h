#pragma once
// The real start-up and loading on the platform fakes, a test heroine, and the real main loop's
// logic tick, for the mini-games' scenario tests: a screen is entered the way the hub enters it
// (a fade to it), played with scripted pointer events and a scripted generator, and left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/menu.h"
#include "game/model/game_time.h"
#include "game/model/item.h"
#include "game/model/player.h"
#include "game/screens/screens.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_system.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "tests/support/game_on_fakes.h"

// The main loop's logic ticks in a second of game time.
inline constexpr int kTicksPerSecond = 200;

class MiniGameTest : public GameOnFakes {
protected:
    MiniGameTest() : GameOnFakes("minigame-test") {}

    void SetUp() override {
        GameOnFakes::SetUp();
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        Player->level = 1;
        Player->socialLevel = 1;
    }

    // One logic tick of the main loop and the frame drawn after it; the clock moves on by the
    // tick's 5 ms. What the frames drew is dropped, as tests look at state.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            clock->Advance(5);
            Game->FixedRateLogic->SetDelta(1.0f);
            Game->LogicWrapper();
            Game->ScreenDraw();
            graphics.ClearCalls();
        }
    }
    // Ticks until the shell has switched to the screen and its fade-in is over (at most 2 s).
    bool TickUntilShown(const ScreenPtr& screen) {
        for (int i = 0; i < 400; ++i) {
            if (Game->CurrentTScreen == screen && Game->GameFade->Active == 0) return true;
            Tick();
        }
        return false;
    }
    // Enters a screen as the hub does: a fade to it, the shell's switch, its Load and Start.
    void Enter(const ScreenPtr& screen) {
        // A fade already running (the hub fading in) would carry the switch away.
        for (int i = 0; i < 400 && Game->GameFade->Active != 0; ++i) Tick();
        Game->FadeToScreen(screen);
        ASSERT_TRUE(TickUntilShown(screen));
    }
    bool LeftFor(const ScreenPtr& screen) { return Game->DestinationTScreen == screen && Game->GameFade->Active != 0; }
    // Ticks until the shell has left the current screen for another (its Kill has run).
    bool TickUntilLeft(const ScreenPtr& screen) {
        for (int i = 0; i < 400; ++i) {
            if (Game->CurrentTScreen != screen) return true;
            Tick();
        }
        return false;
    }

    void MoveTo(int x, int y) { input.Post({platform::EventKind::MouseMove, 0, x, y}); }
    void Press(int button = 1) { input.Post({platform::EventKind::MouseDown, button, 0, 0}); }
    void Release(int button = 1) { input.Post({platform::EventKind::MouseUp, button, 0, 0}); }
    // A click as a player makes it: press for a tick, release, and the tick that sees it.
    void Click(int x, int y, int button = 1) {
        MoveTo(x, y);
        Press(button);
        Tick();
        Release(button);
        Tick();
    }
    void Key(int code) {
        input.Post({platform::EventKind::KeyDown, code, 0, 0});
        input.Post({platform::EventKind::KeyChar, code, 0, 0});
        Tick();
        input.Post({platform::EventKind::KeyUp, code, 0, 0});
        Tick();
    }
    // A click on a button of the menu, a little inside its top-left corner.
    void ClickButton(TMenu& menu, const std::string& name) {
        auto button = menu.FindButton(name);
        ASSERT_TRUE(button) << name;
        Click(static_cast<int>(button->x) + 10, static_cast<int>(button->y) + 10);
    }
    // Escape opens the screen's question (held in `question`); the key answers it ('Y' or 'N').
    void AnswerEscapeQuestion(const std::shared_ptr<TDialogYesNo>& question, int key) {
        Key(platform::KEY_ESCAPE);
        ASSERT_TRUE(question);
        for (int i = 0; i < 200 && question; ++i) {
            input.Post({platform::EventKind::KeyDown, key, 0, 0});
            Tick();
            input.Post({platform::EventKind::KeyUp, key, 0, 0});
            Tick();
        }
        ASSERT_FALSE(question);
    }
    // The count of an item of the heroine's, 0 when she has none.
    static int Count(const std::string& item) {
        auto found = Player->FindItem(item);
        return found ? found->count : 0;
    }

    platform::ScopedFakeRandom random;
};
