/*
 * Drives an alpha value through a small state machine. Manage runs the step for flickermode: the
 * rest waits for its counter, then SetFlickerAction draws a spark, a dim or another rest.
 * SparkToMax and DimToMin move to a random target and reverse the rate; DimToBase and SparkToBase
 * bring the alpha back and draw again, so one flicker can follow another without a rest. The owner
 * draws between BeginFlicker and EndFlicker to make the alpha visible.
 */
#include "framework/toolkit/flicker_effect.h"

#include <cstdio>
#include <string>

#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/counter.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/trace.h"

float TFlickerEffect::TickMs() { return Game->FixedRateLogic->MS; }

std::shared_ptr<TFlickerEffect> TFlickerEffect::Create() {
    auto flicker = std::make_shared<TFlickerEffect>();
    flicker->currentalpha = flicker->basealpha;
    flicker->flickeranimation = TAnimation::Create(static_cast<int>(TickMs()), 0, 0, 1);
    platform::SeedRandomFromClock();
    flicker->flickerwait = TCounter::Create(platform::Rand(flicker->minwait, flicker->maxwait), 1);
    flicker->flickermode = 0;
    return flicker;
}

double TFlickerEffect::Manage() {
    switch (flickermode) {
        case 0:
            if (flickerwait && flickerwait->Manage() == 1) SetFlickerAction();
            break;
        case 1: SparkToMax(); break;
        case 2: SparkToBase(); break;
        case 3: DimToMin(); break;
        case 4: DimToBase(); break;
        default:
            platform::Trace("&&& TFlickerEffect.Manage() : flickermode has an unexpected value of " +
                            std::to_string(flickermode));
            break;
    }
    return 0;
}

int TFlickerEffect::SetFlickerAction() {
    platform::SeedRandomFromClock();
    // Draws 2 and 4 both lead to another rest, so about half of the choices do nothing visible.
    const int choice = platform::Rand(1, 4);
    if (choice == 1) {
        flickermode = 1;
        // The limits 0.8 here and 0.6 below are fixed, so basealpha has to stay between them for a
        // spark to rise and a dim to fall.
        flickerto = static_cast<float>(platform::Rnd(0.8, maxalpha));
        const int f = platform::Rand(minfaderate, maxfaderate);
        // The rate comes from the target itself, not from the distance to it. With a target of
        // 0.9, 300 ms and a 10 ms tick it is 0.9 / 30 = 0.03, so the climb from 0.7 takes 7
        // firings.
        flickerrate = flickerto / (f / TickMs());
        flickeranimation->Start();
    } else if (choice == 3) {
        flickermode = 3;
        flickerto = static_cast<float>(platform::Rnd(minalpha, 0.6));
        const int f = platform::Rand(minfaderate, maxfaderate);
        flickerrate = -(flickerto / (f / TickMs()));
        flickeranimation->Start();
    } else {
        flickermode = 0;
        flickerwait = TCounter::Create(platform::Rand(minwait, maxwait), 1);
    }
    return 0;
}

void TFlickerEffect::DebugPrintOnC() {
    if (InputKeyHit(67)) {
        std::printf("currentalpha = %g flickerrate = %g\n", currentalpha, flickerrate);
    }
}

int TFlickerEffect::SparkToMax() {
    if (flickeranimation->Manage() != 1) return 0;
    currentalpha = static_cast<float>(currentalpha + flickerrate);
    DebugPrintOnC();
    if (currentalpha >= flickerto) {
        currentalpha = flickerto;
        flickerrate = -flickerrate;
        flickermode = 4;
    }
    return 0;
}

int TFlickerEffect::DimToBase() {
    if (flickeranimation->Manage() != 1) return 0;
    currentalpha = static_cast<float>(currentalpha + flickerrate);
    DebugPrintOnC();
    if (currentalpha <= basealpha) {
        currentalpha = basealpha;
        // Stopped before the next choice, because SetFlickerAction may start the same animation
        // again.
        flickeranimation->Stop();
        SetFlickerAction();
    }
    return 0;
}

int TFlickerEffect::DimToMin() {
    if (flickeranimation->Manage() != 1) return 0;
    currentalpha = static_cast<float>(currentalpha + flickerrate);
    DebugPrintOnC();
    if (currentalpha <= flickerto) {
        currentalpha = flickerto;
        flickerrate = -flickerrate;
        flickermode = 2;
    }
    return 0;
}

int TFlickerEffect::SparkToBase() {
    if (flickeranimation->Manage() != 1) return 0;
    currentalpha = static_cast<float>(currentalpha + flickerrate);
    DebugPrintOnC();
    if (currentalpha >= basealpha) {
        currentalpha = basealpha;
        flickeranimation->Stop();
        SetFlickerAction();
    }
    return 0;
}

int TFlickerEffect::BeginFlicker() {
    platform::GetGraphics().SetAlpha(currentalpha);
    return 0;
}

// Sets the alpha the caller passes in; the value from before BeginFlicker is not remembered.
int TFlickerEffect::EndFlicker(double alpha) {
    platform::GetGraphics().SetAlpha(static_cast<float>(alpha));
    return 0;
}
