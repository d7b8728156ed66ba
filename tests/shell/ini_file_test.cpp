/*
 * Exercises the reader and writer of "KEY=value" option files on real files in a scratch folder. A
 * TIniFile is first given its file name and its known keys with defaults; Load then overwrites the
 * values it finds and writes the file back from the list. Separate helpers read or replace one key
 * without such a list. Two more helpers, which work on strings alone, turn a debug program path
 * into the release one and refuse unsuitable profile names.
 */
#include "framework/shell/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/error_log.h"
#include "tests/support/files.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings exactly as given, which the byte-for-byte comparisons need.
void WriteWhole(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = scratch.Path();
        // The name is given without an extension; the list adds ".ini" itself, as the paths read
        // back below show.
        ini.FileName = (folder / "options").string();
        ini.Add("Sound", "1");
        ini.Add("Sound Volume", "100");
        ini.Add("Music Volume", "100");
        ini.Add("Fade", "1");
        ini.Add("Profile Name", "");
    }
    void TearDown() override { fs::remove_all(folder); }
    // Returns a marker for an unknown key, so that it differs from a known key with an empty
    // value.
    std::string Value(const std::string& name) { return ini.Find(name) ? ini.Find(name)->Value : "<none>"; }

    TempDir scratch{"ini"};
    fs::path folder;
    TIniFile ini;
};

TEST_F(IniFileTest, AddUpperCasesTheName) {
    EXPECT_EQ(ini.Lines[1]->Name, "SOUND VOLUME");
    EXPECT_EQ(ini.Count(), 5);
}

// The input mixes letter case, line endings, a foreign key and a duplicate. The rewritten file
// holds just the five known keys in the order they were added, with CRLF endings, so FOREIGN is
// dropped. A value starts after the first "=", so "Ann=Lee" stays whole.
TEST_F(IniFileTest, LoadMatchesKeysExactlyAndRewritesTheFileInListOrder) {
    WriteWhole(folder / "options.ini",
               "Profile Name=Ann=Lee\r\n"
               "Sound Volume=40\r\n"
               "FOREIGN=1\r\n"
               "MUSIC VOLUME = 50\r\n"
               "sound=0\n"
               "SOUND=7\n"
               "FADE\n");
    ini.Load();
    EXPECT_EQ(Value("SOUND VOLUME"), "40");   // mixed-case key
    EXPECT_EQ(Value("MUSIC VOLUME"), "100");  // blanks around "=": no match, default stays
    EXPECT_EQ(Value("SOUND"), "7");           // the last duplicate wins
    EXPECT_EQ(Value("FADE"), "");             // a known key without "=" reads empty
    EXPECT_EQ(Value("PROFILE NAME"), "Ann=Lee");
    EXPECT_EQ(ReadWhole(folder / "options.ini"),
              "SOUND=7\r\nSOUND VOLUME=40\r\nMUSIC VOLUME=100\r\nFADE=\r\nPROFILE NAME=Ann=Lee\r\n");
}

TEST_F(IniFileTest, MissingFileIsWrittenFromTheList) {
    ini.Load();
    EXPECT_EQ(ReadWhole(folder / "options.ini"),
              "SOUND=1\r\nSOUND VOLUME=100\r\nMUSIC VOLUME=100\r\nFADE=1\r\nPROFILE NAME=\r\n");
}

TEST_F(IniFileTest, SaveFailureIsAFatalReport) {
    // ErrorsInGame is global, so its value is put back for the tests that follow in this process.
    // At 0, a fatal report arrives as an exception.
    const int saved = ErrorsInGame;
    ErrorsInGame = 0;
    ini.FileName = (folder / "no" / "such" / "options").string();
    try {
        ini.Save();
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to save file " + ini.FileName + ".ini");
    }
    ErrorsInGame = saved;
}

// Here the first duplicate wins, while Load takes the last. The key matches in any letter case. A
// missing key and a missing file both give an empty string, so a caller cannot tell them apart.
TEST_F(IniFileTest, ReadIniValueTakesTheFirstMatchingLine) {
    WriteWhole(folder / "a.ini", "x=1\r\nProfile Name=Bea\r\nPROFILE NAME=later\r\n");
    EXPECT_EQ(ReadIniValue((folder / "a.ini").string(), "profile name"), "Bea");
    EXPECT_EQ(ReadIniValue((folder / "a.ini").string(), "absent"), "");
    EXPECT_EQ(ReadIniValue((folder / "none.ini").string(), "x"), "");
}

// Unlike Load, this keeps foreign lines and their order; only the matching line changes, and its
// key is written in upper case. A missing source returns 0 and creates no output file.
TEST_F(IniFileTest, ReplaceIniValueCopiesWithTheKeyReplaced) {
    WriteWhole(folder / "default.ini", "SOUND=1\r\nprofile name=\r\nFOREIGN=kept\r\n");
    EXPECT_EQ(ReplaceIniValue((folder / "default.ini").string(), (folder / "out.ini").string(), "profile name", "Cy"),
              1);
    EXPECT_EQ(ReadWhole(folder / "out.ini"), "SOUND=1\r\nPROFILE NAME=Cy\r\nFOREIGN=kept\r\n");
    EXPECT_EQ(ReplaceIniValue((folder / "none.ini").string(), (folder / "out2.ini").string(), "k", "v"), 0);
    EXPECT_FALSE(fs::exists(folder / "out2.ini"));
}

TEST_F(IniFileTest, AnyFileContentLoadsAndRoundTrips) {
    // Arbitrary bytes, heavy on the characters the reader cares about.
    std::mt19937 random(1234);
    // The zero byte is appended as a counted string, because a literal converted to a string would
    // end at it. The fixed seed above makes a failing round repeatable.
    const std::string alphabet = std::string("=\r\n \t$%-0123456789aSOUNDvolumeFADE") + std::string(1, '\0');
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i) {
            // About one character in four can be any byte; the rest come from the alphabet.
            text += (random() % 4 == 0) ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        }
        // Random text seldom spells a known key, so every third round starts with one to get
        // arbitrary bytes into a value.
        if (round % 3 == 0) text = "SOUND VOLUME=" + text;
        WriteWhole(folder / "options.ini", text);
        ini.Load();
        ASSERT_EQ(ini.Count(), 5);
        std::vector<std::string> first;
        for (const auto& line : ini.Lines) first.push_back(line->Value);
        // What was written reads back as the same values.
        TIniFile again;
        again.FileName = ini.FileName;
        // The default "unset" differs from the first list's defaults, so a key that was not
        // written or not read back shows up.
        for (const auto& line : ini.Lines) again.Add(line->Name, "unset");
        again.Load();
        for (std::size_t i = 0; i < first.size(); ++i) {
            ASSERT_EQ(again.Lines[i]->Value, first[i]) << "round " << round;
        }
    }
}

// Only ".debug" at the end or just before ".exe" is dropped; a bare "debug" without the dot is a
// name of its own and stays.
TEST(IniHelpers, ReleaseAppFileMapsDebugBuildsToTheReleaseName) {
    const struct {
        std::string path, expected;
    } cases[] = {
        {"C:\\Games\\quillmere.debug.exe", "C:\\Games\\quillmere.exe"},
        {"C:\\Games\\quillmere.exe", "C:\\Games\\quillmere.exe"},
        {"/opt/game/quillmere.debug", "/opt/game/quillmere"},
        {"/opt/game/quillmere", "/opt/game/quillmere"},
        {"debug", "debug"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReleaseAppFile(c.path), c.expected) << c.path;
}

// A refused name comes back empty. Path separators, control characters, "." and ".." are refused,
// while "..." passes. The length limit lies between 200, accepted, and 201, refused.
TEST(IniHelpers, SafeProfileNameRefusesNamesThatAreNotPlainFileNames) {
    const struct {
        std::string name, expected;
    } cases[] = {
        {"Ann", "Ann"},
        {"Ann Lee", "Ann Lee"},
        {"a=b", "a=b"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"../x", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"a\tb", ""},
        {"x\x7f", ""},
        {"...", "..."},
        {std::string(200, 'n'), std::string(200, 'n')},
        {std::string(201, 'n'), ""},
        {std::string(10000, 'n'), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeProfileName(c.name), c.expected) << c.name;
}

}  // namespace
