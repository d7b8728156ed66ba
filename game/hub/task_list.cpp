// The task list (the current jobs, then the applications waiting for a reply) and the
// personal-project page (the heroine's own projects in their fixed places), both with a
// progress bar; the scenes show the task list as their commission display.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/centred_text.h"
#include "game/hub/main_screen.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "platform/graphics.h"

namespace {

constexpr const char* MENU_CLICK = "buttonclick";
constexpr float BOX_X = 402, BOX_Y = 25;
constexpr const char* FULL_BOX = "box_tasks_no_tabs";
constexpr const char* EMPTY_BOX = "action_dialog_blank";
constexpr float ARROW_Y = 70, LEFT_X = 461, RIGHT_X = 681;
constexpr float OK_X = 499;
constexpr float TASK_OK_Y = 422, PROJECT_OK_Y = 453;
constexpr float CANCEL_Y = 467, COMMISSION_CANCEL_Y = 430;
constexpr float CLOSE_X = 549, CLOSE_Y = 520;
constexpr float DETAILS_X = 422, TASK_DETAILS_Y = 295, PROJECT_DETAILS_Y = 285, LINE_GAP = 15;
constexpr float PROGRESS_X = 430, BAR_X = 465;
constexpr float TASK_PROGRESS_Y = 190, TASK_BAR_Y = 239;
constexpr float PROJECT_PROGRESS_Y = 186, PROJECT_BAR_Y = 235;
constexpr float PAGE_X = 525, PAGE_Y = 76;
constexpr float PENDING_X = 467, PENDING_Y = 228;
constexpr float EMPTY_X = 490, TASK_EMPTY_Y = 270, PROJECT_EMPTY_Y = 260;
constexpr const char* PENDING_NOTE = "Application Response Pending...";
constexpr const char* NOTHING_TO_DO = "You have no assignments.";
constexpr int PENDING_R = 188, PENDING_G = 205, PENDING_B = 203;
constexpr int DEAR_R = 190, DEAR_G = 40, DEAR_B = 20;

// The project page's places: an active project goes to the first place whose words its name
// contains; "New Look" projects fill the places from 3 on in name order.
constexpr int NO_PLACE = -1;
// Does double duty: the first place handed to a "New Look" project, and the mark in PLACES by
// which PlaceProjects knows to count upwards instead of using a fixed place. No other rule may use
// this number, or its projects would be numbered along with these.
constexpr int NEW_LOOK_PLACES_FROM = 3;
constexpr std::string_view NOT_SELECTABLE_WORD = "Writing";
struct PlaceRule {
    std::string_view word1, word2;
    int place;
};
// The order matters, because the search stops at the first rule that fits, and either word is
// enough. "Writing #3" fits both of the first two rules and so gets place 0, not 1. An empty
// second word stands for no alternative.
constexpr std::array<PlaceRule, 4> PLACES = {{
    {"Writing", "Request", 0},
    {"Comic", "#", 1},
    {"Masterpiece", "", 2},
    {"New Look", "", NEW_LOOK_PLACES_FROM},
}};

// An empty word must count as not found. std::string::find reports an empty string at position 0,
// so without the test the rules with an empty second word would fit every name.
bool Contains(const std::string& text, std::string_view word) {
    return !word.empty() && text.find(word) != std::string::npos;
}

std::shared_ptr<TGameObject> ProgressPiece(const char* picture, float x, float y) {
    auto image = ImageBank->Find(picture);
    image->MidHandle(0);
    return TGameObject::Create(image, x, y);
}

// A name that is not in the map gives null, so what is stored in task from here has to be tested
// before use, as the drawing and centring code does.
std::shared_ptr<TTask> Find(const TTaskMap& tasks, const std::string& name) {
    const auto found = tasks.find(name);
    return found == tasks.end() ? nullptr : found->second;
}

}  // namespace

// ---- the task list ----

std::shared_ptr<TActionDialog> TActionDialog::CreateTaskListActionDialog(std::uint8_t commission) {
    auto list = std::make_shared<TActionDialog>();
    // Has to be set before BuildTaskPage, which reads it to decide on the OK button and the height
    // of the Cancel button.
    list->commission = commission;
    list->LoadActionDialogSeperationLayer();
    list->BuildTaskPage(true);
    for (int i = 0; i < DETAIL_LINES; ++i) {
        list->detailsXY[i] = {DETAILS_X, TASK_DETAILS_Y + LINE_GAP * static_cast<float>(i)};
    }
    // The bar must exist before FillTaskPage: loading the jobs scales it to the first job, and
    // UpDateProgressBar does nothing while there is no bar.
    list->MakeProgressBar(TASK_PROGRESS_Y, TASK_BAR_Y);
    list->Start();
    list->LoadEmotes();
    list->LoadActionDialogSeperationLayer();
    list->FillTaskPage();
    // Set only once the page is filled. From then on LoadTaskList rebuilds the whole page instead
    // of just reloading the jobs.
    list->actiontype = TASK_LIST;
    if (MainScreen) MainScreen->parentdialog = 1;
    return list;
}

// Builds the box and buttons from fresh tallies, but loads no entries; FillTaskPage has to follow.
// The first call creates the box, later ones swap the picture of the existing one.
void TActionDialog::BuildTaskPage(bool first) {
    Player->TallyTasks();
    Player->TallyJobApplications();
    const bool jobs = Player->totaltasks > 0;
    const bool anything = jobs || Player->totaljobapplications > 0;
    const std::string box = anything ? FULL_BOX : EMPTY_BOX;
    if (first) {
        InitBox(box, BOX_X, BOX_Y);
    } else {
        SetBox(box);
    }
    // The page opens on the jobs if there are any, otherwise on the applications. With neither,
    // the old value stays, which does no harm because DrawTaskList and BrowseTasks both leave
    // early on empty lists.
    if (anything) ontasklist = jobs ? TASK_ACTIVE : TASK_PENDING;
    DrawHighlight = 0;
    // On a rebuild the old menu is still there and has to go before its replacement takes over the
    // member.
    if (Menu) Menu->Kill();
    Menu = TMenu::Create("", MENU_CLICK, 0, 0, 0);
    if (anything) {
        AddButton("arrow_left", "arrow_leftMO", "Task Left", LEFT_X, ARROW_Y);
        AddButton("arrow_right", "arrow_rightMO", "Task Right", RIGHT_X, ARROW_Y);
    }
    // As a commission display, the list offers no OK button while there are jobs.
    if (commission == 0 || !jobs) AddButton("button_ok", "button_ok_mo", "Task OK", OK_X, TASK_OK_Y);
    AddButton("button_cancel", "button_cancel_mo", "Task Cancel", OK_X,
              commission == 0 ? CANCEL_Y : COMMISSION_CANCEL_Y);
    if (anything) AddButton("close_text_dark", "close_text_light", "Close Dialog", CLOSE_X, CLOSE_Y);
}

void TActionDialog::FillTaskPage() {
    te = 0;
    pe = 0;
    taskoffset = 0;
    pendingoffset = 0;
    LoadCurrentJobs();
    LoadPendingJobList();
    jobtaskcombo = static_cast<std::uint8_t>(Player->totaltasks + Player->totaljobapplications);
    if (Player->totaltasks >= 1) taskoffset = 1;
    // LoadPendingJobList returns before touching the buttons when there are no applications, so
    // the wholly empty page is dealt with here.
    if (Player->totaltasks == 0 && Player->totaljobapplications == 0) DeactivateTaskCancelButton();
    if (Player->totaljobapplications > 0 && Player->totaltasks == 0) pendingoffset = 1;
}

int TActionDialog::LoadTaskList() {
    // On a list already on show (a job was given up in a scene) the whole page is built anew,
    // so that the job given up can no longer be chosen.
    if (actiontype == TASK_LIST) {
        BuildTaskPage(false);
        FillTaskPage();
        return 0;
    }
    LoadCurrentJobs();
    return 0;
}

void TActionDialog::LoadCurrentJobs() {
    Player->TallyTasks();
    if (Player->totaltasks == 0) {
        todolist.clear();
        return;
    }
    todolist.clear();
    for (const auto& [name, job] : Player->tasks) {
        if (job && job->isworkingon == 1) todolist.push_back(name);
    }
    te = 0;
    if (todolist.empty()) return;
    task = Find(Player->tasks, todolist[0]);
    CenterTaskListActionDialog();
    UpDateProgressBar();
}

// Collects the applications still waiting. If there are jobs, the first job stays on show and the
// buttons are switched on; otherwise the first application is shown, and OK and Cancel are
// switched off because they act on jobs.
int TActionDialog::LoadPendingJobList() {
    Player->TallyJobApplications();
    pending_list.clear();
    if (Player->totaljobapplications == 0) return 0;
    for (const auto& [name, application] : Player->jobapplications) {
        if (application && application->ispending == 1) pending_list.push_back(name);
    }
    pe = 0;
    if (Player->totaltasks == 0) {
        if (!pending_list.empty()) task = Find(Player->jobapplications, pending_list[0]);
        DeactivateTaskOKButton();
        DeactivateTaskCancelButton();
    } else {
        if (!todolist.empty()) task = Find(Player->tasks, todolist[0]);
        ActivateTaskOKButton();
        ActivateTaskCancelButton();
    }
    CenterTaskListActionDialog();
    return 0;
}

// Treats both lists as one run, jobs first, without wrapping at either end. A step right from the
// last job goes to the applications, and a step left from the first application goes back to the
// job that was left, as te is kept meanwhile.
void TActionDialog::BrowseTasks(int step) {
    const int jobs = static_cast<int>(todolist.size());
    const int applications = static_cast<int>(pending_list.size());
    if (ontasklist == TASK_ACTIVE) {
        if (jobs == 0) return;
        if (step < 0 && te > 0) {
            --te;
        } else if (step > 0 && te + 1 < jobs) {
            ++te;
        } else if (step > 0 && applications > 0) {
            ontasklist = TASK_PENDING;
            DeactivateTaskOKButton();
            DeactivateTaskCancelButton();
            // The applications can only be left leftwards with pe at 0, so entering them again
            // starts at the first one.
            task = Find(Player->jobapplications, pending_list[pe]);
            if (taskoffset == 1) pendingoffset = 1;
            CenterTaskListActionDialog();
            return;
        } else {
            return;
        }
        task = Find(Player->tasks, todolist[te]);
        UpDateProgressBar();
        CenterTaskListActionDialog();
        return;
    }
    if (applications == 0) return;
    if (step < 0 && pe > 0) {
        --pe;
    } else if (step < 0 && jobs > 0) {
        // The progress bar needs no update here: it was last scaled for the job at te, and
        // browsing applications does not touch it.
        ontasklist = TASK_ACTIVE;
        task = Find(Player->tasks, todolist[te]);
        ActivateTaskOKButton();
        ActivateTaskCancelButton();
        if (taskoffset == 1) pendingoffset = 0;
        CenterTaskListActionDialog();
        return;
    } else if (step > 0 && pe + 1 < applications) {
        ++pe;
    } else {
        return;
    }
    task = Find(Player->jobapplications, pending_list[pe]);
    CenterTaskListActionDialog();
}

int TActionDialog::CenterTaskListActionDialog() {
    if (task) titleX = CenterText(task->name, titleoffsetX, TITLE_WIDTH_MAX);
    return 0;
}

int TActionDialog::DrawTaskList() {
    auto& gfx = platform::GetGraphics();
    if (todolist.empty() && pending_list.empty()) {
        FontMenu16->Draw(NOTHING_TO_DO, EMPTY_X, TASK_EMPTY_Y, 0, 0, 0, 0, 0);
        return 0;
    }
    if (ontasklist == TASK_ACTIVE) DrawProgressBar();
    // With two jobs and two applications, the second job gives 1 + 0 + 0 + 1 = 2, the first
    // application 1 + 0 + 1 + 1 = 3 and the second 1 + 1 + 1 + 1 = 4. With applications only, the
    // first gives 0 + 0 + 1 + 0 = 1.
    const int page = te + pe + pendingoffset + taskoffset;
    FontMenu18->Draw(Labelled("Page ", page) + Labelled(" of ", jobtaskcombo), PAGE_X, PAGE_Y, 0, 0, 0, 0, 0);
    if (task) {
        FontMenu18->Draw(task->name, titleX, titleY, 0, 0, 0, 0, 0);
        FontMenu16->Draw(Labelled("Days to complete: ", task->daystocomplete), donebyX, donebyY, 0, 0, 0, 0, 0);
        FontMenu16->Draw(Labelled("Pay: $", task->rewardmoney[0]), moneyX, moneyY, 0, 0, 0, 0, 0);
        for (int i = 0; i < DETAIL_LINES; ++i) {
            FontDialog16->Draw(task->description[i], detailsXY[i][0], detailsXY[i][1], 0, 0, 0, 0, 0);
        }
    }
    if (ontasklist == TASK_PENDING) {
        gfx.SetColor(PENDING_R, PENDING_G, PENDING_B);
        FontMenu16->Draw(PENDING_NOTE, PENDING_X, PENDING_Y, 0, 0, 0, 0, 0);
    }
    // The drawing colour stays in force after this method, so it is put back to white for whatever
    // is drawn next.
    gfx.SetColor(255, 255, 255);
    return 0;
}

// ---- progress bar ----

void TActionDialog::MakeProgressBar(float backY, float barY) {
    progress_back = ProgressPiece("progress_back", PROGRESS_X, backY);
    progress_cover = ProgressPiece("progress_cover", PROGRESS_X, backY);
    progress_bar = ProgressPiece("bar_progress", BAR_X, barY);
    dodrawprogressbar = true;
}

void TActionDialog::DrawProgressBar() const {
    // The order is the layering: the bar lies on the back piece and under the cover.
    for (const auto& piece : {progress_back, progress_bar, progress_cover}) {
        if (piece) piece->Draw();
    }
}

int TActionDialog::UpDateProgressBar() {
    if (!progress_bar || !task) return 0;
    // Only the width is scaled, by the share of hitpoints already worked off. A job not yet begun
    // gets width 0 without a division.
    progress_bar->SetScaleXY(task->pointstaken > 0.0f ? Ratio(task->pointstaken, task->hitpoints) : 0.0f, 1.0f);
    return 0;
}

// ---- the personal-project page ----

std::shared_ptr<TActionDialog> TActionDialog::CreatePersonalProjectActionDialog() {
    auto page = std::make_shared<TActionDialog>();
    page->LoadActionDialogSeperationLayer();
    Player->totalpersonaltasks = 0;
    for (const auto& [name, project] : Player->personaltasks) {
        if (!project) continue;
        // Descriptions are refreshed for inactive projects too; only active ones are counted.
        Player->UpdatePersonalTaskDescription(project);
        if (project->active == 1) ++Player->totalpersonaltasks;
    }
    // Comes before the box and buttons, since listedprojects decides which box is used and whether
    // there are arrows and a close button.
    page->PlaceProjects();
    const bool listed = page->listedprojects > 0;
    page->InitBox(listed ? FULL_BOX : EMPTY_BOX, BOX_X, BOX_Y);
    page->DrawHighlight = 0;
    page->Menu = TMenu::Create("", MENU_CLICK, 0, 0, 0);
    if (listed) {
        page->AddButton("arrow_left", "arrow_leftMO", "Task Left P", LEFT_X, ARROW_Y);
        page->AddButton("arrow_right", "arrow_rightMO", "Task Right P", RIGHT_X, ARROW_Y);
    }
    page->AddButton("button_ok", "button_ok_mo", "Task OK P", OK_X, PROJECT_OK_Y);
    if (listed) page->AddButton("close_text_dark", "close_text_light", "Close Dialog", CLOSE_X, CLOSE_Y);
    page->MakeProgressBar(PROJECT_PROGRESS_Y, PROJECT_BAR_Y);
    // Needs the list from PlaceProjects and the bar just made. It also sets task, on which
    // ShowProjectButtons depends.
    page->LoadPersonalTaskList();
    page->Start();
    if (listed) page->ShowProjectButtons();
    for (int i = 0; i < DETAIL_LINES; ++i) {
        page->detailsXY[i] = {DETAILS_X, PROJECT_DETAILS_Y + LINE_GAP * static_cast<float>(i)};
    }
    page->LoadEmotes();
    page->actiontype = PROJECT_PAGE;
    if (MainScreen) MainScreen->parentdialog = 1;
    // The cost text must be written before the centring below, which measures it; the centring
    // done while loading still saw the text unset.
    page->UpdateCostDisplay();
    page->CenterPersonalProjectActionDialog();
    return page;
}

void TActionDialog::PlaceProjects() {
    std::map<int, std::string> places;
    int newLook = NEW_LOOK_PLACES_FROM;
    for (const auto& [name, project] : Player->personaltasks) {
        if (!project || project->active != 1) continue;
        int place = NO_PLACE;
        for (const PlaceRule& rule : PLACES) {
            if (!Contains(name, rule.word1) && !Contains(name, rule.word2)) continue;
            place = rule.place == NEW_LOOK_PLACES_FROM ? newLook++ : rule.place;
            break;
        }
        // Changes the project itself, not just the page. It is still listed, but gets no OK button
        // and no progress bar.
        if (Contains(name, NOT_SELECTABLE_WORD)) project->selectable = 0;
        // The later name keeps a place two projects claim.
        if (place != NO_PLACE) places[place] = name;
    }
    // Empty places are not shown: the list keeps the places' order.
    todolist.clear();
    for (const auto& [place, name] : places) todolist.push_back(name);
    listedprojects = static_cast<std::uint16_t>(todolist.size());
}

std::shared_ptr<TTask> TActionDialog::ListedProject(std::uint16_t place) const {
    if (place >= todolist.size()) return nullptr;
    return Find(Player->personaltasks, todolist[place]);
}

int TActionDialog::LoadPersonalTaskList() {
    if (Player->totalpersonaltasks == 0) return 0;
    te = 0;
    if (auto first = ListedProject(0)) task = first;
    CenterPersonalProjectActionDialog();
    UpDateProgressBar();
    return 0;
}

// Money equal to the cost is enough, and a cost already covered is never too dear, whatever the
// heroine has left.
bool TActionDialog::ProjectTooDear() const { return task && task->costcovered == 0 && task->cost > Player->money; }

void TActionDialog::ShowProjectButtons() {
    const bool workable = task && task->active == 1 && task->selectable != 0;
    ShowButton("Task OK P", workable && !ProjectTooDear());
}

// Stops at both ends. At either end the same project is simply shown again, with its button, cost
// and bar worked out afresh.
void TActionDialog::BrowseProjects(int step) {
    if (listedprojects == 0) return;
    if (step < 0 && te > 0) --te;
    if (step > 0 && te + 1 < listedprojects) ++te;
    if (auto shown = ListedProject(te)) task = shown;
    ShowProjectButtons();
    UpdateCostDisplay();
    UpDateProgressBar();
    CenterPersonalProjectActionDialog();
}

int TActionDialog::UpdateCostDisplay() {
    if (!task || task->active == 0) {
        coststring.clear();
    } else if (task->costcovered != 0) {
        coststring = "Cost: Covered";
    } else {
        coststring = Labelled("Cost: $", task->cost);
    }
    return 0;
}

int TActionDialog::CenterPersonalProjectActionDialog() {
    costX = CentredX(coststring, costoffsetX, COST_WIDTH_MAX, *FontMenu16);
    if (task) titleX = CenterText(task->name, titleoffsetX, TITLE_WIDTH_MAX);
    return 0;
}

int TActionDialog::DrawPersonalTaskList() {
    auto& gfx = platform::GetGraphics();
    if (listedprojects == 0 || !task) {
        FontMenu16->Draw(NOTHING_TO_DO, EMPTY_X, PROJECT_EMPTY_Y, 0, 0, 0, 0, 0);
        return 0;
    }
    if (task->active == 1 && task->selectable != 0) DrawProgressBar();
    FontMenu18->Draw(Labelled("Page ", te + 1) + Labelled(" of ", listedprojects), PAGE_X, PAGE_Y, 0, 0, 0, 0, 0);
    FontMenu18->Draw(task->name, titleX, titleY, 0, 0, 0, 0, 0);
    if (ProjectTooDear()) gfx.SetColor(DEAR_R, DEAR_G, DEAR_B);
    FontMenu16->Draw(coststring, costX, costY, 0, 0, 0, 0, 0);
    // Back to white, so that the red of a cost too high does not run on into the description.
    gfx.SetColor(255, 255, 255);
    for (int i = 0; i < DETAIL_LINES; ++i) {
        FontDialog16->Draw(task->description[i], detailsXY[i][0], detailsXY[i][1], 0, 0, 0, 0, 0);
    }
    return 0;
}

// Simulates the response for the current turn, night or not, and relies on the order of the result
// values: those below RESULT_BEHIND count as in time, RESULT_BEHIND itself does not.
bool TActionDialog::WillLikelyMeetDeadLine(const std::shared_ptr<TTask>& job) const {
    const int night = GameTime->onturn == TGameTime::NIGHT ? 1 : 0;
    return Player->SimulateResponseType(job, night) < TTask::RESULT_BEHIND;
}
