#pragma once
// Placeholder: the mini-games' finish boxes only, until the hub's action dialog exists. It
// answers the codes of its buttons on the tick they are released and never closes itself.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TActionDialog : public TDialog {
public:
    std::uint8_t no_emotes = 0;

    // kind 1: button1 alone on a full-screen box (x 315, or 411 beside a prize).
    static std::shared_ptr<TActionDialog> Create(const std::string& background,
                                                 const std::string& button1,
                                                 const std::string& button2,
                                                 const std::string& button3, int kind,
                                                 const std::string& prize,
                                                 const std::string& extra1 = "",
                                                 const std::string& extra2 = "",
                                                 const std::string& extra3 = "");
    static std::shared_ptr<TActionDialog> CreateMiniGameOuttroActionDialog();

    int Manage() override;
    virtual int DrawActionDialog();
};
