#pragma once
// The choice after a won game: a new game with the hard-won statistics reset, a new game that
// keeps them, or the finished game thrown away for the last save. Each leads to the title.
#include <memory>

#include "game/screens/screens.h"

class TGameObject;

class TEndSaveOptionScreen : public TScreen {
public:
    static constexpr const char* NEW_GAME = "NEW GAME";
    static constexpr const char* NEW_GAME_PLUS = "NEW GAME PLUS";
    static constexpr const char* DO_NOT_SAVE = "DO NOT SAVE";

    std::shared_ptr<TGameObject> backdrop;

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int Kill() override;

private:
    // The first completed click decides; the screen then only fades out.
    bool chosen_ = false;
};
