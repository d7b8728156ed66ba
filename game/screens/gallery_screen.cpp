/*
 * Browses a fixed row of ending pictures with two arrows and a counter. LoadGallery fills Gallery
 * from kSlots, taking the real picture or the locked one according to the player's endingsviewed.
 * Logic moves the index ge, and Draw shows the picture at ge with its number. Kill drops the
 * pictures and returns to the first slot, so the next Load decides afresh what is locked.
 */
#include "game/screens/gallery_screen.h"

#include <string>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/menu.h"
#include "game/model/player.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/title_screen.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

// The ending shown in each slot; the ending with index 14 has no picture and no slot.
struct Slot {
    // Index into the player's endingsviewed, which is not the slot number throughout: slot 14
    // shows ending 15.
    int ending;
    const char* picture;
};
constexpr std::array<Slot, TGalleryScreen::SLOTS> kSlots = {{
    {0, "incbin::Data/graphics/Ending_Hartley01.jpg"},
    {1, "incbin::Data/graphics/Ending_Tobias01.jpg"},
    {2, "incbin::Data/graphics/Ending_Isolde01.jpg"},
    {3, "incbin::Data/graphics/Ending_Dressmaker01.jpg"},
    {4, "incbin::Data/graphics/Ending_Generic02.jpg"},
    {5, "incbin::Data/graphics/Ending_Generic03.jpg"},
    {6, "incbin::Data/graphics/Ending_Generic04.jpg"},
    {7, "incbin::Data/graphics/Ending_Generic05.jpg"},
    {8, "incbin::Data/graphics/Ending_Generic06.jpg"},
    {9, "incbin::Data/graphics/Ending_Generic07.jpg"},
    {10, "incbin::Data/graphics/Ending_Generic08.jpg"},
    {11, "incbin::Data/graphics/Ending_Generic09.jpg"},
    {12, "incbin::Data/graphics/Ending_Generic10.jpg"},
    {13, "incbin::Data/graphics/Ending_Generic11.jpg"},
    {15, "incbin::Data/graphics/Ending_Generic12.jpg"},
}};
constexpr const char* kLocked = "incbin::Data/graphics/Ending_Locked.jpg";
constexpr int kAutoFlags = -1;

constexpr std::array<ButtonSpec, 3> kButtons = {{
    {"arrow_left", "arrow_leftMO", "", 500, 300},
    {"arrow_right", "arrow_rightMO", "", 700, 300},
    {"button_exit", "button_exit_mo", "", 648, 517},
}};
constexpr float kMenuX = 299;
constexpr float kMenuY = 391;

// Fixed text that has to agree with SLOTS.
constexpr const char* kOutOf = "/ 15";
constexpr float kCounterX = 593;
constexpr float kOutOfX = 615;
constexpr float kCounterY = 185;

}  // namespace

int TGalleryScreen::Load() {
    Menu = TMenu::Create("", MENU_CLICK_SOUND, kMenuX, kMenuY, 0);
    LoadGallery();
    AddButtons(*Menu, kButtons, ButtonAnchor::TopLeft);
    return 0;
}

int TGalleryScreen::LoadGallery() {
    platform::Trace("Entering TGalleryScreen.LoadGallery()");
    Game->Mouse->Off();
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
        // Exactly 1 counts as seen; any other value shows the locked picture.
        const bool seen = Player->endingsviewed[static_cast<std::size_t>(kSlots[slot].ending)] == 1;
        Gallery[slot] = LoadImageOrDie(seen ? kSlots[slot].picture : kLocked, kAutoFlags);
        if (Gallery[slot]) {
            // The handle goes to the middle because Draw places the picture by the centre of the
            // screen.
            Gallery[slot]->SetHandle(static_cast<float>(Gallery[slot]->Width()) / 2,
                                     static_cast<float>(Gallery[slot]->Height()) / 2);
        }
    }
    Game->Mouse->On();
    platform::Trace("Exiting TGalleryScreen.LoadGallery()");
    return 0;
}

int TGalleryScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    Game->SetDriver(1);
    return 0;
}

int TGalleryScreen::Logic() {
    TScreen::Logic();
    if (!shift || shift->Manage(Menu, 1) == 0) return 0;
    const std::string& clicked = shift->name;
    // The specs leave the names of these buttons empty; the names compared here are those of their
    // pictures in capitals.
    if (clicked == "ARROW_LEFT") {
        // ge is unsigned, so a step below 0 would wrap to 65535; the arrow stops at the first
        // picture instead.
        if (ge > 0) --ge;
    } else if (clicked == "ARROW_RIGHT") {
        // At ge 14 the sum is 15 and the arrow does nothing, so the last slot is the end of the
        // row.
        if (ge + 1 < SLOTS) ++ge;
    } else if (clicked == "BUTTON_EXIT") {
        Game->FadeToScreen(TitleScreen, 0);
        // The title goes on with its music.
        TitleScreen->donotresetmusic = 1;
    }
    return 0;
}

int TGalleryScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}

int TGalleryScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::SOLIDBLEND);
    gfx.Cls();
    // Gallery has 16 places and kSlots fills 15 of them, so a place may be empty even when ge is
    // within the array.
    if (ge < Gallery.size() && Gallery[ge]) {
        gfx.DrawImage(*Gallery[ge], static_cast<float>(ScreenWidth) / 2, static_cast<float>(ScreenHeight) / 2);
    }
    gfx.SetBlend(platform::ALPHABLEND);
    // ge counts from 0 and the display from 1: the first picture reads 1 / 15.
    FontMenu16->Draw(std::to_string(ge + 1), kCounterX, kCounterY, 0, 0, 0, 0, 0);
    FontMenu16->Draw(kOutOf, kOutOfX, kCounterY, 0, 0, 0, 0, 0);
    if (Menu) Menu->Draw(0, 0);
    return 0;
}

int TGalleryScreen::Kill() {
    ge = 0;
    for (auto& picture : Gallery) picture.reset();
    return TScreen::Kill();
}
