#include "framework/shell/loading_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "platform/graphics.h"

namespace {
LoadingScreenFactory& Factory() {
    static LoadingScreenFactory factory;
    return factory;
}
}  // namespace

void SetLoadingScreenFactory(LoadingScreenFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<TLoadingScreenBase> MakeLoadingScreen() {
    if (Factory()) {
        if (auto screen = Factory()()) return screen;
    }
    return std::make_shared<TLoadingScreenBase>();
}

void TLoadingScreenBase::LeadOn() {
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, nullptr, 1, 0);
    Game->DestinationTScreen = Destination;
}

int TLoadingScreenBase::Logic() {
    if (!Game->Fading() && Destination) LeadOn();
    return 0;
}

// Loading runs outside the main loop: each step is drawn and shown here. The flip does not
// wait for the vertical blank, so 51 steps do not cost 51 refresh periods.
int TGame::MoveBar() {
    if (!LoadingScreen) return 0;
    LoadingScreen->Progress();
    LoadingScreen->Draw();
    platform::GetGraphics().Flip(0);
    return 0;
}
