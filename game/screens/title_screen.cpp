#include "game/screens/title_screen.h"

#include "framework/shell/game.h"
#include "framework/base/globals.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

// Until the real title screen exists: a plain page that leads to the hub on a click, Space or
// Enter, so the shell's switching and fades can be seen and exercised.

int TTitleScreen::Load() {
    name = "title";
    return 0;
}

int TTitleScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    return 0;
}

int TTitleScreen::Logic() {
    if (Game->Fading()) return 0;
    if (Game->Mouse->GetMh(1) || InputKeyHit(platform::KEY_SPACE) ||
        InputKeyHit(platform::KEY_RETURN)) {
        Game->FadeToScreen(MainScreen);
    }
    return 0;
}

int TTitleScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetClsColor(24, 40, 88);
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetColor(255, 255, 255);
    gfx.DrawText("Quillmere: Tidewater Road", 300, 280);
    gfx.DrawText("Click to go on", 340, 310);
    return 0;
}
