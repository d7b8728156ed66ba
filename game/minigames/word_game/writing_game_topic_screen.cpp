#include "game/minigames/word_game/writing_game_topic_screen.h"

std::shared_ptr<TWritingGameTopicScreen> WritingGameTopicScreen;
