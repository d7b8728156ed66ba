// The pause picture.
#include "framework/shell/game.h"
#include "framework/shell/globals.h"
#include "framework/toolkit/sprite.h"

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    SpritePaused = TSprite::Create(image, 0, 0);
    SpritePaused->Centre();
    return 0;
}

// Does nothing until SpritePausedCreate has made the sprite; calling that again replaces the
// earlier picture.
void TGame::DrawPausedSprite() {
    if (SpritePaused) SpritePaused->Draw();
}
