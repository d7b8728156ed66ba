#pragma once
// Helpers for numbers: rounding as the game rounds, clamping, easing, chance and time.
//
// Rounding to the nearest whole number is floor(x + 0.5): halves go up.

// Float-to-int as the game does it (toward zero), but saturating instead of undefined
// behaviour for values outside the int range; NaN gives 0.
int TruncToInt(double v);
int RoundToInt(float x);
float RoundToDecimals(float x, int decimals);
int NextPowerOfTwo(int n);
void ClampPercent(int& value);
float SineEase(float t);
int NearZero(double v, double range);
int RuntimeRand(int min, int max);
void RuntimeSeedRand(int seed);
void MillisecsToMinSec(float ms, int& minutes, int& seconds);
