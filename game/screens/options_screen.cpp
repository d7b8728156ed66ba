#include "game/screens/options_screen.h"

#include "framework/shell/game.h"

int TOptionsScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}

int TOptionsScreen::Load() {
    name = "options";
    return 0;
}
