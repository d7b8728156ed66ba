#pragma once
// Moves a game object from where it stands towards an end point while fading it, then puts it
// back and hides it. Made for one showing.
#include <cstdint>
#include <memory>

class TAnimation;
class TGameObject;

class TGOPopUp {
public:
    virtual ~TGOPopUp() = default;

    std::uint16_t r = 255, g = 255, b = 255;
    float sx = 0, sy = 0;
    float ex = 0, ey = 0;
    float cremx = 0, cremy = 0;  // step per tick of the move phase
    std::uint16_t FadeOnMove = 0, FadeOnHold = 0;
    float alphamovecrem = 0, alphaholdcrem = 0;
    std::shared_ptr<TAnimation> popanim;  // move, hold and a closing phase
    std::shared_ptr<TGameObject> go;
    std::uint8_t running = 0;

    static std::shared_ptr<TGOPopUp> Create(const std::shared_ptr<TGameObject>& go, float ex,
                                            float ey, int movetime, int holdtime,
                                            std::uint16_t FadeOnMove, std::uint16_t FadeOnHold,
                                            std::uint16_t r, std::uint16_t g, std::uint16_t b);
    virtual int Start();
    virtual int Kill();
    virtual int Manage();
    virtual int Draw();
};
