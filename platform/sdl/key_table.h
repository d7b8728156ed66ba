#pragma once
// SDL keys to Windows virtual-key codes: the one table the game's key tables depend on.
#include <SDL2/SDL.h>

#include <string>

namespace platform::sdl {

// Letters and digits follow the key's symbol in the active layout (so the key labelled A is
// KEY_A whatever its position); every other key, and letters of non-Latin layouts, follow the
// key's position. 0 for keys the game has no code for.
int VirtualKeyFor(SDL_Keycode sym, SDL_Scancode scancode);

// UTF-8 text as the game's one-byte characters: Latin-1, plus the Western Windows code page's
// marks at 128-159 (curly quotes, bullet, dashes ...). Characters with no byte are dropped, as
// are control characters.
std::string TextToBytes(const char* utf8);

}  // namespace platform::sdl
