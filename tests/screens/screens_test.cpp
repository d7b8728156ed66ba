// The screen registry and the switch between the two screens that exist so far.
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

TEST_F(ScreensTest, TheTitleLeadsToTheHubAndBack) {
    TitleScreen->Load();
    TitleScreen.Base()->PreStart();
    EXPECT_TRUE(Game->CurrentTScreen == TitleScreen.Base());
    Game->GameFade->Finish();  // the title's own fade-in

    Press(platform::KEY_SPACE);
    Tick();
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    EXPECT_EQ(Game->GameFade->Out, 1);
    for (int i = 0; i < 100 && !(MainScreen == Game->CurrentTScreen); ++i) Tick();
    ASSERT_TRUE(MainScreen == Game->CurrentTScreen);

    Game->GameFade->Finish();
    Press(platform::KEY_RETURN);
    Tick();
    EXPECT_TRUE(TitleScreen == Game->DestinationTScreen);
}

}  // namespace
