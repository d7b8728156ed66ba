/*
 * Runs the mail dialog as a walk through the names in Player->readingapplicationmessage, with
 * Player->aei as the index of the next one. A click reaches UpdateMessages through Manage;
 * CheckTaskLists then finds the task behind the name and sets letter_ and isafailedtask, which
 * decide between a reply and a failure and feed the methods that follow. The effects go straight
 * into the shared Player, so opening a letter cannot be undone by closing the dialog.
 * DrawAnnouncement shows only what these steps left behind, and both Create and Kill set the index
 * back to 0.
 */
#include "game/hub/announcement_dialog.h"

#include <algorithm>

#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/centred_text.h"
#include "game/model/day_events.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

constexpr const char* FOLDER = "incbin::Data/graphics/";
constexpr float BOX_X = 402, BOX_Y = 25;
constexpr const char* BUTTON = "New Message OK";
constexpr float BUTTON_X = 494, BUTTON_Y = 448;
constexpr const char* CLICK_SOUND = "incbin::Data/sound/buttonclick.wav";
constexpr const char* ARRIVAL_SOUND = "incbin::Data/sound/wood_positive_60.wav";
constexpr float ICON_X = 592, ICON_Y = 225;
constexpr int FLASH_MS = 600;
constexpr float SEPARATION_X = 400, SEPARATION_Y = 300.2f;
constexpr float SUBJECT_Y = 133;
constexpr float UNREAD_X = 506, COUNTER_X = 566, COUNTER_Y = 98;
constexpr int INK_R = 246, INK_G = 244, INK_B = 227;

constexpr const char* ACCEPTANCE = "task_yes";
constexpr const char* MODERATED = "task_mod";
constexpr const char* REJECTION = "task_no";
constexpr const char* FAILURE_LETTER = "task_fail";

// The failure row of a task's reward tables.
constexpr int FAILURE = 1;
// The penalty cannot take these two values below their floors, and a value already below is lifted
// to the floor.
constexpr int SOCIAL_FLOOR = 10;
constexpr int RENOWN_FLOOR = 10;
// Renown lost by the class of the job failed.
constexpr int BASIC_RENOWN_LOSS = 3, PREMIUM_RENOWN_LOSS = 9, PRO_RENOWN_LOSS = 16;
constexpr int MAX_DRAW = 100;

// Looks a name up without adding it, as operator[] on the map would. Callers must expect nullptr.
std::shared_ptr<TTask> Find(const TTaskMap& tasks, const std::string& name) {
    const auto found = tasks.find(name);
    return found == tasks.end() ? nullptr : found->second;
}

}  // namespace

std::shared_ptr<TAnnouncementDialog> TAnnouncementDialog::Create(std::uint16_t mode, const std::string&,
                                                                 const std::string& picture, const std::string&,
                                                                 const std::string&, int, int, int, int) {
    auto mail = std::make_shared<TAnnouncementDialog>();
    mail->mode = mode;
    mail->Init("", TGameImage::Create(FOLDER + picture + ".png", -1, 0), 0, 0, static_cast<int>(BOX_X),
               static_cast<int>(BOX_Y));
    mail->Centre = 0;
    mail->Menu = TMenu::Create("", "buttonclick", 0, 0, 0);
    auto button = mail->Menu->AddNew("button_ok", "button_ok_mo", BUTTON, 0, 0, 1);
    button->x = BUTTON_X;
    button->y = BUTTON_Y;
    button->SoundClick = TGameSound::Create(CLICK_SOUND, 0);

    // Two icons on the same spot: message_icon01 hangs from message_icon02, and only the latter is
    // switched on and off, so the flash alternates between the two pictures.
    mail->supportimage = TGameObject::Create(ImageBank->Find("message_icon02"), ICON_X, ICON_Y);
    mail->supportimage->AttachedSprite = TSprite::CreateFromFile("message_icon01", ICON_X, ICON_Y, 0, -1);
    mail->supportanimation = TAnimation::Create(FLASH_MS, 1, 0, 0);
    mail->supportanimation->Start();

    mail->mx = 400;
    mail->my = 500;
    mail->onmessage = 0;
    // A copy taken at opening. Player->totalunreadresponses falls with each letter while this
    // stays, so with 3 unread letters the end is still reached at onmessage 3 and the counter can
    // read "2 of 3".
    mail->totalmessages = static_cast<std::uint16_t>(Player->totalunreadresponses);
    mail->openingannouncement = true;
    Player->aei = 0;
    mail->Emotes.Load(MAIL_EMOTE_RULES);
    mail->seperation = TGameObject::Create(ImageBank->Find("seperation"), SEPARATION_X, SEPARATION_Y);
    mail->seperation->UseAlpha = 0;

    ChannelPtr channel = platform::GetAudio().AllocChannel();
    Game->GameSoundPlay(channel, TGameSound::Create(ARRIVAL_SOUND, 0), 0.0f);
    return mail;
}

int TAnnouncementDialog::PickEmote(std::uint16_t index) {
    Emotes.Pick(index);
    return 0;
}

int TAnnouncementDialog::Manage() {
    TDialog::Manage();
    // A click on one of the two names returns at once, so the flash and the reaction are not
    // advanced in that tick. The names are compared in upper case although BUTTON is written in
    // mixed case; a new button name needs its upper-case form here.
    if (Menu && shift->Manage(Menu, 1) == 1) {
        if (shift->name == "BUTTON_OK") return 1;
        if (shift->name == "NEW MESSAGE OK") return UpdateMessages();
    }
    debug = supportanimation ? supportanimation->Manage() : 0;
    // Each time the animation reports a finished period the upper icon is toggled and the period
    // begun again. Once the first letter is open the icon is left alone.
    if (openingannouncement && debug != 0 && supportimage) {
        supportimage->visible = supportimage->visible != 0 ? 0 : 1;
        supportanimation->Reset();
    }
    Emotes.Manage();
    return 0;
}

int TAnnouncementDialog::UpdateMessages() {
    // Tested before anything is opened, so the last letter stays on screen until one more click.
    // With no unread letters the very first click returns 1.
    if (onmessage == totalmessages) return 1;
    // Has to come first: the answer, the penalty and both Remove methods work on letter_.
    letter_ = CheckTaskLists();
    if (letter_) task = letter_;
    if (!letter_) {
        // A letter about a task she no longer has: the subject on blank paper, nothing else.
        SetLetter("action_dialog_blank");
        // The other two branches lower the unread count inside their Remove methods; this one
        // calls neither and must do it itself.
        --Player->totalunreadresponses;
    } else if (!isafailedtask) {
        // The answer is drawn now, as the letter is opened, and is not stored, so this may be
        // called only once for a letter.
        if (CalculateApplicationResponse()) {
            SetLetter(ACCEPTANCE);
            PickEmote(ACCEPTED);
            // The letter usually comes from the applications list, so the job to be started is
            // looked up by name in Player->tasks. If it is not there, the acceptance is shown but
            // no job starts.
            if (auto job = Find(Player->tasks, letter_->name)) {
                job->Activate(TTask::CURRENT);
                job->resulttype = TTask::RESULT_AHEAD;
            }
        } else {
            // A moderator's part in it changes only the letter's picture; the reaction is a
            // decline either way.
            SetLetter(letter_->moderatorintervened == 1 ? MODERATED : REJECTION);
            PickEmote(DECLINE);
        }
        RemoveJobApplication();
    } else {
        // The penalty goes before the removal, while the job is still in its list as current.
        GiveFailurePenalty();
        playeriscopied = true;
        SetLetter(FAILURE_LETTER);
        PickEmote(FAILED);
        RemoveFailedTask();
    }
    ++onmessage;
    // Only the first letter ends the opening announcement; from then on the subject and the "n of
    // N" counter are drawn.
    if (onmessage == 1) {
        openingannouncement = false;
        StopSupportAnimation();
    }
    return 0;
}

std::shared_ptr<TTask> TAnnouncementDialog::CheckTaskLists() {
    isafailedtask = false;
    const auto& letters = Player->readingapplicationmessage;
    // A negative index counts as 0, and one past the end gives an empty subject instead of reading
    // outside the list.
    const std::size_t at = static_cast<std::size_t>(std::max<std::int16_t>(Player->aei, 0));
    subject = at < letters.size() ? letters[at] : std::string();
    std::shared_ptr<TTask> found;
    auto application = Find(Player->jobapplications, subject);
    // A pending application wins over a job of the same name. An application no longer pending is
    // used only if there is no such job: a name in both lists with ispending 0 gives the job.
    if (application && application->ispending != 0) {
        found = application;
    } else if (auto job = Find(Player->tasks, subject)) {
        found = job;
        // Only a job being worked on whose deadline was missed counts as failed. Any other letter
        // with a task is handled as a reply to an application.
        isafailedtask = job->isworkingon != 0 && job->resulttype == TTask::RESULT_MISSED;
    } else {
        found = application;
    }
    // Moves on even when no task was found, so an unknown name uses up one click and does not
    // block the letters behind it.
    ++Player->aei;
    // Worked out here because the subject changes only here. The "RE: " must match the one in
    // DrawAnnouncement or the line is off centre. A text 145 wide starts at 415 + (345 - 145) / 2
    // = 515.
    TitleX = CentredX("RE: " + subject, TitleoffsetX, TITLE_WIDTH_MAX, *FontMenu18);
    if (!found) platform::Trace("TAnnouncementDialog.CheckTaskLists(): no task named " + subject + ".");
    return found;
}

bool TAnnouncementDialog::CalculateApplicationResponse() const {
    platform::SeedRandomFromClock();
    const int draw = platform::Rand(1, MAX_DRAW);
    return letter_ && ApplicationAccepted(*letter_, *Player, draw);
}

void TAnnouncementDialog::SetLetter(const std::string& picture) {
    Background = TGameImage::Create(FOLDER + picture + ".png", -1, 0);
    Background->MidHandle(0);
}

// Takes the application out of the pending state and lowers both counts. The counts fall even if
// no application of that name is found.
void TAnnouncementDialog::RemoveJobApplication() {
    if (auto application = Find(Player->jobapplications, letter_->name)) {
        application->Deactivate(TTask::PENDING);
    }
    --Player->totaljobapplications;
    --Player->totalunreadresponses;
}

void TAnnouncementDialog::RemoveFailedTask() {
    // Looked up again rather than taken for granted, since the penalty may already have removed
    // the task from the player.
    if (auto job = Find(Player->tasks, letter_->name)) job->Deactivate(TTask::CURRENT);
    --Player->totalunreadresponses;
}

// Applies the failure row of the job's reward tables to the player. One loop serves two purposes:
// each column is an item slot and, where it matches a STAT_ constant, also a stat.
int TAnnouncementDialog::GiveFailurePenalty() {
    if (!letter_) return 0;
    TTask& job = *letter_;
    TPlayer& heroine = *Player;
    playeriscopied = true;
    // Added as it stands and without a floor, so a loss has to be a negative figure in the table.
    heroine.money += job.rewardmoney[FAILURE];
    const auto& bonus = job.rewardstatbonuses[FAILURE];
    for (int column = 0; column < TTask::REWARD_ENTRIES; ++column) {
        const std::string& itemName = job.rewarditems[FAILURE][column];
        if (!itemName.empty()) {
            if (auto item = heroine.FindItem(itemName)) {
                // With 5 held and an amount of -8 the count ends at 0, not -3. The std::max keeps
                // the upper bound from falling below the lower one, which std::clamp does not
                // allow; the social skill below is guarded likewise.
                item->count =
                    std::clamp(item->count + job.rewarditemamounts[FAILURE][column], 0, std::max(0, item->maxcount));
            }
        }
        switch (column) {
            case TPlayer::STAT_SOCIAL:
                // A skill of 12 with a bonus of -5 would be 7 and stops at 10. The level is
                // derived from the skill, so it is recalculated after the change.
                heroine.socialskill = std::clamp(heroine.socialskill + bonus[column], SOCIAL_FLOOR,
                                                 std::max(SOCIAL_FLOOR, heroine.maxsocialskill));
                heroine.CalculateSocialLevel();
                break;
            case TPlayer::STAT_HEALTH:
                heroine.Health = std::clamp(heroine.Health + bonus[column], 0, heroine.maxhealth);
                break;
            case TPlayer::STAT_STRESS:
                heroine.stress = std::clamp(heroine.stress + bonus[column], 0, heroine.maxstress);
                break;
            case TPlayer::STAT_INSPIRATION:
                heroine.inspiration = std::clamp(heroine.inspiration + bonus[column], 0, heroine.maxinspiration);
                break;
            // The table's bonus is ignored here; the loss depends on the job's class, and an
            // unlisted class costs nothing. Renown is capped at its maximum before the loss: 20
            // less 16 for a PRO job gives 4, which the floor lifts to 10.
            case TPlayer::STAT_RENOWN: {
                int loss = 0;
                if (job.jobclass == TTask::BASIC) loss = BASIC_RENOWN_LOSS;
                if (job.jobclass == TTask::PREMIUM) loss = PREMIUM_RENOWN_LOSS;
                if (job.jobclass == TTask::PRO) loss = PRO_RENOWN_LOSS;
                heroine.renown = std::max(std::min(heroine.renown, heroine.maxrenown) - loss, RENOWN_FLOOR);
                heroine.CalculateRenownLevel();
                break;
            }
            default: break;
        }
    }
    // A failure may put another task in this one's place. letter_ still holds the old task after
    // its removal, so job stays valid for the next line.
    if (!job.rewardtask[FAILURE].empty()) {
        heroine.RemovePersonalTask(letter_);
        heroine.AddPersonalTask(job.rewardtask[FAILURE], 1, 1);
    }
    return 0;
}

void TAnnouncementDialog::StopSupportAnimation() {
    if (supportanimation) supportanimation->Stop();
    if (supportimage) {
        supportimage->Kill();
        // The flash may have stopped in its hidden half, so the icon is switched back on.
        supportimage->visible = 1;
    }
}

// Painted from back to front: the separation layer, the reaction, the dialog with its letter, then
// the icon and the texts. Moving a call changes what covers what.
int TAnnouncementDialog::DrawAnnouncement() {
    auto& gfx = platform::GetGraphics();
    if (seperation) seperation->Draw();
    gfx.SetBlend(platform::ALPHABLEND);
    Emotes.Draw();
    TDialog::Draw();
    if (mode == MAIL && supportimage) {
        if (supportimage->AttachedSprite) supportimage->AttachedSprite->Draw();
        if (supportimage->visible != 0) supportimage->Draw();
    }
    gfx.SetColor(INK_R, INK_G, INK_B);
    if (!openingannouncement) FontMenu18->Draw("RE: " + subject, TitleX, SUBJECT_Y, 0, 0, 0, 0, 0);
    if (openingannouncement) {
        // The live count, which equals the batch size until the first letter is opened; after that
        // the place within the batch is shown instead.
        FontMenu16->Draw(std::to_string(Player->totalunreadresponses) + " unread message(s)", UNREAD_X, COUNTER_Y, 0, 0,
                         0, 0, 0);
    } else {
        FontMenu16->Draw(std::to_string(onmessage) + Labelled(" of ", totalmessages), COUNTER_X, COUNTER_Y, 0, 0, 0, 0,
                         0);
    }
    // The drawing colour stays set between calls, so it goes back to white or whatever is drawn
    // next would be tinted.
    gfx.SetColor(255, 255, 255);
    return 0;
}

// Drops the pictures and puts the counters back to their opening state. Manage and
// DrawAnnouncement test the dropped pointers before using them. The base class is closed last.
int TAnnouncementDialog::Kill() {
    mode = 0;
    if (supportimage) supportimage->Kill();
    supportimage.reset();
    supportanimation.reset();
    onmessage = 0;
    totalmessages = 0;
    Player->aei = 0;
    openingannouncement = true;
    Emotes.Kill();
    if (seperation) seperation->Kill();
    seperation.reset();
    letter_.reset();
    TDialog::Kill();
    return 0;
}
