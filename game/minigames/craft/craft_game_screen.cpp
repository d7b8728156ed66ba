#include "game/minigames/craft/craft_game_screen.h"

std::shared_ptr<TCraftGameScreen> CraftGameScreen;
