#pragma once
// The program's start and its one clean way out.
#include <exception>

// The exit status of a start that failed before the window opened, and of a run that ended on
// an error caught at the top.
inline constexpr int kFailedStatus = 255;

// Runs the whole program; never returns.
[[noreturn]] void StartUp();
// The start-up's steps up to the window, on the platform services already installed: the
// embedded files, the drawing backend's texture budget, the game object with its options and
// channels, the banks, the fonts, the screens and the game's own objects. Throws what fails.
void SetUpGame();
// The last of the start-up once the data is loaded, before the first frame: the run's own
// settings (the waits at black between screens among them) and its clocks.
void BeginPlay();
// Reports a failure of SetUpGame to the player once (a failure the error log has shown already
// is not shown again) and returns the status the program ends with.
int ReportSetUpFailure(std::exception_ptr failure);
// Writes the good-exit marker, shows the system pointer, releases the game object and ends
// the process with the given status.
[[noreturn]] void CleanExit(int status = 0);
int KillGame();
