/*
 * Builds a dialog with a single OK button and turns its click, or Escape, into result 1. Create
 * runs Init and then MenuCreate, whose layout call sizes the box around caption and button. Each
 * tick Manage lets the base class run first and then looks for a result or input.
 */
#include "framework/toolkit/dialog_ok.h"

#include "framework/shell/input.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "platform/keycodes.h"

std::shared_ptr<TMenu> MakeDialogMenu() {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    menu->SetShadow(1, 3, 3, 0.4f);
    return menu;
}

void PlaceDialogMenu(TDialog& dialog) {
    // The box must be sized first, as the menu is placed from its edges.
    dialog.CalcAll();
    if (!dialog.Menu) return;
    if (dialog.MenuOX == 0 && dialog.MenuOY == 0) {
        dialog.Menu->SetX(static_cast<float>(dialog.MenuGetCentredX()));
        // With y 200, h 200, Border 20 and a menu 40 high, the menu goes to y 340, one border
        // above the bottom edge.
        dialog.Menu->SetY(static_cast<float>(dialog.y + dialog.h - dialog.Menu->CalcHeight() - dialog.Border));
    } else {
        dialog.Menu->SetX(static_cast<float>(dialog.MenuOX));
        dialog.Menu->SetY(static_cast<float>(dialog.MenuOY));
    }
    dialog.Menu->ManageNoSound();
}

std::shared_ptr<TDialogOK> TDialogOK::Create(const std::string& caption, const std::shared_ptr<TGameImage>& background,
                                             int w, int h, int x) {
    auto dialog = std::make_shared<TDialogOK>();
    dialog->Init(caption, background, w, h, x, 0);
    dialog->MenuCreate();
    return dialog;
}

int TDialogOK::CalcSize() {
    TDialog::CalcSize();
    // Without a picture the height follows the content, replacing the one given to Init. The menu
    // counts as 0 until it exists.
    if (!Background) {
        const int menuHeight = Menu ? Menu->CalcHeight() : 0;
        h = static_cast<int>(Caption->CalcHeight() + Gap + 2 * Border + menuHeight);
    }
    return 0;
}

int TDialogOK::MenuPosition() {
    PlaceDialogMenu(*this);
    return 0;
}

int TDialogOK::MenuCreate() {
    Menu = MakeDialogMenu();
    Menu->AddQuick("OK", "");
    Menu->FindButton("OK")->OKButton = 1;
    MenuPosition();
    return 0;
}

int TDialogOK::OKClick() {
    // Clears the input that closed the dialog so the screen below doesn't react to it too.
    InputFlushAll();
    return Close(1);
}

int TDialogOK::Manage() {
    if (TDialog::Manage() == 0) return 0;
    // Reached on the tick a closing transition ends: the base still returned 1, and the stored
    // result is passed on. The next call returns 0 because the dialog is inactive.
    if (CloseResult != 0) return CloseResult;
    // Input counts only when the dialog is neither opening nor closing.
    if (Transitioning == 0) {
        if (InputKeyHit(platform::KEY_ESCAPE) != 0) {
            if (auto ok = Menu->FindButton("OK")) ok->SimulateClick();
            return OKClick();
        }
        if (Menu->Clicked("OK") != 0) return OKClick();
    }
    return 0;
}
