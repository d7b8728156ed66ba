#pragma once
// One turn passing: the night outfit, replies and offers every turn, and after the night turn
// the day's end with its deadlines, health, mood and the phone countdown.
#include <cstdint>

// slept is 1 only when the heroine went to sleep; late is 1 from every caller.
int PassTheTime(std::uint16_t slept, std::uint8_t late);
// The day-end rule for a night not spent asleep: a late night costs stress and health, an
// evening out relaxes her a little.
int ApplyLateNightPenalty();
