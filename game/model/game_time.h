#pragma once
// The calendar: day counter, weekday and its occurrence counters, part of the day, the days
// until the next phone call and the pointer choice that travels with the saved game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TGameTime {
public:
    // Parts of the day (onturn); DAY_CHANGE exists only while the day rolls over.
    static constexpr std::int32_t MORNING = 0;
    static constexpr std::int32_t AFTERNOON = 1;
    static constexpr std::int32_t NIGHT = 2;
    static constexpr std::int32_t DAY_CHANGE = 3;
    static constexpr std::uint16_t DAYS_IN_WEEK = 7;

    virtual ~TGameTime() = default;

    std::int32_t year = 0;
    std::array<std::string, 12> month;
    std::uint16_t me = 0;  // pointer picture chosen, 0 to 8
    std::int32_t day = 0;
    std::array<std::string, 7> dayofweek;
    std::uint16_t sunnum = 0, monnum = 0, tuenum = 0, wednum = 0, thunum = 0, frinum = 0, satnum = 0;
    std::uint16_t dwe = 0;  // weekday, 0 Sunday to 6 Saturday
    std::int32_t turn = 0;  // days until the next phone call
    std::uint16_t toleap = 0;
    std::int32_t onturn = 0;

    // Fills the month and weekday names.
    virtual int Load();
    // n days pass: the day counter moves on and the weekday wraps once past Saturday.
    virtual int UpDateTime(std::uint16_t n);
    // Counts one more occurrence of the current weekday.
    virtual int UpdateDOWInstances();
    virtual int ResetDOWInstances();
    // Starts the calendar on day d: every weekday number from dwe + 1 to dwe + d + 1 (as it
    // was) gets one more occurrence, then the weekday becomes w.
    virtual int StartCalendar(std::uint16_t w, std::uint16_t p, std::int32_t d, std::uint16_t y, std::uint16_t t);

    // The occurrence counter of weekday 0 to 6; nullptr for any other number.
    std::uint16_t* WeekdayCounter(std::uint16_t weekday);
};

extern std::shared_ptr<TGameTime> GameTime;
