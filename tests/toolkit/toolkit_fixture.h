#pragma once
// Shared set-up for the toolkit tests: whole ticks at the normal rate and a drawing layer that
// records what was drawn with the state in force at the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/color.h"
#include "framework/base/draw_helpers.h"
#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "platform/graphics.h"
#include "tests/base/recording_graphics.h"

class ToolkitFixture : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        if (!Game) Game = std::make_shared<TGame>();
        Game->CurrentSpeed = 1.0f;
        Game->FixedRateLogic->CalcMS();  // 5 ms ticks
        Delta = 1.0f;
    }
};
