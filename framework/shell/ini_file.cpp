/*
 * Keeps named options in memory and moves them to and from a text file of NAME=VALUE lines.
 * Entries have to be added, with their defaults, before Load, which only fills in entries it finds
 * in the list and then writes the whole list back. The free functions work on a path or an open
 * stream without a TIniFile; those that look for a key upper-case both sides, as Load does with
 * the file's keys.
 */
#include "framework/shell/ini_file.h"

#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"
#include "platform/system.h"

namespace {

std::vector<std::string> ReadAllLines(platform::Stream& stream) {
    std::vector<std::string> lines;
    while (!stream.Eof()) lines.push_back(stream.ReadLine());
    return lines;
}

}  // namespace

int TIniFile::Add(const std::string& name, const std::string& value) {
    auto line = std::make_shared<TIniLine>();
    line->Name = UpperCase(name);
    line->Value = value;
    Lines.push_back(std::move(line));
    return 0;
}

// The comparison is exact, so a name with lower-case letters finds nothing. Of two entries with
// one name the first is returned, and it stays owned by Lines.
TIniLine* TIniFile::Find(const std::string& name) {
    for (auto& line : Lines) {
        if (line && line->Name == name) return line.get();
    }
    return nullptr;
}

int TIniFile::Save() {
    const std::string path = FileName + ".ini";
    std::string bytes;
    for (const auto& line : Lines) {
        if (line) bytes += line->Name + "=" + line->Value + "\r\n";
    }
    // Written beside the old file and renamed over it, so a crash mid-write cannot leave a
    // half-written options file behind.
    if (!platform::WriteFileAtomically(path, bytes)) {
        ErrorLog("Failed to save file " + path, 1);
        return 0;
    }
    AfterFileWrite(path);
    return 0;
}

// A missing file skips the reading but not the save, so the file is then written from the values
// already in the list.
int TIniFile::Load() {
    if (auto stream = platform::OpenReadStream(FileName + ".ini")) {
        for (const auto& text : ReadAllLines(*stream)) {
            const std::string key = UpperCase(TextBefore(text, "="));
            const std::string value = TextAfter(text, "=");
            for (auto& line : Lines) {
                if (line && line->Name == key) line->Value = value;
            }
        }
        // Closed first, because Save replaces the very file this stream reads.
        stream->Close();
    }
    return Save();
}

std::string ReadIniValue(const std::string& path, const std::string& key) {
    auto stream = platform::OpenReadStream(path);
    if (!stream) return "";
    const std::string wanted = UpperCase(key);
    for (const auto& text : ReadAllLines(*stream)) {
        if (UpperCase(TextBefore(text, "=")) == wanted) return TextAfter(text, "=");
    }
    return "";
}

// The whole result is built in memory and the source closed before anything is written. A key that
// no line has is not appended: the copy is still made and 1 returned.
int ReplaceIniValue(const std::string& source, const std::string& destination, const std::string& key,
                    const std::string& value) {
    auto in = platform::OpenReadStream(source);
    if (!in) return 0;
    const std::string wanted = UpperCase(key);
    std::string bytes;
    for (const auto& text : ReadAllLines(*in)) {
        if (UpperCase(TextBefore(text, "=")) == wanted) {
            bytes += wanted + "=" + value + "\r\n";
        } else {
            bytes += text + "\r\n";
        }
    }
    in->Close();
    if (!platform::WriteFileAtomically(destination, bytes)) return 0;
    AfterFileWrite(destination);
    return 1;
}

int WriteIniIntLine(platform::Stream& stream, const std::string& key, int value) {
    stream.WriteLine(UpperCase(key) + "=" + std::to_string(value));
    return 0;
}

int WriteIniLine(platform::Stream& stream, const std::string& key, const std::string& value) {
    stream.WriteLine(UpperCase(key) + "=" + value);
    return 0;
}

std::string ReleaseAppFile(const std::string& path) {
    const std::size_t n = path.size();
    // In "game.debug.exe" (14 characters) ".exe" starts at 10 and "debug" at 5, so the first 14 -
    // 10 = 4 characters stay and ".exe" goes back on.
    if (n >= 10 && path.compare(n - 4, 4, ".exe") == 0 && path.compare(n - 9, 5, "debug") == 0) {
        return path.substr(0, n - 10) + ".exe";
    }
    // Executables here have no extension: "game.debug" is the debug build of "game".
    if (n > 6 && path.compare(n - 6, 6, ".debug") == 0) return path.substr(0, n - 6);
    return path;
}

std::string ReleaseAppFile() { return ReleaseAppFile(platform::ExecutableFolder() + platform::ExecutableName()); }

int FileExists(const std::string& path) {
    return (platform::DiskFileExists(path) || platform::FolderExists(path) || platform::FileExists(path)) ? 1 : 0;
}

std::string SafeProfileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxProfileNameBytes) return "";
    // Read as unsigned, so that bytes from 128 up, as in UTF-8 names, do not turn negative and get
    // refused as control characters.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 32 || c == 127) return "";
    }
    return name;
}
