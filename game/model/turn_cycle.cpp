#include "game/model/turn_cycle.h"

#include <algorithm>

#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "platform/trace.h"

namespace {

constexpr std::uint16_t kOneDay = 1;
// An evening out relaxes her this much.
constexpr std::int32_t kNightOutRelief = 7;
constexpr std::int32_t kNightOutHealth = 1;

}  // namespace

int PassTheTime(std::uint16_t slept, std::uint8_t late) {
    if (!Player || !GameTime) return 0;
    TPlayer& heroine = *Player;
    // The night is spent in pyjamas; what she wore comes back in the morning.
    if (GameTime->onturn + 1 == TGameTime::NIGHT) heroine.ChangeClothes(heroine.jammies, 1);
    GameTime->onturn += 1;
    // Replies and offers move before the day changes, so the morning mail sees the replies
    // whose wait the night completed.
    UpdateApplicationWait();
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    if (GameTime->onturn == TGameTime::DAY_CHANGE) {
        if (slept == 0 && late == 1) ApplyLateNightPenalty();
        GameTime->UpDateTime(kOneDay);
        UpdateDeadLines(kOneDay);
        heroine.CalculateHealth();
        // The bonus of the outfit worn through the night, after the day's health rule.
        const std::int32_t bonus = heroine.outfit ? heroine.outfit->healthbonus : 0;
        heroine.Health = std::clamp(heroine.Health + bonus, 0, std::max(0, heroine.maxhealth));
        heroine.CalculateMood(0);
        GameTime->onturn = TGameTime::MORNING;
        GameTime->turn -= 1;
        heroine.WearDress(heroine.lastdress);
        heroine.PickBlink(heroine.mood, 0);
    }
    return 0;
}

int ApplyLateNightPenalty() {
    if (!Player) return 0;
    TPlayer& heroine = *Player;
    if (!heroine.nightout) {
        heroine.stress = std::min(heroine.stress + heroine.st_sleepdep, heroine.maxstress);
        heroine.Health = std::max(heroine.Health - heroine.h_sleepdep, 0);
        heroine.allnighter = 1;
        platform::Trace("ApplyLateNightPenalty(): a late night; stress " + std::to_string(heroine.stress) +
                        ", Health " + std::to_string(heroine.Health) + ".");
    } else {
        heroine.stress = std::max(heroine.stress - kNightOutRelief, 0);
        heroine.Health = std::min(heroine.Health + kNightOutHealth, heroine.maxhealth);
        heroine.nightout = 0;
        platform::Trace("ApplyLateNightPenalty(): an evening out; stress " + std::to_string(heroine.stress) +
                        ", Health " + std::to_string(heroine.Health) + ".");
    }
    return 0;
}
