#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include <memory>

#include "game/scenes/dialog_screen.h"

class TMuseumScreen : public TDialogScreen {};

extern std::shared_ptr<TMuseumScreen> MuseumScreen;
