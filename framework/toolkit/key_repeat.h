#pragma once
// Turns a held key into one step at once, another after the initial delay, then one per
// repeat delay.
#include <memory>

class TKeyRepeat {
public:
    virtual ~TKeyRepeat() = default;

    int InitialDelayLength = 0;     // ms
    float InitialDelayCounter = 0;  // ticks
    int DelayLength = 0;            // ms
    int DelayCounter = 0;           // whole ticks
    int LastState = 0;              // 1 when the key was down on the previous call

    virtual int ClearDelays();
    static std::shared_ptr<TKeyRepeat> Create(int initialDelay, int repeatDelay);
    // 1 when the key counts as pressed on this tick.
    virtual int GetKey(int key);
};
