#pragma once
// Placeholder: the scene comes with the story scenes; until then it shows its name and leads to
// the end-of-game choice (never back to the hub, which would start the victory over again).
#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class TClosingScreen : public TStandIn<TDialogScreen> {
public:
    TClosingScreen() : TStandIn("Closing") {}

protected:
    ScreenPtr WayBack() const override { return EndSaveOptionScreen; }
};
