// The SDL event translation, fed with hand-made SDL events: no display is involved.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/fake/fake_graphics.h"
#include "platform/keycodes.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/sdl_input.h"

using namespace platform;

namespace {

// The event is a union, so it is zeroed as a whole first; fields a test does not set then read as
// zero.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event TextEvent(const char* utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    // Copying at most one byte less than the array holds leaves the last zero from memset in
    // place, so even an overlong text stays terminated.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

// Takes events until PopEvent reports none, which leaves the queue empty for the next case. Typed
// characters and hit counts are not touched: the tests still read them afterwards.
std::vector<Event> Drain(Input& in) {
    std::vector<Event> out;
    Event e;
    while (in.PopEvent(e)) out.push_back(e);
    return out;
}

class SDLTranslation : public ::testing::Test {
protected:
    fake::FakeGraphics graphics;
    // Declared after graphics because it is given its address: members are built in this order and
    // destroyed in reverse, so the pointer stays valid for the whole life of the input.
    sdl::SDLInput input{&graphics};
};

TEST_F(SDLTranslation, BackspaceEnterAndEscapeAreAlsoTypedIncludingRepeats) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        int vk;
    };
    const Case cases[] = {
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
    };
    for (const Case& c : cases) {
        input.Translate(KeyEvent(SDL_KEYDOWN, c.sym, c.sc));
        input.Translate(KeyEvent(SDL_KEYDOWN, c.sym, c.sc, true));
        auto events = Drain(input);
        // The press gives KeyDown and KeyChar, the repeat gives KeyRepeat and KeyChar.
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events[0].kind, EventKind::KeyDown);
        EXPECT_EQ(events[0].data, c.vk);
        EXPECT_EQ(events[1].kind, EventKind::KeyChar);
        EXPECT_EQ(events[1].data, c.vk);
        EXPECT_EQ(events[2].kind, EventKind::KeyRepeat);
        EXPECT_EQ(events[3].kind, EventKind::KeyChar);
        EXPECT_EQ(input.GetChar(), c.vk);
        EXPECT_EQ(input.GetChar(), c.vk);
        // Reading the hits must also clear them. Return and keypad Enter share code 13, so the
        // third case would otherwise count the hit of the second and get 2.
        EXPECT_EQ(input.KeyHit(c.vk), 1);  // the repeat added no hit
    }
}

TEST_F(SDLTranslation, OrdinaryKeysTypeNothingThemselves) {
    input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB));
    // Zero means that no character is waiting, so this one call covers both keys.
    EXPECT_EQ(input.GetChar(), 0);
}

TEST_F(SDLTranslation, AutoRepeatAddsNoKeyHit) {
    input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT));
    for (int i = 0; i < 10; ++i) input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, true));
    EXPECT_EQ(input.KeyHit(KEY_LEFT), 1);
    EXPECT_EQ(input.KeyDown(KEY_LEFT), 1);
    // Hits count presses, while KeyDown tells whether the key is held now; only the release ends
    // that, however many repeats came before.
    input.Translate(KeyEvent(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT));
    EXPECT_EQ(input.KeyDown(KEY_LEFT), 0);
}

// The keycode decides when it is a Latin letter, so SDLK_a gives 'A' even at the position of Q. A
// symbol the table cannot use falls back on the scancode: '&' at the position of 1 gives '1'. A
// scancode beyond SDL's range must give 0, just as an unknown key does.
TEST(KeyTable, LettersFollowTheLayoutWhateverTheScancode) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        int vk;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_Q, 'A'},  // AZERTY: the key labelled A sits where Q is
        {SDLK_z, SDL_SCANCODE_W, 'Z'},
        {SDLK_y, SDL_SCANCODE_Z, 'Y'},  // QWERTZ
        {SDLK_q, SDL_SCANCODE_A, 'Q'},
        {SDLK_x, SDL_SCANCODE_X, 'X'},
        {SDLK_7, SDL_SCANCODE_7, '7'},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},  // AZERTY digit row: by position
        {0x0444, SDL_SCANCODE_A, 'A'},          // a Cyrillic letter: by position
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, KEY_RCONTROL},
        {SDLK_RALT, SDL_SCANCODE_RALT, KEY_RALT},
        {SDLK_F12, SDL_SCANCODE_F12, KEY_F12},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, KEY_NUM0},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KEY_PAGEDOWN},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
        {SDLK_UNKNOWN, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::VirtualKeyFor(c.sym, c.sc), c.vk) << c.sym;
}

TEST_F(SDLTranslation, TypedTextBecomesOneByteCharacters) {
    input.Translate(TextEvent("a\xC3\xA9\xE2\x80\x9C\xE2\x80\xA2\xE4\xB8\xAD!"));  // a é “ • 中 !
    // The codes are those of Windows-1252: é is 0xE9, the opening quote 147 and the bullet 149.
    // The Chinese character has no place there and is dropped, so '!' follows the bullet directly.
    const int want[] = {'a', 0xE9, 147, 149, '!'};
    for (int w : want) EXPECT_EQ(input.GetChar(), w);
    EXPECT_EQ(input.GetChar(), 0);
}

TEST(TextToBytes, BrokenUTF8IsSkippedSafely) {
    // The stray continuation byte 0x80 is dropped, and so is the lead byte 0xC3, but not the 'b'
    // after it, which does not belong to its sequence. The four-byte character is well formed and
    // has no one-byte code. The literal is split because a, b and c are hex digits and would be
    // read as part of the escape before them.
    EXPECT_EQ(sdl::TextToBytes("\x80"
                               "a\xC3"
                               "b\xF0\x9F\x98\x80"
                               "c"),
              "abc");
    EXPECT_EQ(sdl::TextToBytes(""), "");
    EXPECT_EQ(sdl::TextToBytes(nullptr), "");
}

TEST_F(SDLTranslation, MousePositionsArriveInLogicalPixels) {
    // At a scale of 2, window position (200, 100) becomes logical (100, 50).
    graphics.SetWindowScale(2.0f);
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 200;
    e.motion.y = 100;
    input.Translate(e);
    EXPECT_EQ(input.MouseX(), 100);
    EXPECT_EQ(input.MouseY(), 50);

    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 40;
    e.button.y = 60;
    input.Translate(e);
    auto events = Drain(input);
    // Nothing was drained after the motion, so the queue holds the results of both translations
    // and the press comes second.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, EventKind::MouseDown);
    // SDL numbers the middle button 2 and the right one 3; here the right button is 2 and the
    // middle one 3.
    EXPECT_EQ(events[1].data, 2);
    EXPECT_EQ(events[1].x, 20);
    EXPECT_EQ(input.MouseDown(2), 1);
}

TEST_F(SDLTranslation, ButtonsBeyondThreeAreIgnored) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_X1;
    input.Translate(e);
    EXPECT_EQ(input.QueueSize(), 0u);
    // Only the button changes in the reused event, so the button alone decides whether it is
    // ignored.
    e.button.button = SDL_BUTTON_MIDDLE;
    input.Translate(e);
    EXPECT_EQ(input.MouseHit(3), 1);
}

TEST_F(SDLTranslation, WheelCountsNotchesAwayFromTheUserAsPositive) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    input.Translate(e);
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.Translate(e);
    // A flipped wheel reports its steps with the sign reversed, so the second event counts as -1
    // and the total is 2 - 1 = 1.
    EXPECT_EQ(input.MouseZ(), 1);
}

TEST_F(SDLTranslation, WindowEventsBecomeApplicationEvents) {
    struct Case {
        SDL_Event event;
        EventKind kind;
    };
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), EventKind::AppSuspend},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), EventKind::AppResume},
        {WindowEvent(SDL_WINDOWEVENT_CLOSE), EventKind::AppTerminate},
        {WindowEvent(SDL_WINDOWEVENT_ENTER), EventKind::MouseEnter},
        {WindowEvent(SDL_WINDOWEVENT_LEAVE), EventKind::MouseLeave},
        {quit, EventKind::AppTerminate},
    };
    for (const Case& c : cases) {
        input.Translate(c.event);
        auto events = Drain(input);
        // Exactly one event each: closing the window and SDL_QUIT both give AppTerminate, but
        // neither may give it twice.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, c.kind);
    }
    // A window event without a counterpart must leave the queue empty.
    input.Translate(WindowEvent(SDL_WINDOWEVENT_MOVED));
    EXPECT_EQ(input.QueueSize(), 0u);
}

}  // namespace
