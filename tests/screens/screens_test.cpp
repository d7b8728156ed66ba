// The screen registry: one object of its own class per screen global.
#include <gtest/gtest.h>

#include "game/hub/main_screen.h"
#include "game/screens/screens.h"
#include "game/screens/title_screen.h"
#include "tests/shell/shell_fixture.h"

namespace {

class ScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CreateScreens();
    }
};

TEST_F(ScreensTest, EachGlobalHoldsAnObjectOfItsOwnClass) {
    // (That every screen is made, once, is checked through the real start-up.)
    EXPECT_NE(dynamic_cast<TTitleScreen*>(TitleScreen.Base().get()), nullptr);
    EXPECT_NE(dynamic_cast<TMainScreen*>(MainScreen.Base().get()), nullptr);
    EXPECT_EQ(TitleScreen.get(), TitleScreen.Base().get());
    EXPECT_TRUE(MainScreen == MainScreen.Base());
    EXPECT_FALSE(MainScreen == TitleScreen.Base());
}

}  // namespace
