#pragma once
// Operating-system services for tests: notifications are recorded, the desktop is a fixed
// 1024x768 32-bit 60 Hz screen that offers 800x600 at 32, 24 and 16 bits.
#include <string>
#include <vector>

#include "platform/system.h"

namespace platform::fake {

struct Notification {
    std::string title;
    std::string text;
    bool serious = false;
};

class FakeSystem : public System {
public:
    FakeSystem();

    void Notify(const std::string& title, const std::string& text, bool serious) override;
    GraphicsMode DesktopMode() override { return desktop_; }
    std::vector<GraphicsMode> DisplayModes() override { return modes_; }
    bool CursorPosition(int& x, int& y) override;
    void WarpCursor(int x, int y) override;
    MemoryStatus Memory() override { return memory_; }
    std::string OSName() override { return "Linux"; }

    // ---- scripting and inspection ----
    const std::vector<Notification>& Notifications() const { return notifications_; }
    void SetDesktopMode(const GraphicsMode& mode) { desktop_ = mode; }
    void SetDisplayModes(const std::vector<GraphicsMode>& modes) { modes_ = modes; }
    void SetCursor(int x, int y, bool known = true);
    const std::vector<std::pair<int, int>>& Warps() const { return warps_; }

private:
    std::vector<Notification> notifications_;
    GraphicsMode desktop_;
    std::vector<GraphicsMode> modes_;
    MemoryStatus memory_;
    bool cursor_known_ = true;
    int cursor_x_ = 0, cursor_y_ = 0;
    std::vector<std::pair<int, int>> warps_;
};

// A disk that refuses writes to `target` (a file, or everything below a folder ending in "/")
// at `step` while this lives: a read-only folder, a full disk, a failing flush or rename.
// Reads and deletions still work.
class ScopedRefusedWrites {
public:
    ScopedRefusedWrites(const std::string& target, WriteFailure step) { RefuseWrites(target, step); }
    ~ScopedRefusedWrites() { RefuseWrites("", WriteFailure::None); }
    ScopedRefusedWrites(const ScopedRefusedWrites&) = delete;
    ScopedRefusedWrites& operator=(const ScopedRefusedWrites&) = delete;
};

}  // namespace platform::fake
