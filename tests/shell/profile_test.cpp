// Player profiles: the header bytes, save and load round trips, missing, short and damaged
// files, names that are not file names, saves that survive a kill, and the hint flags.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/profile.h"
#include "platform/fake/fake_system.h"
#include "platform/stream.h"
#include "shell_fixture.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// Replaces the file's content exactly. The folder must exist already, since nothing here creates
// it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads four bytes, lowest first, starting from the highest so that each shift makes room for the
// next: 4d 00 00 00 gives 77. The casts to unsigned keep a byte of 80 or above from spreading its
// sign. The caller must make sure that at + 3 lies inside the string.
std::int32_t IntAt(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(v);
}

// A stand-in for the game's block: a marker and a number, read back and checked.
constexpr char kBlockMarker[] = "BLOCK";
// Adds 9 bytes, five of marker and four of number, which is why a whole file in these tests
// measures 440 + 9 = 449.
int WriteBlock(platform::Stream& stream) {
    stream.WriteBytes(kBlockMarker);
    stream.WriteInt(77);
    return 0;
}

// Gives each test an empty profile folder of its own, so that a test can tell from the files there
// exactly what a save or load did.
class ProfileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ErrorsInGame = 0;  // a fatal report throws
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("quillmere_profiles_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The path is joined to the file name as plain text, so it needs its closing slash.
        Game->ProfilePath = folder.string() + "/";
        ProfileCreatedUserFunction = nullptr;
    }
    void TearDown() override {
        // The hook is global and may hold references to a test's local variables, so it must not
        // outlive the test.
        ProfileCreatedUserFunction = nullptr;
        fs::remove_all(folder);
        ShellTest::TearDown();
    }
    fs::path File(const std::string& name) const { return folder / (name + ".dat"); }
    // A profile whose hooks write the block and count the loads that reach them.
    std::shared_ptr<TProfile> WithBlock(const std::string& name) {
        auto profile = TProfile::Create(name);
        profile->SaveUserFunction = WriteBlock;
        // The hook captures the fixture, so the profile must not be loaded after the test ends. It
        // reads only the marker and leaves the number unread.
        profile->LoadUserFunction = [this](platform::Stream& stream) {
            ++block_loads;
            block_seen = stream.ReadBytes(5);
            return 0;
        };
        return profile;
    }

    fs::path folder;
    int block_loads = 0;
    std::string block_seen;
};

TEST_F(ProfileTest, FreshProfileWritesTheHeaderThenTheBlock) {
    WithBlock("Ann")->Save();
    const std::string bytes = ReadWhole(File("Ann"));
    // The header is 440 bytes: five integers (20), a double (8), three integers (12) and 100 hints
    // of four bytes (400). The block follows it directly.
    ASSERT_EQ(bytes.size(), 440u + 5 + 4);
    // Rows 1 to 5 carry constants of their own: none reads as its plain value, no two alike.
    const int plain[5] = {1, 2, 0, 3, 0};
    for (int row = 0; row < 5; ++row) {
        EXPECT_NE(IntAt(bytes, row * 4), plain[row]) << "row " << row + 1;
        for (int other = 0; other < row; ++other) {
            // Taking away the plain value leaves what the row adds: a row that holds 3 + k for a
            // plain 3 leaves k. Equal differences would mean that two rows share a constant.
            EXPECT_NE(IntAt(bytes, row * 4) - plain[row], IntAt(bytes, other * 4) - plain[other]);
        }
    }
    EXPECT_EQ(bytes.substr(20, 8), std::string(8, '\0')) << "TimeTaken 0.0";
    EXPECT_EQ(IntAt(bytes, 28), 0) << "Difficulty";
    EXPECT_EQ(IntAt(bytes, 32), 1) << "TipsFlag";
    EXPECT_EQ(IntAt(bytes, 36), 1) << "InstructionsFlag";
    EXPECT_EQ(bytes.substr(40, 400), std::string(400, '\0')) << "hints";
    EXPECT_EQ(bytes.substr(440, 5), "BLOCK");
    EXPECT_FALSE(fs::exists(folder / "Ann.dat.tmp"));
}

TEST_F(ProfileTest, SaveThenLoadRestoresEveryHeaderField) {
    const struct {
        int level, locked, score, lives, kills;
        double time;
        int difficulty, tips, instructions, hint;
    } cases[] = {
        {1, 2, 0, 3, 0, 0.0, 0, 1, 1, 0},
        {-5, -1, -123456, -2, -99, -1.5, -7, -1, 0, -3},
        {INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1e300, INT_MIN, INT_MAX, INT_MIN, INT_MAX},
        {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, -1, 12345.678, 3, 0, 2, 1},
    };
    // The rows at the integer limits show that the fields stored under a constant come back exact
    // even at the ends of their range. The time is compared exactly too, since its bytes should
    // pass through unchanged.
    for (const auto& c : cases) {
        TProfile saved;
        saved.Init("Ann");
        saved.CurrentLevel = c.level;
        saved.LockedLevel = c.locked;
        saved.Score = c.score;
        saved.Lives = c.lives;
        saved.Kills = c.kills;
        saved.TimeTaken = c.time;
        saved.Difficulty = c.difficulty;
        saved.TipsFlag = c.tips;
        saved.InstructionsFlag = c.instructions;
        // Even slots hold their own index and odd ones the case's value, so hints read back from
        // the wrong slot would show up.
        for (int i = 0; i < TProfile::MAX_HINTS; ++i) saved.HintsShown[i] = i % 2 ? c.hint : i;
        saved.Save();

        // A second object starts from Init's values, so whatever matches below must have come from
        // the file.
        TProfile loaded;
        loaded.Init("Ann");
        EXPECT_EQ(loaded.Load(), 1);
        EXPECT_EQ(loaded.CurrentLevel, c.level);
        EXPECT_EQ(loaded.LockedLevel, c.locked);
        EXPECT_EQ(loaded.Score, c.score);
        EXPECT_EQ(loaded.Lives, c.lives);
        EXPECT_EQ(loaded.Kills, c.kills);
        EXPECT_EQ(loaded.TimeTaken, c.time);
        EXPECT_EQ(loaded.Difficulty, c.difficulty);
        EXPECT_EQ(loaded.TipsFlag, c.tips);
        EXPECT_EQ(loaded.InstructionsFlag, c.instructions);
        EXPECT_EQ(loaded.HintsShown, saved.HintsShown);
    }
}

TEST_F(ProfileTest, LoadOfAMissingFileWritesItAndAnswersZero) {
    // Load answers 0 because there was nothing to read, and saves the profile as it stands. The
    // load hook is left alone, but the save hook runs, hence the 9 bytes after the header.
    auto profile = WithBlock("Bob");
    profile->Score = 40;
    EXPECT_EQ(profile->Load(), 0);
    EXPECT_EQ(block_loads, 0);
    EXPECT_EQ(profile->Score, 40) << "the fields keep their values";
    EXPECT_EQ(fs::file_size(File("Bob")), 440u + 9);
}

TEST_F(ProfileTest, FileCutInsideTheHintsFillsWhatItHoldsAndStillCallsTheHook) {
    TProfile full;
    full.Init("Cut");
    for (int i = 0; i < TProfile::MAX_HINTS; ++i) full.HintsShown[i] = 1;
    full.Save();
    // Keeps 80 bytes: the 40 before the hints and the first ten hints. The other ninety hints and
    // the block are gone.
    WriteBytes(File("Cut"), ReadWhole(File("Cut")).substr(0, 40 + 10 * 4));

    auto profile = WithBlock("Cut");
    profile->HintsSet(5);
    EXPECT_EQ(profile->Load(), 1);
    // Hints past the cut must become zero, not keep what the profile held before the load.
    for (int i = 0; i < TProfile::MAX_HINTS; ++i) EXPECT_EQ(profile->HintsShown[i], i < 10 ? 1 : 0) << i;
    EXPECT_EQ(block_loads, 1);
    EXPECT_EQ(block_seen, std::string(5, '\0')) << "the hook reads zeros past the end";
}

TEST_F(ProfileTest, ShowHintSavesOnlyTheFirstTime) {
    // ShowHint answers 1 and saves when the hint is new, and 0 without saving when it was shown
    // before. Hint 5 lies at byte 40 + 5 * 4 = 60.
    auto profile = WithBlock("Hint");
    EXPECT_EQ(profile->ShowHint(5, 1), 1);
    ASSERT_TRUE(fs::exists(File("Hint")));
    EXPECT_EQ(IntAt(ReadWhole(File("Hint")), 40 + 5 * 4), 1);
    // With the file gone, a save by the second call would bring it back.
    fs::remove(File("Hint"));
    EXPECT_EQ(profile->ShowHint(5, 1), 0);
    EXPECT_FALSE(fs::exists(File("Hint"))) << "no second save";
    // Valid hints run from 0 to 99, so 100 and -1 lie just outside and answer 0.
    EXPECT_EQ(profile->ShowHint(100, 1), 0);
    EXPECT_EQ(profile->ShowHint(-1, 1), 0);
}

TEST_F(ProfileTest, InitKeepsTheHooksAndCreateRunsTheCreationHook) {
    std::string created;
    ProfileCreatedUserFunction = [&](TProfile& profile) {
        created = profile.Name;
        profile.SaveUserFunction = WriteBlock;
        return 0;
    };
    auto profile = TProfile::Create("Cleo");
    EXPECT_EQ(created, "Cleo");
    profile->Score = 9;
    // Init changes the name, and with it the file, and resets the values but not the hooks. The
    // 449 bytes of Dora.dat prove that the save hook still ran.
    profile->Init("Dora");
    EXPECT_EQ(profile->Score, 0);
    EXPECT_TRUE(profile->SaveUserFunction);
    profile->Save();
    EXPECT_EQ(fs::file_size(File("Dora")), 440u + 9);
}

TEST_F(ProfileTest, NamesThatAreNotFileNamesCountAsNoProfile) {
    for (const std::string name : {"", ".", "..", "a/b", "a\\b", "a\nb"}) {
        auto profile = WithBlock(name);
        EXPECT_EQ(profile->Load(), 0) << name;
        profile->Save();
        // The hint still counts as new, because it is noted in memory even when the profile has no
        // file to go to.
        EXPECT_EQ(profile->ShowHint(3, 1), 1);
        EXPECT_TRUE(fs::is_empty(folder)) << "'" << name << "' wrote something";
        EXPECT_EQ(ProfileFilePath(name), "") << name;
    }
    // A proper name does write its file, so the empty folder above comes from the names and not
    // from saving that fails altogether.
    EXPECT_EQ(WithBlock("Ann")->Load(), 0);
    EXPECT_TRUE(fs::exists(File("Ann")));
}

// A full or read-only disk: the report is not fatal, the old file stays whole and no temporary
// file is left, at whichever step the write fails.
TEST_F(ProfileTest, AFailedSaveIsReportedAndTheOldFileStays) {
    platform::fake::FakeSystem system;
    platform::SetSystem(&system);
    ErrorsInGame = 1;  // no window: the report goes to the notifier and returns
    // Keeps what the error log writes inside the test's folder, which TearDown removes.
    ErrorLogFolder = folder.string() + "/";
    auto profile = WithBlock("Ann");
    profile->Score = 11;
    ASSERT_EQ(profile->Save(), 0);
    const std::string before = ReadWhole(File("Ann"));
    const std::string message = "Could not create file '" + File("Ann").string() + "'";
    profile->Score = 22;
    for (auto step : {platform::WriteFailure::Create, platform::WriteFailure::Write, platform::WriteFailure::Flush,
                      platform::WriteFailure::Rename}) {
        // Counted afresh for each step, so that every failed save must give exactly one report.
        const std::size_t reports = system.Notifications().size();
        {
            // The inner scope lifts the refusal before the files are checked.
            platform::fake::ScopedRefusedWrites full_disk(Game->ProfilePath, step);
            EXPECT_EQ(profile->Save(), TProfile::kSaveFailed) << static_cast<int>(step);
        }
        ASSERT_EQ(system.Notifications().size(), reports + 1) << static_cast<int>(step);
        EXPECT_EQ(system.Notifications().back().text, message);
        EXPECT_EQ(ReadWhole(File("Ann")), before) << static_cast<int>(step);
        EXPECT_FALSE(fs::exists(folder / "Ann.dat.tmp")) << static_cast<int>(step);
    }
    // A folder that is not there fails at its first step, for real.
    Game->ProfilePath = (folder / "missing" / "deeper").string() + "/";
    // Save doesn't create the missing folders; it fails and reports the full path.
    EXPECT_EQ(profile->Save(), TProfile::kSaveFailed);
    EXPECT_EQ(system.Notifications().back().text, "Could not create file '" + Game->ProfilePath + "Ann.dat'");
    // The fake is a local variable, so the global pointer has to be cleared before it goes.
    platform::SetSystem(nullptr);
}

TEST_F(ProfileTest, ADamagedFileThatCannotBeRewrittenKeepsItsCopyAndLoads) {
    platform::fake::FakeSystem system;
    platform::SetSystem(&system);
    ErrorsInGame = 1;
    ErrorLogFolder = folder.string() + "/";
    // Five bytes can't hold the 440 byte header, so Load sets a copy aside and tries to rewrite
    // the file. The rewrite is refused and reported once, yet Load still answers 1 because a file
    // was there.
    WriteBytes(File("Ann"), "short");
    auto profile = WithBlock("Ann");
    {
        platform::fake::ScopedRefusedWrites full_disk(Game->ProfilePath + "Ann.dat", platform::WriteFailure::Write);
        EXPECT_EQ(profile->Load(), 1);
    }
    EXPECT_EQ(system.Notifications().size(), 1u);
    EXPECT_EQ(ReadWhole(folder / "Ann.dat.bad"), "short");
    // The same content under both names shows that the damaged file was copied, not moved: a
    // failed rewrite loses nothing.
    EXPECT_EQ(ReadWhole(File("Ann")), "short");
    platform::SetSystem(nullptr);
}

TEST_F(ProfileTest, ALeftOverTemporaryFileIsReplacedByTheNextSave) {
    // A save writes to the .tmp name and then renames it over the real file, so a leftover from a
    // broken save must neither block it nor mix into it.
    WriteBytes(folder / "Ann.dat.tmp", "half a save");
    WithBlock("Ann")->Save();
    EXPECT_EQ(fs::file_size(File("Ann")), 440u + 9);
    EXPECT_FALSE(fs::exists(folder / "Ann.dat.tmp"));
}

TEST_F(ProfileTest, AKillDuringTheSaveLeavesTheOldFileWhole) {
    auto old_profile = WithBlock("Ann");
    old_profile->Score = 11;
    old_profile->Save();
    const std::string before = ReadWhole(File("Ann"));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TProfile profile;
        profile.Init("Ann");
        profile.Score = 22;
        // The child dies inside the save hook, after the header and a large block were handed to
        // the stream but before Save could rename the temporary file.
        profile.SaveUserFunction = [](platform::Stream& stream) {
            stream.WriteBytes(std::string(100000, 'x'));
            raise(SIGKILL);
            return 0;
        };
        profile.Save();
        // Reached only if the kill didn't happen. It ends the child at once, so it can't go on to
        // run the parent's remaining tests, and the parent then sees an ordinary exit and fails.
        _exit(0);
    }
    int status = 0;
    // Waits for the child's death, so the file is read only when nothing can write to it any more.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(ReadWhole(File("Ann")), before);
}

TEST_F(ProfileTest, ShortOrDamagedFilesAreKeptAsideAndRewritten) {
    const struct {
        const char* label;
        std::size_t keep;  // bytes of a whole saved file kept
        int hook_result;   // what the load hook answers; -1: no load hook
        bool rewritten;
    } cases[] = {
        {"header cut short, with a load hook", 100, 0, true},
        {"whole file, the hook finds its block damaged", 449, 1, true},
        {"whole file, the hook is content", 449, 0, false},
        {"header cut short, without a load hook", 100, -1, false},
        {"empty file, with a load hook", 0, 0, true},
    };
    for (const auto& c : cases) {
        // A clean folder for each case, or a .bad copy from the case before would pass for this
        // one's.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WithBlock("Ann")->Save();
        const std::string original = ReadWhole(File("Ann")).substr(0, c.keep);
        WriteBytes(File("Ann"), original);

        TProfile profile;
        profile.Init("Ann");
        // A rewrite goes through this hook, so a rewritten file is whole again at 449 bytes,
        // whatever was cut off.
        profile.SaveUserFunction = WriteBlock;
        int hook_calls = 0;
        if (c.hook_result >= 0) {
            profile.LoadUserFunction = [&](platform::Stream&) {
                ++hook_calls;
                return c.hook_result;
            };
        }
        EXPECT_EQ(profile.Load(), 1) << c.label;
        if (c.hook_result >= 0) {
            EXPECT_EQ(hook_calls, 1) << c.label;
        }
        // Being set aside and being rewritten are separate: 100 bytes without a load hook are
        // damaged, since 100 < 440, and get a .bad copy, but the file itself stays as it was. A
        // whole file counts as damaged only when the hook answers above zero.
        const bool damaged = c.keep < 440 || c.hook_result > 0;
        EXPECT_EQ(fs::exists(folder / "Ann.dat.bad"), damaged) << c.label;
        if (damaged) {
            EXPECT_EQ(ReadWhole(folder / "Ann.dat.bad"), original) << c.label;
        }
        const std::string now = ReadWhole(File("Ann"));
        if (c.rewritten) {
            EXPECT_EQ(now.size(), 449u) << c.label;
            // The length 4 is given because the text holds zero bytes, where a plain C string
            // would end. 4d is the block's 77.
            EXPECT_EQ(now.substr(440), "BLOCK" + std::string("\x4d\0\0\0", 4)) << c.label;
        } else {
            EXPECT_EQ(now, original) << c.label;
        }
    }
}

TEST_F(ProfileTest, AnOlderDamagedCopyIsReplaced) {
    WriteBytes(folder / "Ann.dat.bad", "older");
    // Too short for the header, so the load sets it aside even though this profile has no hooks.
    WriteBytes(File("Ann"), "short");
    TProfile profile;
    profile.Init("Ann");
    profile.Load();
    EXPECT_EQ(ReadWhole(folder / "Ann.dat.bad"), "short");
}

// The framework saves the current profile on Ctrl+X only on a screen named "game".
TEST_F(ProfileTest, CtrlXSavesTheCurrentProfileOnlyOnAScreenNamedGame) {
    for (const std::string screen_name : {"title", "game"}) {
        // Creating the profile below writes nothing, so a file found after the tick can only come
        // from the key press.
        fs::remove(File("Ann"));
        auto screen = Enter(screen_name);
        Game->CurrentProfile = WithBlock("Ann");
        Game->InstantExit = 0;
        Press(platform::KEY_LCONTROL);
        Press(KeyQuit);
        Tick();
        // The program exits on either screen; only the save depends on the screen's name.
        EXPECT_EQ(Game->InstantExit, 1);
        EXPECT_EQ(fs::exists(File("Ann")), screen_name == "game") << screen_name;
        // Both keys go up and a tick passes, so that the next screen sees a new key press and not
        // one still held.
        Release(KeyQuit);
        Release(platform::KEY_LCONTROL);
        Tick();
    }
}

}  // namespace
