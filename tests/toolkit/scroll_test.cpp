// Scroll bar, slider and mouse repeat.
#include <gtest/gtest.h>

#include "framework/shell/game_image.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/mouse_repeat.h"
#include "framework/toolkit/scroll_bar.h"
#include "framework/toolkit/slider.h"
#include "widget_test_support.h"

namespace {

// The sizes set here give the expected numbers below: a knob 30 high on a bar of 200 can travel
// 170 pixels.
class ScrollTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Graphic("knob", 20, 30);
        Graphic("bar", 200, 10);
        Graphic("dot", 10, 10);
        for (const char* arrow : {"up", "down"}) {
            Menu(arrow, 20, 20);
            // The arrows need a second picture each, because an arrow is disabled when the value
            // reaches its end.
            MenuOnly(std::string(arrow) + "_disabled", 20, 20);
        }
    }
    // A bar of height 200 at (100, 100) with values 0 to 10. The arrows are 20 high and sit
    // outside it, at y 80 and y 300.
    std::shared_ptr<TScrollBar> MakeBar() {
        auto knob = TGameImage::Create(Game->ImagePath + "knob.png", -1, 0);
        auto bar = TScrollBar::Create(knob, 200, 10, 100, 100, 1);
        bar->SetArrows("up", "down", 100);
        return bar;
    }
    // Press and release each get their own tick, so that repeated calls count as separate clicks
    // and not as one held button.
    void ClickAt(TScrollBar& bar, int x, int y) {
        NewTick();
        Press(x, y);
        bar.Manage();
        NewTick();
        Release();
        bar.Manage();
    }
};

TEST_F(ScrollTest, ArrowsStepTheValueAndDisableAtTheEnds) {
    auto bar = MakeBar();
    auto up = bar->Menu->FindButton("up");
    auto down = bar->Menu->FindButton("down");
    EXPECT_FLOAT_EQ(up->y, 80);
    EXPECT_FLOAT_EQ(down->y, 300);
    EXPECT_FLOAT_EQ(up->x, 100);
    EXPECT_EQ(up->Disabled, 1);
    EXPECT_EQ(down->Disabled, 0);

    ClickAt(*bar, 105, 85);
    EXPECT_EQ(bar->Value, 0) << "a disabled arrow does not react";

    // Ten clicks take the value from 0 to the maximum, and the slider to the end of its travel,
    // 200 - 30 = 170. The click after the loop must not go beyond that.
    for (int i = 1; i <= 10; ++i) {
        ClickAt(*bar, 105, 305);
        EXPECT_EQ(bar->Value, i);
    }
    EXPECT_EQ(down->Disabled, 1);
    EXPECT_EQ(up->Disabled, 0);
    EXPECT_EQ(bar->SliderPosition, 170);
    ClickAt(*bar, 105, 305);
    EXPECT_EQ(bar->Value, 10);
    ClickAt(*bar, 105, 85);
    EXPECT_EQ(bar->Value, 9);
}

// The slider keeps the 5 pixels between its top and the mouse. At y 500 it would be at 500 - 100 -
// 5 = 395 and is held at 170; at y 190 it is at 85, half of 170, which gives value 5.
TEST_F(ScrollTest, DraggingStopsAtTheEnds) {
    auto bar = MakeBar();
    NewTick();
    Press(110, 105);  // on the slider, 5 pixels below its top
    bar->Manage();
    EXPECT_EQ(bar->SliderSelected, 1);
    EXPECT_EQ(bar->SliderOffset, 5);
    MoveTo(110, 500);
    bar->Manage();
    EXPECT_EQ(bar->SliderPosition, 170);
    EXPECT_EQ(bar->Value, 10);
    MoveTo(110, 0);
    bar->Manage();
    EXPECT_EQ(bar->SliderPosition, 0);
    EXPECT_EQ(bar->Value, 0);
    MoveTo(110, 105 + 85);
    bar->Manage();
    EXPECT_EQ(bar->SliderPosition, 85);
    EXPECT_EQ(bar->Value, 5);
    Release();
    bar->Manage();
    EXPECT_EQ(bar->SliderSelected, 0);
}

// A negative maximum becomes 0, and neither the position nor the value may then leave 0.
TEST_F(ScrollTest, ZeroMaximumKeepsEverythingAtZero) {
    auto knob = TGameImage::Create(Game->ImagePath + "knob.png", -1, 0);
    auto bar = TScrollBar::Create(knob, 200, -3, 100, 100, 1);
    EXPECT_EQ(bar->ValueMax, 0);
    bar->SliderSetPosition(5);
    EXPECT_EQ(bar->SliderPosition, 0);
    // Written directly to get past the limit in SliderSetPosition, so that ValueCalc is tested on
    // its own.
    bar->SliderPosition = 50;
    bar->ValueCalc();
    EXPECT_EQ(bar->Value, 0);
}

// The mouse x, the value expected afterwards, and what Manage answers: 1 when the slider took the
// mouse, 0 when it did not.
struct SliderCase {
    int x;
    int value;
    int answer;
};

TEST_F(ScrollTest, SliderFollowsAHeldButton) {
    // The bar is 200 wide at x 100 with a margin of 10 at each end, so values run from x 110 to x
    // 290. At 200 the value is 90 / 180, or 50. The point 95 is left of the bar and still counts
    // as 0, but 85 is too far out and changes nothing.
    auto slider = TSlider::CreateSpecial("bar", "dot", 100, 50, 10, "volume", 5);
    EXPECT_EQ(slider->name, "VOLUME");
    EXPECT_EQ(slider->Value, 50);
    const SliderCase cases[] = {
        {110, 0, 1}, {105, 0, 1}, {95, 0, 1}, {290, 100, 1}, {300, 100, 1}, {200, 50, 1}, {85, 50, 0},
    };
    for (const auto& c : cases) {
        // Back to 50 before each case, so no case can pass on the value left by the one before.
        slider->SetValue(50);
        MoveTo(c.x, 55);
        Hold();
        EXPECT_EQ(slider->Manage(), c.answer) << c.x;
        EXPECT_EQ(slider->Value, c.value) << c.x;
    }
    Release();
    MoveTo(120, 55);
    EXPECT_EQ(slider->Manage(), 0);
    EXPECT_EQ(slider->MouseOver, 1);
}

TEST_F(ScrollTest, SliderClampsAndPlacesTheDot) {
    auto slider = TSlider::CreateSpecial("bar", "dot", 100, 50, 10, "volume", 5);
    slider->SetValue(150);
    EXPECT_EQ(slider->Value, 100);
    // Bar x, margin, the full travel of 180 and less half the dot's width, which centres the dot
    // on its point: 285.
    EXPECT_EQ(slider->DotX, 100 + 10 + 180 - 5);
    slider->SetValue(-5);
    EXPECT_EQ(slider->Value, 0);
    slider->x = 0;
    EXPECT_EQ(slider->DotX, 100 + 10 - 5) << "the dot stays until the next SetValue";
}

// Each answer is stored as tick * 10 + answer. So 1 is the first press on tick 0, and 202 is a
// repeat, answer 2, on tick 20, after the delay of 100 ms. The interval of 2 ms is shorter than a
// tick, and no further repeat comes in 60 ticks.
TEST_F(ScrollTest, MouseRepeatShorterThanATickRepeatsOnce) {
    auto repeat = TMouseRepeat::Create(100, 2);
    Hold();
    std::vector<int> answers;
    for (int tick = 0; tick < 60; ++tick) {
        const int r = repeat->GetButton();
        if (r) answers.push_back(tick * 10 + r);
    }
    EXPECT_EQ(answers, (std::vector<int>{1, 202}));
    Release();
    EXPECT_EQ(repeat->GetButton(), 0);
    EXPECT_EQ(repeat->LastState, 0);
}

}  // namespace
