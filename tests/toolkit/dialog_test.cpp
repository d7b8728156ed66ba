// Modal dialogs: the close protocol with and without transitions, layout, Escape ownership
// and the message and yes/no dialogs' keys.
#include <gtest/gtest.h>

#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "platform/keycodes.h"
#include "widget_test_support.h"

namespace {

// Adds a way to press a dialog's buttons by name, so the tests need no fixed coordinates. The
// button's place is read at the time of the press, and the tests call it after Start, when the
// layout is done.
class DialogTest : public widgets_test::WidgetTest {
protected:
    // Presses the mouse on a dialog button's centre.
    void PressButton(const std::shared_ptr<TDialog>& dialog, const std::string& name) {
        auto button = dialog->Menu->FindButton(name);
        // A failed assertion leaves only this helper. The calling test goes on, without a press
        // having been made.
        ASSERT_TRUE(button) << name;
        Press(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
    }
};

TEST_F(DialogTest, OKDialogAnswersOnTheSameTickWithoutClosingTransition) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    dialog->Start();
    NewTick();
    EXPECT_EQ(dialog->Manage(), 0);
    NewTick();
    PressButton(dialog, "OK");
    EXPECT_EQ(dialog->Manage(), 1);
    NewTick();
    // The result is reported on one call only. After that the dialog is closed, returns 0 and
    // draws nothing.
    EXPECT_EQ(dialog->Manage(), 0);
    EXPECT_EQ(dialog->Draw(), 0);
}

TEST_F(DialogTest, OKDialogKeys) {
    for (int key : {platform::KEY_ENTER, platform::KEY_SPACE, platform::KEY_ESCAPE}) {
        // Each key gets fresh tables and a new dialog, since the dialog before has been closed by
        // its answer.
        CreateKeyTables();
        auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
        dialog->Start();
        KeyHit(key);
        EXPECT_EQ(dialog->Manage(), 1) << key;
        // The answering key does not reach the screen underneath.
        EXPECT_EQ(InputKeyHit(key), 0) << key;
    }
}

TEST_F(DialogTest, OpeningTakesNoInputAndClosingDelaysTheResult) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    // 300 ms are 60 ticks, for the opening and the closing alike.
    dialog->SetTransitions(300, 300, 0, 0);
    dialog->Start();
    auto ok = dialog->Menu->FindButton("OK");
    // The first 60 ticks are the opening: neither mouse nor keys answer.
    for (int tick = 1; tick <= 60; ++tick) {
        NewTick();
        PressButton(dialog, "OK");
        // A key is hit on every opening tick, the last included, so the flush at the end of the
        // opening has something to remove.
        KeyHit(platform::KEY_ESCAPE);
        EXPECT_EQ(dialog->Manage(), 0) << tick;
        EXPECT_EQ(ok->Clicked, 0) << tick;
    }
    EXPECT_EQ(dialog->Transitioning, 0);
    EXPECT_EQ(InputKeyHit(platform::KEY_ESCAPE), 0) << "flushed when the opening ended";

    NewTick();
    PressButton(dialog, "OK");
    EXPECT_EQ(dialog->Manage(), 0);
    // The press is accepted, but with a closing transition the answer is held back: 2 stands for
    // closing, 0 for neither opening nor closing.
    EXPECT_EQ(dialog->Transitioning, 2);
    for (int tick = 1; tick < 60; ++tick) {
        NewTick();
        // Keys hit during the closing must neither shorten it nor change the answer already
        // chosen.
        KeyHit(platform::KEY_ESCAPE);
        EXPECT_EQ(dialog->Manage(), 0) << tick;
    }
    NewTick();
    // The result arrives on the 60th call after the one that took the press, and once only.
    EXPECT_EQ(dialog->Manage(), 1);
    NewTick();
    EXPECT_EQ(dialog->Manage(), 0);
}

TEST_F(DialogTest, EscapeBelongsToTheDialogWhileOpen) {
    Game->IgnoreEscapeKey = 0;
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    dialog->Start();
    // Start takes Escape away from the game and the answer gives it back, so the key that closes
    // the dialog is not also acted on by the game.
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    KeyHit(platform::KEY_ESCAPE);
    EXPECT_EQ(dialog->Manage(), 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);

    auto errorBox = TDialogOK::Create("Bad name.", nullptr, 0, 0, 0);
    // With this switched off the flag stays at 1 after the answer, and whoever opened the dialog
    // has to clear it.
    errorBox->ReenableEscapeKey = 0;
    errorBox->Start();
    KeyHit(platform::KEY_ESCAPE);
    EXPECT_EQ(errorBox->Manage(), 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
}

TEST_F(DialogTest, BackgroundPictureSetsTheSize) {
    Graphic("panel", 300, 200);
    auto panel = TGameImage::Create(Game->ImagePath + "panel.png", -1, 1);
    // A width of 500 is passed along with the picture, but the picture's own 300 by 200 wins.
    // Centring on the 800 by 600 screen then gives (800 - 300) / 2 = 250 and (600 - 200) / 2 =
    // 200.
    auto dialog = TDialogOK::Create("Saved.", panel, 500, 0, 0);
    dialog->Start();
    EXPECT_EQ(dialog->w, 300);
    EXPECT_EQ(dialog->h, 200);
    EXPECT_EQ(dialog->x, 250);
    EXPECT_EQ(dialog->y, 200);
    EXPECT_EQ(panel->image->HandleX(), 0);
}

TEST_F(DialogTest, HeightAndMenuPlaceWithoutBackground) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    dialog->Start();
    const float captionHeight = dialog->Caption->CalcHeight();
    // From top to bottom: a border of 20, the caption, a gap of 50, the button of 40 and a border
    // of 20. The two borders make up one of the 40s. The caption's height may be fractional, so
    // the sum is cut to whole pixels.
    EXPECT_EQ(dialog->h, static_cast<int>(captionHeight + 50 + 40 + 40));
    EXPECT_EQ(dialog->y, (600 - dialog->h) / 2);
    auto ok = dialog->Menu->FindButton("OK");
    EXPECT_FLOAT_EQ(ok->y, dialog->y + dialog->h - 40 - 20);
    // The 100 is the button's width. The division is done on integers, so an odd remainder loses
    // its half pixel.
    EXPECT_FLOAT_EQ(ok->x, dialog->x + (dialog->w - 100) / 2);
    // The caption sits Border below the top, centred across.
    EXPECT_FLOAT_EQ(dialog->Caption->Y, dialog->y + 20);
    EXPECT_FLOAT_EQ(dialog->Caption->X, dialog->x + dialog->w / 2);
}

TEST_F(DialogTest, LongCaptionWrapsToAFixedWidthAndCentresVertically) {
    std::string caption;
    while (platform::Graphics::TextWidth(caption) < 400) caption += "word ";
    auto dialog = TDialogOK::Create(caption, nullptr, 300, 0, 0);
    dialog->Start();
    EXPECT_EQ(dialog->w, 300);
    // The wrapping width is the dialog's width less a border of 20 on each side, 300 - 40 = 260.
    EXPECT_EQ(dialog->Caption->WordWrap, 260);
    EXPECT_GT(dialog->Caption->TotalLines, 1);
    // Half the dialog's height is taken in whole pixels before the caption's half height is
    // subtracted, and the expected value must round in the same order.
    EXPECT_FLOAT_EQ(dialog->Caption->Y, static_cast<float>(dialog->y + dialog->h / 2) - dialog->Caption->H / 2);
}

TEST_F(DialogTest, SlideFromTheLeftStartsOffScreenAndArrives) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    dialog->Slide = 4;
    dialog->SlideExtra = 10;
    dialog->SetTransitions(500, 0, 0, 0);
    dialog->Start();
    // At this offset the dialog's right edge is at x + w - (x + w + 10) = -10, which is SlideExtra
    // pixels beyond the left edge of the screen.
    EXPECT_FLOAT_EQ(dialog->OffsetX, -(dialog->x + dialog->w + 10.0f));
    for (int i = 0; i < 50; ++i) dialog->Manage();
    // 500 ms are 100 ticks, and after 50 of them half the distance is left.
    EXPECT_NEAR(dialog->OffsetX, -(dialog->x + dialog->w + 10.0f) / 2, 1e-3);
    for (int i = 0; i < 50; ++i) dialog->Manage();
    EXPECT_FLOAT_EQ(dialog->OffsetX, 0);
}

TEST_F(DialogTest, RandomSlidePicksAnEdge) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    // The value 5 asks for a random edge. Start replaces it with one of 1 to 4, so the field
    // afterwards tells which edge was picked.
    dialog->Slide = 5;
    dialog->Start();
    EXPECT_GE(dialog->Slide, 1);
    EXPECT_LE(dialog->Slide, 4);
}

TEST_F(DialogTest, DimmingFollowsTheOpening) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    dialog->SetTransitions(500, 0, 0.5f, 0);
    dialog->Start();
    // The alpha of the black rectangle over the whole screen, -1 when none is drawn.
    auto firstRectAlpha = [&]() {
        // Draws the dialog afresh and returns the first match only. Size and colour tell the
        // dimming apart from other rectangles, and -1 cannot be mistaken for a real alpha.
        graphics_.ClearCalls();
        dialog->Draw();
        for (const auto& call : graphics_.Calls())
            if (call.op == "DrawRect" && call.args.size() >= 4 && call.args[2] == 800 && call.args[3] == 600 &&
                call.state.red == 0)
                return call.state.alpha;
        return -1.0f;
    };
    EXPECT_EQ(firstRectAlpha(), -1.0f) << "nothing dims at the start";
    for (int i = 0; i < 50; ++i) dialog->Manage();
    // The alpha grows with the opening: half of the 100 ticks gives half of the 0.5 asked for.
    EXPECT_NEAR(firstRectAlpha(), 0.25f, 1e-4);
    for (int i = 0; i < 50; ++i) dialog->Manage();
    EXPECT_NEAR(firstRectAlpha(), 0.5f, 1e-4);
}

TEST_F(DialogTest, ActivationSoundWithoutChannelPoolIsSkipped) {
    auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
    dialog->ActivateSound = TGameSound::Create(Game->SoundPath + "buttonclick.wav", 0);
    dialog->SlideInSound = dialog->ActivateSound;
    dialog->SlideOutSound = dialog->ActivateSound;
    // Each transition is only 2 ticks long, so the three calls below are enough to get past the
    // opening.
    dialog->SetTransitions(10, 10, 0, 1);
    dialog->Start();
    for (int i = 0; i < 3; ++i) dialog->Manage();
    EXPECT_EQ(dialog->Transitioning, 0);
    // With no pool to take a channel from, none is kept for fading, and opening and closing must
    // still run through.
    EXPECT_FALSE(dialog->FadeChannel);
    KeyHit(platform::KEY_ENTER);
    dialog->Manage();
    int result = 0;
    // Stops at the first answer, so that the 0 returned by a closed dialog cannot overwrite it.
    // The limit of 4 keeps a dialog that never closes from hanging the test.
    for (int i = 0; i < 4 && result == 0; ++i) result = dialog->Manage();
    EXPECT_EQ(result, 1);
}

// ---- yes/no ----

struct YesNoCase {
    const char* what;
    // All of these are hit before a single Manage call, so that a case can test two keys competing
    // in one tick.
    std::vector<int> keys;
    int result;
};

// Yes answers 1 and No answers -1, which leaves 0 for "not answered yet". When keys for both
// arrive in the same tick, No wins.
TEST_F(DialogTest, YesNoKeys) {
    const YesNoCase cases[] = {
        {"Escape", {platform::KEY_ESCAPE}, -1},
        {"N", {78}, -1},
        {"Y", {89}, 1},
        {"Enter", {platform::KEY_ENTER}, 1},
        {"Space", {platform::KEY_SPACE}, 1},
        {"Escape and Y together", {platform::KEY_ESCAPE, 89}, -1},
        {"Y and N together", {89, 78}, -1},
    };
    for (const auto& c : cases) {
        CreateKeyTables();
        auto dialog = TDialogYesNo::Create("Quit?", nullptr, 0, 0, 0, 1);
        dialog->Start();
        for (int key : c.keys) KeyHit(key);
        EXPECT_EQ(dialog->Manage(), c.result) << c.what;
        EXPECT_EQ(dialog->Manage(), 0) << c.what;
    }
}

TEST_F(DialogTest, YesNoEscapeShowsNoClicked) {
    auto dialog = TDialogYesNo::Create("Quit?", nullptr, 0, 0, 0, 1);
    dialog->Start();
    KeyHit(platform::KEY_ESCAPE);
    EXPECT_EQ(dialog->Manage(), -1);
    // An answer given by key leaves the matching button looking clicked and hovered, just as if
    // the mouse had been used.
    EXPECT_EQ(dialog->Menu->FindButton("No")->Clicked, 1);
    EXPECT_EQ(dialog->Menu->FindButton("No")->MouseOver, 1);
}

TEST_F(DialogTest, YesNoMouse) {
    for (const auto& [name, result] : {std::pair{"Yes", 1}, std::pair{"No", -1}}) {
        auto dialog = TDialogYesNo::Create("Quit?", nullptr, 0, 0, 0, 1);
        dialog->Start();
        NewTick();
        PressButton(dialog, name);
        EXPECT_EQ(dialog->Manage(), result) << name;
    }
}

TEST_F(DialogTest, YesNoButtonsSideBySide) {
    auto dialog = TDialogYesNo::Create("Quit?", nullptr, 0, 0, 0, 1);
    dialog->Start();
    auto yes = dialog->Menu->FindButton("Yes");
    auto no = dialog->Menu->FindButton("No");
    // The distance between the left edges is one button width of 100 plus the gap of 50. The whole
    // row is 100 + 50 + 100 = 250 wide and is centred as one piece.
    EXPECT_FLOAT_EQ(no->x - yes->x, 100 + 50);
    EXPECT_FLOAT_EQ(no->y, yes->y);
    EXPECT_EQ(dialog->Menu->CalcWidth(), 250);
    EXPECT_FLOAT_EQ(yes->x, dialog->x + (dialog->w - 250) / 2);
}

TEST_F(DialogTest, YesNoKeysIgnoredWhileOpening) {
    auto dialog = TDialogYesNo::Create("Quit?", nullptr, 0, 0, 0, 1);
    dialog->SetTransitions(100, 0, 0, 0);
    dialog->Start();
    KeyHit(89);
    // The opening lasts 20 ticks, and the Y hit before it must not give an answer on any of them,
    // the last included.
    for (int tick = 1; tick <= 20; ++tick) EXPECT_EQ(dialog->Manage(), 0) << tick;
    KeyHit(78);
    // With a closing time of 0 the answer comes back on the same call that reads the key.
    EXPECT_EQ(dialog->Manage(), -1);
}

TEST_F(DialogTest, YesNoWithoutMenuUntilAsked) {
    // The last argument leaves the menu out, so Menu is null until MenuCreate is called. The test
    // does that before Start, so that the buttons are there to be laid out.
    auto dialog = TDialogYesNo::Create("Quit?", nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(dialog->Menu);
    dialog->MenuCreate(20);
    dialog->Start();
    auto yes = dialog->Menu->FindButton("Yes");
    auto no = dialog->Menu->FindButton("No");
    // The gap comes from MenuCreate's argument: 100 + 20 = 120, in place of the 150 that the
    // default menu gives.
    EXPECT_FLOAT_EQ(no->x - yes->x, 120);
}

}  // namespace
