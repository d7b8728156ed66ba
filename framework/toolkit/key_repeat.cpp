#include "framework/toolkit/key_repeat.h"

#include "framework/shell/input.h"

std::shared_ptr<TKeyRepeat> TKeyRepeat::Create(int initialDelay, int repeatDelay) {
    auto repeat = std::make_shared<TKeyRepeat>();
    repeat->InitialDelayLength = initialDelay;
    repeat->DelayLength = repeatDelay;
    return repeat;
}

int TKeyRepeat::GetKey(int key) {
    // The press and every repeat count alike for a key.
    return Step(InputKeyDown(key)) != 0 ? 1 : 0;
}
