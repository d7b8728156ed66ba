/*
 * Checks how the game sets up its shared data folder and how it reads, repairs and rewrites its
 * options file there. Each test prepares files below a temporary root and then runs Start, or just
 * the steps it needs. A start makes the folder, clears leftovers, uses the marker files
 * GoodExit.dat and inichanged.dat to decide whether to restore the defaults, and then reads the
 * options and writes them back in full. The folder must be set before the markers can be checked.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "options_fixture.h"

namespace {

// The order is part of the expected result: the tests below compare the whole list and also pick
// lines by position, such as 4 for the sound volume, 14 for the sound driver and 19 for the
// profile name.
const std::vector<std::string> kDefaultLines = {
    "FULL SCREEN=0",
    "SOUND=1",
    "MUSIC=1",
    "SPEECH=1",
    "SOUND VOLUME=100",
    "MUSIC VOLUME=100",
    "SPEECH VOLUME=100",
    "FADE=1",
    "PARTICLES=80",
    "PORTAL SPLASH=0",
    "PORTAL SPLASH2=0",
    "INTRO=0",
    "VSYNC=1",
    "DRIVER=0",
    "SOUND DRIVER=OpenAL Generic Software",
    "FULL SCREEN PROCESS PRIORITY=0",
    "FULL SCREEN THREAD PRIORITY=0",
    "WINDOWED PROCESS PRIORITY=0",
    "WINDOWED THREAD PRIORITY=0",
    "PROFILE NAME=",
    "REGION=0",
    "SUB-REGION=0",
};

TEST_F(OptionsTest, FirstStartMakesAPrivateFolderProfilesAndTheDefaultOptions) {
    Start();
    ASSERT_TRUE(fs::is_directory(Folder()));
    struct stat st {};
    ASSERT_EQ(stat(Folder().c_str(), &st), 0);
    // Masking with 0777 removes the file type bits; 0700 leaves the folder to its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_directory(Folder() / "profiles"));
    EXPECT_EQ(Game->ProfilePath, Folder().string() + "/profiles/");
    EXPECT_EQ(Game->SubPath, Folder().string() + "/");
    EXPECT_EQ(ErrorLogFolder, Game->SubPath);
    EXPECT_EQ(OptionLines(), kDefaultLines);
    // Not the one system where the sound driver choice is left alone.
    EXPECT_NE(Game->OSVersion, "Windows XP");
    EXPECT_EQ(Game->SoundDriver, "OpenAL Generic Software");
    EXPECT_EQ(InitCheckpoint, 2);
}

TEST_F(OptionsTest, KeysMatchExactlyAfterUpperCasingAndValuesAreNotClamped) {
    // The first key matches once upper-cased. "MUSIC VOLUME " keeps its trailing space and so
    // matches nothing, leaving 100. 250 is stored as it is, $1F is read as hexadecimal 31, and
    // "abc" counts as 0. The profile line is split at its first equals sign, so the name may
    // contain another.
    WriteWhole(OptionsFile(),
               "Sound Volume=40\r\n"
               "NOT AN OPTION=1\r\n"
               "MUSIC VOLUME = 50\r\n"
               "SPEECH VOLUME=250\r\n"
               "PARTICLES=$1F\r\n"
               "FADE=abc\r\n"
               "PROFILE NAME=Ann=Lee\r\n");
    Start();
    EXPECT_EQ(Game->SoundVolume, 40);
    EXPECT_EQ(Game->MusicVolume, 100);
    EXPECT_EQ(Game->SpeechVolume, 250);
    EXPECT_EQ(Game->Particles, 31);
    EXPECT_EQ(Game->Fade, 0);
    EXPECT_EQ(Game->ProfileName, "Ann=Lee");
    const auto lines = OptionLines();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[4], "SOUND VOLUME=40");
    EXPECT_EQ(lines[5], "MUSIC VOLUME=100");
    EXPECT_EQ(lines[6], "SPEECH VOLUME=250");
    EXPECT_EQ(lines[19], "PROFILE NAME=Ann=Lee");
    // The file is rebuilt from the known options, so a line with an unknown key disappears at the
    // first start.
    for (const auto& line : lines) EXPECT_EQ(line.find("NOT AN OPTION"), std::string::npos);
}

TEST_F(OptionsTest, AProfileNameThatIsAPathIsNoProfileAndWritesNothingOutside) {
    WriteWhole(OptionsFile(), "PROFILE NAME=../x\r\n");
    Start();
    // Forces a write with the rejected name, the moment at which a profile file could end up
    // outside the folder.
    Game->IniUpdate(1);
    EXPECT_EQ(Game->ProfileName, "");
    EXPECT_EQ(OptionLines()[19], "PROFILE NAME=");
    std::vector<std::string> outside;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path p = entry.path();
        if (p.string().rfind(Folder().string(), 0) == 0) continue;  // inside the shared folder
        if (fs::is_directory(p)) continue;
        outside.push_back(p.string());
    }
    // The message is evaluated only if the check fails, and then the list has a first entry.
    EXPECT_TRUE(outside.empty()) << outside.front();
}

TEST_F(OptionsTest, ADefaultFileIsCopiedWhenThereAreNoOptionsYet) {
    WriteWhole(DefaultFile(), "MUSIC=0\r\nSOUND VOLUME=70\r\n");
    Start();
    EXPECT_EQ(Game->Music, 0);
    EXPECT_EQ(Game->SoundVolume, 70);
    // The default file holds two lines, and the options missing from it are filled in from the
    // built-in values.
    EXPECT_EQ(OptionLines().size(), 22u);
}

TEST_F(OptionsTest, MarkersAreWrittenByTheUpdateAndTheCleanExit) {
    Start();
    // The marker may be left from the start, so it is removed to see what each update does.
    fs::remove(Folder() / "inichanged.dat");
    Game->IniUpdate(0);
    EXPECT_FALSE(fs::exists(Folder() / "inichanged.dat"));
    Game->IniUpdate(1);
    EXPECT_TRUE(fs::exists(Folder() / "inichanged.dat"));
    EXPECT_EQ(fs::file_size(Folder() / "inichanged.dat"), 0u);
    TGame::MakeGoodExit();
    EXPECT_TRUE(fs::exists(Folder() / "GoodExit.dat"));
}

TEST_F(OptionsTest, MarkerMatrix) {
    const std::string old_options = "SOUND VOLUME=40\r\nPROFILE NAME=Ann\r\n";
    // The lower-case, empty profile line tests that a restore finds it in any case and puts the
    // old name into it.
    const std::string default_options = "SOUND VOLUME=70\r\nprofile name=\r\nMUSIC=0\r\n";
    std::vector<std::string> builtin_with_ann = kDefaultLines;
    // The matrix stops before Init, so the file still holds the built-in driver name.
    builtin_with_ann[14] = "SOUND DRIVER=FreeAudio";  // before Init forces the driver
    builtin_with_ann[19] = "PROFILE NAME=Ann";
    std::string builtin_text;
    for (const auto& line : builtin_with_ann) builtin_text += line + "\r\n";

    // A restore is expected for just one combination: options changed but no good exit, meaning
    // that the session which changed them did not end properly. With a default file its lines are
    // used, otherwise the built-in ones; the profile name survives both.
    const struct {
        const char* name;
        bool good_exit, changed, default_file;
        std::string options_after;
        bool restored_message;
    } cases[] = {
        {"both markers", true, true, true, old_options, false},
        {"good exit only", true, false, true, old_options, false},
        {"changed with default", false, true, true, "SOUND VOLUME=70\r\nPROFILE NAME=Ann\r\nMUSIC=0\r\n", true},
        {"changed without default", false, true, false, builtin_text, true},
        {"no marker", false, false, true, old_options, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "home");
        fs::remove_all(root / "program");
        Game = std::make_shared<TGame>();
        Game->DataPrefix = (root / "program").string() + "/";
        // A new fake for each case makes its list of notifications start empty, so the count below
        // belongs to this case.
        platform::fake::FakeSystem fresh;
        platform::SetSystem(&fresh);
        WriteWhole(OptionsFile(), old_options);
        if (c.good_exit) WriteWhole(Folder() / "GoodExit.dat", "");
        if (c.changed) WriteWhole(Folder() / "inichanged.dat", "");
        if (c.default_file) WriteWhole(DefaultFile(), default_options);

        Game->SetSubPathWrapper("Brackenfold/Quillmere");
        Game->CheckGoodExit();

        EXPECT_EQ(ReadWhole(OptionsFile()), c.options_after);
        // Both markers are used up whatever the outcome, so the next start judges only the session
        // before it.
        EXPECT_FALSE(fs::exists(Folder() / "GoodExit.dat"));
        EXPECT_FALSE(fs::exists(Folder() / "inichanged.dat"));
        ASSERT_EQ(fresh.Notifications().size(), c.restored_message ? 1u : 0u);
        if (c.restored_message) {
            EXPECT_EQ(fresh.Notifications()[0].text, "Default ini file restored!");
        }
        platform::SetSystem(&sys);
    }
}

TEST_F(OptionsTest, TheStartRemovesWhatAKilledWriteLeftBehind) {
    // Temporary names are the full file name plus a dot and six characters, or .tmp after .dat.
    // notes.tmp lacks the .dat and must stay.
    const fs::path leftover = Folder() / (OptionsFile().filename().string() + ".Xy12Ab");
    const fs::path profile_leftover = Folder() / "profiles" / "Ann.dat.9Kq0Zz";
    const fs::path killed_save = Folder() / "profiles" / "Bob.dat.tmp";
    const fs::path own_file = Folder() / "letter to the developers.txt";
    const fs::path profile = Folder() / "profiles" / "Bob.dat";
    const fs::path other_tmp = Folder() / "profiles" / "notes.tmp";
    WriteWhole(leftover, "FULL SCREEN=1\r\n");
    WriteWhole(profile_leftover, "half a profile");
    WriteWhole(killed_save, "half a save");
    for (const fs::path& kept : {own_file, profile, other_tmp}) WriteWhole(kept, "kept");
    Start();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_FALSE(fs::exists(profile_leftover));
    EXPECT_FALSE(fs::exists(killed_save));
    for (const fs::path& kept : {own_file, profile, other_tmp}) EXPECT_TRUE(fs::exists(kept)) << kept;
}

// Restoring the defaults writes the new options beside the old file and renames it over, so
// a restore that cannot finish leaves the old file rather than none at all.
TEST_F(OptionsTest, ARestoreThatCannotWriteKeepsTheOldOptionsFile) {
    const std::string old_options = "SOUND VOLUME=40\r\nPROFILE NAME=Ann\r\n";
    WriteWhole(OptionsFile(), old_options);
    WriteWhole(Folder() / "inichanged.dat", "");
    WriteWhole(DefaultFile(), std::string(4096, '#') + "\r\nSOUND VOLUME=70\r\n");
    // No file may grow past 64 bytes: every write of the restore fails.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Only the soft limit is lowered; lowering the hard one could not be undone without special
    // rights.
    tiny.rlim_cur = 64;
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the restore can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Game->SetSubPathWrapper("Brackenfold/Quillmere");
    EXPECT_THROW(Game->CheckGoodExit(), std::runtime_error);
    // Limit and signal handling go back before the file is checked, so that later output of the
    // test program is not cut off.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(ReadWhole(OptionsFile()), old_options);
}

TEST_F(OptionsTest, SharedFolderThatCannotBeMadeIsFatal) {
    // A plain file in place of the parent folder makes creation fail even for a user with full
    // rights.
    WriteWhole(root / "home" / "Brackenfold", "a file where the folder should be");
    try {
        Start();
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create shared data folder " + Folder().string() + "/");
    }
    // The failed start leaves 1002 here, where a complete one leaves 2.
    EXPECT_EQ(InitCheckpoint, 1002);
}

}  // namespace
