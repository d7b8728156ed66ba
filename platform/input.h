#pragma once
// Window events and polled input.
//
// The backend's system poll turns OS events into Events on a bounded queue (256; later events
// are dropped while it is full) and keeps a polled view of keys and mouse up to date at the
// same time. Key codes are Windows virtual-key codes (see keycodes.h); positions are logical
// pixels; typed characters are single bytes, with Backspace, Enter and Escape typed as 8, 13, 27.
#include <array>
#include <cstddef>
#include <deque>
#include <memory>

namespace platform {

enum class EventKind {
    None,
    KeyDown,     // data: key code (first press only)
    KeyRepeat,   // data: key code (auto-repeat of a held key)
    KeyUp,       // data: key code
    KeyChar,     // data: character code 1..255 (auto-repeat included)
    MouseDown,   // data: button 1 left, 2 right, 3 middle
    MouseUp,     // data: button
    MouseMove,   // x, y
    MouseWheel,  // data: notches, positive away from the user
    MouseEnter,
    MouseLeave,
    AppSuspend,
    AppResume,
    AppTerminate,
};

struct Event {
    EventKind kind = EventKind::None;
    int data = 0;
    int x = 0;
    int y = 0;
};

class Input {
public:
    static constexpr std::size_t kQueueCapacity = 256;

    virtual ~Input() = default;

    // Fetches pending OS events into the queue and the polled state.
    virtual void PollSystem() = 0;
    // Screen position of the system cursor; false when unknown.
    virtual bool CursorScreenPosition(int& x, int& y) {
        (void)x;
        (void)y;
        return false;
    }
    virtual void ShowSystemPointer(bool show) { (void)show; }
    // Moves the pointer to a logical position (the SDL backend also warps the system cursor).
    virtual void MoveMouse(int x, int y);

    // ---- event queue ----
    bool PeekEvent(Event& out) const;
    bool PopEvent(Event& out);
    void ClearQueue() { queue_.clear(); }
    std::size_t QueueSize() const { return queue_.size(); }

    // ---- polled state ----
    // Kept current by Post whatever the mode, so switching to polled mode finds it fresh.
    // Hit counts are cleared when read. Codes outside 0..255 and buttons outside 1..3 read 0.
    int KeyHit(int code);
    int KeyDown(int code) const;
    // The next typed character, 0 when none (at most 256 wait; later ones are dropped).
    int GetChar();
    int MouseHit(int button);
    int MouseDown(int button) const;
    int MouseX() const { return mouse_x_; }
    int MouseY() const { return mouse_y_; }
    int MouseZ() const { return mouse_z_; }
    void FlushKeys();
    void FlushMouse();
    // Switching polled input on or off clears the polled key and mouse state.
    void EnablePolledInput(bool on);
    bool PolledInputEnabled() const { return polled_; }

    // Feeds one event as the backend (or a test) saw it: updates the polled view and queues it
    // (dropped from the queue while it is full). KeyRepeat changes no key state.
    void Post(const Event& event);

private:
    std::deque<Event> queue_;
    std::array<int, 256> key_hits_{};
    std::array<int, 256> key_down_{};
    std::deque<int> chars_;
    std::array<int, 4> mouse_hits_{};
    std::array<int, 4> mouse_down_{};
    int mouse_x_ = 0, mouse_y_ = 0, mouse_z_ = 0;
    bool polled_ = false;
};

// The input in use. Before one is installed this is a scripted fake with nothing in it.
Input& GetInput();
// The caller keeps ownership; nullptr restores the built-in fake.
void SetInput(Input* input);

// The SDL backend. Window positions become logical pixels through whatever GetGraphics() is
// when each event arrives, so install the graphics backend first.
std::unique_ptr<Input> CreateSDLInput();

}  // namespace platform
