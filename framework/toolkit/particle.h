#pragma once
// A particle: a sprite with a life time, an optional start delay, an alpha envelope (fade in,
// hold, fade out), spin, growth, additive drawing, hooks for custom movement and end events,
// an attached particle and generator, and optional phases that change its motion and look at
// set times. Lengths are given in milliseconds and counted in logic ticks.
#include <functional>
#include <memory>
#include <vector>

#include "framework/toolkit/sprite.h"

class TParticle;
class TParticleGenerator;
class TParticleList;

using ParticleHook = std::function<void(TParticle*)>;

// One phase of a particle's life; applying it copies its settings to the particle.
class TParticlePhase {
public:
    static constexpr int kAlphaUntouched = -1;

    float Length = 0;  // ticks
    int Hidden = 0;
    float dx = 0, dy = 0;
    int SetCoords = 0;
    float SetX = 0, SetY = 0;
    float ygravity = 0;
    float FadeInMS = 0, FadeSustainMS = 0, FadeMS = 0;
    int DoRotate = 0;
    float RotationSpeed = 0;
    int SetAngle = 0;
    float Angle = 0;
    int DoScale = 0;
    float ScaleSpeed = 0;
    float Scale = 0;  // not 0: both scales are set to it
    int Alpha = kAlphaUntouched;
    ParticleHook UserFunction;  // called when the phase ends

    int SetFade(int fadeIn, int hold, int fadeOut);
};

using ParticlePhases = std::vector<std::shared_ptr<TParticlePhase>>;

class TParticle : public TSprite, public std::enable_shared_from_this<TParticle> {
public:
    TParticleList* Particles = nullptr;  // the list holding the particle; Kill leaves it
    int Hidden = 0;
    float LifeCounter = 0;  // ticks left; 0 means no limit
    float FadeIn = 0;       // 1 while fading in
    float FadeSustainCounter = 0;
    float FadeCounter = 0;  // fading in: ticks elapsed; fading out: ticks left
    float FadeInLength = 0;
    float FadeLength = 0;
    int DoLightBlend = 0;
    int DoRotate = 0;  // above 0 the rotation grows, below 0 it shrinks
    int DoScale = 0;
    int Data1 = 0, Data2 = 0, Data3 = 0;
    std::shared_ptr<void> DataObject;
    float FloatData1 = 0;
    std::shared_ptr<ParticlePhases> PhaseList;  // made by the first AddPhase
    std::shared_ptr<TParticlePhase> CurrentPhase;
    float PhaseCounter = 0;
    int NoOutOfBounds = 0;
    int KillOnFade = 1;
    int KillAfterAnim = 0;
    float DelayCounter = 0;
    ParticleHook DelayFinished;
    int UpdateOriginalCoords = 0;
    ParticleHook UserMove;            // replaces the particle's own movement
    ParticleHook DestinationReached;  // every tick at or past (DestX, DestY)
    int DestX = 0, DestY = 0;
    ParticleHook UserKill;
    std::shared_ptr<TParticleGenerator> ParticleGenerator;  // managed every tick
    std::shared_ptr<TParticle> AttachedParticle;            // its end is tied to this one's
    int KillAttachedParticle = 1;

    // fade and life in milliseconds; fade is cut to whole milliseconds; life 0 lives on.
    static std::shared_ptr<TParticle> CreateSpecial(const std::shared_ptr<TGameImage>& image, float x, float y,
                                                    float dx, float dy, float ygravity, float fade, int lightBlend,
                                                    int rotate, float rotationSpeed, float scale, float scaleSpeed,
                                                    int life);

    // 1 when drawn; 0 when inactive or hidden.
    int Draw() override;
    // Runs once: later calls do nothing, so the end hook and the list see one end.
    int Kill() override;
    // One logic tick; 0 when its phases or leaving the screen ended it, else 1.
    int Move() override;

    int SetDelay(int ms);
    std::shared_ptr<TParticlePhase> AddPhase(int ms);
    int StartPhases();
    int ApplyPhase(const std::shared_ptr<TParticlePhase>& phase);
    int SetFade(int fadeIn, int hold, int fadeOut);
    // 1 when a new phase began, -1 when the last one ended, else 0 (also before the phases
    // were started).
    int ManagePhases();
    int KillPhases();

private:
    void ManageEnvelope();
    void ManageSpin();
    void ManageGrowth();
    bool AtDestination() const;

    bool killed_ = false;
};
