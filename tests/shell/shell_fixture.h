/*
 * Lets a test step the shell by hand. Events are posted to the input and reach the game when its
 * logic runs; Tick sets a full step itself, so it needs no clock movement, while a test of the
 * real loop or of Calc moves `clock.now` first. The game, the clock and the input are reached
 * through globals, which SetUp fills and TearDown clears, so a test must finish with them before
 * the next begins.
 */
#pragma once
// A fresh game object on a driven clock and scripted input, with screens that record what the
// shell asks of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "tests/support/framework_globals.h"

class ScriptedClock : public platform::Clock {
public:
    std::int64_t now = 100000;
    std::int64_t Millisecs() override { return now; }
    // Waiting moves the clock and returns at once, so code that delays sees time pass without
    // slowing the test.
    void Delay(int ms) override { now += ms; }
};

class ScriptedInput : public platform::Input {
public:
    // Nothing is read from the system: only posted events arrive.
    void PollSystem() override {}
};

// A screen that writes every call into a shared log.
class RecordingScreen : public TScreen {
public:
    // The log is not owned: it must outlive the screen, or be null, in which case nothing is
    // noted.
    RecordingScreen(std::string label, std::vector<std::string>* log) : label_(std::move(label)), log_(log) {
        name = label_;
    }
    int Load() override { return Note("Load"); }
    int Start() override {
        TScreen::Start();
        return Note("Start");
    }
    int Kill() override {
        TScreen::Kill();
        return Note("Kill");
    }
    // Logic and Draw are counted, not logged, since an entry for every tick would break the exact
    // log comparisons.
    int Logic() override {
        ++logic_calls;
        return 0;
    }
    int Draw() override {
        ++draw_calls;
        return 0;
    }
    int PostFadeIn() override { return Note("PostFadeIn"); }
    int logic_calls = 0;
    int draw_calls = 0;

private:
    int Note(const std::string& what) {
        if (log_) log_->push_back(label_ + "." + what);
        return 0;
    }
    std::string label_;
    std::vector<std::string>* log_;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock);
        platform::SetInput(&input);
        RestoreFrameworkGlobals();
        CreateKeyTables();
        // The clock and input are installed before the game is built and its timing started.
        Game = std::make_shared<TGame>();
        Game->FixedRateLogic->Create();
        Game->FixedRateLogic->Init();
    }
    void TearDown() override {
        // The game goes first, while the clock and input it was built on are still installed.
        Game.reset();
        platform::SetInput(nullptr);
        platform::SetClock(nullptr);
    }

    void Press(int code) { input.Post({platform::EventKind::KeyDown, code, 0, 0}); }
    void Release(int code) { input.Post({platform::EventKind::KeyUp, code, 0, 0}); }
    void Click(int button = 1) {
        input.Post({platform::EventKind::MouseDown, button, 0, 0});
        input.Post({platform::EventKind::MouseUp, button, 0, 0});
    }
    // One logic tick at full step.
    int Tick() {
        // A step of 1 stands for 5 ms, so a 500 ms fade takes 100 calls.
        Game->FixedRateLogic->SetDelta(1.0f);
        return Game->LogicWrapper();
    }
    // Makes a recording screen current, as entering it would.
    std::shared_ptr<RecordingScreen> Enter(const std::string& label) {
        auto screen = std::make_shared<RecordingScreen>(label, &log);
        screen->PreStart();
        // Entering has already noted its own calls; dropping them leaves a test only what happens
        // afterwards.
        log.clear();
        return screen;
    }

    ScriptedClock clock;
    ScriptedInput input;
    std::vector<std::string> log;
};
