#include "game/scenes/ending_choice.h"

std::function<std::uint8_t()> ScriptedEnding;

std::uint8_t ChooseEnding() { return ScriptedEnding ? ScriptedEnding() : 0; }
