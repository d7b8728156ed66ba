// The day's events run on every arrival at the hub: the mail check, the sales receipt and the
// phone; and the penalty for giving up a job, which the phone-call scene applies as well.
#include <algorithm>
#include <string>
#include <vector>

#include "game/hub/announcement_dialog.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/scenes/phone_call_screen.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

// The phone's countdown after a call came due: short for a well-known heroine.
constexpr int FAMOUS_RENOWN = 60;
constexpr int FAMOUS_MIN_DAYS = 7, FAMOUS_MAX_DAYS = 14;
constexpr int MIN_DAYS = 14, MAX_DAYS = 25;
constexpr std::int32_t CALL_DUE = -1;

// The failure row of a task's reward tables.
constexpr int FAILURE = 1;
constexpr int SOCIAL_FLOOR = 10;
constexpr int RENOWN_FLOOR = 10;
constexpr int PREMIUM_RENOWN_LOSS = 1;
constexpr int PRO_RENOWN_LOSS = 2;
constexpr int EXPERIENCE_FACTOR = 3;

// The failure row's items: each one the heroine holds changes by its amount, within its limits.
void ApplyFailureItem(const TTask& job, int column) {
    const std::string& name = job.rewarditems[FAILURE][column];
    if (name.empty()) return;
    auto item = Player->FindItem(name);
    if (!item) return;
    item->count = std::clamp(item->count + job.rewarditemamounts[FAILURE][column], 0, item->maxcount);
}

}  // namespace

int TMainScreen::CheckJobApplicationsAndDeadLines() {
    platform::Trace("Entering MainScreen.CheckJobApplicationsAndDeadLines()");
    // Every batch starts afresh: a count left over would leave holes at the list's start.
    Player->totalunreadresponses = 0;
    std::vector<std::string> letters;
    if (GameTime->onturn == TGameTime::MORNING) {
        for (const auto& [name, application] : Player->jobapplications) {
            if (application && application->ispending != 0 &&
                application->responsewait == application->responsearrivetime) {
                letters.push_back(name);
            }
        }
    }
    for (const auto& [name, job] : Player->tasks) {
        if (job && job->resulttype == TTask::RESULT_MISSED && job->isworkingon != 0) {
            letters.push_back(name);
        }
    }
    Player->totalunreadresponses = static_cast<std::int16_t>(letters.size());
    if (letters.empty()) return 0;
    Player->readingapplicationmessage = letters;
    AnnouncementDialog = TAnnouncementDialog::Create(3, "", "action_dialog_blank", "message_icon02",
                                                     "message_icon01", 0, 100, 0, 0);
    Player->aei = 0;
    AnnouncementDialog->Start();
    announcementdialogrunning = MAIL_OPEN;
    return 0;
}

int TMainScreen::SalesUpdate() {
    const bool listSale = SaleItemList && SaleItemList->totalsaleitems != 0;
    if (!listSale && Player->lotsalemade == 0) return 0;
    ReceiptDialog = TReceiptDialog::Create();
    ReceiptDialog->Start();
    receiptdialogrunning = 1;
    return 0;
}

int TMainScreen::CheckForPhoneCalls() {
    if (GameTime->turn != CALL_DUE) return 0;
    platform::SeedRandomFromClock();
    GameTime->turn = Player->renown >= FAMOUS_RENOWN ? platform::Rand(FAMOUS_MIN_DAYS, FAMOUS_MAX_DAYS)
                                                     : platform::Rand(MIN_DAYS, MAX_DAYS);
    if (PhoneCallScreen->CorrectOpening() != 0) CreatePhoneDialog();
    return 0;
}

int TMainScreen::CreatePhoneDialog() {
    PhoneCallDialog = TPhoneCallDialog::Create();
    PhoneCallDialog->Start();
    return 0;
}

int TMainScreen::GiveFailurePenalty() {
    platform::Trace("Entering MainScreen.GiveFailurePenalty()");
    if (!task) return 0;
    SnapshotPlayerStats();
    TTask& job = *task;
    TPlayer& heroine = *Player;
    heroine.money += job.rewardmoney[FAILURE] / 2;
    const auto& bonus = job.rewardstatbonuses[FAILURE];
    for (int column = 0; column < TTask::REWARD_ENTRIES; ++column) {
        ApplyFailureItem(job, column);
        switch (column) {
            case TPlayer::STAT_TECHNICAL:
                ScaleExperience();
                if (job.techreward != 0) job.techreward /= 2;
                heroine.technicalskill =
                    std::clamp(heroine.technicalskill + job.techreward, 0, heroine.maxtechnicalskill);
                heroine.CalculateTechnicalLevel();
                break;
            case TPlayer::STAT_SOCIAL:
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
                heroine.inspiration =
                    std::clamp(heroine.inspiration + bonus[column] / 2, 0, heroine.maxinspiration);
                break;
            case TPlayer::STAT_RENOWN: {
                int loss = 0;
                if (job.jobclass == TTask::PREMIUM) loss = PREMIUM_RENOWN_LOSS;
                if (job.jobclass == TTask::PRO) loss = PRO_RENOWN_LOSS;
                heroine.renown = std::clamp(heroine.renown - loss, RENOWN_FLOOR,
                                            std::max(RENOWN_FLOOR, heroine.maxrenown));
                heroine.CalculateRenownLevel();
                break;
            }
            default: break;
        }
    }
    if (!job.rewardtask[FAILURE].empty()) {
        heroine.RemovePersonalTask(task);
        heroine.AddPersonalTask(job.rewardtask[FAILURE], 1, 1);
    }
    return 0;
}

int TMainScreen::ScaleExperience() {
    if (!task) return 0;
    const int skill = Player->technicalskill;
    if (skill == 0) {
        task->techreward = 0;
        return 0;
    }
    const int reward = static_cast<int>(static_cast<float>(EXPERIENCE_FACTOR) * task->hitpoints /
                                        static_cast<float>(skill));
    task->techreward = std::max(reward, 0);
    return 0;
}

int TMainScreen::RemoveAbandonedTask() {
    if (task) task->Deactivate(TTask::CURRENT);
    return 0;
}
