/*
 * Turns SDL key events and typed UTF-8 text into the codes the game uses. A key goes first by its
 * symbol, if that is a Latin letter or a digit, and otherwise through a table indexed by its
 * position. Text takes a separate path: it is decoded one code point at a time, and each is mapped
 * to one byte or dropped. In both paths 0 means there is no match. The lookup table is built on
 * first use and does not change afterwards, so calls need no set-up.
 */
#include "platform/sdl/key_table.h"

#include <array>
#include <cstdint>

#include "platform/keycodes.h"

namespace platform::sdl {

namespace {

// One row of the table below. vk is narrowed to a byte in ByScancode, so codes must stay between 1
// and 255; 0 is kept for keys that have no code.
struct KeyPair {
    SDL_Scancode scancode;
    int vk;
};

// Keys by position. Letters and digits are here too, for layouts whose symbols are not Latin.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_A, 'A'},
    {SDL_SCANCODE_B, 'B'},
    {SDL_SCANCODE_C, 'C'},
    {SDL_SCANCODE_D, 'D'},
    {SDL_SCANCODE_E, 'E'},
    {SDL_SCANCODE_F, 'F'},
    {SDL_SCANCODE_G, 'G'},
    {SDL_SCANCODE_H, 'H'},
    {SDL_SCANCODE_I, 'I'},
    {SDL_SCANCODE_J, 'J'},
    {SDL_SCANCODE_K, 'K'},
    {SDL_SCANCODE_L, 'L'},
    {SDL_SCANCODE_M, 'M'},
    {SDL_SCANCODE_N, 'N'},
    {SDL_SCANCODE_O, 'O'},
    {SDL_SCANCODE_P, 'P'},
    {SDL_SCANCODE_Q, 'Q'},
    {SDL_SCANCODE_R, 'R'},
    {SDL_SCANCODE_S, 'S'},
    {SDL_SCANCODE_T, 'T'},
    {SDL_SCANCODE_U, 'U'},
    {SDL_SCANCODE_V, 'V'},
    {SDL_SCANCODE_W, 'W'},
    {SDL_SCANCODE_X, 'X'},
    {SDL_SCANCODE_Y, 'Y'},
    {SDL_SCANCODE_Z, 'Z'},
    {SDL_SCANCODE_1, '1'},
    {SDL_SCANCODE_2, '2'},
    {SDL_SCANCODE_3, '3'},
    {SDL_SCANCODE_4, '4'},
    {SDL_SCANCODE_5, '5'},
    {SDL_SCANCODE_6, '6'},
    {SDL_SCANCODE_7, '7'},
    {SDL_SCANCODE_8, '8'},
    {SDL_SCANCODE_9, '9'},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_RETURN, KEY_RETURN},
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE},
    {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_EQUALS, KEY_EQUALS},
    {SDL_SCANCODE_LEFTBRACKET, KEY_OPENBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, KEY_CLOSEBRACKET},
    {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
    {SDL_SCANCODE_NONUSHASH, KEY_BACKSLASH},
    {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, KEY_QUOTES},
    {SDL_SCANCODE_GRAVE, KEY_TILDE},
    {SDL_SCANCODE_COMMA, KEY_COMMA},
    {SDL_SCANCODE_PERIOD, KEY_PERIOD},
    {SDL_SCANCODE_SLASH, KEY_SLASH},
    {SDL_SCANCODE_CAPSLOCK, KEY_CAPSLOCK},
    {SDL_SCANCODE_F1, KEY_F1},
    {SDL_SCANCODE_F2, KEY_F1 + 1},
    {SDL_SCANCODE_F3, KEY_F1 + 2},
    {SDL_SCANCODE_F4, KEY_F1 + 3},
    {SDL_SCANCODE_F5, KEY_F1 + 4},
    {SDL_SCANCODE_F6, KEY_F1 + 5},
    {SDL_SCANCODE_F7, KEY_F1 + 6},
    {SDL_SCANCODE_F8, KEY_F1 + 7},
    {SDL_SCANCODE_F9, KEY_F1 + 8},
    {SDL_SCANCODE_F10, KEY_F1 + 9},
    {SDL_SCANCODE_F11, KEY_F1 + 10},
    {SDL_SCANCODE_F12, KEY_F12},
    {SDL_SCANCODE_PRINTSCREEN, KEY_SCREEN},
    {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLL},
    {SDL_SCANCODE_PAUSE, KEY_PAUSE},
    {SDL_SCANCODE_INSERT, KEY_INSERT},
    {SDL_SCANCODE_HOME, KEY_HOME},
    {SDL_SCANCODE_PAGEUP, KEY_PAGEUP},
    {SDL_SCANCODE_DELETE, KEY_DELETE},
    {SDL_SCANCODE_END, KEY_END},
    {SDL_SCANCODE_PAGEDOWN, KEY_PAGEDOWN},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUMLOCK},
    {SDL_SCANCODE_KP_DIVIDE, KEY_NUMDIVIDE},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_NUMMULTIPLY},
    {SDL_SCANCODE_KP_MINUS, KEY_NUMSUBTRACT},
    {SDL_SCANCODE_KP_PLUS, KEY_NUMADD},
    {SDL_SCANCODE_KP_ENTER, KEY_ENTER},
    {SDL_SCANCODE_KP_1, KEY_NUM0 + 1},
    {SDL_SCANCODE_KP_2, KEY_NUM0 + 2},
    {SDL_SCANCODE_KP_3, KEY_NUM0 + 3},
    {SDL_SCANCODE_KP_4, KEY_NUM0 + 4},
    {SDL_SCANCODE_KP_5, KEY_NUM0 + 5},
    {SDL_SCANCODE_KP_6, KEY_NUM0 + 6},
    {SDL_SCANCODE_KP_7, KEY_NUM0 + 7},
    {SDL_SCANCODE_KP_8, KEY_NUM0 + 8},
    {SDL_SCANCODE_KP_9, KEY_NUM0 + 9},
    {SDL_SCANCODE_KP_0, KEY_NUM0},
    {SDL_SCANCODE_KP_PERIOD, KEY_NUMDECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_HELP, KEY_HELP},
    {SDL_SCANCODE_SELECT, KEY_SELECT},
    {SDL_SCANCODE_EXECUTE, KEY_EXECUTE},
    {SDL_SCANCODE_CLEAR, KEY_CLEAR},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},
    {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
    {SDL_SCANCODE_LALT, KEY_LALT},
    {SDL_SCANCODE_LGUI, KEY_LSYS},
    {SDL_SCANCODE_RCTRL, KEY_RCONTROL},
    {SDL_SCANCODE_RSHIFT, KEY_RSHIFT},
    {SDL_SCANCODE_RALT, KEY_RALT},
    {SDL_SCANCODE_RGUI, KEY_RSYS},
};

// Spreads the pairs into an array indexed by scancode, so a lookup is one access and not a search.
// Positions not listed stay 0. The static is initialised once, on the first call.
const std::array<std::uint8_t, SDL_NUM_SCANCODES>& ByScancode() {
    static const auto table = [] {
        std::array<std::uint8_t, SDL_NUM_SCANCODES> t{};
        for (const KeyPair& k : kKeys) t[k.scancode] = static_cast<std::uint8_t>(k.vk);
        return t;
    }();
    return table;
}

// Unicode code points of the Western Windows code page's bytes 128-159 (0: unused byte).
constexpr std::uint16_t kHighMarks[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Plain ASCII and the range from 160 up keep their own value. The rest are searched for among the
// 32 marks, where the index plus 128 is the byte: 0x2019, a closing quote, is at index 18 and
// gives 146. Code points 127 to 159 are control characters and give 0.
int ByteFor(std::uint32_t cp) {
    if (cp >= 32 && cp < 127) return static_cast<int>(cp);
    if (cp >= 160 && cp < 256) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighMarks[i] != 0 && kHighMarks[i] == cp) return 128 + i;
    return 0;
}

}  // namespace

// On a French layout the unshifted key at the position of 1 gives an ampersand, which is not a
// digit, so its position decides and the result is '1'. Keypad digits have symbols of their own
// and also go by position, giving KEY_NUM0 and up.
int VirtualKeyFor(SDL_Keycode sym, SDL_Scancode scancode) {
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
    // Guards the array index against scancodes outside the table.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return ByScancode()[scancode];
}

// The lead byte tells how many continuation bytes follow, and each adds six bits. The euro sign,
// E2 82 AC, starts as 2, becomes 130, then 8364 (0x20AC), and ByteFor gives 128. Null gives an
// empty string.
std::string TextToBytes(const char* utf8) {
    std::string out;
    if (!utf8) return out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        std::uint32_t cp;
        int extra;
        if (*p < 0x80) {
            cp = *p;
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            ++p;  // a stray continuation byte
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // The terminating zero is not a continuation byte either, so a sequence cut short at
            // the end of the text stops here and does not run past it.
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        // The broken character is dropped, but p still stands on the byte that broke it, which is
        // then read as a new start.
        if (!ok) continue;
        int b = ByteFor(cp);
        if (b != 0) out.push_back(static_cast<char>(b));
    }
    return out;
}

}  // namespace platform::sdl
