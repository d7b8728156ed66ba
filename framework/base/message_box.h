#pragma once
// The modal in-game message box: the text in a box over the last frame with
// "<press any key>", until a key or a mouse button is pressed.
#include <string>
#include <vector>

// Runs its own loop (pumping window events) and returns 0 when the player answers. Callers
// switch input to polled mode around it (EnterPolledInput, polled_input.h).
int ShowMessageBox(const std::string& text, int width, int height);

// The box's lines: the text split into lines and word-wrapped to `width` pixels in the
// drawing layer's image font.
std::vector<std::string> MessageBoxLines(const std::string& text, int width);
