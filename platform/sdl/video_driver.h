#pragma once
// Which of SDL's video drivers the game may open its window with.
#include <string>

namespace platform::sdl {

// True when `list` (SDL's comma-separated driver choice) names `driver`.
bool NamesVideoDriver(const char* list, const std::string& driver);
// With no display to talk to, SDL falls back to a driver that draws where nobody sees it, and
// the game would run unseen for ever, holding its single-instance lock. Such a driver is used
// only when the environment asks for it by name (as a test may); otherwise this is false with
// the reason. Call it once the video subsystem runs.
bool VideoDriverShowsWindows(std::string& error);

}  // namespace platform::sdl
