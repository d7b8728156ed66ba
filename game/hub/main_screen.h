#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include "game/screens/screens.h"

class TMainScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;

    // Keep the music that is playing on the next arrival; screens set it before coming back.
    bool letmusicPlay = false;
};
