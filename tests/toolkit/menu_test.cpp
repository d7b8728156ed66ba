// Button menus: layout, queries, fades, and the release-click tracker.
#include <gtest/gtest.h>

#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/menu.h"
#include "platform/keycodes.h"
#include "widget_test_support.h"

namespace {

// Supplies three button pictures whose sizes all the sums below rest on: A is 100 by 40, B is 80
// by 40 and C is 120 by 50.
class MenuTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Menu("A", 100, 40);
        Menu("B", 80, 40);
        Menu("C", 120, 50);
    }
};

TEST_F(MenuTest, StackedButtonsGoBelowEachOther) {
    // The menu starts at y 100 with a gap of 10, so each button goes at the previous top plus its
    // height plus the gap: 100, then 100 + 40 + 10 = 150, then 200.
    auto menu = TMenu::Create("", "buttonclick", 0, 100, 10);
    auto a = menu->AddQuick("A", "");
    auto b = menu->AddQuick("B", "second");
    auto c = menu->AddQuick("C", "");
    EXPECT_FLOAT_EQ(a->y, 100);
    EXPECT_FLOAT_EQ(b->y, 150);
    EXPECT_FLOAT_EQ(c->y, 200);
    // NextY includes the gap after the last button, 200 + 50 + 10 = 260, while the height stops at
    // that button's lower edge: 260 - 10 - 100 = 150.
    EXPECT_EQ(menu->NextY, 260);
    EXPECT_EQ(menu->h, 150);
    // Each centred across the screen.
    EXPECT_FLOAT_EQ(a->x, 350);
    EXPECT_FLOAT_EQ(b->x, 360);
    EXPECT_FLOAT_EQ(c->x, 340);
    // A name given to AddQuick replaces the picture's name and is stored in capitals. Lookups
    // ignore case, but the picture name "B" no longer finds this button.
    EXPECT_EQ(b->name, "SECOND");
    EXPECT_EQ(menu->FindButton("second"), b);
    EXPECT_EQ(menu->FindButton("B"), nullptr);
}

TEST_F(MenuTest, SoundsOfTheMenuGoToItsButtons) {
    auto quiet = TMenu::Create("", "buttonclick", 0, 0, 10);
    auto a = quiet->AddQuick("A", "");
    // An empty sound name leaves the buttons without that sound. Where there is one, the button
    // holds the same sound object as the menu, not one loaded again.
    EXPECT_FALSE(a->SoundMouseOver);
    EXPECT_EQ(a->SoundClick, quiet->SoundClick);
    auto full = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    auto b = full->AddQuick("B", "");
    EXPECT_TRUE(b->SoundMouseOver);
    EXPECT_EQ(b->SoundMouseOver, full->SoundMouseOver);
}

TEST_F(MenuTest, AddPairPutsTwoButtonsOnOneLine) {
    auto menu = TMenu::Create("", "", 0, 100, 10);
    menu->AddPair("A", "B", 20, "pair");
    ASSERT_EQ(menu->Count(), 2);
    // The text passed last goes in front of both picture names, so "pair" with "A" becomes
    // "PAIRA".
    auto left = menu->FindButton("PAIRA");
    auto right = menu->FindButton("pairb");
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    // Only the left button is centred, at (800 - 100) / 2 = 350. The right one follows after its
    // width and the gap, 350 + 100 + 20 = 470, so the pair as a whole sits to the right of the
    // middle.
    EXPECT_FLOAT_EQ(left->x, 350);
    EXPECT_FLOAT_EQ(right->x, 470);
    EXPECT_FLOAT_EQ(left->y, 100);
    EXPECT_FLOAT_EQ(right->y, 100);
    // The pair takes up one line, so NextY moves on once: 100 + 40 + 10.
    EXPECT_EQ(menu->NextY, 150);
}

TEST_F(MenuTest, AddPairCountsTheTallerButton) {
    auto menu = TMenu::Create("", "", 0, 0, 10);
    menu->AddPair("A", "C", 10, "");
    // A is 40 high and C is 50. The line has to count as 50, or the next button would overlap C.
    EXPECT_EQ(menu->h, 50);
    EXPECT_EQ(menu->NextY, 60);
}

TEST_F(MenuTest, SetPairXMovesBothAndIgnoresUnknownNames) {
    auto menu = TMenu::Create("", "", 0, 100, 10);
    menu->AddPair("A", "B", 20, "");
    // The left button goes to the given x and the right one keeps its distance of 120, landing at
    // 220. If either name is unknown neither moves, so a pair cannot be pulled apart by a misspelt
    // name.
    menu->SetPairX("A", "B", 100);
    EXPECT_FLOAT_EQ(menu->FindButton("A")->x, 100);
    EXPECT_FLOAT_EQ(menu->FindButton("B")->x, 220);
    menu->SetPairX("A", "nothing", 0);
    menu->SetPairX("nothing", "B", 0);
    EXPECT_FLOAT_EQ(menu->FindButton("A")->x, 100);
    EXPECT_FLOAT_EQ(menu->FindButton("B")->x, 220);
}

TEST_F(MenuTest, MakeRowCentresTheRow) {
    auto menu = TMenu::Create("", "", 0, 0, 0);
    menu->AddQuick("A", "");
    menu->AddQuick("B", "");
    menu->MakeRow(20);
    // 100 + 20 + 80 = 200 wide, 40 high.
    EXPECT_FLOAT_EQ(menu->FindButton("A")->x, 300);
    EXPECT_FLOAT_EQ(menu->FindButton("B")->x, 420);
    EXPECT_FLOAT_EQ(menu->FindButton("A")->y, 280);
    EXPECT_EQ(menu->CalcWidth(), 200);
}

TEST_F(MenuTest, EmptyMenuMeasuresNegativeAndCentringMovesNothing) {
    auto menu = TMenu::Create("", "", 0, 0, 0);
    // With no buttons the width is this large negative number and not 0, so code that uses it for
    // layout has to allow for an empty menu.
    EXPECT_EQ(menu->CalcWidth(), -20000);
    menu->CentreHoriz();
    EXPECT_EQ(menu->Count(), 0);
}

TEST_F(MenuTest, ClickedAnswersOnceAndIgnoresCase) {
    auto menu = TMenu::Create("", "", 0, 100, 10);
    auto a = menu->AddQuick("A", "");
    Press(static_cast<int>(a->x) + 5, 105);
    EXPECT_EQ(menu->Manage(), 1);
    EXPECT_EQ(menu->MouseOver("a"), 1);
    // Asking clears the name of the clicked button, so a second question in the same tick gets 0.
    // A caller must keep the answer if it needs it twice.
    EXPECT_EQ(menu->Clicked("a"), 1);
    EXPECT_EQ(menu->Clicked("A"), 0);

    NewTick();
    Press(static_cast<int>(a->x) + 5, 105);
    // With this at 0 the name stays after it has been read, until the next managed tick replaces
    // it.
    menu->ClearClickedName = 0;
    menu->Manage();
    EXPECT_EQ(menu->Clicked("A"), 1);
    EXPECT_EQ(menu->Clicked("A"), 1);

    NewTick();
    menu->Manage();
    EXPECT_EQ(menu->Clicked("A"), 0) << "a click lasts one tick";
}

TEST_F(MenuTest, NamesSurviveAFadeTickAndNoButtonIsManaged) {
    auto menu = TMenu::Create("", "", 0, 100, 10);
    auto a = menu->AddQuick("A", "");
    Press(static_cast<int>(a->x) + 5, 105);
    menu->Manage();
    // While a fade runs, Manage returns before it reaches the buttons. It neither takes the new
    // press nor clears the name found by the tick before, so that click can still be read.
    Game->GameFade->Active = 1;
    NewTick();
    Press(static_cast<int>(a->x) + 5, 105);
    EXPECT_EQ(menu->Manage(), 0);
    EXPECT_EQ(Game->Mouse->GetMh(0), 1) << "no button took the press";
    EXPECT_EQ(menu->Clicked("A"), 1) << "the unread click of the last managed tick stays";
}

TEST_F(MenuTest, NoInputAcceptedAndPointerOff) {
    auto menu = TMenu::Create("", "", 0, 100, 10);
    auto a = menu->AddQuick("A", "");
    menu->AcceptInput = 0;
    Press(static_cast<int>(a->x) + 5, 105);
    EXPECT_EQ(menu->Manage(), 0);
    EXPECT_EQ(menu->Clicked("A"), 0);
    // The same press is still waiting here. Turning the pointer off has to block it separately,
    // even though the menu accepts input again.
    menu->AcceptInput = 1;
    Game->Mouse->Active = 0;
    EXPECT_EQ(menu->Manage(), 0);
    EXPECT_EQ(a->Clicked, 0);
}

TEST_F(MenuTest, SetXAndSetYMoveEveryButton) {
    auto menu = TMenu::Create("", "", 0, 100, 10);
    menu->AddQuick("A", "");
    menu->AddQuick("C", "");
    // The menu moves by the position of its leftmost button, here C at 340, so the buttons keep
    // their places relative to each other. SetY does the same with the topmost: A goes from 100 to
    // 0 and C from 150 to 50.
    menu->SetX(0);
    menu->SetY(0);
    EXPECT_FLOAT_EQ(menu->FindButton("A")->x, 10);  // 350 - 340
    EXPECT_FLOAT_EQ(menu->FindButton("C")->x, 0);
    EXPECT_FLOAT_EQ(menu->FindButton("A")->y, 0);
    EXPECT_FLOAT_EQ(menu->FindButton("C")->y, 50);
}

// ---- the release-click tracker ----

struct ShiftStep {
    const char* what;
    int x, y;      // pointer
    int mouse;     // 1 press, 2 held, 0 up
    int expected;  // Manage's answer
};

// Adds a tracker to the menus above. All steps use x 400, which lies on both buttons, so y alone
// decides which one the pointer is over: 110 is A and 160 is B.
class ButtonShiftTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu = TMenu::Create("", "", 0, 100, 10);
        a = menu->AddQuick("A", "");  // y 100..140
        b = menu->AddQuick("B", "");  // y 150..190
        tracker = TButtonShift::Create(0, 5);
    }
    // Plays one whole tick: new input state, pointer and mouse button, menu, tracker. The menu has
    // to be managed before the tracker, which takes the click the menu has just found.
    int Step(const std::shared_ptr<TMenu>& which, const ShiftStep& step) {
        NewTick();
        if (step.mouse == 1) {
            Press(step.x, step.y);
        } else {
            MoveTo(step.x, step.y);
            if (step.mouse == 2)
                Hold();
            else
                Release();
        }
        which->Manage();
        return tracker->Manage(which, 1);
    }
    std::shared_ptr<TMenu> menu;
    std::shared_ptr<TButton> a, b;
    std::shared_ptr<TButtonShift> tracker;
};

TEST_F(ButtonShiftTest, PressOnOneReleaseOnAnother) {
    const ShiftStep steps[] = {
        {"press on A", 400, 110, 1, 0},    {"held on A", 400, 112, 2, 0},    {"held over to B", 400, 160, 2, 0},
        {"released on B", 400, 160, 0, 1}, {"nothing more", 400, 160, 0, 0},
    };
    for (const auto& step : steps) EXPECT_EQ(Step(menu, step), step.expected) << step.what;
    // The answer comes when the mouse is released over any button of the menu, but the name
    // reported is that of the button pressed. It is given once; the tick after returns 0 again.
    EXPECT_EQ(tracker->name, "A");
}

TEST_F(ButtonShiftTest, ReleaseOutsideEndsTheTracking) {
    EXPECT_EQ(Step(menu, {"press on A", 400, 110, 1, 0}), 0);
    EXPECT_EQ(Step(menu, {"released outside", 10, 10, 0, 0}), 0);
    // A release away from the buttons ends the tracking at once, so moving over B later with the
    // mouse up does not complete the old press.
    EXPECT_EQ(tracker->buttondown, 0);
    EXPECT_EQ(Step(menu, {"back over B, no press", 400, 160, 0, 0}), 0);
}

TEST_F(ButtonShiftTest, TheTrackerConsumesTheClickName) {
    Step(menu, {"press on A", 400, 110, 1, 0});
    // The tracker has already read the name, and reading clears it. A menu watched by a tracker
    // can therefore not be asked through Clicked as well.
    EXPECT_EQ(menu->Clicked("A"), 0);
}

TEST_F(ButtonShiftTest, OKKeyPressCompletesOverAButton) {
    // Enter presses A although the pointer is over B. No mouse button is down, so the very next
    // tick counts as the release, and being over B is enough to complete the press of A.
    a->OKButton = 1;
    NewTick();
    MoveTo(400, 160);
    KeyHit(platform::KEY_ENTER);
    menu->Manage();
    EXPECT_EQ(tracker->Manage(menu, 1), 0);
    EXPECT_EQ(Step(menu, {"next tick over B", 400, 160, 0, 0}), 1);
    EXPECT_EQ(tracker->name, "A");
}

TEST_F(ButtonShiftTest, APressLeftOnAnotherMenuIsDropped) {
    // A dialog's "OK" pressed and its menu gone before the release...
    Menu("OK", 100, 40);
    auto closed = TMenu::Create("", "", 0, 100, 10);
    closed->AddQuick("OK", "");
    EXPECT_EQ(Step(closed, {"press OK", 400, 110, 1, 0}), 0);
    EXPECT_EQ(tracker->name, "OK");
    // ...must not click the "OK" of the next menu passed in.
    auto next = TMenu::Create("", "", 0, 100, 10);
    next->AddQuick("OK", "");
    // Both menus have a button of the same name in the same place, so the name alone would match.
    // The tracker must also notice that the menu has changed, and it drops the old press instead
    // of answering.
    EXPECT_EQ(Step(next, {"released over the next OK", 400, 110, 0, 0}), 0);
    EXPECT_EQ(tracker->buttondown, 0);
    // A fresh press on the new menu is tracked as usual.
    EXPECT_EQ(Step(next, {"press the new OK", 400, 110, 1, 0}), 0);
    EXPECT_EQ(Step(next, {"release it", 400, 110, 0, 1}), 1);
}

// Uses no fixture, because the shared tracker has to exist without any set-up.
TEST(ButtonShiftGlobal, SharedTrackerExists) {
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->xshift, 0);
    EXPECT_EQ(shift->yshift, 5);
}

}  // namespace
