#include "game/screens/gallery_screen.h"

#include "framework/shell/game.h"

int TGalleryScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}
