#pragma once
// The ending the heroine has earned, played from the page the ending choice loaded, always to
// the same track from its start; it leads to the end-of-game save choice.
#include <cstdint>

#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"

class TClosingScreen : public TDialogScreen {
public:
    TClosingScreen();

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    // The page player, then the portraits held at their place in the closing.
    int MainLogic();
    std::uint16_t CorrectOpening();

protected:
    // Every way out of the ending's last page leads to the end-of-game save choice.
    ScreenPtr EndPageDestination() const override;
};
