#include "framework/toolkit/mouse_repeat.h"

#include "framework/shell/game.h"
#include "framework/shell/globals.h"

int TMouseRepeat::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
    return 0;
}

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelay, int repeatDelay) {
    auto repeat = std::make_shared<TMouseRepeat>();
    repeat->InitialDelayLength = initialDelay;
    repeat->DelayLength = repeatDelay;
    return repeat;
}

int TMouseRepeat::GetButton() {
    int result = 0;
    if (Game->Mouse->GetMb() != 0) {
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
