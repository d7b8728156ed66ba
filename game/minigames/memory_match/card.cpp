#include "game/minigames/memory_match/card.h"

std::array<std::shared_ptr<TCard>, 10> CardFaces;
std::array<std::shared_ptr<TCard>, 5> LevelCardFaces;
