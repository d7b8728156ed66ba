#include "game/model/game_time.h"

#include "game/model/data_table.h"

std::shared_ptr<TGameTime> GameTime;

int TGameTime::Load() {
    RestoreDataTable(DATA_MONTH_NAMES);
    for (auto& name : monthnames) name = ReadData();
    RestoreDataTable(DATA_DAY_NAMES);
    for (auto& name : daynames) name = ReadData();
    return 0;
}
