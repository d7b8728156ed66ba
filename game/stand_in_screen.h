#pragma once
// A screen whose own content is still to be built: it shows its name and, on a click, Space or
// Enter, fades back to where the game expects to go next (the day hub unless the screen says
// otherwise), changing nothing. The game can then be played through every way out of the hub.
#include <string>
#include <utility>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "game/screens/screens.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

template <class Base>
class TStandIn : public Base {
public:
    explicit TStandIn(std::string title) : title_(std::move(title)) { this->name = title_; }

    int Start() override {
        Base::Start();
        // Escape would otherwise end the program from here.
        Game->IgnoreEscapeKey = 1;
        Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
        return 0;
    }
    int Logic() override {
        if (Game->Fading() != 0) return 0;
        if (Game->Mouse->GetMh(1) != 0 || InputKeyHit(platform::KEY_SPACE) != 0 ||
            InputKeyHit(platform::KEY_RETURN) != 0) {
            Game->FadeToScreen(WayBack());
        }
        return 0;
    }
    int Draw() override {
        auto& gfx = platform::GetGraphics();
        gfx.SetClsColor(32, 32, 40);
        gfx.Cls();
        gfx.SetBlend(platform::ALPHABLEND);
        gfx.SetColor(255, 255, 255);
        gfx.DrawText(title_, 340, 280);
        gfx.DrawText("Click to go on", 340, 310);
        return 0;
    }

protected:
    ScreenPtr WayBack() const;

private:
    std::string title_;
};

template <class Base>
ScreenPtr TStandIn<Base>::WayBack() const {
    return MainScreen;
}
