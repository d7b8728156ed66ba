#pragma once
// The program's start and its one clean way out.

// Runs the whole program; never returns.
[[noreturn]] void StartUp();
// Writes the good-exit marker, shows the system pointer, releases the game object and ends
// the process.
[[noreturn]] void CleanExit();
int KillGame();
