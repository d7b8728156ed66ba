#include "framework/toolkit/game_object.h"

#include <vector>

#include "framework/toolkit/collision.h"
#include "framework/toolkit/ticks.h"

// ---- TGameObject ----

std::shared_ptr<TGameObject> TGameObject::Create(const std::shared_ptr<TGameImage>& image,
                                                 float x, float y) {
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
    if (GameObjects) {
        TGameObjectList* list = GameObjects;
        GameObjects = nullptr;
        list->Remove(this);
    }
    return 0;
}

// ---- TGameObjectList ----

TGameObjectList::~TGameObjectList() {
    for (auto& object : Items) {
        if (object) object->GameObjects = nullptr;
    }
}

void TGameObjectList::Remove(TGameObject* object) {
    Items.remove_if([object](const std::shared_ptr<TGameObject>& item) {
        return item.get() == object;
    });
}

std::shared_ptr<TGameObject> TGameObjectList::AddNew(int x, int y,
                                                     const std::shared_ptr<TGameImage>& image) {
    auto object = TGameObject::Create(image, static_cast<float>(x), static_cast<float>(y));
    object->GameObjects = this;
    Items.push_back(object);
    return object;
}

int TGameObjectList::Draw() {
    for (auto& object : Items) object->Draw();
    return 0;
}

int TGameObjectList::Move() {
    // Members remove themselves while the walk runs, so walk a copy.
    std::vector<std::shared_ptr<TGameObject>> members(Items.begin(), Items.end());
    for (auto& object : members) object->Move();
    return 0;
}

int TGameObjectList::Kill() {
    std::vector<std::shared_ptr<TGameObject>> members(Items.begin(), Items.end());
    for (auto& object : members) object->Kill();
    return 0;
}

int TGameObjectList::Collide() {
    for (auto& object : Items) {
        if (!object->image) continue;
        CollideImage(object->image->image, static_cast<int>(object->x),
                     static_cast<int>(object->y), 0, 0, 1, object.get());
    }
    return 0;
}

// ---- TExplosion ----

std::shared_ptr<TExplosion> TExplosion::Create(const std::shared_ptr<TGameImage>& image, float x,
                                               float y) {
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

int TExplosion::Move() { return TSprite::Move(); }

int TExplosion::Manage() {
    Move();
    ManageScale();
    ManageRotation();
    AnimCounter -= Delta;
    if (AnimCounter <= 0.0f) Kill();
    return 0;
}

int TExplosion::Kill() {
    if (Explosions) {
        TExplosionList* list = Explosions;
        Explosions = nullptr;
        list->Remove(this);
    }
    return 0;
}

// ---- TExplosionList ----

TExplosionList::~TExplosionList() {
    for (auto& explosion : Items) {
        if (explosion) explosion->Explosions = nullptr;
    }
}

void TExplosionList::Remove(TExplosion* explosion) {
    Items.remove_if([explosion](const std::shared_ptr<TExplosion>& item) {
        return item.get() == explosion;
    });
}

std::shared_ptr<TExplosion> TExplosionList::AddNew(int x, int y,
                                                   const std::shared_ptr<TGameImage>& image) {
    auto explosion = TExplosion::Create(image, static_cast<float>(x), static_cast<float>(y));
    explosion->Explosions = this;
    Items.push_back(explosion);
    return explosion;
}

int TExplosionList::Draw() {
    for (auto& explosion : Items) explosion->Draw();
    return 0;
}

int TExplosionList::Manage() {
    std::vector<std::shared_ptr<TExplosion>> members(Items.begin(), Items.end());
    for (auto& explosion : members) explosion->Manage();
    return 0;
}
