/*
 * Asks a question and turns a button click or a key into 1 or -1. Create can build the menu at
 * once or leave that to the owner, but Manage uses Menu unchecked, so it must exist before the
 * first tick that reads input. Every answer ends in YesClick or NoClick.
 */
#include "framework/toolkit/dialog_yes_no.h"

#include "framework/shell/input.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "platform/keycodes.h"

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& caption,
                                                   const std::shared_ptr<TGameImage>& background, int w, int h, int x,
                                                   int makeMenu) {
    auto dialog = std::make_shared<TDialogYesNo>();
    dialog->Init(caption, background, w, h, x, 0);
    if (makeMenu != 0) dialog->MenuCreate(dialog->ButtonGap);
    return dialog;
}

int TDialogYesNo::CalcSize() {
    TDialog::CalcSize();
    // Only a dialog without a background picture gets its height from its contents.
    if (!Background) {
        const int menuHeight = Menu ? Menu->CalcHeight() : 0;
        h = static_cast<int>(Caption->CalcHeight() + Gap + 2 * Border + menuHeight);
    }
    return 0;
}

int TDialogYesNo::MenuPosition() {
    PlaceDialogMenu(*this);
    return 0;
}

int TDialogYesNo::MenuCreate(int gap) {
    Menu = MakeDialogMenu();
    Menu->AddPair("Yes", "No", gap, "");
    Menu->FindButton("Yes")->OKButton = 1;
    MenuPosition();
    return 0;
}

int TDialogYesNo::YesClick() {
    // Flushed before closing, so the key or click that answered is not read again by whatever runs
    // next.
    InputFlushAll();
    return Close(1);
}

int TDialogYesNo::NoClick() {
    InputFlushAll();
    return Close(-1);
}

int TDialogYesNo::ClickSound() {
    if (auto yes = Menu ? Menu->FindButton("Yes") : nullptr) yes->PlayClick();
    return 0;
}

int TDialogYesNo::Manage() {
    if (TDialog::Manage() == 0) return 0;
    if (CloseResult != 0) return CloseResult;
    // Answers count only while no transition runs. No is tested before Yes, so it wins if both
    // arrive in one tick.
    if (Transitioning == 0) {
        if (InputKeyHit(platform::KEY_ESCAPE) != 0 || InputKeyHit(78) != 0) {
            // The keyboard bypasses the button, so its click is simulated.
            if (auto no = Menu->FindButton("No")) no->SimulateClick();
            return NoClick();
        }
        if (InputKeyHit(89) != 0) {
            if (auto yes = Menu->FindButton("Yes")) yes->SimulateClick();
            return YesClick();
        }
        if (Menu->Clicked("No") != 0) return NoClick();
        if (Menu->Clicked("Yes") != 0) return YesClick();
    }
    return 0;
}
