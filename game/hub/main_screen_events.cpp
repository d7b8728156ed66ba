// The day's events run on every arrival at the hub: the mail check, the sales receipt and the
// phone; and the penalty for giving up a job, which the phone-call scene applies as well.
#include <string>
#include <vector>

#include "game/hub/announcement_dialog.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/day_events.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/scenes/phone_call_screen.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

constexpr std::int32_t CALL_DUE = -1;

}  // namespace

int TMainScreen::CheckJobApplicationsAndDeadLines() {
    platform::Trace("Entering MainScreen.CheckJobApplicationsAndDeadLines()");
    // Every batch starts afresh: a count left over would leave holes at the list's start.
    Player->totalunreadresponses = 0;
    std::vector<std::string> letters = DueLetters(*Player, GameTime->onturn == TGameTime::MORNING);
    Player->totalunreadresponses = static_cast<std::int16_t>(letters.size());
    if (letters.empty()) return 0;
    Player->readingapplicationmessage = letters;
    AnnouncementDialog =
        TAnnouncementDialog::Create(3, "", "action_dialog_blank", "message_icon02", "message_icon01", 0, 100, 0, 0);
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
    GameTime->turn = DrawPhoneCountdown(*Player);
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
    GiveQuitJobPenalty(task, *Player);
    return 0;
}

int TMainScreen::ScaleExperience() {
    if (task) ::ScaleExperience(*task, *Player);
    return 0;
}

int TMainScreen::RemoveAbandonedTask() {
    if (task) task->Deactivate(TTask::CURRENT);
    return 0;
}
