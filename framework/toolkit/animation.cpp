/*
 * Advances a timer through its phases, one Delta for each call of Manage while it is active. With
 * Reverse at 0 the Counter falls from the phase length to 0, otherwise it climbs from 0 to the
 * length, and the ratio getters divide it by that length. When a phase runs out, Manage hands over
 * to EndAnim, which loads the next phase, starts the cycle again or finishes. Phases are added
 * after Init or Clear, since both cut the list back to the first.
 */
#include "framework/toolkit/animation.h"

#include <cmath>

#include "framework/toolkit/sprite.h"
#include "framework/toolkit/ticks.h"

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
float SinDeg(double degrees) { return static_cast<float>(std::sin(degrees * kDegToRad)); }
}  // namespace

std::shared_ptr<TAnimation> TAnimation::Create(int ms, int leaveActive, int reverse, int cycle) {
    auto anim = std::make_shared<TAnimation>();
    anim->Init(ms, leaveActive, reverse, cycle);
    return anim;
}

int TAnimation::Init(int ms, int leaveActive, int reverse, int cycle) {
    Length[0] = MsToTicks(ms);
    TotalPhases = 1;
    CurrentPhase = 0;
    Finished = 0;
    LeaveActive = leaveActive;
    Reverse = reverse;
    Cycle = cycle;
    return 0;
}

int TAnimation::AddPhase(int ms) {
    if (TotalPhases >= MAX_PHASES) return 0;
    Length[TotalPhases] = MsToTicks(ms);
    ++TotalPhases;
    return 0;
}

// The first phase's length and the mode flags survive, so Start can run the timer again without
// Init.
int TAnimation::Clear() {
    Counter = 0.0f;
    Active = 0;
    CurrentPhase = 0;
    TotalPhases = 1;
    Finished = 0;
    return 0;
}

int TAnimation::Start() {
    if (Reverse == 0) {
        // A countdown still above 0 is kept and carried on; Reset zeroes the Counter first to
        // force a full run.
        if (Counter <= 0.0f) Counter = Length[0];
    } else {
        Counter = 0.0f;
    }
    CurrentPhase = 0;
    Active = 1;
    Finished = 0;
    return 0;
}

int TAnimation::Reset() {
    Counter = 0.0f;
    return Start();
}

int TAnimation::Stop() {
    CurrentPhase = TotalPhases - 1;
    EndAnim();
    return 0;
}

int TAnimation::Manage() {
    if (Active == 0) return 0;
    if (Reverse == 0) {
        Counter -= Delta;
        if (Counter <= 0.0f) {
            EndAnim();
            return 1;
        }
    } else {
        Counter += Delta;
        if (Counter > PhaseLength()) {
            EndAnim();
            return 1;
        }
    }
    return 0;
}

int TAnimation::EndAnim() {
    ++CurrentPhase;
    if (CurrentPhase >= TotalPhases) {
        if (Cycle != 0) {
            CurrentPhase = 0;
            Counter = Reverse == 0 ? Length[0] : 0.0f;
            return 0;
        }
        Finished = 1;
        if (LeaveActive != 0) {
            // LeaveActive parks the Counter on its end value, so the ratio holds at 0 when
            // counting down or 1 when counting up.
            CurrentPhase = TotalPhases - 1;
            Counter = Reverse == 0 ? 0.0f : PhaseLength();
        } else {
            Counter = 0.0f;
            CurrentPhase = 0;
            Active = 0;
        }
        return 1;
    }
    Counter = Reverse == 0 ? PhaseLength() : 0.0f;
    return 0;
}

float TAnimation::PhaseLength() const {
    int phase = CurrentPhase;
    if (phase < 0) phase = 0;
    if (phase >= MAX_PHASES) phase = MAX_PHASES - 1;
    return Length[phase];
}

float TAnimation::GetRatio() const {
    const float length = PhaseLength();
    // A phase of no length has nothing left to run.
    if (length == 0.0f) return 0.0f;
    return Counter / length;
}

float TAnimation::GetRatioInv() const { return 1.0f - GetRatio(); }
float TAnimation::GetRatioSine() const { return SinDeg(90.0 * GetRatio()); }
float TAnimation::GetRatioInvSine() const { return SinDeg(90.0 * (1.0 - GetRatio())); }
float TAnimation::GetRatioSine180() const { return 0.5f + SinDeg(180.0 * (GetRatio() - 0.5)) / 2.0f; }
float TAnimation::GetRatioInvSine180() const { return 0.5f + SinDeg(180.0 * (GetRatioInv() - 0.5)) / 2.0f; }

int TAnimation::GetAnimFrame(int frames) const {
    return AnimFrameFromTime(Counter, static_cast<int>(PhaseLength()), frames, Reverse);
}
