/*
 * GetKey runs a small state machine over LastState and two counters, whose waits are converted
 * from milliseconds to ticks when they begin. Give each key its own object and call it once a
 * tick, even when the answer is not needed, because a release is noticed only during a call. That
 * release clears both waits, so the next press counts at once.
 */
#include "framework/toolkit/key_repeat.h"

#include "framework/shell/game.h"
#include "framework/shell/globals.h"
#include "framework/shell/input.h"

int TKeyRepeat::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
    return 0;
}

std::shared_ptr<TKeyRepeat> TKeyRepeat::Create(int initialDelay, int repeatDelay) {
    auto repeat = std::make_shared<TKeyRepeat>();
    repeat->InitialDelayLength = initialDelay;
    repeat->DelayLength = repeatDelay;
    return repeat;
}

int TKeyRepeat::GetKey(int key) {
    int result = 0;
    if (InputKeyDown(key)) {
        if (LastState == 0) {
            InitialDelayCounter = Game->CalcAnimLength(InitialDelayLength);
            result = 1;
        } else if (InitialDelayCounter > 0) {
            InitialDelayCounter -= Delta;
            if (InitialDelayCounter <= 0) {
                InitialDelayCounter = 0;
                DelayCounter = static_cast<int>(Game->CalcAnimLength(DelayLength));
                result = 1;
            }
        } else if (DelayCounter > 0) {
            // The fraction is dropped on each call: from 6 with a Delta of 1.5 the count runs 4,
            // 2, 0 and fires on the third.
            DelayCounter = static_cast<int>(DelayCounter - Delta);
            if (DelayCounter <= 0) {
                DelayCounter = static_cast<int>(Game->CalcAnimLength(DelayLength));
                result = 1;
            }
        }
        LastState = 1;
    } else {
        ClearDelays();
        LastState = 0;
    }
    return result;
}
