// The screen's header sprite and menu.
// Placeholder for the menu part: the full version comes with button menus; until then no
// screen can have one, so those are never reached with one.
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/screen.h"
#include "framework/toolkit/sprite.h"

int TScreen::HeaderLoad(const std::string& file, float x, float y) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + file + Ext, -1, 1), x, y);
    return 0;
}

void TScreen::HeaderDraw() {
    if (Header) Header->Draw();
}
void TScreen::MenuManageNoSound() {}
void TScreen::MenuKill() {}
void TScreen::MenuManage() {}
void TScreen::MenuDraw() {}
