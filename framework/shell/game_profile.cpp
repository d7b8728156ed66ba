// Saving the current profile from the framework keys.
// Placeholder: the full version comes with the player profiles.
#include "framework/shell/game.h"

void TGame::SaveCurrentProfile() {}
