#pragma once
// The one dialog class behind every box the heroine acts through on the hub: the rest menu, the
// mini-game menu, the task menu, the box for stepping out, the job board with its membership
// purchase, the task list and the personal-project page; the memory match's finish boxes and the
// scenes' commission display are made by it too. A class function builds each kind of box; the
// owner starts it (the job board, task list and project page start themselves), calls Manage
// every tick and DrawActionDialog every frame, and acts on the action code Manage returns.
//
// The operations are spread over several files by concern:
//   action_dialog.cpp        managing, drawing, killing, the code table, buttons and emotes
//   action_dialog_boxes.cpp  the small boxes' class functions
//   job_board.cpp            the job board and the membership purchase
//   task_list.cpp            the task list and the personal-project page
//   result_preparation.cpp   the result screens prepared before the switch
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/toolkit/dialog.h"
#include "game/hub/emote_set.h"
#include "game/model/task.h"

class TAnimation;
class TGameObject;
class TGameSound;
class TMenu;
class TSprite;

class TActionDialog : public TDialog {
public:
    static constexpr float TITLE_WIDTH_MAX = 342;
    static constexpr float COST_WIDTH_MAX = 342;
    static constexpr std::uint8_t TASK_ACTIVE = 0;
    static constexpr std::uint8_t TASK_PENDING = 1;
    static constexpr std::uint16_t BASIC = 0, PREMIUM = 1, PRO = 2, HIDE_JOBS = 3;
    static constexpr std::uint16_t ACCEPTED = TEmoteSet::ACCEPTED;
    static constexpr std::uint16_t CANCEL = TEmoteSet::CANCEL;
    static constexpr std::uint16_t MIN_DECLINE = TEmoteSet::MIN_DECLINE;
    static constexpr std::uint16_t MAX_DECLINE = TEmoteSet::MAX_DECLINE;
    static constexpr std::uint16_t FAILED = TEmoteSet::FAILED;
    static constexpr std::uint16_t PONDER = TEmoteSet::PONDER;
    static constexpr std::uint16_t CHOOSE = TEmoteSet::CHOOSE;
    // Any of the three declines, picked at random.
    static constexpr std::uint16_t DECLINE = 12;
    // actiontype: the page DrawActionDialog adds.
    static constexpr std::uint16_t NO_PAGE = 0, JOB_BOARD = 1, TASK_LIST = 2, PROJECT_PAGE = 3;
    // The membership prices.
    static constexpr std::int32_t PREMIUM_PRICE = 2000;
    static constexpr std::int32_t PRO_PRICE = 5000;
    // Steps of the purchase wait.
    static constexpr std::uint16_t PURCHASE_STEPS = 7;
    static constexpr int DETAIL_LINES = 10;

    std::uint16_t actiontype = NO_PAGE;
    std::shared_ptr<TGameObject> progress_back, progress_bar, progress_cover;
    bool dodrawprogressbar = false;
    std::vector<std::string> todolist;
    std::uint16_t te = 0;
    float titleX = 418, titleoffsetX = 418, titleY = 120;
    float donebyX = 495, donebyY = 156;
    float moneyX = 495, moneyY = 176;
    float costX = 495, costY = 146, costoffsetX = 418;
    std::array<std::array<float, 2>, DETAIL_LINES> detailsXY{};
    std::uint16_t pickedtask = 0;
    std::uint8_t ontasklist = TASK_ACTIVE;
    std::vector<std::string> pending_list;
    std::uint8_t pe = 0;
    std::uint8_t jobtaskcombo = 0;
    std::uint8_t taskoffset = 0, pendingoffset = 0;
    std::shared_ptr<TTaskMap> offeredtasks;
    std::vector<std::string> offeredtaskkeys;
    std::uint16_t totalofferedtasks = 0;
    std::shared_ptr<TGameObject> PremiumLock, ProLock;
    std::shared_ptr<TMenu> TabMenu;
    std::uint16_t jr = 255, jg = 255, jb = 255;
    std::uint16_t joblisttype = BASIC;
    bool clickedbasictab = true, clickedpremiumtab = false, clickedprotab = false;
    bool nojobs = false;
    // The reaction pictures with their timers (ee, lee and the blink and tic counters).
    TEmoteSet Emotes;
    bool no_emotes = false;
    std::string jobworthless = "Super Easy", jobeasy = "Fairly Simple", jobnormal = "I Can Handle This",
                jobhard = "This Might Be Hard", jobimpossible = "No Chance";
    std::shared_ptr<TGameObject> seperation;
    std::shared_ptr<TAnimation> supportanimation;
    std::shared_ptr<TGameObject> supportimage;
    std::uint16_t ontick = 0, totalticks = 0;
    bool upgradeinprogress = false;
    std::string coststring;
    std::shared_ptr<TGameSound> processingsound, soundofsuccess, soundoffailure;
    // The commission display of a scene (kept for reloading the list as it was built).
    std::uint8_t commission = 0;
    // The number of projects the project page lists (places taken).
    std::uint16_t listedprojects = 0;

    // ---- class functions (action_dialog_boxes.cpp, job_board.cpp, task_list.cpp) ----
    static std::shared_ptr<TActionDialog> Create(const std::string& background, const std::string& button1,
                                                 const std::string& button2, const std::string& button3, int kind,
                                                 const std::string& prize);
    static std::shared_ptr<TActionDialog> CreateRestOptionActionDialog(const std::string& background,
                                                                       const std::string& button1,
                                                                       const std::string& button2,
                                                                       const std::string& button3);
    static std::shared_ptr<TActionDialog> CreateMiniGameOptionActionDialog();
    static std::shared_ptr<TActionDialog> CreateTaskOptionActionDialog();
    static std::shared_ptr<TActionDialog> CreateMiniGameOuttroActionDialog();
    static std::shared_ptr<TActionDialog> CreateJobListingActionDialog();
    static std::shared_ptr<TActionDialog> CreateTaskListActionDialog(std::uint8_t commission);
    static std::shared_ptr<TActionDialog> CreatePersonalProjectActionDialog();

    // ---- a box (action_dialog.cpp) ----
    int Manage() override;
    int DrawActionDialog();
    int Kill() override;
    int PickEmote(std::uint16_t index);
    int LoadEmotes();
    int ManageEmotes();
    int LoadActionDialogSeperationLayer();
    float CenterText(const std::string& text, float x, float width) const;

    // Showing and hiding buttons by name; a name the box lacks changes nothing.
    void ShowButton(const std::string& name, bool shown);
    bool ButtonShown(const std::string& name) const;
    int ActivateJobOfferArrowButtons();
    int DeactivateJobOfferArrowButtons();
    int ActivateJobOfferCloseDialogButton();
    int DeactivateJobOfferCloseDialogButton();
    int ActivateJobOKButton();
    int DeactivateJobOKButton();
    int ActivateBuyPremiumOKButton();
    int DeactivateBuyPremiumOKButton();
    int ActivateBuyProOKButton();
    int DeactivateBuyProOKButton();
    int ActivateConfirmBuyPremiumOKButton();
    int DeactivateConfirmBuyPremiumOKButton();
    int ActivateConfirmBuyProOKButton();
    int DeactivateConfirmBuyProOKButton();
    int ActivateUpgradeCompleteOKButton();
    int DeactivateUpgradeCompleteOKButton();
    int ActivateBuyErrorOKButton();
    int DeactivateBuyErrorOKButton();
    int ActivateTaskOKButton();
    int DeactivateTaskOKButton();
    int ActivateTaskCancelButton();
    int DeactivateTaskCancelButton();
    int ActivateTaskOKPButton();
    int DeactivateTaskOKPButton();

    // ---- job board (job_board.cpp) ----
    int LoadBasicJobList();
    int LoadPremiumJobList();
    int LoadProJobList();
    int LoadBasicJobData();
    int LoadPremiumJobData();
    int LoadProJobData();
    int BasicTabOn();
    int PremiumTabOn();
    int ProTabOn();
    int BasicTabOff();
    int PremiumTabOff();
    int ProTabOff();
    int LoadPremiumLock(int active);
    int LoadProLock(int active);
    int SetJobDifficultyColor(const std::string& word);
    int CenterJobOfferActionDialog();
    int DrawJobListingActionDialog();
    int DrawJobs();
    int AddJobApplication(const std::string& word);
    int LoadBuyPremiumConfirm();
    int LoadBuyProConfirm();
    int SetUpProcessingMessage();
    bool ManageProcessingMessage();
    int LoadUpgradeComplete();
    int LoadUpgradeError();
    int ActivatePremiumAccount();
    int ActivateProAccount();

    // ---- task list and project page (task_list.cpp) ----
    int LoadTaskList();
    int LoadPendingJobList();
    int LoadPersonalTaskList();
    int UpdateCostDisplay();
    int UpDateProgressBar();
    int CenterTaskListActionDialog();
    int CenterPersonalProjectActionDialog();
    int DrawTaskList();
    int DrawPersonalTaskList();
    // True when the heroine's next working turn is expected to keep the task on time.
    bool WillLikelyMeetDeadLine(const std::shared_ptr<TTask>& job) const;

    // ---- the result screens (result_preparation.cpp) ----
    int PrepJobApplicationResultScreen();
    int PrepWorkResultsScreen(const std::shared_ptr<TTask>& job);

private:
    // A button of the box's menu at its top-left corner, with the click sound.
    std::shared_ptr<class TButton> AddButton(const std::string& picture, const std::string& mouseOver,
                                             const std::string& name, float x, float y);
    // The box picture (from the graphics folder, handle at its top-left corner).
    void SetBox(const std::string& picture);
    void InitBox(const std::string& picture, float x, float y);
    // The code of a released button, or -1 for a button the dialog handles or ignores.
    int HandleRelease(const std::string& name);
    void DecidePurchase();
    void SelectTab(int tab);
    void ShowOffer();
    int JobOfferOK();
    // The task list's box and buttons (first: the dialog itself is made too), and its pages.
    void BuildTaskPage(bool first);
    void FillTaskPage();
    void LoadCurrentJobs();
    void BrowseTasks(int step);
    // The active projects in their places, empty places left out.
    void PlaceProjects();
    void BrowseProjects(int step);
    void ShowProjectButtons();
    // The project in place `te` of the listed projects.
    std::shared_ptr<TTask> ListedProject(std::uint16_t place) const;
    void MakeProgressBar(float backY, float barY);
    void DrawProgressBar() const;
    bool ProjectTooDear() const;
};
