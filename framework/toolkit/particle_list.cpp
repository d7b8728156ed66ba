/*
 * Holds particles in drawing order and applies one operation to the whole group at a time. The
 * methods that change or draw particles go through Walk, which works on a snapshot and uses the
 * particle's Particles pointer as proof of membership. AddNew sets that pointer, and Clear and the
 * destructor reset it, so it must stay in step with Items.
 */
#include "framework/toolkit/particle_list.h"

#include <vector>

#include "framework/shell/game_image.h"
#include "framework/toolkit/collision.h"
#include "framework/toolkit/particle.h"
#include "framework/toolkit/ticks.h"

namespace {
constexpr std::uint32_t kLayerOne = 1u;
constexpr std::uint32_t kNoLayers = 0u;
}  // namespace

// AddNew hands out shared pointers, so a particle can outlive the list; its back pointer must not
// be left aimed at a destroyed object.
TParticleList::~TParticleList() {
    for (auto& particle : Items) {
        if (particle) particle->Particles = nullptr;
    }
}

template <typename Visit>
void TParticleList::Walk(Visit visit) {
    // The snapshot shares ownership, so a particle that is dropped during its own visit stays
    // valid until the walk ends.
    const std::vector<std::shared_ptr<TParticle>> members(Items.begin(), Items.end());
    for (const auto& particle : members) {
        if (particle->Particles == this) visit(*particle);
    }
}

// Only the entry goes: the particle's Particles pointer is untouched, and Walk tests that pointer
// rather than Items.
void TParticleList::Remove(const TParticle* particle) {
    Items.remove_if([particle](const std::shared_ptr<TParticle>& item) { return item.get() == particle; });
}

std::shared_ptr<TParticle> TParticleList::AddNew(int x, int y, const std::shared_ptr<TGameImage>& image, float dx,
                                                 float dy, float ygravity, float fade, int lightBlend, int rotate,
                                                 float rotationSpeed, float scale, float scaleSpeed, int life,
                                                 int addFirst) {
    auto particle = TParticle::CreateSpecial(image, static_cast<float>(x), static_cast<float>(y), dx, dy, ygravity,
                                             fade, lightBlend, rotate, rotationSpeed, scale, scaleSpeed, life);
    particle->Particles = this;
    if (addFirst != 0) {
        Items.push_front(particle);
    } else {
        Items.push_back(particle);
    }
    return particle;
}

int TParticleList::Clear() {
    // Resetting the pointers also makes a walk already in progress skip the members it has not
    // reached.
    for (auto& particle : Items) particle->Particles = nullptr;
    Items.clear();
    return 0;
}

int TParticleList::Draw() {
    Walk([](TParticle& p) { p.Draw(); });
    return 0;
}

int TParticleList::Move() {
    Walk([](TParticle& p) { p.Move(); });
    return 0;
}

int TParticleList::Animate() {
    Walk([](TParticle& p) {
        if (p.DelayCounter == 0.0f) p.ManageAnim();
    });
    return 0;
}

int TParticleList::Manage() {
    Walk([](TParticle& p) {
        p.Move();
        // The order of the tests matters: ManageAnim must run for undelayed particles whether or
        // not KillAfterAnim is set, or their animation would stand still.
        if (p.DelayCounter == 0.0f && p.ManageAnim() != 0 && p.KillAfterAnim != 0) p.Kill();
    });
    return 0;
}

int TParticleList::FadeAll(int ms) {
    Walk([ms](TParticle& p) {
        // A fade already under way is overwritten and starts again with the new length.
        p.FadeLength = MsToTicks(ms);
        p.FadeCounter = p.FadeLength;
        p.UseAlpha = 1;
    });
    return 0;
}

int TParticleList::SetUseAlpha(int value) {
    Walk([value](TParticle& p) { p.UseAlpha = value; });
    return 0;
}

int TParticleList::SetBaseScale(float sx, float sy) {
    Walk([sx, sy](TParticle& p) {
        p.BaseScaleX = sx;
        p.BaseScaleY = sy;
    });
    return 0;
}

int TParticleList::EnableUpdateOriginalCoords() {
    Walk([](TParticle& p) {
        // Members already switched on are skipped, so a repeated call does not store their
        // coordinates again.
        if (p.UpdateOriginalCoords == 0) {
            p.StoreOriginalCoords();
            p.UpdateOriginalCoords = 1;
        }
    });
    return 0;
}

int TParticleList::ScaleCoords() {
    Walk([](TParticle& p) { p.ScaleOriginalCoords(); });
    return 0;
}

int TParticleList::AddOffsets(float ox, float oy) {
    Walk([ox, oy](TParticle& p) {
        p.x += ox;
        p.y += oy;
    });
    return 0;
}

int TParticleList::ProcessScale(float sx, float sy, float ox, float oy) {
    Walk([sx, sy, ox, oy](TParticle& p) {
        p.BaseScaleX = sx;
        p.BaseScaleY = sy;
        // Computed from the stored position, so repeated calls do not add up as they do in
        // AddOffsets: a stored 100 with scale 0.5 and offset 20 gives 70 each time.
        p.x = p.ox * sx + ox;
        p.y = p.oy * sy + oy;
    });
    return 0;
}

int TParticleList::Collide() {
    Walk([](TParticle& p) {
        if (!p.image) return;
        // The casts drop the fraction towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
        CollideImage(p.image->image, static_cast<int>(p.x), static_cast<int>(p.y), 0, kNoLayers, kLayerOne, &p);
    });
    return 0;
}

void InstallPointerParticleList() {
    SetPointerParticleListFactory([] { return std::make_shared<TParticleList>(); });
}
