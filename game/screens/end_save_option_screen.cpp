/*
 * Offers three buttons over a backdrop and turns the first recognised click into a change of the
 * player or a reload of the profile. Load builds the picture and the menu and clears chosen_;
 * Logic acts on the button's name, sets chosen_ and fades to the title.
 */
#include "game/screens/end_save_option_screen.h"

#include <array>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/model/player.h"
#include "game/screens/profile_save.h"
#include "game/screens/screen_buttons.h"
#include "platform/graphics.h"

namespace {

constexpr const char* kBackdrop = "new_game_BG";
constexpr float kCentreX = 400, kCentreY = 300;
constexpr int kOpenGL = 1;
constexpr int kReplay = 1;

// The backdrop carries the words; the three buttons are the same frame.
constexpr std::array<ButtonSpec, 3> kButtons = {{
    {"button_select", "button_select_mo", TEndSaveOptionScreen::NEW_GAME, 59, 217},
    {"button_select", "button_select_mo", TEndSaveOptionScreen::NEW_GAME_PLUS, 313, 217},
    {"button_select", "button_select_mo", TEndSaveOptionScreen::DO_NOT_SAVE, 567, 217},
}};

}  // namespace

int TEndSaveOptionScreen::Load() {
    backdrop = TGameObject::Create(ImageBank->Find(kBackdrop), kCentreX, kCentreY);
    Menu = TMenu::Create("", MENU_CLICK_SOUND, 0, 0, 0);
    AddButtons(*Menu, kButtons, ButtonAnchor::TopLeft);
    Game->FadeMusic = 0;
    Game->SetDriver(kOpenGL);
    // Cleared on each load, or a choice made on an earlier showing would block this one.
    chosen_ = false;
    return 0;
}

int TEndSaveOptionScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
    return 0;
}

int TEndSaveOptionScreen::Logic() {
    TScreen::Logic();
    // The buttons are managed before chosen_ is tested, so they go on being handled during the
    // fade while further clicks change nothing.
    if (!shift || shift->Manage(Menu, 1) == 0 || chosen_) return 0;
    const std::string& clicked = shift->name;
    if (clicked == NEW_GAME) {
        Player->Init(kReplay);
        Player->ResetHardwonStats();
        // Saving comes last, so that the profile is written after the restart and the reset.
        SaveNamedProfile();
    } else if (clicked == NEW_GAME_PLUS) {
        Player->Init(kReplay);
        SaveNamedProfile();
    } else if (clicked == DO_NOT_SAVE) {
        // The heroine and the calendar of the last save come back; nothing is written.
        if (Game->CurrentProfile && !Game->CurrentProfile->Name.empty()) Game->CurrentProfile->Load();
    } else {
        // An unknown name leaves chosen_ false, and the screen goes on waiting.
        return 0;
    }
    // Reached even when there is no named profile to reload; the player then goes to the title
    // unchanged.
    chosen_ = true;
    Game->FadeToScreen(TitleScreen, 0);
    return 0;
}

int TEndSaveOptionScreen::Draw() {
    platform::GetGraphics().Cls();
    if (backdrop) backdrop->Draw();
    if (Menu) Menu->Draw(0, 0);
    return 0;
}

int TEndSaveOptionScreen::Kill() {
    backdrop.reset();
    return TScreen::Kill();
}
