#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include "game/screens/screens.h"

class TTitleScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
};
