#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"

class TClosingScreen : public TDialogScreen {
protected:
    ScreenPtr NextScreen() const override { return EndSaveOptionScreen; }
};
