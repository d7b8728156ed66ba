#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include <cstdint>

#include "game/screens/screens.h"

class TTitleScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;

    // Keep the music that is playing when the title is entered next.
    std::uint8_t donotresetmusic = 0;
};
