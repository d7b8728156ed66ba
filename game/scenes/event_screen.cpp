#include "game/scenes/event_screen.h"

std::shared_ptr<TEventScreen> EventScreen;
