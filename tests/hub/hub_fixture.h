#pragma once
// The real start-up and data loading on the platform fakes, a heroine set up by the test, and the
// day hub entered the way the shell enters it; input is scripted mouse and keys at logical
// positions, the clock and the random generator are driven by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/main_screen.h"
#include "game/model/catalogues.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/screens/screens.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_system.h"
#include "platform/image.h"
#include "platform/keycodes.h"
#include "tests/support/game_on_fakes.h"

class HubTest : public GameOnFakes {
protected:
    HubTest() : GameOnFakes("hub-test") {}

    void SetUp() override {
        GameOnFakes::SetUp();
        // A heroine past the opening, healthy, in the morning, with nothing due.
        Player->seenopening = 1;
        Player->money = 100;
        Player->Health = 80;
        GameTime->onturn = 0;
        GameTime->turn = 5;
    }

    TMainScreen& Hub() { return *MainScreen; }

    // Enters the hub as the shell does after a fade; with `snapshot` the heroine is recorded
    // first, so nothing has changed since the hub was last left.
    void Enter(bool snapshot = true, bool finishFade = true) {
        if (snapshot) SnapshotPlayerStats();
        MainScreen.Base()->PreStart();
        if (finishFade) Game->GameFade->Finish();
    }
    // One logic tick of the main loop at full step.
    int Tick() {
        Game->FixedRateLogic->SetDelta(1.0f);
        return Game->LogicWrapper();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    // Ticks until `done` holds or `limit` ticks have passed; the number of ticks taken.
    template <class Done>
    int TicksUntil(Done done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            Tick();
            ++n;
        }
        return n;
    }
    // One frame of the real program: 16 ms of the clock, the logic pass and the draw.
    int Frame() {
        clock->Advance(16);
        const int result = Game->MainLogicLoop();
        if (result != -1) Game->ScreenDraw();
        return result;
    }
    // A press and a release at (x, y), a tick each: a button acts on the release.
    void ClickAt(float x, float y) {
        input.ScriptMouseMove(static_cast<int>(x), static_cast<int>(y));
        input.Script({platform::EventKind::MouseDown, 1, static_cast<int>(x), static_cast<int>(y)});
        Tick();
        input.Script({platform::EventKind::MouseUp, 1, static_cast<int>(x), static_cast<int>(y)});
        Tick();
    }
    // A click in the middle of a button of `menu`, found by its name.
    void ClickButton(const std::shared_ptr<TMenu>& menu, const std::string& name) {
        ASSERT_TRUE(menu) << name;
        auto button = menu->FindButton(name);
        ASSERT_TRUE(button) << "no button " << name;
        const float h = button->image ? static_cast<float>(button->image->image->Height()) : 0.0f;
        ClickAt(button->x + button->Width() / 2.0f, button->y + h / 2.0f);
    }
    void PressKey(int code) {
        input.ScriptKeyDown(code);
        Tick();
        input.ScriptKeyUp(code);
    }
    // Answers the open requester by its yes (1) or no button.
    void Answer(const std::shared_ptr<TDialogYesNo>& requester, bool yes) {
        ASSERT_TRUE(requester);
        ClickButton(requester->Menu, yes ? "Yes" : "No");
    }
    // Lets every fade end.
    void EndFades() {
        TicksUntil([] { return Game->Fading() == 0; }, 400);
    }

    platform::ScopedFakeRandom random;
};
