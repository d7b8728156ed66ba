// The page layout: a visible line on every other row, paragraphs a row further apart while the
// page has room, reflowed to the room measured with the font, commands run in the gaps in the
// order they are written, and a page that cannot fit refused at the line that falls past.
#include <gtest/gtest.h>

#include "tools/datac/page_layout.h"

namespace datac {
namespace {

// Every glyph 10 pixels wide, so the room is easy to count in characters.
std::shared_ptr<TBitmapFont> EvenFont() {
    // A font description in the BMFont text format, reduced to what the parser and the measuring
    // need. No picture is loaded.
    std::string fnt = "info face=even\ncommon scaleW=256 scaleH=256\n";
    // Goes up to 255 so that single-byte characters such as the no-break space, 0xA0, have a width
    // as well. The advance of 10 is what makes a room of 70 hold seven characters; the glyph width
    // of 8 plays no part in that count.
    for (int c = 32; c < 256; ++c) {
        fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=8 height=14 xoffset=0 yoffset=0 xadvance=10\n";
    }
    auto font = std::make_shared<TBitmapFont>();
    // An EXPECT, because an ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(font->ParseFnt(fnt));
    return font;
}

// Keeps the pages together with the layout result, so that page() can return a reference that
// lives as long as the Laid it came from.
struct Laid {
    std::vector<CompiledPage> pages;
    const CompiledPage& page() const { return pages.at(0); }
    PageLayout layout;
    Diagnostics diagnostics;
};

// Lays out the page "P" written with these text lines; a room of 0 keeps the lines as written.
Laid LayOut(const std::string& text, double room) {
    Laid laid;
    laid.pages = CompilePages(ParseSource("p.txt", "=== page P\n" + text, laid.diagnostics), laid.diagnostics);
    EXPECT_EQ(laid.pages.size(), 1u);
    const TextMeasure measure(EvenFont(), 1.0, {});
    // Without a measure the lines aren't reflowed. The measure is a local of this function and
    // needs to last just for this call.
    laid.layout = LayOutPage(laid.pages.at(0), room > 0 ? &measure : nullptr, room, laid.diagnostics);
    return laid;
}

// The rows up to the last one used, joined by "|".
std::string Rows(const TDIF_File& page) {
    // Finds the last filled row first, so empty rows inside the page appear as "||" while those
    // after the text are left out.
    int last = -1;
    for (int i = 0; i < TDIF_File::LINES; ++i) {
        if (!page.Speakers_Lines[i].empty()) last = i;
    }
    std::string rows;
    for (int i = 0; i <= last; ++i) rows += (i > 0 ? "|" : "") + page.Speakers_Lines[i];
    return rows;
}

// Puts a bare ">" between paragraphs but not after the last: 2 gives "> p0", ">", "> p1".
std::string Paragraphs(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i > 0 ? ">\n> p" : "> p") + std::to_string(i) + "\n";
    return text;
}

TEST(PageLayout, RowsFollowTheRules) {
    const std::string indent = kParagraphIndent;
    // Rows count from 0. In "a||b|||c" the lines stand on rows 0, 2 and 5. Ten one-line paragraphs
    // at three rows each would put the last on row 27, one past the final row 26, so the extra
    // rows are dropped and it lands on row 18. In the last case "1234 5" takes 60 of 70 pixels by
    // itself and breaks once the indent is added.
    const struct {
        const char* what;
        std::string text;
        double room;
        std::string rows;
        bool dropped;
    } cases[] = {
        {"lines stand every other row; a paragraph adds a row", "> a\n> b\n>\n> c\n", 0, "a||b|||c", false},
        {"commands alone take row 0 before the first line", "> &LOADMUSIC PARK&\n> a\n> b\n", 0,
         "&LOADMUSIC PARK&|a||b", false},
        {"commands between paragraphs run in the gap", "> a\n>\n> &MONEY 5&\n> b\n", 0, "a|&MONEY 5&||b", false},
        {"a second command line adds a row when no gap is free", "> a\n> &MONEY 5&\n> &STAT01 1&\n> b\n", 0,
         "a|&MONEY 5&|&STAT01 1&|b", false},
        {"a paragraph is reflowed to the room", "> aaa bbb\n> ccc dd e\n", 70, "aaa bbb||ccc dd||e", false},
        {"the name counts at its widest", "> Hi &PLAYERNAME& there\n", 120, "Hi||&PLAYERNAME&||there", false},
        {"a command inside a word stays with it", "> aa &MONEY 5&bb cc\n", 50, "aa &MONEY 5&bb||cc", false},
        {"a no-break space holds two words together",
         "> aa\xC2\xA0"
         "bb cc\n",
         50,
         "aa\xA0"
         "bb||cc",
         false},
        {"a full page drops its paragraph rows and indents its paragraphs", Paragraphs(10), 0,
         "p0||" + indent + "p1||" + indent + "p2||" + indent + "p3||" + indent + "p4||" + indent + "p5||" + indent +
             "p6||" + indent + "p7||" + indent + "p8||" + indent + "p9",
         true},
        {"the indent is measured with the line", Paragraphs(9) + ">\n> 1234 5\n", 70,
         "p0||" + indent + "p1||" + indent + "p2||" + indent + "p3||" + indent + "p4||" + indent + "p5||" + indent +
             "p6||" + indent + "p7||" + indent + "p8||" + indent + "1234||5",
         true},
    };
    for (const auto& c : cases) {
        const Laid laid = LayOut(c.text, c.room);
        // The cases all fit their page, so any problem reported is a failure, even where the rows
        // come out right.
        for (const Problem& p : laid.diagnostics.Problems()) ADD_FAILURE() << c.what << ": " << p.Text();
        EXPECT_EQ(Rows(*laid.page().record), c.rows) << c.what;
        EXPECT_EQ(laid.layout.paragraph_rows_dropped, c.dropped) << c.what;
    }
}

TEST(PageLayout, EachRowKnowsTheSourceLineOfItsFirstWord) {
    const Laid laid = LayOut("> &LOADMUSIC PARK&\n> aaa bbb\n> ccc dd e\n", 70);
    EXPECT_EQ(laid.page().lines.LineOf("Speakers_Lines", -1, 0).line, 2);
    EXPECT_EQ(laid.page().lines.LineOf("Speakers_Lines", -1, 1).line, 3);
    EXPECT_EQ(laid.page().lines.LineOf("Speakers_Lines", -1, 3).line, 4) << "\"ccc dd\" starts on the second line";
    EXPECT_EQ(laid.page().lines.LineOf("Speakers_Lines", -1, 5).line, 4);
}

TEST(PageLayout, APageThatCannotFitIsRefusedWhereItFallsPast) {
    std::string text;
    for (int i = 0; i < 15; ++i) text += "> line " + std::to_string(i) + "\n";
    const Laid laid = LayOut(text, 0);
    EXPECT_FALSE(laid.layout.fits);
    EXPECT_EQ(laid.layout.rows, 29);
    ASSERT_EQ(laid.diagnostics.Problems().size(), 1u);
    const Problem& problem = laid.diagnostics.Problems()[0];
    EXPECT_EQ(problem.where.line, 16) << "the fifteenth line, on row 29: " << problem.Text();
    EXPECT_NE(problem.message.find("page P needs 29 rows"), std::string::npos) << problem.Text();
    EXPECT_EQ(laid.page().record->Speakers_Lines[26], "line 13") << "the rows that fit are kept";

    // Cuts the text just before its last line. Fourteen lines need 13 * 2 + 1 = 27 rows.
    const Laid fourteen = LayOut(text.substr(0, text.rfind("> line 14")), 0);
    EXPECT_TRUE(fourteen.diagnostics.Ok()) << "fourteen lines fill the 27 rows exactly";
    EXPECT_EQ(fourteen.layout.rows, 27);
}

// The player's name counts as visible because it puts text on the page, while commands that just
// act do not. An indent followed by a space is blank too.
TEST(PageLayout, ARowIsVisibleWhenItShowsSomething) {
    EXPECT_TRUE(RowIsVisible("Hello"));
    EXPECT_TRUE(RowIsVisible("&PLAYERNAME&"));
    EXPECT_FALSE(RowIsVisible(""));
    EXPECT_FALSE(RowIsVisible("&LOADMUSIC PARK&&MONEY 5&"));
    EXPECT_FALSE(RowIsVisible(std::string(kParagraphIndent) + " "));
}

}  // namespace
}  // namespace datac
