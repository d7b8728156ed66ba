#pragma once
// Records and helpers for what the game asks of the operating system about its window, the
// desktop, the cursor, memory and the system's version. Each answers from what Linux offers;
// where Linux has no such thing (registry, DirectX, video memory, wallpaper, window styles)
// the helper answers "not available" and changes nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPoint {
public:
    int Set(int x, int y) {
        X = x;
        Y = y;
        return 0;
    }
    int X = 0;
    int Y = 0;
};

class TRect {
public:
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;
};

class TMemoryStatus {
public:
    std::uint32_t dwLength = 32;
    std::uint32_t dwMemoryLoad = 0;
    std::uint32_t dwTotalPhys = 0;
    std::uint32_t dwAvailPhys = 0;
    std::uint32_t dwTotalPageFile = 0;
    std::uint32_t dwAvailPageFile = 0;
    std::uint32_t dwTotalVirtual = 0;
    std::uint32_t dwAvailVirtual = 0;
};

class TWindowInfo {
public:
    std::uint32_t cbSize = 0;
    std::uint32_t wl = 0, wt = 0, wr = 0, wb = 0;  // window rectangle
    std::uint32_t cl = 0, ct = 0, cr = 0, cb = 0;  // client rectangle
    std::uint32_t dwStyle = 0;
    std::uint32_t dwExStyle = 0;
    std::uint32_t dwWindowStatus = 0;  // 1 while the window is the active one
    std::uint32_t cxWindowBorders = 0;
    std::uint32_t cyWindowBorders = 0;
    std::uint16_t atomWindowType = 0;
    std::uint16_t wCreatorVersion = 0;
};

class TOSVersionInfoEx {
public:
    std::uint32_t dwOSVersionInfoSize = 0;
    std::uint32_t dwVerMajor = 0;
    std::uint32_t dwVerMinor = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    char szCSDVersion[128] = {};
    std::uint16_t wServicePackMajor = 0;
    std::uint16_t wServicePackMinor = 0;
    std::uint16_t wSuiteMask = 0;
    std::uint8_t wProductType = 0;
    std::uint8_t wReserved = 0;
};

using TPointPtr = std::shared_ptr<TPoint>;
using TRectPtr = std::shared_ptr<TRect>;

constexpr int CSIDL_COMMON_APPDATA = 35;

// The folder the game keeps shared data below, with a separator: for the all-users
// application-data folder that is the user's data home ($XDG_DATA_HOME or ~/.local/share),
// since each user's data stays private here. "" for any other folder or when there is none.
std::string GetSpecialFolder(int csidl);
// Opening the shared folder to every user of the machine is not wanted here (the folder is
// private to its user), so there is nothing to grant: 1 when the folder exists, else 0.
int GrantFolderFullAccess(const std::string& path);
int GrantUsersFullAccess(const std::string& path);

// Ends the process at once and silently when another copy holds the lock of that name in
// `folder`, the shared data folder that every copy writes to. The lock (an flock) is held until
// the process ends.
int SingleInstanceGuard(const std::string& name, const std::string& folder);
// Lets that lock go before the process ends, for a process that runs the start-up more than once
// (the start-up's tests do, each with a data folder of its own).
void ReleaseSingleInstanceGuard();

// The game's window handle: 1 while the window is open, else 0 (there is one window).
int GetActiveWindow();

int CentreWindow(int window);
int CentreActiveWindow();
int AddMinimiseBox(int window);
int AddMaximiseBox(int window);
int MinimiseWindow(int window);
int SetWindowIcon(const std::string& file, int window);
// process 1 above normal, 2 high, else normal; the thread value is accepted and not used.
int SetProcessPriority(int process, int thread);
TPointPtr GetCursorPoint();
// -1 when the desktop is unknown, else 1.
int GetDesktopSize(int& width, int& height);
TRectPtr GetWindowRectOf(int window);
TRectPtr GetActiveWindowRect();
std::shared_ptr<TWindowInfo> GetWindowInfoOf(int window);
std::shared_ptr<TWindowInfo> GetActiveWindowInfo();
int IsWindowActive(int window);
std::shared_ptr<TMemoryStatus> GetMemoryStatus();
std::string GetWindowsName();
std::string GetDirectXVersion();
int HasDirectX7();
int GraphicsModeAvailable(int width, int height, int depth, int hertz);
int GetVideoMemory(int& total, int& free);
int WaitForVerticalBlankD3D7();
int SetDesktopWallpaper(const std::string& path);
TPointPtr NewPoint();
TPointPtr NewPoint2();

// The names the game gives system versions and DirectX registry versions.
std::string WindowsNameFromVersion(int platform_id, int major, int minor);
std::string DirectXVersionName(const std::string& registry_version);

template <typename T>
int SortArray(std::vector<T>& values, int ascending) {
    if (ascending) {
        std::sort(values.begin(), values.end());
    } else {
        std::sort(values.begin(), values.end(), std::greater<T>());
    }
    return 0;
}
