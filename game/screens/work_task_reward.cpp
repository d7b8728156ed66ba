// The completion reward of a task worked on from the work result screen: money, items and
// what they unlock, the statistics of the reward row and a follow-up project.
#include <algorithm>
#include <string>

#include "game/model/dress.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/project_texts.h"
#include "game/model/task.h"
#include "game/screens/work_results_screen.h"

namespace {

constexpr int kDone = 0;  // the reward row of a completed task
constexpr const char* kDressMark = "Dress";
constexpr const char* kLastIssue = "Issue#6";
constexpr const char* kNovel = "Book Complete";
// Renown never drops below this.
constexpr std::int32_t kLeastRenown = 10;
constexpr std::int32_t kBasicRenownCap = 30;
constexpr std::int32_t kPremiumRenownCap = 70;
constexpr std::int32_t kSocialForRenown = 65;
// The inspiration a finished task brings before the row's own bonus.
constexpr std::int32_t kFinishInspiration = 5;

template <std::size_t N>
void ReplaceFirstLines(TTask& job, const std::array<const char*, N>& lines) {
    for (std::size_t i = 0; i < N && i < job.description.size(); ++i) job.description[i] = lines[i];
}

}  // namespace

bool TWorkResultsScreen::CheckIfADress(const std::string& item) { return item.find(kDressMark) != std::string::npos; }

bool TWorkResultsScreen::CheckIfLastIssue(const std::string& item) { return item == kLastIssue; }

bool TWorkResultsScreen::CheckIfNovel(const std::string& item) { return item == kNovel; }

int TWorkResultsScreen::ScaleExperience() {
    if (!task) return 0;
    const std::int32_t skill = Player->technicalskill;
    task->techreward =
        skill == 0 ? 0 : std::max(static_cast<std::int32_t>(task->hitpoints / static_cast<float>(skill)), 0);
    return 0;
}

int TWorkResultsScreen::ScaleRenown() {
    TPlayer& player = *Player;
    const std::uint16_t kind = task ? task->jobclass : 0;
    if ((kind == TTask::BASIC && player.renown < kBasicRenownCap) ||
        (kind == TTask::PREMIUM && player.renown < kPremiumRenownCap) || kind == TTask::PRO) {
        ++player.renown;
    }
    if (player.socialskill >= kSocialForRenown) ++player.renown;
    player.renown = std::min(player.renown, player.maxrenown);
    return 0;
}

void TWorkResultsScreen::RewardItem(TTask& job, const std::string& itemName, std::int32_t amount) {
    auto item = Player->FindItem(itemName);
    if (itemName.empty() || !item) return;
    item->count = std::max(item->count + amount, 0);
    if (CheckIfADress(itemName)) {
        Player->wardrobe = UpdatePlayerWardrobe();
        job.selectable = 0;
    }
    if (CheckIfLastIssue(itemName)) {
        job.selectable = 0;
        job.active = 1;
        ReplaceFirstLines(job, LAST_ISSUE_LINES);
    }
    if (CheckIfNovel(itemName)) {
        job.description.fill("");
        const std::string emptied;
        Player->DeactivatePersonalTask(task, emptied, emptied);
        ReplaceFirstLines(job, BOOK_COMPLETE_LINES);
    }
    item->count = std::clamp(item->count, 0, std::max(item->maxcount, 0));
}

void TWorkResultsScreen::RewardStatistic(TTask& job, int index, std::int32_t bonus) {
    TPlayer& player = *Player;
    const auto& outfit = player.outfit;
    switch (index) {
        case TPlayer::STAT_TECHNICAL:
            ScaleExperience();
            player.technicalskill =
                std::clamp(player.technicalskill + job.techreward, 0, std::max(player.maxtechnicalskill, 0));
            player.CalculateTechnicalLevel();
            break;
        case TPlayer::STAT_STRESS:
            if (bonus != 0) player.stress -= player.workstress + (outfit ? outfit->stressbonus : 0);
            player.stress = std::clamp(player.stress + bonus, 0, std::max(player.maxstress, 0));
            break;
        case TPlayer::STAT_INSPIRATION:
            if (bonus != 0) player.inspiration += kFinishInspiration - (outfit ? outfit->inspirationbonus : 0);
            player.inspiration = std::clamp(player.inspiration + bonus, 0, std::max(player.maxinspiration, 0));
            break;
        case TPlayer::STAT_RENOWN:
            player.renown += bonus;
            // A job's renown grows by its tier; a personal project's reward is taken as it is,
            // yet within the same bounds and with the level brought up to date.
            if (job.jobclass != TTask::PERSONAL) ScaleRenown();
            player.renown = std::clamp(player.renown, kLeastRenown, std::max(player.maxrenown, kLeastRenown));
            player.CalculateRenownLevel();
            break;
        default:
            // Social skill and health are not rewarded here.
            break;
    }
}

int TWorkResultsScreen::GiveTaskReward() {
    if (!task) return 0;
    TTask& job = *task;
    Player->money += job.rewardmoney[kDone];
    for (int i = 0; i < TTask::REWARD_ENTRIES; ++i) {
        RewardItem(job, job.rewarditems[kDone][i], job.rewarditemamounts[kDone][i]);
        RewardStatistic(job, i, job.rewardstatbonuses[kDone][i]);
    }
    if (!job.rewardtask[kDone].empty()) Player->AddPersonalTask(job.rewardtask[kDone], 1, 1);
    return 0;
}
