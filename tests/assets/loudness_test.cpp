// The levelling every track and line goes through, on small made-up sounds: the limiter keeps
// every sample under its ceiling and leaves the rest alone, a loop is levelled as a circle, and
// the seam measure tells a clean join from a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "loudness.h"

namespace {

// A stereo sine tone.
assetgen::Audio Tone(double hz, double seconds, double amplitude, int rate = 32000) {
    assetgen::Audio a;
    a.rate = rate;
    a.channels = 2;
    const long n = std::lround(seconds * rate);
    for (long i = 0; i < n; ++i) {
        const float v = float(amplitude * std::sin(2 * M_PI * hz * double(i) / rate));
        a.samples.push_back(v);
        a.samples.push_back(v);
    }
    return a;
}

float Peak(const assetgen::Audio& a, std::size_t fromFrame, std::size_t toFrame) {
    float p = 0;
    for (std::size_t i = fromFrame * 2; i < toFrame * 2; ++i) p = std::max(p, std::fabs(a.samples[i]));
    return p;
}

}  // namespace

// A loud burst at the start, the middle or the end of a quiet tone: the burst is held under the
// ceiling, and two seconds away from it the tone is as it was. Read as a circle, a burst at the
// end still holds the gain down over the first samples, where the loop goes on after it.
TEST(Levelling, TheLimiterHoldsABurstUnderItsCeilingAndLeavesTheRestAlone) {
    struct Case {
        double burstAt;  // seconds into a 4 s tone
        bool circular;
    };
    const Case cases[] = {{0.0, false}, {2.0, false}, {3.9, false}, {0.0, true}, {2.0, true}, {3.9, true}};
    for (const Case& c : cases) {
        assetgen::Audio a = Tone(220, 4.0, 0.2);
        const std::size_t from = std::size_t(c.burstAt * a.rate), to = from + std::size_t(0.1 * a.rate);
        for (std::size_t i = from * 2; i < to * 2; ++i) a.samples[i] *= 4.5f;  // 0.9
        const assetgen::Audio before = a;
        assetgen::LimitPeaks(a, 0.5, c.circular);
        EXPECT_LE(Peak(a, 0, a.samples.size() / 2), 0.5f) << c.burstAt << (c.circular ? " circular" : "");
        const std::size_t far = (from + std::size_t(2 * a.rate)) % (a.samples.size() / 2);
        for (std::size_t i = far * 2; i < far * 2 + 200; ++i)
            ASSERT_NEAR(a.samples[i], before.samples[i], 1e-3) << c.burstAt << " s: the tone far from it changed";
        if (c.burstAt > 3) {
            const float start = Peak(a, 0, std::size_t(0.02 * a.rate));
            if (c.circular)
                EXPECT_LT(start, 0.19f) << "the start does not follow the end it loops from";
            else
                EXPECT_GT(start, 0.199f) << "the start was lowered for a burst that never comes before it";
        }
    }
}

TEST(Levelling, ALoopIsLevelledToItsLoudnessWithItsPeaksBelowTheCeiling) {
    for (double amplitude : {0.05, 0.9}) {
        assetgen::Audio a = Tone(440, 5.0, amplitude);
        assetgen::NormaliseLoop(a, -18.0, -1.6);
        const assetgen::Loudness l = assetgen::MeasureLoudness(a);
        EXPECT_NEAR(l.integrated, -18.0, 0.1) << amplitude;
        EXPECT_LE(l.truePeak, -1.6) << amplitude;
    }
    assetgen::Audio silent = Tone(440, 2.0, 0.0);
    EXPECT_THROW(assetgen::NormaliseLoop(silent, -18.0, -1.6), std::runtime_error);
}

// A tone of whole periods joins itself as smoothly as it runs; cut half a period short it jumps
// at the join; one that ends in silence has a gap.
TEST(Levelling, TheSeamMeasureTellsACleanJoinFromAClickAndAGap) {
    const assetgen::Seam whole = assetgen::MeasureSeam(Tone(100, 2.0, 0.5));
    EXPECT_LE(whole.step, whole.usualStep);
    EXPECT_NEAR(whole.firstDb, whole.lastDb, 0.5);

    const assetgen::Seam cut = assetgen::MeasureSeam(Tone(100, 2.0 - 0.0025, 0.5));  // a quarter period short
    EXPECT_GT(cut.step, 10 * cut.usualStep);

    assetgen::Audio fading = Tone(100, 2.0, 0.5);
    std::fill(fading.samples.end() - 2 * 3200, fading.samples.end(), 0.f);
    const assetgen::Seam gap = assetgen::MeasureSeam(fading);
    EXPECT_LT(gap.lastDb, -100);
    EXPECT_GT(gap.firstDb, -10);
}
