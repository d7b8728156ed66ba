/*
 * Writes the current profile to its file only when it exists and is named.
 */
#include "game/screens/profile_save.h"

#include "framework/shell/game.h"
#include "framework/shell/profile.h"

int SaveNamedProfile() {
    const auto& profile = Game->CurrentProfile;
    if (!profile || profile->Name.empty()) return 0;
    profile->Save();
    return 1;
}
