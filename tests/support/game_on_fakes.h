#pragma once
// The real start-up and data loading on the platform fakes, in a private data folder: the base
// of the fixtures that run the game's screens in the real main loop. A fatal report throws
// while a test runs, so a data error fails the test instead of ending the process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/profile.h"
#include "framework/shell/windows_services.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/image.h"
#include "tests/support/error_report.h"
#include "tests/support/framework_globals.h"
#include "tests/support/scoped_env.h"

class GameOnFakes : public ::testing::Test {
protected:
    explicit GameOnFakes(std::string folder) : folder_(std::move(folder)) {}

    void SetUp() override {
        StartOnFakes();
        LoadData();
    }
    // The start-up up to the window, before the data is loaded.
    void StartOnFakes() {
        InstallFakes();
        StartGame();
    }
    // The fakes in place of the platform, the framework's globals as the program starts with
    // them and a private data folder; nothing of the game made yet.
    void InstallFakes() {
        RestoreFrameworkGlobals();
        platform::SetGraphics(&graphics);
        platform::SetInput(&input);
        platform::SetAudio(&audio);
        platform::SetSystem(&system);
        clock->on_delay = [this] { error_boxes.OnWait(); };
        home = std::make_unique<TempDir>(folder_);
        xdg = std::make_unique<ScopedEnv>("XDG_DATA_HOME", home->Path().c_str());
    }
    // The program's own start-up up to the window, on the fakes installed.
    void StartGame() {
        ProfileCreatedUserFunction = nullptr;
        SetUpGame();
        ErrorsInGame = 0;  // a fatal report throws
    }
    void TearDown() override {
        Game.reset();
        ProfileCreatedUserFunction = nullptr;
        platform::SetAutoMidHandle(false);
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
        platform::SetAudio(nullptr);
        platform::SetSystem(nullptr);
        ErrorsInGame = 1;
        ReleaseSingleInstanceGuard();  // the next start-up in this process takes it in its own folder
        xdg.reset();
        home.reset();
    }

    platform::ScopedFakeClock clock{100000};
    platform::fake::FakeGraphics graphics;
    platform::fake::FakeInput input;
    platform::fake::FakeAudio audio;
    platform::fake::FakeSystem system;
    // Presses the key each error box waits for.
    ErrorBoxAnswerer error_boxes{graphics, input};
    std::unique_ptr<TempDir> home;
    std::unique_ptr<ScopedEnv> xdg;

private:
    std::string folder_;
};
