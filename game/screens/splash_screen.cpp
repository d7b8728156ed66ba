#include "game/screens/splash_screen.h"

#include "framework/shell/game.h"
#include "framework/shell/input.h"

int TSplashScreen::Load(int mode) {
    (void)mode;
    EnterPolledInput();
    Game->SetDriver(1);
    return 0;
}

int TSplashScreen::RunSplashScreens() {
    InputFlushMouse();
    LeavePolledInput();
    return 0;
}
