#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include "game/screens/screens.h"

class TWritingGameScreen : public TScreen {};
