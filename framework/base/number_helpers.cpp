/*
 * Rounding, clamping, random and time helpers that settle awkward input, such as NaN or an empty
 * range, before it reaches a cast or a division.
 */
#include "framework/base/number_helpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

int TruncToInt(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int RoundToInt(float x) { return TruncToInt(std::floor(static_cast<double>(x) + 0.5)); }

float RoundToDecimals(float x, int decimals) {
    // With 2 decimals m is 100, so 1.239 becomes 124.4, is cut to 124 and returns 1.24.
    int m = TruncToInt(std::pow(10.0, decimals));
    if (m < 1) m = 1;  // negative decimals would divide by zero
    return static_cast<float>(TruncToInt(static_cast<double>(x) * m + 0.5)) / static_cast<float>(m);
}

int NextPowerOfTwo(int n) {
    long long p = 1;
    while (p < n && p < (1LL << 30)) p <<= 1;
    return static_cast<int>(p);
}

void ClampPercent(int& value) { value = std::clamp(value, 0, 100); }

float SineEase(float t) { return 0.5f + static_cast<float>(std::sin((t - 0.5) * std::numbers::pi)) / 2.0f; }

int NearZero(double v, double range) { return (v == 0.0 || (v > -range && v < range)) ? 1 : 0; }

int RuntimeRand(int min, int max) {
    // Widened first, because max - min + 1 can overflow an int.
    const long long range = static_cast<long long>(max) - min + 1;
    if (range <= 0) return min;  // an empty range would divide by zero
    return static_cast<int>(std::rand() % range + min);
}

void RuntimeSeedRand(int seed) { std::srand(static_cast<unsigned>(seed)); }

void MillisecsToMinSec(float ms, int& minutes, int& seconds) {
    // Splits the absolute value so that flooring works alike for both signs: -61500 ms gives 61.5
    // s, then -1 minute and -1 second.
    const double t = std::fabs(static_cast<double>(ms) / 1000.0);
    minutes = TruncToInt(std::floor(t / 60.0));
    seconds = TruncToInt(std::floor(t - minutes * 60.0));
    if (ms < 0) {
        minutes = -minutes;
        seconds = -seconds;
    }
}
