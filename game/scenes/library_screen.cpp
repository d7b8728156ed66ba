/*
 * Defines the one global library screen pointer, which starts out empty.
 */
#include "game/scenes/library_screen.h"

std::shared_ptr<TLibraryScreen> LibraryScreen;
