#pragma once
// The museum: the gallery's story, with a market of a fixed cap.
#include "game/scenes/venue_screen.h"
#include "game/screens/screens.h"

class TMuseumScreen : public TVenueScreen {
public:
    TMuseumScreen();
};
