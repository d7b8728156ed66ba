#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include <cstdint>

#include "game/screens/screens.h"

class TMainScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;

    // Set by a screen that returns here with its music still playing.
    std::uint8_t letmusicPlay = 0;
    // The quit-job penalty on the global `task`, and the job given up.
    int GiveFailurePenalty();
    int RemoveAbandonedTask();
};
