#pragma once
// The dialogue-page player every story scene is built on.
// Placeholder: the page player comes with the story scenes. Until then a scene is a plain page
// that leads on (to the hub, the closing scene to the end-of-game choice) on a click, Space or
// Enter.
#include "framework/shell/screen.h"

class TDialogScreen : public TScreen {
public:
    int Start() override;
    int Logic() override;
    int Draw() override;

    // Start leaves the music that plays alone.
    bool letmusicplay = false;

protected:
    // Where the placeholder leads.
    virtual ScreenPtr NextScreen() const;
};
