#pragma once
// Placeholder: the scene comes with the story scenes; until then it shows its name and leads
// back to the day hub.
#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class THelpScreen : public TStandIn<TDialogScreen> {
public:
    THelpScreen() : TStandIn("Tutorial") {}
};
