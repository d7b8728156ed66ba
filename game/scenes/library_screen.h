#pragma once
// The library: the heroine's comic and book friends, a market by social skill and renown.
#include "game/scenes/venue_screen.h"
#include "game/screens/screens.h"

class TLibraryScreen : public TVenueScreen {
public:
    TLibraryScreen();
};
