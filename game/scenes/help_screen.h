#pragma once
// The tutorial: the help pages, each shown whole at once, over the music of the screen it was
// entered from. It passes no time and pays nothing.
#include <cstdint>

#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"

class THelpScreen : public TDialogScreen {
public:
    THelpScreen();

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    std::uint16_t CorrectOpening();
};
