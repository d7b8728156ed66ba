#pragma once
// The modal in-game message box: the text in a box over the last frame with
// "<press any key>", until a key or a mouse button is pressed.
#include <string>
#include <vector>

// What ShowMessageBox returns when a close or terminate request ended it rather than a key.
constexpr int kMessageBoxCloseRequested = 1;
// Runs its own loop (pumping window events) and returns 0 when the player answers, or
// kMessageBoxCloseRequested when the window was closed or the program told to end meanwhile.
// Callers switch input to polled mode around it (EnterPolledInput, polled_input.h).
int ShowMessageBox(const std::string& text, int width, int height);
// Queues the close request a box took, once its caller has left polled mode (which drops what
// is pending), and hands it to the handler the shell sets, so that the game ends as it would
// have without the box.
void PassOnCloseRequest();
void SetCloseRequestHandler(void (*handler)());

// The box's lines: the text split into lines and word-wrapped to `width` pixels in the
// drawing layer's image font.
std::vector<std::string> MessageBoxLines(const std::string& text, int width);
