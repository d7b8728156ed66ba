#pragma once
// The dialogue-page player every story scene is built on.
// Placeholder: the page player comes with the story scenes.
#include <cstdint>

#include "framework/shell/screen.h"

class TDialogScreen : public TScreen {
public:
    // Set before the scene is entered: keep the music that is playing.
    std::uint8_t letmusicplay = 0;
};
