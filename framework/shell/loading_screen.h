#pragma once
// The screen shown while the game loads its data, and the one that leads on to the first real
// screen. The game object makes it together with the other screens it owns. The real one, with
// its progress bar and click-here button, is built from widgets, so it comes from the toolkit
// through a factory set before the game object exists; without a factory the game object gets
// this plain one, which draws only its background and leads on at once.
#include <functional>
#include <memory>

#include "framework/shell/screen.h"

class TLoadingScreenBase : public TScreen {
public:
    // One loading step is done.
    virtual int Progress() { return 0; }
    // The loading notice (0: the loading picture only; 1: a frame of its own, also while the
    // game's screens switch music; see the toolkit's loading screen).
    virtual int DrawLoading(int mode) {
        (void)mode;
        return 0;
    }
    // Leads on to Destination with a fade-out of the default length.
    int Logic() override;

protected:
    // Starts the fade-out to Destination.
    void LeadOn();
};

using LoadingScreenFactory = std::function<std::shared_ptr<TLoadingScreenBase>()>;

// Set before the game object is made; an empty factory brings back the plain screen.
void SetLoadingScreenFactory(LoadingScreenFactory factory);
// A new loading screen from the factory, or the plain one.
std::shared_ptr<TLoadingScreenBase> MakeLoadingScreen();
