#pragma once
// The mortgage keypad: a small numeric pad over a page on which the heroine types an amount to
// pay off her mortgage. The amount never exceeds her money or her mortgage; the page player
// reads it from `userinput`.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TButtonShift;

class TKeyPadDialog : public TDialog {
public:
    std::int32_t value = 0;
    // The amount as typed; "0" when nothing is.
    std::string userinput = "0";
    float inputx = 275.0f;
    float inputy = 208.0f;
    std::shared_ptr<TButtonShift> buttonshift;

    static std::shared_ptr<TKeyPadDialog> Create();

    // One tick of the pad's buttons; always 0.
    int Manage() override;
    int Draw() override;
    int Kill() override;

    // The typed amount as a number.
    std::int32_t Amount() const;
};
