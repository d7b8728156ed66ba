#pragma once
// The places' travel items: the itinerary shows each place by the one item of its row she
// holds, so exactly one of each row is held at every moment, or she is sent to the wrong place.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/model/player.h"

inline constexpr std::array<std::array<const char*, 3>, 3> kTravelItems{{
    {"Library Travel First", "Library Travel Second", "Library Travel Third"},
    {"New to Museum", "Itinerary - Museum", "Museum Travel Final"},
    {"Standard Park Description", "Park Travel Second", "Park Travel Third"},
}};

// One line for each place whose row she holds other than exactly one of; empty when all is well.
inline std::vector<std::string> TravelItemFaults(const TPlayer& player) {
    std::vector<std::string> faults;
    for (const auto& place : kTravelItems) {
        const auto held = std::count_if(place.begin(), place.end(), [&](const char* name) {
            const auto item = player.FindItem(name);
            return item && item->count > 0;
        });
        if (held != 1) faults.push_back(std::to_string(held) + " travel items held for " + place[0]);
    }
    return faults;
}
