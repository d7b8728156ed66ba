#pragma once
// A calendar date and time of day held as six whole numbers: day numbers, arithmetic by unit,
// the weekday, the current local date and time, and formatting by a pattern of letters
// ("YYYY-MM-DD HHNNSS" and the like). Also small date-text helpers: month codes in French,
// German and Spanish and a 24-hour to am/pm converter.
//
// Names are single-byte Latin-1 texts, as the bitmap fonts hold them.
#include <array>
#include <memory>
#include <string>

class TDateTime {
public:
    static constexpr const char* MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    static constexpr int lngEnglish = 0;
    static constexpr int lngFrench = 1;

    int Year = 0;
    int Month = 0;   // 1 to 12
    int Day = 0;     // 1 to 31
    int Hour = 0;    // 0 to 23
    int Minute = 0;  // 0 to 59
    int Second = 0;  // 0 to 59

    static std::shared_ptr<TDateTime> Create();
    // A copy of `date` moved by `amount` units: "Y", "M", "D", "H", "N" (minutes) or "S";
    // any other unit gives the copy unchanged. Negative amounts borrow from the next unit.
    static std::shared_ptr<TDateTime> Add(const std::string& unit, int amount, const TDateTime& date);
    // `second` minus `first` in whole units of the same letters; 0 for any other unit.
    static int Diff(const std::string& unit, const TDateTime& first, const TDateTime& second);
    // Each run of one letter in the pattern becomes a part of the date (see date_time.cpp);
    // other characters are copied.
    static std::string Get_String(const TDateTime& date, const std::string& pattern);
    // The text of one run: `length` copies of `letter` ending just before `position`.
    static std::string Get_String_Parser(const std::string& pattern, char letter, int position, int length,
                                         const TDateTime& date);
    // The value's digits with zeros in front up to `width`, or its last `width` characters.
    static std::string Get_String_Parser_Formater(int value, int width);
    // Day number (Julian calendar count; between 1901 and 2099 its differences are the
    // Gregorian ones).
    static int Conv_Date2Julian(const TDateTime& date);
    static int Conv_Julian2Date(int julian, TDateTime& date);
    // 0 Sunday to 6 Saturday (Gregorian rule).
    static int WeekDay(const TDateTime& date);

    // Copies all six fields into `target`, making it first when it is empty.
    int Copy(std::shared_ptr<TDateTime>& target) const;
    // Negative, 0 or positive: the difference of the day numbers, or when those are equal of
    // the seconds of the day.
    int compare(const TDateTime& other) const;
    int Set_DateSerial(int year, int month, int day);
    int Set_TimeSerial(int hour, int minute, int second);
    int Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second);
    // The machine's local date and time.
    int Set_DateCurrent();
    int Set_TimeCurrent();
    int Set_DateTimeCurrent();
    // "Year/Month/Day  Hour:Minute:Second" on the standard output.
    int Debug_PrintDate() const;
};

// The name tables, indexed by language (lngEnglish, lngFrench), then by month (0 January) or
// weekday (0 Sunday). Empty until CreateDateNameTables has run.
extern std::array<std::array<std::string, 12>, 2> MonthShortNames;
extern std::array<std::array<std::string, 12>, 2> MonthLongNames;
extern std::array<std::array<std::string, 7>, 2> DayShortNames;
extern std::array<std::array<std::string, 7>, 2> DayLongNames;
// Language of all four tables; nothing changes it.
extern int DateLanguage;

// Fills the four name tables (start-up).
void CreateDateNameTables();

// A three-letter English month code in any case to the language's name; "" for other texts.
std::string MonthToFrench(const std::string& code);
std::string MonthToGerman(const std::string& code);
std::string MonthToSpanish(const std::string& code);
// "dd MMM yyyy" with the month code translated.
std::string FrenchDate(const std::string& date);
std::string GermanDate(const std::string& date);
std::string SpanishDate(const std::string& date);
// "15:45:00" -> "3:45:00pm", "00:15" -> "12:15am".
std::string TimeToAmPm(const std::string& time);
