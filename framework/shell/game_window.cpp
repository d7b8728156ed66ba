// Graphics window, drivers and system services.
// Placeholder: the full version comes with the window and system-services work; until then the
// window opens with the settings as they stand and only OpenGL exists.
#include <cstdlib>
#include <stdexcept>

#include "framework/shell/game.h"
#include "framework/shell/globals.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"
#include "platform/system.h"

int TGame::GraphicsCreate() {
    InitCheckpoint = 100;
    Driver = 1;
    auto& gfx = platform::GetGraphics();
    if (gfx.IsOpen()) gfx.Close();
    platform::WindowSettings settings;
    settings.width = ScreenWidth;
    settings.height = ScreenHeight;
    settings.fullscreen = FullScreen != 0;
    settings.vsync = VSync != 0;
    settings.hertz = Hertz;
    settings.title = AppTitle;
    std::string error;
    if (!gfx.Open(settings, error)) throw std::runtime_error("Unable to open graphics: " + error);
    SetWindowCoords();
    SetClientCoords();
    LeavePolledInput();
    InitCheckpoint = 139;
    return 0;
}

int TGame::SetPriority() { return 0; }

int TGame::ToggleFullScreen() {
    FullScreen = FullScreen ? 0 : 1;
    platform::GetGraphics().SetFullScreen(FullScreen != 0);
    Mouse->ClearButtons();
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::ToggleVSync() {
    VSync = VSync ? 0 : 1;
    SetFlipSync();
    platform::GetGraphics().SetVSync(VSync != 0);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SetDriver(int driver) {
    (void)driver;  // only OpenGL exists here
    Driver = 1;
    return 0;
}

int SingleInstanceGuard(const std::string& name) {
    static platform::InstanceLock lock;
    if (!lock.Acquire(name)) std::exit(0);
    return 0;
}

int MinimiseWindow(int window) {
    (void)window;
    return 0;
}

int SetProcessPriority(int process, int thread) {
    (void)process;
    (void)thread;
    return 0;
}

bool GetGameWindowOrigin(int& left, int& top) {
    // The frame sits at a fixed offset from the client area, so a move shows in either.
    return platform::GetGraphics().ClientPosition(left, top);
}

bool GetGameClientOrigin(int& left, int& top) {
    return platform::GetGraphics().ClientPosition(left, top);
}
