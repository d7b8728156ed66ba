#pragma once
// Operating-system services: folders and files, the single-instance lock, the notifier,
// the desktop and what the game asks of the machine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace platform {

// ---- folders and files ----
// "$XDG_DATA_HOME" when it is an absolute path, else "$HOME/.local/share"; no trailing "/".
std::string DataHomeFolder();
// "$XDG_DATA_HOME/<company>/<product>/" (default ~/.local/share/...), with a trailing "/".
// Every folder on the way that is missing is created private to the user (0700); "" when it
// cannot be made. An empty company or product is left out.
std::string SharedDataFolder(const std::string& company, const std::string& product);
// Creates the folder and its missing parents (0700 when private, else 0755); true when the
// folder exists afterwards.
bool CreateFolder(const std::string& path, bool private_to_user = true);
bool FolderExists(const std::string& path);
// A regular file (not a folder) at the path.
bool DiskFileExists(const std::string& path);
bool DeleteDiskFile(const std::string& path);
bool RenameDiskFile(const std::string& from, const std::string& to);
// Names in a folder, without "." and "..", in byte order.
std::vector<std::string> ListFolder(const std::string& path);
// Writes to a temporary file beside `path`, flushes it to the disk and renames it over `path`,
// so a crash leaves either the old file or the new one. An existing file keeps its mode; a
// new one is private to the user. False (and nothing changed) when any step fails.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
// The same through a temporary file of a fixed name: `bytes` go to `temp_path` (created or
// truncated), which is flushed to the disk and renamed over `path`. A crash leaves the old file
// or the new one, and at worst a stale `temp_path` that the next write replaces. False (the
// temporary file removed, `path` unchanged) when any step fails.
bool WriteFileThrough(const std::string& temp_path, const std::string& path, const std::string& bytes);
// Removes what WriteFileAtomically leaves behind when the process dies between writing the
// temporary file and renaming it: regular files in `folder` named "<name><extension>.XXXXXX"
// (six letters or digits) for one of the given extensions. Returns how many went. Safe only
// while no other process writes to the folder.
int RemoveAtomicWriteLeftovers(const std::string& folder, const std::vector<std::string>& extensions);

// ---- a disk that refuses writes, for tests ----
// Where a refused write fails: making its temporary file (a read-only folder), writing the
// bytes (a full disk, after half of them), flushing them, or renaming over the old file.
enum class WriteFailure { None, Create, Write, Flush, Rename };
// While a failure other than None is set, WriteFileAtomically, WriteFileThrough and
// OpenWriteStream refuse `target` (a file, or every file below a folder ending in "/") at that
// step, and clean up as after a real failure; None ends the refusal. Tests set it through
// platform::fake::ScopedRefusedWrites.
void RefuseWrites(const std::string& target, WriteFailure step);
// The step at which a write to `path` is refused; None when it is not.
WriteFailure RefusedWriteStep(const std::string& path);

// Folder of the executable with a trailing "/", and its file name without extension.
std::string ExecutableFolder();
std::string ExecutableName();

// ---- the process ----
// Large allocations (decoded pictures, the software renderer's textures) cost one page fault
// per 4 KiB when first touched, which on some machines is most of the time it takes to show a
// picture for the first time. The C library backs them with transparent huge pages only when
// told so before the process starts, so this restarts the program once (same arguments, same
// process id) with that setting in GLIBC_TUNABLES. It returns at once when the setting is
// already there, when the library or the kernel offers no huge pages, or when the restart fails.
void RestartWithHugePageAllocations(char** argv);

// ---- the single-instance guard ----
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Locks "<name>.lock" in `folder` (made private to the user when missing): the folder whose
    // files the holder writes, so that every copy writing there meets the same lock. False only
    // when another holder has the lock; when no lock file can be made at all the game is let
    // through (nothing to guard with) and the trace channel says so.
    bool Acquire(const std::string& name, const std::string& folder);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::string path_;
};

// ---- the machine ----
struct MemoryStatus {
    std::uint64_t total_physical = 0;
    std::uint64_t available_physical = 0;
    std::uint64_t total_virtual = 0;
    std::uint64_t available_virtual = 0;
    int load_percent = 0;
};

class System {
public:
    virtual ~System() = default;
    // A message for the player outside the game's window (a dialog, else stderr).
    virtual void Notify(const std::string& title, const std::string& text, bool serious) = 0;
    // The desktop's size, depth and refresh rate.
    virtual GraphicsMode DesktopMode() = 0;
    // Every mode full screen can show; the logical 800x600 is always among them, since full
    // screen is the desktop's own mode with the view letterboxed.
    virtual std::vector<GraphicsMode> DisplayModes() = 0;
    // The system cursor in desktop pixels; false when unknown.
    virtual bool CursorPosition(int& x, int& y) = 0;
    virtual void WarpCursor(int x, int y) = 0;
    virtual MemoryStatus Memory() = 0;
    // The operating system's name and release; never "Windows XP" here.
    virtual std::string OSName() = 0;

    // ---- services that only Windows has: how this platform answers ----
    // There is no Direct3D 7 driver; OpenGL is the only one.
    virtual bool Direct3D7Available() { return false; }
    // The DirectX version text from the registry: there is no registry, so "".
    virtual std::string DirectXRegistryVersion() { return {}; }
    // Raising process or thread priority is not available to an ordinary user here: nothing
    // changes and the answer is false.
    virtual bool SetProcessPriority(int process, int thread) {
        (void)process;
        (void)thread;
        return false;
    }
    // Video memory is not known: false.
    virtual bool VideoMemory(std::uint64_t& total, std::uint64_t& available) {
        (void)total;
        (void)available;
        return false;
    }
    // Setting the desktop wallpaper is not available: false.
    virtual bool SetDesktopWallpaper(const std::string& path) {
        (void)path;
        return false;
    }
};

// Before one is installed this is a fake that records notifications.
System& GetSystem();
void SetSystem(System* system);
std::unique_ptr<System> CreateSDLSystem();

}  // namespace platform
