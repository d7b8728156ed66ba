/*
 * Keeps notifications, cursor state and machine details in plain members that tests can set or
 * read, without asking the operating system.
 */
#include "platform/fake/fake_system.h"

namespace platform::fake {

FakeSystem::FakeSystem() {
    desktop_ = {1024, 768, 32, 60};
    modes_ = {{800, 600, 32, 60}, {800, 600, 24, 60}, {800, 600, 16, 60}, {1024, 768, 32, 60}};
    // The ull suffix matters: 4 << 30 would overflow an int.
    memory_.total_physical = 4ull << 30;
    memory_.available_physical = 2ull << 30;
    memory_.total_virtual = 8ull << 30;
    memory_.available_virtual = 6ull << 30;
    memory_.load_percent = 50;
}

void FakeSystem::Notify(const std::string& title, const std::string& text, bool serious) {
    notifications_.push_back({title, text, serious});
}

bool FakeSystem::CursorPosition(int& x, int& y) {
    if (!cursor_known_) return false;
    x = cursor_x_;
    y = cursor_y_;
    return true;
}

void FakeSystem::WarpCursor(int x, int y) {
    // Moves the position but leaves cursor_known_ alone, so an unknown cursor stays unknown after
    // a warp.
    warps_.emplace_back(x, y);
    cursor_x_ = x;
    cursor_y_ = y;
}

void FakeSystem::SetCursor(int x, int y, bool known) {
    cursor_x_ = x;
    cursor_y_ = y;
    cursor_known_ = known;
}

}  // namespace platform::fake
