#pragma once
// Scripted input for tests: events queued with Script* reach the queue and the polled view at
// the next PollSystem, as the real backend's would; Post delivers one at once.
#include <deque>
#include <string>
#include <vector>

#include "platform/input.h"

namespace platform::fake {

class FakeInput : public Input {
public:
    void PollSystem() override;
    bool CursorScreenPosition(int& x, int& y) override;
    void ShowSystemPointer(bool show) override { pointer_shown_ = show; }
    void MoveMouse(int x, int y) override;

    // ---- scripting ----
    void Script(const Event& event) { pending_.push_back(event); }
    void ScriptKeyDown(int code) { Script({EventKind::KeyDown, code, 0, 0}); }
    void ScriptKeyUp(int code) { Script({EventKind::KeyUp, code, 0, 0}); }
    // A full press: down then up.
    void ScriptKeyPress(int code);
    // Each byte as a typed character.
    void ScriptText(const std::string& text);
    void ScriptMouseMove(int x, int y) { Script({EventKind::MouseMove, 0, x, y}); }
    void ScriptClick(int button, int x, int y);
    void SetCursorScreenPosition(int x, int y, bool known = true);

    // ---- what tests look at ----
    int Polls() const { return polls_; }
    std::size_t Pending() const { return pending_.size(); }
    bool PointerShown() const { return pointer_shown_; }
    // Every MoveMouse position, in order.
    const std::vector<std::pair<int, int>>& Warps() const { return warps_; }

private:
    std::deque<Event> pending_;
    int polls_ = 0;
    bool pointer_shown_ = true;
    bool cursor_known_ = false;
    int cursor_x_ = 0, cursor_y_ = 0;
    std::vector<std::pair<int, int>> warps_;
};

}  // namespace platform::fake
