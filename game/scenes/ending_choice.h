#pragma once
// The choice of the ending the heroine has earned, made once per win before the closing scene.
// Placeholder: the choice comes with the story scenes; until then none is chosen (tests answer
// for it through ScriptedEnding).
#include <cstdint>
#include <functional>

extern std::function<std::uint8_t()> ScriptedEnding;

// 1 when an ending was chosen and prepared.
std::uint8_t ChooseEnding();
