#pragma once
// Moves a game object from where it stands towards an end point while fading it, then puts it
// back and hides it. Made for one showing.
#include <cstdint>
#include <memory>

#include "framework/toolkit/pop_up_base.h"

class TGameObject;

class TGOPopUp : public TPopUpBase {
public:
    std::uint16_t FadeOnMove = 0, FadeOnHold = 0;
    float alphamovecrem = 0, alphaholdcrem = 0;
    std::shared_ptr<TGameObject> go;

    static std::shared_ptr<TGOPopUp> Create(const std::shared_ptr<TGameObject>& go, float ex, float ey, int movetime,
                                            int holdtime, std::uint16_t FadeOnMove, std::uint16_t FadeOnHold,
                                            std::uint16_t r, std::uint16_t g, std::uint16_t b);
    virtual int Manage();
    virtual int Draw();
};
