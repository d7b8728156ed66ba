#include "game/scenes/closing_screen.h"

std::shared_ptr<TClosingScreen> ClosingScreen;
