/*
 * Checks the platform's random draws in two ways: from a generator under fixed seeds, and from a
 * script that a fake plays back. The draw functions take no generator argument, so the tests share
 * one hidden state. For that reason the tests of seeded draws begin by seeding, and the fakes are
 * scoped to the test that declares them.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_random.h"

namespace platform {
namespace {

TEST(Random, DrawsCoverBothBoundsInEitherOrder) {
    SeedRandom(1234);
    struct Case {
        int a, b;
    };
    for (Case c : {Case{1, 6}, Case{6, 1}, Case{-3, 3}, Case{0, 1}, Case{1, 0}, Case{5, 5}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Rand(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        // The asserts above keep strays out, so the count alone proves that every value came up:
        // {-3, 3} needs 3 - (-3) + 1 = 7 of them.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1));
    }
}

TEST(Random, OneArgumentDrawsFromOneToN) {
    SeedRandom(99);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Rand(4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(Random, WholeIntRangeDoesNotOverflow) {
    SeedRandom(5);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // This range holds 2^32 values, a width that does not fit in a 32-bit int.
        int v = Rand(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, UniformDrawsStayBelowOne) {
    SeedRandom(7);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        double d = Rnd();
        float f = RndFloat();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        double r = Rnd(10.0, 20.0);
        ASSERT_GE(r, 10.0);
        ASSERT_LT(r, 20.0);
        sum += d;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, ReseedFromClockAfterASeedDoesNothing) {
    ScopedFakeClock clock(1000);
    SeedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(Rand(1, 1000000));
    SeedRandom(42);
    clock->Advance(5);
    // The clock has moved since it was created, so a reseed here would have a new time to work
    // from and could break the match with the first eight draws.
    SeedRandomFromClock();  // the game asks before many rolls; the sequence must go on
    std::vector<int> again;
    for (int i = 0; i < 8; ++i) again.push_back(Rand(1, 1000000));
    EXPECT_EQ(first, again);
}

TEST(FakeRandomSource, PlaysTheScriptInsideTheBounds) {
    ScopedFakeRandom fake;
    fake->PushInts({3, 99, -5});
    fake->PushUnits({0.25});
    EXPECT_EQ(Rand(1, 6), 3);
    EXPECT_EQ(Rand(6, 1), 6);  // clamped into the bounds
    // The scripted -5 is raised to the lower bound.
    EXPECT_EQ(Rand(1, 6), 1);
    EXPECT_EQ(Rand(2, 6), 2);  // script used up: the lower bound
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.0);
    ASSERT_EQ(fake->int_calls.size(), 4u);
    EXPECT_EQ(fake->int_calls[1], std::make_pair(1, 6));  // bounds arrive in order
}

}  // namespace
}  // namespace platform
