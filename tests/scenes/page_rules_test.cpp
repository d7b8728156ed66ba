// The rules of page numbers: the comparison rule, choice conditions, rewards, the scans that pick
// the page opening a visit, renown ranges and the story items the commands recognise.
#include "game/scenes/page_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "game/model/dif_file.h"
#include "game/model/game_time.h"
#include "game/model/item.h"
#include "game/model/player.h"

namespace {

// Stores the item in the inventory under its name, replacing an entry of that name, and returns
// the same shared object. A test can therefore keep the pointer and read the count after the rules
// have changed it through the player.
std::shared_ptr<TItem> Held(TPlayer& player, const std::string& name, std::int32_t count, std::int32_t max = 999) {
    auto item = std::make_shared<TItem>();
    item->name = name;
    item->count = count;
    item->maxcount = max;
    player.inventory[name] = item;
    return item;
}

// The known starting point for the rows below, which sit just on either side of these figures:
// social skill 30 passes "at least 30" and fails "at least 31". The figures set here are not
// negative, because an entry of 0 in a choice condition still asks for 0 or more.
TPlayer Heroine() {
    TPlayer player;
    player.money = 100;
    player.technicalskill = 200;
    player.socialskill = 30;
    player.Health = 80;
    player.stress = 20;
    player.inspiration = 40;
    player.renown = 50;
    return player;
}

// A page that opens a visit at any time on any day.
TDIF_File AnyTimePage() {
    // 2 is the time of day that matches every turn and 7 the weekday that matches every day, so a
    // row of the opening scan fails only through the requirement it sets itself.
    TDIF_File page;
    page.reqTOD = 2;
    page.reqDOW = 7;
    return page;
}

// One required number carries three rules. From 0 to 999 it asks for at least that much, from 1000
// up for exactly the number less 1000, and below 0 for at most its size without the sign. The
// separate flag turns a plain number into an upper limit.
TEST(ComparisonRule, AtLeastExactlyAndAtMost) {
    struct Row {
        std::int32_t required, actual;
        bool atmost, passes;
    };
    // Worked values: 1001 asks for exactly 1, so 1 passes and 2 fails; -3 asks for at most 3, so 3
    // passes and 4 fails. 999 is the last plain minimum. INT_MIN has no positive counterpart in 32
    // bits, yet it must still act as an upper limit that even INT_MAX meets.
    const Row rows[] = {
        {0, 0, false, true},       {0, -1, false, false},   {5, 5, false, true},        {5, 4, false, false},
        {1000, 0, false, true},    {1000, 1, false, false}, {1001, 1, false, true},     {1001, 2, false, false},
        {-3, 3, false, true},      {-3, 4, false, false},   {-1500, 1500, false, true}, {-1500, 500, false, true},
        {999, 999, false, true},   {7, 7, true, true},      {7, 8, true, false},        {INT_MIN, INT_MAX, false, true},
        {INT_MIN, 0, false, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CheckValues(row.required, row.actual, row.atmost), row.passes)
            << row.required << " against " << row.actual << (row.atmost ? " (at most)" : "");
    }
}

// Each row changes a fresh page and heroine, then asks about choice 0. The first index of the
// page's condition arrays is the choice, the second the entry within it.
TEST(ChoiceCondition, MoneyItemsAndStatistics) {
    struct Row {
        const char* what;
        // A lambda that captures nothing converts to a plain function pointer, so every row must
        // work through its parameters alone.
        void (*set)(TDIF_File&, TPlayer&);
        bool qualifies;
    };
    const Row rows[] = {
        {"nothing asked", [](TDIF_File&, TPlayer&) {}, true},
        {"money 25 with 24",
         [](TDIF_File& p, TPlayer& h) {
             // The limit itself counts as enough: 24 fails here and 25 passes in the next row.
             p.ifmoney[0] = 25;
             h.money = 24;
         },
         false},
        {"money 25 with 25",
         [](TDIF_File& p, TPlayer& h) {
             p.ifmoney[0] = 25;
             h.money = 25;
         },
         true},
        {"item exactly 0, held 0",
         [](TDIF_File& p, TPlayer& h) {
             p.ifitem[0][1] = "Key";
             // 1000 means exactly 0. An inventory entry with count 0 satisfies it, while the next
             // row shows that an item missing from the inventory fails the same condition.
             p.ifitemamount[0][1] = 1000;
             Held(h, "Key", 0);
         },
         true},
        {"item exactly 0, not in the inventory",
         [](TDIF_File& p, TPlayer&) {
             p.ifitem[0][1] = "Key";
             p.ifitemamount[0][1] = 1000;
         },
         false},
        {"item at least 2, held 1",
         [](TDIF_File& p, TPlayer& h) {
             // The item sits in entry 4 with the entries before it left alone, so the check has to
             // look past them to find it.
             p.ifitem[0][4] = "Key";
             p.ifitemamount[0][4] = 2;
             Held(h, "Key", 1);
         },
         false},
        {"social at least 30", [](TDIF_File& p, TPlayer&) { p.ifstat[0][1] = 30; }, true},
        {"social at least 31", [](TDIF_File& p, TPlayer&) { p.ifstat[0][1] = 31; }, false},
        {"stress at most 19", [](TDIF_File& p, TPlayer&) { p.ifstat[0][3] = -19; }, false},
        {"renown exactly 50", [](TDIF_File& p, TPlayer&) { p.ifstat[0][7] = 1050; }, true},
        {"entries that name no statistic",
         [](TDIF_File& p, TPlayer&) {
             // Entries 4 and 9 belong to no statistic and must be ignored. Were 9999 applied, it
             // would ask for exactly 8999 and the choice would fail.
             p.ifstat[0][4] = 9999;
             p.ifstat[0][9] = 5;
         },
         true},
        {"a statistic below 0 fails an entry of 0", [](TDIF_File&, TPlayer& h) { h.inspiration = -1; }, false},
    };
    for (const Row& row : rows) {
        // Page and heroine are built anew for each row, so no condition or inventory item carries
        // over to the next.
        TDIF_File page;
        TPlayer heroine = Heroine();
        row.set(page, heroine);
        EXPECT_EQ(ChoiceQualifies(page, 0, heroine), row.qualifies) << row.what;
    }
    TDIF_File page;
    // Choices are counted from 0, so index 4 is one past the last. It has to give false even
    // though the page asks for nothing.
    EXPECT_FALSE(ChoiceQualifies(page, 4, Heroine())) << "there is no fifth choice";
}

// A reward adds signed amounts and then holds each result within its limits. One call covers both
// ends: falling below a minimum, rising above a maximum, and entries that must change nothing.
TEST(PageReward, MoneyItemsAndStatisticsWithinTheirLimits) {
    TPlayer heroine = Heroine();
    // The limits are placed so that the rewards overshoot them: technical 200 + 100 would be 300
    // but stops at 250, social 12 - 5 would be 7 but stops at 10, and renown 95 + 10 stops at 100.
    heroine.maxtechnicalskill = 250;
    heroine.socialskill = 12;
    heroine.renown = 95;
    // Few goes from 3 by -5 and must stop at 0; Single goes from 0 by 5 and must stop at its own
    // maximum of 1.
    auto few = Held(heroine, "Few", 3);
    auto single = Held(heroine, "Single", 0, 1);
    TDIF_File page;
    page.rewardmoney = -30;
    page.rewarditem[0] = "Few";
    page.rewarditembonus[0] = -5;
    page.rewarditem[1] = "Single";
    page.rewarditembonus[1] = 5;
    // A reward for an item she has no entry for is dropped; it must not create the entry.
    page.rewarditem[2] = "Not Held";
    page.rewarditembonus[2] = 5;
    page.rewardstats[0] = 100;  // technical above its maximum
    page.rewardstats[1] = -5;   // social below 10
    page.rewardstats[3] = -50;  // stress below 0
    page.rewardstats[7] = 10;   // renown above 100
    page.rewardstats[4] = 77;   // names nothing
    GivePageReward(page, heroine);
    EXPECT_EQ(heroine.money, 70);
    // Read through the pointers Held returned, which share the items in the inventory.
    EXPECT_EQ(few->count, 0);
    EXPECT_EQ(single->count, 1);
    EXPECT_FALSE(heroine.FindItem("Not Held"));
    EXPECT_EQ(heroine.technicalskill, 250);
    EXPECT_EQ(heroine.level, 2) << "the technical level is recomputed";
    EXPECT_EQ(heroine.socialskill, 10);
    EXPECT_EQ(heroine.stress, 0);
    EXPECT_EQ(heroine.renown, 100);

    // INT_MAX - 1 plus 50 does not fit in 32 bits, so the sum must stop at INT_MAX instead of
    // wrapping to a negative amount.
    heroine.money = INT_MAX - 1;
    page.rewardmoney = 50;
    GivePageReward(page, heroine);
    EXPECT_EQ(heroine.money, INT_MAX) << "money saturates";
}

// The form selects between variants of the same scan. Museum and library read the money entry as a
// minimum, the phone reads it as a maximum. The library skips a statistic entry of 0, where the
// museum asks for 0 or more.
TEST(OpeningScan, TimeWeekdayOccurrenceYearMoneyAndEntries) {
    struct Row {
        const char* what;
        OpeningScanForm form;
        void (*set)(TDIF_File&, TPlayer&, TGameTime&);
        bool opens;
    };
    using F = OpeningScanForm;
    const Row rows[] = {
        {"any time, any day", F::Museum, [](TDIF_File&, TPlayer&, TGameTime&) {}, true},
        {"by day at night", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             // 0 asks for day, which covers turns 0 and 1, and 1 asks for night, which is turn 2.
             p.reqTOD = 0;
             t.onturn = 2;
         },
         false},
        {"by day in the afternoon", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqTOD = 0;
             t.onturn = 1;
         },
         true},
        {"at night at night", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqTOD = 1;
             t.onturn = 2;
         },
         true},
        {"at night in the morning", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqTOD = 1;
             t.onturn = 0;
         },
         false},
        {"Monday only, on Monday", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             // Weekdays count from Sunday as 0, so 1 is Monday both in the page and in the clock.
             p.reqDOW = 1;
             t.dwe = 1;
         },
         true},
        {"Monday only, on Tuesday", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqDOW = 1;
             t.dwe = 2;
         },
         false},
        {"not Monday, on Monday", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqDOW = 1;
             // 1 here turns the weekday requirement round: the page opens on every day but the one
             // named.
             p.reqDOWI = 1;
             t.dwe = 1;
         },
         false},
        {"not Monday, on Sunday", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqDOW = 1;
             p.reqDOWI = 1;
             t.dwe = 0;
         },
         true},
        {"the second Tuesday", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqDOW = 2;
             // 2 asks for the second such weekday, which is compared with the clock's own count
             // for that day, here tuenum. The right weekday with a count of 3 is refused.
             p.reqDOWI = 2;
             t.dwe = 2;
             t.tuenum = 2;
         },
         true},
        {"the second Tuesday on the third", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqDOW = 2;
             p.reqDOWI = 2;
             t.dwe = 2;
             t.tuenum = 3;
         },
         false},
        {"year 2 in year 0", F::Museum, [](TDIF_File& p, TPlayer&, TGameTime&) { p.reqYOGI = 2; }, false},
        {"year 2 in year 2", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime& t) {
             p.reqYOGI = 2;
             t.year = 2;
         },
         true},
        {"money at least 200 with 100", F::Museum, [](TDIF_File& p, TPlayer&, TGameTime&) { p.requirementmoney = 200; },
         false},
        {"no money asked, in debt", F::Museum, [](TDIF_File&, TPlayer& h, TGameTime&) { h.money = -30; }, true},
        {"library: no money asked, in debt", F::Library, [](TDIF_File&, TPlayer& h, TGameTime&) { h.money = -30; },
         true},
        {"money at least 1, in debt", F::Museum,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             // Only a non-zero amount is checked. With -30 a requirement of 0 still opens, as the
             // two rows before show, while 1 does not.
             p.requirementmoney = 1;
             h.money = -30;
         },
         false},
        {"phone: money at most 99 with 100", F::Phone,
         [](TDIF_File& p, TPlayer&, TGameTime&) { p.requirementmoney = 99; }, false},
        {"phone: money at most 100 with 100", F::Phone,
         [](TDIF_File& p, TPlayer&, TGameTime&) { p.requirementmoney = 100; }, true},
        {"item not held, even asking for none", F::Museum,
         [](TDIF_File& p, TPlayer&, TGameTime&) {
             p.requirementitem[3] = "Key";
             // 1000 asks for exactly none, yet the scan still needs an inventory entry to compare
             // with.
             p.requirementitembonus[3] = 1000;
         },
         false},
        {"item exactly one", F::Museum,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             p.requirementitem[3] = "Key";
             p.requirementitembonus[3] = 1001;
             Held(h, "Key", 1);
         },
         true},
        {"item at most one with two", F::Museum,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             p.requirementitem[3] = "Key";
             // A negative amount is an upper limit, so -1 allows at most one and the two she holds
             // fail.
             p.requirementitembonus[3] = -1;
             Held(h, "Key", 2);
         },
         false},
        {"library: a zero entry is skipped", F::Library, [](TDIF_File&, TPlayer& h, TGameTime&) { h.inspiration = -1; },
         true},
        {"museum: a zero entry asks for 0 or more", F::Museum,
         [](TDIF_File&, TPlayer& h, TGameTime&) { h.inspiration = -1; }, false},
        {"statistic at least 40 with 30", F::Library,
         [](TDIF_File& p, TPlayer&, TGameTime&) { p.requirementstats[1] = 40; }, false},
        {"phone: renown levels 4 to 6 at level 5", F::Phone,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             // The phone reads this entry as a range of renown levels and compares it with
             // renownlevel, not with the renown of 50 that Heroine sets.
             p.requirementstats[7] = 46;
             h.renownlevel = 5;
         },
         true},
        {"phone: renown levels 4 to 6 at level 7", F::Phone,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             p.requirementstats[7] = 46;
             h.renownlevel = 7;
         },
         false},
        {"phone: renown levels 5 to 10 at level 10", F::Phone,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             p.requirementstats[7] = 510;
             h.renownlevel = 10;
         },
         true},
        {"phone: a one-digit range never matches", F::Phone,
         [](TDIF_File& p, TPlayer& h, TGameTime&) {
             // One digit gives no upper level, so the range is invalid and matches nobody, not
             // even level 5.
             p.requirementstats[7] = 5;
             h.renownlevel = 5;
         },
         false},
    };
    for (const Row& row : rows) {
        TDIF_File page = AnyTimePage();
        TPlayer heroine = Heroine();
        TGameTime time;
        // Runs after AnyTimePage, so a row's own settings replace the open time and weekday.
        row.set(page, heroine, time);
        EXPECT_EQ(PageOpensVisit(page, row.form, heroine, time), row.opens) << row.what;
    }
}

// The first digit is the lowest level and the remaining digits are the highest: 46 gives 4 to 6,
// 510 gives 5 to 10. Numbers below 10, negative ones included, give no range. INT_MAX splits into
// 2 and 147483647, so no upper bound is placed on the second part.
TEST(RenownRange, DigitsGiveTheLowestAndHighestLevel) {
    struct Row {
        std::int32_t entry;
        bool valid;
        std::int32_t min, max;
    };
    const Row rows[] = {{46, true, 4, 6}, {510, true, 5, 10}, {110, true, 1, 10}, {23, true, 2, 3},
                        {5, false, 0, 0}, {0, false, 0, 0},   {-46, false, 0, 0}, {INT_MAX, true, 2, 147483647}};
    for (const Row& row : rows) {
        const TRenownRange range = ExtractRenownRange(row.entry);
        EXPECT_EQ(range.valid, row.valid) << row.entry;
        // Limits are compared only for a valid range; the zeros in the other rows go unchecked.
        if (row.valid) {
            EXPECT_EQ(range.min, row.min) << row.entry;
            EXPECT_EQ(range.max, row.max) << row.entry;
        }
    }
}

// Names are matched by exact spelling. Case counts, as does an added character or a missing space,
// so renaming an item in the data means changing these rules too.
TEST(StoryItems, SellablesKeysAndComics) {
    for (const char* name :
         {"Comic Prints - A", "Token - Crafts", "Token - A Grade", "Token - B Grade", "Token - C Grade"}) {
        EXPECT_TRUE(IsSellableItem(name)) << name;
    }
    EXPECT_FALSE(IsSellableItem("Comic Book"));
    EXPECT_FALSE(IsSellableItem("token - c grade"));
    EXPECT_TRUE(IsMasterpieceKey("Unlock Masterpiece"));
    EXPECT_FALSE(IsMasterpieceKey("Unlock Masterpiece!"));
    EXPECT_TRUE(IsAGradePaintingKey("Unlock A grade Oils"));
    EXPECT_FALSE(IsAGradePaintingKey("Unlock A gradeOils"));
    // The project name comes back as a C string, so its characters are compared, not its address.
    // An item without a project gives a null pointer, which callers must test for before using it.
    EXPECT_STREQ(ComicProjectOf("Comic - TYPE C"), "Call Me Ninja #2 of 6");
    EXPECT_EQ(ComicProjectOf("Comic - NAMED"), nullptr);
}

}  // namespace
