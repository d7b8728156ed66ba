#pragma once
// The craft puzzle's numbers: the board's layout and the bonus of each board level.
#include <array>
#include <cstdint>

namespace craft {

inline constexpr int kColumns = 4;
// Centre of tile 0 at home; the step is a tile's width and height.
inline constexpr float kHomeX = 346.0f, kHomeY = 120.0f, kStep = 110.0f;

inline constexpr int kLowestLevel = 1, kHighestLevel = 10;
// Bonus crafts of a solved board, by level 1 to 10.
inline constexpr std::array<std::uint16_t, 10> kEndLevelBonus{2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
// Below this health the board level is at most kTiredLevel.
inline constexpr int kTiredHealth = 50;
inline constexpr int kTiredLevel = 4;

}  // namespace craft
