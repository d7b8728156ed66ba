#pragma once
// The story's first pages, played once before the first day, over black and to whatever music
// was playing. When it ends no job is left marked as worked on or pending.
#include <cstdint>

#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"

class TOpeningScreen : public TDialogScreen {
public:
    TOpeningScreen();

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    std::uint16_t CorrectOpening();
};
