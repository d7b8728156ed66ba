#include "framework/shell/loading_screen.h"

#include "framework/shell/game.h"
#include "framework/base/globals.h"

int TLoadingScreen::Logic() {
    if (!Game->Fading() && Destination) {
        Game->DestinationTScreen = Destination;
        Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, nullptr, 1, 0);
    }
    return 0;
}

int TLoadingScreen::DrawLoading(int mode) {
    (void)mode;
    return 0;
}

int TGame::MoveBar() { return 0; }
