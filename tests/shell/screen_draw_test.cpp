/*
 * Draws single frames against a graphics fake that records calls, and checks what reached it: the
 * order of the fade's veil and the pointer, the veil's colour and alpha, the flips and the debug
 * text. The fixture puts the fake on top of the shell fixture's clock and input; a drawing test
 * enters a screen, clears the recorded calls and then draws, so that only the frame under test is
 * counted. The closing tests use the same set-up for the full-screen key and for timing when the
 * window has moved.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/fake/fake_graphics.h"
#include "shell_fixture.h"

namespace {

class ScreenDrawTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Installed after the base has built the game; TearDown goes the other way round, so the
        // global pointer is cleared while the fake, a member, still exists.
        platform::SetGraphics(&graphics);
    }
    void TearDown() override {
        platform::SetGraphics(nullptr);
        ShellTest::TearDown();
    }
    // The order of the veil (a full-screen rectangle) and the pointer (a plot, as it has no
    // picture) in the last frame.
    std::vector<std::string> VeilAndPointer() {
        std::vector<std::string> order;
        for (const auto& call : graphics.Draws()) {
            if (call.op == "Plot") order.push_back("pointer");
            // The argument count is tested first because the size is read from the third and
            // fourth arguments; a rectangle of any other size is no veil.
            if (call.op == "DrawRect" && call.args.size() >= 4 && call.args[2] == 800 && call.args[3] == 600) {
                order.push_back("veil");
            }
        }
        return order;
    }
    platform::fake::FakeGraphics graphics;
};

TEST_F(ScreenDrawTest, PointerStaysVisibleOverTheFade) {
    Enter("a");
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    graphics.ClearCalls();
    Game->ScreenDraw();
    EXPECT_EQ(VeilAndPointer(), (std::vector<std::string>{"veil", "pointer"}));
    EXPECT_EQ(graphics.Flips(), 1);
    EXPECT_EQ(graphics.LastFlipSync(), FlipSync);
}

TEST_F(ScreenDrawTest, FadeMouseDrawsThePointerUnderTheVeil) {
    Enter("a");
    Game->FadeMouse = 1;
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    graphics.ClearCalls();
    Game->ScreenDraw();
    EXPECT_EQ(VeilAndPointer(), (std::vector<std::string>{"pointer", "veil"}));
}

TEST_F(ScreenDrawTest, VeilAlphaFollowsTheRatio) {
    Enter("a");
    Game->DestinationTScreen = Game->CurrentTScreen;
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    for (int i = 0; i < 25; ++i) Tick();
    graphics.ClearCalls();
    Game->ScreenDraw();
    // A tick is 5 ms, so the 500 ms fade takes 100 ticks and the 25 run above bring a fade-out to
    // 25 / 100 = 0.25.
    const platform::fake::DrawCall* veil = graphics.Last("DrawRect");
    ASSERT_NE(veil, nullptr);
    EXPECT_NEAR(veil->state.alpha, 0.25f, 1e-6);
    EXPECT_EQ(veil->state.red, 0);
    // Colour and alpha are put back afterwards.
    EXPECT_FLOAT_EQ(graphics.State().alpha, 1.0f);
    EXPECT_EQ(graphics.State().red, 255);
}

TEST_F(ScreenDrawTest, FinishedFadeOutLeavesABlackFrame) {
    Enter("a");
    Game->GameFade->Init(500, 1, nullptr, 1, 0);
    graphics.ClearCalls();
    // ScreenDraw is not called here: the black frame and its flip come from Finish itself.
    Game->GameFade->Finish();
    EXPECT_EQ(graphics.Count("Cls"), 1);
    EXPECT_EQ(graphics.Flips(), 1);
    EXPECT_EQ(graphics.LastFlipSync(), 1);
}

TEST_F(ScreenDrawTest, NoVeilWithoutAFade) {
    Enter("a");
    graphics.ClearCalls();
    Game->ScreenDraw();
    EXPECT_EQ(VeilAndPointer(), (std::vector<std::string>{"pointer"}));
}

TEST_F(ScreenDrawTest, DebugOverlayDrawsOnlyWhenOn) {
    Enter("a");
    graphics.ClearCalls();
    Game->ScreenDraw();
    EXPECT_EQ(graphics.Count("DrawText"), 0);
    Game->Debug = 1;
    graphics.ClearCalls();
    Game->ScreenDraw();
    EXPECT_GE(graphics.Count("DrawText"), 27);
}

TEST_F(ScreenDrawTest, AFrameWithoutAScreenIsAnError) {
    EXPECT_THROW(Game->ScreenDraw(), std::runtime_error);
    EXPECT_THROW(Tick(), std::runtime_error);
}

// A game that counts full-screen toggles.
class ToggleCountingGame : public TGame {
public:
    int toggles = 0;
    int ToggleFullScreen() override { return ++toggles; }
};

TEST_F(ScreenDrawTest, AltEnterTogglesFullScreenUnlessKeysAreBlocked) {
    auto game = std::make_shared<ToggleCountingGame>();
    game->FixedRateLogic->Create();
    game->FixedRateLogic->Init();
    // The replacement needs its own timing set up, and must be in place before Enter, which makes
    // the screen current on whichever game the global names.
    Game = game;
    Enter("a");
    Game->IgnoreFrameworkKeys = 1;
    Press(platform::KEY_LALT);
    Press(platform::KEY_RETURN);
    Tick();
    EXPECT_EQ(game->toggles, 1);
    Game->BlockKeys = 1;
    // Left Alt is still held from the first press, so BlockKeys alone keeps this Enter from
    // toggling.
    Press(platform::KEY_RETURN);
    Tick();
    EXPECT_EQ(game->toggles, 1);
    // Enter alone is left for the screen.
    Game->BlockKeys = 0;
    Release(platform::KEY_LALT);
    Press(platform::KEY_RETURN);
    Tick();
    EXPECT_EQ(game->toggles, 1);
    EXPECT_EQ(InputKeyHit(platform::KEY_RETURN), 1);
}

}  // namespace

namespace {

class WindowMoveTest : public ScreenDrawTest {};

TEST_F(WindowMoveTest, MovingTheWindowCountsNoTime) {
    std::string error;
    ASSERT_TRUE(graphics.Open(platform::WindowSettings{}, error));
    Game->WindowX = 40;  // the window was last seen elsewhere
    clock.now += 30;
    Game->FixedRateLogic->Calc();
    // The 30 ms would be 6 ticks at 5 ms each. Calc finds the window away from its remembered
    // place, gives none and stores the new position; the next 10 ms give 2 ticks, not 8, so the
    // lost time is not made up later.
    EXPECT_DOUBLE_EQ(Game->FixedRateLogic->NumTicks, 0.0);
    EXPECT_EQ(Game->WindowX, 0);
    clock.now += 10;
    Game->FixedRateLogic->Calc();
    EXPECT_DOUBLE_EQ(Game->FixedRateLogic->NumTicks, 2.0);
}

}  // namespace
