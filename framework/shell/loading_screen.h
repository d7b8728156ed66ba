#pragma once
// The screen shown while the game loads, and the one that leads to the first real screen.
// Placeholder: the full version (background, progress bar, click-here button) comes with the
// loading screen work; this one only leads on to its destination.
#include "framework/shell/screen.h"

class TLoadingScreen : public TScreen {
public:
    int Logic() override;
    // Shows the loading picture while a screen loads more (mode 1). Draws nothing yet.
    int DrawLoading(int mode);
};
