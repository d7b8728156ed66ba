// Graphics window, drivers and run-time switches of full screen, vertical sync and driver.
//
// Only OpenGL exists here: a request for Direct3D 7 falls back to it and the options then
// hold DRIVER 1. Full screen is the desktop's own mode with the 800x600 view letterboxed, so
// the only depth it can report is the desktop's; a window is the fallback only when full
// screen cannot be opened at all. Reopening keeps the GL context and with it every texture.
#include <stdexcept>
#include <string>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/input.h"
#include "framework/shell/windows_services.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// The drivers the drawing layer offers here.
constexpr bool kDirect3D7Available = false;
constexpr bool kOpenGLAvailable = true;
constexpr int kUnknownRefreshRate = -1;

bool OpenGraphics(bool full_screen, int depth, int hertz) {
    platform::WindowSettings settings;
    settings.width = ScreenWidth;
    settings.height = ScreenHeight;
    settings.fullscreen = full_screen;
    settings.depth = depth;
    settings.hertz = hertz;
    settings.vsync = Game ? Game->VSync != 0 : true;
    settings.title = AppTitle;
    std::string error;
    return platform::GetGraphics().Open(settings, error);
}

}  // namespace

int TGame::GraphicsCreate() {
    InitCheckpoint = 100;
    auto& system = platform::GetSystem();
    if (system.DisplayModes().empty())
        throw std::runtime_error("No 3D Hardware Found (could not count graphics modes.)");

    bool found = false;
    if (Driver == 0) {
        InitCheckpoint = 101;
        if (kDirect3D7Available) {
            InitCheckpoint = 10101;
            if (HasDirectX7() == 0) {
                ErrorLog("Sorry, you need DirectX V7.0 or higher!", 1);
            } else {
                DirectXVersion = GetDirectXVersion();
            }
            InitCheckpoint = 102;
            found = true;
        } else {
            InitCheckpoint = 103;
            if (kOpenGLAvailable) {
                InitCheckpoint = 104;
                found = true;
                Driver = 1;
                InitCheckpoint = 105;
                IniUpdate(1);
            }
        }
    } else {
        InitCheckpoint = 106;
        if (kOpenGLAvailable) {
            InitCheckpoint = 107;
            found = true;
        } else {
            InitCheckpoint = 108;
            if (kDirect3D7Available) {
                InitCheckpoint = 109;
                found = true;
                Driver = 0;
                InitCheckpoint = 110;
                IniUpdate(1);
            }
        }
    }
    if (!found) {
        InitCheckpoint = 111;
        throw std::runtime_error("No DirectX or OpenGL 3D Drivers Found!");
    }

    if (FirstTime == 1) {
        InitCheckpoint = 112;
        FirstTime = 0;
        DesktopRefreshRate = 60;
        GetDesktopSize(DesktopWidth, DesktopHeight);
    }

    if (FullScreen == 1) {
        InitCheckpoint = 114;
        if (OpenGraphics(true, 32, Hertz)) {
            const int desktop_depth = system.DesktopMode().depth;
            Depth = desktop_depth > 0 ? desktop_depth : 32;
        } else {
            InitCheckpoint = 117;
            ForceWindowedMode = 1;
            FullScreen = 0;
        }
    }
    if (FullScreen != 1) {
        InitCheckpoint = 118;
        if (!OpenGraphics(false, 0, DesktopRefreshRate)) {
            InitCheckpoint = 28;
            throw std::runtime_error("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" +
                                     std::to_string(ScreenHeight) + " " + std::to_string(DesktopRefreshRate) + "Hz");
        }
        Depth = 0;
        InitCheckpoint = 119;
        WindowHandle = GetActiveWindow();
        InitCheckpoint = 130;
        CentreWindow(WindowHandle);
        InitCheckpoint = 131;
        SetWindowCoords();
        SetClientCoords();
        InitCheckpoint = 132;
        AddMinimiseBox(WindowHandle);
    } else {
        InitCheckpoint = 133;
        WindowHandle = GetActiveWindow();
    }

    InitCheckpoint = 134;
    LeavePolledInput();
    InitCheckpoint = 135;
    SetPriority();

    // Only the Direct3D 7 driver can tell the window's refresh rate.
    GameRefreshRate = kUnknownRefreshRate;
    InitCheckpoint = 136;
    if (kDirect3D7Available) {
        InitCheckpoint = 137;
        GameRefreshRate = platform::GetGraphics().RefreshRate();
    }
    InitCheckpoint = 138;
    SetWindowIcon(ReleaseAppFile(), WindowHandle);
    InitCheckpoint = 139;
    return 0;
}

int TGame::SetPriority() {
    if (FullScreen) return SetProcessPriority(FullScreenProcess, FullScreenThread);
    return SetProcessPriority(WindowedProcess, WindowedThread);
}

int TGame::ToggleFullScreen() {
    if (FullScreen) {
        FullScreen = 0;
    } else {
        if (ForceWindowedMode == 1) return 0;
        FullScreen = 1;
        platform::GetInput().ShowSystemPointer(false);
    }
    Mouse->ClearButtons();
    GraphicsCreate();
    RestoreMouseCoords();
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::ToggleVSync() {
    VSync = VSync ? 0 : 1;
    IniUpdate(1);
    SetFlipSync();
    platform::GetGraphics().SetVSync(VSync != 0);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SetDriver(int driver) {
    const int wanted = driver == 0 ? 0 : 1;
    if (Driver == wanted) return 0;
    Driver = wanted;
    platform::GetGraphics().Close();
    GraphicsCreate();
    platform::GetInput().MoveMouse(Mouse->x, Mouse->y);
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    InputFlushAll();
    return 1;
}

bool GetGameWindowOrigin(int& left, int& top) {
    // The frame sits at a fixed offset from the client area, so a move shows in either.
    return platform::GetGraphics().ClientPosition(left, top);
}

bool GetGameClientOrigin(int& left, int& top) { return platform::GetGraphics().ClientPosition(left, top); }
