#include "game/minigames/word_game/writing_game_screen.h"

std::shared_ptr<TWritingGameScreen> WritingGameScreen;
