#pragma once
// Milliseconds to logic ticks at the game's current rate and speed.
#include "framework/base/globals.h"
#include "framework/shell/game.h"

inline float MsToTicks(int ms) { return Game->CalcAnimLength(ms); }
inline float MsToTicksF(float ms) { return Game->CalcAnimLengthFromFloat(ms); }
