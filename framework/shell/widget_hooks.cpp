// The hooks, and the members of the screen and the game object that go through them.
#include "framework/shell/widget_hooks.h"

#include <stdexcept>

#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/screen.h"

namespace {
// Only the pointer is kept, so the table it points to must outlive its use here; a local one would
// leave it dangling.
const TWidgetHooks* hooks_in_use = nullptr;
}  // namespace

void SetWidgetHooks(const TWidgetHooks* hooks) { hooks_in_use = hooks; }

const TWidgetHooks& WidgetHooks() {
    if (!hooks_in_use) throw std::logic_error("The toolkit was not installed before the shell used a widget");
    return *hooks_in_use;
}

int TScreen::HeaderLoad(const std::string& file, float x, float y) {
    // Hooks must be set before this call. The draw and menu members below ask for them only when
    // the widget exists, so a screen without header or menu runs without hooks.
    Header = WidgetHooks().SpriteCreate(TGameImage::Create(Game->ImagePath + file + Ext, -1, 1), x, y);
    return 0;
}

void TScreen::HeaderDraw() {
    if (Header) WidgetHooks().SpriteDraw(*Header);
}
void TScreen::MenuManageNoSound() {
    if (Menu) WidgetHooks().MenuManageNoSound(*Menu);
}
void TScreen::MenuKill() {
    if (Menu) WidgetHooks().MenuKill(*Menu);
    Menu = nullptr;
}
void TScreen::MenuManage() {
    if (Menu) WidgetHooks().MenuManage(*Menu);
}
void TScreen::MenuDraw() {
    if (Menu) WidgetHooks().MenuDraw(*Menu);
}

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    // The sprite is made at 0, 0 and then centred. It is dereferenced straight away, so the
    // SpriteCreate hook must not return null.
    SpritePaused = WidgetHooks().SpriteCreate(image, 0, 0);
    WidgetHooks().SpriteCentre(*SpritePaused);
    return 0;
}

void TGame::DrawPausedSprite() {
    if (SpritePaused) WidgetHooks().SpriteDraw(*SpritePaused);
}
