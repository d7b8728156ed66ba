#include "game/screens/itinerary_screen.h"

std::shared_ptr<TItineraryScreen> ItineraryScreen;
