// The number tally's odometer steps and the typewriter text.
#include <gtest/gtest.h>

#include "framework/toolkit/animation.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/writing_animation.h"
#include "widget_test_support.h"

namespace {

class TallyTest : public widgets_test::WidgetTest {
protected:
    // The values shown after each step, until Manage reports the end (at most `limit` ticks).
    std::vector<int> Steps(TFastTally& tally, int limit, int* endTick = nullptr) {
        std::vector<int> shown;
        // Starting from the current value keeps the start itself out of the list; only changes are
        // recorded.
        int last = tally.value;
        for (int tick = 1; tick <= limit; ++tick) {
            const int ended = tally.Manage();
            if (tally.value != last) {
                shown.push_back(tally.value);
                last = tally.value;
            }
            // Tested after the value is recorded, so a last step made on the end tick is still in
            // the list. If the limit runs out first, endTick is left untouched.
            if (ended) {
                if (endTick) *endTick = tick;
                break;
            }
        }
        return shown;
    }
};

TEST_F(TallyTest, StepRule) {
    TFastTally tally;
    // The step is a number made of ones, with another one added once the distance passes a power
    // of ten: 10 still steps by 1 and 12 by 11, 100 by 11 and 101 by 111. A distance of 0 gives no
    // step.
    const std::pair<int, int> cases[] = {{1, 1},    {0, 0},     {2, 1},     {9, 1},      {10, 1},     {12, 11},
                                         {100, 11}, {101, 111}, {345, 111}, {1000, 111}, {1001, 1111}};
    for (const auto& [n, step] : cases) EXPECT_EQ(tally.BunchaOnes(n), step) << n;
    // Only the sign is taken from dif; the size comes from the argument.
    tally.dif = -5;
    EXPECT_EQ(tally.BunchaOnes(1), -1);
    EXPECT_EQ(tally.BunchaOnes(100), -11);
}

// The step is worked out afresh from the distance left: 345, 234 and 123 each give 111, then 12
// gives 11 and 1 gives 1. Five steps at 12 ticks each end on tick 60.
TEST_F(TallyTest, CountsUpInFiveSteps) {
    auto tally = TFastTally::Create(0, 345, 60);
    tally->Start();
    int endTick = 0;
    EXPECT_EQ(Steps(*tally, 1000, &endTick), (std::vector<int>{111, 222, 333, 344, 345}));
    EXPECT_EQ(endTick, 60) << "one step every 12 ticks";
    // The end is reported once; later calls return 0 and leave the value alone.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(tally->Manage(), 0);
    EXPECT_EQ(tally->value, 345);
}

// A distance of 101 steps by 111 and lands 10 past the target. A distance of 10 steps by 1, so the
// way back takes ten single steps.
TEST_F(TallyTest, OvershootsThenCountsBack) {
    auto tally = TFastTally::Create(0, 101, 60);
    tally->Start();
    std::vector<int> expected = {111};
    for (int v = 110; v >= 101; --v) expected.push_back(v);
    EXPECT_EQ(Steps(*tally, 10000), expected);
}

TEST_F(TallyTest, CountsDown) {
    auto tally = TFastTally::Create(500, 200, 60);
    tally->Start();
    // The distances 300 and 189 step by 111. From 78 down to 12 the step is 11, which reaches 201,
    // and the last step is 1.
    std::vector<int> expected = {389, 278};
    for (int v = 267; v >= 201; v -= 11) expected.push_back(v);
    expected.push_back(200);
    EXPECT_EQ(Steps(*tally, 10000), expected);
}

// Equal ends are not noticed by Start: the tally waits for its first firing on tick 12 and ends
// there without a step.
TEST_F(TallyTest, EqualEndsEndsAtTheFirstFiring) {
    auto tally = TFastTally::Create(70, 70, 60);
    tally->Start();
    int endTick = 0;
    EXPECT_TRUE(Steps(*tally, 100, &endTick).empty());
    EXPECT_EQ(endTick, 12);
    EXPECT_EQ(tally->value, 70);
}

TEST_F(TallyTest, NotStartedOrKilledDoesNothing) {
    auto idle = TFastTally::Create(0, 345, 60);
    // Well past tick 12, where a started tally with the same 60 would have made its first step.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(idle->Manage(), 0);
    EXPECT_EQ(idle->value, 0);
    idle->Kill();
    idle->Start();
    EXPECT_EQ(idle->Manage(), 0);
}

// ---- typewriter ----

TEST_F(TallyTest, TypewriterRevealsOneCharacterPerPhase) {
    // A delay of 35 comes to 7 ticks per character. One character is visible from the start, so
    // the other four appear on ticks 7, 14, 21 and 28, and the last reveal also reports the end.
    auto line = TWritingAnimation::Create("Hello", 35, 1, nullptr, 0, 1);
    line->Start();
    EXPECT_EQ(line->VisibleText(), "H");
    std::vector<int> reveals;
    int done = 0;
    for (int tick = 1; tick <= 40 && !done; ++tick) {
        const int before = line->textpos;
        done = line->Manage();
        if (line->textpos != before) reveals.push_back(tick);
    }
    EXPECT_EQ(reveals, (std::vector<int>{7, 14, 21, 28}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(line->VisibleText(), "Hello");
}

// The textpos here is the one expected straight after Start, before any tick.
struct SkipCase {
    std::string text;
    int textpos;
};

TEST_F(TallyTest, LeadingSpaces) {
    // Start passes over leading spaces but stops one short of the full length, so in every row at
    // least one character is left for Manage to reveal.
    const SkipCase cases[] = {
        {"  ab", 3},               // both spaces and the first letter
        {"   x", 3},               // every space shown, the last character hidden
        {"x", 0},                  // one character: nothing shown yet
        {"ab", 1},   {" \tb", 2},  // only the space counts as a space
    };
    for (const auto& c : cases) {
        auto line = TWritingAnimation::Create(c.text, 35, 1, nullptr, 0, 1);
        line->Start();
        EXPECT_EQ(line->textpos, c.textpos) << "'" << c.text << "'";
    }
}

TEST_F(TallyTest, OneCharacterCompletesOnTheFirstReveal) {
    auto line = TWritingAnimation::Create("x", 35, 1, nullptr, 0, 1);
    line->Start();
    int done = 0;
    // Each tick overwrites done, so the check below sees the answer of tick 7, when textpos goes
    // from 0 to the full length of 1.
    for (int tick = 1; tick <= 7; ++tick) done = line->Manage();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(line->VisibleText(), "x");
}

// With no character to reveal there is no completing reveal, so code that waits for a 1 would wait
// forever on an empty text.
TEST_F(TallyTest, EmptyTextNeverCompletes) {
    auto line = TWritingAnimation::Create("", 35, 0, nullptr, 0, 1);
    line->Start();
    for (int tick = 0; tick < 100; ++tick) EXPECT_EQ(line->Manage(), 0);
    EXPECT_EQ(line->VisibleText(), "");
}

// Skipping also swallows the end report: Manage returns 0 afterwards, so the caller that skips has
// to treat the line as finished itself.
TEST_F(TallyTest, SkipToEndShowsAllAndStops) {
    auto line = TWritingAnimation::Create("Hello there", 35, 1, nullptr, 0, 0);
    line->Start();
    line->SkiptoEndofLine();
    EXPECT_EQ(line->VisibleText(), "Hello there");
    for (int tick = 0; tick < 50; ++tick) EXPECT_EQ(line->Manage(), 0);
    EXPECT_EQ(line->textpos, 11);
}

// The start position 9 is already past the length 3, so the end is never reached by a reveal,
// while VisibleText still gives just the three characters.
TEST_F(TallyTest, StartBeyondTheTextNeverCompletes) {
    auto line = TWritingAnimation::Create("abc", 5, 9, nullptr, 0, 0);
    line->Start();
    for (int tick = 0; tick < 20; ++tick) EXPECT_EQ(line->Manage(), 0);
    EXPECT_EQ(line->VisibleText(), "abc");
}

TEST_F(TallyTest, FiniedTypewriterDoesNothing) {
    auto line = TWritingAnimation::Create("abc", 5, 0, nullptr, 0, 0);
    line->Start();
    line->Fini();
    EXPECT_EQ(line->Manage(), 0);
    EXPECT_EQ(line->Start(), 0);
    // The first Start moved the position from 0 to 1; after Fini neither Manage nor a second Start
    // changes it.
    EXPECT_EQ(line->textpos, 1);
}

TEST_F(TallyTest, WritingTextDrawsTheVisiblePart) {
    // Start is not called, so the three characters drawn come from the start position given to
    // Create.
    auto line = TWritingAnimation::Create("Hello", 35, 3, nullptr, 0, 0);
    graphics_.ClearCalls();
    line->WritingText(10, 20, nullptr, 0, 0, 0, 0, 0);
    const auto* call = graphics_.Last("DrawText");
    // Ends the test if nothing was drawn, since the next line reads through the pointer.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text, "Hel");
}

}  // namespace
