// Saving the current profile when the window is closed or Ctrl+X ends the program (only on a
// screen named "game"; the callers check that).
#include "framework/shell/game.h"
#include "framework/shell/profile.h"

void TGame::SaveCurrentProfile() {
    if (CurrentProfile) CurrentProfile->Save();
}
