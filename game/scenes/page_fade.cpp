/*
 * Puts the three page changes back to idle together, so no flag, rate or overlay of an earlier
 * visit carries over.
 */
#include "game/scenes/page_fade.h"

#include "framework/toolkit/cross_fade.h"

void TPageFade::Reset() {
    isfadetoblack = 0;
    dofadetoblack = 0;
    blackout = nullptr;
    // Differs from a newly built object, whose blackalpha is 0 until the first Reset.
    blackalpha = 1.0f;
    blackdelta = 0.0f;
    dofadetowhite = 0;
    faderunning = 0;
    fadealpha = 1.0f;
    fadeduration = 0;
    faderate = whitein = whiteout = 0.0f;
    whitefadearmedagain = 0;
    docrossfade = 0;
    iscrossfade = 0;
    crossfaderunning = 0;
    crossfade = nullptr;
    crossfaderate = 0.0f;
}
