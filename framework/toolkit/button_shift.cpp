/*
 * Follows a press on a menu's button across calls and reports when the mouse button is up over one
 * of that menu's buttons. The first call that sees a click only records it; later calls wait for
 * the release.
 */
#include "framework/toolkit/button_shift.h"

#include "framework/shell/game.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"

std::shared_ptr<TButtonShift> shift = TButtonShift::Create(0, 5);

std::shared_ptr<TButtonShift> TButtonShift::Create(int xshift, int yshift) {
    auto tracker = std::make_shared<TButtonShift>();
    tracker->xshift = xshift;
    tracker->yshift = yshift;
    return tracker;
}

std::uint16_t TButtonShift::Manage(const std::shared_ptr<TMenu>& menu, std::uint8_t reset) {
    if (!menu) return 0;
    if (buttondown != 0 && pressmenu_.lock() != menu) {
        // The press began on a menu that is gone or not this one: a same-named button here
        // must not complete it.
        buttondown = 0;
        name.clear();
    }
    if (buttondown == 0) {
        for (const auto& button : *menu) {
            if (button && menu->Clicked(button->name) == 1) {
                name = button->name;
                buttondown = 1;
                // Held weakly, so a menu that has been destroyed no longer matches.
                pressmenu_ = menu;
            }
        }
        return 0;
    }
    for (const auto& button : *menu) {
        if (!button) continue;
        if (Game->Mouse->GetMb() == 0) {
            // With any other reset value the press stays pending after the release.
            if (reset == 1) buttondown = 0;
            if (menu->MouseOver(button->name) == 1) return 1;
        }
    }
    return 0;
}
