/*
 * Keeps the calendar's day, weekday and weekday counters. UpDateTime leaves the counters alone, so
 * UpdateDOWInstances must be called separately once the weekday is set.
 */
#include "game/model/game_time.h"

#include "game/model/data_table.h"

std::shared_ptr<TGameTime> GameTime;

int TGameTime::Load() {
    RestoreDataTable(DATA_MONTH_NAMES);
    for (auto& name : month) name = ReadData();
    RestoreDataTable(DATA_DAY_NAMES);
    for (auto& name : dayofweek) name = ReadData();
    return 0;
}

int TGameTime::UpDateTime(std::uint16_t n) {
    day += n;
    dwe = static_cast<std::uint16_t>(dwe + n);
    // One subtraction is enough for n up to 7 from a valid weekday: 5 + 3 = 8 becomes 1.
    if (dwe >= DAYS_IN_WEEK) dwe = static_cast<std::uint16_t>(dwe - DAYS_IN_WEEK);
    return 0;
}

std::uint16_t* TGameTime::WeekdayCounter(std::uint16_t weekday) {
    switch (weekday) {
        case 0: return &sunnum;
        case 1: return &monnum;
        case 2: return &tuenum;
        case 3: return &wednum;
        case 4: return &thunum;
        case 5: return &frinum;
        case 6: return &satnum;
        default: return nullptr;
    }
}

int TGameTime::UpdateDOWInstances() {
    if (std::uint16_t* counter = WeekdayCounter(dwe)) ++*counter;
    return 0;
}

int TGameTime::ResetDOWInstances() {
    sunnum = monnum = tuenum = wednum = thunum = frinum = satnum = 0;
    return 0;
}

int TGameTime::StartCalendar(std::uint16_t w, std::uint16_t p, std::int32_t d, std::uint16_t y, std::uint16_t t) {
    me = p;
    day = d;
    year = y;
    onturn = t;
    // The count runs in 16 bits, as the calendar always has; no wrap at the week's end here.
    const std::uint16_t last = static_cast<std::uint16_t>(d);
    // From weekday 0 with d = 2, weekdays 1, 2 and 3 each gain one. Counters are not cleared
    // beforehand. The 32-bit index lets the loop end even when `last` is 65535.
    for (std::uint32_t i = 0; i <= last; ++i) {
        dwe = static_cast<std::uint16_t>(dwe + 1);
        UpdateDOWInstances();
    }
    dwe = w;
    return 0;
}
