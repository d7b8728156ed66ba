// The widgets the shell holds but the toolkit builds: a screen's header and menu, the pause
// picture.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/shell/game_image.h"
#include "framework/shell/screen.h"
#include "framework/shell/widget_hooks.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/sprite.h"
#include "framework/toolkit/toolkit.h"
#include "widget_test_support.h"

namespace {

// Checks that widgets the shell holds only by pointer are built, drawn and killed through the
// hooks that InstallToolkit sets. Drawn pictures are told apart by size, so the header, the menu
// button and the pause picture are each given a different one. The hooks outlive a single test, so
// the test that removes them has to install them again before it ends.
class WidgetHooksTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        InstallToolkit();
        Graphic("header", 200, 30);
        Graphic("paused", 120, 60);
        Menu("Play", 100, 40);
    }
    // The pictures drawn in the last frame, by size.
    std::vector<std::pair<int, int>> DrawnSizes() const {
        std::vector<std::pair<int, int>> sizes;
        for (const auto& call : graphics_.Draws()) {
            // Only plain image draws that carry a picture are kept, in the order they were made,
            // so the comparisons also check that the header comes before the menu.
            if (call.op == "DrawImage" && call.image) sizes.emplace_back(call.image->Width(), call.image->Height());
        }
        return sizes;
    }
};

TEST_F(WidgetHooksTest, AScreenDrawsItsHeaderAndMenuAndKillsTheMenu) {
    TScreen screen;
    screen.HeaderLoad("header", 10, 20);
    ASSERT_TRUE(screen.Header);
    EXPECT_FLOAT_EQ(screen.Header->x, 10);
    EXPECT_EQ(screen.Header->image->name, "HEADER");
    screen.Menu = TMenu::Create("", "", 0, 100, 10);
    auto play = screen.Menu->AddQuick("Play", "");

    graphics_.ClearCalls();
    screen.Draw();
    EXPECT_EQ(DrawnSizes(), (std::vector<std::pair<int, int>>{{200, 30}, {100, 40}}));

    // A click on the menu's button reaches it through the screen's logic.
    Press(static_cast<int>(play->x) + 5, static_cast<int>(play->y) + 5);
    screen.Logic();
    EXPECT_EQ(screen.Menu->Clicked("Play"), 1);

    // A second pointer keeps the menu alive after the screen drops its own, so its button count
    // can still be read.
    auto menu = screen.Menu;
    screen.Kill();
    EXPECT_FALSE(screen.Menu);
    EXPECT_FALSE(screen.Header);
    EXPECT_EQ(menu->Count(), 0) << "the menu was killed, not only dropped";
}

TEST_F(WidgetHooksTest, ThePausePictureIsCentredAndShownWhilePaused) {
    Game->SpritePausedCreate(TGameImage::Create(Game->ImagePath + "paused.png", -1, 0));
    ASSERT_TRUE(Game->SpritePaused);
    EXPECT_FLOAT_EQ(Game->SpritePaused->x, 400);
    EXPECT_FLOAT_EQ(Game->SpritePaused->y, 300);

    graphics_.ClearCalls();
    // The sprite exists by now, but ShowPaused draws nothing until Paused is set.
    Game->ShowPaused();
    EXPECT_TRUE(DrawnSizes().empty());
    Game->Paused = 1;
    Game->ShowPaused();
    EXPECT_EQ(DrawnSizes(), (std::vector<std::pair<int, int>>{{120, 60}}));
}

TEST_F(WidgetHooksTest, WithoutTheToolkitTheShellRefusesToBuildAWidget) {
    SetWidgetHooks(nullptr);
    TScreen screen;
    // Building a header needs a hook, and without one the call throws instead of leaving the
    // screen quietly without its header.
    EXPECT_THROW(screen.HeaderLoad("header", 0, 0), std::logic_error);
    // A screen without widgets needs no toolkit.
    EXPECT_NO_THROW(screen.Draw());
    // Removing the hooks affects the whole program, so they go back for the tests that run after
    // this one.
    InstallToolkit();
}

}  // namespace
