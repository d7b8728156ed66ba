#include "game/hub/main_screen.h"

#include "game/model/jobs.h"

#include "framework/shell/game.h"
#include "framework/base/globals.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

// Until the real day hub exists: a plain page that leads back to the title on a click, Space or
// Enter.

int TMainScreen::Load() { return 0; }

int TMainScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    return 0;
}

int TMainScreen::Logic() {
    if (Game->Fading()) return 0;
    if (Game->Mouse->GetMh(1) || InputKeyHit(platform::KEY_SPACE) ||
        InputKeyHit(platform::KEY_RETURN)) {
        Game->FadeToScreen(TitleScreen);
    }
    return 0;
}

int TMainScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetClsColor(40, 88, 48);
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetColor(255, 255, 255);
    gfx.DrawText("Day hub", 370, 280);
    gfx.DrawText("Click to go back", 336, 310);
    return 0;
}

int TMainScreen::GiveFailurePenalty() { return 0; }

int TMainScreen::RemoveAbandonedTask() {
    if (task) task->Deactivate(TTask::CURRENT);
    return 0;
}
