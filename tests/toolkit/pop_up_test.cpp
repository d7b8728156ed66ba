// Pop-ups, the list slider and the flicker effect.
#include <gtest/gtest.h>

#include "framework/shell/game_image.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/flicker_effect.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/go_pop_up.h"
#include "framework/toolkit/list_slider.h"
#include "framework/toolkit/pop_up.h"
#include "platform/fake/fake_random.h"
#include "widget_test_support.h"

namespace {

// Ticks last 5 ms here, so 500 ms are 100 ticks. The tests count ticks exactly, because a phase
// changes on a known one.
class PopUpTest : public widgets_test::WidgetTest {
protected:
    // Makes its graphic first, as the image is loaded by path.
    std::shared_ptr<TGameObject> Marker(float x, float y) {
        Graphic("marker", 20, 20);
        return TGameObject::Create(TGameImage::Create(Game->ImagePath + "marker.png", -1, 1), x, y);
    }
};

// The step is 50 pixels / 500 ms = 0.1, applied once a tick and not once a millisecond. The move
// phase takes 99 such steps and the 100th tick already belongs to the hold phase, so the marker
// rises 9.9 pixels, not 50. Alpha falls by 1/100 a step, to 0.01.
TEST_F(PopUpTest, MarkerRisesNineNinePixelsAndFades) {
    auto marker = Marker(200, 300);
    auto pop = TGOPopUp::Create(marker, 200, 250, 500, 0, 0, 0, 255, 255, 255);
    pop->Start();
    for (int tick = 1; tick <= 100; ++tick) pop->Manage();
    EXPECT_NEAR(marker->y, 300 - 9.9f, 1e-3);
    EXPECT_FLOAT_EQ(marker->x, 200);
    EXPECT_NEAR(marker->Alpha, 0.01f, 1e-4);
    EXPECT_EQ(pop->popanim->Active, 1);
    EXPECT_EQ(pop->running, 1);

    graphics_.ClearCalls();
    pop->Draw();
    EXPECT_GT(graphics_.Count("DrawImage"), 0);

    pop->Manage();  // the empty hold phase runs out
    // At the end the marker is put back where it started, and from then on Draw shows nothing.
    EXPECT_FLOAT_EQ(marker->y, 300);
    EXPECT_EQ(pop->popanim->Active, 0);
    EXPECT_EQ(pop->running, 0);
    graphics_.ClearCalls();
    pop->Draw();
    EXPECT_EQ(graphics_.Count("DrawImage"), 0);
}

// For a game object a move time of 0 skips the movement and the fade. The text pop-up and the list
// slider treat it as 1 ms instead.
TEST_F(PopUpTest, ZeroMoveTimeNeitherMovesNorFades) {
    auto marker = Marker(200, 300);
    auto pop = TGOPopUp::Create(marker, 200, 250, 0, 0, 0, 0, 255, 255, 255);
    pop->Start();
    pop->Manage();
    EXPECT_FLOAT_EQ(marker->y, 300);
    EXPECT_FLOAT_EQ(marker->Alpha, 1);
}

// With this flag the fade runs over the hold time instead of the move. The hold of 100 ms is 20
// ticks, so alpha drops by 0.05 a tick, first on tick 10 and down to 0 on tick 29.
TEST_F(PopUpTest, HoldPhaseFadeOut) {
    auto marker = Marker(0, 0);
    auto pop = TGOPopUp::Create(marker, 0, -10, 50, 100, 0, 1, 255, 255, 255);
    pop->Start();
    for (int tick = 0; tick < 9; ++tick) pop->Manage();
    EXPECT_FLOAT_EQ(marker->Alpha, 1) << "opaque while it moves";
    pop->Manage();  // the hold phase begins and fades from its first tick
    EXPECT_NEAR(marker->Alpha, 0.95f, 1e-4);
    for (int tick = 0; tick < 19; ++tick) pop->Manage();
    EXPECT_NEAR(marker->Alpha, 0.0f, 1e-4);
}

// 100 pixels in 100 ms give a step of 1 a tick, and 19 steps lift the text to 81. Tick 20 enters
// the empty hold and tick 21 ends it, which puts y back at 100.
TEST_F(PopUpTest, TextPopUpMovesAndGoesBack) {
    auto pop = TPopUp::Create("+10", 100, 100, 100, 0, 100, 0, 255, 0, 0);
    pop->Start();
    for (int tick = 0; tick < 19; ++tick) pop->Manage();
    EXPECT_NEAR(pop->y, 100 - 19.0f, 1e-3);
    graphics_.ClearCalls();
    pop->Draw();
    ASSERT_NE(graphics_.Last("DrawText"), nullptr);
    EXPECT_EQ(graphics_.Last("DrawText")->text, "+10");
    pop->Manage();
    pop->Manage();
    EXPECT_FLOAT_EQ(pop->y, 100);
    EXPECT_EQ(pop->running, 0);
}

// Counting 0 as 1 ms avoids a division by zero; the step is then the whole distance, 50 / 1 and 10
// / 1.
TEST_F(PopUpTest, ZeroMoveTimeIsOneMillisecondForTextAndSlider) {
    auto pop = TPopUp::Create("x", 0, 0, 50, 50, 0, 0, 255, 255, 255);
    EXPECT_FLOAT_EQ(pop->cremx, 50);
    auto slider = TListSlider::Create(10, 0, 0, 0);
    EXPECT_FLOAT_EQ(slider->cremx, 10);
}

// The slider changes the caller's variables by reference. Its x distance is 0, so x keeps its 5,
// while y gets 19 steps of 1 and stays there after the end.
TEST_F(PopUpTest, ListSliderLeavesAStillAxisAlone) {
    auto slider = TListSlider::Create(0, 100, 100, 0);
    slider->Start();
    float x = 5, y = 0;
    for (int tick = 0; tick < 21; ++tick) slider->Manage(x, y);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(slider->running, 0);
    EXPECT_NEAR(y, 19, 1e-3) << "the caller's coordinates are not put back";
}

// ---- flicker ----

TEST_F(PopUpTest, FlickerRestsFirst) {
    // The fake must be in place, with its numbers queued, before the effect is created. A rest of
    // 500 ms is 100 ticks, so after 99 nothing has changed yet.
    platform::ScopedFakeRandom random;
    random->PushInts({500});
    auto flicker = TFlickerEffect::Create();
    EXPECT_FLOAT_EQ(flicker->currentalpha, 0.7f);
    for (int tick = 0; tick < 99; ++tick) flicker->Manage();
    EXPECT_FLOAT_EQ(flicker->currentalpha, 0.7f);
    EXPECT_EQ(flicker->flickermode, 0);
}

TEST_F(PopUpTest, FlickerSparkStaysWithinBoundsAndReturnsToBase) {
    platform::ScopedFakeRandom random;
    // Rest 500 ms, then a spark (1) towards the top of its range over 200 ms.
    random->PushInts({500, 1, 200, 2, 500});
    // A unit just below 1 puts the target near the top of the spark's range, 0.8 to 0.95.
    random->PushUnits({0.999999});
    auto flicker = TFlickerEffect::Create();
    float highest = 0;
    int tick = 0;
    for (; tick < 100; ++tick) flicker->Manage();
    EXPECT_EQ(flicker->flickermode, 1);
    EXPECT_LE(flicker->flickerto, 0.95f);
    EXPECT_GE(flicker->flickerto, 0.8f);
    // Runs until the effect rests again; the bound of 400 ticks stops the loop if it never does.
    for (; tick < 400 && flicker->flickermode != 0; ++tick) {
        flicker->Manage();
        highest = std::max(highest, flicker->currentalpha);
        EXPECT_GE(flicker->currentalpha, 0.7f - 1e-6);
    }
    EXPECT_EQ(flicker->flickermode, 0) << "a rest follows";
    EXPECT_LE(highest, flicker->flickerto + 1e-6);
    // Together with the line above: the peak reaches its target and does not go past it.
    EXPECT_NEAR(highest, flicker->flickerto, 1e-6);
    EXPECT_FLOAT_EQ(flicker->currentalpha, 0.7f);
}

TEST_F(PopUpTest, FlickerDimStaysWithinBounds) {
    platform::ScopedFakeRandom random;
    random->PushInts({500, 3, 500, 4, 1500});
    // A unit of 0 picks the bottom of the dim range, so the target is exactly 0.4 and the lowest
    // alpha has to meet it.
    random->PushUnits({0.0});
    auto flicker = TFlickerEffect::Create();
    float lowest = 1;
    for (int tick = 0; tick < 500; ++tick) {
        flicker->Manage();
        lowest = std::min(lowest, flicker->currentalpha);
    }
    EXPECT_FLOAT_EQ(flicker->flickerto, 0.4f);
    EXPECT_NEAR(lowest, 0.4f, 1e-6);
    EXPECT_EQ(flicker->flickermode, 0);
    EXPECT_FLOAT_EQ(flicker->currentalpha, 0.7f);
}

// A mode the effect does not know changes neither the mode nor the alpha, however many ticks pass.
TEST_F(PopUpTest, FlickerUnknownModeOnlyTraces) {
    platform::ScopedFakeRandom random;
    auto flicker = TFlickerEffect::Create();
    flicker->flickermode = 9;
    for (int tick = 0; tick < 10; ++tick) flicker->Manage();
    EXPECT_EQ(flicker->flickermode, 9);
    EXPECT_FLOAT_EQ(flicker->currentalpha, 0.7f);
}

// EndFlicker sets the alpha it is given and does not restore an earlier one by itself, so the
// caller passes the value that later drawing needs.
TEST_F(PopUpTest, FlickerDrawsWithItsAlpha) {
    platform::ScopedFakeRandom random;
    auto flicker = TFlickerEffect::Create();
    flicker->currentalpha = 0.85f;
    flicker->BeginFlicker();
    EXPECT_FLOAT_EQ(platform::GetGraphics().State().alpha, 0.85f);
    flicker->EndFlicker(1.0);
    EXPECT_FLOAT_EQ(platform::GetGraphics().State().alpha, 1.0f);
}

}  // namespace
