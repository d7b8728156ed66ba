/*
 * Turns the picture names in an environment variable into a screen that draws them on top of one
 * another. Start looks the names up and begins a fade, and Logic counts ticks only while no fade
 * runs. Once the hold is over, Logic names the next screen and starts a second fade.
 */
#include "app/showcase_screen.h"

#include <cstdlib>

#include "app/run_hooks.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "platform/graphics.h"

namespace {
// A second of logic ticks: long enough to see every picture settle after the fade-in.
constexpr float kHoldTicks = 200;
}  // namespace

std::shared_ptr<TShowcaseScreen> MakeShowcaseScreen(const std::shared_ptr<TScreen>& next) {
    const char* list = std::getenv("QUILLMERE_SHOWCASE");
    if (!list || !*list) return nullptr;
    auto screen = std::make_shared<TShowcaseScreen>();
    screen->name = "showcase";
    screen->Destination = next;
    std::string rest = list;
    // Empty entries are dropped, so "a,,b" gives a and b. A list of commas alone still makes a
    // screen, one without pictures.
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string name = rest.substr(0, comma);
        if (!name.empty()) screen->Pictures.push_back(name);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    return screen;
}

int TShowcaseScreen::Start() {
    TScreen::Start();
    HeldTicks = 0;
    Shown.clear();
    for (const std::string& picture : Pictures) Shown.push_back(ImageBank->Find(picture));
    MarkStage("showcase-start");
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    return 0;
}

int TShowcaseScreen::Logic() {
    if (Game->Fading()) return 0;
    HeldTicks += Delta;
    // While the closing fade runs, the return above keeps this branch from starting it again.
    if (HeldTicks >= kHoldTicks) {
        MarkStage("showcase-end");
        Game->DestinationTScreen = Destination;
        Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, nullptr, 1, 0);
    }
    return 0;
}

int TShowcaseScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    for (const auto& entry : Shown) {
        // A name the bank did not find is skipped here.
        if (entry && entry->image) gfx.DrawImage(*entry->image, entry->w2, entry->h2, 0);
    }
    return 0;
}
