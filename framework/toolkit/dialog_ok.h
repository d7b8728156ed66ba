#pragma once
// A message with one "OK" button. Enter, Space and Escape answer it too. Result 1.
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TDialogOK : public TDialog {
public:
    int Gap = 50;  // between the caption and the buttons

    int CalcSize() override;
    int MenuPosition() override;
    int Manage() override;

    // Not started: the owner dresses it and calls Start.
    static std::shared_ptr<TDialogOK> Create(const std::string& caption, const std::shared_ptr<TGameImage>& background,
                                             int w, int h, int x);
    virtual int MenuCreate();
    virtual int OKClick();
};

// Places a standard dialog's menu: centred at the bottom, Border above the lower edge, unless
// MenuOX/MenuOY place it; then shows hover states without sounds.
void PlaceDialogMenu(TDialog& dialog);
// The menu of the framework's standard dialogs, with its hover and click sounds and shadow.
std::shared_ptr<TMenu> MakeDialogMenu();
