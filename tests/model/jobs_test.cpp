// The job market and the work arithmetic: offers, rating, reply waits, deadlines, working
// turns and the bookkeeping after them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/project_texts.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_random.h"
#include "platform/trace.h"
#include "tests/model/model_fixture.h"

namespace {

// A chance of 100 passes whatever draw comes from 1 to 100, so a job made without a chance is
// certain to be offered once it is tested. Fields not set here keep the defaults of TTask, so a
// new job is neither pending nor being worked on.
std::shared_ptr<TTask> Job(const std::string& name, float hitpoints, std::uint16_t days, std::uint16_t chance = 100) {
    auto job = std::make_shared<TTask>();
    job->name = name;
    job->hitpoints = hitpoints;
    job->daystocomplete = days;
    job->chance_of_generation = chance;
    return job;
}

// The model functions read the global Player, so each test gets a new heroine with round numbers.
// With technical skill 100 and full health, a day turn without full inspiration gives exactly 100
// points, which lets the tables below use hitpoints as hundreds of turns' work.
class JobsTest : public ModelFixture {
protected:
    // The base set-up runs first because it makes the catalogues that the offer tests fill.
    // HubReturnCode is a global that finishing a task sets, so it is cleared here to keep one
    // test's result out of the next.
    void SetUp() override {
        ModelFixture::SetUp();
        Player = std::make_shared<TPlayer>();
        Player->technicalskill = 100;
        Player->Health = 100;
        Player->maxhealth = 100;
        Player->maxstress = 100;
        Player->workstress = 15;
        Player->maxinspiration = 100;
        HubReturnCode = 0;
    }
    // Player and task are globals that outlive the fixture object. They are released before the
    // base tear-down, so no heroine or job is carried into the next test.
    void TearDown() override {
        Player.reset();
        task.reset();
        ModelFixture::TearDown();
    }
    // One job object in both of her maps, as a new game files it.
    std::shared_ptr<TTask> GiveJob(const std::shared_ptr<TTask>& catalogue_task) {
        // CopyTask leaves jobclass at 0, so the class has to be set on the copy and not on the
        // catalogue task. Both maps then share this one object, and a change made through either
        // map shows in the other. A job of the same name given earlier is replaced in both.
        auto copy = CopyTask(catalogue_task);
        copy->jobclass = TTask::BASIC;
        Player->tasks[copy->name] = copy;
        Player->jobapplications[copy->name] = copy;
        return copy;
    }
};

// The ratio is two turns a day times the days, divided by the turns the work needs at her skill.
// For 501 hitpoints and 4 days at skill 100 that is 8 / 5.01 = 1.597, just under the 1.6 boundary,
// so the word drops one step. Zero work, zero skill and zero days are rows of their own because
// they must give a word without a usable ratio.
TEST_F(JobsTest, RatingWords) {
    struct Case {
        const char* what;
        int skill;
        float hitpoints;
        std::uint16_t days;
        const char* word;
    };
    const Case cases[] = {
        {"r = 6 / 2 = 3.0 exactly", 100, 200, 3, RATING_SUPER_EASY},
        {"r = 1.5", 100, 400, 3, RATING_CAN_HANDLE},
        // Each boundary from whole-number inputs belongs to the easier word.
        {"r = 1.6 (2 x 4 / (500 / 100))", 100, 500, 4, RATING_FAIRLY_SIMPLE},
        {"just below 1.6", 100, 501, 4, RATING_CAN_HANDLE},
        {"r = 0.86 (2 x 43 / (10000 / 100))", 100, 10000, 43, RATING_CAN_HANDLE},
        {"just below 0.86", 100, 10001, 43, RATING_MIGHT_BE_HARD},
        {"r = 0.51 (2 x 51 / (20000 / 100))", 100, 20000, 51, RATING_MIGHT_BE_HARD},
        {"just below 0.51", 100, 20001, 51, RATING_NO_CHANCE},
        {"no work needed", 100, 0, 3, RATING_NO_WORK},
        {"no skill: no chance, no division by zero", 0, 200, 3, RATING_NO_CHANCE},
        {"no days", 100, 200, 0, RATING_NO_CHANCE},
    };
    for (const Case& c : cases) {
        // RateTask takes the skill from the global Player, so it has to be set before the call. It
        // both returns the word and stores it on the task, and the two checks keep these in step.
        Player->technicalskill = c.skill;
        auto job = Job("job", c.hitpoints, c.days);
        EXPECT_EQ(RateTask(job), c.word) << c.what;
        EXPECT_EQ(job->rating, c.word) << c.what << ": the word is kept on the task";
    }
}

// A zero divisor gives 0 instead of infinity, so callers can compare the result without a check of
// their own. The exact comparisons work because 6, 2 and 3 have exact float values; a third does
// not, so it gets the tolerant check.
TEST_F(JobsTest, RatioIsZeroWhenEitherSideIsZero) {
    EXPECT_EQ(Ratio(6.0f, 2.0f), 3.0f);
    EXPECT_EQ(Ratio(0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Ratio(6.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Ratio(1.0f, 3.0f), 1.0f / 3.0f);
}

// A task is offered when its draw from 1 to 100 is not above its chance. In the first round Always
// passes with 100 against 100, Half fails with 51 against 50, and Never fails with 1 against 0.
// Skipped tasks must take no draw, or the scripted numbers would go to the wrong names.
TEST_F(JobsTest, OffersFollowChanceAndSkipHeldJobs) {
    platform::ScopedFakeRandom random;
    // The fixture has already made the catalogues, and a task left in this one would take draws
    // and shift the scripted sequence.
    basictaskmap->clear();
    (*basictaskmap)[""] = Job("", 100, 3, 100);
    (*basictaskmap)["Always"] = Job("Always", 100, 3, 100);
    (*basictaskmap)["Never"] = Job("Never", 100, 3, 0);
    (*basictaskmap)["Pending"] = Job("Pending", 100, 3, 100);
    (*basictaskmap)["Working"] = Job("Working", 100, 3, 100);
    (*basictaskmap)["Half"] = Job("Half", 100, 3, 50);
    GiveJob((*basictaskmap)["Pending"])->Activate(TTask::PENDING);
    GiveJob((*basictaskmap)["Working"])->Activate(TTask::CURRENT);
    // This job is filed in her maps but is neither pending nor being worked on. It must still be
    // offered, so a job counts as held by its state and not by its presence in the maps.
    GiveJob((*basictaskmap)["Always"]);
    // Draws in name order of the tested tasks: Always, Half, Never.
    random->PushInts({100, 51, 1});
    CreateOfferedBasicTaskList();
    EXPECT_EQ(random->int_calls.size(), 3u) << "the empty name and the held jobs take no draw";
    for (const auto& bounds : random->int_calls) EXPECT_EQ(bounds, std::make_pair(1, 100));
    ASSERT_EQ(offeredbasictasks->size(), 1u);
    EXPECT_EQ(totalofferedbasictasks, 1);
    const auto& offer = offeredbasictasks->at("Always");
    // Three separate objects carry this name: the catalogue task, her own job and the offer. The
    // rating and the acceptable mark written on the offer therefore leave the other two as they
    // were.
    EXPECT_NE(offer, (*basictaskmap)["Always"]) << "an offer is a fresh copy";
    EXPECT_NE(offer, Player->tasks["Always"]);
    EXPECT_EQ(offer->acceptable, 1);
    // With 100 hitpoints, 3 days and skill 100 the ratio is 6 / 1 = 6, well inside the easiest
    // word.
    EXPECT_EQ(offer->rating, RATING_SUPER_EASY);

    // Running the function again starts the list and its total afresh: Always and Half give 2,
    // where a total carried over from the first round would give 3. The draws 50 for Half and 1
    // for Never are the edge values, the highest that passes and the lowest that still fails.
    random->PushInts({1, 50, 1});
    CreateOfferedBasicTaskList();
    EXPECT_EQ(offeredbasictasks->count("Half"), 1u) << "a chance of 50 takes a draw of 50";
    EXPECT_EQ(offeredbasictasks->count("Never"), 0u) << "a chance of 0 is never offered";
    EXPECT_EQ(totalofferedbasictasks, 2);
}

// The offer lists can be made while there is no Player. The rating then takes the no-skill path,
// so a job that would be very easy at skill 100 gets the no-chance word instead of reaching
// through an empty pointer.
TEST_F(JobsTest, OffersWithoutAHeroineAndForEachTier) {
    platform::ScopedFakeRandom random;
    Player.reset();
    (*premiumtaskmap)["Premium"] = Job("Premium", 100, 3, 100);
    (*protaskmap)[""] = Job("", 100, 3, 100);
    (*protaskmap)["Pro"] = Job("Pro", 100, 3, 100);
    // Two numbers are enough, one for Premium and one for Pro, because the task with the empty
    // name is passed over before its draw.
    random->PushInts({1, 1});
    std::vector<std::string> traced;
    // The sink writes into a local vector by reference, so it is taken out again before the vector
    // goes out of scope. Otherwise a later trace line would write to a dead object.
    platform::SetTraceSink([&](const std::string& line) { traced.push_back(line); });
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    platform::SetTraceSink({});
    EXPECT_EQ(totalofferedpremiumtasks, 1);
    EXPECT_EQ(totalofferedprotasks, 1);
    EXPECT_EQ(offeredprotasks->count(""), 0u);
    EXPECT_EQ(offeredprotasks->at("Pro")->rating, RATING_NO_CHANCE) << "no heroine, no skill";
    EXPECT_NE(std::find(traced.begin(), traced.end(), "Premium successfully entered into offeredpremiumtasks."),
              traced.end());
}

TEST_F(JobsTest, DrawsInOneMillisecondAreIndependent) {
    // The real generator and a clock that stands still: the same draw for every task would
    // offer all or nothing; independent draws at chance 50 give a mixture.
    platform::ScopedFakeClock clock(1234);
    // The fixed seed makes the mixture the same on every run, so the test cannot fail by an
    // unlucky series of draws.
    platform::SeedRandom(7);
    basictaskmap->clear();
    for (int i = 0; i < 40; ++i) {
        // Starting at 100 gives each name three digits, so the name order of the tasks is also
        // their number order.
        const std::string name = "Job " + std::to_string(100 + i);
        (*basictaskmap)[name] = Job(name, 100, 3, 50);
    }
    CreateOfferedBasicTaskList();
    // Both bounds are strict. One draw shared by the 40 tasks would give a total of exactly 0 or
    // exactly 40, and each of these fails one check.
    EXPECT_GT(totalofferedbasictasks, 0);
    EXPECT_LT(totalofferedbasictasks, 40);
}

// Each call adds one to the wait of a pending application until it equals the arrival time. Over
// four calls Counting goes 1, 2 and then stays at 2, while Arrived starts at its limit of 3 and
// does not move. Idle has an arrival time but is not pending, so its wait stays 0.
TEST_F(JobsTest, ApplicationWaitCountsUpToTheReply) {
    auto counting = GiveJob(Job("Counting", 100, 3));
    counting->Activate(TTask::PENDING);
    counting->responsearrivetime = 2;
    auto arrived = GiveJob(Job("Arrived", 100, 3));
    arrived->Activate(TTask::PENDING);
    arrived->responsewait = 3;
    arrived->responsearrivetime = 3;
    auto idle = GiveJob(Job("Idle", 100, 3));
    idle->responsearrivetime = 5;
    for (int turn = 0; turn < 4; ++turn) UpdateApplicationWait();
    EXPECT_EQ(counting->responsewait, 2) << "stops at the reply time";
    EXPECT_EQ(arrived->responsewait, 3) << "a reply that arrived is not counted further";
    EXPECT_EQ(idle->responsewait, 0) << "only pending applications wait";
}

// A job being worked on loses one day per call, but the count stops at 1: a job already on its
// last day gets a missed result instead of reaching 0. The missed code depends on the hitpoints,
// with a separate one for a job that needs no work.
TEST_F(JobsTest, DeadLines) {
    struct Case {
        const char* what;
        float hitpoints;
        std::uint16_t days;
        std::uint8_t working;
        std::uint16_t want_days;
        std::uint16_t want_result;
    };
    const Case cases[] = {
        {"days pass", 100, 3, 1, 2, TTask::RESULT_AHEAD},
        {"the last day stays and the deadline is missed", 100, 1, 1, 1, TTask::RESULT_MISSED},
        {"a job needing no work misses with its own code", 0, 1, 1, 1, TTask::RESULT_MISSED_NO_WORK},
        {"a job not worked on is untouched", 100, 1, 0, 1, TTask::RESULT_AHEAD},
    };
    for (const Case& c : cases) {
        // The row before left its job under the same name, so the map is emptied to have the call
        // see just this row's job.
        Player->tasks.clear();
        auto job = GiveJob(Job("job", c.hitpoints, c.days));
        job->isworkingon = c.working;
        // The result is preset to a value that is not a miss, so a row that expects it also shows
        // that the call left the result alone.
        job->resulttype = TTask::RESULT_AHEAD;
        UpdateDeadLines(1);
        EXPECT_EQ(job->daystocomplete, c.want_days) << c.what;
        EXPECT_EQ(job->resulttype, c.want_result) << c.what;
    }
    Player->tasks.clear();
    EXPECT_EQ(UpdateDeadLines(1), 0) << "no jobs, nothing to do";
}

// The points of a turn start from technical skill, double at inspiration 100 and not at 99, shrink
// with lost health, and double again at night. Skill 150 at Health 80 gives 150 - 30 = 120 by day
// and 240 at night; full inspiration at full health by night gives 150 x 2 x 2 = 600.
TEST_F(JobsTest, ProgressOfATurn) {
    struct Case {
        const char* what;
        int skill, inspiration, health, night;
        int want;
    };
    const Case cases[] = {
        {"inspiration 99 adds nothing", 150, 99, 100, 0, 150},
        {"full inspiration doubles", 150, 100, 100, 0, 300},
        {"no inspiration", 150, 0, 100, 0, 150},
        {"Health 80 takes a fifth, truncated", 150, 0, 80, 0, 120},
        {"night doubles", 150, 99, 80, 1, 240},
        {"night at full inspiration", 150, 100, 100, 1, 600},
        {"Health 67: 100 less 33", 100, 0, 67, 0, 67},
        {"no health, no work", 150, 0, 0, 0, 0},
    };
    // The work is far larger than the 1627 points of the eight rows together, so no row can finish
    // the job and CalculateProgress has to return 0 each time.
    auto job = GiveJob(Job("job", 100000, 10));
    for (const Case& c : cases) {
        Player->technicalskill = c.skill;
        Player->inspiration = c.inspiration;
        Player->Health = c.health;
        EXPECT_EQ(Player->SimulateProgress(c.night), c.want) << c.what;
        // The -1 is a value no row expects. It proves that CalculateProgress fills in progress
        // itself and that the number is not left over from the simulation or the row before.
        Player->progress = -1;
        EXPECT_EQ(Player->CalculateProgress(job, c.night), 0) << c.what;
        EXPECT_EQ(Player->progress, c.want) << c.what;
    }
}

// The result compares the work left per day with what her turns give. 300 / 3 = 100 is covered by
// one turn of 100, 600 / 3 = 200 needs both turns of the day, and 1000 / 3 = 333 is more than two
// turns give. With no days left there is no division, and the whole 250 is set against the turns.
// The forecast numbers 0 to 3 stand for finished, ahead, on schedule and behind.
TEST_F(JobsTest, OutcomeOfATurnAndItsForecast) {
    struct Case {
        const char* what;
        float hitpoints, points;
        std::uint16_t days;
        int work_done;  // 1 finished by this turn
        std::uint16_t want_result;
        int want_forecast;
    };
    // Technical skill 100, full health, no inspiration: 100 points a day turn.
    const Case cases[] = {
        {"finishes", 150, 50, 3, 1, TTask::RESULT_FINISHED, 0},
        {"ahead: a turn covers a day's share", 300, 0, 3, 0, TTask::RESULT_AHEAD, 1},
        {"on schedule: two turns a day cover it", 600, 0, 3, 0, TTask::RESULT_ON_SCHEDULE, 2},
        {"behind", 1000, 0, 3, 0, TTask::RESULT_BEHIND, 3},
        {"no days left: the whole rest is needed", 250, 0, 0, 0, TTask::RESULT_BEHIND, 3},
    };
    for (const Case& c : cases) {
        auto job = GiveJob(Job("job", c.hitpoints, c.days));
        job->pointstaken = c.points;
        // The forecast is asked for first, so it judges the job by its starting points, before
        // CalculateProgress has acted on it. The two answers must agree for each row.
        EXPECT_EQ(Player->SimulateResponseType(job, 0), c.want_forecast) << c.what;
        EXPECT_EQ(Player->CalculateProgress(job, 0), c.work_done) << c.what;
        EXPECT_EQ(job->resulttype, c.want_result) << c.what;
    }
    // Skill 0 gives turns of 0 points, a case where dividing the work by the progress would fail.
    // The forecast must still come out as behind.
    Player->technicalskill = 0;
    auto stuck = GiveJob(Job("stuck", 100, 2));
    EXPECT_EQ(Player->SimulateResponseType(stuck, 0), 3) << "no progress at all forecasts behind";
}

// WorkOnTask runs a whole turn: it works out the progress, adds it to the job, changes her
// statistics and files the job again. Here 100 of 1000 points are done, so the job stays current
// and the hub gets no return code. Her stress goes 0, 15, 30 and her inspiration falls by 5.
TEST_F(JobsTest, AnUnfinishedTurnAddsWorkStressTwiceAndCostsInspiration) {
    auto job = GiveJob(Job("job", 1000, 5));
    job->Activate(TTask::CURRENT);
    Player->inspiration = 40;
    Player->stress = 0;
    EXPECT_EQ(Player->WorkOnTask(job, 0), 0);
    EXPECT_FLOAT_EQ(job->pointstaken, 100.0f);
    EXPECT_EQ(Player->stress, 30) << "two work-stress steps of 15";
    EXPECT_EQ(Player->inspiration, 35);
    EXPECT_EQ(job->isworkingon, 1);
    EXPECT_EQ(HubReturnCode, 0);
    EXPECT_EQ(Player->tasks.at("job"), job);
    EXPECT_EQ(Player->jobapplications.at("job"), job);

    // Taking the usual 5 from 2 would give -3, so this second turn reaches the lower limit.
    Player->inspiration = 2;
    Player->WorkOnTask(job, 0);
    EXPECT_EQ(Player->inspiration, 0) << "inspiration never goes below 0";
}

// Night doubles the turn to 200 points, so 100 + 200 passes the 250 needed and the job finishes.
// Finishing puts the job back as it was before acceptance: points at 0, not being worked on, and
// its full days.
TEST_F(JobsTest, FinishingAtNight) {
    auto job = GiveJob(Job("job", 250, 4));
    job->Activate(TTask::CURRENT);
    // This must come after Activate, which saves the 4 days in copydaystocomplete. Finishing
    // restores the days from that copy; with the two lines swapped, 2 would be saved and restored.
    job->daystocomplete = 2;  // two days passed since acceptance
    job->pointstaken = 100;
    Player->stress = 0;
    Player->inspiration = 40;
    EXPECT_EQ(Player->WorkOnTask(job, 1), 1);
    EXPECT_EQ(job->resulttype, TTask::RESULT_FINISHED);
    EXPECT_EQ(HubReturnCode, HUB_RETURN_TASK_DONE);
    EXPECT_EQ(Player->stress, 15) << "the finishing turn adds work stress once";
    EXPECT_EQ(Player->inspiration, 40) << "and costs no inspiration";
    EXPECT_EQ(job->isworkingon, 0) << "the job is available again";
    EXPECT_EQ(job->pointstaken, 0.0f);
    EXPECT_EQ(job->daystocomplete, 4) << "with the days it had when accepted";
}

// MakeProgress adds the points already stored in Player->progress, so the test sets that field
// directly. 200 + 80 = 280 is cut to 250 and returns 1 for finished. A turn of 0 points on an
// untouched job still records 1 point and returns 0.
TEST_F(JobsTest, MakeProgressCapsAndFloors) {
    auto job = GiveJob(Job("job", 250, 4));
    job->pointstaken = 200;
    Player->progress = 80;
    EXPECT_EQ(Player->MakeProgress(job), 1);
    EXPECT_EQ(job->pointstaken, 250.0f) << "points are capped at the work needed";
    auto idle = GiveJob(Job("idle", 250, 4));
    Player->progress = 0;
    EXPECT_EQ(Player->MakeProgress(idle), 0);
    EXPECT_EQ(idle->pointstaken, 1.0f) << "work put in is never recorded as nothing";
}

// What finishing does to a project depends on its name. The first row can be chosen again, the
// next two are locked and get new closing text, and the series issue is made inactive as well as
// locked. That last one keeps its old text, since closing text goes to projects that are still
// active.
TEST_F(JobsTest, FinishedProjectsCloseByName) {
    struct Case {
        const char* name;
        std::int32_t want_active;
        std::uint8_t want_selectable;
        const char* want_line0;
    };
    const Case cases[] = {
        {"Paint My Masterpiece!", 1, 1, "old"},
        {"Make My Own Comic Book", 1, 0, COMIC_BOOK_DONE_LINES[0]},
        {"New Look: Wearable Art", 1, 0, NEW_LOOK_DONE_LINES[0]},
        {"Wickershams #3 of 6", 0, 0, "old"},
    };
    for (const Case& c : cases) {
        auto project = Job(c.name, 100, 3);
        project->active = 1;
        project->selectable = 1;
        project->description[0] = "old";
        project->description[5] = "old";
        project->jobclass = TTask::PERSONAL;
        Player->personaltasks[c.name] = project;
        project->resulttype = TTask::RESULT_FINISHED;
        // The code is cleared for each row, so a row cannot pass on the value set by the one
        // before it.
        HubReturnCode = 0;
        Player->UpdateTaskList(project);
        EXPECT_EQ(HubReturnCode, HUB_RETURN_TASK_DONE) << c.name;
        EXPECT_EQ(project->active, c.want_active) << c.name;
        EXPECT_EQ(project->selectable, c.want_selectable) << c.name;
        EXPECT_EQ(project->description[0], c.want_line0) << c.name;
        EXPECT_EQ(Player->personaltasks.at(c.name), project) << c.name;
    }
}

// Filing looks for the name in the maps and puts the worked object there. A name found in neither
// job nor project map is not added, so unfinished work cannot bring a new entry into her lists.
TEST_F(JobsTest, UnfinishedWorkIsFiledAgainUnderItsName) {
    auto job = GiveJob(Job("job", 1000, 3));
    auto project = Job("project", 1000, 3);
    // The map starts with a different object of the same name. Only then can the later comparison
    // show that the entry was replaced by the object that was worked on.
    Player->personaltasks["project"] = Job("project", 1000, 3);
    auto stray = Job("stray", 1000, 3);
    for (const auto& worked : {job, project, stray}) {
        worked->resulttype = TTask::RESULT_BEHIND;
        Player->UpdateTaskList(worked);
    }
    EXPECT_EQ(Player->tasks.at("job"), job);
    EXPECT_EQ(Player->jobapplications.at("job"), job) << "the job stays one object in both maps";
    EXPECT_EQ(Player->personaltasks.at("project"), project) << "the object given is filed, never a copy";
    EXPECT_EQ(Player->tasks.count("stray") + Player->personaltasks.count("stray"), 0u);
    EXPECT_EQ(HubReturnCode, 0);
}

// The closing text appears only when a project is active and no longer selectable; the last two
// rows break one condition each and keep the old text. The text is chosen by name, with one set of
// lines shared by the New Look projects.
TEST_F(JobsTest, ProjectDescriptionsOnceClosed) {
    struct Case {
        const char* name;
        std::int32_t active;
        std::uint8_t selectable;
        const char* want_line0;
        const char* want_line3;
    };
    const Case cases[] = {
        {"Make My Own Comic Book", 1, 0, COMIC_BOOK_DONE_LINES[0], ""},
        {"New Look: Japanese Gown", 1, 0, NEW_LOOK_DONE_LINES[0], ""},
        {"Yours Sincerely #6 of 6", 1, 0, SERIES_END_LINES[0], SERIES_END_LINES[3]},
        {"Tobias's Request", 1, 0, TOBIAS_THANKS_LINES[0], ""},
        {"Tobias's Request", 1, 1, "old", "old"},
        {"Yours Sincerely #6 of 6", 0, 0, "old", "old"},
    };
    for (const Case& c : cases) {
        auto project = Job(c.name, 100, 3);
        project->active = c.active;
        project->selectable = c.selectable;
        project->description.fill("old");
        Player->UpdatePersonalTaskDescription(project);
        EXPECT_EQ(project->description[0], c.want_line0) << c.name;
        EXPECT_EQ(project->description[3], c.want_line3) << c.name;
    }
}

// Removal only clears selectable; the project stays active and stays in the map, which is the
// state that closing descriptions need. A project whose name is not in the map is reported by
// trace and is not changed, even though the caller handed over the object.
TEST_F(JobsTest, RemovingAProjectLocksIt) {
    auto project = Job("Writing a Book", 100, 3);
    project->Activate(TTask::PERSONAL);
    Player->personaltasks[project->name] = project;
    Player->RemovePersonalTask(project);
    EXPECT_EQ(project->selectable, 0);
    EXPECT_EQ(project->active, 1);
    EXPECT_EQ(Player->personaltasks.count(project->name), 1u) << "it stays listed";

    std::vector<std::string> traced;
    platform::SetTraceSink([&](const std::string& line) { traced.push_back(line); });
    auto unknown = Job("Unknown", 100, 3);
    unknown->selectable = 1;
    Player->RemovePersonalTask(unknown);
    platform::SetTraceSink({});
    EXPECT_EQ(unknown->selectable, 1);
    EXPECT_EQ(traced, std::vector<std::string>{"TPlayer.RemovePersonalTask(): Unknown not found."});
}

// Each job sits in both maps, yet it adds to one total at most: current jobs to totaltasks,
// pending ones to totaljobapplications, and job d to neither.
TEST_F(JobsTest, TalliesCountEachJobOnce) {
    GiveJob(Job("a", 100, 3))->Activate(TTask::CURRENT);
    GiveJob(Job("b", 100, 3))->Activate(TTask::PENDING);
    GiveJob(Job("c", 100, 3))->Activate(TTask::PENDING);
    GiveJob(Job("d", 100, 3));
    Player->TallyTasks();
    Player->TallyJobApplications();
    EXPECT_EQ(Player->totaltasks, 1);
    EXPECT_EQ(Player->totaljobapplications, 2);
    Player->ResetTasks();
    Player->ResetPendingTasks();
    EXPECT_EQ(Player->totaltasks, 0);
    EXPECT_EQ(Player->totaljobapplications, 0);
    // Counting again after the resets shows that they cleared the state of the jobs themselves.
    // Had they set only the totals to 0, this second count would bring back 1 and 2.
    Player->TallyTasks();
    Player->TallyJobApplications();
    EXPECT_EQ(Player->totaltasks + Player->totaljobapplications, 0);
}

}  // namespace
