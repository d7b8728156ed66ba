#pragma once
// A coloured line of plain text that moves from a start point towards an end point, holds,
// then goes back to its start and hides. Made for one showing.
#include <cstdint>
#include <memory>
#include <string>

class TAnimation;

class TPopUp {
public:
    virtual ~TPopUp() = default;

    std::uint16_t r = 255, g = 255, b = 255;
    float sx = 0, sy = 0;
    float x = 0, y = 0;  // where the text is now
    float ex = 0, ey = 0;
    float cremx = 0, cremy = 0;
    std::shared_ptr<TAnimation> popanim;
    std::string text;
    std::uint8_t running = 0;

    static std::shared_ptr<TPopUp> Create(const std::string& text, float sx, float sy, float ex,
                                          float ey, int movetime, int holdtime, std::uint16_t r,
                                          std::uint16_t g, std::uint16_t b);
    virtual int Start();
    virtual int Kill();
    virtual int Manage();
    virtual int Draw();
};
