/*
 * Defines the shared pointer to the craft screen, empty at start.
 */
#include "game/minigames/craft_game_screen.h"

std::shared_ptr<TCraftGameScreen> CraftGameScreen;
