#pragma once
// The credits: one picture that carries them all, and a way back to the options.
#include "game/screens/screens.h"

class TCreditsScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;
};
