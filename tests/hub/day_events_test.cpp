// The hub's day events on arrival (the mail check, the phone countdown) and the penalty for
// giving up a job, on the real start-up and loading.
#include "tests/hub/hub_fixture.h"

#include <string>
#include <vector>

#include <cstdio>
#include "game/hub/announcement_dialog.h"
#include "game/hub/phone_call_dialog.h"
#include "game/model/catalogues.h"
#include "game/model/dialog_directory.h"
#include "game/model/item.h"

namespace {

// A reply is due once the wait has reached the arrival time: 3 of 3 is due, 2 of 3 is one short.
std::shared_ptr<TTask> Reply(const std::string& name, bool due) {
    auto job = std::make_shared<TTask>();
    job->name = name;
    job->ispending = 1;
    job->responsearrivetime = 3;
    job->responsewait = due ? 3 : 2;
    return job;
}

// A missed job that is still being worked on. The tests put it in Player->tasks, whereas replies
// go in Player->jobapplications; the mail check reads both.
std::shared_ptr<TTask> Failure(const std::string& name) {
    auto job = std::make_shared<TTask>();
    job->name = name;
    job->resulttype = TTask::RESULT_MISSED;
    job->isworkingon = 1;
    return job;
}

// ---- the mail check ----

TEST_F(HubTest, TheMailCollectsRepliesInTheMorningAndFailuresAlways) {
    struct Case {
        const char* what;
        int onturn;
        std::int16_t stale_count;
        std::vector<std::string> letters;
    };
    // Turn 0 is the morning. "E not yet" appears in no row because its wait is one short, and a
    // starting count of 7 must give way to the real number of letters.
    const std::vector<Case> cases = {
        {"morning: replies first, each group in name order", 0, 0, {"B reply", "D reply", "A failure", "C failure"}},
        {"afternoon: only the failures", 1, 0, {"A failure", "C failure"}},
        {"night: only the failures", 2, 0, {"A failure", "C failure"}},
        {"a stale count leaves no holes", 0, 7, {"B reply", "D reply", "A failure", "C failure"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player->jobapplications.clear();
        Player->tasks.clear();
        // Inserted out of order on purpose, so that the sorted result cannot come from the order
        // of insertion.
        for (auto job : {Reply("D reply", true), Reply("B reply", true), Reply("E not yet", false)}) {
            Player->jobapplications[job->name] = job;
        }
        for (auto job : {Failure("C failure"), Failure("A failure")}) Player->tasks[job->name] = job;
        GameTime->onturn = static_cast<std::uint16_t>(c.onturn);
        Player->totalunreadresponses = c.stale_count;
        // Without this the dialog opened by the previous row would satisfy the checks at the end.
        Hub().AnnouncementDialog.reset();
        Hub().announcementdialogrunning = 0;
        Hub().CheckJobApplicationsAndDeadLines();
        // Compares the whole list, so an extra, missing or blank letter fails as well as a wrong
        // order.
        EXPECT_EQ(Player->readingapplicationmessage, c.letters);
        EXPECT_EQ(Player->totalunreadresponses, static_cast<std::int16_t>(c.letters.size()));
        EXPECT_EQ(Player->aei, 0);
        EXPECT_TRUE(Hub().AnnouncementDialog);
        EXPECT_EQ(Hub().announcementdialogrunning, TMainScreen::MAIL_OPEN);
    }
}

TEST_F(HubTest, NothingDueOpensNoMail) {
    Player->jobapplications["E not yet"] = Reply("E not yet", false);
    Player->totalunreadresponses = 4;
    Hub().CheckJobApplicationsAndDeadLines();
    EXPECT_FALSE(Hub().AnnouncementDialog);
    // The old count of 4 must be cleared even when no letter is found.
    EXPECT_EQ(Player->totalunreadresponses, 0);
}

TEST_F(HubTest, ABatchOfOneHundredAndFiftyLettersIsCollectedWhole) {
    for (int i = 0; i < 150; ++i) {
        char name[16];
        // Padding to three digits makes name order equal number order. Unpadded, "Job 99" would
        // sort after "Job 149" and the check of the last letter would fail.
        std::snprintf(name, sizeof name, "Job %03d", i);
        Player->tasks[name] = Failure(name);
    }
    Hub().CheckJobApplicationsAndDeadLines();
    // Stops the test on a wrong size, since calling back() on an empty list is undefined.
    ASSERT_EQ(Player->readingapplicationmessage.size(), 150u);
    EXPECT_EQ(Player->readingapplicationmessage.back(), "Job 149");
    EXPECT_EQ(Player->totalunreadresponses, 150);
}

// ---- the phone ----

TEST_F(HubTest, ADueCallDrawsTheNextCountdownByRenown) {
    struct Case {
        int renown;
        std::pair<int, int> days;
    };
    // The limit lies between 59 and 60: below it the next call is 14 to 25 days off, from 60 on 7
    // to 14.
    for (const Case& c : {Case{59, {14, 25}}, Case{60, {7, 14}}}) {
        SCOPED_TRACE(c.renown);
        Player->renown = c.renown;
        // A countdown below zero is what makes a call due.
        GameTime->turn = -1;
        random->int_calls.clear();
        // Queues one more than the lower bound, 15 or 8, so that the new countdown can be told
        // from a plain minimum.
        random->PushInt(c.days.first + 1);
        Hub().CheckForPhoneCalls();
        // The countdown is drawn first; the call scan then draws its call.
        ASSERT_FALSE(random->int_calls.empty());
        EXPECT_EQ(random->int_calls.front(), c.days);
        EXPECT_EQ(GameTime->turn, c.days.first + 1);
        EXPECT_TRUE(Hub().PhoneCallDialog) << "the game's calls ring for her";
        // Removes the dialog so that the next row has to open its own.
        Hub().PhoneCallDialog.reset();
    }
}

TEST_F(HubTest, ADueCallWithoutAPageResetsTheCountdownSilently) {
    // A phone directory without a call for her.
    const auto calls = PhoneDirectory;
    // An empty directory lets the countdown run out with no call to show. The real one is kept in
    // calls and put back further down.
    PhoneDirectory = std::make_shared<TDialogDirectory>();
    GameTime->turn = -1;
    Hub().CheckForPhoneCalls();
    EXPECT_FALSE(Hub().PhoneCallDialog);
    // 14 is the lowest draw for low renown, so the countdown was set anew even though nothing
    // rang.
    EXPECT_GE(GameTime->turn, 14);
    // With the game's calls it rings.
    PhoneDirectory = calls;
    GameTime->turn = -1;
    Hub().CheckForPhoneCalls();
    EXPECT_TRUE(Hub().PhoneCallDialog);
    // A countdown still running changes nothing.
    Hub().PhoneCallDialog.reset();
    GameTime->turn = 3;
    Hub().CheckForPhoneCalls();
    // The check itself does not count down; a value that is not yet due stays as it was.
    EXPECT_EQ(GameTime->turn, 3);
    EXPECT_FALSE(Hub().PhoneCallDialog);
}

TEST_F(HubTest, ThePhoneWaitsBehindTheMailAndRingsWhenItCloses) {
    Player->tasks["A failure"] = Failure("A failure");
    GameTime->turn = -1;
    Enter();
    ASSERT_TRUE(Hub().PhoneCallDialog);
    // Both events come up on the same arrival. The call's dialog already exists but stays inactive
    // while the mail is in front.
    EXPECT_EQ(Hub().PhoneCallDialog->Active, 0);
    Ticks(50);
    EXPECT_EQ(Hub().PhoneCallDialog->doring, 0) << "silent while the mail is open";
    // The announcement and the one letter, then the close.
    for (int click = 0; click < 3 && Hub().AnnouncementDialog; ++click) {
        Ticks(120);
        ClickButton(Hub().AnnouncementDialog->Menu, Hub().AnnouncementDialog->Menu->Buttons.front()->name);
    }
    EXPECT_FALSE(Hub().AnnouncementDialog);
    ASSERT_TRUE(Hub().PhoneCallDialog);
    EXPECT_EQ(Hub().PhoneCallDialog->Active, 1);
    // Closing the mail makes the call active; the ringing is looked for after one more tick.
    Tick();
    EXPECT_NE(Hub().PhoneCallDialog->doring, 0);
}

// ---- giving up a job ----

struct PenaltyCase {
    const char* what;
    std::uint16_t jobclass;
    int money_row;
    int social_bonus;
    int renown;
    int money_after;
    int social_after;
    int renown_after;
};

TEST_F(HubTest, GivingUpAJobCostsHalfTheFailureRow) {
    // Halves are cut toward zero: -5 takes 2 from 100 and leaves 98, and -6 takes 3 from 20. The
    // premium row's -30 halves to -15, yet social skill stops at 10 instead of 5. Renown loses
    // nothing for basic, 1 for premium and 2 for professional, and 11 stops at 10.
    const PenaltyCase cases[] = {
        {"basic", TTask::BASIC, -5, -6, 30, 98, 17, 30},
        {"premium", TTask::PREMIUM, -40, -30, 30, 80, 10, 29},
        {"professional", TTask::PRO, 0, 0, 30, 100, 20, 28},
        {"professional at the floor", TTask::PRO, 0, 0, 11, 100, 20, 10},
    };
    for (const PenaltyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each row, because the penalty changes the shared player.
        Player->money = 100;
        Player->socialskill = 20;
        Player->renown = c.renown;
        // With no technical skill the scaled experience is 0, which keeps it out of this test.
        Player->technicalskill = 0;
        auto job = std::make_shared<TTask>();
        job->name = "A Job";
        job->jobclass = c.jobclass;
        // Index 1 picks the failure row of the reward tables.
        job->rewardmoney[1] = c.money_row;
        job->rewardstatbonuses[1][TPlayer::STAT_SOCIAL] = c.social_bonus;
        task = job;
        Hub().GiveFailurePenalty();
        EXPECT_EQ(Player->money, c.money_after);
        EXPECT_EQ(Player->socialskill, c.social_after);
        EXPECT_EQ(Player->renown, c.renown_after);
    }
    task.reset();
}

TEST_F(HubTest, GivingUpAJobStopsStatisticsAtTheirBoundsAndMovesItemsInFull) {
    // The halved changes of 10 overshoot from here: 3 - 10 stops at 0, 98 + 10 at 100, and 1 - 10
    // at 0.
    Player->Health = 3;
    Player->stress = 98;
    Player->inspiration = 1;
    auto item = std::make_shared<TItem>();
    item->name = "Sketchbook";
    item->count = 2;
    item->maxcount = 5;
    Player->inventory[item->name] = item;
    auto job = std::make_shared<TTask>();
    job->name = "A Job";
    job->jobclass = TTask::BASIC;
    job->rewardstatbonuses[1][TPlayer::STAT_HEALTH] = -20;
    job->rewardstatbonuses[1][TPlayer::STAT_STRESS] = 20;
    job->rewardstatbonuses[1][TPlayer::STAT_INSPIRATION] = -20;
    job->rewarditems[1][4] = "Sketchbook";
    job->rewarditemamounts[1][4] = 9;
    // An item the heroine does not hold must be passed over, not added to the inventory.
    job->rewarditems[1][5] = "Nothing Held";
    job->rewarditemamounts[1][5] = 9;
    task = job;
    Hub().GiveFailurePenalty();
    EXPECT_EQ(Player->Health, 0);
    EXPECT_EQ(Player->stress, 100);
    EXPECT_EQ(Player->inspiration, 0);
    EXPECT_EQ(item->count, 5) << "the full amount, held at the item's maximum";
    EXPECT_EQ(Player->inventory.count("Nothing Held"), 0u);
    // This direction proves that items are not halved: 5 - 9 stops at 0, while half of 9, cut to
    // 4, would leave 1.
    job->rewarditemamounts[1][4] = -9;
    Hub().GiveFailurePenalty();
    EXPECT_EQ(item->count, 0);
    task.reset();
}

TEST_F(HubTest, GivingUpAJobHalvesTheScaledExperience) {
    auto job = std::make_shared<TTask>();
    job->name = "A Job";
    job->jobclass = TTask::BASIC;
    job->hitpoints = 100;
    task = job;
    Player->technicalskill = 30;  // 3 x 100 / 30 = 10, halved to 5
    Hub().GiveFailurePenalty();
    EXPECT_EQ(job->techreward, 5);
    EXPECT_EQ(Player->technicalskill, 35);
    // Zero skill would be the divisor in the scaling, so this case has to be answered without
    // dividing.
    Player->technicalskill = 0;
    Hub().ScaleExperience();
    EXPECT_EQ(job->techreward, 0) << "no skill, no reward";
    task.reset();
}

TEST_F(HubTest, GivingUpAJobWithAFollowUpReplacesTheProject) {
    // A follow-up project of the game's own tables.
    ASSERT_FALSE(personaltaskmap->empty());
    // Takes whichever project comes first, so the test does not depend on a particular title in
    // the tables.
    const std::string follow_up = personaltaskmap->begin()->first;
    auto job = std::make_shared<TTask>();
    job->name = "A Job";
    job->jobclass = TTask::BASIC;
    // The follow-up is given by name in the failure row, and the penalty must turn that name into
    // an entry among the player's personal projects.
    job->rewardtask[1] = follow_up;
    task = job;
    Hub().GiveFailurePenalty();
    EXPECT_EQ(Player->personaltasks.count(follow_up), 1u);
    task.reset();
}

}  // namespace
