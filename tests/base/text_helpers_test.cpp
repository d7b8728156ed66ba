/*
 * Checks the string helpers: paths and file names, splitting, padding, number formatting, integer
 * parsing and array slices. The tests are mostly tables of input and expected text, and a failing
 * row prints its input. They share no state, so their order does not matter.
 */
#include "framework/base/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(TextHelpers, FixPathAddsOneSlashOnly) {
    const TextCase cases[] = {
        {"data", "data/"}, {"data/", "data/"}, {"data\\", "data\\"}, {"", "/"}, {"a/b", "a/b/"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixPath(c.input), c.expected) << c.input;
}

TEST(TextHelpers, BareFileNameDropsFolderStreamAndExtension) {
    const TextCase cases[] = {
        {"Data/graphics/title.jpg", "title"},
        {"C:\\Art\\Face01.png", "Face01"},
        {"incbin::name.png", "name"},
        {"incbin::Data/graphics/x.png", "x"},
        {"archive.v2.png", "archive.v2"},    // only the last dot starts the extension
        {"Data/graphics.d/noext", "noext"},  // a dot in a folder is no extension
        {"plain", "plain"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BareFileName(c.input), c.expected) << c.input;
}

TEST(TextHelpers, TextBeforeAndAfterCutAtTheFirstSeparator) {
    // With no separator the whole text counts as the part before it and the part after is empty.
    // The cut is at the first separator, so a value may itself contain one, as "b=c" does.
    EXPECT_EQ(TextAfter("a=b=c", "="), "b=c");
    EXPECT_EQ(TextBefore("a=b=c", "="), "a");
    EXPECT_EQ(TextBefore("abc", "="), "abc");
    EXPECT_EQ(TextAfter("abc", "="), "");
    EXPECT_EQ(TextAfter("key::value", "::"), "value");
    EXPECT_EQ(IniLineKey("=x"), "");
    EXPECT_EQ(IniLineValue("name="), "");
}

TEST(TextHelpers, SplitOffKeepsTheRest) {
    std::string text = "one,two,three";
    EXPECT_EQ(SplitOff(text, ','), "one");
    EXPECT_EQ(text, "two,three");
    std::string last = "alone";
    // Without a separator the call takes everything and leaves the text empty, so a loop can keep
    // splitting until nothing remains.
    EXPECT_EQ(SplitOff(last, ','), "alone");
    EXPECT_EQ(last, "");
}

TEST(TextHelpers, SplitLinesHandlesLfCrLfAndEmptyLines) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\n\nb", {"a", "", "b"}}, {"", {}},           {"one\n", {"one"}},
        {"x\ry\nz", {"x\ry", "z"}},   {"\n\n", {"", ""}}, {"tail\r", {"tail\r"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextHelpers, UpperCaseTouchesAsciiLettersOnly) {
    // The curly quotes and accented letters of the game's fonts sit above 127 and stay.
    EXPECT_EQ(UpperCase("abc XYZ 09_\x92\xe9\xff"), "ABC XYZ 09_\x92\xe9\xff");
    // Evaluated while compiling, so UpperChar has to remain usable in constant expressions.
    static_assert(UpperChar('q') == 'Q' && UpperChar('[') == '[');
}

TEST(TextHelpers, PaddingStopsAtTheLength) {
    EXPECT_EQ(PadWithZeros("7", 3), "007");
    EXPECT_EQ(PadWithZeros("1234", 3), "1234");
    EXPECT_EQ(PadRight("ab", 5, "."), "ab...");
    EXPECT_EQ(PadLeft("ab", 5, "xy"), "xyxyab");  // whole pad texts, so it may overshoot
    EXPECT_EQ(PadLeft("ab", 5, ""), "ab");        // an empty pad cannot loop for ever
}

TEST(TextHelpers, MidOrEmptyAndSignedText) {
    // The start position counts from 1, so 2 begins at "b". A length past the end is cut, while a
    // negative length or a start beyond the text gives an empty string.
    EXPECT_EQ(MidOrEmpty("abcdef", 2, 3), "bcd");
    EXPECT_EQ(MidOrEmpty("abc", 2, 10), "bc");
    EXPECT_EQ(MidOrEmpty("abc", 2, -1), "");
    EXPECT_EQ(MidOrEmpty("abc", 9, 2), "");
    EXPECT_EQ(SignedText(5), "+5");
    EXPECT_EQ(SignedText(0), "0");
    EXPECT_EQ(SignedText(-3), "-3");
}

TEST(TextHelpers, FormatFixed) {
    const struct {
        float x;
        int d;
        std::string expected;
    } cases[] = {{3.14159f, 2, "3.14"}, {0.05f, 2, "0.05"}, {7.0f, 0, "7"}, {2.5f, 0, "3"}, {0.0f, 3, "0.000"}};
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.x, c.d), c.expected) << c.x;
}

TEST(TextHelpers, FormatNumberCutsGroupsAndAligns) {
    const struct {
        double x;
        int decimals, group, width;
        // The width covers the part before the point only: 12.5 with width 3 and one decimal fills
        // 3 + 1 + 1 = 5 characters. A number that does not fit becomes "Error", of which the last
        // characters that fit are kept, so a field of 3 shows "ror".
        std::string expected;
    } cases[] = {
        {1234567.891, 2, 3, 0, "1,234,567.89"},
        {5, 0, 3, 4, "   5"},
        {0.29, 2, 0, 0, "0.29"},   // cut from the shortest exact form, not from 0.2899999...
        {1.999, 2, 0, 0, "1.99"},  // cut, not rounded
        {123, 0, 3, 0, "123"},
        {1234, 0, 3, 0, "1,234"},
        {5, 3, 0, 0, "5.000"},
        {123456, 0, 0, 3, "ror"},  // too long for the field: "Error", cut to the field
        {12.5, 1, 0, 3, " 12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.x, c.decimals, c.group, c.width), c.expected) << c.x;
}

TEST(TextHelpers, ParseIntReadsLikeThePlatform) {
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {" -12", -12}, {"$1F", 31},   {"%101", 5}, {"12abc", 12}, {"", 0},      {"abc", 0},
        {"+7", 7},     {"-$10", -16}, {"%102", 2}, {"$", 0},      {"  40", 40}, {"250", 250},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextHelpers, ParseIntWrapsIn32Bits) {
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"2147483648", INT_MIN},
        {"4294967297", 1},
        {"$FFFFFFFF", -1},
        {"-2147483649", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

// The integer readers share this prefix; what it leaves is where each reader's digits start.
TEST(TextHelpers, IntegerPrefixTakesBlanksOneSignAndOneBaseMark) {
    const struct {
        std::string text;
        bool negative;
        unsigned base;
        std::size_t digits;
    } cases[] = {
        {"12", false, 10, 0},   {" \t-$1F", true, 16, 4},
        {"+%101", false, 2, 2}, {"- 5", true, 10, 1},  // no blanks after the sign
        {"+-5", false, 10, 1},                         // one sign only
        {"$%1", false, 16, 1},                         // one base mark only
        {"", false, 10, 0},
    };
    for (const auto& c : cases) {
        const TIntegerPrefix prefix = ScanIntegerPrefix(c.text);
        EXPECT_EQ(prefix.negative, c.negative) << '"' << c.text << '"';
        EXPECT_EQ(prefix.base, c.base) << '"' << c.text << '"';
        EXPECT_EQ(prefix.digits, c.digits) << '"' << c.text << '"';
    }
}

TEST(TextHelpers, ArraySlicesAndRemovals) {
    const TextArray source = {"a", "b", "c", "d"};
    TextArray target = {"old"};
    // Both bounds are included and items keep their index from the source, so places before the
    // start are filled with empty strings. The old contents of the target are dropped. An end of
    // -1 means the last item, and an end before the start leaves the target empty.
    CopyArraySlice(source, target, 1, 2);
    EXPECT_EQ(target, (TextArray{"", "b", "c"}));
    CopyArraySlice(source, target, 2, -1);
    EXPECT_EQ(target, (TextArray{"", "", "c", "d"}));
    CopyArraySlice(source, target, 3, 1);
    EXPECT_TRUE(target.empty());
    EXPECT_EQ(ArrayRemoveRange(source, 1, 2), (TextArray{"a", "d"}));
    EXPECT_EQ(ListIndexOfString(source, "c"), 2);
    EXPECT_EQ(ListIndexOfString(source, "C"), -1);
}

}  // namespace
