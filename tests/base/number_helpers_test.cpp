/*
 * Checks the rounding, clamping, easing, time and random helpers, a point-in-quad test, and the
 * musical ratios and channel stop of the audio helpers. The cases sit mostly at the limits:
 * halves, zero, negative numbers and empty ranges.
 */
#include "framework/base/number_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/audio_helpers.h"
#include "framework/base/geometry_helpers.h"
#include "platform/fake/fake_audio.h"

namespace {

TEST(NumberHelpers, RoundToIntSendsHalvesUp) {
    const struct {
        float x;
        // Halves go up towards positive infinity, so -2.5 becomes -2, not -3. For 0.49999997 a
        // float sum with 0.5 would itself round to 1.0 and give 1, so the result of 0 guards
        // against adding in single precision.
        int expected;
    } cases[] = {{2.5f, 3}, {-2.5f, -2}, {2.49f, 2}, {-0.5f, 0}, {0.49999997f, 0}, {7.0f, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
}

TEST(NumberHelpers, NextPowerOfTwo) {
    const struct { int n, expected; } cases[] = {{129, 256}, {128, 128}, {1, 1}, {0, 1}, {-7, 1}, {3, 4}, {1000, 1024}};
    for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c.n), c.expected) << c.n;
}

TEST(NumberHelpers, ClampPercent) {
    const struct { int in, out; } cases[] = {{130, 100}, {-4, 0}, {55, 55}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        int v = c.in;
        ClampPercent(v);
        EXPECT_EQ(v, c.out) << c.in;
    }
}

TEST(NumberHelpers, SineEaseIsFlatAtBothEnds) {
    EXPECT_NEAR(SineEase(0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(SineEase(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(SineEase(1.0f), 1.0f, 1e-6);
    EXPECT_LT(SineEase(0.05f), 0.05f);
}

TEST(NumberHelpers, MillisecsToMinSecKeepsTheSign) {
    int m = 0, s = 0;
    // 125500 ms is 125 whole seconds, hence 2 minutes and 5 seconds, with the half second dropped.
    // Negative times carry the sign in both parts, so -61 seconds gives -1 and -1.
    MillisecsToMinSec(125500.0f, m, s);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 5);
    MillisecsToMinSec(-61000.0f, m, s);
    EXPECT_EQ(m, -1);
    EXPECT_EQ(s, -1);
}

TEST(NumberHelpers, NumberShortcuts) {
    // The tolerance itself is outside, as 0.1 against 0.1 shows, yet an exact zero still counts
    // with a tolerance of 0.
    EXPECT_EQ(NearZero(0.0, 0.0), 1);
    EXPECT_EQ(NearZero(0.05, 0.1), 1);
    EXPECT_EQ(NearZero(0.1, 0.1), 0);
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_FLOAT_EQ(RoundToDecimals(1.256f, 2), 1.26f);
    EXPECT_FLOAT_EQ(RoundToDecimals(1.5f, -1), 2.0f);  // no division by zero
    EXPECT_EQ(RuntimeRand(4, 3), 4);                   // an empty range does not divide by zero
    for (int i = 0; i < 50; ++i) {
        const int r = RuntimeRand(2, 5);
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 5);
    }
}

TEST(GeometryHelpers, PointInQuadExcludesEdges) {
    // Clockwise on screen (y downwards): top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(PointInQuad(5, 5, 0, 0, 10, 0, 10, 10, 0, 10), 1);
    EXPECT_EQ(PointInQuad(0, 5, 0, 0, 10, 0, 10, 10, 0, 10), 0);
    EXPECT_EQ(PointInQuad(11, 5, 0, 0, 10, 0, 10, 10, 0, 10), 0);
}

TEST(AudioHelpers, ScaleDegreeRatioFollowsTheMajorScale) {
    // Semitones above the root for each step; seven steps make an octave, so degree 7 gives 12
    // semitones and a ratio of 2, and degree 14 gives 24 and a ratio of 4.
    const int semitones[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
    for (int d = 0; d < 15; ++d) {
        EXPECT_NEAR(ScaleDegreeRatio(d), std::pow(2.0, semitones[d] / 12.0), 1e-5) << d;
    }
    EXPECT_NEAR(ScaleDegreeRatio(4), 1.498, 0.001);
    EXPECT_NEAR(SemitoneRatio(12), 2.0, 1e-6);
}

TEST(AudioHelpers, StopChannelIfAnyStopsARealChannelAndIgnoresNone) {
    platform::fake::FakeAudio audio;
    auto channel = audio.AllocChannel();
    StopChannelIfAny(channel);
    EXPECT_EQ(audio.Count("stop"), 1);
    StopChannelIfAny(nullptr);
    EXPECT_EQ(audio.Count("stop"), 1);
}

}  // namespace
