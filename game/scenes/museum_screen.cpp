/*
 * Defines the one global museum screen pointer, which starts out empty.
 */
#include "game/scenes/museum_screen.h"

std::shared_ptr<TMuseumScreen> MuseumScreen;
