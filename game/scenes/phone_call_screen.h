#pragma once
// Placeholder: the scene comes with the story scenes; until then no call ever qualifies (tests
// answer for the call scan through ScriptedOpening), and the scene shows its name and leads
// back to the day hub.
#include <cstdint>
#include <functional>

#include "game/scenes/dialog_screen.h"
#include "game/screens/screens.h"
#include "game/stand_in_screen.h"

class TPhoneCallScreen : public TStandIn<TDialogScreen> {
public:
    TPhoneCallScreen() : TStandIn("Phone call") {}

    std::function<std::uint16_t()> ScriptedOpening;
    // 1 when a call page qualifies.
    std::uint16_t CorrectOpening() { return ScriptedOpening ? ScriptedOpening() : 0; }
};
