/*
 * Checks the game calendar on TGameTime objects, setting fields, making calls and reading the
 * fields back. The weekday in dwe runs from 0 for Sunday to 6 for Saturday. UpDateTime moves the
 * day and the weekday, while StartCalendar and UpdateDOWInstances add to the seven occurrence
 * counters, which keep growing until ResetDOWInstances clears them.
 */
#include "game/model/game_time.h"

#include <gtest/gtest.h>

#include "game/model/data_table.h"

namespace {

// Sunday comes first, so a counter's index equals its dwe value.
std::array<int, 7> Counters(const TGameTime& t) {
    return {t.sunnum, t.monnum, t.tuenum, t.wednum, t.thunum, t.frinum, t.satnum};
}

TEST(GameTimeTest, LoadFillsMonthAndWeekdayNamesTheSameEveryTime) {
    RestoreDataTable();
    TGameTime time;
    time.Load();
    time.Load();
    EXPECT_EQ(time.month[0], "January");
    EXPECT_EQ(time.month[11], "December");
    EXPECT_EQ(time.dayofweek[0], "Sunday");
    EXPECT_EQ(time.dayofweek[6], "Saturday");
}

TEST(GameTimeTest, DaysPassAndTheWeekdayWrapsOnce) {
    struct Case {
        std::uint16_t weekday, days;
        std::uint16_t want_weekday;
    };
    // The last case crosses the week's end by more than a day: 5 + 3 = 8 wraps to 1.
    const Case cases[] = {{6, 1, 0}, {0, 1, 1}, {3, 3, 6}, {5, 3, 1}};
    for (const Case& c : cases) {
        TGameTime time;
        time.dwe = c.weekday;
        time.day = 10;
        time.UpDateTime(c.days);
        EXPECT_EQ(time.dwe, c.want_weekday) << c.weekday << " + " << c.days;
        EXPECT_EQ(time.day, 10 + c.days);
    }
}

TEST(GameTimeTest, StartCountsTheWeekdaysAfterTheOneItFinds) {
    TGameTime time;
    time.StartCalendar(0, 0, 1, 0, 0);
    EXPECT_EQ(time.dwe, 0);
    EXPECT_EQ(time.day, 1);
    EXPECT_EQ(time.onturn, 0);
    EXPECT_EQ(Counters(time), (std::array<int, 7>{0, 1, 1, 0, 0, 0, 0}));
    time.StartCalendar(0, 0, 1, 0, 0);
    EXPECT_EQ(Counters(time), (std::array<int, 7>{0, 2, 2, 0, 0, 0, 0})) << "counters are not reset";

    TGameTime later;
    later.dwe = 5;  // a loaded Friday: only Saturday exists past it
    later.StartCalendar(2, 7, 4, 3, 1);
    // Counting starts from the old weekday, 5, before dwe becomes 2. From Sunday it reached two
    // days ahead; here it stops at Saturday.
    EXPECT_EQ(Counters(later), (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(later.dwe, 2);
    EXPECT_EQ(later.me, 7);
    EXPECT_EQ(later.year, 3);
    EXPECT_EQ(later.onturn, 1);
}

TEST(GameTimeTest, OccurrenceCountersOnlyForRealWeekdays) {
    TGameTime time;
    time.dwe = 4;
    time.UpdateDOWInstances();
    // 9 is no weekday, so this call must leave the counters alone.
    time.dwe = 9;
    time.UpdateDOWInstances();
    EXPECT_EQ(Counters(time), (std::array<int, 7>{0, 0, 0, 0, 1, 0, 0}));
    time.ResetDOWInstances();
    EXPECT_EQ(Counters(time), (std::array<int, 7>{}));
}

}  // namespace
