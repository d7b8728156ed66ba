#pragma once
// A question with "Yes" and "No" side by side. Yes (or Y, Enter, Space) answers 1; No (or N,
// Escape) answers -1.
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TDialogYesNo : public TDialog {
public:
    int Gap = 50;        // between the caption and the buttons
    int ButtonGap = 50;  // between "Yes" and "No"

    int CalcSize() override;
    int MenuPosition() override;
    int Manage() override;

    // With makeMenu 0 the owner calls MenuCreate before Start.
    static std::shared_ptr<TDialogYesNo> Create(const std::string& caption,
                                                const std::shared_ptr<TGameImage>& background, int w, int h, int x,
                                                int makeMenu);
    virtual int MenuCreate(int gap);
    virtual int YesClick();
    virtual int NoClick();
    virtual int ClickSound();
};
