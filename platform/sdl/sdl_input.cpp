/*
 * Feeds SDL's keyboard, text, mouse and window events into the game's own event queue. PollSystem
 * drains SDL's queue and hands each event to Translate, which posts zero or more game events
 * through the base class. Mouse positions are converted from window to logical coordinates by the
 * graphics backend on the way in, and back again when the game moves the pointer. Calls that reach
 * SDL first check that its video system is running, so this can be used before a window is opened.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/keycodes.h"
#include "platform/sdl/key_table.h"

namespace platform {

std::unique_ptr<Input> CreateSDLInput() { return std::make_unique<sdl::SDLInput>(); }

namespace sdl {

// Uses the backend given to this object, or the global one if there is none.
void SDLInput::ToLogical(int wx, int wy, int& lx, int& ly) const {
    const Graphics& g = graphics_ ? *graphics_ : GetGraphics();
    g.WindowToLogical(wx, wy, lx, ly);
}

void SDLInput::PollSystem() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event);
}

void SDLInput::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int vk = VirtualKeyFor(e.key.keysym.sym, e.key.keysym.scancode);
            // Keys the game has no code for post nothing, neither down nor up.
            if (vk == 0) break;
            if (e.type == SDL_KEYUP) {
                Post({EventKind::KeyUp, vk, 0, 0});
                break;
            }
            Post({e.key.repeat ? EventKind::KeyRepeat : EventKind::KeyDown, vk, 0, 0});
            // These three type a character of their own, auto-repeat included; SDL's text
            // events never carry them.
            if (vk == KEY_BACKSPACE || vk == KEY_RETURN || vk == KEY_ESCAPE) Post({EventKind::KeyChar, vk, 0, 0});
            break;
        }
        case SDL_TEXTINPUT:
            // Reading the bytes as unsigned keeps those above 127 positive: an e with an acute
            // accent is posted as 233, not -23.
            for (unsigned char c : TextToBytes(e.text.text)) Post({EventKind::KeyChar, c, 0, 0});
            break;
        case SDL_MOUSEMOTION: {
            int lx, ly;
            ToLogical(e.motion.x, e.motion.y, lx, ly);
            Post({EventKind::MouseMove, 0, lx, ly});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The numbering differs from SDL's, where middle is 2 and right is 3. Other buttons
            // stay 0 and are ignored.
            int button = 0;
            if (e.button.button == SDL_BUTTON_LEFT)
                button = 1;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                button = 2;
            else if (e.button.button == SDL_BUTTON_MIDDLE)
                button = 3;
            if (button == 0) break;
            int lx, ly;
            ToLogical(e.button.x, e.button.y, lx, ly);
            Post({e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp, button, lx, ly});
            break;
        }
        case SDL_MOUSEWHEEL: {
            int notches = e.wheel.y;
            // With reversed scrolling SDL gives the amount with its sign turned, so it is turned
            // back.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) Post({EventKind::MouseWheel, notches, 0, 0});
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: Post({EventKind::AppSuspend, 0, 0, 0}); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Post({EventKind::AppResume, 0, 0, 0}); break;
                case SDL_WINDOWEVENT_ENTER: Post({EventKind::MouseEnter, 0, 0, 0}); break;
                case SDL_WINDOWEVENT_LEAVE: Post({EventKind::MouseLeave, 0, 0, 0}); break;
                // SDL also sends SDL_QUIT when the last window is closed, so one close can post
                // this event twice.
                case SDL_WINDOWEVENT_CLOSE: Post({EventKind::AppTerminate, 0, 0, 0}); break;
                default: break;
            }
            break;
        case SDL_QUIT: Post({EventKind::AppTerminate, 0, 0, 0}); break;
        default: break;
    }
}

bool SDLInput::CursorScreenPosition(int& x, int& y) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // While the pointer is over our window, SDL's window-relative position follows every motion
    // event. The global query is cached on X11 and only refreshed by raw motion events, which
    // some servers never send (synthetic input under Xvfb), so it can lag far behind.
    if (SDL_Window* window = SDL_GetMouseFocus()) {
        int wx = 0, wy = 0, mx = 0, my = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        SDL_GetMouseState(&mx, &my);
        x = wx + mx;
        y = wy + my;
        return true;
    }
    // With the pointer outside our window there is no relative position to use, so the global
    // query is the remaining source.
    SDL_GetGlobalMouseState(&x, &y);
    return true;
}

void SDLInput::ShowSystemPointer(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SDLInput::MoveMouse(int x, int y) {
    // The base class is told first, so it is called even when there is no window to move the real
    // pointer in.
    Input::MoveMouse(x, y);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Window* window = SDL_GetMouseFocus();
    // The pointer may be outside the window while the window still has the keyboard; it can be
    // brought back from there.
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) return;
    const Graphics& g = graphics_ ? *graphics_ : GetGraphics();
    int wx, wy;
    g.LogicalToWindow(x, y, wx, wy);
    SDL_WarpMouseInWindow(window, wx, wy);
}

}  // namespace sdl
}  // namespace platform
