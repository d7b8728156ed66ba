// The job board: this turn's offers in three tabs (basic, premium, professional), browsed one at
// a time in name order, with the application filed when the board closes; and the purchase of
// the premium and professional memberships, decided at the end of a seven-step wait.
#include <array>
#include <string>
#include <string_view>

#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/centred_text.h"
#include "game/hub/main_screen.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

constexpr const char* MENU_CLICK = "buttonclick";
constexpr const char* TAB_CLICK = "incbin::Data/sound/wood_positive.wav";
constexpr float BOX_X = 402, BOX_Y = 25;
constexpr float MENU_X = 642, MENU_Y = 257;
constexpr float ARROW_Y = 70, LEFT_X = 461, RIGHT_X = 681;
constexpr float OK_X = 499, OK_Y = 453;
constexpr float CLOSE_X = 549, CLOSE_Y = 520;
constexpr float TAB_Y = 26;
constexpr float TAB_GLOW = 0.2f, TAB_GLOW_SPEED = 0.01f;
constexpr float PREMIUM_LOCK_X = 538, PRO_LOCK_X = 685, LOCK_Y = 41;
constexpr float DETAILS_X = 442, DETAILS_Y = 256, LINE_GAP = 15;
constexpr float PAGE_X = 525, PAGE_Y = 76;
constexpr float DIFFICULTY_Y = 204;
constexpr float NO_OFFERS_X = 502, NO_OFFERS_Y = 256;
constexpr float WAIT_X = 592, WAIT_Y = 225;
// Length of one step of the purchase wait; seven steps of 600 ms make about 4.2 seconds.
constexpr int STEP_MS = 600;
// Turns until the reply: a hopeless application is turned down by the moderator at once.
constexpr int MIN_REPLY_TURNS = 3, MAX_REPLY_TURNS = 6;
constexpr int MODERATED_REPLY_TURNS = 1;

constexpr const char* BOX = "box_tasks_tabs";
constexpr const char* NO_OFFERS = "New posts coming soon";
constexpr const char* PROCESSING_SOUND = "incbin::Data/sound/wood_positive_timer.wav";
constexpr const char* SUCCESS_SOUND = "incbin::Data/sound/wood_positive_60.wav";
constexpr const char* FAILURE_SOUND = "incbin::Data/sound/wood_negative_04.wav";

// The buttons of the board at the OK button's place, each shown only when its page needs it.
constexpr std::array<std::string_view, 6> PURCHASE_BUTTONS = {
    "Buy Premium OK", "Confirm Buy Premium OK", "Buy Pro OK", "Confirm Buy Pro OK", "Buy Complete OK", "Buy Error OK"};

struct Tab {
    std::string_view name;
    std::string_view picture;  // at first
    float x;
};
// The names are the keys by which SetTabPicture finds the buttons again, so they must stay equal
// to the strings used in the tab methods below.
constexpr std::array<Tab, 3> TABS = {{
    {"Basic Tab", "basic_tab_active", 402},
    {"Premium Tab", "premium_tab_off", 522},
    {"Pro Tab", "pro_tab_off", 655},
}};

struct DifficultyColour {
    std::string_view word;
    std::uint16_t r, g, b;
};
// Each word has to equal the rating text stored in a task, because SetJobDifficultyColor compares
// the two strings directly.
constexpr std::array<DifficultyColour, 5> DIFFICULTY_COLOURS = {{
    {RATING_SUPER_EASY, 106, 232, 151},
    {RATING_FAIRLY_SIMPLE, 161, 244, 186},
    {RATING_CAN_HANDLE, 237, 234, 215},
    {RATING_MIGHT_BE_HARD, 242, 194, 99},
    {RATING_NO_CHANCE, 252, 87, 87},
}};

// Swaps the picture of one tab button. The same picture is given twice, so the tab looks alike
// with and without the mouse over it. A missing menu or an unknown name changes nothing.
void SetTabPicture(const std::shared_ptr<TMenu>& tabs, const std::string& name, const std::string& picture) {
    if (!tabs) return;
    if (auto button = tabs->FindButton(name)) button->LoadImages(picture, picture, 0, 0, 1);
}

// Takes a fresh channel for each sound, so that it does not have to replace one started earlier by
// this function.
void PlayOnNewChannel(const std::shared_ptr<TGameSound>& sound) {
    ChannelPtr channel = platform::GetAudio().AllocChannel();
    Game->GameSoundPlay(channel, sound, 0.0f);
}

}  // namespace

// Builds the board with the basic tab open. The buttons are added before the offers are loaded,
// because loading shows and hides them. Player must exist by now, while MainScreen may be null.
std::shared_ptr<TActionDialog> TActionDialog::CreateJobListingActionDialog() {
    auto board = std::make_shared<TActionDialog>();
    board->InitBox(BOX, BOX_X, BOX_Y);
    board->DrawHighlight = 0;
    board->LoadEmotes();
    board->Menu = TMenu::Create("", MENU_CLICK, MENU_X, MENU_Y, 0);
    board->TabMenu = TMenu::Create("", MENU_CLICK, 0, 0, 0);

    board->AddButton("arrow_left", "arrow_leftMO", "Job Offer Left", LEFT_X, ARROW_Y);
    board->AddButton("arrow_right", "arrow_rightMO", "Job Offer Right", RIGHT_X, ARROW_Y);
    board->AddButton("button_ok", "button_ok_mo", "Job Offer OK", OK_X, OK_Y);
    // These six share the place of "Job Offer OK", so they start hidden and the page methods bring
    // up the one that is needed.
    for (std::string_view name : PURCHASE_BUTTONS) {
        board->AddButton("button_ok", "button_ok_mo", std::string(name), OK_X, OK_Y);
        board->ShowButton(std::string(name), false);
    }
    board->AddButton("close_text_dark", "close_text_light", "Close Dialog", CLOSE_X, CLOSE_Y);
    const auto tabClick = TGameSound::Create(TAB_CLICK, 0);
    for (const Tab& tab : TABS) {
        // Both states of a tab use one picture; the fixed glow set below is what answers the
        // mouse.
        const std::string picture(tab.picture);
        auto button = board->TabMenu->AddNew(picture, picture, std::string(tab.name), 0, 0, 1);
        button->x = tab.x;
        button->y = TAB_Y;
        button->SoundClick = tabClick;
        button->SetFixedGlowOnMO(TAB_GLOW, TAB_GLOW_SPEED, 0);
    }

    board->LoadActionDialogSeperationLayer();
    // A lock is made just for a membership the player lacks. Both start with the "off" picture
    // because neither locked tab is open yet.
    if (Player->has_premium_membership == 0) board->LoadPremiumLock(0);
    if (Player->has_professional_membership == 0) board->LoadProLock(0);
    for (int i = 0; i < DETAIL_LINES; ++i) {
        board->detailsXY[i] = {DETAILS_X, DETAILS_Y + LINE_GAP * static_cast<float>(i)};
    }
    board->LoadBasicJobData();
    // With no offers nojobs needs no change here, since LoadBasicJobList has already set it to
    // true.
    if (board->totalofferedtasks != 0) {
        board->ShowOffer();
        board->nojobs = false;
    } else {
        board->DeactivateJobOfferArrowButtons();
    }
    board->pickedtask = 0;
    board->Start();
    board->LoadActionDialogSeperationLayer();
    board->processingsound = TGameSound::Create(PROCESSING_SOUND, 0);
    board->soundofsuccess = TGameSound::Create(SUCCESS_SOUND, 0);
    board->soundoffailure = TGameSound::Create(FAILURE_SOUND, 0);
    board->actiontype = JOB_BOARD;
    board->joblisttype = board->totalofferedtasks != 0 ? BASIC : HIDE_JOBS;
    if (MainScreen) MainScreen->parentdialog = 1;
    return board;
}

// ---- the offers of a tab ----

namespace {

// This board's copy of a tab's offers, their names in key order (each rated anew) and count.
void CopyOffers(TActionDialog& board, const std::shared_ptr<TTaskMap>& offers, std::uint16_t count) {
    // Only the map is copied. Its values point to the tasks, so the rating below reaches the same
    // tasks the source map holds. A null source gives an empty map.
    board.offeredtasks = offers ? std::make_shared<TTaskMap>(*offers) : std::make_shared<TTaskMap>();
    // The count is taken from the caller and not measured from the map, so both must describe the
    // same offers.
    board.totalofferedtasks = count;
    // te indexes this list, so the names of the tab shown before have to go first.
    board.offeredtaskkeys.clear();
    for (const auto& [name, offer] : *board.offeredtasks) {
        board.offeredtaskkeys.push_back(name);
        RateTask(offer);
    }
}

}  // namespace

// Makes the offer at index te the current task, then renews what is derived from it: the centred
// title position and the rating colour. An index past the end, such as te 2 with two names, leaves
// the former task in place.
void TActionDialog::ShowOffer() {
    if (!offeredtasks || te >= offeredtaskkeys.size()) return;
    task = offeredtasks->at(offeredtaskkeys[te]);
    CenterJobOfferActionDialog();
    SetJobDifficultyColor(task->rating);
}

// Swaps in the basic offers and sets arrows, list type and the "no offers" flag to match. It
// neither resets te nor picks a task; callers follow up with ShowOffer.
int TActionDialog::LoadBasicJobList() {
    CopyOffers(*this, offeredbasictasks, totalofferedbasictasks);
    const bool any = totalofferedtasks != 0;
    any ? ActivateJobOfferArrowButtons() : DeactivateJobOfferArrowButtons();
    joblisttype = any ? BASIC : HIDE_JOBS;
    nojobs = !any;
    return 0;
}

int TActionDialog::LoadPremiumJobList() {
    CopyOffers(*this, offeredpremiumtasks, totalofferedpremiumtasks);
    const bool any = totalofferedtasks != 0;
    any ? ActivateJobOfferArrowButtons() : DeactivateJobOfferArrowButtons();
    joblisttype = any ? PREMIUM : HIDE_JOBS;
    // The "no offers" line is for members. Without the membership the page shows the upgrade
    // picture, and the line would be drawn over it.
    nojobs = !any && Player->has_premium_membership != 0;
    return 0;
}

int TActionDialog::LoadProJobList() {
    CopyOffers(*this, offeredprotasks, totalofferedprotasks);
    const bool any = totalofferedtasks != 0;
    any ? ActivateJobOfferArrowButtons() : DeactivateJobOfferArrowButtons();
    joblisttype = any ? PRO : HIDE_JOBS;
    // As on the premium page, an empty list counts as "no offers" only for a member.
    nojobs = !any && Player->has_professional_membership != 0;
    return 0;
}

int TActionDialog::LoadBasicJobData() {
    LoadBasicJobList();
    totalofferedtasks != 0 ? ActivateJobOfferArrowButtons() : DeactivateJobOfferArrowButtons();
    SetBox(BOX);
    // The OK button is shown even when there are no offers; JobOfferOK then answers with the close
    // code instead of picking.
    ActivateJobOKButton();
    return 0;
}

// Fills the premium page: the offers for a member, the upgrade picture with its buy button for
// anyone else.
int TActionDialog::LoadPremiumJobData() {
    if (Player->has_premium_membership != 0) {
        SetBox(BOX);
        LoadPremiumJobList();
        if (totalofferedtasks == 0) {
            DeactivateJobOfferArrowButtons();
            nojobs = true;
            joblisttype = HIDE_JOBS;
        } else {
            ActivateJobOfferArrowButtons();
            joblisttype = PREMIUM;
        }
        ActivateJobOKButton();
    } else {
        SetBox("upgrade_premium");
        ActivateBuyPremiumOKButton();
        DeactivateJobOfferArrowButtons();
        // The upgrade page loads no list, so the offers of the former tab are still held.
        // HIDE_JOBS keeps them from being drawn and keeps SelectTab from calling ShowOffer.
        joblisttype = HIDE_JOBS;
    }
    return 0;
}

// The professional counterpart of LoadPremiumJobData, with the same split between member and
// non-member.
int TActionDialog::LoadProJobData() {
    if (Player->has_professional_membership != 0) {
        LoadProJobList();
        SetBox(BOX);
        if (totalofferedtasks == 0) {
            DeactivateJobOfferArrowButtons();
            joblisttype = HIDE_JOBS;
            nojobs = true;
        } else {
            ActivateJobOfferArrowButtons();
            joblisttype = PRO;
            ActivateJobOKButton();
        }
    } else {
        SetBox("upgrade_pro");
        // ProTabOn does not hide the offer's OK button for a non-member, so it is hidden here,
        // where the buy button takes over the same place.
        DeactivateJobOKButton();
        ActivateBuyProOKButton();
        DeactivateJobOfferArrowButtons();
        joblisttype = HIDE_JOBS;
    }
    return 0;
}

// ---- tabs ----

void TActionDialog::SelectTab(int tab) {
    // Switches tabs in two stages: the On and Off methods set pictures, locks and buttons, then
    // the data method fills the page and has the last word on what is shown. Any value other than
    // BASIC or PREMIUM opens the professional tab.
    if (tab == BASIC) {
        BasicTabOn();
        PremiumTabOff();
        ProTabOff();
        LoadBasicJobData();
    } else if (tab == PREMIUM) {
        // An upgrade page does not touch nojobs, so a true value left by an empty tab would put
        // the "no offers" line on top of it.
        nojobs = false;
        BasicTabOff();
        PremiumTabOn();
        ProTabOff();
        LoadPremiumJobData();
    } else {
        nojobs = false;
        BasicTabOff();
        PremiumTabOff();
        ProTabOn();
        LoadProJobData();
    }
    if (task) SetJobDifficultyColor(task->rating);
    // The On methods clear te only when the tab really changes. A click on the tab already open,
    // say at page 3 with te 2, arrives here with the old index.
    te = 0;
    // The page line counts from the first offer, so the first offer is the one shown.
    if (totalofferedtasks != 0 && joblisttype != HIDE_JOBS) ShowOffer();
}

// Opens the basic tab and hides the buy buttons of memberships still missing, since they lie where
// the offer's OK button goes.
int TActionDialog::BasicTabOn() {
    if (!clickedbasictab) te = 0;
    // One of the three flags is set at a time. DecidePurchase reads the premium and professional
    // ones to learn what is being bought.
    clickedbasictab = true;
    clickedpremiumtab = clickedprotab = false;
    ActivateJobOKButton();
    SetBox(BOX);
    SetTabPicture(TabMenu, "Basic Tab", "basic_tab_active");
    if (Player->has_premium_membership == 0) {
        LoadPremiumLock(0);
        DeactivateBuyPremiumOKButton();
    }
    if (Player->has_professional_membership == 0) {
        LoadProLock(0);
        DeactivateBuyProOKButton();
    }
    LoadBasicJobData();
    if (totalofferedtasks != 0) {
        ShowOffer();
        joblisttype = BASIC;
    }
    return 0;
}

int TActionDialog::PremiumTabOn() {
    if (!clickedpremiumtab) te = 0;
    clickedpremiumtab = true;
    clickedbasictab = clickedprotab = false;
    SetTabPicture(TabMenu, "Premium Tab", "premium_tab_active");
    if (Player->has_premium_membership == 0) {
        // The argument 1 gives the lock of the open tab the active picture; the other lock gets 0.
        LoadPremiumLock(1);
        ActivateBuyPremiumOKButton();
    } else {
        LoadPremiumJobList();
        if (totalofferedtasks != 0) {
            ShowOffer();
        } else {
            nojobs = true;
        }
    }
    if (Player->has_professional_membership == 0) {
        LoadProLock(0);
        DeactivateBuyProOKButton();
    }
    // Hidden for members too. LoadPremiumJobData shows it again for them, so SelectTab must call
    // that method after this one.
    DeactivateJobOKButton();
    return 0;
}

// Opens the professional tab. A non-member gets the active lock and the buy button, a member the
// list and, if it holds anything, its offer at te.
int TActionDialog::ProTabOn() {
    if (!clickedprotab) te = 0;
    clickedprotab = true;
    clickedbasictab = clickedpremiumtab = false;
    SetTabPicture(TabMenu, "Pro Tab", "pro_tab_active");
    if (Player->has_premium_membership == 0) {
        LoadPremiumLock(0);
        DeactivateBuyPremiumOKButton();
    }
    if (Player->has_professional_membership == 0) {
        LoadProLock(1);
        ActivateBuyProOKButton();
    } else {
        LoadProJobList();
        if (totalofferedtasks != 0) {
            ShowOffer();
            ActivateJobOKButton();
        }
    }
    return 0;
}

int TActionDialog::BasicTabOff() {
    SetTabPicture(TabMenu, "Basic Tab", "basic_tab_off");
    return 0;
}

int TActionDialog::PremiumTabOff() {
    SetTabPicture(TabMenu, "Premium Tab", "premium_tab_off");
    return 0;
}

int TActionDialog::ProTabOff() {
    SetTabPicture(TabMenu, "Pro Tab", "pro_tab_off");
    // The tab can be left on the buy page or on the confirm page, so both buttons are cleared;
    // either would otherwise stay in the OK place of the next page.
    DeactivateBuyProOKButton();
    DeactivateConfirmBuyProOKButton();
    return 0;
}

// Replaces the lock object on each call. The value 1 picks the active picture, any other value the
// "off" one.
int TActionDialog::LoadPremiumLock(int activeLock) {
    PremiumLock =
        TGameObject::Create(ImageBank->Find(activeLock == 1 ? "locks_active" : "locks_off"), PREMIUM_LOCK_X, LOCK_Y);
    return 0;
}

int TActionDialog::LoadProLock(int activeLock) {
    ProLock = TGameObject::Create(ImageBank->Find(activeLock == 1 ? "locks_active" : "locks_off"), PRO_LOCK_X, LOCK_Y);
    return 0;
}

// Copies the colour of the matching word into jr, jg and jb, which DrawJobs uses;
// RATING_CAN_HANDLE gives 237, 234, 215. A word not in the table leaves the former colour.
int TActionDialog::SetJobDifficultyColor(const std::string& word) {
    for (const DifficultyColour& entry : DIFFICULTY_COLOURS) {
        if (entry.word != word) continue;
        jr = entry.r;
        jg = entry.g;
        jb = entry.b;
    }
    return 0;
}

// The position depends on the width of the name and is kept in titleX for drawing, so it must be
// worked out again whenever task changes.
int TActionDialog::CenterJobOfferActionDialog() {
    if (task) titleX = CenterText(task->name, titleoffsetX, TITLE_WIDTH_MAX);
    return 0;
}

// ---- choosing and filing ----

int TActionDialog::JobOfferOK() {
    // The results are action codes from the hub's table: 9 is CLOSE, used when there is nothing to
    // pick, and 13 is APPLY.
    if (totalofferedtasks == 0) return 9;
    // This only marks the choice. The application's reply time and state are set in
    // AddJobApplication.
    pickedtask = 1;
    PickEmote(CHOOSE);
    PrepJobApplicationResultScreen();
    return 13;
}

// Sends off the application for the current task. The player's list must already hold an entry
// under the task's name; without one nothing is counted or changed, and the result is 0 either
// way.
int TActionDialog::AddJobApplication(const std::string& word) {
    if (!task) return 0;
    platform::SeedRandomFromClock();
    const auto found = Player->jobapplications.find(task->name);
    if (found == Player->jobapplications.end() || !found->second) return 0;
    ++Player->totaljobapplications;
    TTask& application = *found->second;
    // An ordinary application draws its reply time with the bounds 3 and 6. One whose word equals
    // jobimpossible is marked as moderated and gets 1 turn.
    if (word != jobimpossible) {
        application.responsearrivetime = static_cast<std::uint16_t>(platform::Rand(MIN_REPLY_TURNS, MAX_REPLY_TURNS));
    } else {
        application.moderatorintervened = 1;
        application.responsearrivetime = MODERATED_REPLY_TURNS;
    }
    // The wait starts from zero before the application becomes pending, so no turns from an
    // earlier use are carried over.
    application.responsewait = 0;
    application.Activate(TTask::PENDING);
    return 0;
}

// ---- the membership purchase ----

int TActionDialog::LoadBuyPremiumConfirm() {
    // Second page of the purchase. No money moves here; the charge comes in DecidePurchase, after
    // the wait.
    SetBox("upgrade_premium_notify");
    ActivateConfirmBuyPremiumOKButton();
    return 0;
}

int TActionDialog::LoadBuyProConfirm() {
    SetBox("upgrade_pro_notify");
    ActivateConfirmBuyProOKButton();
    DeactivateBuyProOKButton();
    return 0;
}

// Starts the wait with two pictures at one place: the attached sprite stays as it is while the
// main one blinks over it. ManageProcessingMessage moves it on.
int TActionDialog::SetUpProcessingMessage() {
    SetBox("action_dialog_blank");
    supportimage = TGameObject::Create(ImageBank->Find("please_wait02"), WAIT_X, WAIT_Y);
    supportimage->AttachedSprite = TSprite::Create(ImageBank->Find("please_wait01"), WAIT_X, WAIT_Y);
    supportanimation = TAnimation::Create(STEP_MS, 0, 0, 0);
    supportanimation->Start();
    platform::SeedRandomFromClock();
    ontick = 0;
    // A value other than zero also tells the drawing code that the wait is running.
    totalticks = PURCHASE_STEPS;
    return 0;
}

// Advances the wait by at most one step per call and returns true once all steps are done. It goes
// on returning true afterwards, so the caller must act on the result once.
bool TActionDialog::ManageProcessingMessage() {
    if (!supportanimation || !supportimage) return false;
    if (ontick < totalticks && supportanimation->Manage() == 1) {
        supportimage->visible = supportimage->visible != 0 ? 0 : 1;
        // The sound goes with the picture's return, not its disappearance. If it starts visible,
        // seven steps hide it on 1, 3, 5 and 7 and show it with a sound on 2, 4 and 6.
        if (supportimage->visible != 0) PlayOnNewChannel(processingsound);
        supportanimation->Start();
        ++ontick;
    }
    return ontick >= totalticks;
}

void TActionDialog::DecidePurchase() {
    // Takes the waiting pictures off the screen before the outcome is shown.
    totalticks = 0;
    // The open tab decides the price. With neither paid tab open the price is 0, which leads to
    // the error page.
    const std::int32_t price = clickedpremiumtab ? PREMIUM_PRICE : (clickedprotab ? PRO_PRICE : 0);
    if (price != 0 && Player->money >= price) {
        // The price also tells which membership to switch on, so PREMIUM_PRICE and PRO_PRICE must
        // differ. Having exactly the price is enough.
        price == PREMIUM_PRICE ? ActivatePremiumAccount() : ActivateProAccount();
        LoadUpgradeComplete();
        PickEmote(ACCEPTED);
        no_emotes = true;
        PlayOnNewChannel(soundofsuccess);
    } else {
        LoadUpgradeError();
        ActivateJobOfferCloseDialogButton();
        PlayOnNewChannel(soundoffailure);
        PickEmote(CANCEL);
        no_emotes = true;
    }
}

int TActionDialog::LoadUpgradeComplete() {
    SetBox("upgrade_complete");
    ActivateUpgradeCompleteOKButton();
    // The completed purchase is left through its own OK button, so the close button goes; the
    // error path in DecidePurchase shows the close button instead.
    DeactivateJobOfferCloseDialogButton();
    return 0;
}

int TActionDialog::LoadUpgradeError() {
    SetBox("upgrade_error");
    ActivateBuyErrorOKButton();
    return 0;
}

int TActionDialog::ActivatePremiumAccount() {
    // The snapshot has to come before the charge, while Player->money is still the full amount.
    // The method does not test the balance itself; DecidePurchase has done so.
    SnapshotPlayerStats();
    Player->money -= PREMIUM_PRICE;
    // From here on the lock is no longer drawn, since the drawing code asks for this value.
    Player->has_premium_membership = 1;
    DeactivateConfirmBuyPremiumOKButton();
    return 0;
}

int TActionDialog::ActivateProAccount() {
    SnapshotPlayerStats();
    Player->money -= PRO_PRICE;
    Player->has_professional_membership = 1;
    DeactivateConfirmBuyProOKButton();
    return 0;
}

// ---- drawing ----

int TActionDialog::DrawJobListingActionDialog() {
    if (TabMenu) TabMenu->Draw(0, 0);
    if (totalticks != 0 && supportimage) {
        if (supportimage->AttachedSprite && supportimage->AttachedSprite->visible != 0) {
            // The sprite is drawn before the main picture so that the blinking one lies on top.
            supportimage->AttachedSprite->Draw();
        }
        if (supportimage->visible != 0) supportimage->Draw();
    }
    // task stays set when a page has no offers to show, so the list type has to be tested as well.
    if (task && joblisttype != HIDE_JOBS) DrawJobs();
    if (nojobs) FontMenu18->Draw(NO_OFFERS, NO_OFFERS_X, NO_OFFERS_Y, 0, 0, 0, 0, 0);
    if (Player->has_premium_membership == 0 && PremiumLock) PremiumLock->Draw();
    if (Player->has_professional_membership == 0 && ProLock) ProLock->Draw();
    return 0;
}

// Draws the current offer from values worked out earlier by ShowOffer. The caller has checked that
// task is set.
int TActionDialog::DrawJobs() {
    auto& gfx = platform::GetGraphics();
    FontMenu18->Draw(task->name, titleX, titleY, 0, 0, 0, 0, 0);
    // te counts from 0 and the page from 1: te 0 with three offers reads "Page 1 of 3".
    FontMenu18->Draw(Labelled("Page ", te + 1) + Labelled(" of ", totalofferedtasks), PAGE_X, PAGE_Y, 0, 0, 0, 0, 0);
    FontMenu16->Draw(Labelled("Days to complete: ", task->daystocomplete), donebyX, donebyY, 0, 0, 0, 0, 0);
    FontMenu16->Draw(Labelled("Pay: $", task->rewardmoney[0]), moneyX, moneyY, 0, 0, 0, 0, 0);
    gfx.SetColor(jr, jg, jb);
    FontMenu16->Draw(task->rating, donebyX, DIFFICULTY_Y, 0, 0, 0, 0, 0);
    // Back to white, or the description lines would take on the rating colour.
    gfx.SetColor(255, 255, 255);
    for (int i = 0; i < DETAIL_LINES; ++i) {
        FontDialog14->Draw(task->description[i], detailsXY[i][0], detailsXY[i][1], 0, 0, 0, 0, 0);
    }
    return 0;
}
