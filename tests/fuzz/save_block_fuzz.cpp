// The saved-game block reader over any bytes, through the profile load hook on the game's own
// tables: either the heroine and calendar load whole with every value in range, or the profile
// starts a new game.
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "platform/stream.h"
#include "tests/support/game_data.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;
    Game = std::make_shared<TGame>();
    // The game starts its fixed-rate timer before anything is made from milliseconds.
    Game->FixedRateLogic->Create();
    Game->FixedRateLogic->Init();
    LoadGameData();
}

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool InRange(std::int32_t value, std::int32_t least, std::int32_t most) { return value >= least && value <= most; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    platform::BufferStream in(std::string(reinterpret_cast<const char*>(data), size));
    const int result = LoadProfileExtra(in);
    Check(Player && GameTime && Player->outfit && Player->wardrobe);
    const TPlayer& p = *Player;
    const TGameTime& t = *GameTime;
    if (result != 0) {
        // A new game, nothing of the damaged block.
        Check(p.money == 0 && p.avatarname == "Nessa" && t.day == 1 && t.onturn == 0 && t.me == 0);
        Check(p.outfit->name == WORK_CLOTHES);
        return 0;
    }
    Check(t.me < PointerNames.size() && t.dwe < TGameTime::DAYS_IN_WEEK);
    Check(InRange(t.onturn, TGameTime::MORNING, TGameTime::NIGHT) && t.turn >= -1);
    Check(InRange(p.technicalskill, 0, p.maxtechnicalskill) && InRange(p.socialskill, 10, p.maxsocialskill) &&
          InRange(p.renown, 10, p.maxrenown));
    Check(InRange(p.level, 1, 10) && InRange(p.socialLevel, 1, 10) && InRange(p.renownlevel, 1, 10));
    for (const TTaskMap* map : {&p.tasks, &p.jobapplications, &p.personaltasks}) {
        for (const auto& [name, task] : *map) {
            Check(std::isfinite(task->pointstaken) && task->pointstaken >= 0.0f &&
                  task->pointstaken <= std::max(task->hitpoints, 0.0f));
        }
    }
    for (const auto& [name, task] : p.tasks) Check(p.jobapplications.at(name) == task);
    Check(p.totaltasks >= 0 && p.totaltasks <= static_cast<int>(p.tasks.size()));
    Check(p.totaljobapplications >= 0 && p.totaljobapplications <= static_cast<int>(p.tasks.size()));
    // What loaded whole loads whole again and saves back to the same bytes.
    platform::BufferStream out;
    p.SaveData->Save(&out);
    platform::BufferStream again(out.Bytes());
    Check(LoadProfileExtra(again) == 0);
    platform::BufferStream out_again;
    Player->SaveData->Save(&out_again);
    Check(out_again.Bytes() == out.Bytes());
    return 0;
}
