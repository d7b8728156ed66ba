/*
 * Splits each posted event into two independent views: a queue read in arrival order, and polled
 * state for keys, buttons, typed characters and the pointer. Post writes both, and reading one
 * leaves the other alone, so a press already counted by KeyHit still waits in the queue. GetInput
 * hands out the installed object, or a built-in fake when there is none.
 */
#include "platform/input.h"

#include "platform/fake/fake_input.h"

namespace platform {

namespace {
constexpr std::size_t kCharCapacity = 256;

bool ValidKey(int code) { return code >= 0 && code < 256; }
// Buttons index their four-element arrays directly, so slot 0 stays unused.
bool ValidButton(int b) { return b >= 1 && b <= 3; }
}  // namespace

void Input::MoveMouse(int x, int y) {
    mouse_x_ = x;
    mouse_y_ = y;
}

bool Input::PeekEvent(Event& out) const {
    if (queue_.empty()) return false;
    out = queue_.front();
    return true;
}

bool Input::PopEvent(Event& out) {
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

// Counts presses since the last read: two KeyDown events for code 65 give 2, then 0.
int Input::KeyHit(int code) {
    if (!ValidKey(code)) return 0;
    int n = key_hits_[static_cast<std::size_t>(code)];
    key_hits_[static_cast<std::size_t>(code)] = 0;
    return n;
}

int Input::KeyDown(int code) const { return ValidKey(code) ? key_down_[static_cast<std::size_t>(code)] : 0; }

int Input::GetChar() {
    if (chars_.empty()) return 0;
    int c = chars_.front();
    chars_.pop_front();
    return c;
}

int Input::MouseHit(int button) {
    if (!ValidButton(button)) return 0;
    int n = mouse_hits_[static_cast<std::size_t>(button)];
    mouse_hits_[static_cast<std::size_t>(button)] = 0;
    return n;
}

int Input::MouseDown(int button) const {
    return ValidButton(button) ? mouse_down_[static_cast<std::size_t>(button)] : 0;
}

// A key still held reads as up afterwards until its next KeyDown event, since auto-repeat does not
// set it again.
void Input::FlushKeys() {
    key_hits_.fill(0);
    key_down_.fill(0);
    chars_.clear();
}

void Input::FlushMouse() {
    mouse_hits_.fill(0);
    mouse_down_.fill(0);
}

// The pointer position, wheel total and event queue survive the switch.
void Input::EnablePolledInput(bool on) {
    polled_ = on;
    FlushKeys();
    FlushMouse();
}

void Input::Post(const Event& event) {
    switch (event.kind) {
        case EventKind::KeyDown:
            if (ValidKey(event.data)) {
                key_down_[static_cast<std::size_t>(event.data)] = 1;
                ++key_hits_[static_cast<std::size_t>(event.data)];
            }
            break;
        case EventKind::KeyUp:
            if (ValidKey(event.data)) key_down_[static_cast<std::size_t>(event.data)] = 0;
            break;
        case EventKind::KeyChar:
            // Zero is refused because GetChar returns it for an empty buffer.
            if (event.data > 0 && event.data < 256 && chars_.size() < kCharCapacity) chars_.push_back(event.data);
            break;
        case EventKind::MouseDown:
            if (ValidButton(event.data)) {
                mouse_down_[static_cast<std::size_t>(event.data)] = 1;
                ++mouse_hits_[static_cast<std::size_t>(event.data)];
            }
            break;
        case EventKind::MouseUp:
            if (ValidButton(event.data)) mouse_down_[static_cast<std::size_t>(event.data)] = 0;
            break;
        case EventKind::MouseMove:
            mouse_x_ = event.x;
            mouse_y_ = event.y;
            break;
        case EventKind::MouseWheel: mouse_z_ += event.data; break;
        default: break;
    }
    // Comes after the switch, so an event that finds the queue full still reaches the polled
    // state.
    if (queue_.size() < kQueueCapacity) queue_.push_back(event);
}

// ---- the input in use ----

namespace {
Input* g_input = nullptr;

// Built on the first call that needs it, then kept, so its state outlasts a temporary SetInput.
Input& BuiltInFake() {
    static fake::FakeInput input;
    return input;
}
}  // namespace

Input& GetInput() { return g_input ? *g_input : BuiltInFake(); }

void SetInput(Input* input) { g_input = input; }

}  // namespace platform
