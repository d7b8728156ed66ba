// The heroine's jobs: the counts kept beside her maps and the arithmetic of a working turn.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/model/jobs.h"
#include "game/model/player.h"

namespace {

// A turn's base work is doubled only at full inspiration (whole division by this).
constexpr std::int32_t kFullInspiration = 100;
// Missing health takes this share per point off a turn's work.
constexpr float kHealthShare = 100.0f;
constexpr std::int32_t kNightFactor = 2;
// A working turn that does not finish costs this much inspiration, less the outfit's bonus.
constexpr std::int32_t kInspirationPerTurn = 5;
// Work put in is never recorded as nothing.
constexpr float kLeastPointsTaken = 1.0f;
constexpr double kTurnsPerDay = 2.0;

// The whole part of a work figure, held within the 32-bit range so that no conversion
// overflows whatever a task holds.
std::int32_t WholePart(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kLeast, kMost));
}

std::int16_t CountFlagged(const TTaskMap& map, std::uint8_t TTask::*flag) {
    return static_cast<std::int16_t>(std::count_if(
        map.begin(), map.end(), [&](const auto& entry) { return entry.second && (*entry.second).*flag != 0; }));
}

void ClearFlag(TTaskMap& map, std::uint8_t TTask::*flag) {
    for (auto& [name, job] : map) {
        if (job) (*job).*flag = 0;
    }
}

}  // namespace

int TPlayer::TallyTasks() {
    totaltasks = CountFlagged(tasks, &TTask::isworkingon);
    return 0;
}

int TPlayer::ResetTasks() {
    totaltasks = 0;
    ClearFlag(tasks, &TTask::isworkingon);
    return 0;
}

int TPlayer::TallyJobApplications() {
    totaljobapplications = CountFlagged(jobapplications, &TTask::ispending);
    return 0;
}

int TPlayer::ResetPendingTasks() {
    totaljobapplications = 0;
    ClearFlag(jobapplications, &TTask::ispending);
    return 0;
}

int TPlayer::SimulateProgress(int night) {
    CalculateBaseProgress();
    std::int32_t work = baseprogress;
    if (inspiration != 0) work = baseprogress + (inspiration / kFullInspiration) * technicalskill;
    work = std::max(work, 0);
    const float h = Health == maxhealth ? 0.0f : static_cast<float>(maxhealth - Health) / kHealthShare;
    const float w = static_cast<float>(work);
    work = WholePart(w - w * h);
    if (night) work *= kNightFactor;
    return work;
}

int TPlayer::CalculateProgress(const std::shared_ptr<TTask>& job, int night) {
    if (!job) return 0;
    progress = SimulateProgress(night);
    if (static_cast<float>(progress) + job->pointstaken >= job->hitpoints) {
        job->resulttype = TTask::RESULT_FINISHED;
        return 1;
    }
    const float left = job->hitpoints - job->pointstaken;
    const std::int32_t need = WholePart(job->daystocomplete > 0 ? left / job->daystocomplete : left);
    if (progress >= need) {
        job->resulttype = TTask::RESULT_AHEAD;
    } else if (2 * progress >= need) {
        job->resulttype = TTask::RESULT_ON_SCHEDULE;
    } else {
        job->resulttype = TTask::RESULT_BEHIND;
    }
    return 0;
}

int TPlayer::MakeProgress(const std::shared_ptr<TTask>& job) {
    if (!job) return 0;
    job->pointstaken += static_cast<float>(progress);
    if (job->pointstaken <= 0.0f) job->pointstaken = kLeastPointsTaken;
    if (job->pointstaken >= job->hitpoints) {
        job->pointstaken = job->hitpoints;
        return 1;
    }
    const std::int32_t bonus = outfit ? outfit->inspirationbonus : 0;
    inspiration = std::max(inspiration - (kInspirationPerTurn - bonus), 0);
    CalculateWorkStress();
    return 0;
}

int TPlayer::WorkOnTask(const std::shared_ptr<TTask>& job, int night) {
    if (!job) return 0;
    CalculateProgress(job, night);
    const int done = MakeProgress(job);
    UpdateTaskList(job);
    // A turn that does not finish the job has already added its stress once: the second step
    // is the rule, not a slip.
    CalculateWorkStress();
    return done;
}

int TPlayer::SimulateResponseType(const std::shared_ptr<TTask>& job, int night) {
    if (!job) return TTask::RESULT_BEHIND;
    const std::int32_t work = SimulateProgress(night);
    if (static_cast<float>(work) + job->pointstaken >= job->hitpoints) return TTask::RESULT_FINISHED;
    const std::int32_t n =
        work > 0 ? WholePart((job->hitpoints - job->pointstaken) / static_cast<float>(work) / kTurnsPerDay)
                 : job->daystocomplete + 1;
    if (n < job->daystocomplete) return TTask::RESULT_AHEAD;
    if (n == job->daystocomplete) return TTask::RESULT_ON_SCHEDULE;
    return TTask::RESULT_BEHIND;
}
