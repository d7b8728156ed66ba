#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include <memory>

#include "framework/shell/screen.h"

class TWritingGameScreen : public TScreen {};

extern std::shared_ptr<TWritingGameScreen> WritingGameScreen;
