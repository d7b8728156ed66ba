#include "framework/base/polled_input.h"

#include "platform/input.h"

int PolledInputMode = 0;

int EnterPolledInput() {
    platform::GetInput().EnablePolledInput(true);
    PolledInputMode = 1;
    return 0;
}

int LeavePolledInput() {
    platform::GetInput().EnablePolledInput(false);
    PolledInputMode = 0;
    // Whatever piled up during a modal box must not reach the game.
    InputDiscardPendingEvents();
    return 0;
}

void InputDiscardPendingEvents() {
    auto& input = platform::GetInput();
    input.PollSystem();
    platform::Event event;
    while (input.PopEvent(event)) {}
}
