/*
 * Defines two shared sets of card pointers, ten and five slots, empty at first.
 */
#include "game/minigames/card.h"

std::array<std::shared_ptr<TCard>, 10> CardFaces;
std::array<std::shared_ptr<TCard>, 5> LevelCardFaces;
