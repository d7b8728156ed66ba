/*
 * Does calendar arithmetic, formats dates by pattern and translates month codes. Adding, comparing
 * and day differences go through a running day number, so month lengths and leap years are handled
 * in the two conversion functions alone. Time fields carry upward from seconds to minutes, hours
 * and days. CreateDateNameTables has to run before Get_String is asked for month or weekday names,
 * since until then the tables hold empty strings; DateLanguage picks the row that is read.
 */
#include "framework/base/date_time.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "framework/base/text_helpers.h"

namespace {

// Byte strings are split where a Latin-1 letter is followed by a letter that is also a hex
// digit, so the escape ends where it should.
constexpr std::string_view kMonthShort[2][12] = {
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"Janv", "F\xE9vr", "Mars", "Avr", "Mai", "Juin", "Juil",
     "Ao\xFB"
     "t",
     "Sept", "Oct", "Nov",
     "D\xE9"
     "c"},
};
constexpr std::string_view kMonthLong[2][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Janvier", "F\xE9vrier", "Mars", "Avril", "Mai", "Juin", "Juillet",
     "Ao\xFB"
     "t",
     "Septembre", "Octobre", "Novembre",
     "D\xE9"
     "cembre"},
};
constexpr std::string_view kDayShort[2][7] = {
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"},
};
// Sunday comes first because WeekDay returns 0 for it; both weekday tables have to keep this
// order.
constexpr std::string_view kDayLong[2][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
};

// Month codes in the order of TDateTime::MonthList, with their names in three languages.
struct MonthTranslation {
    std::string_view code, french, german, spanish;
};
constexpr MonthTranslation kMonthTranslations[12] = {
    {"JAN", "Janv", "Jan", "Ene"},
    {"FEB", "F\xE9vr", "Feb", "Feb"},
    {"MAR", "Mars", "M\xE4rz", "Mar"},
    {"APR", "Avr", "April", "Abr"},
    {"MAY", "Mai", "Mai", "May"},
    {"JUN", "Juin", "Juni", "Jun"},
    {"JUL", "Juil", "Juli", "Jul"},
    {"AUG",
     "Ao\xFB"
     "t",
     "Aug", "Ago"},
    {"SEP", "Sept", "Sept", "Sep"},
    {"OCT", "Oct", "Okt", "Oct"},
    {"NOV", "Nov", "Nov", "Nov"},
    {"DEC",
     "D\xE9"
     "c",
     "Dez", "Dic"},
};

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int kSecondsPerDay = 86400;

// Division that rounds toward minus infinity, so a negative field borrows a whole unit.
int FloorDiv(int a, int b) {
    // C++ division cuts toward zero, so -5 / 60 is 0. The remainder is not zero and the signs
    // differ, which makes the result -1.
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Moves the overflow (or the shortfall) of a field into the next unit up.
template <typename CarryUp>
void Normalise(int& field, int base, CarryUp carry_up) {
    // Afterwards the field lies between 0 and base - 1. Minute -5 with base 60 gives a carry of
    // -1: the field becomes 55 and one hour is taken away.
    const int carry = FloorDiv(field, base);
    if (carry == 0) return;
    field -= carry * base;
    carry_up(carry);
}

// Going through the day number handles month ends and leap years, and a day beyond its month's end
// comes out as a date in the next month. Only the date fields are rewritten, so the time of day
// survives.
void AddDays(TDateTime& date, int days) { TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(date) + days, date); }

// Whole days are moved first, the rest is added to the hour, and that may carry once more. From 23
// o'clock, 26 hours make one day plus hour 25, which becomes hour 1 and a second day.
void AddHours(TDateTime& date, int hours) {
    AddDays(date, hours / kHoursPerDay);
    date.Hour += hours % kHoursPerDay;
    Normalise(date.Hour, kHoursPerDay, [&](int days) { AddDays(date, days); });
}

// Carries can run through all units: 10 minutes back from 00:05 gives minute -5, then 55 with hour
// -1, then hour 23 of the day before.
void AddMinutes(TDateTime& date, int minutes) {
    AddHours(date, minutes / kMinutesPerHour);
    date.Minute += minutes % kMinutesPerHour;
    Normalise(date.Minute, kMinutesPerHour, [&](int hours) { AddHours(date, hours); });
}

void AddSeconds(TDateTime& date, int seconds) {
    AddMinutes(date, seconds / kSecondsPerMinute);
    date.Second += seconds % kSecondsPerMinute;
    Normalise(date.Second, kSecondsPerMinute, [&](int minutes) { AddMinutes(date, minutes); });
}

int SecondsOfDay(const TDateTime& date) { return date.Hour * 3600 + date.Minute * kSecondsPerMinute + date.Second; }

template <std::size_t N>
std::string NameAt(const std::array<std::array<std::string, N>, 2>& table, int index) {
    // A language or index outside the table gives an empty name, so a month of 0 or 13 does not
    // read past the array.
    if (DateLanguage < 0 || DateLanguage > 1 || index < 0 || index >= static_cast<int>(N)) return "";
    return table[static_cast<std::size_t>(DateLanguage)][static_cast<std::size_t>(index)];
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills the caller's own struct instead of a static buffer shared by the whole
    // process.
    localtime_r(&now, &local);
    return local;
}

// Letter case does not matter. The pointer leads into the constant table, so it stays valid, and
// it is null for an unknown code.
const MonthTranslation* FindMonth(const std::string& code) {
    const std::string upper = UpperCase(code);
    for (const auto& month : kMonthTranslations) {
        if (month.code == upper) return &month;
    }
    return nullptr;
}

// Characters 1 to 3, the month code of characters 4 to 6 translated, then characters 7 to 11.
template <typename Translate>
std::string TranslateDate(const std::string& date, Translate translate) {
    auto part = [&](std::size_t from, std::size_t count) {
        // substr throws when it starts beyond the end, so a date that is too short yields empty
        // parts instead.
        return from < date.size() ? date.substr(from, count) : std::string();
    };
    // "05 MAR 2004" splits into "05 ", "MAR" and " 2004", and in French becomes "05 Mars 2004". An
    // unknown month code drops out, leaving the two outer parts.
    return part(0, 3) + translate(part(3, 3)) + part(6, 5);
}

}  // namespace

std::array<std::array<std::string, 12>, 2> MonthShortNames;
std::array<std::array<std::string, 12>, 2> MonthLongNames;
std::array<std::array<std::string, 7>, 2> DayShortNames;
std::array<std::array<std::string, 7>, 2> DayLongNames;
int DateLanguage = TDateTime::lngEnglish;

// Copies the constants into the public tables, first row English, second French. Running it again
// overwrites changes made to those tables.
void CreateDateNameTables() {
    for (std::size_t language = 0; language < 2; ++language) {
        for (std::size_t m = 0; m < 12; ++m) {
            MonthShortNames[language][m] = kMonthShort[language][m];
            MonthLongNames[language][m] = kMonthLong[language][m];
        }
        for (std::size_t d = 0; d < 7; ++d) {
            DayShortNames[language][d] = kDayShort[language][d];
            DayLongNames[language][d] = kDayLong[language][d];
        }
    }
}

std::shared_ptr<TDateTime> TDateTime::Create() { return std::make_shared<TDateTime>(); }

// Works on a copy and leaves `date` as it was. "N" stands for minutes because "M" is taken by
// months. An unknown unit returns the copy unchanged, and the year and month branches do not touch
// Day.
std::shared_ptr<TDateTime> TDateTime::Add(const std::string& unit, int amount, const TDateTime& date) {
    auto r = std::make_shared<TDateTime>(date);
    if (unit == "Y") {
        r->Year += amount;
    } else if (unit == "M") {
        // Whole years go first, then the remaining months. November plus 14 months adds one year
        // and gives month 13, which as 12 carries another year and ends as January.
        r->Year += amount / kMonthsPerYear;
        r->Month += amount % kMonthsPerYear;
        // Months run 1 to 12: shift to 0 to 11 to carry, and back.
        r->Month -= 1;
        Normalise(r->Month, kMonthsPerYear, [&](int years) { r->Year += years; });
        r->Month += 1;
    } else if (unit == "D") {
        AddDays(*r, amount);
    } else if (unit == "H") {
        AddHours(*r, amount);
    } else if (unit == "N") {
        AddMinutes(*r, amount);
    } else if (unit == "S") {
        AddSeconds(*r, amount);
    }
    return r;
}

// The result is b minus a, positive when b is later. Each unit ignores the smaller ones: 31
// December to 1 January is one year and one month, and 10:59 to 11:00 is one hour.
int TDateTime::Diff(const std::string& unit, const TDateTime& a, const TDateTime& b) {
    const int days = Conv_Date2Julian(b) - Conv_Date2Julian(a);
    if (unit == "Y") return b.Year - a.Year;
    if (unit == "M") return (b.Year - a.Year) * kMonthsPerYear + b.Month - a.Month;
    if (unit == "D") return days;
    if (unit == "H") return days * kHoursPerDay + b.Hour - a.Hour;
    if (unit == "N") {
        return days * 1440 + (b.Hour * kMinutesPerHour + b.Minute) - (a.Hour * kMinutesPerHour + a.Minute);
    }
    // An int holds the seconds of spans up to 24,854 days, about 68 years.
    if (unit == "S") return days * kSecondsPerDay + SecondsOfDay(b) - SecondsOfDay(a);
    return 0;
}

// Cuts the pattern into runs of one repeated letter and replaces each run. "DD/MM/YYYY" for 5
// March 2004 gives "05/03/2004". Letters are matched in capitals only, so small ones pass through
// as text.
std::string TDateTime::Get_String(const TDateTime& date, const std::string& pattern) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char letter = pattern[at];
        std::size_t end = at;
        while (end < pattern.size() && pattern[end] == letter) ++end;
        out += Get_String_Parser(pattern, letter, static_cast<int>(end), static_cast<int>(end - at), date);
        at = end;
    }
    return out;
}

// Y 2 or 4; M 1, 2 (number) or 3, 4 (name); D 1, 2 (number) or 3, 4 (weekday name);
// H, N, S 1 or 2. Other lengths of those letters give nothing; other letters are copied.
std::string TDateTime::Get_String_Parser(const std::string& pattern, char letter, int position, int length,
                                         const TDateTime& date) {
    auto number = [&](int value) {
        if (length == 1) return std::to_string(value);
        if (length == 2) return Get_String_Parser_Formater(value, 2);
        return std::string();
    };
    switch (letter) {
        case 'Y':
            if (length == 2) return Get_String_Parser_Formater(date.Year, 2);
            if (length == 4) return Get_String_Parser_Formater(date.Year, 4);
            return "";
        case 'M':
            if (length == 3) return NameAt(MonthShortNames, date.Month - 1);
            if (length == 4) return NameAt(MonthLongNames, date.Month - 1);
            return number(date.Month);
        case 'D':
            if (length == 3) return NameAt(DayShortNames, WeekDay(date));
            if (length == 4) return NameAt(DayLongNames, WeekDay(date));
            return number(date.Day);
        case 'H': return number(date.Hour);
        case 'N': return number(date.Minute);
        case 'S': return number(date.Second);
        default: {
            // `position` is the index just past the run, so the run starts `length` before it. The
            // check covers direct callers whose values do not fit the pattern.
            const int start = position - length;
            if (start < 0 || position > static_cast<int>(pattern.size())) return "";
            return pattern.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
        }
    }
}

// Pads with zeros or keeps the last digits: with width 2, 7 gives "07" and 2004 gives "04".
std::string TDateTime::Get_String_Parser_Formater(int value, int width) {
    std::string digits = std::to_string(value);
    if (width <= 0) return "";
    const auto w = static_cast<std::size_t>(width);
    if (digits.size() < w) return std::string(w - digits.size(), '0') + digits;
    return digits.substr(digits.size() - w);
}

// The integer divisions matter: (m - 9) / 7 is -1 for January and February and 0 from March on, so
// a leap day counts only once February is over. 1 January 2000 gives 2451558. Leap years follow a
// plain four-year cycle, as in Conv_Julian2Date; the two must stay exact inverses because AddDays
// goes through both.
int TDateTime::Conv_Date2Julian(const TDateTime& date) {
    const int y = date.Year, m = date.Month, d = date.Day;
    return 367 * y - 7 * (y + 5001 + (m - 9) / 7) / 4 + 275 * m / 9 + d + 1729777;
}

int TDateTime::Conv_Julian2Date(int julian, TDateTime& date) {
    const int a = julian + 1402;
    // Counts whole cycles of 1461 days, four years with one leap day. For 2451558, a is 2452960, q
    // is 1678 and b, the day within the cycle from 1 to 1461, is 1402.
    const int q = (a - 1) / 1461;
    const int b = a - 1461 * q;
    // The year within the cycle, 0 to 3, with years starting in March. On day 1461, the leap day,
    // the first division gives 4, and subtracting 1 keeps it in the fourth year.
    const int n = (b - 1) / 365 - b / 1461;
    const int e = b - 365 * n + 30;
    const int m = 80 * e / 2447;
    date.Day = e - 2447 * m / 80;
    // k is 1 for January and February, which close the March-based year and so belong to the next
    // calendar year. In the example e is 337, m is 11 and k is 1, giving day 1, month 1, year
    // 2000.
    const int k = m / 11;
    date.Month = m + 2 - 12 * k;
    date.Year = 4 * q + n + k - 4716;
    return 0;
}

int TDateTime::WeekDay(const TDateTime& date) {
    int m = date.Month;
    int y = date.Year;
    // January and February count as months 13 and 14 of the year before.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    // 1 January 2000 is taken as month 13 of 1999: 1 + 28 + 1999 + 499 - 19 + 4 = 2512, and the
    // remainder 6 is Saturday.
    const int day = (date.Day + (13 * m - 27) / 5 + y + y / 4 - y / 100 + y / 400) % kDaysPerWeek;
    // A negative sum leaves a negative remainder in C++, which is moved back into 0 to 6.
    return day < 0 ? day + kDaysPerWeek : day;
}

// An existing target is overwritten in place, so everyone who shares that object sees the new
// date.
int TDateTime::Copy(std::shared_ptr<TDateTime>& target) const {
    if (!target) target = Create();
    *target = *this;
    return 0;
}

// Use only the sign: the size is in days when the dates differ and in seconds when only the times
// do.
int TDateTime::compare(const TDateTime& other) const {
    const int days = Conv_Date2Julian(*this) - Conv_Date2Julian(other);
    if (days != 0) return days;
    return SecondsOfDay(*this) - SecondsOfDay(other);
}

int TDateTime::Set_DateSerial(int year, int month, int day) {
    Year = year;
    Month = month;
    Day = day;
    return 0;
}

int TDateTime::Set_TimeSerial(int hour, int minute, int second) {
    Hour = hour;
    Minute = minute;
    Second = second;
    return 0;
}

int TDateTime::Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second) {
    Set_TimeSerial(hour, minute, second);
    Set_DateSerial(year, month, day);
    return 0;
}

// The clock's fields directly, not the locale's date text, so any language setting works.
int TDateTime::Set_DateCurrent() {
    const std::tm now = LocalNow();
    // The C library counts years from 1900 and months from 0.
    return Set_DateSerial(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

int TDateTime::Set_TimeCurrent() {
    const std::tm now = LocalNow();
    return Set_TimeSerial(now.tm_hour, now.tm_min, now.tm_sec);
}

int TDateTime::Set_DateTimeCurrent() {
    Set_DateCurrent();
    Set_TimeCurrent();
    return 0;
}

int TDateTime::Debug_PrintDate() const {
    std::printf("%d/%d/%d  %d:%d:%d\n", Year, Month, Day, Hour, Minute, Second);
    return 0;
}

std::string MonthToFrench(const std::string& code) {
    const MonthTranslation* month = FindMonth(code);
    return month ? std::string(month->french) : "";
}

std::string MonthToGerman(const std::string& code) {
    const MonthTranslation* month = FindMonth(code);
    return month ? std::string(month->german) : "";
}

std::string MonthToSpanish(const std::string& code) {
    const MonthTranslation* month = FindMonth(code);
    return month ? std::string(month->spanish) : "";
}

std::string FrenchDate(const std::string& date) { return TranslateDate(date, MonthToFrench); }
std::string GermanDate(const std::string& date) { return TranslateDate(date, MonthToGerman); }
std::string SpanishDate(const std::string& date) { return TranslateDate(date, MonthToSpanish); }

// The hour is expected as two digits, because the rest is copied from the third character on.
// "13:05" becomes "1:05pm", "12:00" becomes "12:00pm" and "00:15" becomes "12:15am".
std::string TimeToAmPm(const std::string& time) {
    int hour = 0;
    for (std::size_t i = 0; i < 2 && i < time.size(); ++i) {
        if (time[i] < '0' || time[i] > '9') break;
        hour = hour * 10 + (time[i] - '0');
    }
    const bool afternoon = hour >= 12;
    if (afternoon) hour -= 12;
    // Both midnight and noon arrive here as 0 and are written as 12.
    if (hour == 0) hour = 12;
    const std::string rest = time.size() > 2 ? time.substr(2) : std::string();
    return std::to_string(hour) + rest + (afternoon ? "pm" : "am");
}
