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
//   status_display.cpp      the six animated status rows
//   money_display.cpp       the money tally, its colours and the victory pulse
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/shell/game.h"
#include "game/screens/screens.h"

class TActionDialog;
class TAnnouncementDialog;
class TReceiptDialog;
class TPhoneCallDialog;
class TDialogOK;
class TDialogYesNo;
class TGameObject;
class TGameSound;
class TAnimation;
class TFastTally;
class TSticker;
class TPlayer;

class TMainScreen : public TScreen {
public:
    // Which question the open DialogYesNo answers.
    static constexpr int SAVE_GAME = 1;
    static constexpr int QUIT_GAME = 2;
    static constexpr int QUIT_JOB = 3;
    // The status display's resting stage: nothing shown.
    static constexpr std::uint16_t HIDE_STATBARS = 6;
    // announcementdialogrunning while the mail is open.
    static constexpr std::uint16_t MAIL_OPEN = 6;
    static constexpr int STAT_ROWS = 6;
    // The money tally's step.
    static constexpr int MONEY_STEP_MS = 60;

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

    // ---- money display (money_display.cpp) ----
    std::shared_ptr<TFastTally> moneytally;
    bool runtally = false;
    std::shared_ptr<TAnimation> moneyfade;
    bool runmoneyfade = false;
    std::uint16_t moneyr = 255, moneyg = 255, moneyb = 255;
    float moneyscale = 1.0f;
    float moneyd = 0.0f;
    bool runmoneyscale = false;
    float moneyoffsetX = 0.0f, moneyoffsetY = 0.0f;
    float growd = 0.0f, shrinkd = 0.0f;
    float moneyx = 0.0f;
    int deltar = 0, deltag = 0, deltab = 0;
    int finalshade = 0;
    std::string moneystring;
    std::shared_ptr<TGameSound> moneysound;
    ChannelPtr moneychannel;
    bool doplaymoneysound = false;

    std::shared_ptr<TGameObject> mirrorshadow_01, mirrorshadow_02;
    std::shared_ptr<TGameObject> avatar_foreground;
    std::shared_ptr<TGameObject> mirror_frame;
    std::shared_ptr<TAnnouncementDialog> AnnouncementDialog;
    std::uint16_t announcementdialogrunning = 0;
    std::shared_ptr<TDialogOK> MiniGameNightError, TravelWhileSickError;

    // ---- status display (status_display.cpp) ----
    bool havespillover = false;
    int techspill = 0;
    std::shared_ptr<TAnimation> StatusBarSet_Anim;
    std::shared_ptr<TGameObject> techskill_statbar_back, techskill_statbar_bar;
    bool havesocialspill = false;
    int socialspill = 0;
    std::shared_ptr<TGameObject> socialskill_statbar_back, socialskill_statbar_bar;
    std::shared_ptr<TGameObject> health_statbar_back, health_statbar_bar;
    std::shared_ptr<TGameObject> stress_statbar_back, stress_statbar_bar;
    std::shared_ptr<TGameObject> inspire_statbar_back, inspire_statbar_bar;
    bool haverenownspill = false;
    int renownspill = 0;
    std::shared_ptr<TGameObject> renown_statbar_back, renown_statbar_bar;
    std::shared_ptr<TGameObject> statbar_text;
    std::shared_ptr<TGameObject> statbar_level, statbar_sociallevel, statbar_renownlevel;
    std::shared_ptr<TGameSound> statbar_set_enter, statbar_set_exit;
    ChannelPtr statbar_set_Channel;
    bool play_statbar_slide_sounds = true;
    ChannelPtr levelup_channel, levelup_social_channel, levelup_renown_channel;
    std::shared_ptr<TGameSound> levelup_sound, leveldown_sound;
    std::array<float, STAT_ROWS> scalerate{};
    std::array<std::uint16_t, STAT_ROWS> movement{};
    std::uint16_t lastmove = 0;
    std::uint16_t onmove = HIDE_STATBARS;
    // The display's phase counter (one phase per tick) and its number of phases.
    int statusphase = 0;
    int statusphases = 0;
    bool haveleveledup = false, haveleveledupsocial = false, haveleveleduprenown = false,
         haveleveleddownrenown = false;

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
    std::shared_ptr<TGameSound> metersound;
    ChannelPtr meterchannel;
    bool doplayexitsound = false;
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

    // ---- status display (status_display.cpp) ----
    int LoadStatusBars();
    int LoadSupportBars();
    int SetUpStatBarsStartingPositions();
    int SetUpStatBarsStartingScales();
    int SetSocialStatBarStartingScales();
    int SetRenownStatBarStartingScales();
    int SetUpMeterAnimation();
    int StartStatBarMovement();
    int ManageStatusBarsAnimation();
    bool TestStatBarMovement();
    int MoveStatusBars();
    int ScaleStatusBars();
    int ScaleTechBar();
    int ReverseStatBarDirection();
    int RushOnScreen();
    int SetupOverSpillAnimation();
    int SetSocialStatBarOverSpillStartingScales();
    int SetRenownStatBarOverSpillStartingScales();
    int StopStatBarMovement();
    int KillStatusBars();
    int DrawStatusBars();
    int LoadTechnicalLevelDisplay(const TPlayer& heroine);
    int LoadSocialLevelDisplay(const TPlayer& heroine);
    int LoadRenownLevelDisplay(const TPlayer& heroine);
    bool PlayersStatsChange(bool refresh);
    int CancelStatDisplay();

    // ---- money display (money_display.cpp) ----
    bool BankBalanceHasChanged();
    int SetMoneyDisplayColor();
    int SetUpMoneyFade();
    int ManageMoneyFade();
    int SetUpMoneyTally();
    int ManageMoneyTally();
    int ManageMoneyPulse();
    int DrawMoney();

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
    bool StatusShown() const { return onmove != HIDE_STATBARS; }

    // ---- status display helpers (status_display.cpp) ----
    struct Row;
    std::array<Row, STAT_ROWS> Rows();
    void ForEachRowSprite(void (*action)(TGameObject&));
    void ApplyRates();
    void RemakeLevelBadge(std::shared_ptr<TGameObject>& badge, int level, float x, float y);

    // A tally from the snapshot's money to the current money, unless the one there already
    // counts exactly that change.
    void MakeMoneyTally();
    float MoneyTextX() const;
};
