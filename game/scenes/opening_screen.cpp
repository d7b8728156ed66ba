#include "game/scenes/opening_screen.h"

std::shared_ptr<TOpeningScreen> OpeningScreen;
