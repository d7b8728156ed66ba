/*
 * Turns a held state sampled once per tick into press and repeat pulses. A release zeroes both
 * counters, so the next hold begins again with the full initial delay.
 */
#include "framework/toolkit/repeat_delays.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"

// LastState is left alone, so a call during a hold silences the repeats until the next press.
int TRepeatDelays::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
    return 0;
}

int TRepeatDelays::Step(bool held) {
    int result = 0;
    if (held) {
        if (LastState == 0) {
            InitialDelayCounter = Game->CalcAnimLength(InitialDelayLength);
            result = 1;
        } else if (InitialDelayCounter > 0) {
            InitialDelayCounter -= Delta;
            if (InitialDelayCounter <= 0) {
                InitialDelayCounter = 0;
                DelayCounter = static_cast<int>(Game->CalcAnimLength(DelayLength));
                result = 2;
            }
        } else if (DelayCounter > 0) {
            // The cast drops the fraction: 10 less 0.5 is stored as 9.
            DelayCounter = static_cast<int>(DelayCounter - Delta);
            if (DelayCounter <= 0) {
                DelayCounter = static_cast<int>(Game->CalcAnimLength(DelayLength));
                result = 2;
            }
        }
        LastState = 1;
    } else {
        ClearDelays();
        LastState = 0;
    }
    return result;
}
