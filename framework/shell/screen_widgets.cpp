// The screen's header sprite and menu.
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/screen.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/sprite.h"

// Ext is added here, so a screen whose header is not a .png must change Ext before this call.
int TScreen::HeaderLoad(const std::string& file, float x, float y) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + file + Ext, -1, 1), x, y);
    return 0;
}

void TScreen::HeaderDraw() {
    if (Header) Header->Draw();
}
void TScreen::MenuManageNoSound() {
    if (Menu) Menu->ManageNoSound();
}
void TScreen::MenuKill() {
    // The menu has to be alive for its own Kill, so the pointer is dropped only afterwards.
    if (Menu) Menu->Kill();
    Menu = nullptr;
}
void TScreen::MenuManage() {
    if (Menu) Menu->Manage();
}
void TScreen::MenuDraw() {
    if (Menu) Menu->Draw(0, 0);
}
