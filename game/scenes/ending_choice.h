#pragma once
// The ending the heroine has earned when her money reaches the winning amount: chosen from the
// story keys she holds, the endings she has seen and her wardrobe, marked as seen and loaded
// for the closing scene.
#include <array>
#include <cstdint>
#include <string_view>

class TPlayer;

struct TEndingChoice {
    std::string_view page;
    // The endingsviewed entries the ending marks; -1 for none.
    std::array<int, 2> entries;
};

// The ending the heroine's state chooses (pure; marks nothing).
TEndingChoice ChooseEndingPage(const TPlayer& player);

// Chooses the ending, marks it as seen and loads it into CurrentDif for the closing scene.
// True once an ending is loaded.
bool ChooseEnding();
