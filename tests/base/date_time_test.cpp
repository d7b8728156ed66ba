// Dates and times: formatting by pattern, arithmetic by unit, day numbers and weekdays, and the
// small translation helpers.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "framework/base/date_time.h"

namespace {

// Parts are passed on as given, which lets a test ask for month 13 or 0.
TDateTime Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    TDateTime date;
    date.Set_DateTimeSerial(y, mo, d, h, mi, s);
    return date;
}

// The name tables and DateLanguage are shared by all dates, not held in each one. The tables have
// to exist before a pattern asks for a name, and the language is put back afterwards because one
// test switches it to French.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateDateNameTables();
        DateLanguage = TDateTime::lngEnglish;
    }
    void TearDown() override { DateLanguage = TDateTime::lngEnglish; }
};

// The length of a run picks the form: D gives 4, DD gives 04, DDD gives Wed and DDDD gives
// Wednesday. Minutes are N, since M is the month. Fixed text such as "screenshot.png" survives
// because it has no capital pattern letters.
TEST_F(DateTimeTest, PatternsTurnRunsOfLettersIntoParts) {
    const TDateTime may4 = Date(2016, 5, 4, 9, 7, 3);
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"YYYY-MM-DD HHNNSS screenshot.png", "2016-05-04 090703 screenshot.png"},
        {"D/M/YY", "4/5/16"},
        {"DDDD, MMMM D", "Wednesday, May 4"},
        {"DDD MMM", "Wed May"},
        {"H:N:S", "9:7:3"},
        {"YYY", ""},  // a run of a length the letter does not know gives nothing
        {"MMMMM", ""},
        {"yyyy", "yyyy"},  // lower case is copied like any other character
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TDateTime::Get_String(may4, c.pattern), c.expected) << c.pattern;
}

TEST_F(DateTimeTest, FrenchNamesAreLatin1Bytes) {
    DateLanguage = TDateTime::lngFrench;
    EXPECT_EQ(TDateTime::Get_String(Date(2016, 2, 4), "MMMM MMM DDDD"), "F\xE9vrier F\xE9vr Jeudi");
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of "cembre" is one.
    EXPECT_EQ(TDateTime::Get_String(Date(2016, 12, 25), "MMMM"),
              "D\xE9"
              "cembre");
    EXPECT_EQ(TDateTime::Get_String(Date(2016, 8, 1), "MMM"),
              "Ao\xFB"
              "t");
}

TEST_F(DateTimeTest, MonthOutsideTheTablesGivesNoName) {
    EXPECT_EQ(TDateTime::Get_String(Date(2016, 13, 1), "[MMM][MMMM]"), "[][]");
    EXPECT_EQ(TDateTime::Get_String(Date(2016, 0, 1), "[MMM]"), "[]");
}

// A number too long for its width loses its leading digits, so 2016 in two places is 16.
TEST_F(DateTimeTest, NumbersArePaddedOrCutToTheirWidth) {
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(7, 2), "07");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(2016, 2), "16");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(987, 4), "0987");
}

// Months carry into years: 11 + 26 = 37 is three years and month 1, so January 2019. Going back, 3
// - 27 = -24 borrows three years and lands on month 12 of 2013. Smaller units carry through the
// day, so 25 hours after 23:00 on 28 February 2016 is midnight on 1 March, past the leap day. A
// unit that is not known, here W, leaves the date as it was.
TEST_F(DateTimeTest, AddMovesByUnitAndCarries) {
    const struct {
        TDateTime from;
        const char* unit;
        int amount;
        TDateTime expected;
    } cases[] = {
        {Date(2016, 11, 15), "M", 1, Date(2016, 12, 15)},
        {Date(2016, 11, 15), "M", 2, Date(2017, 1, 15)},
        {Date(2016, 11, 15), "M", 26, Date(2019, 1, 15)},
        {Date(2016, 2, 28), "D", 1, Date(2016, 2, 29)},
        {Date(2016, 2, 28, 23), "H", 25, Date(2016, 3, 1, 0)},
        {Date(2016, 12, 31, 23, 59, 30), "S", 45, Date(2017, 1, 1, 0, 0, 15)},
        {Date(2016, 12, 31, 23, 59), "N", 61, Date(2017, 1, 1, 1, 0)},
        {Date(2016, 3, 1), "D", -1, Date(2016, 2, 29)},
        {Date(2016, 3, 1), "Y", -4, Date(2012, 3, 1)},
        // Negative amounts borrow from the next unit up.
        {Date(2016, 1, 15), "M", -1, Date(2015, 12, 15)},
        {Date(2016, 3, 15), "M", -27, Date(2013, 12, 15)},
        {Date(2016, 3, 1, 0), "H", -1, Date(2016, 2, 29, 23)},
        {Date(2016, 1, 1, 0, 0), "N", -90, Date(2015, 12, 31, 22, 30)},
        {Date(2016, 1, 1, 0, 0, 0), "S", -1, Date(2015, 12, 31, 23, 59, 59)},
        {Date(2016, 1, 1), "W", 5, Date(2016, 1, 1)},
    };
    for (const auto& c : cases) {
        const auto got = TDateTime::Add(c.unit, c.amount, c.from);
        EXPECT_EQ(got->compare(c.expected), 0)
            << c.unit << " " << c.amount << ": " << TDateTime::Get_String(*got, "YYYY-MM-DD HH:NN:SS");
        // The fields are checked as well, so a carry left undone, such as month 13 of 2016 for
        // January 2017, could not pass by comparing equal.
        EXPECT_EQ(got->Year, c.expected.Year);
        EXPECT_EQ(got->Month, c.expected.Month);
    }
}

TEST_F(DateTimeTest, AddLeavesTheGivenDateAlone) {
    const TDateTime date = Date(2016, 5, 4, 9, 7, 3);
    TDateTime::Add("D", 10, date);
    EXPECT_EQ(date.Day, 4);
}

// For months and years only the calendar fields count, not the time elapsed: 31 January to 1
// February is one month, and 31 December to 1 January one year. The result is negative when the
// second date is the earlier, and 0 for an unknown unit.
TEST_F(DateTimeTest, DiffCountsWholeUnits) {
    const struct {
        const char* unit;
        TDateTime a, b;
        int expected;
    } cases[] = {
        {"D", Date(2016, 1, 1), Date(2016, 3, 1), 60},
        {"M", Date(2016, 1, 31), Date(2016, 2, 1), 1},
        {"Y", Date(2016, 12, 31), Date(2017, 1, 1), 1},
        {"H", Date(2016, 1, 1, 23), Date(2016, 1, 2, 1), 2},
        {"N", Date(2016, 1, 1, 23, 50), Date(2016, 1, 2, 0, 10), 20},
        {"S", Date(2016, 1, 1, 0, 0, 0), Date(2016, 1, 2, 0, 0, 1), 86401},
        {"D", Date(2016, 3, 1), Date(2016, 1, 1), -60},
        {"Q", Date(2016, 1, 1), Date(2017, 1, 1), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TDateTime::Diff(c.unit, c.a, c.b), c.expected) << c.unit;
}

TEST_F(DateTimeTest, DayNumbersRoundTripAndStepOneDayAtATime) {
    // This count stands 13 above the astronomical Julian day number of the same date, 2451545, so
    // its values are only comparable with each other.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(Date(2000, 1, 1)), 2451558);
    // Starts one below the first day, so the first pass of the loop meets the same check as the
    // rest.
    int previous = TDateTime::Conv_Date2Julian(Date(1901, 1, 1)) - 1;
    for (int y = 1901; y <= 2099; ++y) {
        const bool leap = y % 4 == 0;  // no century year in range but 2000, which is leap
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= lengths[m - 1]; ++d) {
                const int julian = TDateTime::Conv_Date2Julian(Date(y, m, d));
                // ASSERT ends the test at the first wrong day; EXPECT could report tens of
                // thousands of them.
                ASSERT_EQ(julian, previous + 1) << y << "-" << m << "-" << d;
                previous = julian;
                TDateTime back;
                TDateTime::Conv_Julian2Date(julian, back);
                ASSERT_EQ(back.Year, y);
                ASSERT_EQ(back.Month, m);
                ASSERT_EQ(back.Day, d);
            }
        }
    }
}

TEST_F(DateTimeTest, WeekDayAgreesWithTheSystemCalendar) {
    // Days count from Sunday as 0, like tm_wday, so this Friday is 5.
    EXPECT_EQ(TDateTime::WeekDay(Date(2016, 1, 1)), 5);
    EXPECT_EQ(TDateTime::WeekDay(Date(2016, 5, 4)), 3);
    // A step of 37 days moves the weekday on by two, so the samples pass through all seven.
    for (int offset = 0; offset < 3000; offset += 37) {
        std::tm t{};
        t.tm_year = 1990 - 1900;
        t.tm_mon = 0;
        t.tm_mday = 1 + offset;
        t.tm_hour = 12;
        // Called for its effect on t: it turns a day such as 38 January into a real date and fills
        // in tm_wday. The time it returns is not needed.
        timegm(&t);
        EXPECT_EQ(TDateTime::WeekDay(Date(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday)), t.tm_wday)
            << t.tm_year + 1900 << "-" << t.tm_mon + 1 << "-" << t.tm_mday;
    }
}

TEST_F(DateTimeTest, CompareOrdersByDayThenTimeOfDay) {
    // The day decides first, so 23:00 comes before midnight of the next day although its hour is
    // larger.
    EXPECT_LT(Date(2016, 1, 1, 23).compare(Date(2016, 1, 2, 0)), 0);
    EXPECT_GT(Date(2016, 1, 1, 10, 0, 1).compare(Date(2016, 1, 1, 10)), 0);
    EXPECT_EQ(Date(2016, 1, 1, 10).compare(Date(2016, 1, 1, 10)), 0);
}

TEST_F(DateTimeTest, CopyMakesTheTargetWhenThereIsNone) {
    std::shared_ptr<TDateTime> target;
    // Copy takes the pointer by reference and fills in a new date when it is null.
    Date(2016, 5, 4, 9, 7, 3).Copy(target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(TDateTime::Get_String(*target, "YYYY-MM-DD HHNNSS"), "2016-05-04 090703");
}

TEST_F(DateTimeTest, CurrentDateAndTimeComeFromTheLocalClock) {
    // The second may change while the date is being read, so the clock is taken before and after
    // and either stamp is accepted.
    const std::time_t before = std::time(nullptr);
    TDateTime now;
    now.Set_DateTimeCurrent();
    const std::time_t after = std::time(nullptr);
    std::tm a{}, b{};
    localtime_r(&before, &a);
    localtime_r(&after, &b);
    // A tm counts years from 1900 and months from 0, so both are shifted before formatting with
    // the same pattern as the date under test.
    const auto stamp = [](const std::tm& t) {
        return TDateTime::Get_String(
            [&] {
                TDateTime d;
                d.Set_DateTimeSerial(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
                return d;
            }(),
            "YYYYMMDDHHNNSS");
    };
    const std::string got = TDateTime::Get_String(now, "YYYYMMDDHHNNSS");
    EXPECT_TRUE(got == stamp(a) || got == stamp(b)) << got;
}

// Only three-letter codes are known, in upper or lower case; a full name or an empty text gives
// nothing. The date functions replace just the month and keep day and year, and a text without a
// month comes back unchanged.
TEST(DateTexts, MonthCodesTranslate) {
    EXPECT_EQ(MonthToGerman("mar"), "M\xE4rz");
    EXPECT_EQ(MonthToFrench("FEB"), "F\xE9vr");
    EXPECT_EQ(MonthToSpanish("Jan"), "Ene");
    EXPECT_EQ(MonthToGerman("March"), "");
    EXPECT_EQ(MonthToFrench(""), "");
    EXPECT_EQ(FrenchDate("14 Dec 2026"),
              "14 D\xE9"
              "c 2026");
    EXPECT_EQ(GermanDate("01 Oct 2026"), "01 Okt 2026");
    EXPECT_EQ(SpanishDate("01 Aug 2026"), "01 Ago 2026");
    EXPECT_EQ(SpanishDate("01"), "01");
}

// Hour 0 becomes 12am and 12 stays 12pm; later hours lose 12, so 15:45 is 3:45pm. The leading zero
// goes, and seconds are kept only if they were given.
TEST(DateTexts, TwentyFourHourTimesBecomeAmPm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"15:45:00", "3:45:00pm"}, {"00:15", "12:15am"}, {"12:00:00", "12:00:00pm"},
        {"09:30", "9:30am"},       {"23:59", "11:59pm"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeToAmPm(c.in), c.out) << c.in;
}

}  // namespace
