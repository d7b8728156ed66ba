// The action dialog's tick, drawing and end; the action code table; showing and hiding buttons;
// the reaction picture that follows the pointer.
#include "game/hub/action_dialog.h"

#include <array>
#include <string_view>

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
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "platform/graphics.h"

namespace {

// One released button and the action code Manage hands to the owner for it. Names are compared
// exactly, including case.
struct CodeRow {
    std::string_view button;
    int code;
};
// Buttons that answer with a code at once; the dialog's own buttons are handled in
// HandleRelease.
constexpr std::array<CodeRow, 21> CODE_TABLE = {{
    {"BUTTON_PLAY", 5},        {"BUTTON_RULES", 6},
    {"BUTTON_SLEEP", 7},       {"BUTTON_WORK", 2},
    {"BUTTON_POSTS", 3},       {"BUTTON_OUTSIDE", 4},
    {"BUTTON_DIALOG_EXIT", 1}, {"BUTTON_SAVE", 8},
    {"BUTTON_QUITGAME", 50},   {"BUTTON_EXIT", 9},
    {"LOOK FOR JOBS", 10},     {"BUTTON_OK", 10},
    {"WORK ON JOB", 11},       {"CHECK PERSONAL PROJECTS", 12},
    {"PLAY MEMMATCH", 5},      {"MM INTRO OK", 1},
    {"MM OUTTRO OK", 1},       {"PLAY TILESWAP", 6},
    {"PLAY WORDGAME", 57},     {"OK INVENTORY", 48},
    {"OK HELP", 49},
}};
// Tells Manage that the release was dealt with here or ignored, so the tick goes on. It has to
// differ from every code in the table.
constexpr int NO_CODE = -1;
// The same code as BUTTON_EXIT in the table, so the owner cannot tell the two apart.
constexpr int CLOSE = 9;
// Returned only after PrepWorkResultsScreen has run.
constexpr int WORK_TURN = 14;
constexpr int QUIT_JOB = 15;

// The reaction a hovered button calls for; NO_CHANGE for buttons the rules do not name.
struct EmoteRow {
    std::string_view button;
    std::uint16_t emote;
};
// Markers rather than pictures, so they must stay clear of the TEmoteSet indices. EmoteForButton
// resolves BY_DIFFICULTY and ManageEmotes filters out NO_CHANGE, so neither gets to PickEmote from
// there.
constexpr std::uint16_t NO_CHANGE = 0xFFFF;
constexpr std::uint16_t BY_DIFFICULTY = 0xFFFE;
constexpr std::array<EmoteRow, 12> EMOTE_RULES = {{
    {"BUTTON_SLEEP", TEmoteSet::CHOOSE},
    {"BUTTON_SAVE", TEmoteSet::PONDER},
    {"BUTTON_QUITGAME", TEmoteSet::PONDER},
    {"PLAY MEMMATCH", TEmoteSet::CHOOSE},
    {"PLAY TILESWAP", TEmoteSet::CHOOSE},
    {"PLAY WORDGAME", TEmoteSet::CHOOSE},
    {"LOOK FOR JOBS", TEmoteSet::CHOOSE},
    {"WORK ON JOB", TEmoteSet::CHOOSE},
    {"CHECK PERSONAL PROJECTS", TEmoteSet::CHOOSE},
    {"BUTTON_OUTSIDE", TEmoteSet::CHOOSE},
    {"CLOSE DIALOG", TEmoteSet::CANCEL},
    {"JOB OFFER OK", BY_DIFFICULTY},
}};
// The reaction to an offer by its difficulty word.
struct DifficultyEmote {
    std::string_view word;
    std::uint16_t emote;
};
constexpr std::array<DifficultyEmote, 5> DIFFICULTY_EMOTES = {{
    {RATING_SUPER_EASY, TEmoteSet::ACCEPTED},
    {RATING_FAIRLY_SIMPLE, TEmoteSet::CHOOSE},
    {RATING_CAN_HANDLE, TEmoteSet::MAX_DECLINE},
    {RATING_MIGHT_BE_HARD, TEmoteSet::MIN_DECLINE},
    {RATING_NO_CHANCE, TEmoteSet::MIDDLE_DECLINE},
}};

constexpr const char* SEPARATION = "seperation";
constexpr float SEPARATION_X = 400, SEPARATION_Y = 300.2f;
// Only the starting value: while emotes are on, Manage replaces it each tick with the dialog's own
// Alpha.
constexpr float SEPARATION_ALPHA = 0.2f;
constexpr const char* CLICK_SOUND = "incbin::Data/sound/buttonclick.wav";
constexpr const char* BOX_FOLDER = "incbin::Data/graphics/";

// Looks the name up in EMOTE_RULES and, for the job offer's OK, takes a second step through the
// rating of the current task. With RATING_SUPER_EASY, "JOB OFFER OK" gives ACCEPTED; with no task
// or a rating outside the table it gives NO_CHANGE.
std::uint16_t EmoteForButton(const std::string& name) {
    for (const EmoteRow& row : EMOTE_RULES) {
        if (row.button != name) continue;
        if (row.emote != BY_DIFFICULTY) return row.emote;
        if (!task) return NO_CHANGE;
        for (const DifficultyEmote& entry : DIFFICULTY_EMOTES) {
            if (entry.word == task->rating) return entry.emote;
        }
        return NO_CHANGE;
    }
    return NO_CHANGE;
}

}  // namespace

// ---- building blocks ----

void TActionDialog::InitBox(const std::string& picture, float boxX, float boxY) {
    // The position is cut to whole pixels here, so 300.2 becomes 300.
    Init("", TGameImage::Create(BOX_FOLDER + picture + ".png", -1, 0), 0, 0, static_cast<int>(boxX),
         static_cast<int>(boxY));
    Centre = 0;
}

void TActionDialog::SetBox(const std::string& picture) {
    // Only the picture is replaced; the box keeps its place, and the handle has to be set again
    // because it belongs to the new image.
    Background = TGameImage::Create(BOX_FOLDER + picture + ".png", -1, 0);
    Background->MidHandle(0);
}

std::shared_ptr<TButton> TActionDialog::AddButton(const std::string& picture, const std::string& mouseOver,
                                                  const std::string& name, float bx, float by) {
    // Menu must already exist. The button is made at 0, 0 and then moved to its float position.
    auto button = Menu->AddNew(picture, mouseOver, name, 0, 0, 1);
    button->x = bx;
    button->y = by;
    button->SoundClick = TGameSound::Create(CLICK_SOUND, 0);
    return button;
}

int TActionDialog::LoadActionDialogSeperationLayer() {
    // The image bank must hold the veil picture before this runs.
    seperation = TGameObject::Create(ImageBank->Find(SEPARATION), SEPARATION_X, SEPARATION_Y);
    seperation->Alpha = SEPARATION_ALPHA;
    seperation->UseAlpha = 0;
    return 0;
}

float TActionDialog::CenterText(const std::string& text, float fieldX, float width) const {
    // FontMenu18 is dereferenced, so the fonts have to be loaded first.
    return CentredX(text, fieldX, width, *FontMenu18);
}

// ---- showing and hiding ----

void TActionDialog::ShowButton(const std::string& name, bool shown) {
    if (!Menu) return;
    if (auto button = Menu->FindButton(name)) {
        // The two flags change together because ButtonShown reads only Active; changing visible
        // alone would leave its answer out of step with the screen.
        button->Active = shown ? 1 : 0;
        button->visible = shown ? 1 : 0;
    }
}

bool TActionDialog::ButtonShown(const std::string& name) const {
    if (!Menu) return false;
    auto button = Menu->FindButton(name);
    return button && button->Active != 0;
}

// This pair and those below are fixed-name forms of ShowButton. The arrows are switched together,
// even when the current offer is the first or last.
int TActionDialog::ActivateJobOfferArrowButtons() {
    ShowButton("Job Offer Left", true);
    ShowButton("Job Offer Right", true);
    return 0;
}
int TActionDialog::DeactivateJobOfferArrowButtons() {
    ShowButton("Job Offer Left", false);
    ShowButton("Job Offer Right", false);
    return 0;
}
int TActionDialog::ActivateJobOfferCloseDialogButton() {
    ShowButton("Close Dialog", true);
    return 0;
}
int TActionDialog::DeactivateJobOfferCloseDialogButton() {
    ShowButton("Close Dialog", false);
    return 0;
}
int TActionDialog::ActivateJobOKButton() {
    ShowButton("Job Offer OK", true);
    return 0;
}
int TActionDialog::DeactivateJobOKButton() {
    ShowButton("Job Offer OK", false);
    return 0;
}
int TActionDialog::ActivateBuyPremiumOKButton() {
    ShowButton("Buy Premium OK", true);
    return 0;
}
int TActionDialog::DeactivateBuyPremiumOKButton() {
    ShowButton("Buy Premium OK", false);
    return 0;
}
int TActionDialog::ActivateBuyProOKButton() {
    ShowButton("Buy Pro OK", true);
    return 0;
}
int TActionDialog::DeactivateBuyProOKButton() {
    ShowButton("Buy Pro OK", false);
    return 0;
}
int TActionDialog::ActivateConfirmBuyPremiumOKButton() {
    ShowButton("Confirm Buy Premium OK", true);
    return 0;
}
int TActionDialog::DeactivateConfirmBuyPremiumOKButton() {
    ShowButton("Confirm Buy Premium OK", false);
    return 0;
}
int TActionDialog::ActivateConfirmBuyProOKButton() {
    ShowButton("Confirm Buy Pro OK", true);
    return 0;
}
int TActionDialog::DeactivateConfirmBuyProOKButton() {
    ShowButton("Confirm Buy Pro OK", false);
    return 0;
}
int TActionDialog::ActivateUpgradeCompleteOKButton() {
    ShowButton("Buy Complete OK", true);
    return 0;
}
int TActionDialog::DeactivateUpgradeCompleteOKButton() {
    ShowButton("Buy Complete OK", false);
    return 0;
}
int TActionDialog::ActivateBuyErrorOKButton() {
    ShowButton("Buy Error OK", true);
    return 0;
}
int TActionDialog::DeactivateBuyErrorOKButton() {
    ShowButton("Buy Error OK", false);
    return 0;
}
int TActionDialog::ActivateTaskOKButton() {
    ShowButton("Task OK", true);
    return 0;
}
int TActionDialog::DeactivateTaskOKButton() {
    ShowButton("Task OK", false);
    return 0;
}
int TActionDialog::ActivateTaskCancelButton() {
    ShowButton("Task Cancel", true);
    return 0;
}
int TActionDialog::DeactivateTaskCancelButton() {
    ShowButton("Task Cancel", false);
    return 0;
}
int TActionDialog::ActivateTaskOKPButton() {
    ShowButton("Task OK P", true);
    return 0;
}
int TActionDialog::DeactivateTaskOKPButton() {
    ShowButton("Task OK P", false);
    return 0;
}

// ---- emotes ----

int TActionDialog::LoadEmotes() {
    Emotes.Load(ACTION_EMOTE_RULES);
    return 0;
}

int TActionDialog::PickEmote(std::uint16_t index) {
    Emotes.Pick(index);
    return 0;
}

// Picks the reaction afresh each tick. The first hovered button in menu order decides, and with no
// button hovered the choice is PONDER. A hovered button without a rule leaves the present picture
// alone, which is different from hovering nothing.
int TActionDialog::ManageEmotes() {
    if (!Emotes.Loaded()) return 0;
    std::uint16_t wanted = TEmoteSet::PONDER;
    if (Menu) {
        for (const auto& button : *Menu) {
            if (button && button->MouseOver != 0) {
                wanted = EmoteForButton(button->name);
                break;
            }
        }
    }
    if (wanted != NO_CHANGE) PickEmote(wanted);
    Emotes.Manage();
    return 0;
}

// ---- the tick ----

int TActionDialog::Manage() {
    // The base tick comes first, so the picture and the veil below copy the Alpha it leaves and
    // fade along with the box.
    TDialog::Manage();
    if (!no_emotes) {
        ManageEmotes();
        Emotes.SetAlpha(Alpha);
        if (seperation) seperation->Alpha = Alpha;
    }
    // totalticks is above zero only while a purchase wait is set up; the outcome is decided on the
    // tick the wait reports its end.
    if (totalticks > 0 && ManageProcessingMessage()) DecidePurchase();
    if (Menu && shift->Manage(Menu, 1) == 1) {
        const int code = HandleRelease(shift->name);
        // A code ends the tick at once, so the tabs are not looked at after the owner has been
        // given something to act on.
        if (code != NO_CODE) return code;
    }
    // The tabs are locked during an upgrade, so the page cannot change under the confirmation or
    // the wait.
    if (TabMenu && !upgradeinprogress) {
        TabMenu->Manage();
        if (TabMenu->Clicked("BASIC TAB")) SelectTab(BASIC);
        if (TabMenu->Clicked("PREMIUM TAB")) SelectTab(PREMIUM);
        if (TabMenu->Clicked("PRO TAB")) SelectTab(PRO);
    }
    return 0;
}

// Tries the fixed table first, then the dialog's own buttons, which may change the page, start a
// purchase or prepare a result screen before answering.
int TActionDialog::HandleRelease(const std::string& name) {
    for (const CodeRow& row : CODE_TABLE) {
        if (row.button == name) return row.code;
    }
    if (name == "CLOSE DIALOG") {
        PickEmote(CANCEL);
        // Backing out of a purchase unlocks the tabs again.
        upgradeinprogress = false;
        return CLOSE;
    }
    if (name == "BUY COMPLETE OK" || name == "BUY ERROR OK") {
        ShowButton(name, false);
        return CLOSE;
    }
    if (name == "JOB OFFER OK") return JobOfferOK();
    if (name == "JOB OFFER LEFT" || name == "JOB OFFER RIGHT") {
        const bool right = name == "JOB OFFER RIGHT";
        // Keeps te within 0 to totalofferedtasks - 1 without wrapping round: with 3 offers, right
        // at te 2 fails because 3 < 3 is false, and left at te 0 stays put.
        if (totalofferedtasks > 0 && (right ? te + 1 < totalofferedtasks : te > 0)) {
            te = static_cast<std::uint16_t>(right ? te + 1 : te - 1);
            ShowOffer();
        }
        return NO_CODE;
    }
    if (name == "BUY PREMIUM OK") {
        LoadBuyPremiumConfirm();
        DeactivateBuyPremiumOKButton();
        // Nothing is bought yet; this only opens the confirmation and locks the tabs.
        upgradeinprogress = true;
        return NO_CODE;
    }
    if (name == "BUY PRO OK") {
        LoadBuyProConfirm();
        upgradeinprogress = true;
        return NO_CODE;
    }
    if (name == "CONFIRM BUY PREMIUM OK" || name == "CONFIRM BUY PRO OK") {
        // The confirm button, the arrows and the close button all go before the wait begins, so
        // the purchase can be neither repeated nor left halfway. DecidePurchase settles it later
        // from Manage.
        ShowButton(name, false);
        DeactivateJobOfferArrowButtons();
        DeactivateJobOfferCloseDialogButton();
        SetUpProcessingMessage();
        return NO_CODE;
    }
    // The browsing names match nothing further down, so these four lines fall through to NO_CODE.
    if (name == "TASK LEFT") BrowseTasks(-1);
    if (name == "TASK RIGHT") BrowseTasks(+1);
    if (name == "TASK LEFT P") BrowseProjects(-1);
    if (name == "TASK RIGHT P") BrowseProjects(+1);
    // Nothing is changed here; giving up the job is left to whoever receives the code.
    if (name == "TASK CANCEL") return QUIT_JOB;
    if (name == "TASK OK") {
        // The tally is refreshed before totaltasks is read. With no tasks, the pending list
        // showing or no current task, OK merely closes the box.
        Player->TallyTasks();
        if (Player->totaltasks == 0 || ontasklist != TASK_ACTIVE || !task) return CLOSE;
        PrepWorkResultsScreen(task);
        return WORK_TURN;
    }
    if (name == "TASK OK P") {
        // The project page goes by the number of projects it lists, not by the player's task
        // total.
        if (listedprojects == 0 || !task) return CLOSE;
        PrepWorkResultsScreen(task);
        return WORK_TURN;
    }
    return NO_CODE;
}

// ---- drawing ----

int TActionDialog::DrawActionDialog() {
    auto& gfx = platform::GetGraphics();
    // Drawn from back to front: veil, reaction picture, box, then the page's contents. A box whose
    // actiontype is NO_PAGE stops after the third.
    gfx.SetBlend(platform::ALPHABLEND);
    if (seperation) {
        // The hub under the veil shows again when the box goes.
        gfx.KeepSceneBelow();
        seperation->Draw();
    }
    Emotes.Draw();
    TDialog::Draw();
    switch (actiontype) {
        case JOB_BOARD: DrawJobListingActionDialog(); break;
        case TASK_LIST: DrawTaskList(); break;
        case PROJECT_PAGE: DrawPersonalTaskList(); break;
        default: break;
    }
    return 0;
}

// ---- the end ----

int TActionDialog::Kill() {
    TDialog::Kill();
    no_emotes = false;
    // The application is filed while the difficulty words are still set, and only once.
    if (pickedtask == 1 && task) {
        // Cleared before the call, so another Kill finds 0 and files nothing more.
        pickedtask = 0;
        AddJobApplication(task->rating);
    }
    if (dodrawprogressbar) {
        // The loop goes through pointers to the members so that reset empties the members
        // themselves, not copies. The flag tested above is cleared only further down.
        for (auto* piece : {&progress_back, &progress_bar, &progress_cover}) {
            if (*piece) (*piece)->Kill();
            piece->reset();
        }
    }
    offeredtasks.reset();
    offeredtaskkeys.clear();
    totalofferedtasks = 0;
    for (auto* lock : {&PremiumLock, &ProLock}) {
        if (*lock) (*lock)->Kill();
        lock->reset();
    }
    if (TabMenu) TabMenu->Kill();
    TabMenu.reset();
    dodrawprogressbar = false;
    // With no page set, DrawActionDialog no longer calls the page drawing that relies on the lists
    // released above.
    actiontype = NO_PAGE;
    // A zero totalticks also stops Manage from carrying on an unfinished purchase wait.
    ontick = totalticks = 0;
    clickedbasictab = clickedpremiumtab = clickedprotab = false;
    nojobs = false;
    upgradeinprogress = false;
    supportimage.reset();
    supportanimation.reset();
    if (seperation) seperation->Kill();
    seperation.reset();
    Emotes.Kill();
    pe = 0;
    te = 0;
    taskoffset = pendingoffset = 0;
    processingsound.reset();
    soundofsuccess.reset();
    soundoffailure.reset();
    // The header's starting words are set only at construction, so a killed dialog keeps these
    // empty; a new box has to come from a class function.
    jobworthless.clear();
    jobeasy.clear();
    jobnormal.clear();
    jobhard.clear();
    jobimpossible.clear();
    return 0;
}
