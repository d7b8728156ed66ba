// The pause picture.
// Placeholder: the full version comes with the sprites work (nothing in the game makes one).
#include "framework/shell/game.h"

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    (void)image;
    return 0;
}

void TGame::DrawPausedSprite() {}
