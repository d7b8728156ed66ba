#include "game/scenes/help_screen.h"

std::shared_ptr<THelpScreen> HelpScreen;
