#pragma once
// Gives the shell what it holds but only the toolkit can build (widget_hooks.h, the game
// object's loading screen, loading_screen.h, and the pointer's particle list). The start-up
// calls it before the game object exists; calling it again changes nothing.
void InstallToolkit();
