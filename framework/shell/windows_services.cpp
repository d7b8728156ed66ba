/*
 * Answers Windows-style service calls through the platform layer and a few POSIX calls. A window
 * is a plain number: 1 is the game's window and 0 means none is open. The calls for the active
 * window take that number from GetActiveWindow and hand it to the general version. Several calls
 * have nothing to act on here and just return a fixed value. The instance lock is shared by the
 * calls that take and release it.
 */
#include "framework/shell/windows_services.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/graphics.h"
#include "platform/system.h"

namespace {

// Saturates instead of wrapping: 5368709120 bytes (5 GiB) becomes 4294967295, where a plain cast
// would give 1073741824.
std::uint32_t Clamp32(std::uint64_t v) { return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(v); }

// The number 1 counts only while the window is open, so one kept from before it closed is refused.
bool IsGameWindow(int window) { return window == 1 && platform::GetGraphics().IsOpen(); }

// Lives as long as the process, like the lock it holds.
platform::InstanceLock& GuardLock() {
    // Built on the first call, and the same object each time, so the release acts on the lock the
    // guard took.
    static platform::InstanceLock lock;
    return lock;
}

}  // namespace

std::string GetSpecialFolder(int csidl) {
    // Other folder ids give an empty string. The slash is added only to a home that was found,
    // because a lone "/" would name the root of the file system.
    if (csidl != CSIDL_COMMON_APPDATA) return "";
    const std::string home = platform::DataHomeFolder();
    return home.empty() ? "" : home + "/";
}

int GrantFolderFullAccess(const std::string& path) { return GrantUsersFullAccess(path); }

// Changes no permissions: the result only tells whether the folder exists.
int GrantUsersFullAccess(const std::string& path) { return platform::FolderExists(path) ? 1 : 0; }

int SingleInstanceGuard(const std::string& name, const std::string& folder) {
    platform::InstanceLock& lock = GuardLock();
    // A repeated call while the lock is held passes straight through. If the lock cannot be had,
    // the process ends here with exit code 0 and the caller never gets control back. std::_Exit
    // runs no destructors or atexit handlers, so std::cout is flushed by hand first.
    if (!lock.Held() && !lock.Acquire(name, folder)) {
        std::cout.flush();
        std::_Exit(0);
    }
    return 0;
}

void ReleaseSingleInstanceGuard() { GuardLock().Release(); }

int GetActiveWindow() { return platform::GetGraphics().IsOpen() ? 1 : 0; }

// The window is placed by the window system (centred when it opens); there is no style,
// menu bar or icon resource to change afterwards.
int CentreWindow(int window) {
    (void)window;
    return 0;
}
int CentreActiveWindow() { return CentreWindow(GetActiveWindow()); }
int AddMinimiseBox(int window) {
    (void)window;
    return 0;
}
int AddMaximiseBox(int window) {
    (void)window;
    return 0;
}
int MinimiseWindow(int window) {
    if (IsGameWindow(window)) platform::GetGraphics().Minimise();
    return 0;
}
int SetWindowIcon(const std::string& file, int window) {
    (void)file;
    (void)window;
    return 0;
}

int SetProcessPriority(int process, int thread) {
    (void)thread;
    // "Normal" is the niceness the program was started with, so a player's own `nice` stays.
    static const int started_with = getpriority(PRIO_PROCESS, 0);
    // A lower niceness means a higher priority. Started at 0, a process value of 1 asks for -5 and
    // 2 asks for -10, while other values go back to the start. The start value is read once, on
    // the first call, so a change of niceness made before that would be taken for normal.
    const int wanted = process == 1 ? started_with - 5 : process == 2 ? started_with - 10 : started_with;
    // Raising the priority needs privileges the game normally lacks; like the call it stands
    // in for, a refusal is not an error.
    if (getpriority(PRIO_PROCESS, 0) != wanted) setpriority(PRIO_PROCESS, 0, wanted);
    return 0;
}

TPointPtr GetCursorPoint() {
    int x = 0, y = 0;
    // Callers must be ready for nullptr, which means the position could not be had.
    if (!platform::GetSystem().CursorPosition(x, y)) return nullptr;
    auto point = std::make_shared<TPoint>();
    point->Set(x, y);
    return point;
}

int GetDesktopSize(int& width, int& height) {
    const platform::GraphicsMode desktop = platform::GetSystem().DesktopMode();
    // On failure the caller's width and height are left untouched, so they must not be read after
    // -1 unless set beforehand.
    if (desktop.width <= 0 || desktop.height <= 0) return -1;
    width = desktop.width;
    height = desktop.height;
    return 1;
}

TRectPtr GetWindowRectOf(int window) {
    auto rect = std::make_shared<TRect>();
    if (IsGameWindow(window)) {
        // The client area's place on the screen when the window system tells it (the frame
        // around it is the window manager's); its size is the logical screen's.
        auto& graphics = platform::GetGraphics();
        int left = 0, top = 0;
        if (graphics.ClientPosition(left, top)) {
            rect->L = left;
            rect->T = top;
        }
        // Right and bottom are left plus width and top plus height, so they lie just past the last
        // pixel. At 100, 50 with a logical screen of 800 by 600 they are 900 and 650.
        rect->R = rect->L + graphics.LogicalWidth();
        rect->B = rect->T + graphics.LogicalHeight();
    }
    return rect;
}

TRectPtr GetActiveWindowRect() { return GetWindowRectOf(GetActiveWindow()); }

std::shared_ptr<TWindowInfo> GetWindowInfoOf(int window) {
    auto info = std::make_shared<TWindowInfo>();
    info->cbSize = 60;
    if (IsGameWindow(window)) {
        const auto rect = GetWindowRectOf(window);
        // The window and client fields get the same edges, because the rectangle found is that of
        // the client area alone.
        info->wl = info->cl = static_cast<std::uint32_t>(rect->L);
        info->wt = info->ct = static_cast<std::uint32_t>(rect->T);
        info->wr = info->cr = static_cast<std::uint32_t>(rect->R);
        info->wb = info->cb = static_cast<std::uint32_t>(rect->B);
        info->dwWindowStatus = platform::GetGraphics().HasFocus() ? 1 : 0;
    }
    return info;
}

std::shared_ptr<TWindowInfo> GetActiveWindowInfo() { return GetWindowInfoOf(GetActiveWindow()); }

// Being open is not enough: the status is 1 only while the window has the focus.
int IsWindowActive(int window) { return GetWindowInfoOf(window)->dwWindowStatus == 1 ? 1 : 0; }

std::shared_ptr<TMemoryStatus> GetMemoryStatus() {
    const platform::MemoryStatus memory = platform::GetSystem().Memory();
    auto status = std::make_shared<TMemoryStatus>();
    // 32-bit fields saturate on machines with more memory, as the call they mirror does.
    status->dwMemoryLoad = static_cast<std::uint32_t>(memory.load_percent);
    status->dwTotalPhys = Clamp32(memory.total_physical);
    status->dwAvailPhys = Clamp32(memory.available_physical);
    status->dwTotalVirtual = Clamp32(memory.total_virtual);
    status->dwAvailVirtual = Clamp32(memory.available_virtual);
    return status;
}

std::string GetWindowsName() { return platform::GetSystem().OSName(); }

// There is no registry and no DirectX here.
std::string GetDirectXVersion() { return ""; }

int HasDirectX7() {
    const std::string v = GetDirectXVersion();
    return (v == "1.0" || v == "2.0" || v == "3.0" || v == "5.0" || v == "6.0") ? 0 : 1;
}

int GraphicsModeAvailable(int width, int height, int depth, int hertz) {
    // All four figures must match exactly. A mode listed at 59 hertz does not satisfy a request
    // for 60.
    for (const auto& mode : platform::GetSystem().DisplayModes()) {
        if (mode.width == width && mode.height == height && mode.depth == depth && mode.hertz == hertz) return 1;
    }
    return 0;
}

// Only the Direct3D 7 driver could report these, and it never exists here.
int GetVideoMemory(int& total, int& free) {
    (void)total;
    (void)free;
    return 0;
}
int WaitForVerticalBlankD3D7() { return 0; }
int SetDesktopWallpaper(const std::string& path) {
    (void)path;
    return 0;
}

TPointPtr NewPoint() { return std::make_shared<TPoint>(); }
TPointPtr NewPoint2() { return std::make_shared<TPoint>(); }

std::string WindowsNameFromVersion(int platform_id, int major, int minor) {
    // The platform number is looked at first, since the same version numbers mean different
    // systems under each. Under 1 only the minor number counts, and an unlisted one gives an empty
    // string. Under 2, version 5.1 gives "Windows XP", while 4.0 falls through to "Windows NT".
    switch (platform_id) {
        case 0: return "Win32s";
        case 1:
            if (minor == 0) return "Windows 95";
            if (minor == 10) return "Windows 98";
            if (minor == 90) return "Windows ME";
            return "";
        case 2:
            if (major == 5 && minor == 0) return "Windows 2000";
            if (major == 5 && minor == 1) return "Windows XP";
            if (major == 6) return "Windows Vista";
            return "Windows NT";
        default: return "";
    }
}

std::string DirectXVersionName(const std::string& registry_version) {
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"4.02.0095", "1.0"},       {"4.03.00.1096", "2.0"},    {"4.04.0068", "3.0"},     {"4.04.0069", "3.0"},
        {"4.05.00.0155", "5.0"},    {"4.05.01.1721", "5.0"},    {"4.05.01.1998", "5.0"},  {"4.06.02.0436", "6.0"},
        {"4.07.00.0700", "7.0"},    {"4.07.00.0716", "7.0a"},   {"4.08.00.0400", "8.0"},  {"4.08.01.0881", "8.1"},
        {"4.08.01.0810", "8.1"},    {"4.09.0000.0900", "9.0"},  {"4.09.00.0900", "9.0"},  {"4.09.0000.0901", "9.0a"},
        {"4.09.00.0901", "9.0a"},   {"4.09.0000.0902", "9.0b"}, {"4.09.00.0902", "9.0b"}, {"4.09.00.0904", "9.0c"},
        {"4.09.0000.0904", "9.0c"},
    };
    // Compares whole texts, not numbers, so each spelling needs its own row: "4.09.00.0904" and
    // "4.09.0000.0904" both give "9.0c". A build that is not listed gives an empty string, not the
    // nearest version.
    for (const auto& [registry, name] : kNames) {
        if (registry_version == registry) return name;
    }
    return "";
}
