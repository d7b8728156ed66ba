// The day hub's tick: the first-visit question, the Escape question, then the hub's own steps in
// a fixed order, each acting only while nothing holds it back; the buttons, the action codes,
// the answers to the hub's questions and the victory.
#include <cmath>
#include <string>

#include "framework/base/audio_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/input.h"
#include "framework/shell/profile.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/hub_tables.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/shared_prompts.h"
#include "game/music_tracks.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/help_screen.h"
#include "platform/audio.h"
#include "platform/keycodes.h"
#include "platform/trace.h"

namespace {

// Manage() of a question gives 0 while it is still open, so the hub's code tests for 0 before it
// compares an answer with these.
constexpr int YES = 1;
constexpr int NO = -1;
constexpr int PHONE_ANSWERED = 1;
constexpr int PHONE_DECLINED = -1;
constexpr const char* OGG = ".ogg";
constexpr const char* WAV = ".wav";

bool Night() { return GameTime->onturn == TGameTime::NIGHT; }

// Health equal to FIT_HEALTH fails both comparisons and gets the picture made for the limit
// itself; one point more or less gives the fit or the tired one.
std::string OutingPicture(int health) {
    if (health > hub::FIT_HEALTH) return std::string(hub::OUTING_FIT);
    if (health < hub::FIT_HEALTH) return std::string(hub::OUTING_TIRED);
    return std::string(hub::OUTING_AT_LIMIT);
}

}  // namespace

// ---- the tick ----

int TMainScreen::Logic() {
    // Until the first-visit question is answered, neither Escape nor any of the hub's own steps is
    // handled.
    if (Player->seenopening == 0) {
        FirstVisitLogic();
        return 0;
    }
    // The test for an open box keeps a second press of Escape from replacing the question already
    // on screen.
    if (InputKeyHit(platform::KEY_ESCAPE) != 0 && !BailDialogYesNo) {
        BailDialogYesNo = MakeDialogYesNo(std::string(hub::EXIT_QUESTION));
    }
    // MainLogic is skipped while the Escape question is open, so the dialogs, the status rows, the
    // money tally and the buttons all stand still behind it.
    if (!BailDialogYesNo) {
        MainLogic();
        return 0;
    }
    // Any answer other than 0 closes the box, but only YES leaves the hub; after a refusal
    // MainLogic resumes on the next tick.
    const int answer = BailDialogYesNo->Manage();
    if (answer == 0) return 0;
    BailDialogYesNo->Kill();
    BailDialogYesNo.reset();
    if (answer == YES) {
        // The heroine is read back from her file at the title: nothing of this visit stays.
        DropAllDialogs();
        FadeOutTo(TitleScreen, false);
    }
    return 0;
}

void TMainScreen::FirstVisitLogic() {
    if (!DialogYesNo) return;
    // The sound and Start() wait until the fade is over, and clearing the flag makes them happen
    // once. Manage() below does not wait for them.
    if (Game->Fading() == 0 && doPlayDialogYesNoSound) {
        ChannelPtr channel = platform::GetAudio().AllocChannel();
        Game->GameSoundPlay(channel, DialogYesNo->ActivateSound, 0.0f);
        DialogYesNo->Start();
        doPlayDialogYesNoSound = false;
    }
    const int answer = DialogYesNo->Manage();
    if (answer == 0) return;
    DialogYesNo->Kill();
    DialogYesNo.reset();
    // Set for both answers: from the next tick on, Logic() takes the ordinary path and does not
    // come back here.
    Player->seenopening = 1;
    if (answer == YES) {
        runmainlogic = false;
        HelpScreen->letmusicplay = 1;
        FadeOutTo(HelpScreen, false);
    } else {
        runmainlogic = true;
        Game->MusicSetVolume(SavedMusicVolume, 1);
    }
}

// The order matters: boxes and questions are handled before the animations, and input comes last,
// so it sees what this tick has already closed. When a question over the action dialog is refused,
// for example, ManageYesNoAnswer empties DialogYesNo and ManageInput can serve the action dialog
// in the same tick.
int TMainScreen::MainLogic() {
    if (Player->outfit && Player->outfit->graphic && Player->outfit->graphic->AttachedSprite) {
        Player->ManageAvatarBlinkCycle();
    }
    ManageMessageBoxes();
    ManagePhone();
    ManageYesNoAnswer();

    const bool fading = Game->Fading() != 0;
    // Taken once, before the receipt is handled below. A receipt closed in this tick therefore
    // still holds back the money sound, the rows and the tally until the next one.
    const bool quiet = !ReceiptOpen() && !MailOpen();
    // The money has its turn after the status rows: both this sound and the tally further down
    // wait until the rows are hidden. Clearing the flag plays the sound once.
    if (Money.doplaymoneysound && quiet && !StatusShown() && actiondialogrunning == 0 && !fading) {
        Game->GameSoundPlay(Money.moneychannel, Money.moneysound, 0.0f);
        Money.doplaymoneysound = false;
    }
    if (quiet && StatusShown() && !DialogYesNo && !PhoneCallDialog && !playermadeamint && !fading) {
        // The slide sound belongs to stage 0 of the rows. If its channel is still busy the flag
        // stays set, and the sound is tried again on the next tick while that stage lasts.
        if (Status.onmove == 0 && Status.play_statbar_slide_sounds && ChannelPlaying(Status.statbar_set_Channel) == 0) {
            Game->GameSoundPlay(Status.statbar_set_Channel, Status.statbar_set_enter, 0.0f);
            Status.play_statbar_slide_sounds = false;
        }
        ManageStatusBarsAnimation();
    }
    if (Money.runtally && quiet && !StatusShown()) ManageMoneyTally();
    // Runs after the tally, because the ending without a speech depends on the value of runtally
    // that this tick leaves behind.
    ManageVictory();
    // The receipt waits for the mail, as the phone does: two boxes taking the pointer at once
    // would each drop the other's press, and neither could be closed.
    if (ReceiptOpen() && !MailOpen() && ReceiptDialog && ReceiptDialog->Manage() != 0) {
        ReceiptDialog->Kill();
        ReceiptDialog.reset();
        receiptdialogrunning = 0;
    }
    ManageInput();
    return 0;
}

void TMainScreen::ManageMessageBoxes() {
    // The loop goes over the addresses of the members, so reset() empties the member itself and
    // not a copy. The buttons test these members to know whether a box is open.
    for (auto* box : {&MiniGameNightError, &TravelWhileSickError}) {
        if (*box && (*box)->Manage() != 0) {
            (*box)->Kill();
            box->reset();
        }
    }
}

void TMainScreen::ManagePhone() {
    // Mail or a receipt keeps the phone waiting. CloseMail sets Active to 1, which lets a call
    // that arrived together with mail begin.
    if (!PhoneCallDialog || PhoneCallDialog->Active != 1 || ReceiptOpen() || MailOpen()) return;
    if (PhoneCallDialog->doring == 0) PhoneCallDialog->doring = 1;
    PhoneCallDialog->Manage();
    const int choice = PhoneCallDialog->choice;
    // Any other value of choice means that the player has not decided yet, so the dialog stays for
    // the next tick.
    if (choice != PHONE_ANSWERED && choice != PHONE_DECLINED) return;
    if (choice == PHONE_ANSWERED) {
        // The destination is set before the fade, so that the call scene has the hub to come back
        // to.
        PhoneCallScreen.Base()->Destination = MainScreen;
        FadeOutTo(PhoneCallScreen, true);
    }
    PhoneCallDialog->Kill();
    PhoneCallDialog.reset();
}

void TMainScreen::ManageYesNoAnswer() {
    if (!DialogYesNo) return;
    const int answer = DialogYesNo->Manage();
    if (answer == 0) return;
    // The question is forgotten before its answer is acted on. DropAllDialogs, which quitting the
    // game calls, then finds DialogYesNo empty and does not kill it a second time.
    DialogYesNo->Kill();
    DialogYesNo.reset();
    // yesno_requester was set when the question was opened and is the only record of what was
    // asked. A refusal just closes the box.
    if (answer == YES) ActOnYesNo(yesno_requester);
}

void TMainScreen::ActOnYesNo(int requester) {
    switch (requester) {
        case SAVE_GAME: {
            ChannelPtr channel = platform::GetAudio().AllocChannel();
            Game->GameSoundPlay(channel, TGameSound::Create(std::string(hub::SAVE_SOUND), 0), 0.0f);
            // Only a named player has a file to write.
            if (Game->CurrentProfile && !Game->CurrentProfile->Name.empty()) Game->CurrentProfile->Save();
            break;
        }
        case QUIT_GAME:
            DropAllDialogs();
            TitleScreen.Base()->Destination = MainScreen;
            FadeOutTo(TitleScreen, true);
            break;
        case QUIT_JOB:
            // The penalty must come first: it needs the current task, and it takes the snapshot
            // before it changes the heroine. The restart below can then show the difference
            // between the two states. The offer lists are made again only after the job has been
            // deactivated.
            GiveFailurePenalty();
            RemoveAbandonedTask();
            RestartStatusDisplayAfterChange(true);
            CreateOfferedBasicTaskList();
            CreateOfferedPremiumTaskList();
            CreateOfferedProTaskList();
            DropActionDialog();
            break;
        default: break;
    }
}

// After a change of the heroine on the hub itself: the status rows and the money are shown
// counting from the snapshot again.
void TMainScreen::RestartStatusDisplayAfterChange(bool rebuild) {
    // This call does more than compare: with true it also prepares the money text, its colour and,
    // if the balance changed, a tally. When only the money changed it returns false, so the rows
    // are left alone, yet the tally is still started at the end.
    if (PlayersStatsChange(true)) {
        if (rebuild) {
            // The rows built on arrival give way to the new ones.
            KillStatusBars();
            LoadStatusBars();
            SetUpStatBarsStartingPositions();
        }
        LoadSupportBars();
        SetUpStatBarsStartingScales();
        SetUpMeterAnimation();
        StartStatBarMovement();
    }
    // A tally made for a money change must run, or the buttons would wait for it for ever.
    if (Money.moneytally && Money.runtally) Money.moneytally->Start();
}

// A win passes through here over many ticks: the money fade starts the speech, the pulse and the
// darkening, and the end of the speech leads to the closing screen. Each step is remembered in
// members, so a tick does only what is due.
void TMainScreen::ManageVictory() {
    if (Money.runmoneyfade) {
        ManageMoneyFade();
        if (playermadeamint) {
            runvictoryanim = true;
            Money.runmoneyscale = true;
            const float framerate = Game->FixedRateLogic->Framerate;
            // Rates per second are divided by the logic framerate to give a step per tick. A rate
            // of 30 at 60 ticks a second, for instance, gives 0.5. The pulse starts in the growing
            // direction.
            Money.growd = hub::PULSE_PER_SECOND / framerate;
            Money.shrinkd = -Money.growd;
            Money.moneyd = Money.growd;
            shadedelta = hub::DARKEN_PER_SECOND / framerate;
            // Ext applies to the bank as a whole, so it is switched for this one lookup and then
            // put back. Otherwise later lookups would go on using the speech extension.
            SoundBank->Ext = OGG;
            SpeechVictory = SoundBank->Find(hub::VICTORY_SPEECH);
            Game->SpeechPlay(SpeechVictory, 0);
            SoundBank->Ext = WAV;
            Money.moneyr = Money.moneyg = Money.moneyb = 77;
        }
    }
    // Clearing playermadeamint matters here: once the speech is forgotten, the branch without a
    // speech would otherwise ask for the ending again.
    const auto end = [this] {
        ChooseEnding();
        FadeOutTo(ClosingScreen, true);
        playermadeamint = false;
    };
    // The shell drops a fade-out asked for while a fade runs, so the end waits for the hub's
    // fade-in (a heroine who arrives with the money won would otherwise stay here for ever).
    const bool fading = Game->Fading() != 0;
    // With a speech, the ending waits for the speech channel to fall silent. Without one, it waits
    // for the money sound and the tally instead.
    if (SpeechVictory) {
        if (!fading && ChannelPlaying(Game->SpeechChannel) == 0) {
            end();
            SpeechVictory.reset();
        }
    } else if (playermadeamint && !fading && ChannelPlaying(Money.moneychannel) == 0 && !Money.runtally) {
        end();
    }
    if (Money.runmoneyscale) ManageMoneyPulse();
    if (runvictoryanim) {
        // The cast drops the fraction, so a fractional step darkens by the next whole number: with
        // a shadedelta of 2.5, 255 becomes 252 and then 249. All three channels lose the same
        // amount, and red alone decides when to stop.
        bgr = static_cast<int>(static_cast<float>(bgr) - shadedelta);
        bgg = static_cast<int>(static_cast<float>(bgg) - shadedelta);
        bgb = static_cast<int>(static_cast<float>(bgb) - shadedelta);
        UpdateScreenTint();
        if (bgr <= hub::VICTORY_TINT_END) runvictoryanim = false;
    }
}

void TMainScreen::ManageInput() {
    const bool fading = Game->Fading() != 0;
    // Once the winning amount is reached, the action dialog and the buttons take no more input,
    // and ManageVictory carries the hub to its end.
    if (Player->money >= TPlayer::WINNING_AMOUNT) return;
    // The action dialog comes before everything else, and the return keeps the buttons beneath it
    // from reading the same click. While a question or message box lies over it, the dialog is not
    // managed and simply waits.
    if (actiondialogrunning != 0 && ActionDialog && !fading && !StatusShown() && !DialogYesNo && !MiniGameNightError &&
        !TravelWhileSickError) {
        ActOnCode(ActionDialog->Manage());
        return;
    }
    if (MailOpen() && !fading) {
        if (AnnouncementDialog && AnnouncementDialog->Manage() != 0) CloseMail();
        return;
    }
    if (fading || ReceiptOpen()) return;
    if (!DialogYesNo && !BailDialogYesNo && !ActionDialog) TScreen::Logic();
    if (!DialogYesNo && !BailDialogYesNo && !PhoneCallDialog) ReadButtons();
}

void TMainScreen::CloseMail() {
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    // The lasting rows are reused here, hence false: only their scales and movement are set up
    // again. The flag has to be read before the dialog is dropped below.
    if (AnnouncementDialog->playeriscopied) {
        AnnouncementDialog->playeriscopied = false;
        RestartStatusDisplayAfterChange(false);
    }
    AnnouncementDialog->Kill();
    AnnouncementDialog.reset();
    // A phone dialog created on the same arrival has been waiting for the mail; ManagePhone serves
    // it only when Active is 1.
    if (PhoneCallDialog) PhoneCallDialog->Active = 1;
    announcementdialogrunning = 0;
}

// ---- the five buttons ----

void TMainScreen::ReadButtons() {
    if (!Menu) return;
    // No button acts during a win, while the money is counting or under an open action dialog.
    // CancelStatDisplay and the end of the tally both matter here, since runtally alone can block
    // every button.
    const bool free = !playermadeamint && !Money.runtally && !ActionDialog;
    const bool boxesClosed = !MiniGameNightError && !TravelWhileSickError;
    if (Menu->Clicked(clockstring) && free && boxesClosed) {
        OpenActionDialog(
            TActionDialog::CreateRestOptionActionDialog(std::string(hub::REST_BOX), std::string(hub::REST_SLEEP),
                                                        std::string(hub::REST_SAVE), std::string(hub::REST_QUIT)));
    }
    if (Menu->Clicked(paperstring) && free) {
        if (Night()) {
            LoadNightErrorMessage();
        } else {
            OpenActionDialog(TActionDialog::CreateMiniGameOptionActionDialog());
        }
    }
    if (Menu->Clicked(gearstring) && free && boxesClosed) {
        // Until the next snapshot, changes are measured against the heroine as she was when the
        // task menu opened.
        SnapshotPlayerStats();
        OpenActionDialog(TActionDialog::CreateTaskOptionActionDialog());
    }
    if (Menu->Clicked(shoestring) && free && boxesClosed) {
        // Health of exactly SICK_HEALTH already counts as too ill to go out and brings up the
        // message instead.
        if (Player->Health > hub::SICK_HEALTH) {
            OpenActionDialog(
                TActionDialog::Create(OutingPicture(Player->Health), std::string(hub::OUTING_BUTTON), "", "", 0, ""));
        } else {
            CreateSickMessageWindow();
        }
    }
    if (Menu->Clicked(boxstring) && free && boxesClosed) {
        InventoryScreen.Base()->Destination = MainScreen;
        FadeOutTo(InventoryScreen, false);
    }
}

// Cancelling the status display is required, not just tidy: ManageInput serves the action dialog
// only while the rows are hidden. Clearing parentdialog makes closing lead to the hub, and
// clearing HubReturnCode removes a code left by an earlier dialog.
void TMainScreen::OpenActionDialog(const std::shared_ptr<TActionDialog>& dialog) {
    ActionDialog = dialog;
    ActionDialog->Start();
    actiondialogrunning = 1;
    parentdialog = 0;
    HubReturnCode = HUB_RETURN_NONE;
    CancelStatDisplay();
}

void TMainScreen::DropActionDialog() {
    if (ActionDialog) ActionDialog->Kill();
    ActionDialog.reset();
    actiondialogrunning = 0;
}

// The running flags are cleared together with the pointers, because MailOpen() and ReceiptOpen()
// look only at the flags. A flag left set would hold back the hub with no box to close. The Escape
// question is not included; Logic() drops it itself.
void TMainScreen::DropAllDialogs() {
    DropActionDialog();
    parentdialog = 0;
    if (AnnouncementDialog) AnnouncementDialog->Kill();
    AnnouncementDialog.reset();
    announcementdialogrunning = 0;
    if (ReceiptDialog) ReceiptDialog->Kill();
    ReceiptDialog.reset();
    receiptdialogrunning = 0;
    if (PhoneCallDialog) PhoneCallDialog->Kill();
    PhoneCallDialog.reset();
    for (auto* box : {&MiniGameNightError, &TravelWhileSickError}) {
        if (*box) (*box)->Kill();
        box->reset();
    }
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
}

void TMainScreen::FadeOutTo(const ScreenPtr& destination, bool withMusic) {
    Game->FadeToScreen(destination, withMusic ? 1 : 0);
}

int TMainScreen::CloseActionDialog() {
    if (parentdialog == 1) {
        // The page opened from the task menu gives way to the task menu again.
        if (ActionDialog) ActionDialog->Kill();
        ActionDialog = TActionDialog::CreateTaskOptionActionDialog();
        ActionDialog->Start();
        actiondialogrunning = 1;
        HubReturnCode = HUB_RETURN_NONE;
        // With this back at 0, closing the task menu itself takes the other branch and returns to
        // the hub.
        parentdialog = 0;
    } else {
        DropActionDialog();
        // Only a real return to the hub sets up the tally; going back to the task menu leaves the
        // money as it is shown.
        SetUpMoneyTally();
    }
    return 0;
}

// ---- the action codes ----

void TMainScreen::ActOnCode(int code) {
    namespace c = hub::code;
    // Replaces the open page by another opened from the task menu.
    const auto replace = [this](const std::shared_ptr<TActionDialog>& next) {
        // The new page already exists when the old one is killed, since it is made as the argument
        // of this call. actiondialogrunning stays set throughout, so ManageInput goes on to the
        // new page.
        if (ActionDialog) ActionDialog->Kill();
        ActionDialog = next;
        HubReturnCode = HUB_RETURN_NONE;
    };
    // The screen is passed by its own type because Base() is called on it. Without comeBack its
    // Destination is left as it was.
    const auto leave = [this](const auto& screen, bool withMusic, bool comeBack) {
        DropActionDialog();
        if (comeBack) screen.Base()->Destination = MainScreen;
        FadeOutTo(screen, withMusic);
    };
    switch (code) {
        case c::DIALOG_EXIT:
        case c::CLOSE: CloseActionDialog(); break;
        // These two close the dialog without the money tally that CLOSE would set up.
        case c::WORK:
        case c::POSTS: DropActionDialog(); break;
        case c::OUTSIDE: leave(ItineraryScreen, false, true); break;
        case c::MEMORY_MATCH: leave(MemoryMatchScreen, true, true); break;
        case c::CRAFT: leave(CraftGameScreen, true, true); break;
        case c::WORD_GAME:
            // Written out instead of using leave, because the snapshot has to be taken before the
            // heroine goes off to the game.
            DropActionDialog();
            SnapshotPlayerStats();
            FadeOutTo(WritingGameTopicScreen, true);
            break;
        case c::SLEEP: leave(SleepScreen, false, false); break;
        case c::SAVE:
            // The action dialog stays open under the question. ManageInput leaves it alone until
            // DialogYesNo is empty again, so a refusal brings the player back to the same page.
            DialogYesNo = MakeDialogYesNo(std::string(hub::SAVE_QUESTION));
            yesno_requester = SAVE_GAME;
            break;
        case c::LOOK_FOR_JOBS: replace(TActionDialog::CreateJobListingActionDialog()); break;
        case c::WORK_ON_JOB: replace(TActionDialog::CreateTaskListActionDialog(0)); break;
        case c::PERSONAL_PROJECTS:
            if (Night()) {
                // The page is kept under the message, and the player is back on it once the box is
                // closed.
                LoadNightErrorMessage();
            } else {
                replace(TActionDialog::CreatePersonalProjectActionDialog());
            }
            break;
        case c::APPLY: leave(JobListingResultScreen, false, false); break;
        case c::WORK_TURN: leave(WorkResultsScreen, false, false); break;
        case c::QUIT_JOB:
            DialogYesNo = MakeDialogYesNo(std::string(hub::QUIT_JOB_QUESTION));
            yesno_requester = QUIT_JOB;
            break;
        case c::INVENTORY: leave(InventoryScreen, false, true); break;
        case c::HELP:
            HelpScreen->letmusicplay = 1;
            leave(HelpScreen, false, false);
            break;
        case c::QUIT_GAME:
            DialogYesNo = MakeDialogYesNo(std::string(hub::QUIT_QUESTION));
            yesno_requester = QUIT_GAME;
            break;
        default: break;
    }
}
