#pragma once
// One player and the file that keeps that player's progress: "<name>.dat" in the profiles
// folder. The file starts with a fixed 440-byte header of general progress fields (levels,
// score, lives, play time, hint flags); the game writes and reads its own saved game behind it
// through the profile's two stream hooks.
//
// Header layout, little-endian, field by field: CurrentLevel, LockedLevel, Score, Lives and
// Kills as 32-bit values each stored with a constant of its own added; TimeTaken as a 64-bit
// double; Difficulty, TipsFlag and InstructionsFlag as plain 32-bit integers; then the 100
// hint flags as 32-bit integers.
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stream;
}

// A profile's save or load hook: writes or reads the game's block on the open stream.
using ProfileStreamHook = std::function<int(platform::Stream& stream)>;

class TProfile {
public:
    static constexpr int MAX_HINTS = 100;
    static constexpr int HEADER_BYTES = 440;

    std::string Name;
    int CurrentLevel = 0;
    int LockedLevel = 0;
    int Score = 0;
    int Lives = 0;
    int Kills = 0;
    double TimeTaken = 0.0;
    int Difficulty = 0;
    int TipsFlag = 0;
    int InstructionsFlag = 0;
    std::array<int, MAX_HINTS> HintsShown{};
    ProfileStreamHook SaveUserFunction;
    ProfileStreamHook LoadUserFunction;

    // A new profile after Init, handed to ProfileCreatedUserFunction when that is set.
    static std::shared_ptr<TProfile> Create(const std::string& name);
    // The name and the starting values; the hooks stay as they are.
    int Init(const std::string& name);
    int ClearHints();
    static constexpr int kSaveFailed = -1;

    // Rewrites the whole file: header, then the save hook's block, through "<name>.dat.tmp".
    // Nothing is written for a name that is not a plain file name (0). A file that cannot be
    // created, written, flushed or renamed is reported and the game goes on with the old file
    // untouched and no temporary file left: kSaveFailed.
    int Save();
    // 1 when the file was read; 0 when it did not exist and has just been written, or when the
    // name is not a plain file name (nothing is read or written then). A file shorter than its
    // header, or one the load hook calls damaged (non-zero), is kept as "<name>.dat.bad" and,
    // when there is a load hook, replaced at once by what the hook made of it.
    int Load();
    int HintsSet(int value);
    // 1 when the hint had not been shown (it is marked, and saved when `save` is not 0);
    // 0 when it had been, or for an index outside 0 to 99.
    int ShowHint(int index, int save);
};

// Called with every profile Create makes (the game fits out a new heroine here).
extern std::function<int(TProfile& profile)> ProfileCreatedUserFunction;

// Game.ProfilePath + name + ".dat"; "" for a name that is not a plain file name.
std::string ProfileFilePath(const std::string& name);
// The temporary file a save writes and then renames over the profile's file.
std::string ProfileTempPath(const std::string& profile_path);
// Removes the temporary files of saves killed half-way from the profiles folder (ending in
// "/"; safe only while this copy holds the single-instance lock); returns how many went.
int RemoveKilledSaves(const std::string& folder);
