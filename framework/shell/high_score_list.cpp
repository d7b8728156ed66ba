/*
 * Keeps a score table in memory and stores it in a binary file. Create sets the path, so it must
 * come before Load or Save. Each record is the name's shifted bytes, a zero, then score and level
 * as integers, and Load and Save must agree on this layout. When the file cannot be opened, Load
 * builds the default table and saves it at once.
 */
#include "framework/shell/high_score_list.h"

#include <array>

#include "framework/base/error_log.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {
struct DefaultEntry {
    const char* name;
    int level;
};

constexpr int kPointsPerLevel = 1000;

constexpr std::array<DefaultEntry, THighScoreList::kDefaultEntries> kDefaultTable{{
    {"Wren", 10},
    {"Otter", 9},
    {"Hazel", 8},
    {"Fennel", 7},
    {"Marlow", 6},
    {"Juniper", 5},
    {"Sable", 4},
    {"Linnet", 3},
    {"Quince", 2},
    {"Rook", 1},
}};

const std::string kEmptyName = "Empty";

// The subtraction wraps within one byte and Restored adds the same offset back, so a character
// survives the round trip.
std::uint8_t Stored(char c) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - THighScoreList::kNameByteOffset);
}

char Restored(std::uint8_t b) {
    return static_cast<char>(static_cast<std::uint8_t>(b + THighScoreList::kNameByteOffset));
}

std::shared_ptr<THighScore> Entry(const std::string& name, int score, int level) {
    auto entry = std::make_shared<THighScore>();
    entry->name = name;
    entry->score = score;
    entry->level = level;
    return entry;
}
}  // namespace

int THighScoreList::Create(const std::string& path, int maxNameLength) {
    Items.clear();
    filepath = path + ".dat";
    MaxNameLength = maxNameLength;
    return 0;
}

int THighScoreList::Add(const std::string& name, int score, int level) {
    Items.push_back(Entry(name, score, level));
    return 0;
}

int THighScoreList::Insert(const std::string& name, int score, int level) {
    // Stops at the first score that is not higher, so a new 500 goes ahead of an old 500. This
    // relies on the list running from high to low.
    auto it = Items.begin();
    while (it != Items.end() && (*it)->score > score) ++it;
    Items.insert(it, Entry(name, score, level));
    return 0;
}

int THighScoreList::Load() {
    Items.clear();
    const platform::StreamPtr stream = platform::OpenReadStream(filepath);
    if (!stream) {
        platform::Trace("THighScoreList.Load(): no file " + filepath + ", making the default table");
        return CreateDefault();
    }
    while (!stream->Eof()) {
        std::string name;
        // Past the end the stream reads zeros, which end the name.
        for (std::uint8_t b = stream->ReadByte(); b != 0; b = stream->ReadByte()) {
            name.push_back(Restored(b));
        }
        const int score = stream->ReadInt();
        const int level = stream->ReadInt();
        Add(name, score, level);
    }
    stream->Close();
    return 0;
}

int THighScoreList::Save() {
    platform::BufferStream out;
    for (const auto& entry : Items) {
        for (char c : entry->name) {
            // A character that would be stored as zero would end the name early and misalign all
            // later reads, so the name is cut there.
            if (Stored(c) == 0) break;
            out.WriteByte(Stored(c));
        }
        out.WriteByte(0);
        out.WriteInt(entry->score);
        out.WriteInt(entry->level);
    }
    // Written beside the old file and renamed over it: an interrupted save keeps the old table.
    if (!platform::WriteFileAtomically(filepath, out.Bytes())) {
        ErrorLog("Failed to save file " + filepath, 1);
        return 0;
    }
    AfterFileWrite(filepath);
    return 0;
}

int THighScoreList::CreateDefault() {
    for (const DefaultEntry& entry : kDefaultTable) {
        // Level 10 gives 10000 points and level 1 gives 1000, already in the descending order
        // Insert relies on.
        Add(entry.name, entry.level * kPointsPerLevel, entry.level);
    }
    return Save();
}

int THighScoreList::Zero(int count) {
    Items.clear();
    // A count of zero or less adds nothing, and an empty table is saved.
    for (int i = 0; i < count; ++i) Add(kEmptyName, 0, 0);
    return Save();
}
