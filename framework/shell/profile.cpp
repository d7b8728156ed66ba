#include "framework/shell/profile.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/base/error_log.h"
#include "framework/shell/game.h"
#include "framework/shell/ini_file.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "platform/trace.h"

std::function<int(TProfile& profile)> ProfileCreatedUserFunction;

namespace {

// Added to the five counters on writing and taken off on reading, in unsigned 32-bit
// arithmetic; all different, so a file of zeros does not read back as zeros.
constexpr std::uint32_t kCurrentLevelOffset = 0x5A3C1E07u;
constexpr std::uint32_t kLockedLevelOffset = 0x2B6D4F19u;
constexpr std::uint32_t kScoreOffset = 0x71A3C52Bu;
constexpr std::uint32_t kLivesOffset = 0x0E4B8D3Du;
constexpr std::uint32_t kKillsOffset = 0x3F1D6B4Fu;

constexpr int kStartLevel = 1;
constexpr int kStartLockedLevel = 2;
constexpr int kStartLives = 3;
constexpr int kFlagOn = 1;

void WriteOffset(platform::Stream& stream, int value, std::uint32_t offset) {
    stream.WriteInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + offset));
}

int ReadOffset(platform::Stream& stream, std::uint32_t offset) {
    return static_cast<int>(static_cast<std::uint32_t>(stream.ReadInt()) - offset);
}

// The damaged file stays beside the profile for a person to look at; an older copy goes.
void KeepDamagedCopy(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!platform::LoadFileBytes(path, bytes)) return;
    const std::string copy = path + ".bad";
    if (platform::WriteFileAtomically(copy, std::string(bytes.begin(), bytes.end()))) {
        AfterFileWrite(copy);
    }
    platform::Trace("Damaged profile kept as " + copy);
}

}  // namespace

std::string ProfileTempPath(const std::string& profile_path) { return profile_path + ".tmp"; }

int RemoveKilledSaves(const std::string& folder) {
    int removed = 0;
    for (const std::string& entry : platform::ListFolder(folder)) {
        constexpr std::string_view kTempEnding = ".dat.tmp";
        if (entry.size() <= kTempEnding.size() || !entry.ends_with(kTempEnding)) continue;
        const std::string path = folder + entry;
        if (platform::DiskFileExists(path) && platform::DeleteDiskFile(path)) ++removed;
    }
    return removed;
}

std::string ProfileFilePath(const std::string& name) {
    const std::string safe = SafeProfileName(name);
    if (safe.empty() || !Game) return "";
    return Game->ProfilePath + safe + ".dat";
}

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    if (ProfileCreatedUserFunction) ProfileCreatedUserFunction(*profile);
    return profile;
}

int TProfile::Init(const std::string& name) {
    Name = name;
    CurrentLevel = kStartLevel;
    LockedLevel = kStartLockedLevel;
    Score = 0;
    Lives = kStartLives;
    Kills = 0;
    TimeTaken = 0.0;
    Difficulty = 0;
    TipsFlag = kFlagOn;
    InstructionsFlag = kFlagOn;
    ClearHints();
    return 0;
}

int TProfile::ClearHints() { return HintsSet(0); }

int TProfile::HintsSet(int value) {
    HintsShown.fill(value);
    return 0;
}

int TProfile::Save() {
    const std::string path = ProfileFilePath(Name);
    if (path.empty()) {
        platform::Trace("Profile not saved: '" + Name + "' is not a file name");
        return 0;
    }
    // The whole file is made in memory and then written beside the old one and renamed over
    // it, so a crash or a kill at any moment leaves the old file or the new one.
    platform::BufferStream file;
    WriteOffset(file, CurrentLevel, kCurrentLevelOffset);
    WriteOffset(file, LockedLevel, kLockedLevelOffset);
    WriteOffset(file, Score, kScoreOffset);
    WriteOffset(file, Lives, kLivesOffset);
    WriteOffset(file, Kills, kKillsOffset);
    file.WriteDouble(TimeTaken);
    file.WriteInt(Difficulty);
    file.WriteInt(TipsFlag);
    file.WriteInt(InstructionsFlag);
    for (int hint : HintsShown) file.WriteInt(hint);
    if (SaveUserFunction) SaveUserFunction(file);
    if (!platform::WriteFileThrough(ProfileTempPath(path), path, file.Bytes())) {
        // The old file is whole and the game goes on: ending here would lose everything played
        // since the last save, and a full disk may well have room again later.
        ErrorLog("Could not create file '" + path + "'", 0);
        return kSaveFailed;
    }
    AfterFileWrite(path);
    return 0;
}

int TProfile::Load() {
    const std::string path = ProfileFilePath(Name);
    if (path.empty()) return 0;
    auto stream = platform::OpenReadStream(path);
    if (!stream) {
        Save();
        return 0;
    }
    const bool short_header = stream->Size() < HEADER_BYTES;
    CurrentLevel = ReadOffset(*stream, kCurrentLevelOffset);
    LockedLevel = ReadOffset(*stream, kLockedLevelOffset);
    Score = ReadOffset(*stream, kScoreOffset);
    Lives = ReadOffset(*stream, kLivesOffset);
    Kills = ReadOffset(*stream, kKillsOffset);
    TimeTaken = stream->ReadDouble();
    Difficulty = stream->ReadInt();
    TipsFlag = stream->ReadInt();
    InstructionsFlag = stream->ReadInt();
    ClearHints();
    // A file cut inside the hints fills what it holds; the read at the very end gives 0.
    for (int& hint : HintsShown) {
        hint = stream->ReadInt();
        if (stream->Eof()) break;
    }
    const int damaged_block = LoadUserFunction ? LoadUserFunction(*stream) : 0;
    stream->Close();
    stream.reset();
    if (short_header || damaged_block != 0) {
        KeepDamagedCopy(path);
        // The hook has started a new game in place of what it could not read: the file holds
        // that game from now on.
        if (LoadUserFunction) Save();
    }
    return 1;
}

int TProfile::ShowHint(int index, int save) {
    if (index < 0 || index >= MAX_HINTS) return 0;
    int& shown = HintsShown[static_cast<std::size_t>(index)];
    if (shown != 0) return 0;
    shown = 1;
    if (save != 0) Save();
    return 1;
}
