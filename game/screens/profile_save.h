#pragma once
// Saving the current player's profile from a screen.

// Rewrites the current profile's file with the saved game, when there is a current profile and
// it has a name; a nameless profile would write a file called ".dat". 1 when it saved.
int SaveNamedProfile();
