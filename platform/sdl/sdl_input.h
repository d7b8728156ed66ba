#pragma once
// Input from SDL2 events: keys become Windows virtual-key codes, text becomes one-byte
// characters, positions become logical pixels, window focus and closing become the
// application events.
#include <SDL2/SDL.h>

#include "platform/graphics.h"
#include "platform/input.h"

namespace platform::sdl {

class SDLInput : public Input {
public:
    // Positions are converted through `graphics` (nullptr: whatever GetGraphics() is then).
    explicit SDLInput(const Graphics* graphics = nullptr) : graphics_(graphics) {}

    void PollSystem() override;
    bool CursorScreenPosition(int& x, int& y) override;
    void ShowSystemPointer(bool show) override;
    void MoveMouse(int x, int y) override;

    // One SDL event into the queue and the polled view (no display needed).
    void Translate(const SDL_Event& event);

private:
    void ToLogical(int wx, int wy, int& lx, int& ly) const;
    const Graphics* graphics_;
};

}  // namespace platform::sdl
