/*
 * Decides whether SDL's current video driver is acceptable: one on the hidden list passes only if
 * the driver hint names it.
 */
#include "platform/sdl/video_driver.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform::sdl {

namespace {

// Video drivers that show nothing to anyone.
constexpr const char* kHiddenVideoDrivers[] = {"offscreen", "dummy"};

}  // namespace

bool NamesVideoDriver(const char* list, const std::string& driver) {
    if (!list) return false;
    const std::string names = list;
    std::size_t at = 0;
    while (at <= names.size()) {
        // The last name has no comma, so its end is clamped to the string's. In "x11,dummy" the
        // names span 0 to 3 and 4 to 9; they are compared whole, without trimming spaces.
        const std::size_t comma = std::min(names.find(',', at), names.size());
        if (comma - at == driver.size() && names.compare(at, comma - at, driver) == 0) return true;
        at = comma + 1;
    }
    return false;
}

bool VideoDriverShowsWindows(std::string& error) {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    for (const char* hidden : kHiddenVideoDrivers) {
        if (driver != hidden) continue;
        // The hint also reflects the SDL_VIDEODRIVER environment variable.
        if (NamesVideoDriver(SDL_GetHint(SDL_HINT_VIDEODRIVER), driver)) return true;
        error = "No display to open the window on (the video system offers only \"" + driver + "\")";
        return false;
    }
    return true;
}

}  // namespace platform::sdl
