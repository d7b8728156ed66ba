/*
 * Defines the global pointer to the memory-match screen, empty until assigned.
 */
#include "game/minigames/memory_match_screen.h"

std::shared_ptr<TMemoryMatchScreen> MemoryMatchScreen;
