#pragma once
// The game's hooks into the framework's player profiles: the saved game written and read
// behind the profile header, the fit-out of a new profile and the creation of a named one.
// Placeholder: no saved-game block yet (the hooks write and read nothing); a new or loaded
// profile gets a fresh heroine.
#include <string>

namespace platform {
class Stream;
}
class TProfile;

// Save hook: writes the saved-game block.
int SaveProfileExtra(platform::Stream& stream);
// Load hook: a new heroine filled from the saved-game block; non-zero when the block was
// damaged and a new game was started instead.
int LoadProfileExtra(platform::Stream& stream);
// Every new profile: a fresh heroine in work clothes, and both hooks installed.
int NewPlayerInWorkClothes(TProfile& profile);
// The profile manager's creation hook: the named profile becomes current, is saved and is
// recorded in the options file.
int CreateProfile(const std::string& name);
