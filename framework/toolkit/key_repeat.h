#pragma once
// Turns a held key into one step at once, another after the initial delay, then one per
// repeat delay.
#include <memory>

#include "framework/toolkit/repeat_delays.h"

class TKeyRepeat : public TRepeatDelays {
public:
    static std::shared_ptr<TKeyRepeat> Create(int initialDelay, int repeatDelay);
    // 1 when the key counts as pressed on this tick.
    virtual int GetKey(int key);
};
