#include "game/screens/credits_screen.h"

#include "framework/shell/game.h"
#include "game/screens/options_screen.h"

std::shared_ptr<TCreditsScreen> CreditsScreen;

int TCreditsScreen::SetEscDestination() {
    Game->DestinationTScreen = OptionsScreen;
    return 0;
}

int TCreditsScreen::Load() {
    name = "credits";
    return 0;
}
