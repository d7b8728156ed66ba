/*
 * Moves a game object to a target, holds it there and puts it back, with optional fades. Create
 * turns the two fade flags into a starting alpha and an alpha step per tick; Manage then applies
 * them according to the animation's phase: 0 moves, 1 holds, 2 ends. The object is shared with the
 * caller, so its position and alpha change for everyone who holds it.
 */
#include "framework/toolkit/go_pop_up.h"

#include "framework/shell/game.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/game_object.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

// Ticks of a phase, never 0, for the per-tick alpha steps.
float PhaseTicks(int ms) {
    const float tick = Game->FixedRateLogic->MS;
    // 500 ms at a 10 ms tick are 50 ticks, which makes an alpha step of 1 / 50 = 0.02.
    const float ticks = static_cast<float>(ms) / tick;
    return ticks > 0 ? ticks : 1.0f;
}

}  // namespace

std::shared_ptr<TGOPopUp> TGOPopUp::Create(const std::shared_ptr<TGameObject>& go, float ex, float ey, int movetime,
                                           int holdtime, std::uint16_t FadeOnMove, std::uint16_t FadeOnHold,
                                           std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    auto pop = std::make_shared<TGOPopUp>();
    pop->go = go;
    if (go) {
        pop->sx = go->x;
        pop->sy = go->y;
    } else {
        platform::Trace("TGOPopUp.Create() : no game object given");
    }
    pop->ex = ex;
    pop->ey = ey;
    pop->FadeOnMove = FadeOnMove;
    pop->FadeOnHold = FadeOnHold;
    pop->r = r;
    pop->g = g;
    pop->b = b;

    // Every time that is divided by is taken as at least 1 ms.
    if (movetime <= 0) {
        platform::Trace("correcting movetime value...");
        movetime = 1;
    }
    // Only the fade division uses this value; SetUpMove still receives the original holdtime.
    const int holdForFade = holdtime > 0 ? holdtime : 1;

    if (FadeOnMove == 0 && FadeOnHold == 0) {
        // Opaque at the start, gone by the end of the move phase.
        if (go) go->Alpha = 1.0f;
        pop->alphamovecrem = -1.0f / PhaseTicks(movetime);
        // Manage applies the move step only when this flag is 1. Asking for no fade at all
        // therefore gives a fade-out during the move.
        pop->FadeOnMove = 1;
    } else if (FadeOnMove == 1 && FadeOnHold == 0) {
        platform::Trace("FadeIn/Popout requested.");
        if (go) go->Alpha = 0.0f;
        pop->alphamovecrem = 1.0f / PhaseTicks(movetime);
    } else if (FadeOnMove == 0 && FadeOnHold == 1) {
        platform::Trace("PopIn/FadeOut requested.");
        if (go) go->Alpha = 1.0f;
        pop->alphaholdcrem = -1.0f / PhaseTicks(holdForFade);
    } else {
        platform::Trace("Fadein/Fadeout requested.");
        if (go) go->Alpha = 0.0f;
        pop->alphamovecrem = 1.0f / PhaseTicks(movetime);
        pop->alphaholdcrem = -1.0f / PhaseTicks(holdForFade);
    }

    pop->SetUpMove(movetime, holdtime);
    return pop;
}

int TGOPopUp::Manage() {
    if (!popanim || !go) return 0;
    popanim->Manage();
    switch (popanim->CurrentPhase) {
        case 0:
            go->x += cremx;
            go->y += cremy;
            if (FadeOnMove == 1) go->Alpha += alphamovecrem;
            break;
        case 1:
            if (FadeOnHold == 1) go->Alpha += alphaholdcrem;
            break;
        case 2:
            go->x = sx;
            go->y = sy;
            popanim->Reset();
            popanim->Active = 0;
            running = 0;
            // The fade flags are used up by one run.
            FadeOnMove = 0;
            FadeOnHold = 0;
            break;
        default: break;
    }
    return 0;
}

int TGOPopUp::Draw() {
    if (!popanim || popanim->Active != 1 || !go) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetColor(r, g, b);
    go->Draw();
    // The drawing colour is shared state; white is set afterwards, not the colour from before.
    gfx.SetColor(255, 255, 255);
    return 0;
}
