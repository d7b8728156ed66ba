#pragma once
// A phone call between turns: every page of the phone directory whose requirements the heroine
// meets (a range of renown levels among them) may ring, and one is drawn at random. The call is
// played over the phone picture with her job list at hand; when it ends it pays the page's
// rewards and steps the calendar by the turns the call took.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/dif_file.h"
#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"

class TPhoneCallScreen : public TDialogScreen {
public:
    TPhoneCallScreen();

    // The calls collected by the last scan, in directory order; it grows as calls qualify.
    std::vector<std::shared_ptr<TDIF_File>> AvailableCalls;
    std::uint16_t maxcalls = 0;
    std::uint16_t ce = 0;
    std::int32_t minrenownlevel = 0;
    std::int32_t maxrenownlevel = 0;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    // The call scan: 1 with a random qualifying call copied into CurrentDif, 0 when none
    // qualified (CurrentDif then stays as it was). The hub asks it whether the phone rings.
    std::uint16_t CorrectOpening();
    // Decodes a renown-level range into minrenownlevel and maxrenownlevel; 0 when the entry is
    // no range.
    int ExtractRenownRange(std::int32_t entry);

private:
    // One turn of the call's own time: the offers, and at the night's end the day's change.
    void PassCallTurn();
};
