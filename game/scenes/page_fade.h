#pragma once
// The state of a dialogue page's three ways of changing: the fade through white, the fade to
// black and the cross-fade of two backgrounds.
#include <cstdint>
#include <memory>

#include "platform/image.h"

class TCrossFade;

class TPageFade {
public:
    // Fade through white.
    std::uint8_t dofadetowhite = 0, faderunning = 0;
    float fadealpha = 1.0f;
    std::int32_t fadeduration = 0;
    float faderate = 0.0f, whitein = 0.0f, whiteout = 0.0f;
    // A fade command ran while its own fade was running: the fade stays armed for the page it
    // brought in.
    std::uint8_t whitefadearmedagain = 0;
    // Fade to black.
    platform::ImagePtr blackout;
    float blackalpha = 0.0f, blackdelta = 0.0f;
    std::uint8_t isfadetoblack = 0, dofadetoblack = 0;
    // Cross-fade.
    std::uint8_t docrossfade = 0, iscrossfade = 0;
    std::shared_ptr<TCrossFade> crossfade;
    std::uint8_t crossfaderunning = 0;
    float crossfaderate = 0.0f;

    // Back to where a visit starts: nothing armed, the black overlay opaque.
    void Reset();
};
