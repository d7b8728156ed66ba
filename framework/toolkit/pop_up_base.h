#pragma once
// What the two pop-ups (TPopUp, TGOPopUp) share: their colour, start and end points, and the
// movement: a move phase with a step per tick from start to end, a hold and a short closing
// phase. Each is made for one showing.
#include <cstdint>
#include <memory>

class TAnimation;

class TPopUpBase {
public:
    virtual ~TPopUpBase() = default;

    std::uint16_t r = 255, g = 255, b = 255;
    float sx = 0, sy = 0;
    float ex = 0, ey = 0;
    float cremx = 0, cremy = 0;           // step per tick of the move phase
    std::shared_ptr<TAnimation> popanim;  // move, hold and a closing phase
    std::uint8_t running = 0;

    virtual int Start();
    virtual int Kill();

protected:
    // The three phases and the steps from (sx, sy) to (ex, ey); a move time below 1 ms is taken
    // as 1, since the steps divide by it.
    void SetUpMove(int movetime, int holdtime);
};
