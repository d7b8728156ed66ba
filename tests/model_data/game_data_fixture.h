#pragma once
// The game's own embedded tables and pictures, loaded the way the start-up loads them, with a
// heroine object ready for Init.
#include <gtest/gtest.h>

#include <string>

#include "framework/shell/image_bank.h"
#include "game/model/catalogues.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "tests/support/game_data.h"
#include "tests/toolkit/toolkit_fixture.h"

class GameDataFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        LoadGameData();
        Player = std::make_shared<TPlayer>();
    }
    void TearDown() override {
        Player.reset();
        PlayerSnapshot.reset();
        GameTime.reset();
        ImageBank.reset();
        ToolkitFixture::TearDown();
    }
    int Count(const std::string& item) const { return Player->inventory.at(item)->count; }
};
