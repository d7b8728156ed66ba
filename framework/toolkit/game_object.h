#pragma once
// Sprites that belong to lists which move, draw and kill them together, and one-shot
// animated explosions that leave their list when done.
#include <memory>

#include "framework/toolkit/owned_list.h"
#include "framework/toolkit/sprite.h"

class TGameObjectList;
class TExplosionList;

class TGameObject : public TSprite {
public:
    // The list this object belongs to; cleared when it leaves the list.
    TGameObjectList* GameObjects = nullptr;

    static std::shared_ptr<TGameObject> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // Leaves the list; an attached sprite stays alive.
    int Kill() override;
    // Moves, then leaves the list once wholly off the screen.
    int Move() override;
};

class TGameObjectList : public TOwnedList<TGameObject, TGameObjectList, &TGameObject::GameObjects> {
public:
    virtual int Move();
    // Writes every member into collision layer 1, the member itself as the identity.
    virtual int Collide();
    virtual int Kill();
};

class TExplosion : public TSprite {
public:
    TExplosionList* Explosions = nullptr;

    static std::shared_ptr<TExplosion> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    int Kill() override;
    int Move() override;
    virtual int StartAnim(int ms, int frames);
    virtual int Manage();
};

class TExplosionList : public TOwnedList<TExplosion, TExplosionList, &TExplosion::Explosions> {
public:
    virtual int Manage();
};
