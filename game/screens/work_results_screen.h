#pragma once
// Placeholder: the screen's own content comes with the game's screens; until then it shows its
// name and leads back to the day hub. The task list prepares these fields before switching here.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class TWorkResultsScreen : public TStandIn<TScreen> {
public:
    TWorkResultsScreen() : TStandIn("Work results") {}

    std::string bgname;
    std::shared_ptr<TGameObject> resultgraphic;
    std::shared_ptr<TCounter> avatarblinktimer;
    int avatarblinkminframelength = 350, avatarblinkmaxframelength = 500;
    int avatarblinkminwait = 1500, avatarblinkmaxwait = 2000;
    std::uint16_t totalgoodspeeches = 5, totalaveragespeeches = 4, totalpoorspeeches = 5,
                  totaldonespeeches = 4;
    std::uint16_t se = 0;
    std::uint8_t dostartjobspeech = 0;
};
