#pragma once
// Auto-repeat of a held mouse button: a click on the press, another after the initial delay,
// then one per repeat delay.
#include <memory>

class TMouseRepeat {
public:
    virtual ~TMouseRepeat() = default;

    int InitialDelayLength = 0;      // ms
    float InitialDelayCounter = 0;   // ticks
    int DelayLength = 0;             // ms
    int DelayCounter = 0;            // whole ticks
    int LastState = 0;               // 1 while a button was held at the last call

    virtual int ClearDelays();
    static std::shared_ptr<TMouseRepeat> Create(int initialDelay, int repeatDelay);
    // 1 on the press, 2 at each repeat, 0 otherwise.
    virtual int GetButton();
};
