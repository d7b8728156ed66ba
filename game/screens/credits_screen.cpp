#include "game/screens/credits_screen.h"

#include "framework/shell/game.h"

int TCreditsScreen::SetEscDestination() {
    Game->DestinationTScreen = OptionsScreen;
    return 0;
}

int TCreditsScreen::Load() {
    name = "credits";
    return 0;
}
