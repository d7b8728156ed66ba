#pragma once
// A coloured line of plain text that moves from a start point towards an end point, holds,
// then goes back to its start and hides. Made for one showing.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/toolkit/pop_up_base.h"

class TPopUp : public TPopUpBase {
public:
    float x = 0, y = 0;  // where the text is now
    std::string text;

    static std::shared_ptr<TPopUp> Create(const std::string& text, float sx, float sy, float ex, float ey, int movetime,
                                          int holdtime, std::uint16_t r, std::uint16_t g, std::uint16_t b);
    virtual int Manage();
    virtual int Draw();
};
