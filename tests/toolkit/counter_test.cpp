/*
 * Checks the timers that are driven by one Manage call per tick of 5 ms: the countdown, the list
 * of countdowns and the phased animation. Most checks count the calls up to the first one that
 * returns 1 and compare that with the length in milliseconds. A countdown cuts its length to whole
 * ticks, while an animation keeps the fraction, so the same 7 ms ends after one tick in the first
 * and two in the second. An animation's counter runs down from the phase length, unless it is
 * created in reverse.
 */
#include <gtest/gtest.h>

#include "framework/toolkit/animation.h"
#include "framework/toolkit/counter.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

class CounterTest : public ToolkitFixture {};

// Ticks until Manage first returns 1 (0 when it never does within the limit).
template <typename T>
int TicksToFirstEnd(T& timer, int limit = 10000) {
    // Counting starts at 1, so the result is the number of Manage calls made, including the one
    // that ended the timer.
    for (int tick = 1; tick <= limit; ++tick) {
        if (timer.Manage() == 1) return tick;
    }
    return 0;
}

TEST_F(CounterTest, CountdownEndsOnTheTickItsWholeLengthRunsOut) {
    struct Case {
        int ms;
        int ticks;
    };
    // 500 ms is 100 ticks of 5 ms; 7 ms is 1.4 ticks, cut to 1.
    for (const Case& c : {Case{500, 100}, Case{7, 1}, Case{1000, 200}, Case{10, 2}}) {
        auto counter = TCounter::Create(c.ms, 1);
        EXPECT_EQ(counter->CounterLength, c.ticks) << c.ms;
        EXPECT_EQ(TicksToFirstEnd(*counter), c.ticks) << c.ms;
        EXPECT_EQ(counter->Active, 0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(counter->Manage(), 0) << "ended counters stay quiet";
        // Activate restores the full length as well as the active state, so the second run takes
        // as many ticks as the first.
        counter->Activate();
        EXPECT_EQ(TicksToFirstEnd(*counter), c.ticks) << "activate restarts it";
    }
}

TEST_F(CounterTest, CountdownNotActivatedNeverEnds) {
    // The second argument leaves the counter inactive. Its 100 ticks would have run out well
    // within the 500 allowed.
    auto counter = TCounter::Create(500, 0);
    EXPECT_EQ(TicksToFirstEnd(*counter, 500), 0);
}

TEST_F(CounterTest, CounterListRemovesEndedCountersOnlyWhenAsked) {
    TCounterList list;
    list.AddNew(10);   // 2 ticks
    list.AddNew(100);  // 20 ticks
    // The argument 1 asks the list to drop ended counters. After two ticks the 10 ms one is gone
    // and the 100 ms one remains.
    list.Manage(1);
    list.Manage(1);
    EXPECT_EQ(list.Items.size(), 1u);
    TCounterList keep;
    keep.AddNew(5);
    // A 5 ms counter ends on this very tick, yet it stays in the list because removal was not
    // asked for.
    keep.Manage(0);
    EXPECT_EQ(keep.Items.size(), 1u);
}

TEST_F(CounterTest, AnimationPhaseEndsFollowTheFractionalLengths) {
    struct Case {
        const char* what;
        int ms;
        int extraPhase;  // 0: none
        int firstEnd;
        int secondEnd;  // 0: finished after the first
    };
    // With 7 ms the counter starts at 1.4, stands at 0.4 after one tick and passes zero on the
    // second.
    const Case cases[] = {
        {"one phase of 600 ms", 600, 0, 120, 0},
        {"1.4 ticks is not truncated", 7, 0, 2, 0},
        {"two phases 2000 + 1000 ms", 2000, 1000, 400, 200},
    };
    for (const Case& c : cases) {
        auto anim = TAnimation::Create(c.ms, 0, 0, 0);
        if (c.extraPhase != 0) anim->AddPhase(c.extraPhase);
        anim->Start();
        EXPECT_EQ(TicksToFirstEnd(*anim), c.firstEnd) << c.what;
        if (c.secondEnd != 0) {
            EXPECT_EQ(anim->Finished, 0) << c.what;
            EXPECT_EQ(anim->CurrentPhase, 1) << c.what;
            // The second phase begins with its own full length, 1000 / 5 = 200 ticks, and nothing
            // of it is used up by the tick that ended the first.
            EXPECT_FLOAT_EQ(anim->Counter, 200.0f) << c.what;
            EXPECT_EQ(TicksToFirstEnd(*anim), c.secondEnd) << c.what;
        }
        EXPECT_EQ(anim->Finished, 1) << c.what;
        EXPECT_EQ(anim->Active, 0) << c.what;
        // A finished animation goes back to its first phase but reads as run out, not as about to
        // start.
        EXPECT_EQ(anim->CurrentPhase, 0) << c.what;
        EXPECT_FLOAT_EQ(anim->GetRatio(), 0.0f) << c.what;
    }
}

TEST_F(CounterTest, AnimationLeftActiveParksAtItsEnd) {
    // The second argument keeps the animation active after its end.
    auto anim = TAnimation::Create(600, 1, 0, 0);
    anim->Start();
    EXPECT_EQ(TicksToFirstEnd(*anim), 120);
    EXPECT_EQ(anim->Finished, 1);
    EXPECT_EQ(anim->Active, 1);
    EXPECT_FLOAT_EQ(anim->GetRatio(), 0.0f);
    EXPECT_EQ(anim->Manage(), 1) << "a parked animation passes its end again";

    // A reverse animation counts up. Its 100 ms are 20 ticks, and reaching 20 is not yet the end,
    // so it takes a 21st tick; the ratio is still held at 1.
    auto reverse = TAnimation::Create(100, 1, 1, 0);
    reverse->Start();
    EXPECT_EQ(TicksToFirstEnd(*reverse), 21) << "reverse ends once above the length";
    EXPECT_FLOAT_EQ(reverse->GetRatio(), 1.0f);
}

TEST_F(CounterTest, AnimationRatiosOverAPhase) {
    auto anim = TAnimation::Create(500, 0, 0, 0);  // 100 ticks
    anim->Start();
    EXPECT_FLOAT_EQ(anim->GetRatio(), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetRatioInvSine(), 0.0f);
    for (int i = 0; i < 50; ++i) anim->Manage();
    EXPECT_FLOAT_EQ(anim->GetRatio(), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetRatioInv(), 0.5f);
    // Half way, the plain sine covers a quarter turn: sin(0.5 * 90 degrees) = 0.7071. The 180 form
    // is an S-curve from 0 to 1 and passes 0.5 here.
    EXPECT_NEAR(anim->GetRatioSine(), 0.70710678f, 1e-6);
    EXPECT_NEAR(anim->GetRatioSine180(), 0.5f, 1e-6);
    EXPECT_NEAR(anim->GetRatioInvSine180(), 0.5f, 1e-6);
    for (int i = 0; i < 25; ++i) anim->Manage();
    // After 75 of 100 ticks the ratio is 0.25, and the S-curve gives 0.5 + 0.5 * sin(-45 degrees),
    // about 0.146.
    EXPECT_NEAR(anim->GetRatioSine180(), 0.5f + 0.5f * -0.70710678f, 1e-6);
}

TEST_F(CounterTest, AnimationStartResetAndStop) {
    auto anim = TAnimation::Create(500, 0, 0, 0);
    anim->Start();
    for (int i = 0; i < 30; ++i) anim->Manage();
    anim->Start();
    EXPECT_FLOAT_EQ(anim->Counter, 70.0f) << "Start keeps a running counter";
    anim->Reset();
    EXPECT_FLOAT_EQ(anim->Counter, 100.0f) << "Reset restarts from the full length";

    auto cycling = TAnimation::Create(500, 0, 0, 1);
    cycling->AddPhase(100);
    cycling->Start();
    for (int i = 0; i < 30; ++i) cycling->Manage();
    // Stopping a cycling animation rewinds it to the first phase at full length and leaves it
    // running. One that does not cycle is finished by Stop instead, as checked below.
    cycling->Stop();
    EXPECT_EQ(cycling->Active, 1);
    EXPECT_EQ(cycling->CurrentPhase, 0);
    EXPECT_FLOAT_EQ(cycling->Counter, 100.0f);

    auto once = TAnimation::Create(500, 0, 0, 0);
    once->Start();
    once->Stop();
    EXPECT_EQ(once->Finished, 1);
    EXPECT_EQ(once->Active, 0);
}

TEST_F(CounterTest, AnimationPhaseLimitAndZeroLength) {
    auto anim = TAnimation::Create(5, 0, 0, 0);
    // With the phase from Create this asks for 61 phases. Those beyond the limit are ignored.
    for (int i = 0; i < 60; ++i) anim->AddPhase(5);
    EXPECT_EQ(anim->TotalPhases, TAnimation::MAX_PHASES);

    auto empty = TAnimation::Create(0, 0, 0, 0);
    empty->Start();
    // The ratio divides by the phase length, so a length of 0 needs an answer of its own.
    EXPECT_FLOAT_EQ(empty->GetRatio(), 0.0f) << "a phase of no length reads as finished";
    EXPECT_EQ(empty->Manage(), 1);
    EXPECT_EQ(empty->Finished, 1);
}

TEST_F(CounterTest, AnimationFrameRunsForwardInTime) {
    auto anim = TAnimation::Create(500, 0, 0, 0);  // 100 ticks
    anim->Start();
    std::vector<int> frames;
    for (int tick = 0; tick < 100; ++tick) {
        // The frame is read before Manage, so entry i belongs to a counter of 100 - i. Four frames
        // share 100 ticks, 25 each: at counter 76 the elapsed part is 0.24 * 4 = 0.96, still frame
        // 0, and at 75 it is exactly 1.
        frames.push_back(anim->GetAnimFrame(4));
        anim->Manage();
    }
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[24], 0);  // counter 76
    EXPECT_EQ(frames[25], 1);  // counter 75
    EXPECT_EQ(frames[74], 2);  // counter 26
    EXPECT_EQ(frames[75], 3);  // counter 25
    EXPECT_EQ(frames[99], 3);
}

}  // namespace
