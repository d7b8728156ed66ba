#include "tablet/tablet_driver.h"

#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

class ScriptedInput : public platform::Input {
public:
    void PollSystem() override {}
};

TEST(TabletDriverTest, InitMakesOneDriverThatFollowsTheMouse) {
    ScriptedInput input;
    platform::SetInput(&input);
    InitTabletInput();
    const auto first = TabletDriver;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<TWin32TabletDriver*>(first.get()), nullptr);
    InitTabletInput();
    EXPECT_EQ(TabletDriver, first);

    input.Post({platform::EventKind::MouseMove, 0, 200, 150});
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    TabletDriver->Poll();
    EXPECT_EQ(TabletDriver->x, 200);
    EXPECT_EQ(TabletDriver->y, 150);
    EXPECT_FLOAT_EQ(TabletDriver->pressure, 1.0f);
    input.Post({platform::EventKind::MouseUp, 1, 0, 0});
    TabletDriver->Poll();
    EXPECT_FLOAT_EQ(TabletDriver->pressure, 0.0f);
    platform::SetInput(nullptr);
}

}  // namespace
