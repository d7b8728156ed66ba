#pragma once
// Gives the shell what it holds but only the toolkit can build (widget_hooks.h, and the game
// object's loading screen, loading_screen.h). The start-up calls it before the game object
// exists; calling it again changes nothing.
void InstallToolkit();
