/*
 * Defines the shared pointer to the word game's screen, empty at startup.
 */
#include "game/minigames/writing_game_screen.h"

std::shared_ptr<TWritingGameScreen> WritingGameScreen;
