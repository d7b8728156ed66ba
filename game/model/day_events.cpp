/*
 * Works out the results of day events, either by changing the task and heroine objects passed in
 * or by returning a letter list, a countdown or a verdict. Nothing is kept here between calls.
 * GiveQuitJobPenalty does the most: it walks the columns of the job's failure row, asks
 * ScaleExperience for the technical share, and last of all swaps in a follow-up project if the row
 * names one.
 */
#include "game/model/day_events.h"

#include <algorithm>

#include "game/model/dress.h"
#include "game/model/item.h"
#include "game/model/player.h"
#include "game/model/task.h"
#include "platform/random.h"

namespace {

// The phone's countdown after a call came due: short for a well-known heroine.
constexpr int FAMOUS_RENOWN = 60;
constexpr int FAMOUS_MIN_DAYS = 7, FAMOUS_MAX_DAYS = 14;
constexpr int MIN_DAYS = 14, MAX_DAYS = 25;

// The failure row of a task's reward tables.
constexpr int FAILURE = 1;
constexpr int SOCIAL_FLOOR = 10;
constexpr int RENOWN_FLOOR = 10;
constexpr int PREMIUM_RENOWN_LOSS = 1;
constexpr int PRO_RENOWN_LOSS = 2;
constexpr int EXPERIENCE_FACTOR = 3;

// The night's recovery.
constexpr int STRESS_RELIEF = 15;
constexpr int HEALTH_GAIN = 5;

// The failure row's items: each one the heroine holds changes by its amount, within its limits.
void ApplyFailureItem(const TTask& job, int column, const TPlayer& heroine) {
    const std::string& name = job.rewarditems[FAILURE][column];
    if (name.empty()) return;
    // The heroine is const here, but the item is reached through a pointer, so its count can still
    // change.
    auto item = heroine.FindItem(name);
    if (!item) return;
    // The amount is applied whole, not halved: with 3 held, an amount of -5 gives 0, and nothing
    // here removes the emptied item.
    item->count = std::clamp(item->count + job.rewarditemamounts[FAILURE][column], 0, item->maxcount);
}

}  // namespace

std::vector<std::string> DueLetters(const TPlayer& heroine, bool morning) {
    std::vector<std::string> letters;
    if (morning) {
        for (const auto& [name, application] : heroine.jobapplications) {
            // The wait must equal the arrival time exactly, so a reply is due at that one value
            // and not after it.
            if (application && application->ispending != 0 &&
                application->responsewait == application->responsearrivetime) {
                letters.push_back(name);
            }
        }
    }
    for (const auto& [name, job] : heroine.tasks) {
        // Missed jobs are listed whether or not it is morning, and a name found in both groups is
        // listed twice.
        if (job && job->resulttype == TTask::RESULT_MISSED && job->isworkingon != 0) {
            letters.push_back(name);
        }
    }
    return letters;
}

std::int32_t DrawPhoneCountdown(const TPlayer& heroine) {
    // A renown of 60 already draws with the limits 7 and 14, while 59 draws with 14 and 25.
    return heroine.renown >= FAMOUS_RENOWN ? platform::Rand(FAMOUS_MIN_DAYS, FAMOUS_MAX_DAYS)
                                           : platform::Rand(MIN_DAYS, MAX_DAYS);
}

bool ApplicationAccepted(const TTask& application, const TPlayer& heroine, int draw) {
    // A chance of 40 with renown 25 makes 65, which accepts a draw of 65 and refuses 66.
    return application.acceptance_chance + heroine.renown >= draw && application.moderatorintervened == 0;
}

void ScaleExperience(TTask& job, const TPlayer& heroine) {
    const int skill = heroine.technicalskill;
    // Returns before the division below, which needs a skill other than zero.
    if (skill == 0) {
        job.techreward = 0;
        return;
    }
    // The fraction is cut off: 50 hitpoints against skill 20 give 150 / 20 = 7.5, stored as 7.
    const int reward =
        static_cast<int>(static_cast<float>(EXPERIENCE_FACTOR) * job.hitpoints / static_cast<float>(skill));
    job.techreward = std::max(reward, 0);
}

void GiveQuitJobPenalty(const std::shared_ptr<TTask>& quit, TPlayer& heroine) {
    if (!quit) return;
    TTask& job = *quit;
    // Integer halving rounds toward zero, so -25 becomes -12. Unlike the stats, money is not held
    // to a range.
    heroine.money += job.rewardmoney[FAILURE] / 2;
    const auto& bonus = job.rewardstatbonuses[FAILURE];
    // One index serves two tables: it picks a failure item and, where it matches a STAT value, the
    // stat to change.
    for (int column = 0; column < TTask::REWARD_ENTRIES; ++column) {
        ApplyFailureItem(job, column, heroine);
        switch (column) {
            case TPlayer::STAT_TECHNICAL:
                // The amount comes from the job's hitpoints, not from the bonus table. It is
                // computed before her skill changes because that skill is the divisor; a reward of
                // 7 is then halved to 3.
                ScaleExperience(job, heroine);
                if (job.techreward != 0) job.techreward /= 2;
                heroine.technicalskill =
                    std::clamp(heroine.technicalskill + job.techreward, 0, heroine.maxtechnicalskill);
                heroine.CalculateTechnicalLevel();
                break;
            case TPlayer::STAT_SOCIAL:
                // std::clamp needs a low bound no higher than the high one, so a maximum below 10
                // is replaced by the floor.
                heroine.socialskill = std::clamp(heroine.socialskill + bonus[column] / 2, SOCIAL_FLOOR,
                                                 std::max(SOCIAL_FLOOR, heroine.maxsocialskill));
                heroine.CalculateSocialLevel();
                break;
            case TPlayer::STAT_HEALTH:
                heroine.Health = std::clamp(heroine.Health + bonus[column] / 2, 0, heroine.maxhealth);
                break;
            case TPlayer::STAT_STRESS:
                heroine.stress = std::clamp(heroine.stress + bonus[column] / 2, 0, heroine.maxstress);
                break;
            case TPlayer::STAT_INSPIRATION:
                heroine.inspiration = std::clamp(heroine.inspiration + bonus[column] / 2, 0, heroine.maxinspiration);
                break;
            case TPlayer::STAT_RENOWN: {
                // Job classes other than PREMIUM and PRO cost no renown. A PRO job at renown 11
                // gives 9, which the floor lifts to 10.
                int loss = 0;
                if (job.jobclass == TTask::PREMIUM) loss = PREMIUM_RENOWN_LOSS;
                if (job.jobclass == TTask::PRO) loss = PRO_RENOWN_LOSS;
                heroine.renown =
                    std::clamp(heroine.renown - loss, RENOWN_FLOOR, std::max(RENOWN_FLOOR, heroine.maxrenown));
                heroine.CalculateRenownLevel();
                break;
            }
            default: break;
        }
    }
    // Without a follow-up the job is not removed here. The job is read again after the removal, so
    // the caller's pointer must still own it then.
    if (!job.rewardtask[FAILURE].empty()) {
        heroine.RemovePersonalTask(quit);
        heroine.AddPersonalTask(job.rewardtask[FAILURE], 1, 1);
    }
}

void NightRecovery(TPlayer& heroine) {
    heroine.stress -= STRESS_RELIEF;
    // Her pyjamas are known by the outfit's name (the picture name is the portrait's).
    if (heroine.outfit && heroine.outfit->name == heroine.jammies) {
        // Added before the clamp below: stress 10 with a bonus of 10 ends at 10 - 15 + 10 = 5,
        // where clamping first would give 10.
        heroine.stress += heroine.outfit->stressbonus;
        heroine.Health += heroine.outfit->healthbonus;
    }
    heroine.stress = std::clamp(heroine.stress, 0, std::max(heroine.maxstress, 0));
    // The cap comes after both gains, so 97 of 100 ends at 100.
    heroine.Health = std::min(heroine.Health + HEALTH_GAIN, heroine.maxhealth);
}
