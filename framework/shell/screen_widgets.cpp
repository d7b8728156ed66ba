// The screen's header sprite and menu.
// Placeholder: the full version comes with sprites and button menus; until then no screen can
// have either, so these are never reached with one.
#include "framework/shell/screen.h"

int TScreen::HeaderLoad(const std::string& file, float x, float y) {
    (void)file;
    (void)x;
    (void)y;
    return 0;
}

void TScreen::HeaderDraw() {}
void TScreen::MenuManageNoSound() {}
void TScreen::MenuKill() {}
void TScreen::MenuManage() {}
void TScreen::MenuDraw() {}
