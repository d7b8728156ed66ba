/*
 * Builds a repeater from two delays in milliseconds; each GetButton call reduces the mouse's
 * button value to held or not.
 */
#include "framework/toolkit/mouse_repeat.h"

#include "framework/shell/game.h"

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelay, int repeatDelay) {
    auto repeat = std::make_shared<TMouseRepeat>();
    repeat->InitialDelayLength = initialDelay;
    repeat->DelayLength = repeatDelay;
    return repeat;
}

int TMouseRepeat::GetButton() { return Step(Game->Mouse->GetMb() != 0); }
