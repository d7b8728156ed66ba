/*
 * Shows a still picture under a menu with one exit button. Load builds both, Draw puts the menu
 * over the picture, and Logic watches for the click. The button and the Escape destination both
 * lead to the options screen.
 */
#include "game/screens/credits_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/toolkit/menu.h"
#include "game/screens/screen_buttons.h"
#include "platform/graphics.h"

namespace {

constexpr const char* kPicture = "credits.jpg";
constexpr int kMaskedFiltered = -1;
constexpr ButtonSpec kBack = {"button_exit", "button_exit_mo", "ok", 690, 520};

}  // namespace

int TCreditsScreen::Load() {
    ImageLoad(kPicture, kMaskedFiltered);
    name = "credits";
    Menu = TMenu::Create("", MENU_CLICK_SOUND, 0, 0, 0);
    AddButton(*Menu, kBack, ButtonAnchor::TopLeft);
    Game->FadeMusic = 0;
    Game->SetDriver(1);
    return 0;
}

int TCreditsScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
    return 0;
}

int TCreditsScreen::Logic() {
    TScreen::Logic();
    // The click is looked up by the name in kBack, the same spec that created the button, so the
    // two cannot drift apart.
    if (Menu && Menu->Clicked(kBack.name)) Game->FadeToScreen(OptionsScreen, 0);
    return 0;
}

int TCreditsScreen::SetEscDestination() {
    Game->DestinationTScreen = OptionsScreen;
    return 0;
}

int TCreditsScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    gfx.SetBlend(platform::SOLIDBLEND);
    if (Image) gfx.DrawImage(*Image, 0, 0);
    if (Menu) Menu->Draw(0, 0);
    return 0;
}
