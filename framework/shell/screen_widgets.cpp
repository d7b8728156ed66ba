// The screen's header sprite and menu.
// Placeholder for the header: the full version comes with sprites; until then no screen can
// have one, so these are never reached with one.
#include "framework/shell/screen.h"
#include "framework/toolkit/menu.h"

int TScreen::HeaderLoad(const std::string& file, float x, float y) {
    (void)file;
    (void)x;
    (void)y;
    return 0;
}

void TScreen::HeaderDraw() {}
void TScreen::MenuManageNoSound() {
    if (Menu) Menu->ManageNoSound();
}
void TScreen::MenuKill() {
    if (Menu) Menu->Kill();
    Menu = nullptr;
}
void TScreen::MenuManage() {
    if (Menu) Menu->Manage();
}
void TScreen::MenuDraw() {
    if (Menu) Menu->Draw(0, 0);
}
