/*
 * Queues scripted events and hands them to the base class's Post in order when PollSystem runs.
 */
#include "platform/fake/fake_input.h"

namespace platform::fake {

void FakeInput::PollSystem() {
    ++polls_;
    // Empties the whole queue, so a scripted press and its release arrive in the same poll.
    while (!pending_.empty()) {
        Post(pending_.front());
        pending_.pop_front();
    }
}

bool FakeInput::CursorScreenPosition(int& x, int& y) {
    if (!cursor_known_) return false;
    x = cursor_x_;
    y = cursor_y_;
    return true;
}

void FakeInput::MoveMouse(int x, int y) {
    Input::MoveMouse(x, y);
    warps_.emplace_back(x, y);
}

void FakeInput::ScriptKeyPress(int code) {
    ScriptKeyDown(code);
    ScriptKeyUp(code);
}

void FakeInput::ScriptText(const std::string& text) {
    // Unsigned keeps bytes above 127 positive: 0xE9 is sent as 233, not -23.
    for (unsigned char c : text) Script({EventKind::KeyChar, c, 0, 0});
}

void FakeInput::ScriptClick(int button, int x, int y) {
    ScriptMouseMove(x, y);
    Script({EventKind::MouseDown, button, x, y});
    Script({EventKind::MouseUp, button, x, y});
}

void FakeInput::SetCursorScreenPosition(int x, int y, bool known) {
    cursor_x_ = x;
    cursor_y_ = y;
    cursor_known_ = known;
}

}  // namespace platform::fake
