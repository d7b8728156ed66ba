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

    // Set by the options and the gallery before coming back: the title's music goes on.
    std::uint8_t donotresetmusic = 0;
    // The title music is to be restarted on this entry.
    std::uint8_t RestartMusic = 0;
};
