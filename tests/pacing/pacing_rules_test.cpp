// The pacing player's own rules on small cases: how a story key serves an aim, what a page's
// commands do, and the report's verdict on a handful of made-up games.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "tests/pacing/pacing_aims.h"
#include "tests/pacing/pacing_pages.h"
#include "tests/pacing/pacing_record.h"

namespace pacing {
namespace {

// Each row gives what she holds, what a page would add and the sign expected: 1 serves the aim, -1
// spoils it, 0 leaves it alone. The sum is what counts for a ranged key: 4 + 1 = 5 is neutral
// where 5 + 1 = 6 spoils. Several items are repeated under another aim to show that the worth
// belongs to the pair and not to the item.
TEST(PacingRules, KeysServeOrSpoilTheirAim) {
    struct Case {
        const char* ending;  // "" for the player's own way
        const char* item;
        int count, amount, worth;
    } const cases[] = {
        {"Ending_Generic04", "New to Gallery", 2, 1, 1},   // below G 4: wanted
        {"Ending_Generic04", "New to Gallery", 4, 1, 0},   // 5 is still the row
        {"Ending_Generic04", "New to Gallery", 5, 1, -1},  // 6 leaves it
        {"Ending_Generic01", "Comic - NAMED", 0, 1, -1},   // no K
        {"Ending_Generic02", "Comic - NAMED", 0, 1, 1},
        {"Ending_Generic03", "Player_Story", 1, 1, -1},  // P below 2
        {"Ending_Generic12", "Player_Story", 1, 1, 1},
        {"Ending_Tobias01", "Play Perfect Ending - Tobias", 0, 1, 1},
        {"Ending_Tobias01", "Play Perfect Ending - Harly", 0, 1, -1},
        {"Ending_Tobias01", "Tobias - Ending Declined", 0, 1, -1},
        {"Ending_Generic09", "Tobias - Ending Declined", 0, 1, 0},
        {"Ending_Generic09", "Tobias - Counter", 2, 1, 1},  // the way to F
        {"Ending_Generic01", "Tobias - Counter", 2, 1, 0},
        {"", "Play Perfect Ending - Isolde", 0, 1, 1},  // her own way takes what comes
        {"", "Comic - NAMED", 0, 1, 1},
        {"Ending_Generic05", "Comic - NAMED", 0, 0, 0},  // nothing given, nothing judged
    };
    for (const Case& c : cases) {
        // The result of AimFor is dereferenced at once, so a named ending in the table must be one
        // that has an aim.
        const Aim aim = *c.ending ? *AimFor(c.ending) : OwnWay();
        EXPECT_EQ(KeyWorth(aim, c.item, c.count, c.amount), c.worth) << c.ending << " / " << c.item << " " << c.count;
    }
}

TEST(PacingRules, EveryEndingHasItsAim) {
    int aims = 0;
    for (const Aim& aim : EndingAims()) {
        // Compares addresses: the lookup must return the very entry of the list, so two entries
        // under one ending name would fail here.
        EXPECT_EQ(AimFor(aim.ending), &aim);
        EXPECT_LE(aim.gmin, aim.gmax) << aim.ending;
        ++aims;
    }
    // Catches an ending dropped from or added to the list; the number has to change along with it.
    EXPECT_EQ(aims, 16);
}

// Money joins the command and the page's reward, -40 + 15 = -25. The 30s in the SELL command are
// not in that sum; the command counts as one sale. Items are collected across both speakers' lines
// in order, and BLACK adds none.
TEST(PacingRules, APageIsReadForItsItemsMoneySalesAndStress) {
    TDIF_File page;
    page.Speakers_Lines[0] = "&MONEY -40&&ADDITEM New to Gallery,1&&BLACK&";
    page.Speakers_Lines[1] = "&SELL Token - C Grade,30,30&&ADDITEM Pause - Museum,1&";
    page.rewardmoney = 15;
    page.rewardstats[3] = -5;
    const PageEffects effects = EffectsOf(page);
    // Stops the test here on a wrong count, since the lines below index both items.
    ASSERT_EQ(effects.items.size(), 2u);
    EXPECT_EQ(effects.items[0].first, "New to Gallery");
    EXPECT_EQ(effects.items[0].second, 1);
    EXPECT_EQ(effects.items[1].first, "Pause - Museum");
    EXPECT_EQ(effects.money, -25);
    EXPECT_EQ(effects.sales, 1);
    EXPECT_EQ(effects.stress, -5);
}

// A won of 0 makes a lost game of 250 days with no ending, whatever ending is passed. With the aim
// left out, the game counts as the player's own way.
GameRecord Game(unsigned seed, int won, const std::string& aim = "", const std::string& ending = "Ending_Generic01") {
    GameRecord record;
    record.seed = seed;
    record.aim = aim;
    record.won = won;
    record.days = won ? won : 250;
    record.ending = won ? ending : "";
    record.money = {{7, 500}, {10, 900}};
    record.turns = {{"job", 40}, {"sleep", 20}};
    return record;
}

// Each failing case breaks one rule, so one fault is expected. The medians are 120, 70, 181, never
// and 120, against a band of 75 to 180; 181 is the first day past it.
TEST(PacingRules, TheReportChecksTheMedianWinAndEveryAim) {
    struct Case {
        std::vector<int> wins;  // 0: never won
        bool aimReached;
        size_t faults;
    } const cases[] = {
        {{100, 120, 140}, true, 0},  {{60, 70, 74}, true, 1},  // too fast
        {{170, 181, 200}, true, 1},                            // too slow
        {{100, 0, 0}, true, 1},                                // the median game never won
        {{100, 120, 140}, false, 1},                           // the aimed ending missed
    };
    for (const Case& c : cases) {
        std::vector<GameRecord> records;
        unsigned seed = 1;
        for (const int won : c.wins) records.push_back(Game(seed++, won));
        // Its aim keeps this game out of the median. Day 130 is within the band's last day, so
        // only the ending it opened decides whether the aim was reached.
        records.push_back(Game(99, 130, "Ending_Generic05", c.aimReached ? "Ending_Generic05" : "Ending_Generic04"));
        const Verdict verdict = Judge(records, {"Ending_Generic05"});
        EXPECT_EQ(verdict.faults.size(), c.faults) << verdict.report;
    }
}

// Covers what the format could lose: a negative sum, a problem text with spaces, and a lost game
// whose empty ending is written as "-".
TEST(PacingRules, RecordsReadBackAsWritten) {
    GameRecord record = Game(7, 123, "Ending_Isolde01", "Ending_Isolde01");
    record.earned = {{"job", 40000}, {"visit", -300}};
    record.premium = 20;
    record.problems = {"seed 7: something went wrong"};
    const std::string path = ::testing::TempDir() + "pacing-records.txt";
    ASSERT_TRUE(WriteRecords({record, Game(8, 0)}, path));
    std::vector<GameRecord> back;
    ASSERT_TRUE(ReadRecords(path, back));
    ASSERT_EQ(back.size(), 2u);
    // Comparing the formatted text checks all the written fields at once, problems included.
    EXPECT_EQ(FormatRecord(back[0]), FormatRecord(record));
    EXPECT_EQ(back[1].won, 0);
    EXPECT_EQ(back[1].ending, "");
    std::remove(path.c_str());
}

// The inputs are unsorted on purpose of the order test: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives
// 2. The last line is the case Judge reads as a median game that never won.
TEST(PacingRules, MedianTakesTheLowerMiddle) {
    EXPECT_EQ(Median({}), 0);
    EXPECT_EQ(Median({5}), 5);
    EXPECT_EQ(Median({9, 1, 5}), 5);
    EXPECT_EQ(Median({4, 1, 3, 2}), 2);
    EXPECT_EQ(Median({100, INT_MAX, INT_MAX}), INT_MAX);
}

}  // namespace
}  // namespace pacing
