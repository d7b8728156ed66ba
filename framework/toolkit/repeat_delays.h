#pragma once
// The timing shared by the auto-repeat of held keys and mouse buttons: a step on the press,
// another after the initial delay, then one per repeat delay.

class TRepeatDelays {
public:
    virtual ~TRepeatDelays() = default;

    int InitialDelayLength = 0;     // ms
    float InitialDelayCounter = 0;  // ticks
    int DelayLength = 0;            // ms
    int DelayCounter = 0;           // whole ticks
    int LastState = 0;              // 1 when held on the previous call

    virtual int ClearDelays();

protected:
    // One tick: 1 on the press, 2 at each repeat, 0 otherwise.
    int Step(bool held);
};
