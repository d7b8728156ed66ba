#pragma once
// A heroine ready for a market day, shared by the saved game the gallery run plays and the check
// of the same day on the fakes: back at the park on a Saturday morning, having stopped there
// once already (so the market opens the visit), with no stall yet (so Wanda offers her a corner)
// and some work of every kind the receipt lists.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "game/model/game_time.h"
#include "game/model/item.h"
#include "game/model/player.h"

namespace market_day {

inline constexpr std::uint16_t kSaturday = 6;
inline constexpr std::pair<const char*, int> kItems[] = {
    // Her stock: some of every row of the receipt.
    {"Token - A Grade", 2},
    {"Token - B Grade", 3},
    {"Token - C Grade", 4},
    {"Comic Prints - A", 5},
    {"Token - Crafts", 6},
    // The park's flags.
    {"New to Park", 0},
    {"Pause - Park", 1},
    {"Market - Stall", 0},
};

// False, saying which, when the item table lacks one of the items.
inline bool Prepare(TPlayer& heroine, TGameTime& time) {
    for (const auto& [name, count] : kItems) {
        const auto item = heroine.FindItem(name);
        if (!item) {
            std::fprintf(stderr, "market day: no item %s\n", name);
            return false;
        }
        item->count = count;
    }
    const int days = (kSaturday - time.dwe + TGameTime::DAYS_IN_WEEK) % TGameTime::DAYS_IN_WEEK;
    if (days > 0) time.UpDateTime(static_cast<std::uint16_t>(days));
    time.onturn = TGameTime::MORNING;
    return true;
}

}  // namespace market_day
