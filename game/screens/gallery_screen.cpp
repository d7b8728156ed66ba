#include "game/screens/gallery_screen.h"

#include "framework/shell/game.h"
#include "game/screens/title_screen.h"

std::shared_ptr<TGalleryScreen> GalleryScreen;

int TGalleryScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}
