/*
 * Feeds font descriptions to TBitmapFont::ParseFnt and checks the glyph tables it fills, then
 * measures, cuts and draws strings with fonts from Menu18Like. Drawn glyphs are read back from
 * gfx.draws, one entry per glyph in drawing order. That list grows across calls, so a test that
 * draws twice clears it before indexing from 0 again. The last test mangles a good description at
 * random and runs the reading and measuring calls on it.
 */
#include <gtest/gtest.h>

#include <random>

#include "framework/base/bitmap_font.h"
#include "framework/base/draw_helpers.h"
#include "tests/base/font_fixture.h"
#include "tests/base/recording_graphics.h"

namespace {

class BitmapFontTest : public DrawingFixture {};

// Both page sides are powers of two, so a pixel position divided by them is exact in a double and
// the tests can compare for equality.
const std::string kCommon = "common lineHeight=20 base=16 scaleW=128 scaleH=256 pages=1\n";

TEST_F(BitmapFontTest, FntReaderTable) {
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        // 0 is not the same as a missing scale: a first line that is no scale line leaves 1, while
        // SCALEF= ends up as 0.
        double scale;
        int numChars;
        int slot;           // a slot to inspect
        double xPosPixels;  // xPos[slot] * 128
        double advance;     // xAdvance[slot]
    };
    const std::string glyph65 =
        "char id=65 x=10 y=20 width=12 height=16 xoffset=1 yoffset=2 "
        "xadvance=14 page=0\n";
    // The first line is used up whether or not it holds a scale, so a description that opens with
    // the common line loses its page size and is refused. A glyph line without an id counts as id
    // 0, which is why an empty last line must not be taken for a glyph: it would raise numChars
    // from 1 to 2. Where a glyph is ignored, as after the kerning line, its slot stays at 0.
    const Case cases[] = {
        {"scale line present", "scaleF=1.23\n" + kCommon + glyph65, true, 1.23, 1, 65, 10, 14},
        {"ScaleF= spelling", "ScaleF=1.45 \n" + kCommon + glyph65, true, 1.45, 1, 65, 10, 14},
        {"upper-case SCALEF= matches no key", "SCALEF=1.5\n" + kCommon + glyph65, true, 0, 1, 65, 10, 14},
        {"first line not a scale line is dropped, info line skipped", "junk\ninfo face=x\n" + kCommon + glyph65, true,
         1, 1, 65, 10, 14},
        {"page and chars lines skipped",
         "scaleF=1.00\n" + kCommon + "page id=0 file=\"a.png\"\nchars count=1\n" + glyph65, true, 1, 1, 65, 10, 14},
        {"CR LF endings",
         "scaleF=1.00\r\n" + kCommon + "chars count=1\r\n" + "char id=65 x=10 y=0 width=3 height=3 xadvance=14\r\n",
         true, 1, 1, 65, 10, 14},
        {"four-character position read whole, advance cut to three",
         "scaleF=1.00\n" + kCommon + "char id=66 x=1024 y=0 width=5 height=5 xadvance=1000\n", true, 1, 1, 66, 1024,
         100},
        {"last line without a line break is read",
         "scaleF=1.00\n" + kCommon + "char id=160 x=5 y=0 width=1 height=1 xadvance=5", true, 1, 1, 160, 5, 5},
        {"kerning stops reading",
         "scaleF=1.00\n" + kCommon + glyph65 + "kerning first=65 second=66 amount=-1\n" +
             "char id=66 x=1 y=0 width=1 height=1 xadvance=9\n",
         true, 1, 1, 66, 0, 0},
        {"an empty last line is no glyph", "scaleF=1.00\n" + kCommon + glyph65 + "\n", true, 1, 1, 65, 10, 14},
        {"negative code ignored", "scaleF=1.00\n" + kCommon + "char id=-5 x=3 y=0 width=1 height=1 xadvance=9\n", true,
         1, 0, 0, 0, 0},
        {"no id fills slot 0", "scaleF=1.00\n" + kCommon + "char x=3 y=0 xadvance=9\n", true, 1, 1, 0, 3, 9},
        {"common line lost without a scale line: page size 0", kCommon + "page id=0\n" + glyph65, false, 1, 0, 65, 0,
         0},
    };
    for (const Case& c : cases) {
        TBitmapFont font;
        EXPECT_EQ(font.ParseFnt(c.text), c.ok) << c.what;
        // A refused text has no tables worth checking, so the later columns of such a row are
        // never compared.
        if (!c.ok) continue;
        EXPECT_DOUBLE_EQ(font.ScaleFactor, c.scale) << c.what;
        EXPECT_EQ(font.NumChars, c.numChars) << c.what;
        EXPECT_DOUBLE_EQ(font.TextureW, 128) << c.what;
        EXPECT_DOUBLE_EQ(font.TextureH, 256) << c.what;
        EXPECT_DOUBLE_EQ(font.xPos[c.slot] * 128, c.xPosPixels) << c.what;
        EXPECT_DOUBLE_EQ(font.xAdvance[c.slot], c.advance) << c.what;
    }
}

// Position and size are stored as fractions of the page, 128 wide and 256 high, ready for texture
// coordinates. Offsets stay in pixels and may be negative.
TEST_F(BitmapFontTest, GlyphFieldsOfOneLine) {
    TBitmapFont font;
    ASSERT_TRUE(font.ParseFnt("scaleF=1.00\n" + kCommon +
                              "char id=65   x=10   y=64   width=12  height=16  xoffset=-1 "
                              "yoffset=2  xadvance=14 page=0 chnl=15\n"));
    EXPECT_EQ(font.ID[65], 65);
    EXPECT_DOUBLE_EQ(font.xPos[65], 10.0 / 128);
    EXPECT_DOUBLE_EQ(font.yPos[65], 64.0 / 256);
    EXPECT_DOUBLE_EQ(font.width[65], 12.0 / 128);
    EXPECT_DOUBLE_EQ(font.height[65], 16.0 / 256);
    EXPECT_DOUBLE_EQ(font.xOffset[65], -1);
    EXPECT_DOUBLE_EQ(font.yOffset[65], 2);
}

// Codes 300 to 451 lie beyond the 256 direct slots, so they are stored in order of arrival: 300 in
// slot 256 and, 149 glyphs later, 449 in slot 405. Codes 450 and 451 find no room and are dropped
// without failing the parse or raising either count.
TEST_F(BitmapFontTest, ExtraGlyphsTakeSlotsFrom256UpTo150) {
    std::string text = "scaleF=1.00\n" + kCommon;
    for (int i = 0; i < 152; ++i) {
        text += "char id=" + std::to_string(300 + i) + " x=1 y=1 width=1 height=1 xadvance=" + std::to_string(i % 100) +
                "\n";
    }
    TBitmapFont font;
    ASSERT_TRUE(font.ParseFnt(text));
    EXPECT_EQ(font.NumExtraChars, 150);
    EXPECT_EQ(font.NumChars, 150);
    EXPECT_EQ(font.ID[256], 300);
    EXPECT_EQ(font.ID[405], 449);
}

TEST_F(BitmapFontTest, Menu18Metrics) {
    auto font = Menu18Like();
    EXPECT_DOUBLE_EQ(font->StringWidth("A"), 16);
    EXPECT_DOUBLE_EQ(font->StringWidth("AB"), 30);
    EXPECT_DOUBLE_EQ(font->StringWidth(""), 0);
    font->CharGap = 2;
    // The gap counts once between the two glyphs and not after the last: 16 + 14 + 2 = 32.
    EXPECT_DOUBLE_EQ(font->StringWidth("AB"), 32);
    font->CharGap = 0;
    EXPECT_NEAR(font->StringHeight("ABCXYZ"), 18.6, 1e-9);
    EXPECT_EQ(static_cast<int>(font->StringHeight("ABCXYZ")), 18);
    EXPECT_NEAR(font->StringHeight("A"), 16, 1e-9) << "one character divides by 1";

    auto menu22 = Menu18Like("1.23");
    // The scale line multiplies the height: 18.6 * 1.23 = 22.878.
    EXPECT_NEAR(menu22->StringHeight("ABCXYZ"), 22.878, 1e-9);
    EXPECT_EQ(static_cast<int>(menu22->StringHeight("ABCXYZ")), 22);
}

// The longest prefix no wider than the limit is kept, and an exact fit counts. A is 16 wide and AB
// 30, so 15 leaves nothing and 30 leaves both.
TEST_F(BitmapFontTest, TruncateString) {
    auto font = Menu18Like();
    EXPECT_EQ(font->TruncateString("ABC", 15), "");
    EXPECT_EQ(font->TruncateString("ABC", 16), "A");
    EXPECT_EQ(font->TruncateString("ABC", 30), "AB");
    EXPECT_EQ(font->TruncateString("ABC", 100), "ABC");
}

TEST_F(BitmapFontTest, DrawPlacesEveryGlyphAndPointsTheTextureAtIt) {
    auto font = Menu18Like();
    std::string text(300, 'a');
    font->Draw(text, 10, 20, 0, 0, 0, 0, 0);
    ASSERT_EQ(gfx.draws.size(), 300u);
    EXPECT_FLOAT_EQ(gfx.draws[0].x, 11.0f);  // pen plus x offset
    EXPECT_FLOAT_EQ(gfx.draws[0].y, 25.0f);
    // The pen has moved 299 advances of 10 from x = 10, and the glyph's own offset adds 1, giving
    // 3001.
    EXPECT_FLOAT_EQ(gfx.draws[299].x, 10.0f + 299 * 10 + 1);
    EXPECT_FLOAT_EQ(gfx.draws[0].w, 8.0f);
    EXPECT_FLOAT_EQ(gfx.draws[0].h, 12.0f);

    gfx.draws.clear();
    font->Draw("AB", 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(gfx.draws.size(), 2u);
    // These are B's left, top and right edges on the page, as fractions of its size. On the screen
    // B starts after A's advance of 16, plus its own offset of 1.
    EXPECT_FLOAT_EQ(gfx.draws[1].tex[0], 4.0f / 128);
    EXPECT_FLOAT_EQ(gfx.draws[1].tex[1], 20.0f / 256);
    EXPECT_FLOAT_EQ(gfx.draws[1].tex[2], (4.0f + 12) / 128);
    EXPECT_FLOAT_EQ(gfx.draws[1].x, 16.0f + 1);
}

TEST_F(BitmapFontTest, DrawAlignmentScaleAndRounding) {
    auto font = Menu18Like("1.50");
    // "AB" is 30 wide at scale 1, 45 at 1.5.
    font->DrawAligned("AB", 100, 0, 1, 0, 0, 0);
    // Alignment 1 centres, so the pen starts half of 45 to the left of 100. The glyph's offset of
    // 1 is scaled too, which puts A at 79.
    EXPECT_FLOAT_EQ(gfx.draws[0].x, 100 - 22.5f + 1.5f);
    gfx.draws.clear();
    font->DrawAligned("AB", 100, 0, 2, 0, 0, 0);
    // Alignment 2 ends the text at x = 100. The result, 56.5, keeps its fraction because the two
    // arguments after the alignment are 0; the next call sets both to 1 and gets whole pixels.
    EXPECT_FLOAT_EQ(gfx.draws[0].x, 100 - 45 + 1.5f);
    // A's advance of 16 becomes 24 at scale 1.5.
    EXPECT_FLOAT_EQ(gfx.draws[1].x, 100 - 45 + 24 + 1.5f);
    EXPECT_FLOAT_EQ(gfx.draws[0].w, 21.0f);
    gfx.draws.clear();
    font->DrawAligned("AB", 100.2, 0.5, 0, 1, 1, 0);
    EXPECT_FLOAT_EQ(gfx.draws[0].x, 102.0f);  // 101.7 rounds up
    EXPECT_FLOAT_EQ(gfx.draws[0].y, 4.0f);    // 0.5 + 3 = 3.5 rounds up
    gfx.draws.clear();
    font->DrawAligned("AB", 0, 0, 3, 0, 0, 0);
    EXPECT_TRUE(gfx.draws.empty()) << "unknown alignment draws nothing";
}

TEST_F(BitmapFontTest, ShadowPassDrawsBlackOffsetAndRestoresTheColour) {
    auto font = Menu18Like();
    SetTextShadow(2, 3, 0.5f);
    TextAlpha = 0.8f;
    gfx.SetColor(10, 20, 30);
    gfx.SetAlpha(0.3f);
    font->DrawAlignedWithShadow("A", 0, 0, 0, 0, 0);
    ASSERT_EQ(gfx.draws.size(), 2u);
    EXPECT_EQ(gfx.draws[0].state.red, 0);
    // The shadow's strength multiplies TextAlpha, 0.5 * 0.8 = 0.4. The alpha of 0.3 set on gfx
    // beforehand plays no part in either pass.
    EXPECT_FLOAT_EQ(gfx.draws[0].state.alpha, 0.4f);
    EXPECT_FLOAT_EQ(gfx.draws[0].x, gfx.draws[1].x + 2);
    EXPECT_FLOAT_EQ(gfx.draws[0].y, gfx.draws[1].y + 3);
    EXPECT_EQ(gfx.draws[1].state.red, 10);
    EXPECT_FLOAT_EQ(gfx.draws[1].state.alpha, 0.8f) << "alpha comes back as TextAlpha";
    // Sets the shadow and TextAlpha again so that the values chosen above do not carry over into
    // later tests.
    SetTextShadow(1, 1, 0.5f);
    TextAlpha = 1;
}

TEST_F(BitmapFontTest, HandleModeKeepsGlyphsInPlaceAndWalksTheHandle) {
    auto font = Menu18Like();
    // In this mode every glyph is drawn at the same point and only its handle differs, so the
    // whole string can turn or scale about that point.
    font->ChangeHandle = 1;
    font->HandleX = 0;
    font->HandleY = 0;
    font->Draw("AB", 200, 100, 0, 0, 0, 0, 0);
    ASSERT_EQ(gfx.draws.size(), 2u);
    for (const DrawCall& call : gfx.draws) {
        EXPECT_FLOAT_EQ(call.x, 200.0f);
        EXPECT_FLOAT_EQ(call.y, 100.0f);
    }
    // The handle, in drawn pixels, is the pen's offset back from the point: A at -1, then B
    // after A's advance of 16 at -16 - 1.
    EXPECT_FLOAT_EQ(gfx.draws[0].handle_x * gfx.draws[0].w / 128, -1.0f);
    EXPECT_FLOAT_EQ(gfx.draws[1].handle_x * gfx.draws[1].w / 128, -17.0f);
    EXPECT_FLOAT_EQ(gfx.draws[1].handle_y * gfx.draws[1].h / 256, -2.0f);
    // After the string the handle has walked back over both advances, 16 + 14.
    EXPECT_DOUBLE_EQ(font->HandleX, -30.0);
}

TEST_F(BitmapFontTest, StringArrayStepsByTheLineHeight) {
    auto font = Menu18Like();
    font->DrawStringArray({"A", "A", "A"}, 0, 100, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(gfx.draws.size(), 3u);
    // The step of 18 equals the whole part of the 18.6 measured for "ABCXYZ" in Menu18Metrics, not
    // the 16 of the "A" being drawn.
    EXPECT_FLOAT_EQ(gfx.draws[1].y - gfx.draws[0].y, 18.0f);
    gfx.draws.clear();
    font->DrawStringArray({"A", "A"}, 0, 100, 0, 0, 0, 0, 0, 10, 1);
    // With 10 and 1 as the last arguments the first line starts 10 higher; A's y offset of 2 then
    // gives 92.
    EXPECT_FLOAT_EQ(gfx.draws[0].y, 100 - 10 + 2.0f);
}

TEST_F(BitmapFontTest, MissingFilesAreFatal) {
    // EXPECT_THROW swallows the exception, so the message is checked in an inner catch. The
    // rethrow there is needed, or the outer check would see nothing thrown.
    EXPECT_THROW(
        {
            try {
                TBitmapFont::Create("/nonexistent/Nothing", -1);
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), "Error loading file littleendian::/nonexistent/Nothing.fnt");
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace

namespace {

// Mangled font files: whatever the bytes, reading stays inside the tables.
TEST(BitmapFontRobustness, MangledFilesReadSafely) {
    // A fixed seed gives the same 300 mangled texts on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    const std::string base = Menu18LikeFnt();
    for (int round = 0; round < 300; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = static_cast<char>(random() % 256); break;
                // erase stops at the end of the string, so a count reaching past it is allowed.
                case 1: text.erase(at, random() % 20); break;
                default: text.insert(at, "id=-9999 x=99999999 width=-99 =\\n"); break;
            }
            // An erase can remove everything, and the next edit takes a remainder by text.size(),
            // which must not be zero.
            if (text.empty()) text = "x";
        }
        TBitmapFont font;
        // Refusing a mangled text is a valid outcome; only accepted ones go on to the measuring
        // calls.
        if (!font.ParseFnt(text)) continue;
        EXPECT_LE(font.NumExtraChars, TBitmapFont::kMaxExtraChars);
        // The results are ignored, as the calls only have to return. The mangled text itself is
        // measured, so codes without a glyph and bytes above 127 can turn up.
        font.StringWidth(text.substr(0, 50));
        font.StringHeight(text.substr(0, 50));
        font.TruncateString(text.substr(0, 50), 100);
    }
}

}  // namespace
