#pragma once
// Placeholder: the screen's own content comes with the game's screens; until then it shows its
// name and leads back to the day hub. The job board prepares these fields before switching here.
#include <cstdint>
#include <memory>

#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class TJobListingResultScreen : public TStandIn<TScreen> {
public:
    TJobListingResultScreen() : TStandIn("Job application") {}

    std::shared_ptr<TGameObject> resultgraphic;
    std::shared_ptr<TCounter> avatarblinktimer;
    int avatarblinkminframelength = 350, avatarblinkmaxframelength = 500;
    int avatarblinkminwait = 1500, avatarblinkmaxwait = 2000;
    std::uint16_t totalconfidentspeeches = 3, totalconcernedspeeches = 2, totaldejectedspeeches = 2;
    std::uint8_t doplayapplicationspeech = 0;
    std::uint16_t se = 0;
};
