#pragma once
// Windows virtual-key codes: the game's key tables are indexed by these.
// Shift, Ctrl and Alt arrive as their left or right codes (160-165), never as 16, 17 or 18;
// Enter on the keypad is 13 like the main Enter key. platform/sdl/key_table.cpp holds the
// one table that maps the keyboard to these codes.
namespace platform {

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_CLEAR = 12;
constexpr int KEY_RETURN = 13;
constexpr int KEY_ENTER = 13;
constexpr int KEY_SHIFT = 16;
constexpr int KEY_CONTROL = 17;
constexpr int KEY_ALT = 18;
constexpr int KEY_PAUSE = 19;
constexpr int KEY_CAPSLOCK = 20;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_PAGEUP = 33;
constexpr int KEY_PAGEDOWN = 34;
constexpr int KEY_END = 35;
constexpr int KEY_HOME = 36;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;
constexpr int KEY_SELECT = 41;
constexpr int KEY_PRINT = 42;
constexpr int KEY_EXECUTE = 43;
constexpr int KEY_SCREEN = 44;
constexpr int KEY_INSERT = 45;
constexpr int KEY_DELETE = 46;
constexpr int KEY_HELP = 47;
constexpr int KEY_0 = 48;  // '0'..'9' are 48..57
constexpr int KEY_9 = 57;
constexpr int KEY_A = 65;  // 'A'..'Z' are 65..90
constexpr int KEY_B = 66;
constexpr int KEY_C = 67;
constexpr int KEY_D = 68;
constexpr int KEY_E = 69;
constexpr int KEY_F = 70;
constexpr int KEY_G = 71;
constexpr int KEY_H = 72;
constexpr int KEY_I = 73;
constexpr int KEY_J = 74;
constexpr int KEY_K = 75;
constexpr int KEY_L = 76;
constexpr int KEY_M = 77;
constexpr int KEY_N = 78;
constexpr int KEY_O = 79;
constexpr int KEY_P = 80;
constexpr int KEY_Q = 81;
constexpr int KEY_R = 82;
constexpr int KEY_S = 83;
constexpr int KEY_T = 84;
constexpr int KEY_U = 85;
constexpr int KEY_V = 86;
constexpr int KEY_W = 87;
constexpr int KEY_X = 88;
constexpr int KEY_Y = 89;
constexpr int KEY_Z = 90;
constexpr int KEY_LSYS = 91;
constexpr int KEY_RSYS = 92;
constexpr int KEY_NUM0 = 96;  // numeric keypad 0..9 are 96..105
constexpr int KEY_NUMMULTIPLY = 106;
constexpr int KEY_NUMADD = 107;
constexpr int KEY_NUMSUBTRACT = 109;
constexpr int KEY_NUMDECIMAL = 110;
constexpr int KEY_NUMDIVIDE = 111;
constexpr int KEY_F1 = 112;  // F1..F12 are 112..123
constexpr int KEY_F12 = 123;
constexpr int KEY_NUMLOCK = 144;
constexpr int KEY_SCROLL = 145;
constexpr int KEY_LSHIFT = 160;
constexpr int KEY_RSHIFT = 161;
constexpr int KEY_LCONTROL = 162;
constexpr int KEY_RCONTROL = 163;
constexpr int KEY_LALT = 164;
constexpr int KEY_RALT = 165;
constexpr int KEY_TILDE = 192;
constexpr int KEY_MINUS = 189;
constexpr int KEY_EQUALS = 187;
constexpr int KEY_OPENBRACKET = 219;
constexpr int KEY_CLOSEBRACKET = 221;
constexpr int KEY_BACKSLASH = 220;
constexpr int KEY_SEMICOLON = 186;
constexpr int KEY_QUOTES = 222;
constexpr int KEY_COMMA = 188;
constexpr int KEY_PERIOD = 190;
constexpr int KEY_SLASH = 191;

}  // namespace platform
