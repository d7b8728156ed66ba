#include "game/hub/action_dialog.h"

#include "framework/shell/game_sound.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/menu.h"

// Placeholder: see the header.

namespace {

constexpr const char* kClickSound = "incbin::Data/sound/buttonclick.wav";

// Box pictures named without a folder are the graphics folder's PNG files.
std::shared_ptr<TActionDialog> Box(const std::string& background) {
    auto box = std::make_shared<TActionDialog>();
    box->Init("", TGameImage::Create("incbin::Data/graphics/" + background + ".png", -1, 0), 0, 0,
              0, 0);
    box->Centre = 0;
    box->Menu = TMenu::Create("", "buttonclick", 642, 257, 0);
    return box;
}

void AddButton(TActionDialog& box, const std::string& picture, const std::string& name, float x,
               float y) {
    auto button = box.Menu->AddNew(picture, picture + "_mo", name, 0, 0, 1);
    button->SoundClick = TGameSound::Create(kClickSound, 0);
    button->x = x;
    button->y = y;
}

}  // namespace

std::shared_ptr<TActionDialog> TActionDialog::Create(const std::string& background,
                                                     const std::string& button1,
                                                     const std::string&, const std::string&,
                                                     int, const std::string& prize,
                                                     const std::string&, const std::string&,
                                                     const std::string&) {
    auto box = Box(background);
    box->DrawHighlight = 0;
    box->Shadow = TShadow::Create(3, 4, 0.5f);
    if (prize.empty()) {
        AddButton(*box, button1, "", 315, 430);
    } else {
        AddButton(*box, button1, "", 411, 427);
    }
    box->SetTransitions(300, 300, 0, 0);
    return box;
}

std::shared_ptr<TActionDialog> TActionDialog::CreateMiniGameOuttroActionDialog() {
    auto box = Box("finish02");
    AddButton(*box, "button_ok", "MM OUTTRO OK", 315, 430);
    box->no_emotes = 1;
    return box;
}

int TActionDialog::Manage() {
    TDialog::Manage();
    if (shift->Manage(Menu, 1) == 0) return 0;
    if (shift->name == "BUTTON_OK") return 10;
    if (shift->name == "MM OUTTRO OK") return 1;
    return 0;
}

int TActionDialog::DrawActionDialog() { return TDialog::Draw(); }
