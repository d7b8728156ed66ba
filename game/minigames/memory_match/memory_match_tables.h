#pragma once
// The memory match's numbers: the board's layout, the time limits, the grades by level and the
// inspiration won by seconds left.
#include <array>
#include <cstdint>

namespace memory_match {

// The board: 5 columns of 4 rows; a slot's card has its top-left corner here.
inline constexpr int kColumns = 5;
inline constexpr float kBoardX = 42.0f, kBoardY = 50.0f;
inline constexpr float kColumnStep = 90.0f, kRowStep = 125.0f;
inline constexpr int kFirstFaces = 10;

// Faces swapped for level faces once the heroine reaches a level, in the order applied.
struct LevelFace {
    int level;
    int face;
    int replacement;
};
inline constexpr std::array<LevelFace, 5> kLevelFaces{{
    {3, 3, 10},
    {5, 0, 13},
    {5, 5, 12},
    {8, 1, 11},
    {8, 4, 14},
}};

// Seconds to play, from the heroine's health. Exactly 75 falls through to the shortest time.
inline constexpr int kLongTimeAbove = 75, kLongTime = 45;
inline constexpr int kMiddleTimeAbove = 45, kMiddleTime = 35;
inline constexpr int kShortTime = 25;

inline constexpr int TimeForHealth(int health) {
    if (health > kLongTimeAbove) return kLongTime;
    if (health > kMiddleTimeAbove && health < kLongTimeAbove) return kMiddleTime;
    return kShortTime;
}

// Grades by the heroine's level. Levels 1 and 2 always give C; from level 3 a roll of 1 to 100
// gives C up to kCRollMax, else B. A C from a roll wins as many tokens as the level.
struct GradeRow {
    int first_level, last_level;
    bool rolled;
    std::uint16_t c_tokens;  // 0: the level itself
    std::uint16_t b_tokens;
};
inline constexpr std::array<GradeRow, 5> kGrades{{
    {1, 1, false, 1, 0},
    {2, 2, false, 2, 0},
    {3, 5, true, 0, 1},
    {6, 8, true, 0, 2},
    {9, 10, true, 0, 3},
}};
inline constexpr int kRollMax = 100;
inline constexpr int kCRollMax = 50;
// From this level on, graded visits count towards a B; the kForcedBVisit-th without a rolled
// B is a B with kForcedBTokens.
inline constexpr int kForceBFromLevel = 6;
inline constexpr int kForcedBVisit = 11;
inline constexpr std::uint16_t kForcedBTokens = 1;

// Inspiration by seconds left when the board was cleared.
inline constexpr int kKeep = -1;        // the reward keeps its value
inline constexpr int kTheSeconds = -2;  // as many as the seconds left
struct SecondsRow {
    int first, last;
    int inspiration;
};
inline constexpr std::array<SecondsRow, 14> kInspiration{{
    {0, 0, kKeep},
    {1, 4, kTheSeconds},
    {5, 6, 5},
    {7, 9, 6},
    {10, 10, 7},
    {11, 13, 8},
    {14, 15, 9},
    {16, 17, 10},
    {18, 21, 11},
    {22, 24, 12},
    {25, 27, 13},
    {28, 30, 14},
    {31, 46, 15},
    // More seconds than any game gives.
    {47, 1 << 30, kKeep},
}};

inline constexpr int InspirationForSeconds(int seconds, int current) {
    for (const auto& row : kInspiration) {
        if (seconds < row.first || seconds > row.last) continue;
        if (row.inspiration == kKeep) return current;
        if (row.inspiration == kTheSeconds) return seconds;
        return row.inspiration;
    }
    return current;
}

}  // namespace memory_match
