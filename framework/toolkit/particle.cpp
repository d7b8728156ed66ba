/*
 * Takes a particle through its life, one tick per Move: start delay, phases, movement and bounds
 * check, then fade, spin, growth and life time. Move only counts the fade; Draw turns the counters
 * into Alpha. Each end goes through Kill, which tells the end hook and takes the particle out of
 * its list. Phases begin with StartPhases, which Move calls itself when a start delay runs out;
 * without a delay the caller has to do it.
 */
#include "framework/toolkit/particle.h"

#include <algorithm>

#include "framework/toolkit/particle_generator.h"
#include "framework/toolkit/particle_list.h"
#include "framework/toolkit/ticks.h"
#include "platform/graphics.h"

namespace {
constexpr float kFullTurn = 360.0f;
constexpr int kPhaseBegan = 1;
constexpr int kPhasesEnded = -1;
}  // namespace

// ---- TParticlePhase ----

int TParticlePhase::SetFade(int fadeIn, int hold, int fadeOut) {
    FadeInMS = static_cast<float>(fadeIn);
    FadeSustainMS = static_cast<float>(hold);
    FadeMS = static_cast<float>(fadeOut);
    return 0;
}

// ---- TParticle: set-up ----

std::shared_ptr<TParticle> TParticle::CreateSpecial(const std::shared_ptr<TGameImage>& image, float x, float y,
                                                    float dx, float dy, float ygravity, float fade, int lightBlend,
                                                    int rotate, float rotationSpeed, float scale, float scaleSpeed,
                                                    int life) {
    auto particle = std::make_shared<TParticle>();
    particle->SetImage(image);
    particle->x = x;
    particle->y = y;
    particle->dx = dx;
    particle->dy = dy;
    if (life > 0) particle->LifeCounter = MsToTicks(life);
    particle->FadeLength = MsToTicks(static_cast<int>(fade));
    // The fade out starts with the first tick and, as KillOnFade is 1 by default, can end the
    // particle before its life does: fade 500 with life 2000 ends after about 500 ms.
    particle->FadeCounter = particle->FadeLength;
    if (particle->FadeLength > 0.0f) particle->UseAlpha = 1;
    particle->DoLightBlend = lightBlend;
    particle->ygravity = ygravity;
    particle->DoRotate = rotate;
    particle->RotationSpeed = rotationSpeed;
    particle->ScaleX = scale;
    particle->ScaleY = scale;
    if (scaleSpeed != 0.0f) {
        particle->ScaleXSpeed = scaleSpeed;
        particle->ScaleYSpeed = scaleSpeed;
        particle->DoScale = 1;
    }
    particle->active = 1;
    return particle;
}

int TParticle::SetDelay(int ms) {
    DelayCounter = MsToTicks(ms);
    return 0;
}

// With a fade in, FadeCounter counts up from 0 and gets FadeLength only when the fade in is over;
// without one it starts at FadeLength, ready to count down after the hold.
int TParticle::SetFade(int fadeIn, int hold, int fadeOut) {
    if (fadeIn > 0) {
        FadeIn = 1;
        UseAlpha = 1;
        Alpha = 0;
    } else {
        FadeIn = 0;
    }
    FadeInLength = MsToTicks(fadeIn);
    FadeSustainCounter = MsToTicks(hold);
    FadeLength = MsToTicks(fadeOut);
    if (FadeIn == 0) {
        FadeCounter = FadeLength;
        UseAlpha = 1;
    } else {
        FadeCounter = 0;
    }
    return 0;
}

// ---- phases ----

std::shared_ptr<TParticlePhase> TParticle::AddPhase(int ms) {
    if (!PhaseList) PhaseList = std::make_shared<ParticlePhases>();
    auto phase = std::make_shared<TParticlePhase>();
    phase->Length = MsToTicks(ms);
    PhaseList->push_back(phase);
    return phase;
}

int TParticle::StartPhases() {
    if (PhaseList && !PhaseList->empty()) ApplyPhase(PhaseList->front());
    return 0;
}

int TParticle::ApplyPhase(const std::shared_ptr<TParticlePhase>& phase) {
    PhaseCounter = 0;
    CurrentPhase = phase;
    Hidden = phase->Hidden;
    dx = phase->dx;
    dy = phase->dy;
    if (phase->SetCoords == 1) {
        x = phase->SetX;
        y = phase->SetY;
    }
    ygravity = phase->ygravity;
    SetFade(static_cast<int>(phase->FadeInMS), static_cast<int>(phase->FadeSustainMS), static_cast<int>(phase->FadeMS));
    DoRotate = phase->DoRotate;
    RotationSpeed = phase->RotationSpeed;
    DoScale = phase->DoScale;
    ScaleXSpeed = phase->ScaleSpeed;
    ScaleYSpeed = phase->ScaleSpeed;
    if (phase->Scale != 0.0f) {
        ScaleX = phase->Scale;
        ScaleY = phase->Scale;
    }
    // Comes after SetFade, which may set Alpha to 0. Draw overwrites it while FadeCounter is above
    // 0, so it lasts only in a phase without a running fade.
    if (phase->Alpha != TParticlePhase::kAlphaUntouched) Alpha = static_cast<float>(phase->Alpha);
    if (phase->SetAngle != 0) Rotation = phase->Angle;
    return 0;
}

int TParticle::ManagePhases() {
    // Phases never started (or none at all) have nothing to count.
    if (!PhaseList || !CurrentPhase) return 0;
    // Time past the end of a phase is not carried over, since ApplyPhase restarts the counter at
    // 0; one call moves on by at most one phase.
    PhaseCounter += Delta;
    if (PhaseCounter < CurrentPhase->Length) return 0;
    // Keeps the phase alive while its own hook runs, as the hook may call KillPhases. Its place is
    // looked up afterwards because the hook may also have changed the list.
    const std::shared_ptr<TParticlePhase> ending = CurrentPhase;
    if (ending->UserFunction) ending->UserFunction(this);
    // The hook may have dropped the phases.
    if (!PhaseList) return kPhasesEnded;
    auto it = std::find(PhaseList->begin(), PhaseList->end(), ending);
    if (it == PhaseList->end() || std::next(it) == PhaseList->end()) return kPhasesEnded;
    ApplyPhase(*std::next(it));
    return kPhaseBegan;
}

int TParticle::KillPhases() {
    if (PhaseList) PhaseList->clear();
    PhaseList.reset();
    CurrentPhase.reset();
    PhaseCounter = 0;
    return 0;
}

// ---- one tick ----

bool TParticle::AtDestination() const {
    const float destX = static_cast<float>(DestX);
    const float destY = static_cast<float>(DestY);
    // Each axis is tested in its direction of travel, with 0 counted as backwards: for DestX 100,
    // dx 2 needs x at 100 or more, dx -2 needs 100 or less.
    const bool acrossX = dx <= 0.0f ? x <= destX : x >= destX;
    const bool acrossY = dy <= 0.0f ? y <= destY : y >= destY;
    return acrossX && acrossY;
}

// One stage runs per tick. With lengths of 10, 20 and 10 ticks and Delta 1, alpha rises for 10
// ticks, holds at 1 for 20 and falls for 10. With FadeLength 0 there is nothing to count down, so
// Alpha is left alone and the particle is not killed here.
void TParticle::ManageEnvelope() {
    if (FadeIn != 0.0f) {
        FadeCounter += Delta;
        if (FadeCounter >= FadeInLength) {
            FadeCounter = FadeLength;
            FadeIn = 0;
            Alpha = 1;
        }
    } else if (FadeSustainCounter > 0.0f) {
        FadeSustainCounter -= Delta;
        if (FadeSustainCounter <= 0.0f) {
            FadeSustainCounter = 0;
            FadeCounter = FadeLength;
        }
    } else if (FadeCounter > 0.0f) {
        FadeCounter -= Delta;
        if (FadeCounter <= 0.0f) {
            Alpha = 0;
            if (KillOnFade != 0) Kill();
        }
    }
}

void TParticle::ManageSpin() {
    if (DoRotate > 0) {
        Rotation += RotationSpeed * Delta;
        // One correction is enough while a step stays below a full turn: 355 + 10 becomes 5.
        if (Rotation >= kFullTurn) Rotation -= kFullTurn;
    } else if (DoRotate < 0) {
        Rotation -= RotationSpeed * Delta;
        if (Rotation < 0.0f) Rotation += kFullTurn;
    }
}

void TParticle::ManageGrowth() {
    if (DoScale != 1) return;
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
    if (ScaleX <= 0.0f || ScaleY <= 0.0f) Kill();
}

int TParticle::Move() {
    if (DelayCounter > 0.0f) {
        DelayCounter -= Delta;
        if (DelayCounter > 0.0f) {
            Hidden = 1;
            return 1;
        }
        DelayCounter = 0;
        // Shown before StartPhases, because the first phase may hide the particle again. The rest
        // of the tick then runs as usual.
        Hidden = 0;
        if (PhaseList) StartPhases();
        if (DelayFinished) DelayFinished(this);
    }
    if (PhaseList && ManagePhases() == kPhasesEnded) {
        Kill();
        return 0;
    }
    if (UserMove) {
        UserMove(this);
    } else if (UpdateOriginalCoords != 0) {
        MoveOriginalCoords();
    } else {
        TSprite::Move();
    }
    if (DestinationReached && AtDestination()) DestinationReached(this);
    if (NoOutOfBounds == 0 && OutOfBounds() != 0) {
        Kill();
        return 0;
    }
    // An end in the steps below does not end the tick: the rest still runs.
    ManageEnvelope();
    ManageSpin();
    ManageGrowth();
    if (LifeCounter > 0.0f) {
        LifeCounter -= Delta;
        if (LifeCounter <= 0.0f) Kill();
    }
    if (ParticleGenerator) ParticleGenerator->Manage();
    return 1;
}

// ---- drawing and the end ----

int TParticle::Draw() {
    if (active == 0 || Hidden == 1) return 0;
    if (FadeCounter > 0.0f) {
        // 5 of 20 ticks into a fade in give 0.25, and so do 10 of 40 ticks left of a fade out.
        // During the hold FadeCounter stands at FadeLength, which gives 1.
        Alpha = FadeIn != 0.0f ? FadeCounter / FadeInLength : FadeCounter / FadeLength;
    }
    auto& gfx = platform::GetGraphics();
    const bool light = DoLightBlend != 0;
    if (light) gfx.SetBlend(platform::LIGHTBLEND);
    TSprite::Draw();
    // The blend mode is shared graphics state; left as it was, later drawing would be
    // light-blended too.
    if (light) gfx.SetBlend(platform::ALPHABLEND);
    return 1;
}

int TParticle::Kill() {
    if (killed_) return 0;
    // Set first, so that a Kill called from the hook below returns at once.
    killed_ = true;
    // Leaving the list may drop the last owner; keep this particle alive to the end of Kill.
    const std::shared_ptr<TParticle> keep = weak_from_this().lock();
    TSprite::Kill();
    // The hook still finds the list, generator, attached particle and data object in place; they
    // are released below.
    if (UserKill) UserKill(this);
    active = 0;
    if (Particles) {
        TParticleList* list = Particles;
        Particles = nullptr;
        list->Remove(this);
    }
    ParticleGenerator.reset();
    if (AttachedParticle) {
        // With another value the attached particle only loses this reference and lives on if
        // something else holds it.
        if (KillAttachedParticle == 1) AttachedParticle->Kill();
        AttachedParticle.reset();
    }
    DataObject.reset();
    return 0;
}
