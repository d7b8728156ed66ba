#pragma once
// The day hub: the heroine in her mirror, her money in the piggy bank, the weekday and part of
// the day, four story stickers and five picture buttons. Every activity is reached from here and
// ends by coming back here; on each arrival the hub shows what changed since it was last left
// and runs the day's events (mail, sales receipt, the phone).
//
// The operations are spread over several files by concern:
//   main_screen.cpp         arrival, start, drawing, leaving, message boxes and tint
//   main_screen_logic.cpp   the tick: first visit, Escape, buttons, action codes, answers, victory
//   main_screen_events.cpp  the day events and the quit-job penalty
//   main_screen_displays.cpp  what the hub asks of both displays together
// The status display (TStatusDisplay) and the money display (TMoneyDisplay) are members of
// their own; the hub keeps their operations as forwarding members.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/shell/screen.h"
#include "game/hub/money_display.h"
#include "game/hub/status_display.h"
#include "game/screens/screens.h"

class TActionDialog;
class TAnnouncementDialog;
class TReceiptDialog;
class TPhoneCallDialog;
class TDialogOK;
class TDialogYesNo;
class TGameObject;
class TGameSound;
class TSticker;
class TPlayer;

class TMainScreen : public TScreen {
public:
    // Which question the open DialogYesNo answers.
    static constexpr int SAVE_GAME = 1;
    static constexpr int QUIT_GAME = 2;
    static constexpr int QUIT_JOB = 3;
    // The status display's resting stage: nothing shown.
    static constexpr std::uint16_t HIDE_STATBARS = TStatusDisplay::HIDE_STATBARS;
    // announcementdialogrunning while the mail is open.
    static constexpr std::uint16_t MAIL_OPEN = 6;
    static constexpr int STAT_ROWS = TStatusDisplay::STAT_ROWS;
    // The money tally's step.
    static constexpr int MONEY_STEP_MS = TMoneyDisplay::MONEY_STEP_MS;

    // ---- the hub's own flows ----
    int yesno_requester = 0;
    bool runmainlogic = true;
    std::shared_ptr<TActionDialog> ActionDialog;
    std::shared_ptr<TReceiptDialog> ReceiptDialog;
    std::uint16_t parentdialog = 0;
    std::uint16_t actiondialogrunning = 0;
    std::uint16_t receiptdialogrunning = 0;
    std::string clockstring, paperstring, gearstring, shoestring, boxstring;
    std::shared_ptr<TGameObject> pigbank;

    // The six animated status rows, and the money with its tally, colours and pulse.
    TStatusDisplay Status;
    TMoneyDisplay Money;

    std::shared_ptr<TGameObject> mirrorshadow_01, mirrorshadow_02;
    std::shared_ptr<TGameObject> avatar_foreground;
    std::shared_ptr<TGameObject> mirror_frame;
    std::shared_ptr<TAnnouncementDialog> AnnouncementDialog;
    std::uint16_t announcementdialogrunning = 0;
    std::shared_ptr<TDialogOK> MiniGameNightError, TravelWhileSickError;

    std::shared_ptr<TSticker> hartley_sticker, dress_sticker, tobias_sticker, isolde_sticker;
    std::shared_ptr<TPhoneCallDialog> PhoneCallDialog;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    bool doPlayDialogYesNoSound = false;
    std::shared_ptr<TDialogYesNo> BailDialogYesNo;
    int bgr = 255, bgg = 255, bgb = 255;
    float shadedelta = 0.0f;
    bool runvictoryanim = false;
    bool playermadeamint = false;
    std::shared_ptr<TGameSound> SpeechVictory;
    int DWE_Width = 136;
    float DWE_Offset = 0.0f;
    int DAYDETAILS_Offset = 0;
    std::string daytime_details;
    bool letmusicPlay = false;

    // ---- the screen ----
    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    int MainDraw();

    // Replaces the action dialog by the task menu when it was opened from there, else closes
    // it and lets the money count to its new value.
    int CloseActionDialog();
    // The hub's reaction to a code the action dialog returned.
    void ActOnCode(int code);

    // ---- day events (main_screen_events.cpp) ----
    int CheckJobApplicationsAndDeadLines();
    int SalesUpdate();
    int CheckForPhoneCalls();
    int CreatePhoneDialog();
    // The penalty for giving up the current job `task`; the phone-call scene applies it too.
    int GiveFailurePenalty();
    int ScaleExperience();
    int RemoveAbandonedTask();

    // ---- message boxes and tint (main_screen.cpp) ----
    int LoadNightErrorMessage();
    int CreateSickMessageWindow();
    int LoadMainButtons();
    int LoadScreenTint();
    int LoadMenuTint();
    int UpdateScreenTint();
    int UpdateMenuTint();

    // ---- status display (the operations of Status) ----
    int LoadStatusBars() { return Status.LoadStatusBars(); }
    int LoadSupportBars() { return Status.LoadSupportBars(); }
    int SetUpStatBarsStartingPositions() { return Status.SetUpStatBarsStartingPositions(); }
    int SetUpStatBarsStartingScales() { return Status.SetUpStatBarsStartingScales(); }
    int SetSocialStatBarStartingScales() { return Status.SetSocialStatBarStartingScales(); }
    int SetRenownStatBarStartingScales() { return Status.SetRenownStatBarStartingScales(); }
    int SetUpMeterAnimation() { return Status.SetUpMeterAnimation(); }
    int StartStatBarMovement() { return Status.StartStatBarMovement(); }
    int ManageStatusBarsAnimation() { return Status.ManageStatusBarsAnimation(); }
    bool TestStatBarMovement() { return Status.TestStatBarMovement(); }
    int MoveStatusBars() { return Status.MoveStatusBars(); }
    int ScaleStatusBars() { return Status.ScaleStatusBars(); }
    int ScaleTechBar() { return Status.ScaleTechBar(); }
    int ReverseStatBarDirection() { return Status.ReverseStatBarDirection(); }
    int RushOnScreen() { return Status.RushOnScreen(); }
    int SetupOverSpillAnimation() { return Status.SetupOverSpillAnimation(); }
    int SetSocialStatBarOverSpillStartingScales() { return Status.SetSocialStatBarOverSpillStartingScales(); }
    int SetRenownStatBarOverSpillStartingScales() { return Status.SetRenownStatBarOverSpillStartingScales(); }
    int StopStatBarMovement() { return Status.StopStatBarMovement(); }
    int KillStatusBars() { return Status.KillStatusBars(); }
    int DrawStatusBars() { return Status.DrawStatusBars(); }
    int LoadTechnicalLevelDisplay(const TPlayer& heroine) { return Status.LoadTechnicalLevelDisplay(heroine); }
    int LoadSocialLevelDisplay(const TPlayer& heroine) { return Status.LoadSocialLevelDisplay(heroine); }
    int LoadRenownLevelDisplay(const TPlayer& heroine) { return Status.LoadRenownLevelDisplay(heroine); }
    bool PlayersStatsChange(bool refresh);
    int CancelStatDisplay();

    // ---- money display (the operations of Money) ----
    bool BankBalanceHasChanged() { return Money.BankBalanceHasChanged(); }
    int SetMoneyDisplayColor() { return Money.SetMoneyDisplayColor(); }
    int SetUpMoneyFade() { return Money.SetUpMoneyFade(); }
    int ManageMoneyFade() { return Money.ManageMoneyFade(); }
    int SetUpMoneyTally() { return Money.SetUpMoneyTally(); }
    void ManageMoneyTally() { Money.ManageMoneyTally(); }
    void ManageMoneyPulse() { Money.ManageMoneyPulse(); }
    void DrawMoney() { Money.DrawMoney(); }

private:
    // ---- pieces of the tick (main_screen_logic.cpp) ----
    void FirstVisitLogic();
    void ManageMessageBoxes();
    void ManagePhone();
    void ManageYesNoAnswer();
    void ActOnYesNo(int requester);
    void ManageVictory();
    void ManageInput();
    void ReadButtons();
    void CloseMail();
    // A new action dialog on the hub: started, with the status display cancelled.
    void OpenActionDialog(const std::shared_ptr<TActionDialog>& dialog);
    // Kills the action dialog and forgets it.
    void DropActionDialog();
    // Every dialog of the hub killed and forgotten (on the way to the title).
    void DropAllDialogs();
    void FadeOutTo(const ScreenPtr& destination, bool withMusic);
    void RestartStatusDisplayAfterChange(bool rebuild);
    void MakeMessageBox(std::shared_ptr<TDialogOK>& box, const std::string& text);
    bool MailOpen() const { return announcementdialogrunning != 0; }
    bool ReceiptOpen() const { return receiptdialogrunning == 1; }
    bool StatusShown() const { return Status.onmove != HIDE_STATBARS; }

    // A tally from the snapshot's money to the current money, unless the one there already
    // counts exactly that change.
    void MakeMoneyTally() { return Money.MakeMoneyTally(); }
    float MoneyTextX() const { return Money.MoneyTextX(); }
};
