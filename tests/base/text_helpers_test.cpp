#include "framework/base/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/error_log.h"
#include "platform/fake/fake_audio.h"
#include "platform/stream.h"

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

TEST(TextHelpers, TextBeforeAndAfterCutAtTheFirstSeparator) {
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
    EXPECT_EQ(SplitOff(last, ','), "alone");
    EXPECT_EQ(last, "");
}

TEST(TextHelpers, SplitLinesHandlesLfCrLfAndEmptyLines) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\n\nb", {"a", "", "b"}},
        {"", {}},
        {"one\n", {"one"}},
        {"x\ry\nz", {"x\ry", "z"}},
        {"\n\n", {"", ""}},
        {"tail\r", {"tail\r"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextHelpers, PaddingStopsAtTheLength) {
    EXPECT_EQ(PadWithZeros("7", 3), "007");
    EXPECT_EQ(PadWithZeros("1234", 3), "1234");
    EXPECT_EQ(PadRight("ab", 5, "."), "ab...");
    EXPECT_EQ(PadLeft("ab", 5, "xy"), "xyxyab");  // whole pad texts, so it may overshoot
    EXPECT_EQ(PadLeft("ab", 5, ""), "ab");        // an empty pad cannot loop for ever
}

TEST(TextHelpers, MidOrEmptyAndSignedText) {
    EXPECT_EQ(MidOrEmpty("abcdef", 2, 3), "bcd");
    EXPECT_EQ(MidOrEmpty("abc", 2, 10), "bc");
    EXPECT_EQ(MidOrEmpty("abc", 2, -1), "");
    EXPECT_EQ(MidOrEmpty("abc", 9, 2), "");
    EXPECT_EQ(SignedText(5), "+5");
    EXPECT_EQ(SignedText(0), "0");
    EXPECT_EQ(SignedText(-3), "-3");
}

TEST(TextHelpers, RoundToIntSendsHalvesUp) {
    const struct {
        float x;
        int expected;
    } cases[] = {{2.5f, 3}, {-2.5f, -2}, {2.49f, 2}, {-0.5f, 0}, {0.49999997f, 0}, {7.0f, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
}

TEST(TextHelpers, NextPowerOfTwo) {
    const struct {
        int n, expected;
    } cases[] = {{129, 256}, {128, 128}, {1, 1}, {0, 1}, {-7, 1}, {3, 4}, {1000, 1024}};
    for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c.n), c.expected) << c.n;
}

TEST(TextHelpers, ClampPercent) {
    const struct {
        int in, out;
    } cases[] = {{130, 100}, {-4, 0}, {55, 55}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        int v = c.in;
        ClampPercent(v);
        EXPECT_EQ(v, c.out) << c.in;
    }
}

TEST(TextHelpers, ScaleDegreeRatioFollowsTheMajorScale) {
    const int semitones[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
    for (int d = 0; d < 15; ++d) {
        EXPECT_NEAR(ScaleDegreeRatio(d), std::pow(2.0, semitones[d] / 12.0), 1e-5) << d;
    }
    EXPECT_NEAR(ScaleDegreeRatio(4), 1.498, 0.001);
    EXPECT_NEAR(SemitoneRatio(12), 2.0, 1e-6);
}

TEST(TextHelpers, SineEaseIsFlatAtBothEnds) {
    EXPECT_NEAR(SineEase(0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(SineEase(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(SineEase(1.0f), 1.0f, 1e-6);
    EXPECT_LT(SineEase(0.05f), 0.05f);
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
        std::string expected;
    } cases[] = {
        {1234567.891, 2, 3, 0, "1,234,567.89"},
        {5, 0, 3, 4, "   5"},
        {0.29, 2, 0, 0, "0.29"},  // cut from the shortest exact form, not from 0.2899999...
        {1.999, 2, 0, 0, "1.99"}, // cut, not rounded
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
        {" -12", -12}, {"$1F", 31}, {"%101", 5}, {"12abc", 12}, {"", 0}, {"abc", 0},
        {"+7", 7},     {"-$10", -16}, {"%102", 2}, {"$", 0},      {"  40", 40}, {"250", 250},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextHelpers, MillisecsToMinSecKeepsTheSign) {
    int m = 0, s = 0;
    MillisecsToMinSec(125500.0f, m, s);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 5);
    MillisecsToMinSec(-61000.0f, m, s);
    EXPECT_EQ(m, -1);
    EXPECT_EQ(s, -1);
}

TEST(TextHelpers, PointInQuadExcludesEdges) {
    // Clockwise on screen (y downwards): top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(PointInQuad(5, 5, 0, 0, 10, 0, 10, 10, 0, 10), 1);
    EXPECT_EQ(PointInQuad(0, 5, 0, 0, 10, 0, 10, 10, 0, 10), 0);
    EXPECT_EQ(PointInQuad(11, 5, 0, 0, 10, 0, 10, 10, 0, 10), 0);
}

TEST(TextHelpers, NumberShortcuts) {
    EXPECT_EQ(NearZero(0.0, 0.0), 1);
    EXPECT_EQ(NearZero(0.05, 0.1), 1);
    EXPECT_EQ(NearZero(0.1, 0.1), 0);
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_FLOAT_EQ(RoundToDecimals(1.256f, 2), 1.26f);
    EXPECT_FLOAT_EQ(RoundToDecimals(1.5f, -1), 2.0f);  // no division by zero
    EXPECT_EQ(RuntimeRand(4, 3), 4);                    // an empty range does not divide by zero
    for (int i = 0; i < 50; ++i) {
        const int r = RuntimeRand(2, 5);
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 5);
    }
}

TEST(TextHelpers, ArraySlicesAndRemovals) {
    const TextArray source = {"a", "b", "c", "d"};
    TextArray target = {"old"};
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

TEST(TextHelpers, SectionReadersStopAtTheNextHeader) {
    const TextArray lines = {"[ONE]", "a", "b", "[TWO]", "c"};
    int pos = 1;
    EXPECT_EQ(ReadSectionLines(lines, pos), (TextArray{"a", "b"}));
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(NextArrayLine(lines, pos), "[TWO]");
    EXPECT_EQ(pos, 4);
    pos = 9;
    EXPECT_EQ(NextArrayLine(lines, pos), "");
    EXPECT_EQ(pos, 10);

    const std::string text = "x\r\ny\r\n[NEXT]\r\nz";
    auto stream = platform::OpenMemoryStream(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::string line;
    EXPECT_EQ(ReadStreamSection(*stream, line), (TextArray{"x", "y"}));
    EXPECT_EQ(line, "[NEXT]");
    // The stream ends without a header: the last line is collected too.
    EXPECT_EQ(ReadStreamSection(*stream, line), (TextArray{"z"}));
    EXPECT_EQ(line, "z");
}

TEST(TextHelpers, CheckSectionHeaderUpperCasesTheLineOnly) {
    const int saved = ErrorsInGame;
    ErrorsInGame = 0;  // the report then throws instead of ending the program
    EXPECT_NO_THROW(CheckSectionHeader("TEXT", "[text]"));
    try {
        CheckSectionHeader("TEXT", "[other]");
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[TEXT] header hot found");
    }
    EXPECT_THROW(CheckSectionHeader("text", "[text]"), std::runtime_error);
    ErrorsInGame = saved;
}

}  // namespace

TEST(TextHelpers, StopChannelIfAnyStopsARealChannelAndIgnoresNone) {
    platform::fake::FakeAudio audio;
    auto channel = audio.AllocChannel();
    StopChannelIfAny(channel);
    EXPECT_EQ(audio.Count("stop"), 1);
    StopChannelIfAny(nullptr);
    EXPECT_EQ(audio.Count("stop"), 1);
}
