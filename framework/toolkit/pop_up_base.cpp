/*
 * Sets up and starts the animation that pop-ups share; it is null before SetUpMove and after Kill.
 */
#include "framework/toolkit/pop_up_base.h"

#include "framework/toolkit/animation.h"

namespace {
constexpr int kClosingPhaseMs = 25;
}  // namespace

int TPopUpBase::Start() {
    if (!popanim) return 0;
    popanim->Start();
    running = 1;
    return 0;
}

int TPopUpBase::Kill() {
    popanim = nullptr;
    return 0;
}

void TPopUpBase::SetUpMove(int movetime, int holdtime) {
    if (movetime <= 0) movetime = 1;
    popanim = TAnimation::Create(movetime, 0, 0, 0);
    // Both end points must be set by now, since later changes do not alter the steps.
    cremx = (ex - sx) / static_cast<float>(movetime);
    cremy = (ey - sy) / static_cast<float>(movetime);
    popanim->AddPhase(holdtime);
    popanim->AddPhase(kClosingPhaseMs);
}
