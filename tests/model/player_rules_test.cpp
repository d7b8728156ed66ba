// The heroine's statistic rules, inventory operations and task switches, as tables.
#include <gtest/gtest.h>

#include "game/model/account.h"
#include "game/model/player.h"
#include "tests/model/model_fixture.h"

namespace {

using PlayerRulesTest = ModelFixture;

// The rows sit on the edges of the mood ranges: 76 and 100 give _MoodA, 46 and 74 give _MoodB, 45
// and below give _MoodC. Health of exactly 75 belongs to neither range beside it and gives _MoodC.
TEST_F(PlayerRulesTest, MoodFollowsHealth) {
    Player = std::make_shared<TPlayer>();
    const std::pair<int, const char*> cases[] = {{100, "_MoodA"}, {76, "_MoodA"}, {75, "_MoodC"}, {74, "_MoodB"},
                                                 {46, "_MoodB"},  {45, "_MoodC"}, {0, "_MoodC"}};
    for (const auto& [health, mood] : cases) {
        Player->Health = health;
        Player->CalculateMood(1);
        EXPECT_EQ(Player->mood, mood) << "health " << health;
    }
    // The loop ended on _MoodC, and Health 100 would give _MoodA if the mood were worked out
    // again. An unchanged mood therefore shows that the argument 3 skipped the rule.
    Player->Health = 100;
    Player->CalculateMood(3);
    EXPECT_EQ(Player->mood, "_MoodC") << "other views leave the mood alone";
    // Player is a global that ModelFixture does not release, so the test has to do it.
    Player.reset();
}

// A technical level is 100 points and a social or renown level is 10; the text shows what is left
// over, as in 250 giving level 2 and "50/100". Technical skill 0 leaves the old level standing.
// Social skill and renown below 10 are raised to 10 and written back, which gives level 1 and the
// text "10/100", unlike 20, which reads "0/100".
TEST_F(PlayerRulesTest, LevelsAndTheirTexts) {
    struct Case {
        const char* which;
        int value;
        int level_before;
        int want_value, want_level;
        const char* want_text;
    };
    const Case cases[] = {
        {"technical", 0, 4, 0, 4, "0/100"},      {"technical", 100, 0, 100, 1, "0/100"},
        {"technical", 250, 0, 250, 2, "50/100"}, {"technical", 1000, 0, 1000, 10, "0/100"},
        {"social", 7, 5, 10, 1, "10/100"},       {"social", 15, 0, 15, 1, "5/100"},
        {"social", 20, 0, 20, 2, "0/100"},       {"social", 47, 0, 47, 4, "7/100"},
        {"renown", 3, 6, 10, 1, "10/100"},       {"renown", 100, 0, 100, 10, "0/100"},
    };
    for (const Case& c : cases) {
        TPlayer player;
        std::string text;
        int value = 0, level = 0;
        if (std::string(c.which) == "technical") {
            player.technicalskill = c.value;
            player.level = c.level_before;
            text = player.CalculateTechnicalLevel();
            value = player.technicalskill;
            level = player.level;
        } else if (std::string(c.which) == "social") {
            player.socialskill = c.value;
            player.socialLevel = c.level_before;
            text = player.CalculateSocialLevel();
            value = player.socialskill;
            level = player.socialLevel;
        } else {
            player.renown = c.value;
            player.renownlevel = c.level_before;
            text = player.CalculateRenownLevel();
            value = player.renown;
            level = player.renownlevel;
        }
        EXPECT_EQ(text, c.want_text) << c.which << " " << c.value;
        EXPECT_EQ(value, c.want_value) << c.which << " " << c.value;
        EXPECT_EQ(level, c.want_level) << c.which << " " << c.value;
    }
}

// The day's change is endurance plus outfit bonus less stress. With 50, 0 and 10 it is +40, so 50
// becomes 90. When stress is above 20 a gain counts only if it would reach 100: 60 + 20 is
// refused, 90 + 20 fills up to 100. A loss adds a sick point if health ends below 50 and otherwise
// takes one away; a change of 0 leaves both values alone.
TEST_F(PlayerRulesTest, DailyHealthRule) {
    struct Case {
        const char* what;
        int endurance, bonus, stress, health, sick;
        int want_health, want_sick;
    };
    const Case cases[] = {
        {"stress above 20 blocks a gain below the top", 50, 0, 30, 60, 5, 60, 4},
        {"a gain past the top fills up even under stress", 50, 0, 30, 90, 5, 100, 4},
        {"calm day heals", 50, 0, 10, 50, 5, 90, 4},
        {"sick points may go below 0 on a good day", 50, 0, 0, 90, 0, 100, -1},
        {"outfit endurance counts", 10, 10, 20, 50, 5, 50, 5},
        {"heavy stress hurts and sickens below 50", 50, 0, 80, 60, 5, 30, 6},
        {"heavy stress above 50 health heals sick points", 50, 0, 60, 100, 5, 90, 4},
        {"sick points stay within 0 and 100", 50, 0, 80, 40, 100, 10, 100},
        {"health never below 0", 0, 0, 100, 20, 0, 0, 1},
    };
    for (const Case& c : cases) {
        TPlayer player;
        // The bonus is written into an outfit of the wardrobe, so each row makes a new wardrobe
        // and gets no bonus from the row before.
        player.wardrobe = MakeBasicWardrobe();
        player.outfit = player.wardrobe->Items[0];
        player.outfit->endurancebonus = c.bonus;
        player.endurance = c.endurance;
        player.stress = c.stress;
        player.Health = c.health;
        player.sickpoints = c.sick;
        player.CalculateHealth();
        EXPECT_EQ(player.Health, c.want_health) << c.what;
        EXPECT_EQ(player.sickpoints, c.want_sick) << c.what;
    }
}

// Each statistic is driven past both of its ends to show that it is held there. The outfit's
// stress value is added to the work stress: 95 + 15 - 5 = 105 is held at 100, and 0 + 2 - 5 = -3
// is held at 0.
TEST_F(PlayerRulesTest, InspirationStressAndPersonality) {
    TPlayer player;
    player.wardrobe = MakeBasicWardrobe();
    player.outfit = player.wardrobe->Items[2];  // the smock: stress -5
    player.maxinspiration = 100;
    player.baseinspiration = 25;
    player.stress = 40;
    player.inspiration = 10;
    player.CalculateInspiration();
    EXPECT_EQ(player.inspiration, 0) << "held at 0";
    player.stress = 0;
    player.inspiration = 90;
    player.CalculateInspiration();
    EXPECT_EQ(player.inspiration, 100) << "held at the maximum";
    player.workstress = 15;
    player.stress = 95;
    player.CalculateWorkStress();
    EXPECT_EQ(player.stress, 100);
    player.stress = 0;
    player.workstress = 2;
    player.CalculateWorkStress();
    EXPECT_EQ(player.stress, 0) << "a calming outfit cannot take stress below 0";
    player.socialstress = 200;
    player.CalculateSocialStress();
    EXPECT_EQ(player.stress, 100);

    player.outfit = player.wardrobe->Items[0];  // work clothes: social +5
    // The bonus is one for every ten points of social skill plus the outfit's 5, so 47 gives 4 + 5
    // = 9. Skill 0 gives just the 5, so the lowest value of 10 used for levels does not apply
    // here.
    player.socialskill = 47;
    EXPECT_EQ(player.PersonalityBonus(), 9);
    player.socialskill = 0;
    EXPECT_EQ(player.PersonalityBonus(), 5);
}

// Having an item means that it is filed under its name, not that its count is above 0. The first
// Tea keeps its count of 0, and the second raises it to 1, so code that tests count would miss an
// item she holds.
TEST_F(PlayerRulesTest, InventoryHoldsEveryItemWhateverItsCount) {
    TPlayer player;
    auto tea = std::make_shared<TItem>();
    tea->name = "Tea";
    player.AddItem(tea);
    EXPECT_EQ(player.HasItem("Tea"), 1);
    EXPECT_EQ(player.FindItem("Tea")->count, 0) << "the object itself goes in";
    player.AddItem(CopyItem(tea));
    EXPECT_EQ(player.FindItem("Tea")->count, 1) << "a second one raises the count";
    EXPECT_EQ(player.HasItem("Coffee"), 0);
}

// CopyTask drops what was worked out for one offer or reply, such as rating, job class and icons,
// but keeps progress, pending state, wait and rewards. Code that needs a job class on a copy must
// set it afterwards.
TEST_F(PlayerRulesTest, CopiesLeaveOutWhatBelongsToOneOffer) {
    auto task = std::make_shared<TTask>();
    task->name = "Job";
    task->icon_addy = "icon";
    task->rating = "Super Easy";
    task->jobclass = TTask::PREMIUM;
    task->responseiconname = "reply";
    task->moderatorintervened = 1;
    task->playershortcoming = "too slow";
    task->pointstaken = 12.5f;
    task->ispending = 1;
    task->responsewait = 3;
    task->rewarditems[1][4] = "Tea";
    auto copy = CopyTask(task);
    EXPECT_EQ(copy->icon_addy, "");
    EXPECT_EQ(copy->rating, "");
    EXPECT_EQ(copy->jobclass, 0);
    EXPECT_EQ(copy->responseiconname, "");
    EXPECT_EQ(copy->moderatorintervened, 0);
    EXPECT_EQ(copy->playershortcoming, "");
    EXPECT_FLOAT_EQ(copy->pointstaken, 12.5f);
    EXPECT_EQ(copy->ispending, 1);
    EXPECT_EQ(copy->responsewait, 3);
    EXPECT_EQ(copy->rewarditems[1][4], "Tea");
    // Changing the copy must not reach the source, so the reward table has to be copied by value
    // and not shared.
    copy->rewarditems[1][4] = "Coffee";
    EXPECT_EQ(task->rewarditems[1][4], "Tea");

    auto item = std::make_shared<TItem>();
    item->saleschance = 40;
    item->count = 3;
    EXPECT_EQ(CopyItem(item)->saleschance, 0);
    EXPECT_EQ(CopyItem(item)->count, 3);
}

// Activate and Deactivate take the kind of switch as a code. Starting work saves the days, and
// stopping it restores them, clears the points and sets the turns to two a day: 5 days give 10
// turns.
TEST_F(PlayerRulesTest, TaskSwitches) {
    TTask task;
    task.daystocomplete = 5;
    task.Activate(TTask::CURRENT);
    EXPECT_EQ(task.isworkingon, 1);
    EXPECT_EQ(task.copydaystocomplete, 5);
    task.daystocomplete = 3;  // two days of work
    task.pointstaken = 80.0f;
    task.Deactivate(TTask::CURRENT);
    EXPECT_EQ(task.isworkingon, 0);
    EXPECT_EQ(task.daystocomplete, 5);
    EXPECT_EQ(task.turnstocomplete, 10);
    EXPECT_FLOAT_EQ(task.pointstaken, 0.0f);

    // Withdrawing an application clears the wait, the arrival time and the moderator mark along
    // with the pending state, so a later application starts counting from 0.
    task.Activate(TTask::PENDING);
    task.responsewait = 2;
    task.responsearrivetime = 4;
    task.moderatorintervened = 1;
    EXPECT_EQ(task.ispending, 1);
    task.Deactivate(TTask::PENDING);
    EXPECT_EQ(
        (std::array<int, 4>{task.ispending, task.responsewait, task.responsearrivetime, task.moderatorintervened}),
        (std::array<int, 4>{0, 0, 0, 0}));

    task.Activate(TTask::PERSONAL);
    EXPECT_EQ(task.active, 1);
    EXPECT_EQ(task.selectable, 1);
    task.Deactivate(TTask::PERSONAL);
    EXPECT_EQ(task.selectable, 0);
    EXPECT_EQ(task.active, 1) << "a project stays active when it can no longer be chosen";

    // BASIC has no switch of its own and 99 is no known code; both calls must return without
    // changing any of the four states.
    TTask untouched;
    untouched.Activate(TTask::BASIC);
    untouched.Deactivate(99);
    EXPECT_EQ(untouched.isworkingon + untouched.ispending + untouched.active + untouched.selectable, 0);
}

// Accounts are filed by title, so a second entry for cash replaces the first: the amount is 30,
// not 80. A caller that wants a running sum has to add it up before the call.
TEST_F(PlayerRulesTest, JournalKeepsOneAccountPerTitle) {
    auto journal = TJournal::Create("Sales");
    journal->AddAccount(TPlayer::CASHCODE, 50);
    journal->AddAccount(TPlayer::CASHCODE, 30);
    EXPECT_EQ(journal->Title, "Sales");
    ASSERT_EQ(journal->accounts.size(), 1u);
    EXPECT_EQ(journal->accounts.at("CASH")->amount, 30);
}

}  // namespace
