/*
 * Checks a play-time counter by moving a hand-driven clock and calling Manage after each move, so
 * no test waits in real time. Start takes the clock's current time, so the clock must be installed
 * before it. The text form is checked apart from the counting, by setting the fields directly.
 */
#include "game/model/play_time.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class ScriptedClock : public platform::Clock {
public:
    std::int64_t now = 5000;
    std::int64_t Millisecs() override { return now; }
    void Delay(int ms) override { now += ms; }
};

TEST(PlayTimeTest, CountsWholeSecondsIntoMinutesAndHours) {
    ScriptedClock clock;
    platform::SetClock(&clock);
    TPlayTime time;
    time.Start();
    clock.now += 999;
    time.Manage();
    EXPECT_EQ(time.seconds, 0);
    clock.now += 1;
    time.Manage();
    EXPECT_EQ(time.seconds, 1);
    // One step per call at most, counted from the call that saw the second pass.
    for (int i = 0; i < 3599; ++i) {
        // The first second plus these 3599 make 3600, which must carry through the minutes into
        // exactly one hour.
        clock.now += 1000;
        time.Manage();
    }
    EXPECT_EQ(time.hours, 1);
    EXPECT_EQ(time.minutes, 0);
    EXPECT_EQ(time.seconds, 0);
    EXPECT_EQ(time.Text(), "1:00:00");
    // The clock is a local object, so it is uninstalled before it goes out of scope.
    platform::SetClock(nullptr);
}

TEST(PlayTimeTest, NewClockReadsZero) {
    TPlayTime time;
    EXPECT_EQ(time.hours + time.minutes + time.seconds + time.counter, 0);
}

}  // namespace

TEST(PlayTimeTest, ShownWithTwoDigitMinutesAndSeconds) {
    TPlayTime time;
    const struct {
        int h, m, s;
        const char* text;
    } cases[] = {{0, 0, 0, "0:00:00"}, {0, 5, 7, "0:05:07"}, {12, 59, 10, "12:59:10"}};
    for (const auto& c : cases) {
        time.hours = c.h;
        time.minutes = c.m;
        time.seconds = c.s;
        EXPECT_EQ(time.Text(), c.text);
    }
    EXPECT_EQ(time.Draw(nullptr), 0) << "no font, nothing drawn";
}
