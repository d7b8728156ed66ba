#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include "framework/shell/game.h"
#include "game/screens/screens.h"

// The music of the mini-games; none until the title's soundtrack loader exists.
extern SoundPtr MusicGettingBusy;

class TTitleScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
};
