/*
 * Checks the mouse pointer's click and button state, its switching on and off, and its drawing.
 * Some tests set the button fields by hand, others go through posted events. The totals mb and mh
 * are derived from the single button fields, so they must be recalculated after a direct change.
 */
#include "shell_fixture.h"

namespace {

class MousePointerTest : public ShellTest {
protected:
    TMousePointer& mouse() { return *Game->Mouse; }
};

TEST_F(MousePointerTest, GetMhWithClearConsumesTheClick) {
    mouse().h1 = 1;
    mouse().CalcButtonTotals();
    EXPECT_EQ(mouse().GetMh(0), 1);
    // An argument of 0 only looks; 1 also clears the click, so the next read gives 0.
    EXPECT_EQ(mouse().GetMh(1), 1);
    EXPECT_EQ(mouse().GetMh(1), 0);
}

TEST_F(MousePointerTest, ClearButtonsDropsHeldAndClicked) {
    mouse().b2 = 1;
    mouse().h3 = 1;
    mouse().CalcButtonTotals();
    EXPECT_EQ(mouse().GetMb(), 1);
    mouse().ClearButtons();
    EXPECT_EQ(mouse().GetMb(), 0);
    EXPECT_EQ(mouse().mh, 0);
}

TEST_F(MousePointerTest, ClickLivesForOneTick) {
    Enter("a");
    Click();
    Tick();
    EXPECT_EQ(mouse().mh, 1);
    // With no new press, the next tick drops the click.
    Tick();
    EXPECT_EQ(mouse().mh, 0);
}

TEST_F(MousePointerTest, InactivePointerIsNotManaged) {
    int calls = 0;
    mouse().ParticleFunc = [&] { ++calls; };
    mouse().Off();
    EXPECT_EQ(mouse().Manage(), 0);
    EXPECT_EQ(calls, 0);
    mouse().On();
    EXPECT_EQ(mouse().Manage(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(MousePointerTest, DrawWithoutAPictureDoesNotFail) {
    mouse().x = 10;
    mouse().y = 20;
    mouse().Draw();
    // Starts at a value the pointer does not have, so a callback that is not called shows.
    int seen_x = -1;
    mouse().UserDraw = [&](int x, int) { seen_x = x; };
    mouse().Draw();
    EXPECT_EQ(seen_x, 10);
}

TEST_F(MousePointerTest, UpdateReadsThePolledState) {
    input.Post({platform::EventKind::MouseMove, 0, 33, 44});
    input.Post({platform::EventKind::MouseDown, 2, 0, 0});
    // Update fetches position and buttons from the platform and works out the totals, with no
    // event pump before it.
    mouse().Update();
    EXPECT_EQ(mouse().x, 33);
    EXPECT_EQ(mouse().y, 44);
    EXPECT_EQ(mouse().b2, 1);
    EXPECT_EQ(mouse().h2, 1);
    EXPECT_EQ(mouse().mh, 1);
}

}  // namespace
