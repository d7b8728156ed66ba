#include "game/minigames/memory_match/card.h"

std::array<std::shared_ptr<TCard>, 10> CardFaces;
std::array<std::shared_ptr<TCard>, 5> LevelCardFaces;
std::shared_ptr<TSprite> MemoryGirl1, MemoryGirl2, MemoryGirl3;
std::shared_ptr<TSprite> MemoryBook1, MemoryBook2, MemoryBook3;
