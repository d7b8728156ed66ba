/*
 * Checks text wrapping, label layout and font styles by exact pixel positions, using a test font
 * with known glyph sizes. Labels come from MakeLabel, which places them at (50, 100);
 * PreCalcWordWrap then splits the text into lines, and Draw sends glyphs to the recording graphics
 * object. Text shadow and text alpha are globals shared by whatever draws text, so the tests that
 * change them set them back at the end.
 */
#include <gtest/gtest.h>

#include "framework/toolkit/label.h"
#include "tests/base/font_fixture.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

class LabelTest : public ToolkitFixture {
protected:
    std::shared_ptr<TBitmapFont> font = Menu18Like();

    // A wrap width of 0 gives a single unwrapped line. The label's own colour is passed back to
    // Init so that it is kept.
    std::shared_ptr<TLabel> MakeLabel(const std::string& text, int wrap) {
        auto label = TLabel::CreateSpecial(text, 50, 100, 0, wrap);
        label->Init(nullptr, label->Color, nullptr, 0, font, nullptr, "");
        return label;
    }
};

// A line exactly as wide as the limit still fits. The measure is multiplied by the scale, so at
// scale 2 "ab cd" needs 90 and breaks at 45. A word wider than the limit gets a line to itself and
// is not cut.
TEST_F(LabelTest, WordWrapTable) {
    // Lower-case letters advance 10 and the space 5, so "ab cd" measures 45.
    struct Case {
        const char* what;
        std::vector<std::string> in;
        int width;
        float scale;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"fits", {"ab cd"}, 45, 1, {"ab cd"}},
        {"one pixel short", {"ab cd"}, 44, 1, {"ab", "cd"}},
        {"runs of spaces count as one", {"ab   cd"}, 100, 1, {"ab cd"}},
        {"leading space survives as one", {"  ab cd"}, 100, 1, {" ab cd"}},
        {"trailing spaces are lost", {"ab cd   "}, 100, 1, {"ab cd"}},
        {"a long word stands whole", {"a bcdefghijkl m"}, 50, 1, {"a", "bcdefghijkl", "m"}},
        {"empty lines are kept", {"ab", "", "cd"}, 100, 1, {"ab", "", "cd"}},
        {"lines are never joined", {"ab", "cd"}, 1000, 1, {"ab", "cd"}},
        {"scale applies to the measure", {"ab cd"}, 45, 2, {"ab", "cd"}},
        {"no lines give none", {}, 100, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapTextToWidth(c.in, c.width, font, c.scale), c.out) << c.what;
    }
}

// The number after the widths is the line at which the second width takes over. With 2, the first
// line is held to 20 and the second takes the rest at 1000. With 1 the change does not happen, and
// the whole text is wrapped at 20. "ef gh" is 45 wide, so it fits under both limits.
TEST_F(LabelTest, WrapWithTwoWidths) {
    const std::vector<std::string> in = {"ab cd ef gh"};
    EXPECT_EQ(WrapTextTwoWidths(in, 45, 1000, 2, font, 1), (std::vector<std::string>{"ab cd", "ef gh"}));
    EXPECT_EQ(WrapTextTwoWidths(in, 45, 1000, 3, font, 1), (std::vector<std::string>{"ab cd", "ef gh"}));
    EXPECT_EQ(WrapTextTwoWidths(in, 20, 1000, 2, font, 1), (std::vector<std::string>{"ab", "cd ef gh"}));
    EXPECT_EQ(WrapTextTwoWidths(in, 20, 1000, 1, font, 1), (std::vector<std::string>{"ab", "cd", "ef", "gh"}));
}

TEST_F(LabelTest, PreCalcWordWrapLinesAndHeight) {
    auto label = MakeLabel("ab cd\nef", 200);
    label->PreCalcWordWrap();
    EXPECT_EQ(label->TotalLines, 2);
    // The font is 18.6 high but lines step by a whole 18, so two lines make 36.
    EXPECT_EQ(label->LineGap, 18);
    EXPECT_FLOAT_EQ(label->H, 36.0f);
    EXPECT_FLOAT_EQ(label->CalcHeight(), 36.0f);

    auto crlf = MakeLabel("ab cd\r\nef\r\n", 200);
    crlf->PreCalcWordWrap();
    // A carriage return with its line feed counts as one break, and a break at the very end adds
    // no empty line.
    EXPECT_EQ(crlf->TextArray, label->TextArray);

    auto empty = MakeLabel("", 200);
    empty->PreCalcWordWrap();
    EXPECT_EQ(empty->TotalLines, 0);
    // A visible label without lines still reports 1, though it draws nothing.
    EXPECT_EQ(empty->Draw(0, 0, 1), 1);
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(LabelTest, WrappedLinesStepByWholePixels) {
    auto label = MakeLabel("ab\ncd\nef", 200);
    label->PreCalcWordWrap();
    label->Scale = 0.5f;
    label->SetLineGap(15);
    label->Draw(0, 0.5f, 1);
    ASSERT_EQ(gfx.draws.size(), 6u);  // two glyphs per line
    // Line tops 100, 107, 114 (7.5 truncated after every line), plus the glyph offset 5 x 0.5.
    EXPECT_FLOAT_EQ(gfx.draws[0].y, 100 + 3.0f);  // 102.5 rounds up
    EXPECT_FLOAT_EQ(gfx.draws[2].y, 107 + 3.0f);
    EXPECT_FLOAT_EQ(gfx.draws[4].y, 114 + 3.0f);
    EXPECT_FLOAT_EQ(gfx.State().scale_x, 1.0f);
}

TEST_F(LabelTest, AutoScaleOnlyShrinks) {
    auto wide = MakeLabel(std::string(25, 'a'), 0);  // 250 wide
    wide->AutoScale(100);
    // 100 / 250 = 0.4. The narrow text already fits, so its 0.9 is neither raised nor reset to 1.
    EXPECT_FLOAT_EQ(wide->Scale, 0.4f);
    auto narrow = MakeLabel(std::string(8, 'a'), 0);  // 80 wide
    narrow->Scale = 0.9f;
    narrow->AutoScale(100);
    EXPECT_FLOAT_EQ(narrow->Scale, 0.9f);
}

TEST_F(LabelTest, DrawLeavesWhiteAtFullAlphaAndInvisibleChangesNothing) {
    auto label = MakeLabel("ab", 0);
    label->Color = TColor::Create(200, 100, 50, 0.5f);
    gfx.SetColor(1, 2, 3);
    gfx.SetAlpha(0.25f);
    // With a last argument of 0 the glyphs take the caller's colour, but the state afterwards is
    // white either way. Callers must set their colour again after a draw.
    EXPECT_EQ(label->Draw(0, 0, 0), 1);
    EXPECT_EQ(gfx.draws[0].state.red, 1) << "colour not applied";
    EXPECT_EQ(gfx.State().red, 255);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);

    gfx.draws.clear();
    label->Draw(0, 0, 1);
    EXPECT_EQ(gfx.draws[0].state.red, 200);
    EXPECT_FLOAT_EQ(gfx.draws[0].state.alpha, 0.5f);

    gfx.draws.clear();
    gfx.SetColor(1, 2, 3);
    // The invisible label returns 0 before it touches the state, so the red of 1 set just above
    // survives.
    label->Visible = 0;
    EXPECT_EQ(label->Draw(0, 0, 1), 0);
    EXPECT_TRUE(gfx.draws.empty());
    EXPECT_EQ(gfx.State().red, 1);
}

TEST_F(LabelTest, CentredAndVerticallyCentredLine) {
    auto label = MakeLabel("AB", 0);  // 30 wide, 18.6 high
    label->Alignment = 1;
    label->CentreVertically = 1;
    label->RoundCoords = 0;
    label->Draw(0, 0, 1);
    ASSERT_EQ(gfx.draws.size(), 2u);
    // Half of 30 is taken off x 50 and the glyph's own offset of 1 added, giving 36. Vertically,
    // 100 - 18.6 / 2 + 2 = 92.7, which rounding would spoil, hence RoundCoords 0.
    EXPECT_FLOAT_EQ(gfx.draws[0].x, 50 - 15 + 1);
    EXPECT_NEAR(gfx.draws[0].y, 100 - 9.3 + 2, 1e-4);
}

// ApplyScale sets the scale outright and does not multiply it in: "A" is 16 wide at scale 1, not
// 16 * 1.23 = 19.68.
TEST_F(LabelTest, ApplyScaleReplacesTheFontScaleUntilRestored) {
    auto menu22 = Menu18Like("1.23");
    auto style = TFont::Create(nullptr, nullptr, nullptr, 0, menu22, nullptr, "menu22");
    style->ApplyScale(1);
    EXPECT_DOUBLE_EQ(menu22->StringWidth("A"), 16);
    style->RestoreScale();
    EXPECT_DOUBLE_EQ(menu22->StringWidth("A"), 16 * 1.23);
    EXPECT_FLOAT_EQ(style->H, static_cast<float>(18.6 * 1.23));
}

TEST_F(LabelTest, StyleApplySetsColourShadowAndTextAlpha) {
    auto style = TFont::Create(nullptr, TColor::Create(10, 20, 30, 0.6f), TShadow::Create(3, 4, 0.2f), 0, font,
                               TColor::Create(200, 0, 0, 1), "style");
    EXPECT_NEAR(style->H, 18.6f, 1e-4);
    style->Apply();
    EXPECT_EQ(gfx.State().red, 10);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 0.6f);
    EXPECT_FLOAT_EQ(TextShadowX, 3.0f);
    EXPECT_FLOAT_EQ(TextShadowAlpha, 0.2f);
    EXPECT_FLOAT_EQ(TextAlpha, 0.6f);
    // A value that neither Apply nor the inverse colour would set, so that a write by ApplyInverse
    // would show.
    TextAlpha = 0.9f;
    style->ApplyInverse();
    EXPECT_EQ(gfx.State().red, 200);
    EXPECT_FLOAT_EQ(TextAlpha, 0.9f) << "the inverse look leaves the text alpha";
    style->Kill();
    EXPECT_EQ(style->BitmapFont, nullptr);
    EXPECT_EQ(style->Name, "style");
    SetTextShadow(1, 1, 0.5f);
    TextAlpha = 1;
}

TEST_F(LabelTest, ShadowedStyleSetsTheTextShadow) {
    auto label = MakeLabel("A", 0);
    label->Shadow = TShadow::Create(2, 2, 0.25f);
    label->Draw(0, 0, 1);
    EXPECT_EQ(gfx.draws.size(), 2u) << "shadow pass then text";
    // Drawing copies the label's shadow into the global one and leaves it there.
    EXPECT_FLOAT_EQ(TextShadowX, 2.0f);
    SetTextShadow(1, 1, 0.5f);
}

}  // namespace
