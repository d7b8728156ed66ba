#pragma once
// Auto-repeat of a held mouse button: a click on the press, another after the initial delay,
// then one per repeat delay.
#include <memory>

#include "framework/toolkit/repeat_delays.h"

class TMouseRepeat : public TRepeatDelays {
public:
    static std::shared_ptr<TMouseRepeat> Create(int initialDelay, int repeatDelay);
    // 1 on the press, 2 at each repeat, 0 otherwise.
    virtual int GetButton();
};
