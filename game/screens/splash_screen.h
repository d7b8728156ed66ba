#pragma once
// The studio logo shown once at start-up, before the game data is loaded: a fade in, a hold and
// a fade out, run in a loop of its own (the shell's main loop does not exist yet).
#include <cstdint>

#include "platform/image.h"

class TSplashScreen {
public:
    static constexpr float FADE_STEP = 0.01f;
    // Milliseconds per logic step, steps per second and per millisecond.
    static constexpr float STEP_MS = 5.0f;
    // A clock read this far behind the last step has gone back.
    static constexpr float CLOCK_BACK_MS = 100.0f;
    static constexpr float HOLD_MS = 3000.0f;

    enum Phase : std::uint16_t { FADING_IN = 0, HOLDING = 1, FADING_OUT = 2 };

    platform::ImagePtr Image;
    float blackalpha = 0.0f;
    float blackdelta = FADE_STEP;
    int holdtimer = 0;
    float holdduration = 0.0f;
    std::uint16_t onphase = FADING_IN;
    float maintimer = 0.0f;
    std::uint8_t skipsplash = 0;
    float mpf = STEP_MS;
    float fps = 1000.0f / STEP_MS;
    float fpms = 1.0f / STEP_MS;

    int Load(int mode);
    // One step; 1 when the splash has ended.
    int Logic();
    int Draw();
    int SetupFadeToBlack();
    // How many steps are due by the clock (advancing maintimer by one step each).
    int TimerLogic();
    int RunSplashScreens();
};
