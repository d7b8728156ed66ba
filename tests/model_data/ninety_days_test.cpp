// Ninety days of play on the model alone: applications, replies, work and sleep driven by a
// seeded generator and a clock that stands still, with the model's invariants checked after
// every turn and a save and load every tenth day.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/model/day_events.h"
#include "game/model/jobs.h"
#include "game/model/profile_hooks.h"
#include "game/model/save_data.h"
#include "game/model/turn_cycle.h"
#include "platform/fake/fake_clock.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "tests/model_data/game_data_fixture.h"

namespace {

constexpr int kDays = 90;
constexpr int kTurnsPerDay = 3;

class NinetyDaysTest : public GameDataFixture {
protected:
    // The morning mail: the letters the hub collects, each reply answered by the employer's own
    // rule, and each job whose deadline passed ended.
    void MorningMail() {
        for (const std::string& name : DueLetters(*Player, true)) {
            auto application = Player->jobapplications.at(name);
            if (application->ispending) {
                const bool accepted = ApplicationAccepted(*application, *Player, platform::Rand(1, 100));
                application->Deactivate(TTask::PENDING);
                if (accepted) application->Activate(TTask::CURRENT);
            } else {
                auto job = Player->tasks.at(name);
                job->Deactivate(TTask::CURRENT);
                job->resulttype = TTask::RESULT_AHEAD;
            }
        }
    }

    // While she has no job and waits for no reply, applies for one offer of the turn picked by
    // the generator, with a reply one to three turns away.
    void MaybeApply() {
        for (const auto& [name, job] : Player->tasks) {
            if (job->isworkingon || job->ispending) return;
        }
        std::vector<std::string> offered;
        for (const auto& map : {offeredbasictasks, offeredpremiumtasks, offeredprotasks}) {
            for (const auto& [name, offer] : *map) offered.push_back(name);
        }
        if (offered.empty() || platform::Rand(1, 2) == 1) return;
        const std::string& name =
            offered[static_cast<std::size_t>(platform::Rand(0, static_cast<int>(offered.size()) - 1))];
        auto job = Player->jobapplications.at(name);
        job->Activate(TTask::PENDING);
        job->responsearrivetime = static_cast<std::uint16_t>(platform::Rand(1, 3));
    }

    // The hub's phone countdown: a new wait once a call fell due (the call itself is not
    // played here).
    static void PhoneCountdown() {
        if (GameTime->turn == -1) GameTime->turn = DrawPhoneCountdown(*Player);
    }

    std::shared_ptr<TTask> CurrentJob() const {
        for (const auto& [name, job] : Player->tasks) {
            if (job->isworkingon) return job;
        }
        return nullptr;
    }

    void CheckInvariants(int turns, const std::string& when) {
        SCOPED_TRACE(when);
        const TPlayer& p = *Player;
        EXPECT_EQ(GameTime->onturn, turns % kTurnsPerDay);
        EXPECT_EQ(GameTime->day, 1 + turns / kTurnsPerDay);
        EXPECT_EQ(GameTime->dwe, (turns / kTurnsPerDay) % 7);
        EXPECT_GE(GameTime->turn, -1);
        EXPECT_TRUE(p.Health >= 0 && p.Health <= p.maxhealth) << p.Health;
        EXPECT_TRUE(p.stress >= 0 && p.stress <= p.maxstress) << p.stress;
        EXPECT_TRUE(p.inspiration >= 0 && p.inspiration <= p.maxinspiration) << p.inspiration;
        for (int level : {p.level, p.socialLevel, p.renownlevel}) EXPECT_TRUE(level >= 1 && level <= 10) << level;
        for (const auto& map : {offeredbasictasks, offeredpremiumtasks, offeredprotasks}) {
            for (const auto& [name, offer] : *map) {
                EXPECT_FALSE(name.empty());
                const auto& own = p.tasks.at(name);
                EXPECT_FALSE(own->isworkingon || own->ispending) << name << " is offered while held";
                EXPECT_NE(offer, own);
            }
        }
        for (const auto& [name, job] : p.tasks) {
            EXPECT_EQ(p.jobapplications.at(name), job) << name;
            if (job->isworkingon) {
                EXPECT_GE(job->daystocomplete, 1) << name;
            }
        }
    }

    void SaveAndLoad(int day) {
        platform::BufferStream first;
        ASSERT_EQ(SaveProfileExtra(first), 0);
        platform::BufferStream in(first.Bytes());
        ASSERT_EQ(LoadProfileExtra(in), 0) << "day " << day;
        platform::BufferStream second;
        SaveProfileExtra(second);
        EXPECT_EQ(second.Bytes(), first.Bytes()) << "day " << day << ": every saved field comes back";
    }
};

TEST_F(NinetyDaysTest, TheModelKeepsItsRules) {
    platform::ScopedFakeClock clock(5000);
    platform::SeedRandom(20240611);
    Player->Init(0);
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    int turns = 0;
    int finished = 0, missed = 0, worked_turns = 0;
    for (int day = 1; day <= kDays; ++day) {
        for (int part = 0; part < kTurnsPerDay; ++part) {
            const bool night = GameTime->onturn == TGameTime::NIGHT;
            if (GameTime->onturn == TGameTime::MORNING) MorningMail();
            MaybeApply();
            std::set<std::string> due;  // jobs whose last day ends tonight
            for (const auto& [name, job] : Player->tasks) {
                if (job->isworkingon && job->daystocomplete == 1) due.insert(name);
            }
            std::uint16_t slept = 0;
            auto job = CurrentJob();
            // Most nights she sleeps; now and then she works through one.
            if (job && (!night || platform::Rand(1, 4) == 1)) {
                ++worked_turns;
                task = job;
                if (Player->WorkOnTask(job, night ? 1 : 0) == 1) {
                    Player->money += job->rewardmoney[0];
                    ++finished;
                    due.erase(job->name);
                }
            } else {
                NightRecovery(*Player);
                slept = 1;
            }
            PassTheTime(slept, 1);
            ++turns;
            PhoneCountdown();
            if (night) {
                for (const std::string& name : due) {
                    const auto& late = Player->tasks.at(name);
                    EXPECT_TRUE(late->isworkingon) << name << " carries its missed deadline into the morning";
                    EXPECT_GE(late->resulttype, TTask::RESULT_MISSED) << name;
                    ++missed;
                }
            }
            CheckInvariants(turns, "day " + std::to_string(day) + ", turn " + std::to_string(part));
            if (HasFailure()) return;
        }
        if (day % 10 == 0) SaveAndLoad(day);
    }
    EXPECT_EQ(GameTime->day, kDays + 1);
    // The run must have exercised the rules it checks.
    EXPECT_GT(finished, 0);
    EXPECT_GT(worked_turns, 0);
    EXPECT_GT(Player->money, 0);
    EXPECT_GT(missed, 0);
    RecordProperty("finished", finished);
    RecordProperty("missed", missed);
}

}  // namespace
