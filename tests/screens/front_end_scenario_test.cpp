// A first evening with the game on the real main loop: the player's name, the options, the
// heroine's name, the story's opening, a new outfit, a look at the places to go, a night's
// sleep and back to the title; then what the profile file, her clothes and the calendar hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/shell/profile.h"
#include "framework/toolkit/dialog_text_input.h"
#include "game/model/dress.h"
#include "game/screens/inventory_screen.h"
#include "game/screens/title_screen.h"
#include "tests/screens/screen_fixture.h"

namespace {

class FrontEndScenario : public ScreenTest {
protected:
    // One pass of the program's main loop: a logic pass on the clock, then a frame.
    void Pass() {
        clock->Advance(5);
        ASSERT_NE(Game->MainLogicLoop(), -1);
        Game->ScreenDraw();
    }
    bool PassUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Pass();
        }
        return done();
    }
    bool Settled(const ScreenPtr& screen) {
        return PassUntil([&] { return Game->CurrentTScreen == screen && !Game->GameFade->Active; });
    }
    // A click on the running screen's button, as the player makes it, through the main loop.
    void Click(const std::string& name) {
        auto button = Game->Current().Menu->FindButton(name);
        ASSERT_TRUE(button) << name;
        const int x = static_cast<int>(button->x + static_cast<float>(button->w) / 2);
        const int y = static_cast<int>(button->y + static_cast<float>(button->h) / 2);
        input.ScriptMouseMove(x, y);
        Pass();
        input.Script({platform::EventKind::MouseDown, 1, x, y});
        Pass();
        input.Script({platform::EventKind::MouseUp, 1, x, y});
        Pass();
    }
    void Type(const std::string& text) {
        input.ScriptText(text);
        Pass();
        Pass();
    }
};

TEST_F(FrontEndScenario, AFirstEvening) {
    // The finished loading screen leads to the title, which asks who is playing.
    Press();
    ASSERT_TRUE(Settled(TitleScreen));
    TTitleScreen& title = *TitleScreen;
    ASSERT_TRUE(title.EnterName);
    ASSERT_TRUE(PassUntil([&] { return title.EnterName->Active != 0 && title.EnterName->Transitioning == 0; }));
    Type("Ann\r");
    ASSERT_TRUE(PassUntil([&] { return !title.EnterName; }));

    // The options: the third brush, saved on the way back.
    Click("options");
    ASSERT_TRUE(Settled(OptionsScreen));
    Click("CursorArrow_Right");
    Click("CursorArrow_Right");
    Click("OK");
    ASSERT_TRUE(Settled(TitleScreen));

    // Play: the title fades to black and asks for the heroine's name.
    Click("playgame");
    ASSERT_TRUE(PassUntil([&] { return title.DialogHerosName && title.DialogHerosName->Active != 0; }));
    Type(std::string(12, '\b') + "Mira\r");
    ASSERT_TRUE(Settled(OpeningScreen));
    EXPECT_EQ(Player->avatarname, "Mira");

    // The opening's pages are the scenes' own business: from here the game goes to the hub.
    Game->FadeToScreen(MainScreen, 0);
    ASSERT_TRUE(Settled(MainScreen));

    // The hub's box button: the inventory, where she picks an outfit past her pyjamas (which
    // she would change out of to go out).
    Game->FadeToScreen(InventoryScreen, 0);
    ASSERT_TRUE(Settled(InventoryScreen));
    Click("arrow_right");
    Click("arrow_right");
    const std::string chosen = InventoryScreen->dressnames[InventoryScreen->de];
    EXPECT_NE(chosen, Player->jammies);
    Click("button_exit");
    ASSERT_TRUE(Settled(MainScreen));
    EXPECT_EQ(Player->outfit->name, chosen);

    // The shoes button: the places she can go, then back.
    Game->FadeToScreen(ItineraryScreen, 0);
    ASSERT_TRUE(Settled(ItineraryScreen));
    Click("arrow_right");
    Click("button_exit");
    ASSERT_TRUE(Settled(MainScreen));

    // Sleep through the morning.
    const int turn = GameTime->onturn;
    Game->FadeToScreen(SleepScreen, 1);
    ASSERT_TRUE(Settled(SleepScreen));
    EXPECT_EQ(GameTime->onturn, (turn + 1) % 3);
    Press();
    ASSERT_TRUE(Settled(MainScreen));

    EXPECT_EQ(Player->outfit->name, chosen) << "still in her new outfit after the night";

    // Back to the title (the hub's own way out is the hub's tests' business), which reads the
    // game from its file: nothing saved it since the options, so the title resumes from there.
    Game->FadeToScreen(TitleScreen);
    ASSERT_TRUE(Settled(TitleScreen));
    EXPECT_TRUE(std::filesystem::exists(Game->ProfilePath + "Ann.dat"));
    EXPECT_EQ(Game->CurrentProfile->Name, "Ann");
    EXPECT_EQ(GameTime->me, 2) << "the pointer chosen in the options";
    EXPECT_EQ(GameTime->onturn, turn) << "the calendar of the last save";
    EXPECT_EQ(Player->outfit->name, WORK_CLOTHES);
}

}  // namespace
