// Turns and days passing on a new game of the real tables.
#include <gtest/gtest.h>

#include "game/model/jobs.h"
#include "game/model/turn_cycle.h"
#include "platform/fake/fake_random.h"
#include "tests/model_data/game_data_fixture.h"

namespace {

// Each test starts from the base fixture's tables and a player set up by Init(0), then moves time
// only through PassTheTime. Its first argument is 1 when she sleeps through the night and 0
// otherwise.
class TurnCycleTest : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        Player->Init(0);
    }
    // A member is built before SetUp runs, so the draws made while the tables and the player are
    // set up are faked too.
    platform::ScopedFakeRandom random;
};

TEST_F(TurnCycleTest, ThePartsOfTheDay) {
    Player->WearDress(ARTISTS_SMOCK);
    GameTime->turn = 5;
    // Keeps the pointer, not a copy of the list: the check below passes when a turn builds a new
    // map, even if the same jobs are in it.
    auto first_offers = offeredbasictasks;

    PassTheTime(0, 1);
    EXPECT_EQ(GameTime->onturn, TGameTime::AFTERNOON);
    EXPECT_EQ(Player->outfit->name, ARTISTS_SMOCK) << "a morning turn changes no clothes";
    EXPECT_EQ(GameTime->day, 1);
    EXPECT_NE(offeredbasictasks, first_offers) << "new offers every turn";

    PassTheTime(0, 1);
    EXPECT_EQ(GameTime->onturn, TGameTime::NIGHT);
    EXPECT_EQ(Player->outfit->name, PAJAMAS) << "the night is spent in pyjamas";
    EXPECT_EQ(Player->lastdress, ARTISTS_SMOCK);
    EXPECT_EQ(GameTime->day, 1);

    // Only this third turn crosses midnight, so the day, the weekday and the phone's countdown (5
    // to 4) each move once here.
    PassTheTime(1, 1);
    EXPECT_EQ(GameTime->onturn, TGameTime::MORNING);
    EXPECT_EQ(GameTime->day, 2);
    EXPECT_EQ(GameTime->dwe, 1);
    EXPECT_EQ(GameTime->turn, 4) << "the phone comes a day closer";
    EXPECT_EQ(Player->outfit->name, ARTISTS_SMOCK) << "her outfit is back on in the morning";
}

TEST_F(TurnCycleTest, TheNightsEnd) {
    // One row is her state going into the night, then what the morning must show.
    struct Case {
        const char* what;
        std::uint16_t slept;
        std::uint8_t nightout;
        int health, stress;
        int want_health, want_stress, want_allnighter;
    };
    // Endurance 50; the pyjamas add 10 health after the day's rule.
    const Case cases[] = {
        {"asleep: the day's gain and the pyjama bonus", 1, 0, 40, 10, 90, 10, 0},
        {"asleep past the top", 1, 0, 95, 0, 100, 0, 0},
        {"a late night: stress and a health loss first", 0, 0, 40, 10, 35, 60, 1},
        {"a late night cannot pass the most stress", 0, 0, 40, 70, 10, 100, 1},
        {"an evening out relaxes her", 0, 1, 40, 10, 98, 3, 0},
        {"an evening out cannot take stress below 0", 0, 1, 40, 5, 100, 0, 0},
    };
    for (const Case& c : cases) {
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        // GameTime outlives the new player, and the last row left it at morning, so the night has
        // to be set again.
        GameTime->onturn = TGameTime::NIGHT;
        // Setting onturn skips the evening turn that would have changed her clothes, so she is put
        // in pyjamas by hand.
        Player->ChangeClothes(PAJAMAS, 1);
        Player->Health = c.health;
        Player->stress = c.stress;
        Player->nightout = c.nightout;
        PassTheTime(c.slept, 1);
        EXPECT_EQ(Player->Health, c.want_health) << c.what;
        EXPECT_EQ(Player->stress, c.want_stress) << c.what;
        EXPECT_EQ(Player->allnighter, c.want_allnighter) << c.what;
        EXPECT_EQ(Player->nightout, 0) << c.what;
        EXPECT_EQ(Player->outfit->name, WORK_CLOTHES) << c.what;
        // The rows' healths lie well to either side of 75 (35 and 10, then 90 and up), so this
        // picks the mood for them without pinning down the exact threshold.
        EXPECT_EQ(Player->mood, c.want_health > 75 ? "_MoodA" : "_MoodC") << c.what;
    }
}

TEST_F(TurnCycleTest, AWeekWrapsAndJobsAgeOncePerDay) {
    auto job = Player->tasks.begin()->second;
    job->Activate(TTask::CURRENT);
    // Three days allow two nights to be told apart: the first night below leaves 2, the next
    // leaves 1, and the one after that finds the deadline gone.
    job->daystocomplete = 3;
    auto application = std::next(Player->jobapplications.begin())->second;
    application->Activate(TTask::PENDING);
    application->responsearrivetime = 4;
    GameTime->dwe = 6;
    // Three turns from morning make one day, and only the last of them, the night, is slept.
    for (int turn = 0; turn < 3; ++turn) PassTheTime(turn == 2 ? 1 : 0, 1);
    EXPECT_EQ(GameTime->dwe, 0) << "Saturday to Sunday";
    EXPECT_EQ(job->daystocomplete, 2);
    EXPECT_EQ(application->responsewait, 3) << "one step a turn";
    for (int turn = 0; turn < 6; ++turn) PassTheTime(turn % 3 == 2 ? 1 : 0, 1);
    EXPECT_EQ(job->daystocomplete, 1);
    EXPECT_EQ(job->resulttype, TTask::RESULT_MISSED) << "its deadline passed in the second night";
    // Six more turns have passed, yet the wait went only from 3 to 4: it stops at
    // responsearrivetime.
    EXPECT_EQ(application->responsewait, 4);
}

TEST_F(TurnCycleTest, HeldJobsAreNotOffered) {
    // An empty script draws 1 every time: every job with any chance is offered.
    auto job = Player->tasks.begin()->second;
    // The job must be held before time passes, because the turn is what draws the new offers.
    job->Activate(TTask::CURRENT);
    PassTheTime(0, 1);
    EXPECT_EQ(
        offeredbasictasks->count(job->name) + offeredpremiumtasks->count(job->name) + offeredprotasks->count(job->name),
        0u);
    std::size_t offered = offeredbasictasks->size() + offeredpremiumtasks->size() + offeredprotasks->size();
    // With three empty lists the loop below would check nothing and still pass.
    EXPECT_GT(offered, 0u);
    for (const auto& map : {offeredbasictasks, offeredpremiumtasks, offeredprotasks}) {
        for (const auto& [name, offer] : *map) {
            // The at() call throws for an unknown name, so every offer must also match a job in
            // her own table.
            EXPECT_NE(offer, Player->tasks.at(name)) << "offers are copies, never her own jobs";
            EXPECT_FALSE(name.empty());
        }
    }
}

}  // namespace
