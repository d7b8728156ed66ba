/*
 * Moves sprites as groups and removes them when they are finished. A game object leaves its list
 * once it is off the screen, an explosion once its countdown runs out; in both cases Kill does the
 * leaving.
 */
#include "framework/toolkit/game_object.h"

#include "framework/toolkit/collision.h"
#include "framework/toolkit/ticks.h"

// ---- TGameObject ----

std::shared_ptr<TGameObject> TGameObject::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto object = std::make_shared<TGameObject>();
    object->SetImage(image);
    object->SetPosition(x, y);
    return object;
}

int TGameObject::Move() {
    TSprite::Move();
    if (OutOfBounds() == 1) Kill();
    return 0;
}

int TGameObject::Kill() {
    TGameObjectList::Leave(*this);
    return 0;
}

// ---- TGameObjectList ----

int TGameObjectList::Move() {
    // Moving can take an object out of the list in mid-walk, so this goes over Members() and not
    // Items.
    for (auto& object : Members()) object->Move();
    return 0;
}

int TGameObjectList::Kill() {
    for (auto& object : Members()) object->Kill();
    return 0;
}

int TGameObjectList::Collide() {
    for (auto& object : Items) {
        // An object without a picture has nothing to write into the collision layer.
        if (!object->image) continue;
        CollideImage(object->image->image, static_cast<int>(object->x), static_cast<int>(object->y), 0, 0, 1,
                     object.get());
    }
    return 0;
}

// ---- TExplosion ----

std::shared_ptr<TExplosion> TExplosion::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto explosion = std::make_shared<TExplosion>();
    explosion->SetImage(image);
    explosion->SetPosition(x, y);
    return explosion;
}

int TExplosion::StartAnim(int ms, int frames) {
    AnimLength = static_cast<int>(MsToTicks(ms));
    AnimCounter = static_cast<float>(AnimLength);
    FramesTotal = frames;
    return 0;
}

// No screen check here: an explosion outside the screen lives until its time is up.
int TExplosion::Move() { return TSprite::Move(); }

int TExplosion::Manage() {
    Move();
    ManageScale();
    ManageRotation();
    // Counts down in ticks scaled by Delta: a length of 30 lasts 30 calls at Delta 1, or 60 at
    // 0.5.
    AnimCounter -= Delta;
    if (AnimCounter <= 0.0f) Kill();
    return 0;
}

int TExplosion::Kill() {
    TExplosionList::Leave(*this);
    return 0;
}

// ---- TExplosionList ----

int TExplosionList::Manage() {
    for (auto& explosion : Members()) explosion->Manage();
    return 0;
}
