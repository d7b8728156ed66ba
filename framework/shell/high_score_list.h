#pragma once
// A high-score table with its own file and a default table. The file is one record per entry
// in list order, with no header: the name, one byte per character less kNameByteOffset and
// ended by a zero byte, then the score and the level as 32-bit little-endian integers.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class THighScore {
public:
    std::string name;
    int score = 0;
    int level = 0;
};

class THighScoreList {
public:
    // Taken off every name byte in the file, so the names do not stand there as plain text.
    static constexpr std::uint8_t kNameByteOffset = 0x1F;
    static constexpr int kDefaultEntries = 10;

    std::list<std::shared_ptr<THighScore>> Items;
    std::string filepath;
    int MaxNameLength = 10;  // for the owner; no operation here reads it

    // Empties the list; the file is path + ".dat".
    int Create(const std::string& path, int maxNameLength);
    int Add(const std::string& name, int score, int level);
    // Before the first entry whose score is less than or equal to this one (the newest of
    // equal scores ranks highest), else at the end. The list is never cut.
    int Insert(const std::string& name, int score, int level);
    // Empties the list and reads the file; a missing file gives the default table (saved).
    // A truncated last record reads its missing bytes as zeros.
    int Load();
    // Fatal when the file cannot be written. A name is stored up to any character that would
    // be stored as the zero byte, since that byte ends the name in the file.
    int Save();
    // Appends the ten default entries (scores 10000 down to 1000, levels 10 down to 1) and
    // saves.
    int CreateDefault();
    // count entries named "Empty" with score and level 0, then saves.
    int Zero(int count);

    int Count() const { return static_cast<int>(Items.size()); }
};
