// Image buttons: pointer test, hover and click sounds, keys, disabled and pressed states,
// growth and drawing.
#include <gtest/gtest.h>

#include "framework/base/color.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/button.h"
#include "platform/keycodes.h"
#include "tests/base/font_fixture.h"
#include "widget_test_support.h"

namespace {

using widgets_test::RecordingChannel;

// Registers the pictures the tests load by name and swaps the button's sound channels for
// recording ones, so that a test can count the sounds that were cued.
class ButtonTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Menu("Btn", 100, 40);
        MenuOnly("BtnDown", 100, 40);
        MenuOnly("BtnOff", 100, 40);
    }

    // Every button made here is 100 by 40 pixels, the size of the "Btn" picture, and its position
    // is set after Load. A button at (100, 100) therefore covers x 100 to 199 and y 100 to 139,
    // which is what the pointer positions below are chosen against.
    std::shared_ptr<TButton> MakeButton(float x, float y) {
        auto button = std::make_shared<TButton>();
        button->UseMenuPath = 1;
        button->Load("Btn", "BtnMO", "buttonMO", "buttonclick", 0, 0, 1);
        button->x = x;
        button->y = y;
        // Without a channel pool the button plays in its own channels; listen to them.
        button->ChannelMouseOver = hover_;
        button->ChannelClick = click_;
        return button;
    }

    // All buttons made in one test share these two channels, so the counts add up over them.
    std::shared_ptr<RecordingChannel> hover_ = std::make_shared<RecordingChannel>();
    std::shared_ptr<RecordingChannel> click_ = std::make_shared<RecordingChannel>();
};

TEST_F(ButtonTest, LoadNamesTheButtonAndTakesThePictureSize) {
    auto button = MakeButton(0, 0);
    EXPECT_EQ(button->name, "BTN");
    EXPECT_EQ(button->w, 100);
    EXPECT_EQ(button->h, 40);
    ASSERT_TRUE(button->ImageMouseOver);
    EXPECT_EQ(button->image->image->HandleX(), 0);  // handled at the top-left corner
    EXPECT_TRUE(button->SoundMouseOver);
    EXPECT_TRUE(button->SoundClick);
}

// One tick of pointer input and the state expected after it. The two sound counts are running
// totals since the start of the test, not sounds of that step alone.
struct PointerStep {
    const char* what;
    int x, y;
    bool press;
    int mouseOver, clicked;
    size_t hoverSounds, clickSounds;
};

// The steps build on each other: a hover sound is due only when the pointer was outside in the
// step before, so reordering or removing a row changes the totals of the rows after it.
TEST_F(ButtonTest, TickSimulation) {
    auto button = MakeButton(100, 100);
    const PointerStep steps[] = {
        {"outside", 50, 50, false, 0, 0, 0, 0},
        {"enter at the top-left corner", 100, 100, false, 1, 0, 1, 0},
        {"stay inside: no second hover sound", 150, 120, false, 1, 0, 1, 0},
        {"right edge is outside", 200, 120, false, 0, 0, 1, 0},
        {"enter again at the last pixel", 199, 139, false, 1, 0, 2, 0},
        {"bottom edge is outside", 150, 140, false, 0, 0, 2, 0},
        {"press inside clicks", 150, 120, true, 1, 1, 3, 1},
        {"the click lasts one tick", 150, 120, false, 1, 0, 3, 1},
        {"press outside", 10, 10, true, 0, 0, 3, 1},
        {"press inside once more", 101, 101, true, 1, 1, 4, 2},
    };
    for (const auto& step : steps) {
        // A new tick has to begin before the input is given, otherwise the press of the step
        // before would still be there and "the click lasts one tick" could not hold.
        NewTick();
        if (step.press) {
            Press(step.x, step.y);
        } else {
            MoveTo(step.x, step.y);
        }
        button->Manage();
        EXPECT_EQ(button->MouseOver, step.mouseOver) << step.what;
        EXPECT_EQ(button->Clicked, step.clicked) << step.what;
        EXPECT_EQ(hover_->cued.size(), step.hoverSounds) << step.what;
        EXPECT_EQ(click_->cued.size(), step.clickSounds) << step.what;
    }
}

TEST_F(ButtonTest, APressOutsideIsLeftForOthers) {
    auto button = MakeButton(100, 100);
    Press(10, 10);
    button->Manage();
    // The hit is still waiting in the mouse after Manage, so a widget managed later in the same
    // tick can take it.
    EXPECT_EQ(Game->Mouse->GetMh(0), 1);
}

// The point (150, 120) lies in both buttons, as the second covers x 120 to 219 and y 110 to 149.
// Managing the first one uses up the press, but hovering is not exclusive, so the second still
// reports the pointer. The order of the Manage calls decides who gets the click.
TEST_F(ButtonTest, OverlappingButtonsOnlyTheFirstManagedTakesThePress) {
    auto first = MakeButton(100, 100);
    auto second = MakeButton(120, 110);
    Press(150, 120);
    first->Manage();
    second->Manage();
    EXPECT_EQ(first->Clicked, 1);
    EXPECT_EQ(second->Clicked, 0);
    EXPECT_EQ(second->MouseOver, 1);
}

TEST_F(ButtonTest, PressedPictureBlocksClicksUntilItIsGone) {
    auto button = MakeButton(100, 100);
    // Durations are given in milliseconds and kept in ticks of 5 ms, 100 / 5 = 20.
    button->LoadMouseClick("BtnDown", 100);  // 20 ticks
    EXPECT_FLOAT_EQ(button->MouseClickDuration, 20.0f);

    Press(150, 120);
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    // Counted down once in the clicking tick already.
    EXPECT_FLOAT_EQ(button->MouseClickCounter, 19.0f);

    NewTick();
    Press(150, 120);
    button->Manage();
    EXPECT_EQ(button->Clicked, 0) << "a refused press must not report a click";
    EXPECT_EQ(click_->cued.size(), 1u);

    // The refused press above took the counter from 19 to 18, and these 18 calls bring it to 0.
    // Refusing a press does not restart the countdown.
    for (int i = 0; i < 18; ++i) {
        NewTick();
        button->Manage();
    }
    EXPECT_FLOAT_EQ(button->MouseClickCounter, 0.0f);
    // With the counter at 0 the next press counts again and plays the second click sound.
    NewTick();
    Press(150, 120);
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(click_->cued.size(), 2u);
}

TEST_F(ButtonTest, EnteringWhilePressedSetsNoHover) {
    auto button = MakeButton(100, 100);
    button->LoadMouseClick("BtnDown", 100);
    // Starts the pressed state without the mouse, so the pointer can enter while the pressed
    // picture is showing.
    button->SimulateClick();
    MoveTo(150, 120);
    // Cleared by hand, so that a 1 found after Manage could only have been set by Manage itself.
    button->MouseOver = 0;
    button->Manage();
    EXPECT_EQ(button->MouseOver, 0);
    EXPECT_TRUE(hover_->cued.empty());
}

// The counter that refuses presses belongs to the pressed picture. Without LoadMouseClick three
// presses in three successive ticks give three clicks and three sounds.
TEST_F(ButtonTest, WithoutPressedPictureClicksFollowEachOther) {
    auto button = MakeButton(100, 100);
    for (int i = 0; i < 3; ++i) {
        NewTick();
        Press(150, 120);
        button->Manage();
        EXPECT_EQ(button->Clicked, 1);
    }
    EXPECT_EQ(click_->cued.size(), 3u);
}

// A key hit on a button with OKButton set. The field useSpace goes to OKButtonUseSpace, which
// affects Space but not Enter.
struct KeyCase {
    const char* what;
    int key;
    int useSpace;
    int clicked;
};

TEST_F(ButtonTest, EnterAndSpaceClickAnOKButtonAnywhere) {
    const KeyCase cases[] = {
        {"Enter", platform::KEY_ENTER, 1, 1},
        {"Space", platform::KEY_SPACE, 1, 1},
        {"Enter without Space", platform::KEY_ENTER, 0, 1},
        {"Space switched off", platform::KEY_SPACE, 0, 0},
        {"another key", platform::KEY_A, 1, 0},
    };
    for (const auto& c : cases) {
        // Fresh key tables for each case, so that a key left over from the case before cannot
        // click this button.
        CreateKeyTables();
        auto button = MakeButton(100, 100);
        button->OKButton = 1;
        button->OKButtonUseSpace = c.useSpace;
        // The pointer is kept far from the button, which leaves the key as the only thing that can
        // set Clicked or MouseOver.
        MoveTo(500, 500);
        KeyHit(c.key);
        button->Manage();
        EXPECT_EQ(button->Clicked, c.clicked) << c.what;
        // A click by key also marks the button as hovered, although the pointer is at (500, 500).
        EXPECT_EQ(button->MouseOver, c.clicked) << c.what;
        // Enter and Space are taken from the key layer whether or not they clicked.
        if (c.key != platform::KEY_A) {
            EXPECT_EQ(InputKeyHit(c.key), 0) << c.what;
        }
    }
}

// Both ways of clicking apply in the same tick, and together they must count as one click with one
// sound.
TEST_F(ButtonTest, KeyAndMouseInOneTickPlayOneClickSound) {
    auto button = MakeButton(100, 100);
    button->OKButton = 1;
    Press(150, 120);
    KeyHit(platform::KEY_ENTER);
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(click_->cued.size(), 1u);
}

TEST_F(ButtonTest, NotOKButtonIgnoresEnter) {
    auto button = MakeButton(100, 100);
    KeyHit(platform::KEY_ENTER);
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    // The key is still there to be read: a button without OKButton set must not use up Enter, or
    // other widgets would miss it.
    EXPECT_EQ(InputKeyHit(platform::KEY_ENTER), 1);
}

// Disabled has more than two values. With 1 the button still clicks if ClickDisabled is set, while
// with 2 it does not click even then. ClickDisabled has no effect on an enabled button.
struct DisabledCase {
    int disabled;
    int clickDisabled;
    int clicked;
};

TEST_F(ButtonTest, DisabledButtons) {
    const DisabledCase cases[] = {
        {1, 1, 1},
        {1, 0, 0},
        {2, 1, 0},
        {0, 0, 1},
    };
    for (const auto& c : cases) {
        auto button = MakeButton(100, 100);
        button->Disabled = c.disabled;
        button->ClickDisabled = c.clickDisabled;
        NewTick();
        Press(150, 120);
        button->Manage();
        EXPECT_EQ(button->Clicked, c.clicked) << c.disabled << "/" << c.clickDisabled;
        // Hovering goes together with clicking here: a button that refuses the press does not
        // report the pointer either.
        EXPECT_EQ(button->MouseOver, c.clicked) << c.disabled << "/" << c.clickDisabled;
    }
}

// Active stops both input and drawing. AlwaysDraw brings back the drawing alone.
TEST_F(ButtonTest, InactiveButtonReportsNothingAndDrawsOnlyWhenAsked) {
    auto button = MakeButton(100, 100);
    button->Active = 0;
    Press(150, 120);
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    EXPECT_EQ(button->Draw(), 0);
    button->AlwaysDraw = 1;
    EXPECT_EQ(button->Draw(), 1);
}

TEST_F(ButtonTest, GrowthWhileOverAndShrinkAfter) {
    auto button = MakeButton(100, 100);
    button->SetupScaleOnMO(1.1f, 0.03f, 0.01f);
    MoveTo(150, 120);
    // Each tick adds 0.03 until the maximum cuts it off: the fourth step would give 1.12 and is
    // held at 1.1.
    const float growing[] = {1.03f, 1.06f, 1.09f, 1.1f, 1.1f};
    for (float expected : growing) {
        button->Manage();
        EXPECT_NEAR(button->ScaleOnMO, expected, 1e-5);
    }
    MoveTo(10, 10);
    button->Manage();
    EXPECT_NEAR(button->ScaleOnMO, 1.09f, 1e-5);
    // Shrinking goes by 0.01 a tick. Twenty steps down from 1.09 would end at 0.89, so this also
    // checks that the scale stops at 1.
    for (int i = 0; i < 20; ++i) button->Manage();
    EXPECT_FLOAT_EQ(button->ScaleOnMO, 1.0f);
}

// SetupScaleOnMO is not called here, so hovering alone must leave the size as it is.
TEST_F(ButtonTest, DefaultMaximumNeverGrows) {
    auto button = MakeButton(100, 100);
    MoveTo(150, 120);
    for (int i = 0; i < 5; ++i) button->Manage();
    EXPECT_FLOAT_EQ(button->ScaleOnMO, 1.0f);
}

TEST_F(ButtonTest, DrawPicksThePictureOfTheState) {
    auto button = MakeButton(100, 100);
    button->LoadDisabled("BtnOff");
    // Returns the picture of the last DrawImage call of one Draw, or null when there was none.
    // Earlier calls are cleared first so that an old picture cannot be taken for the new one.
    auto drawn = [&]() -> const platform::Image* {
        graphics_.ClearCalls();
        button->Draw();
        const auto* call = graphics_.Last("DrawImage");
        return call ? call->image : nullptr;
    };
    EXPECT_EQ(drawn(), button->image->image.get());
    // The state fields are set directly and Manage is not called, so this tests only how Draw
    // chooses.
    button->MouseOver = 1;
    EXPECT_EQ(drawn(), button->ImageMouseOver->image.get());
    button->MouseOver = 0;
    button->Disabled = 1;
    EXPECT_EQ(drawn(), button->ImageDisabled->image.get());
}

TEST_F(ButtonTest, MissingStatePictureDrawsTheNormalOne) {
    auto button = MakeButton(100, 100);
    // The state asks for a picture that does not exist. Draw has to fall back to the normal one
    // instead of drawing nothing or using a null pointer.
    button->Disabled = 1;  // no disabled picture loaded
    graphics_.ClearCalls();
    EXPECT_EQ(button->Draw(), 1);
    const auto* call = graphics_.Last("DrawImage");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->image, button->image->image.get());
}

TEST_F(ButtonTest, DrawOffsetMovesThePictureNotThePosition) {
    auto button = MakeButton(100, 100);
    button->offx = 10;
    button->offy = 5;
    graphics_.ClearCalls();
    button->Draw();
    const auto* call = graphics_.Last("DrawImage");
    ASSERT_NE(call, nullptr);
    ASSERT_GE(call->args.size(), 2u);
    EXPECT_FLOAT_EQ(call->args[0], 110);
    EXPECT_FLOAT_EQ(call->args[1], 105);
    // The offset is applied while drawing, 100 + 10 and 100 + 5. The position itself, which the
    // pointer test depends on, must stay.
    EXPECT_FLOAT_EQ(button->x, 100);
}

TEST_F(ButtonTest, CentreXCentresByWholePixels) {
    Menu("Odd", 101, 20);
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load("Odd", "", "", "", 0, 0, 1);
    // An odd picture width leaves half a pixel on the 800 pixel wide screen: (800 - 101) / 2 =
    // 349.5 is cut to 349, and the y given, 33.7, is cut to 33.
    button->CentreX(33.7f);
    EXPECT_FLOAT_EQ(button->x, 349);
    EXPECT_FLOAT_EQ(button->y, 33);
}

// A caption's bitmap font is shared with every other text in that font: a pressed button must
// leave its scale as it found it, however it is grown or pressed.
TEST_F(ButtonTest, APressedButtonLeavesItsSharedCaptionFontAsItFoundIt) {
    struct Case {
        const char* what;
        float grown;      // ScaleOnMO while drawn
        float downScale;  // CaptionDownScale
    };
    const Case cases[] = {
        {"grown, caption not rescaled", 1.1f, 1.0f},
        {"grown and caption rescaled", 1.1f, 0.9f},
        {"caption rescaled only", 1.0f, 0.9f},
    };
    for (const Case& c : cases) {
        // A new font for each case, so that a scale left wrong by one case does not carry over
        // into the next. Its own scale is 0.75 rather than 1, which makes a reset to 1 show up as
        // an error too.
        auto font = Menu18Like("0.75");
        auto button = MakeButton(100, 100);
        button->LoadMouseClick("BtnDown", 100);
        button->SetupCaption("Go", nullptr, std::make_shared<TColor>(), nullptr, font, nullptr);
        button->SetupCaptionDown(nullptr, c.downScale, 0, 0);
        button->SetupScaleOnMO(1.1f, 0.03f, 0.01f);
        button->ScaleOnMO = c.grown;
        NewTick();
        Press(150, 120);
        button->Manage();
        // Without the pressed picture on show the caption would not be drawn in its pressed form,
        // and the checks below would pass without having tested anything.
        ASSERT_GT(button->MouseClickCounter, 0) << c.what << ": the pressed picture shows";
        button->Draw();
        EXPECT_DOUBLE_EQ(font->ScaleFactor, 0.75) << c.what;
        EXPECT_GT(font->StringWidth("ABC"), 0) << c.what << ": later text in the font is not shrunk away";
    }
}

// The first repeat waits 400 ms, which is 80 ticks, and later ones follow every 100 ms, or 20
// ticks. That gives clicks at ticks 0, 80, 100 and 120.
TEST_F(ButtonTest, MouseRepeatClicksOnPressThenRepeats) {
    auto button = MakeButton(100, 100);
    button->SetupMouseRepeat(400, 100);
    Press(150, 120);
    std::vector<int> clickTicks;
    for (int tick = 0; tick <= 120; ++tick) {
        // Tick 0 uses the press made before the loop. Later ticks only hold the button down, so
        // their clicks come from the repeat and not from new presses.
        if (tick > 0) {
            NewTick();
            Hold();
        }
        button->Manage();
        if (button->Clicked) clickTicks.push_back(tick);
    }
    EXPECT_EQ(clickTicks, (std::vector<int>{0, 80, 100, 120}));
}

}  // namespace
