#pragma once
// A page named after the current job's qualifying item, played when the heroine holds that
// item. Nothing in the game's flow enters it.
#include <cstdint>

#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"

class TEventScreen : public TDialogScreen {
public:
    TEventScreen();

    // 0 the page loaded; why it did not otherwise.
    static constexpr std::uint8_t LOADED = 0;
    static constexpr std::uint8_t ITEM_MISSING = 1;
    static constexpr std::uint8_t ITEM_USED_UP = 2;
    std::uint8_t loadfail = LOADED;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;
};
