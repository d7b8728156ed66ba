#pragma once
// Milliseconds to logic ticks at the game's current rate and speed, and the step of this tick.
#include "framework/toolkit/standins.h"

inline float MsToTicks(int ms) { return Game->CalcAnimLength(ms); }
inline float MsToTicksF(float ms) { return Game->CalcAnimLengthFromFloat(ms); }
