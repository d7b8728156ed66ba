#include "framework/base/polled_input.h"

#include "platform/input.h"

int PolledInputMode = 0;

int EnterPolledInput() {
    platform::GetInput().EnablePolledInput(true);
    PolledInputMode = 1;
    return 0;
}

int LeavePolledInput() {
    auto& input = platform::GetInput();
    input.EnablePolledInput(false);
    PolledInputMode = 0;
    input.PollSystem();
    // Whatever piled up during a modal box must not reach the game.
    platform::Event event;
    while (input.PopEvent(event)) {
    }
    return 0;
}
