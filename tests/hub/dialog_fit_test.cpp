// The game's message boxes, questions and player list as they are drawn, on the game's own
// pictures and fonts: each box where it belongs, and its words and buttons inside it. The words
// are found where the fonts put their glyphs in the recorded frame.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/base/bitmap_font.h"
#include "framework/shell/fonts.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/player_manager.h"
#include "game/hub/hub_tables.h"
#include "game/model/shared_prompts.h"
#include "game/screens/screen_question.h"
#include "game/screens/title_player_manager.h"
#include "game/screens/title_screen.h"
#include "tests/hub/hub_fixture.h"

namespace {

// Turns recorded drawing calls, buttons and dialogs into rectangles and compares these to check
// the layout. GlyphsOf, ButtonsOf and BoxOf each build an Extent, which starts inside out and
// grows as Add takes in rectangles; Inside and plain edge comparisons then judge it. The tests
// draw one dialog through DrawAlone and measure straight afterwards, because the next DrawAlone
// wipes the recorded calls. Positions are on a screen of 800 by 600 with y growing downward, so
// "above" means a smaller y.
struct Extent {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Empty() const { return x1 < x0; }
    void Add(float ax, float ay, float aw, float ah) {
        x0 = std::min(x0, ax);
        y0 = std::min(y0, ay);
        x1 = std::max(x1, ax + aw);
        y1 = std::max(y1, ay + ah);
    }
};

std::ostream& operator<<(std::ostream& os, const Extent& e) {
    return os << "x " << e.x0 << "-" << e.x1 << ", y " << e.y0 << "-" << e.y1;
}

// Where the glyphs of a font were drawn in the recorded calls.
Extent GlyphsOf(const platform::fake::FakeGraphics& gfx, const TBitmapFont& font) {
    Extent e;
    for (const auto& call : gfx.Calls()) {
        // The font is recognised by its image pointer, so whatever was drawn from that font's
        // picture counts, not the caption alone. The first four arguments are the target x, y,
        // width and height.
        if (call.op == "DrawImageRect" && call.image == font.Image.get())
            e.Add(call.args[0], call.args[1], call.args[2], call.args[3]);
    }
    return e;
}

Extent ButtonsOf(const TMenu& menu) {
    Extent e;
    for (const auto& button : menu) {
        // Hidden buttons keep their positions, so counting them would stretch the extent over
        // places where nothing is shown.
        if (button && button->visible != 0)
            e.Add(button->x, button->y, static_cast<float>(button->w), static_cast<float>(button->h));
    }
    return e;
}

// The dialog's box on the screen.
Extent BoxOf(const TDialog& dialog) {
    Extent e;
    e.Add(static_cast<float>(dialog.x), static_cast<float>(dialog.y), static_cast<float>(dialog.w),
          static_cast<float>(dialog.h));
    return e;
}

// Whether `inner` lies inside `outer` shrunk by `margin` (half a pixel of rounding allowed).
bool Inside(const Extent& inner, const Extent& outer, float margin = 0) {
    // An empty extent fails here, so a dialog that drew no words cannot pass. With a margin of 20
    // and a box from x 220 to 620, the inner rectangle may span 239.5 to 600.5.
    return !inner.Empty() && inner.x0 >= outer.x0 + margin - 0.5f && inner.y0 >= outer.y0 + margin - 0.5f &&
           inner.x1 <= outer.x1 - margin + 0.5f && inner.y1 <= outer.y1 - margin + 0.5f;
}

}  // namespace

class DialogFitTest : public HubTest {
protected:
    // One frame of the dialog alone.
    template <class Dialog>
    void DrawAlone(Dialog& dialog) {
        // Without this, glyphs recorded while the hub was entered or an earlier case was drawn
        // would widen the measured extent.
        graphics.ClearCalls();
        dialog.Draw();
    }
};

TEST_F(DialogFitTest, TheNightAndSickBoxesStandRightOfCentreWithTheirWordsAboveTheirOK) {
    struct Case {
        const char* what;
        void (*open)(TMainScreen&);
        std::shared_ptr<TDialogOK> (*box)(TMainScreen&);
    };
    const Case cases[] = {
        {"night", [](TMainScreen& hub) { hub.LoadNightErrorMessage(); },
         [](TMainScreen& hub) { return hub.MiniGameNightError; }},
        {"sick", [](TMainScreen& hub) { hub.CreateSickMessageWindow(); },
         [](TMainScreen& hub) { return hub.TravelWhileSickError; }},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(Hub());
        auto box = c.box(Hub());
        // Stops the test here, since the lines below dereference the box.
        ASSERT_TRUE(box);
        // The picture (400 x 220) at ((800 - w) / 2 + 20, (600 - h) / 2).
        EXPECT_EQ(box->w, 400);
        EXPECT_EQ(box->h, 220);
        // With the numbers filled in: (800 - 400) / 2 + 20 = 220 across and (600 - 220) / 2 = 190
        // down.
        EXPECT_EQ(box->x, 220);
        EXPECT_EQ(box->y, 190);
        DrawAlone(*box);
        const Extent words = GlyphsOf(graphics, *FontMenu18);
        const Extent ok = ButtonsOf(*box->Menu);
        // The caption is anchored at the middle of the box, 220 + 400 / 2 = 420, which is 20 right
        // of the screen's centre.
        EXPECT_NEAR(box->Caption->X, 420, 0.5f);
        // This measures the glyphs as drawn, not the anchor, hence the wider tolerance of 4
        // pixels.
        EXPECT_NEAR((words.x0 + words.x1) / 2, 420, 4) << words;
        EXPECT_TRUE(Inside(words, BoxOf(*box), box->Border)) << words;
        EXPECT_TRUE(Inside(ok, BoxOf(*box))) << ok;
        // The bottom of the lowest glyph may touch the top of the highest button but not pass it.
        EXPECT_LE(words.y1, ok.y0) << "words " << words << ", OK " << ok;
    }
}

TEST_F(DialogFitTest, EveryQuestionIsCentredWithItsWordsWithinTheBordersAboveItsButtons) {
    // Needed here only for its delete question, which is a member of the manager and not a
    // constant.
    auto manager = MakeTitlePlayerManager();
    const std::string questions[] = {
        TUTORIAL_QUESTION,
        std::string(hub::EXIT_QUESTION),
        std::string(hub::SAVE_QUESTION),
        std::string(hub::QUIT_QUESTION),
        std::string(hub::QUIT_JOB_QUESTION),
        EXIT_TO_TITLE_QUESTION,
        TTitleScreen::QUIT_QUESTION,
        manager->MessageConfirmDelete,
    };
    for (const std::string& question : questions) {
        SCOPED_TRACE(question);
        auto dialog = MakeDialogYesNo(question);
        ASSERT_TRUE(dialog);
        if (dialog->Active == 0) dialog->Start();  // the hub starts the tutorial question itself
        // The expected corner comes from the dialog's own size, so the check holds whatever size a
        // question gives its box.
        EXPECT_EQ(dialog->x, (800 - dialog->w) / 2);
        EXPECT_EQ(dialog->y, (600 - dialog->h) / 2);
        DrawAlone(*dialog);
        const Extent words = GlyphsOf(graphics, *FontMenu18);
        const Extent buttons = ButtonsOf(*dialog->Menu);
        EXPECT_TRUE(Inside(words, BoxOf(*dialog), dialog->Border)) << words;
        EXPECT_TRUE(Inside(buttons, BoxOf(*dialog))) << buttons;
        EXPECT_LE(words.y1, buttons.y0) << "words " << words << ", buttons " << buttons;
        dialog->Kill();
    }
    manager->Kill();
}

TEST_F(DialogFitTest, ThePlayerListShowsItsSeventhNameAndHighlightAboveTheButtons) {
    // The files must exist before the manager is made, as its list is filled from the profile
    // folder. Each temporary stream closes its file at the end of the statement.
    for (const char* name : {"Ada", "Bea", "Cyd", "Dot", "Eve", "Fay", "Gil"})
        std::ofstream(Game->ProfilePath + name + ".dat") << "saved";
    auto manager = MakeTitlePlayerManager();
    ASSERT_EQ(manager->ListBox->Strings.size(), 7u);
    manager->Start();
    // Indices start at 0, so 6 selects the seventh name.
    manager->ListBox->SetIndex(6);
    const TListBox& list = *manager->ListBox;
    EXPECT_GE(list.DisplayLines, manager->Limit) << "rows the box has room for";
    DrawAlone(*manager);
    const Extent box = BoxOf(*manager);
    const Extent buttons = ButtonsOf(*manager->Menu);
    const Extent names = GlyphsOf(graphics, *FontMenu30);
    // Takes the last rectangle drawn in the frame as the highlight; the pointer is null if there
    // was none.
    const auto* highlight = graphics.Last("DrawRect");
    ASSERT_TRUE(highlight);
    Extent bar;
    bar.Add(highlight->args[0], highlight->args[1], highlight->args[2], highlight->args[3]);
    // Six rows lie above the seventh, so with a line height of 30 the bar would start 180 below
    // the top of the list's box.
    EXPECT_FLOAT_EQ(bar.y0, list.Box->Y + 6 * static_cast<float>(list.LineHeight)) << "the seventh row's highlight";
    EXPECT_TRUE(Inside(bar, box)) << bar;
    EXPECT_LE(bar.y1, buttons.y0) << "highlight " << bar << ", buttons " << buttons;
    EXPECT_LE(names.y1, buttons.y0) << "names " << names << ", buttons " << buttons;
    EXPECT_TRUE(Inside(buttons, box)) << buttons;
    manager->Kill();
}
