#include "game/minigames/memory_match/memory_match_screen.h"

std::shared_ptr<TMemoryMatchScreen> MemoryMatchScreen;
