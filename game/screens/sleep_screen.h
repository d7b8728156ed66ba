#pragma once
// Placeholder: the screen's own content comes with the game's screens; until then it passes the
// turn as sleeping does, shows its name and leads back to the day hub.
#include "game/model/turn_cycle.h"
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class TSleepScreen : public TStandIn<TScreen> {
public:
    TSleepScreen() : TStandIn("Sleep") {}
    int Load() override {
        PassTheTime(1, 1);
        return 0;
    }
};
