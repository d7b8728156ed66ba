/*
 * Turns table rows into menu buttons, placed by corner or centre and given their click sound.
 */
#include "game/screens/screen_buttons.h"

#include <string>

#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"

void CentreButtonOn(TButton& button, float x, float y) {
    button.MoveTo(x - static_cast<float>(button.w) / 2, y - static_cast<float>(button.h) / 2);
}

std::shared_ptr<TButton> AddButton(TMenu& menu, const ButtonSpec& spec, ButtonAnchor anchor) {
    // Added at (0, 0) first because centring needs the button's own size: 120 by 40 centred on
    // (400, 300) goes to (340, 280).
    auto button = menu.AddNew(spec.picture, spec.mouseover, spec.name, 0, 0, 1);
    if (!button) return nullptr;
    if (anchor == ButtonAnchor::Centre) {
        CentreButtonOn(*button, spec.x, spec.y);
    } else {
        button->MoveTo(spec.x, spec.y);
    }
    // Null must be ruled out before the std::string below is built from it.
    if (spec.click == nullptr) return button;
    if (std::string(spec.click).empty()) {
        button->SoundClick.reset();
    } else {
        button->SoundClick = TGameSound::Create(spec.click, 0);
    }
    return button;
}

void AddButtons(TMenu& menu, std::span<const ButtonSpec> specs, ButtonAnchor anchor) {
    for (const ButtonSpec& spec : specs) AddButton(menu, spec, anchor);
}
