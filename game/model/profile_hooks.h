#pragma once
// The game's hooks into the framework's player profiles: the saved game written and read
// behind the profile header, the fit-out of a new profile and the creation of a named one.
#include <string>

namespace platform {
class Stream;
}
class TProfile;

// Save hook: writes the saved-game block, then takes the hub's snapshot of the heroine.
int SaveProfileExtra(platform::Stream& stream);
// Load hook: a new heroine and calendar filled from the saved-game block, the pointer picture
// she chose, and the snapshot. A cut-off or overlong block starts a new game instead and
// answers non-zero; a whole block answers 0.
int LoadProfileExtra(platform::Stream& stream);
// Every new profile: a fresh heroine in work clothes, and both hooks installed.
int NewPlayerInWorkClothes(TProfile& profile);
// The profile manager's creation hook: the named profile becomes current, is saved and is
// recorded in the options file. When its file cannot be written nothing is made: the current
// profile and the options stay as they were.
int CreateProfile(const std::string& name);
