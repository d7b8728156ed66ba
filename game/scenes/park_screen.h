#pragma once
// The park: the bench, the market days and the friends met outdoors.
#include "game/scenes/venue_screen.h"
#include "game/screens/screens.h"

class TParkScreen : public TVenueScreen {
public:
    TParkScreen();
};
