/*
 * Checks the disk side of the platform layer against real temporary folders: where the shared data
 * folder lands, folder and file operations, atomic writes, the sweep of leftover temporary files,
 * and the lock that keeps a second instance out. The environment variables that steer the data
 * folder are replaced for the length of a scope. Write failures are injected by a scoped refusal
 * for one folder, so each stage of a write can fail on demand while the rest of the disk works as
 * usual.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/fake/fake_system.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "tests/support/files.h"
#include "tests/support/scoped_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A path that cannot be examined gives 0, which fails a comparison with any of the modes expected
// here. The mask drops the file type bits and keeps the permission, set-id and sticky bits.
mode_t ModeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(SharedDataFolder, IsCreatedPrivateUnderXdgDataHome) {
    TempDir tmp;
    ScopedEnv xdg("XDG_DATA_HOME", (tmp.Path() + "/share").c_str());
    const std::string expected = tmp.Path() + "/share/Brackenfold/Quillmere/";
    EXPECT_EQ(SharedDataFolder("Brackenfold", "Quillmere"), expected);
    EXPECT_TRUE(FolderExists(expected));
    // The folders made on the way down must be private too, not just the last one, so each level
    // is examined.
    for (const std::string& made : {tmp.Path() + "/share", tmp.Path() + "/share/Brackenfold", expected}) {
        SCOPED_TRACE(made);
        EXPECT_EQ(ModeOf(made), 0700u);
    }
    // A second start finds it and changes nothing.
    EXPECT_EQ(SharedDataFolder("Brackenfold", "Quillmere"), expected);
}

TEST(SharedDataFolder, FallsBackToHomeWhenXdgIsUnsetOrRelative) {
    TempDir tmp;
    ScopedEnv home("HOME", tmp.Path().c_str());
    // The cast gives both list entries the type const char*; a bare nullptr beside a string
    // literal would leave the list without one deducible type.
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/share"}) {
        SCOPED_TRACE(xdg ? xdg : "(unset)");
        ScopedEnv env("XDG_DATA_HOME", xdg);
        EXPECT_EQ(SharedDataFolder("Brackenfold", "Quillmere"), tmp.Path() + "/.local/share/Brackenfold/Quillmere/");
    }
}

TEST(SharedDataFolder, IsEmptyWhenItCannotBeMade) {
    TempDir tmp;
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before its path is used as a folder.
    std::ofstream(tmp.File("plain")) << "a file where a folder should be";
    ScopedEnv xdg("XDG_DATA_HOME", tmp.File("plain").c_str());
    EXPECT_EQ(SharedDataFolder("Brackenfold", "Quillmere"), "");
}

TEST(Folders, CreateListRenameDelete) {
    TempDir tmp;
    const std::string profiles = tmp.File("data/profiles");
    ASSERT_TRUE(CreateFolder(profiles, false));
    // Only the owner's bits are compared, which leaves the group and other bits of this folder
    // open.
    EXPECT_EQ(ModeOf(profiles) & 0700, 0700u);
    EXPECT_TRUE(CreateFolder(profiles));  // already there
    for (const char* name : {"b.dat", "Ann.dat", "a.dat"}) std::ofstream(profiles + "/" + name) << name;
    // Names sort by byte value, so capital A (65) comes before small a (97), whatever the order in
    // which the files were made.
    EXPECT_EQ(ListFolder(profiles), (std::vector<std::string>{"Ann.dat", "a.dat", "b.dat"}));
    EXPECT_TRUE(ListFolder(tmp.File("missing")).empty());

    EXPECT_TRUE(DiskFileExists(profiles + "/a.dat"));
    EXPECT_FALSE(DiskFileExists(profiles));  // a folder is not a file
    EXPECT_FALSE(FolderExists(profiles + "/a.dat"));
    EXPECT_TRUE(RenameDiskFile(profiles + "/a.dat", profiles + "/c.dat"));
    EXPECT_EQ(ReadWhole(profiles + "/c.dat"), "a.dat");
    EXPECT_TRUE(DeleteDiskFile(profiles + "/c.dat"));
    EXPECT_FALSE(DeleteDiskFile(profiles + "/c.dat"));
    EXPECT_FALSE(RenameDiskFile(profiles + "/c.dat", profiles + "/d.dat"));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir tmp;
    const std::string path = tmp.File("Ann.dat");
    // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11. Built from the
    // literal alone, the string would end after "first".
    ASSERT_TRUE(WriteFileAtomically(path, std::string("first\0bytes", 11)));
    EXPECT_EQ(ReadWhole(path), std::string("first\0bytes", 11));
    EXPECT_EQ(ModeOf(path), 0600u);
    // This mode differs from the 0600 a new file gets, so the check below can tell a kept mode
    // from a default one.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(ReadWhole(path), "second");
    EXPECT_EQ(ModeOf(path), 0640u);  // the old file's mode is kept
    EXPECT_EQ(ListFolder(tmp.Path()), std::vector<std::string>{"Ann.dat"});
}

TEST(WriteFileAtomically, FailsWithoutTouchingAnything) {
    TempDir tmp;
    EXPECT_FALSE(WriteFileAtomically(tmp.File("missing folder/x.dat"), "x"));
    // The target is a folder: the rename fails and the temporary file is removed.
    ASSERT_TRUE(CreateFolder(tmp.File("taken")));
    EXPECT_FALSE(WriteFileAtomically(tmp.File("taken"), "x"));
    EXPECT_EQ(ListFolder(tmp.Path()), std::vector<std::string>{"taken"});
}

// Tests stand in for a full or read-only disk with a refusal: at every step a refused write
// leaves the old file as it was and no temporary file, and paths outside the folder still work.
TEST(RefusedWrites, FailAtTheirStepAndLeaveTheOldFileAlone) {
    TempDir tmp;
    // The closing slash makes this a prefix of paths inside the folder, and elsewhere.dat lies
    // outside it.
    const std::string refused_folder = tmp.File("data") + "/";
    ASSERT_TRUE(CreateFolder(refused_folder));
    const std::string path = refused_folder + "Ann.dat";
    const std::string other = tmp.File("elsewhere.dat");
    // Three ways of writing share one signature so that the loop can run each against each failing
    // step. The stream writer treats a null stream as a failure, and asks WriteFailed after Close
    // so that trouble met while closing counts as well.
    const struct {
        const char* how;
        std::function<bool(const std::string&, const std::string&)> write;
    } writers[] = {
        {"atomically", [](const std::string& p, const std::string& b) { return WriteFileAtomically(p, b); }},
        {"through .tmp", [](const std::string& p, const std::string& b) { return WriteFileThrough(p + ".tmp", p, b); }},
        {"as a stream",
         [](const std::string& p, const std::string& b) {
             auto stream = OpenWriteStream(p);
             if (!stream) return false;
             stream->WriteBytes(b);
             stream->Close();
             return !stream->WriteFailed();
         }},
    };
    for (WriteFailure step : {WriteFailure::Create, WriteFailure::Write, WriteFailure::Flush, WriteFailure::Rename}) {
        for (const auto& writer : writers) {
            // The old content is put back before each run, while no refusal is active, so one
            // writer's result cannot colour the next. Four steps and three writers make twelve
            // runs.
            ASSERT_TRUE(WriteFileAtomically(path, "old"));
            {
                fake::ScopedRefusedWrites refusal(refused_folder, step);
                EXPECT_FALSE(writer.write(path, std::string(4096, 'n'))) << writer.how << " " << static_cast<int>(step);
                EXPECT_TRUE(writer.write(other, "fine")) << writer.how;
            }
            EXPECT_EQ(ReadWhole(path), "old") << writer.how << " " << static_cast<int>(step);
            EXPECT_EQ(ListFolder(refused_folder), std::vector<std::string>{"Ann.dat"}) << writer.how;
        }
    }
    EXPECT_TRUE(WriteFileAtomically(path, "new")) << "the refusal ends with its scope";
}

TEST(ExecutablePath, NamesThisProgram) {
    // This is the file name of the test program itself; building it under another name fails the
    // test.
    EXPECT_EQ(ExecutableName(), "unit_platform");
    std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(DiskFileExists(folder + "unit_platform"));
}

TEST(AtomicWriteLeftovers, OnlyTheTemporaryFilesOfKnownKindsGo) {
    TempDir tmp;
    // A leftover is a name with a known extension followed by a dot and exactly six letters or
    // digits. The rows marked false each miss one part of that rule.
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"quillmere.ini.Ab3dE9", true},
        {"GoodExit.dat.x1y2z3", true},
        {"2026-01-02 030405 screenshot.png.QwErTy", true},
        {"quillmere.ini", false},          // the file itself
        {"notes.txt", false},              // nothing temporary about it
        {"photo.jpg.abcdef", false},       // not a kind the game writes
        {"quillmere.ini.Ab3dE", false},    // five characters
        {"quillmere.ini.Ab3dE9x", false},  // seven
        {"quillmere.ini.Ab-dE9", false},   // not letters and digits
    };
    for (const auto& f : files) std::ofstream(tmp.File(f.name)) << "x";
    fs::create_directory(tmp.File("profiles.dat.abcdef"));  // a folder is never removed
    // The three rows marked true are counted. The folder fits the name pattern but is neither
    // removed nor counted, and photo.jpg.abcdef stays because .jpg is not in the list passed.
    EXPECT_EQ(RemoveAtomicWriteLeftovers(tmp.Path(), {".ini", ".dat", ".txt", ".png"}), 3);
    for (const auto& f : files) EXPECT_EQ(DiskFileExists(tmp.File(f.name)), !f.removed) << f.name;
    EXPECT_TRUE(FolderExists(tmp.File("profiles.dat.abcdef")));
    EXPECT_EQ(RemoveAtomicWriteLeftovers(tmp.File("missing"), {".ini"}), 0);
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir tmp;
    InstanceLock first, second;
    ASSERT_TRUE(first.Acquire("Quillmere", tmp.Path()));
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(DiskFileExists(tmp.File("Quillmere.lock")));
    // The refusal must hold within one process as well; locks owned by a process, such as POSIX
    // record locks, would let the second holder in.
    EXPECT_FALSE(second.Acquire("Quillmere", tmp.Path()));
    EXPECT_FALSE(second.Held());

    // Another process is refused too, whatever its runtime folder says.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("XDG_RUNTIME_DIR", "/tmp", 1);
        InstanceLock other;
        // _exit ends the child without running destructors, so its copy of the temporary folder
        // object does not delete the folder the parent still uses. Status 0 stands for the
        // expected refusal.
        _exit(other.Acquire("Quillmere", tmp.Path()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.Release();
    EXPECT_TRUE(second.Acquire("Quillmere", tmp.Path()));
    // Another name is another lock, so this succeeds while second still holds Quillmere in the
    // same folder.
    EXPECT_TRUE(InstanceLock().Acquire("Other", tmp.Path()));
}

TEST(InstanceLock, LivesInTheGivenFolderWhichItMakesPrivate) {
    TempDir tmp;
    const std::string folder = tmp.File("data/Quillmere");
    InstanceLock lock;
    // The slash in the name turns into an underscore, which makes the file ".._Quillmere.lock"
    // inside the folder.
    ASSERT_TRUE(lock.Acquire("../Quillmere", folder));
    // The name cannot reach outside the folder.
    EXPECT_EQ(ListFolder(folder), std::vector<std::string>{".._Quillmere.lock"});
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(InstanceLock, WithoutAFolderTheGameRunsUnguarded) {
    TempDir tmp;
    std::ofstream(tmp.File("plain")) << "a file, not a folder";
    // Both an empty folder name and one that cannot be made, since its parent is a file, let
    // Acquire succeed. Held tells whether a lock is really in place.
    for (const std::string& folder : {std::string(), tmp.File("plain/below")}) {
        InstanceLock lock;
        EXPECT_TRUE(lock.Acquire("Quillmere", folder)) << folder;
        EXPECT_FALSE(lock.Held()) << folder;
    }
}

}  // namespace
}  // namespace platform
