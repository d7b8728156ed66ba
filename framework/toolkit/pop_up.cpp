/*
 * Moves and draws one line of text under the control of its animation. Start must set the
 * animation going; Manage then steps the position in phase 0, leaves it alone in phase 1 and
 * resets everything on first seeing phase 2. Draw shows nothing unless the animation is active.
 */
#include "framework/toolkit/pop_up.h"

#include "framework/toolkit/animation.h"
#include "platform/graphics.h"

std::shared_ptr<TPopUp> TPopUp::Create(const std::string& text, float sx, float sy, float ex, float ey, int movetime,
                                       int holdtime, std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    auto pop = std::make_shared<TPopUp>();
    pop->text = text;
    pop->sx = sx;
    pop->sy = sy;
    pop->ex = ex;
    pop->ey = ey;
    pop->r = r;
    pop->g = g;
    pop->b = b;
    pop->x = sx;
    pop->y = sy;
    pop->SetUpMove(movetime, holdtime);
    return pop;
}

int TPopUp::Manage() {
    if (!popanim) return 0;
    popanim->Manage();
    if (popanim->CurrentPhase == 0) {
        x += cremx;
        y += cremy;
    } else if (popanim->CurrentPhase == 2) {
        x = sx;
        y = sy;
        popanim->Reset();
        popanim->Active = 0;
        running = 0;
    }
    return 0;
}

int TPopUp::Draw() {
    if (!popanim || popanim->Active != 1) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetColor(r, g, b);
    gfx.DrawText(text, x, y);
    // White is put back so that later drawing is not tinted.
    gfx.SetColor(255, 255, 255);
    return 0;
}
