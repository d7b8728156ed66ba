// List box: rows, selection by mouse and keys, scrolling, double click and drawing.
#include <gtest/gtest.h>

#include "framework/base/font.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/key_repeat.h"
#include "framework/toolkit/list_box.h"
#include "platform/keycodes.h"
#include "tests/base/font_fixture.h"
#include "widget_test_support.h"

namespace {

using widgets_test::RecordingChannel;

class ListBoxTest : public widgets_test::WidgetTest {
protected:
    // Ten rows, seven shown, 28 pixels each, at (100, 100).
    std::shared_ptr<TListBox> MakeList() {
        auto list = TListBox::Create(10, 5, 0, 1, 500);
        // The names carry the row number, so a test can tell from Value or from the drawn text
        // which row was used.
        for (int i = 0; i < 10; ++i) list->Strings.push_back("Row " + std::to_string(i));
        list->Limit = 7;
        list->SetCoords(100, 100, 200, 200);
        list->Font->H = 18;
        // Needs the font height and the box size set above, since row height, box height and the
        // number of shown rows follow from them.
        list->CalcLineHeight();
        list->ClickSound = TGameSound::Create(Game->SoundPath + "buttonclick.wav", 0);
        list->ClickChannel = clicks_;
        return list;
    }
    // A click in the middle of the shown row r.
    void ClickRow(int r) {
        NewTick();
        Press(150, 100 + r * 28 + 14);
    }

    // Records the sounds cued on it, so the size of cued is the number of clicks heard.
    std::shared_ptr<RecordingChannel> clicks_ = std::make_shared<RecordingChannel>();
};

// A row is the font height, rounded up, plus 10. With rounding on, 200 / 28 leaves 7 whole rows
// and the box shrinks to 7 * 28 = 196. With it off, the box keeps 200 and 200 / 29 still counts
// only the 6 whole rows.
TEST_F(ListBoxTest, LineHeightAndWholeRows) {
    auto list = MakeList();
    EXPECT_EQ(list->LineHeight, 28);
    EXPECT_FLOAT_EQ(list->Box->H, 196);
    EXPECT_EQ(list->DisplayLines, 7);

    auto unrounded = TListBox::Create(10, 5, 0, 1, 500);
    unrounded->RoundHeight = 0;
    unrounded->SetCoords(0, 0, 100, 200);
    unrounded->Font->H = 18.5f;  // rounds up to 19
    unrounded->CalcLineHeight();
    EXPECT_EQ(unrounded->LineHeight, 29);
    EXPECT_FLOAT_EQ(unrounded->Box->H, 200);
    EXPECT_EQ(unrounded->DisplayLines, 6);
}

// The list scrolls just far enough: row 9 becomes the last of seven, so the top is 9 - 7 + 1 = 3,
// while row 2, lying above that, becomes the top itself.
TEST_F(ListBoxTest, SelectionKeepsTheRowShown) {
    auto list = MakeList();
    list->SetIndex(9);
    EXPECT_EQ(list->TopIndex, 3);
    EXPECT_EQ(list->Value, "Row 9");
    EXPECT_EQ(list->GetIndexY(), 100 + 6 * 28);
    list->SetIndex(2);
    EXPECT_EQ(list->TopIndex, 2);
    list->SetIndex(-1);
    EXPECT_EQ(list->Value, "");
    EXPECT_EQ(list->GetIndexY(), 0);
}

// Row 10 is the first past the end of ten rows. A bad row ends up as -1 and is not clamped to the
// nearest valid one.
TEST_F(ListBoxTest, SetIndexWithAMissingRowClearsTheSelection) {
    auto list = MakeList();
    list->SetIndex(4);
    for (int row : {10, 99, -5}) {
        list->SetIndex(row);
        EXPECT_EQ(list->Index, -1) << row;
        EXPECT_EQ(list->Value, "") << row;
    }
}

// The highest top row is 10 - 7 = 3. With 4 rows and room for 7 the difference is negative, and
// the top stays at 0.
TEST_F(ListBoxTest, SetTopIndexKeepsTheLastPageFull) {
    auto list = MakeList();
    list->SetTopIndex(9);
    EXPECT_EQ(list->TopIndex, 3);
    list->SetTopIndex(-2);
    EXPECT_EQ(list->TopIndex, 0);
    list->Strings.resize(4);
    list->SetTopIndex(2);
    EXPECT_EQ(list->TopIndex, 0);
}

// The result is the index just past the last row to show, not a count. From top 5 it would be 12
// and is cut to the 10 rows there are; a Limit of 0 means no limit.
TEST_F(ListBoxTest, GetTempLimit) {
    auto list = MakeList();
    EXPECT_EQ(list->GetTempLimit(), 7);
    // Set directly because SetTopIndex would pull 5 back to 3.
    list->TopIndex = 5;
    EXPECT_EQ(list->GetTempLimit(), 10);
    list->Limit = 0;
    EXPECT_EQ(list->GetTempLimit(), 10);
}

TEST_F(ListBoxTest, ClickSelectsAndDoubleClickWithinTheTime) {
    auto list = MakeList();
    // The 500 passed to Create becomes 100 ticks. The second click below comes after about 50
    // ticks, well within that.
    EXPECT_FLOAT_EQ(list->DoubleClickTime, 100);
    ClickRow(2);
    list->Manage();
    EXPECT_EQ(list->Index, 2);
    EXPECT_EQ(clicks_->cued.size(), 1u);
    for (int i = 0; i < 50; ++i) {
        NewTick();
        list->Manage();
    }
    ClickRow(2);
    list->Manage();
    EXPECT_EQ(list->DoubleClicked, 2);
    EXPECT_EQ(clicks_->cued.size(), 1u) << "no click sound on the double click";
    // Reading the double click clears it, so it is acted on once and a second call gives -1.
    EXPECT_EQ(list->GetDoubleClicked(), 2);
    EXPECT_EQ(list->GetDoubleClicked(), -1);
}

TEST_F(ListBoxTest, SecondClickAfterTheTimeOnlySelects) {
    auto list = MakeList();
    ClickRow(2);
    list->Manage();
    // These 100 ticks and the one inside ClickRow carry the second click past the limit, so it
    // counts as a fresh click with its own sound.
    for (int i = 0; i < 100; ++i) {
        NewTick();
        list->Manage();
    }
    ClickRow(2);
    list->Manage();
    EXPECT_EQ(list->DoubleClicked, -1);
    EXPECT_EQ(clicks_->cued.size(), 2u);
}

TEST_F(ListBoxTest, DoubleClickOnAScrolledList) {
    auto list = MakeList();
    list->SetIndex(9);  // TopIndex 3
    // Shown row 0 is list row 3 here. Both Index and the double click must report the list row, so
    // TopIndex has to be added in both places.
    ClickRow(0);
    list->Manage();
    EXPECT_EQ(list->Index, 3);
    ClickRow(0);
    list->Manage();
    EXPECT_EQ(list->GetDoubleClicked(), 3);
}

TEST_F(ListBoxTest, ClicksOutsideTheRowsChangeNothing) {
    auto list = MakeList();
    // Three rows end at y 184 although the box goes on, so a click at 194 is inside the box but on
    // no row.
    list->Strings.resize(3);
    const std::pair<int, int> misses[] = {
        {150, 100 + 3 * 28 + 10},  // below the last row
        {50, 110},                 // left of the box
        {300, 110},                // right edge
        {150, 100},                // the top pixel line of the first row
        {150, 128},                // the line between rows 0 and 1
    };
    for (const auto& [x, y] : misses) {
        NewTick();
        Press(x, y);
        list->Manage();
        EXPECT_EQ(list->Index, -1) << x << "," << y;
    }
    EXPECT_TRUE(clicks_->cued.empty());
}

// No clock is moved here: the repeat counts Manage calls. The first move goes from -1 to row 0, so
// the eight moves up to tick 200 end on row 7.
TEST_F(ListBoxTest, HeldDownKeyRepeats) {
    auto list = MakeList();
    KeyTablePress(platform::KEY_DOWN);
    std::vector<int> moves;
    int last = list->Index;
    for (int tick = 0; tick <= 200; ++tick) {
        list->Manage();
        if (list->Index != last) {
            moves.push_back(tick);
            last = list->Index;
        }
    }
    // At once, after 80 ticks, then every 20 ticks, up to the last row.
    EXPECT_EQ(moves, (std::vector<int>{0, 80, 100, 120, 140, 160, 180, 200}));
    EXPECT_EQ(list->Index, 7);
    // Further repeats at ticks 220 and 240 reach row 9, and those after that must stop there
    // without wrapping round.
    for (int tick = 0; tick < 100; ++tick) list->Manage();
    EXPECT_EQ(list->Index, 9);
    EXPECT_EQ(list->TopIndex, 3);
    KeyTableRelease(platform::KEY_DOWN);
    KeyTablePress(platform::KEY_UP);
    // The other key acts on its first call and does not inherit the waiting time of the one just
    // released.
    list->Manage();
    EXPECT_EQ(list->Index, 8);
}

// A step up from -1 must neither go below it nor wrap to the last row.
TEST_F(ListBoxTest, UpWithNothingSelectedDoesNothing) {
    auto list = MakeList();
    KeyTablePress(platform::KEY_UP);
    list->Manage();
    EXPECT_EQ(list->Index, -1);
}

TEST_F(ListBoxTest, DrawShowsTheVisibleRowsAndTheBar) {
    auto list = MakeList();
    list->SetIndex(9);
    // Drops what was recorded before, so the counts below belong to this Draw alone.
    graphics_.ClearCalls();
    list->Draw();
    std::vector<std::string> rows;
    int rects = 0;
    for (const auto& call : graphics_.Calls()) {
        if (call.op == "DrawText") rows.push_back(call.text);
        if (call.op == "DrawRect") ++rects;
    }
    ASSERT_FALSE(rows.empty());
    // With row 9 selected the top is row 3, so the texts run from there down to the last row.
    EXPECT_EQ(rows.front(), "Row 3");
    EXPECT_EQ(rows.back(), "Row 9");
    EXPECT_EQ(rects, 2);  // the box and the selection bar
}

TEST_F(ListBoxTest, EmptyListDrawsOnlyTheBox) {
    auto list = MakeList();
    list->Strings.clear();
    graphics_.ClearCalls();
    list->Draw();
    EXPECT_EQ(graphics_.Count("DrawRect"), 1);
    EXPECT_EQ(graphics_.Count("DrawText"), 0);
}

// The list's bitmap font is shared with every other text in that font: drawing at the list's
// own scale must put back the scale the font had when the drawing began.
TEST_F(ListBoxTest, DrawingLeavesItsSharedFontAtTheScaleItHad) {
    struct Case {
        const char* what;
        bool throughSetupFont;
        double scaleAtDraw;
    };
    const Case cases[] = {
        {"font given without SetupFont", false, 1.0},
        {"font rescaled after SetupFont", true, 0.8},
    };
    for (const Case& c : cases) {
        auto font = Menu18Like();
        auto list = MakeList();
        // Differs from both scales in the table, so a scale left behind by Draw cannot pass for
        // the right one.
        list->Scale = 1.5f;
        if (c.throughSetupFont) {
            list->SetupFont(nullptr, nullptr, nullptr, font, nullptr);
        } else {
            list->Font->BitmapFont = font;
        }
        font->ScaleFactor = c.scaleAtDraw;
        list->Draw();
        EXPECT_DOUBLE_EQ(font->ScaleFactor, c.scaleAtDraw) << c.what;
        EXPECT_GT(font->StringWidth("ABC"), 0) << c.what << ": later text in the font is not shrunk away";
    }
}

TEST_F(ListBoxTest, KeyRepeatTiming) {
    // A delay of 400 is 80 calls and an interval of 100 is 20, so a held key steps at 0, 80, 100
    // and so on.
    auto repeat = TKeyRepeat::Create(400, 100);
    KeyTablePress(platform::KEY_A);
    std::vector<int> steps;
    for (int tick = 0; tick <= 140; ++tick)
        if (repeat->GetKey(platform::KEY_A)) steps.push_back(tick);
    EXPECT_EQ(steps, (std::vector<int>{0, 80, 100, 120, 140}));
    KeyTableRelease(platform::KEY_A);
    EXPECT_EQ(repeat->GetKey(platform::KEY_A), 0);
    KeyTablePress(platform::KEY_A);
    // The last step was at 140 and the next would be due at 160. A new press starts over and steps
    // at once.
    EXPECT_EQ(repeat->GetKey(platform::KEY_A), 1);
}

}  // namespace
