#include "game/screens/splash_screen.h"

#include <string>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/base/polled_input.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "platform/trace.h"

namespace {

constexpr const char* kLogo = "incbin::Data/graphics/BFS.jpg";
constexpr int kAutoFlags = -1;
constexpr float kCentreX = 400, kCentreY = 300;
constexpr int kOpenGL = 1;

float ClockNow() { return static_cast<float>(platform::GetClock().Millisecs()); }

}  // namespace

int TSplashScreen::Load(int mode) {
    (void)mode;
    Image = LoadImageOrDie(kLogo, kAutoFlags);
    if (Image) Image->MidHandle();
    blackalpha = 0.0f;
    SetupFadeToBlack();
    holdduration = HOLD_MS * fpms / mpf;
    maintimer = ClockNow();
    EnterPolledInput();
    Game->SetDriver(kOpenGL);
    return 0;
}

int TSplashScreen::SetupFadeToBlack() {
    blackdelta = FADE_STEP;
    return 0;
}

int TSplashScreen::TimerLogic() {
    const float now = ClockNow();
    if (now < maintimer - CLOCK_BACK_MS) {
        maintimer = now;
        return 1;
    }
    // Steps follow the clock, not the frames: a display that waits for its vertical blank
    // would otherwise pace the splash at one step a frame.
    int due = 0;
    while (now - maintimer >= mpf) {
        maintimer += mpf;
        ++due;
    }
    // A stall (the window's first frame, a busy machine) is not caught up at once, or the
    // logo would be skipped unseen.
    const int most = static_cast<int>(CLOCK_BACK_MS / mpf);
    if (due > most) {
        due = most;
        maintimer = now;
    }
    return due;
}

int TSplashScreen::Logic() {
    if (skipsplash) {
        blackalpha = 0.0f;
        return 1;
    }
    switch (onphase) {
        case FADING_IN:
            blackalpha += blackdelta;
            if (blackalpha >= 1.0f) {
                blackalpha = 1.0f;
                blackdelta = -blackdelta;
                platform::Trace("blackdelta = " + std::to_string(blackdelta));
                onphase = HOLDING;
            }
            return 0;
        case HOLDING:
            if (++holdtimer >= static_cast<int>(holdduration)) onphase = FADING_OUT;
            return 0;
        default:
            blackalpha += blackdelta;
            if (blackalpha <= 0.0f) {
                blackalpha = 0.0f;
                return 1;
            }
            return 0;
    }
}

int TSplashScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    gfx.SetAlpha(blackalpha);
    if (Image) gfx.DrawImage(*Image, kCentreX, kCentreY);
    gfx.SetAlpha(1.0f);
    gfx.Flip(FlipSync);
    return 0;
}

int TSplashScreen::RunSplashScreens() {
    auto& input = platform::GetInput();
    bool ended = false;
    bool closed = false;
    // The time spent loading the logo is not the logo's.
    maintimer = ClockNow();
    while (!ended) {
        input.PollSystem();
        // The queued events are dropped when the splash ends; a request to close the window
        // must not be lost with them.
        platform::Event event;
        while (input.PopEvent(event)) {
            if (event.kind == platform::EventKind::AppTerminate) closed = true;
        }
        if (closed) break;
        if (input.MouseDown(1) || input.MouseDown(2) || input.KeyDown(platform::KEY_SPACE) ||
            input.KeyDown(platform::KEY_RETURN)) {
            skipsplash = 1;
        }
        for (int due = TimerLogic(); due > 0 && !ended; --due) ended = Logic() == 1;
        Draw();
    }
    InputFlushMouse();
    LeavePolledInput();
    if (closed) Game->TerminatedEvent = 1;
    return 0;
}
