#pragma once
// The options file: "NAME=VALUE" lines with upper-case names, kept in memory in file order.
#include <memory>
#include <string>
#include <vector>

#include "platform/stream.h"

class TIniLine {
public:
    std::string Name;  // always upper case
    std::string Value;
};

class TIniFile {
public:
    virtual ~TIniFile() = default;

    // Appends an entry with the name upper-cased and the value unchanged.
    virtual int Add(const std::string& name, const std::string& value);
    // Writes FileName + ".ini" anew, one "NAME=VALUE" line (CR LF) per entry in list order.
    // A file that cannot be created is a fatal report.
    virtual int Save();
    // Reads FileName + ".ini" into the entries already in the list (the key is the text before
    // the first "=", upper-cased, nothing trimmed; the last duplicate wins; unknown keys are
    // dropped), then saves, so the file always ends up in the list's own order.
    virtual int Load();

    int Count() const { return static_cast<int>(Lines.size()); }
    void Clear() { Lines.clear(); }
    // The entry of that (upper-case) name, or nullptr.
    TIniLine* Find(const std::string& name);

    std::string FileName;  // path without ".ini"
    std::vector<std::shared_ptr<TIniLine>> Lines;
};

// The value of the first line whose key, upper-cased, equals `key` upper-cased; "" when there
// is none or the file cannot be opened.
std::string ReadIniValue(const std::string& path, const std::string& key);
// Copies `source` to `destination` line by line, writing the lines of `key` as
// KEY + "=" + value. 0 when the source cannot be opened, else 1.
int ReplaceIniValue(const std::string& source, const std::string& destination, const std::string& key,
                    const std::string& value);
int WriteIniIntLine(platform::Stream& stream, const std::string& key, int value);
int WriteIniLine(platform::Stream& stream, const std::string& key, const std::string& value);

// The executable's path, with a debug build's name mapped to the release name so that both
// share one options file ("game.debug.exe" -> "game.exe", "game.debug" -> "game").
std::string ReleaseAppFile(const std::string& path);
std::string ReleaseAppFile();
// 1 when a file or folder exists at the path.
int FileExists(const std::string& path);

// A profile name read from the options file becomes a file name: anything that could leave
// the profiles folder or is not a plain name counts as no profile. So does a name longer than
// kMaxProfileNameBytes, so that "<name>.dat.bad" and "<name>.dat.tmp" stay within the 255 bytes
// common file systems allow a file name.
constexpr std::size_t kMaxProfileNameBytes = 200;
std::string SafeProfileName(const std::string& name);
