#pragma once
// Placeholder: the screen's own content comes with the game's screens; until then it shows its
// name and leads back to the day hub.
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class TItineraryScreen : public TStandIn<TScreen> {
public:
    TItineraryScreen() : TStandIn("Travel itinerary") {}
};
