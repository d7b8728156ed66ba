#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include <memory>

#include "framework/shell/screen.h"

class TOptionsScreen : public TScreen {
public:
    int Load() override;
    int SetEscDestination() override;
};

extern std::shared_ptr<TOptionsScreen> OptionsScreen;
