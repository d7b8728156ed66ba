#pragma once
// The calendar.
// Placeholder: only what the shell touches; the calendar's rules come with the game model.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TGameTime {
public:
    virtual ~TGameTime() = default;

    int year = 0;
    int day = 0;
    int weekday = 0;  // 0 is Sunday
    int onturn = 0;   // 0 morning, 1 afternoon, 2 night
    std::uint16_t me = 0;  // pointer picture chosen (0 to 8)
    std::array<std::string, 12> monthnames;
    std::array<std::string, 7> daynames;

    // Fills the month and weekday names from the constant-data table.
    virtual int Load();
};

extern std::shared_ptr<TGameTime> GameTime;
