#pragma once
// Operating-system services through SDL2 and Linux.
#include "platform/system.h"

namespace platform::sdl {

class SDLSystem : public System {
public:
    SDLSystem();
    ~SDLSystem() override;
    SDLSystem(const SDLSystem&) = delete;
    SDLSystem& operator=(const SDLSystem&) = delete;

    // Always written to stderr; also shown as a dialog when a display is there and
    // QUILLMERE_NO_DIALOGS is not set (tests and scripted runs must never block on one).
    void Notify(const std::string& title, const std::string& text, bool serious) override;
    GraphicsMode DesktopMode() override;
    // The display's own modes, plus the logical 800x600 at 32, 24 and 16 bits: full screen is
    // the desktop's own mode with the view letterboxed, so it can always be shown.
    std::vector<GraphicsMode> DisplayModes() override;
    bool CursorPosition(int& x, int& y) override;
    void WarpCursor(int x, int y) override;
    // From /proc/meminfo; virtual memory counts swap.
    MemoryStatus Memory() override;
    // The kernel's name and release, e.g. "Linux 6.1.0-13-amd64".
    std::string OSName() override;

private:
    bool video_ = false;
};

// Game text (one byte per character, Western Windows code page) as UTF-8 for the system.
std::string BytesToUTF8(const std::string& bytes);
// Parses /proc/meminfo's text.
MemoryStatus ParseMemInfo(const std::string& text);

}  // namespace platform::sdl
