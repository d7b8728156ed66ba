#pragma once
// Polled input mode: while it is on, the key and mouse functions answer from the platform's
// polled state instead of the tables the event pump fills. Modal loops that run outside the
// main loop (the error report's box, the splash) switch it on around themselves.
extern int PolledInputMode;

int EnterPolledInput();
// Also drops every event that piled up meanwhile, so none reaches the game.
int LeavePolledInput();
// Fetches what the window has queued and throws it away, so that presses made while nothing
// read input (a long load, a modal box) never reach the game.
void InputDiscardPendingEvents();
