// The work result: the meter's timeline by day and by night, what leaving does and in which
// order (the work, its reward, the turn, the task's cost), and the completion reward.
#include "game/screens/work_results_screen.h"

#include <gtest/gtest.h>

#include "framework/toolkit/game_object.h"
#include "framework/toolkit/sprite.h"
#include "game/hub/main_screen.h"
#include "game/model/catalogues.h"
#include "game/model/dress.h"
#include "game/model/jobs.h"
#include "game/model/project_texts.h"
#include "game/model/task.h"
#include "tests/screens/screen_fixture.h"

namespace {

class WorkResultsTest : public ScreenTest {
protected:
    TWorkResultsScreen& Screen() { return *WorkResultsScreen; }
    // A basic job she works on, `done` of `needed` work points behind her.
    std::shared_ptr<TTask> Job(float needed, float done) {
        auto job = CopyTask(basictaskmap->begin()->second);
        job->jobclass = TTask::BASIC;
        job->hitpoints = needed;
        job->pointstaken = done;
        job->cost = 0;
        job->costcovered = 0;
        for (auto& row : job->rewarditems) row.fill("");
        for (auto& row : job->rewardstatbonuses) row.fill(0);
        job->rewardmoney.fill(0);
        job->rewardtask.fill("");
        task = job;
        Screen().bgname = "results_listings.jpg";
        return job;
    }
    // Ticks from the end of the fade-in until the screen fades out by itself.
    int TicksToLeave(int limit = 3000) {
        FinishFade();
        for (int tick = 1; tick <= limit; ++tick) {
            Tick();
            if (Game->GameFade->Active && MainScreen == Game->DestinationTScreen) return tick;
        }
        return -1;
    }
    void Leave() {
        ASSERT_TRUE(ReachScreen(MainScreen, 400));
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
    }
    // Leaves for the hub as the switch does, stopping before the hub starts: the hub reads the
    // music flag and clears it on arrival.
    void LeaveBeforeTheHub() {
        ASSERT_TRUE(MainScreen == Game->DestinationTScreen);
        FinishFade();
        Screen().Kill();
        Game->CurrentTScreen.reset();
    }
};

TEST_F(WorkResultsTest, TheMeterRunsItsStepsByDayAndByNight) {
    const struct {
        const char* what;
        int turn;
        float needed;  // in turns of work
        int ticks;     // bar 1 s, pause 0.5 s, bar 1 s, [pause, night bar, pause, catch-up,] wait 1 s
    } cases[] = {
        {"day", TGameTime::MORNING, 10.0f, 700},
        {"night", TGameTime::NIGHT, 10.0f, 1300},
        {"night, finished by the day share", TGameTime::NIGHT, 0.5f, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameTime->onturn = c.turn;
        Player->Health = Player->maxhealth;
        const int work = Player->SimulateProgress(0);
        ASSERT_GT(work, 0);
        Job(c.needed * static_cast<float>(work), 0.0f);
        Enter(WorkResultsScreen);
        EXPECT_NEAR(TicksToLeave(), c.ticks, 6);
        EXPECT_EQ(Screen().progressbarstep, TWorkResultsScreen::STEP_DONE);
        Leave();
    }
}

TEST_F(WorkResultsTest, APressMidMeterSkipsToTheEndAndStillDoesEverything) {
    GameTime->onturn = TGameTime::AFTERNOON;
    auto job = Job(1000.0f, 100.0f);
    job->cost = 40;
    const int money = Player->money;
    Enter(WorkResultsScreen);
    FinishFade();
    Ticks(120);
    Press();
    Tick();
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    EXPECT_FLOAT_EQ(Screen().progress_bar->ScaleX, Screen().finalscale) << "the main bar jumps to its end";
    LeaveBeforeTheHub();
    EXPECT_GT(job->pointstaken, 100.0f) << "the turn's work was done";
    EXPECT_EQ(GameTime->onturn, TGameTime::NIGHT);
    EXPECT_EQ(Player->money, money - 40);
    EXPECT_FALSE(MainScreen->letmusicPlay) << "the music stops after an afternoon's work";
}

TEST_F(WorkResultsTest, LeavingWorksRewardsPassesTheTurnAndChargesTheCostOnce) {
    GameTime->onturn = TGameTime::MORNING;
    auto job = Job(1.0f, 0.0f);  // finished by any turn's work
    job->cost = 100;
    job->rewardmoney[0] = 500;
    const int money = Player->money;
    Enter(WorkResultsScreen);
    FinishFade();
    Press();
    Tick();
    LeaveBeforeTheHub();
    EXPECT_EQ(Player->money, money + 500 - 100);
    EXPECT_EQ(job->costcovered, 1);
    EXPECT_EQ(GameTime->onturn, TGameTime::AFTERNOON);
    EXPECT_TRUE(MainScreen->letmusicPlay) << "a morning's work keeps the music";

    // A second turn on the same task charges nothing more.
    auto next = Job(1000.0f, 10.0f);
    next->cost = 100;
    next->costcovered = 1;
    const int before = Player->money;
    Enter(WorkResultsScreen);
    FinishFade();
    Key(platform::KEY_ESCAPE);
    Tick();
    Answer(true);
    ASSERT_TRUE(ReachScreen(TitleScreen));
    EXPECT_EQ(Player->money, before);
    EXPECT_EQ(GameTime->onturn, TGameTime::NIGHT) << "leaving for the title passes the turn too";
    EXPECT_GT(next->pointstaken, 10.0f);
}

TEST_F(WorkResultsTest, TheCompletionRewardOfEachKind) {
    struct Case {
        const char* what;
        std::uint16_t jobclass;
        const char* item;
        int stat;  // reward column
        int bonus;
        int renown, social;
        int want_renown, want_level;
    };
    const Case cases[] = {
        {"basic job below 30 renown", TTask::BASIC, "", 7, 0, 29, 0, 30, 3},
        {"basic job at 30 renown", TTask::BASIC, "", 7, 0, 30, 0, 30, 3},
        {"premium job below 70", TTask::PREMIUM, "", 7, 0, 69, 0, 70, 7},
        {"premium job at 70", TTask::PREMIUM, "", 7, 0, 70, 0, 70, 7},
        {"pro job always", TTask::PRO, "", 7, 0, 80, 0, 81, 8},
        {"social skill 65 adds one", TTask::BASIC, "", 7, 2, 40, 65, 43, 4},
        {"a project's renown is not scaled", TTask::PERSONAL, "", 7, 3, 40, 65, 43, 4},
        {"a project's renown lifts the level", TTask::PERSONAL, "", 7, 25, 45, 0, 70, 7},
        {"a project's renown stays at 10 or more", TTask::PERSONAL, "", 7, -20, 15, 0, 10, 1},
        {"a project's renown stays within the maximum", TTask::PERSONAL, "", 7, 30, 90, 0, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto job = Job(10.0f, 10.0f);
        job->jobclass = c.jobclass;
        job->rewardstatbonuses[0][c.stat] = c.bonus;
        Player->renown = c.renown;
        Player->socialskill = c.social;
        Player->renownlevel = 0;  // stale: only the reward brings it up to date
        Screen().GiveTaskReward();
        EXPECT_EQ(Player->renown, c.want_renown);
        EXPECT_EQ(Player->renownlevel, c.want_level);
    }
}

TEST_F(WorkResultsTest, StressAndInspirationColumns) {
    auto job = Job(10.0f, 10.0f);
    Player->workstress = 6;
    Player->outfit->stressbonus = -2;
    Player->outfit->inspirationbonus = 1;
    Player->stress = 50;
    Player->inspiration = 20;
    job->rewardstatbonuses[0][3] = -10;
    job->rewardstatbonuses[0][5] = 7;
    Screen().GiveTaskReward();
    EXPECT_EQ(Player->stress, 50 - (6 - 2) - 10);
    EXPECT_EQ(Player->inspiration, 20 + (5 - 1) + 7);
    // Empty columns change nothing.
    Job(10.0f, 10.0f);
    Screen().GiveTaskReward();
    EXPECT_EQ(Player->stress, 36);
    EXPECT_EQ(Player->inspiration, 31);
}

TEST_F(WorkResultsTest, RewardItemsThatUnlockThings) {
    // A dress joins the wardrobe and the task that gave it is not offered again.
    auto job = Job(10.0f, 10.0f);
    job->selectable = 1;
    job->rewarditems[0][1] = "Sun Dress";
    job->rewarditemamounts[0][1] = 5;
    Screen().GiveTaskReward();
    EXPECT_EQ(Player->FindItem("Sun Dress")->count, Player->FindItem("Sun Dress")->maxcount) << "cut to its maximum";
    EXPECT_TRUE(Player->wardrobe->Find("Sun Dress 1"));
    EXPECT_EQ(job->selectable, 0);

    // The last comic issue ends the series with its own lines.
    job = Job(10.0f, 10.0f);
    job->rewarditems[0][2] = "Issue#6";
    job->rewarditemamounts[0][2] = 1;
    Screen().GiveTaskReward();
    EXPECT_EQ(job->active, 1);
    EXPECT_EQ(job->description[0], LAST_ISSUE_LINES[0]);
    EXPECT_EQ(job->description[3], LAST_ISSUE_LINES[3]);

    // The finished book.
    job = Job(10.0f, 10.0f);
    job->description.fill("old");
    job->rewarditems[0][2] = "Book Complete";
    job->rewarditemamounts[0][2] = 1;
    Screen().GiveTaskReward();
    EXPECT_EQ(job->description[0], BOOK_COMPLETE_LINES[0]);
    EXPECT_EQ(job->description[9], "");

    // A negative amount never leaves a count below 0.
    job = Job(10.0f, 10.0f);
    job->rewarditems[0][4] = "Issue#6";
    job->rewarditemamounts[0][4] = -9;
    Screen().GiveTaskReward();
    EXPECT_EQ(Player->FindItem("Issue#6")->count, 0);
}

}  // namespace
