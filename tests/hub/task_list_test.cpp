// The task list (current jobs, then applications), the commission display, its reload after a
// job was given up, the project page's places and cost, and the work result screen prepared
// before the switch.
#include "tests/hub/hub_fixture.h"

#include <string>
#include <vector>

#include "game/screens/work_results_screen.h"

namespace {

// Checks the action dialog's job list, its project page and the preparation of the work result
// screen. SetUp empties the player's three task collections and enters the hub; Job, Pending and
// Project then fill them before a box is created. Settle gives the box time to open, Press clicks
// a button and returns the code from Manage, and the global task shows which entry the box stands
// on. Tests that press buttons first start a bare screen, so that the codes reach the test and not
// the hub.
class TaskListTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Player->tasks.clear();
        Player->jobapplications.clear();
        Player->personaltasks.clear();
        Enter();
    }
    // A current job is stored under its name in both tasks and jobapplications, so the list has to
    // avoid showing it twice.
    std::shared_ptr<TTask> Job(const std::string& name) {
        auto job = std::make_shared<TTask>();
        job->name = name;
        job->isworkingon = 1;
        job->jobclass = TTask::BASIC;
        job->hitpoints = 100;
        Player->tasks[name] = job;
        Player->jobapplications[name] = job;
        return job;
    }
    // An application is stored in jobapplications only, with ispending set; that sets it apart
    // from a job made by Job.
    std::shared_ptr<TTask> Pending(const std::string& name) {
        auto job = std::make_shared<TTask>();
        job->name = name;
        job->ispending = 1;
        Player->jobapplications[name] = job;
        return job;
    }
    // By default a project costs nothing and counts as covered, so its price does not keep it from
    // being worked on.
    std::shared_ptr<TTask> Project(const std::string& name, int cost = 0, bool covered = true) {
        auto project = std::make_shared<TTask>();
        project->name = name;
        project->active = 1;
        project->selectable = 1;
        project->cost = cost;
        project->costcovered = covered ? 1 : 0;
        project->hitpoints = 50;
        Player->personaltasks[name] = project;
        return project;
    }
    static bool Shown(const TActionDialog& box, const std::string& name) { return box.ButtonShown(name); }
    // A released button's code, the box managed as the hub does.
    int Press(TActionDialog& box, const std::string& name) {
        auto button = box.Menu->FindButton(name);
        // -1 means that the menu has no such button, which differs from 0, the result of a click
        // that asks for nothing. Whether the button is shown is not checked here.
        if (!button) return -1;
        const float h = button->image ? static_cast<float>(button->image->image->Height()) : 0.0f;
        const int x = static_cast<int>(button->x + 4), y = static_cast<int>(button->y + h / 2);
        input.ScriptMouseMove(x, y);
        input.Script({platform::EventKind::MouseDown, 1, x, y});
        Tick();
        int code = box.Manage();
        input.Script({platform::EventKind::MouseUp, 1, x, y});
        Tick();
        // Manage runs after the press and again after the release; the larger code is kept, so a
        // code given at either point is not lost.
        code = std::max(code, box.Manage());
        return code;
    }
    void Settle(TActionDialog& box) {
        // The box is managed on each tick because no hub does it here; Tick alone would not run
        // its Manage.
        for (int i = 0; i < 80; ++i) {
            Tick();
            box.Manage();
        }
    }
};

TEST_F(TaskListTest, JobsComeFirstThenApplicationsWithoutWrap) {
    Job("Beta Job");
    Job("Alpha Job");
    Pending("Gamma Application");
    // The hub's own manage would act on the codes; a bare screen leaves the box to the test.
    std::make_shared<TScreen>()->PreStart();
    auto list = TActionDialog::CreateTaskListActionDialog(0);
    Settle(*list);
    // Two jobs and one application make 3, although jobapplications holds all three entries and
    // tasks two more.
    EXPECT_EQ(list->jobtaskcombo, 3);
    EXPECT_EQ(Hub().parentdialog, 1);
    // Beta was added first, yet the list opens on Alpha: jobs are ordered by name, not by when
    // they were added.
    EXPECT_EQ(task->name, "Alpha Job");
    EXPECT_TRUE(Shown(*list, "TASK OK"));
    EXPECT_TRUE(Shown(*list, "TASK CANCEL"));
    EXPECT_EQ(Press(*list, "TASK LEFT"), 0);
    EXPECT_EQ(task->name, "Alpha Job") << "no wrap before the first";
    Press(*list, "TASK RIGHT");
    EXPECT_EQ(task->name, "Beta Job");
    Press(*list, "TASK RIGHT");
    EXPECT_EQ(task->name, "Gamma Application");
    EXPECT_EQ(list->ontasklist, TActionDialog::TASK_PENDING);
    EXPECT_FALSE(Shown(*list, "TASK OK"));
    EXPECT_FALSE(Shown(*list, "TASK CANCEL"));
    Press(*list, "TASK RIGHT");
    EXPECT_EQ(task->name, "Gamma Application") << "no wrap after the last";
    Press(*list, "TASK LEFT");
    EXPECT_EQ(task->name, "Beta Job");
    EXPECT_TRUE(Shown(*list, "TASK OK"));
    // The box only reports the codes, 15 for giving up and 14 for working. It stays usable after
    // the first, so both buttons can be pressed in turn.
    EXPECT_EQ(Press(*list, "TASK CANCEL"), 15);
    EXPECT_EQ(Press(*list, "TASK OK"), 14);
    list->Kill();
}

TEST_F(TaskListTest, ApplicationsAloneOrNothingAtAll) {
    std::make_shared<TScreen>()->PreStart();
    auto empty = TActionDialog::CreateTaskListActionDialog(0);
    Settle(*empty);
    EXPECT_NE(empty->Background->image->Path().find("action_dialog_blank"), std::string::npos);
    EXPECT_FALSE(Shown(*empty, "TASK CANCEL"));
    // This button does not exist in the menu at all, so the OK button is the way to close an empty
    // list.
    EXPECT_FALSE(empty->Menu->FindButton("CLOSE DIALOG"));
    EXPECT_EQ(Press(*empty, "TASK OK"), 9) << "nothing to work on closes the list";
    empty->Kill();

    Pending("Only Application");
    auto list = TActionDialog::CreateTaskListActionDialog(0);
    Settle(*list);
    EXPECT_EQ(list->jobtaskcombo, 1);
    EXPECT_EQ(task->name, "Only Application");
    // Unlike the empty list, a list with only an application hides the OK button too: there is an
    // entry, but no work to start.
    EXPECT_FALSE(Shown(*list, "TASK OK"));
    EXPECT_FALSE(Shown(*list, "TASK CANCEL"));
    list->Kill();
}

TEST_F(TaskListTest, TheCommissionDisplayHasNoWorkButtonAndReloadsAfterTheLastJobIsGivenUp) {
    auto job = Job("Only Job");
    std::make_shared<TScreen>()->PreStart();
    auto list = TActionDialog::CreateTaskListActionDialog(1);
    Settle(*list);
    // Passes both when the button is missing and when it exists but is hidden.
    EXPECT_FALSE(list->Menu->FindButton("TASK OK") && Shown(*list, "TASK OK"));
    auto cancel = list->Menu->FindButton("TASK CANCEL");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->y, 430);
    // Kept from before the reload, so that the comparison below shows whether LoadTaskList
    // replaced it.
    const auto emote = list->Emotes.emotes[0];
    // The job given up in the scene: the reload shows the list as it now is.
    task = job;
    // Neither call takes the job as an argument, so task has to be set to it first; the list is
    // reloaded only after the removal.
    Hub().GiveFailurePenalty();
    Hub().RemoveAbandonedTask();
    list->LoadTaskList();
    // The count drops to 0 even though Job also entered the job in jobapplications: it does not
    // come back as an application.
    EXPECT_EQ(list->jobtaskcombo, 0);
    EXPECT_FALSE(Shown(*list, "TASK CANCEL")) << "a job given up cannot be quit twice";
    EXPECT_EQ(list->Emotes.emotes[0], emote) << "the box and its reactions stay";
    list->Kill();
}

TEST_F(TaskListTest, ProjectsTakeTheirPlacesAndEmptyPlacesAreDropped) {
    Project("Zine Writing Request");
    Project("Paint My Masterpiece!");
    Project("New Look B");
    Project("New Look A");
    Project("Make an A-Grade Painting");  // no place: not listed
    std::make_shared<TScreen>()->PreStart();
    auto page = TActionDialog::CreatePersonalProjectActionDialog();
    Settle(*page);
    EXPECT_EQ(Player->totalpersonaltasks, 5) << "every active project still counts";
    EXPECT_EQ(page->listedprojects, 4);
    // The order follows fixed places: by adding, New Look B would precede A, and by name both
    // would come before the other two.
    EXPECT_EQ(page->todolist,
              (std::vector<std::string>{"Zine Writing Request", "Paint My Masterpiece!", "New Look A", "New Look B"}));
    EXPECT_EQ(task->name, "Zine Writing Request");
    EXPECT_FALSE(Shown(*page, "TASK OK P")) << "the writing project is never worked on here";
    // Three presses reach the fourth and last entry; the other two must change nothing.
    for (int i = 0; i < 5; ++i) Press(*page, "TASK RIGHT P");
    EXPECT_EQ(task->name, "New Look B") << "browsing stops at the last listed project";
    // The OK button was hidden on the writing project and works again here, so it is set anew for
    // the entry shown.
    EXPECT_EQ(Press(*page, "TASK OK P"), 14);
    page->Kill();
}

TEST_F(TaskListTest, AProjectTooDearCannotBeWorkedOnAndNoProjectCloses) {
    std::make_shared<TScreen>()->PreStart();
    auto none = TActionDialog::CreatePersonalProjectActionDialog();
    Settle(*none);
    EXPECT_TRUE(Shown(*none, "TASK OK P"));
    // With no project the same button gives 9, the closing code, instead of the 14 that starts
    // work.
    EXPECT_EQ(Press(*none, "TASK OK P"), 9);
    none->Kill();

    Player->money = 100;
    // The price of 150 is above the 100 in hand and is not covered, which hides the OK button.
    Project("Paint My Masterpiece!", 150, false);
    auto page = TActionDialog::CreatePersonalProjectActionDialog();
    Settle(*page);
    EXPECT_EQ(page->coststring, "Cost: $150");
    EXPECT_FALSE(Shown(*page, "TASK OK P"));
    page->Kill();
    // Money and price stay the same; the flag alone brings the button back and replaces the amount
    // in the text.
    Player->personaltasks["Paint My Masterpiece!"]->costcovered = 1;
    page = TActionDialog::CreatePersonalProjectActionDialog();
    Settle(*page);
    EXPECT_EQ(page->coststring, "Cost: Covered");
    EXPECT_TRUE(Shown(*page, "TASK OK P"));
    page->Kill();
}

TEST_F(TaskListTest, TheWorkResultBackgroundFollowsTheTaskName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Call Me Ninja #4", "results_comics.jpg"}, {"Make A C-Grade Painting", "results_painting.jpg"},
        {"Tobias' Letters", "results_writing.jpg"}, {"Summer Gown", "results_dresses.jpg"},
        {"Sort the Archive", "results_task.jpg"},
    };
    auto box = TActionDialog::CreateTaskOptionActionDialog();
    for (const auto& [name, background] : cases) {
        SCOPED_TRACE(name);
        // Job gives the same class and hit points in each case, so only the name can decide the
        // background. The last name matches none of the special kinds and gets the general
        // picture.
        auto job = Job(name);
        box->PrepWorkResultsScreen(job);
        EXPECT_EQ(WorkResultsScreen->bgname, background);
    }
}

}  // namespace
