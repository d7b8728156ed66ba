#include "game/scenes/dialog_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "game/screens/screens.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

int TDialogScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    Game->IgnoreEscapeKey = 1;
    return 0;
}

ScreenPtr TDialogScreen::NextScreen() const { return MainScreen; }

int TDialogScreen::Logic() {
    if (Game->Fading()) return 0;
    if (Game->Mouse->GetMh(1) || InputKeyHit(platform::KEY_SPACE) ||
        InputKeyHit(platform::KEY_RETURN)) {
        Game->FadeToScreen(NextScreen(), letmusicplay ? 0 : 1);
    }
    return 0;
}

int TDialogScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetClsColor(64, 40, 72);
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetColor(255, 255, 255);
    gfx.DrawText("Story scene", 350, 280);
    gfx.DrawText("Click to go on", 340, 310);
    return 0;
}
