#include "game/model/game_time.h"

#include <gtest/gtest.h>

#include "game/model/data_table.h"

namespace {

TEST(GameTimeTest, LoadFillsMonthAndWeekdayNames) {
    RestoreDataTable();
    TGameTime time;
    time.Load();
    EXPECT_EQ(time.month[0], "January");
    EXPECT_EQ(time.month[11], "December");
    EXPECT_EQ(time.dayofweek[0], "Sunday");
    EXPECT_EQ(time.dayofweek[6], "Saturday");
}

}  // namespace
