#pragma once
// The live particles of one owner, managed and drawn together in list order. A particle may
// leave the list (its Kill) or bring others in while the list is walked: every walk visits,
// in order, the members present when it began that are still members when reached; members
// added during a walk are first visited by the next one.
#include <list>
#include <memory>

#include "framework/shell/pointer_particle_list.h"

class TGameImage;
class TParticle;

class TParticleList : public TPointerParticleList {
public:
    TParticleList() = default;
    TParticleList(const TParticleList&) = delete;
    TParticleList& operator=(const TParticleList&) = delete;
    ~TParticleList() override;

    std::list<std::shared_ptr<TParticle>> Items;

    // A new particle (TParticle::CreateSpecial) at the front when addFirst is not 0, else at
    // the back.
    std::shared_ptr<TParticle> AddNew(int x, int y, const std::shared_ptr<TGameImage>& image, float dx, float dy,
                                      float ygravity, float fade, int lightBlend, int rotate, float rotationSpeed,
                                      float scale, float scaleSpeed, int life, int addFirst);
    // Every member leaves the list; none is killed.
    int Clear() override;
    int Draw() override;
    int Move();
    // Frame animation of the members whose start delay is over.
    int Animate();
    // Move, then frame animation; a member whose animation ends with KillAfterAnim is killed.
    int Manage() override;
    // Every member starts fading out now, over ms.
    int FadeAll(int ms);
    int SetUseAlpha(int value);
    int SetBaseScale(float sx, float sy);
    int EnableUpdateOriginalCoords();
    int ScaleCoords();
    int AddOffsets(float ox, float oy);
    // Base scale (sx, sy); position = the stored base position scaled, then offset.
    int ProcessScale(float sx, float sy, float ox, float oy);
    // Writes every member's picture, frame 0, into collision layer 1, the member as identity.
    int Collide();

    int Count() const { return static_cast<int>(Items.size()); }
    void Remove(const TParticle* particle);

private:
    template <typename Visit>
    void Walk(Visit visit);
};

// Makes every new pointer own an empty particle list; call before the game object exists.
void InstallPointerParticleList();
