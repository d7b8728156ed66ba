// The action dialog's boxes: a click at each button's place gives its code, the reactions
// follow the pointer, and only a chosen offer is filed when the box is killed.
#include "tests/hub/hub_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/emote_set.h"
#include "game/model/dress.h"
#include "game/screens/job_listing_result_screen.h"

namespace {

// The fixture drives a box by hand: Open runs it past its transition, Step advances the clock and
// manages the box once, and CodeOfClickAt feeds a scripted press and release through Step and
// hands back the code Manage gave. The tests therefore decide exactly how many ticks a box sees
// between one input and the next.
class ActionDialogTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // A screen that does nothing, so that only the box under test reads the pointer.
        idle = std::make_shared<TScreen>();
        idle->PreStart();
    }
    // Starts a box and lets its transition end.
    std::shared_ptr<TActionDialog> Open(std::shared_ptr<TActionDialog> box, bool start = true) {
        // The job listing tests pass false, so Start is not called here for their boards; the
        // steps below run either way.
        if (start) box->Start();
        // At the 5 ms tick that the membership test's figures imply (4200 ms in 840 ticks), this
        // is half a second. Codes returned meanwhile are dropped.
        for (int i = 0; i < 100; ++i) Step(*box);
        return box;
    }
    // The clock moves before the box is managed, so Manage sees the new time and the input
    // scripted since the last step.
    int Step(TActionDialog& box) {
        Tick();
        return box.Manage();
    }
    // The code of a click at (x, y): a press and a release, the box managed each tick.
    int CodeOfClickAt(TActionDialog& box, float x, float y) {
        // Zero stands for no answer. Taking the largest of the three results keeps a code that
        // shows up in one step and is followed by 0 in the next.
        int code = 0;
        input.ScriptMouseMove(static_cast<int>(x), static_cast<int>(y));
        input.Script({platform::EventKind::MouseDown, 1, static_cast<int>(x), static_cast<int>(y)});
        code = std::max(code, Step(box));
        input.Script({platform::EventKind::MouseUp, 1, static_cast<int>(x), static_cast<int>(y)});
        code = std::max(code, Step(box));
        // A further step without new input catches a code that comes one tick after the release.
        code = std::max(code, Step(box));
        return code;
    }
    // Gives 0 for a missing button or a button without a picture, so a wrong name shows up as a
    // wrong click position and not as a crash.
    static float HeightOf(const TActionDialog& box, const std::string& name) {
        auto button = box.Menu->FindButton(name);
        return button && button->image ? static_cast<float>(button->image->image->Height()) : 0.0f;
    }
    std::shared_ptr<TScreen> idle;
};

// Filled by position in the tables below: label, corner, then the code that Manage must return for
// a click there.
struct Spot {
    const char* what;
    float x, y;  // a button's top-left corner
    int code;
};

// A point just inside a button whose top-left corner is (x, y).
constexpr float INSIDE = 4;

TEST_F(ActionDialogTest, TheRestMenuButtonsAnswerAtTheirPlaces) {
    auto box =
        TActionDialog::CreateRestOptionActionDialog("box_sleep", "button_sleep", "button_save", "button_quitgame");
    // The rows are stacked by picture height, so the expected places are worked out from the
    // loaded pictures instead of being fixed numbers.
    const float h_save = HeightOf(*box, "BUTTON_SAVE");
    const float h_quit = HeightOf(*box, "BUTTON_QUITGAME");
    // Rows start at 315 with a gap of 15. With pictures 50 high, save would lie at 330 + 50 = 380
    // and quit at 315 + 2 * 65 = 445.
    const std::vector<Spot> spots = {
        {"sleep", 500, 315, 7},
        {"save", 500, 330 + h_save, 8},
        {"quit", 500, 315 + 2 * (h_quit + 15), 50},
        {"close", 549, 520, 9},
    };
    Open(box);
    // The same box takes all four clicks in turn, so it must go on answering after it has returned
    // a code.
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(CodeOfClickAt(*box, s.x + INSIDE, s.y + INSIDE), s.code);
    }
}

// The hub under a box's veil shows again when the box goes: the box says so before drawing
// the veil, so that the drawing layer can get that scene ready while the box rests.
TEST_F(ActionDialogTest, TheSceneUnderTheBoxsVeilIsMarkedAsTheOneItLiesOver) {
    auto box =
        TActionDialog::CreateRestOptionActionDialog("box_sleep", "button_sleep", "button_save", "button_quitgame");
    Open(box);
    const platform::Image* veil = ImageBank->Find("seperation")->image.get();
    // Drops the calls recorded while the box opened, so that the order and the count below belong
    // to a single draw.
    graphics.ClearCalls();
    box->DrawActionDialog();
    const auto& calls = graphics.Calls();
    const auto marked =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == "KeepSceneBelow"; });
    const auto veiled = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.image == veil; });
    // Both searches must succeed first: an end iterator would still give a distance, and the order
    // check could then pass without a veil.
    ASSERT_NE(veiled, calls.end()) << "the veil is drawn";
    ASSERT_NE(marked, calls.end());
    EXPECT_LT(marked - calls.begin(), veiled - calls.begin()) << "marked before the veil";
    EXPECT_EQ(graphics.Count("KeepSceneBelow"), 1);
}

TEST_F(ActionDialogTest, TheMenusAnswerAtTheirPlaces) {
    // Holds a factory instead of a finished box, so a row's box is not built until the loop
    // reaches it and the one before has been killed.
    struct Box {
        const char* what;
        std::function<std::shared_ptr<TActionDialog>()> make;
        std::vector<Spot> spots;
    };
    // The code belongs to the box and not to the place: an OK at (315, 430) gives 10 in the finish
    // box and 1 in the closing box.
    const std::vector<Box> boxes = {
        {"mini-games",
         [] { return TActionDialog::CreateMiniGameOptionActionDialog(); },
         {{"memory", 423, 196, 5}, {"craft", 606, 351, 6}, {"words", 422, 505, 57}, {"close", 545, 555, 9}}},
        {"tasks",
         [] { return TActionDialog::CreateTaskOptionActionDialog(); },
         {{"jobs", 553, 116, 10}, {"work", 445, 275, 11}, {"projects", 556, 444, 12}, {"close", 549, 520, 9}}},
        {"outing",
         [] { return TActionDialog::Create("box_shoes01", "button_outside", "", "", 0, ""); },
         {{"outside", 530, 330, 4}, {"exit", 704, 494, 9}}},
        {"finish box with a prize",
         [] { return TActionDialog::Create("matching_outro_A", "button_ok", "", "", 1, "aprize"); },
         {{"ok", 411, 427, 10}}},
        {"finish box",
         [] { return TActionDialog::Create("finish01", "button_ok", "", "", 1, ""); },
         {{"ok", 315, 430, 10}}},
        {"closing box", [] { return TActionDialog::CreateMiniGameOuttroActionDialog(); }, {{"ok", 315, 430, 1}}},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.what);
        auto box = Open(b.make());
        for (const Spot& s : b.spots) {
            SCOPED_TRACE(s.what);
            EXPECT_EQ(CodeOfClickAt(*box, s.x + INSIDE, s.y + INSIDE), s.code);
        }
        // Nothing answers away from the buttons.
        EXPECT_EQ(CodeOfClickAt(*box, 5, 5), 0);
        box->Kill();
    }
}

TEST_F(ActionDialogTest, TheReactionFollowsThePointer) {
    auto box = Open(
        TActionDialog::CreateRestOptionActionDialog("box_sleep", "button_sleep", "button_save", "button_quitgame"));
    EXPECT_EQ(box->Emotes.ee, TEmoteSet::PONDER) << "the first reaction";
    struct Hover {
        float x, y;
        std::uint16_t emote;
    };
    // The first point lies within the sleep button at (500, 315), the second within the close
    // button at (549, 520), and the last on no button, which must bring the first reaction back.
    for (const Hover& h :
         {Hover{505, 320, TEmoteSet::CHOOSE}, Hover{555, 525, TEmoteSet::CANCEL}, Hover{5, 5, TEmoteSet::PONDER}}) {
        input.ScriptMouseMove(static_cast<int>(h.x), static_cast<int>(h.y));
        // Two steps are allowed, so the reaction may follow the pointer one tick late.
        Step(*box);
        Step(*box);
        EXPECT_EQ(box->Emotes.ee, h.emote) << h.x << "," << h.y;
    }
}

TEST_F(ActionDialogTest, ADeclineIsOneOfTheThreeAndTheSameReactionReArmsNothing) {
    auto box = Open(TActionDialog::CreateTaskOptionActionDialog());
    // The first three draws are valid reactions; 9 lies outside them, and the result must still
    // end up between 2 and 4.
    for (int drawn : {2, 3, 4, 9}) {
        random->PushInt(drawn);
        box->PickEmote(TActionDialog::DECLINE);
        EXPECT_GE(box->Emotes.ee, 2);
        EXPECT_LE(box->Emotes.ee, 4);
    }
    box->PickEmote(TEmoteSet::CANCEL);
    const auto wait = box->Emotes.emoteblinkwait;
    // Without this check two empty waits would compare equal below and prove nothing.
    ASSERT_TRUE(wait);
    box->PickEmote(TEmoteSet::CANCEL);
    // An unchanged wait shows that the second, identical pick left the running blink alone.
    EXPECT_EQ(box->Emotes.emoteblinkwait, wait);
}

// Counts the heroine's applications that await a reply. Empty entries are skipped, because the
// null test comes before the read of ispending.
int Pending() {
    int n = 0;
    for (const auto& [name, job] : Player->jobapplications) n += job && job->ispending != 0;
    return n;
}

TEST_F(ActionDialogTest, KillFilesAnApplicationOnlyAfterAnOfferWasChosen) {
    Player->totaljobapplications = 0;
    auto board = TActionDialog::CreateJobListingActionDialog();
    Open(board, false);
    // With no offers on the board, filing nothing would be no result at all.
    ASSERT_GT(board->totalofferedtasks, 0);
    board->Kill();
    EXPECT_EQ(Pending(), 0) << "closed without choosing";
    EXPECT_EQ(Player->totaljobapplications, 0);

    board = TActionDialog::CreateJobListingActionDialog();
    Open(board, false);
    auto ok = board->Menu->FindButton("JOB OFFER OK");
    ASSERT_TRUE(ok);
    EXPECT_EQ(CodeOfClickAt(*board, ok->x + INSIDE, ok->y + INSIDE), 13);
    // The name is copied before the kill, so the lookup afterwards does not depend on what the
    // global task holds by then.
    const std::string chosen = task->name;
    EXPECT_EQ(Pending(), 0) << "filed only when the box is killed";
    board->Kill();
    EXPECT_EQ(Pending(), 1);
    EXPECT_NE(Player->jobapplications.at(chosen)->ispending, 0);
    EXPECT_EQ(Player->totaljobapplications, 1);
    // The choice is still recorded from the click, so a second kill of the same board must not
    // file it again.
    board->Kill();
    EXPECT_EQ(Player->totaljobapplications, 1) << "once";
}

TEST_F(ActionDialogTest, AnOfferWithoutTheHeroinesCopyFilesNothing) {
    Player->totaljobapplications = 0;
    auto board = TActionDialog::CreateJobListingActionDialog();
    Open(board, false);
    // Filing works on the heroine's own copy, found by the task's name. Removing it and setting
    // pickedtask by hand puts Kill in the state of a chosen offer with nothing to file.
    Player->jobapplications.erase(task->name);
    board->pickedtask = 1;
    board->Kill();
    EXPECT_EQ(Player->totaljobapplications, 0);
}

// Pairs the number queued for the random source with the reply time that must result from it.
struct FilingCase {
    const char* rating;
    int drawn;
    int arrival;
    bool moderated;
};

TEST_F(ActionDialogTest, FilingSetsTheReplyTimeByDifficulty) {
    // "No Chance" gets a reply time of 1 whatever is queued and is marked as moderated. The others
    // take the draw, held at 6 at most: 3 stays 3, 6 stays 6, and 9 becomes 6.
    const FilingCase cases[] = {{"No Chance", 5, 1, true},
                                {"Super Easy", 3, 3, false},
                                {"This Might Be Hard", 6, 6, false},
                                {"I Can Handle This", 9, 6, false}};
    for (const FilingCase& c : cases) {
        SCOPED_TRACE(c.rating);
        auto board = TActionDialog::CreateJobListingActionDialog();
        Open(board, false);
        auto copy = Player->jobapplications.at(task->name);
        // Cleared because the first row sets this flag, and a later board may offer the same job.
        copy->moderatorintervened = 0;
        // Opening the board may draw numbers too; clearing the record here ties the last call
        // checked below to the filing.
        random->int_calls.clear();
        random->PushInt(c.drawn);
        board->AddJobApplication(c.rating);
        EXPECT_EQ(copy->responsearrivetime, c.arrival);
        EXPECT_EQ(copy->moderatorintervened != 0, c.moderated);
        EXPECT_EQ(copy->responsewait, 0);
        if (!c.moderated) {
            EXPECT_EQ(random->int_calls.back(), std::make_pair(3, 6));
        }
        board->Kill();
    }
}

// ---- the membership purchase ----

TEST_F(ActionDialogTest, APremiumMembershipIsBoughtOrRefusedAfterTheWait) {
    struct Case {
        int money;
        bool bought;
        int money_after;
    };
    // The price is 2000: the exact sum is enough and leaves 0, while one less is refused and
    // nothing is taken.
    for (const Case& c : {Case{2000, true, 0}, Case{1999, false, 1999}}) {
        SCOPED_TRACE(c.money);
        Player->money = c.money;
        Player->has_premium_membership = 0;
        auto board = TActionDialog::CreateJobListingActionDialog();
        Open(board, false);
        auto tab = board->TabMenu->FindButton("PREMIUM TAB");
        ASSERT_TRUE(tab);
        CodeOfClickAt(*board, tab->x + INSIDE, tab->y + INSIDE);
        EXPECT_TRUE(board->clickedpremiumtab);
        auto buy = board->Menu->FindButton("BUY PREMIUM OK");
        ASSERT_TRUE(buy);
        // A code of 0 means that the click starts the purchase without closing the board.
        EXPECT_EQ(CodeOfClickAt(*board, buy->x + INSIDE, buy->y + INSIDE), 0);
        EXPECT_TRUE(board->upgradeinprogress);
        auto confirm = board->Menu->FindButton("CONFIRM BUY PREMIUM OK");
        EXPECT_EQ(CodeOfClickAt(*board, confirm->x + INSIDE, confirm->y + INSIDE), 0);
        // The tabs are frozen during the wait.
        auto basic = board->TabMenu->FindButton("BASIC TAB");
        CodeOfClickAt(*board, basic->x + INSIDE, basic->y + INSIDE);
        EXPECT_TRUE(board->clickedpremiumtab);
        EXPECT_FALSE(board->clickedbasictab);
        // Seven steps of 600 ms: 840 ticks, 6 of them spent above.
        int ticks = 6;
        // Counting goes on from the three steps of the confirm click and the three of the tab
        // click. The limit of 2000 ends the loop if the wait never finishes.
        while (board->totalticks != 0 && ticks < 2000) {
            Step(*board);
            ++ticks;
        }
        // The few ticks of tolerance cover the uncertainty about which step of the confirm click
        // began the wait.
        EXPECT_NEAR(ticks, 840, 3);
        EXPECT_EQ(Player->money, c.money_after);
        EXPECT_EQ(Player->has_premium_membership != 0, c.bought);
        // The outcome decides which button is active, and either one closes the board with 9, the
        // code of the other boxes' close buttons.
        auto done = board->Menu->FindButton(c.bought ? "BUY COMPLETE OK" : "BUY ERROR OK");
        ASSERT_TRUE(done);
        EXPECT_EQ(done->Active, 1);
        EXPECT_EQ(CodeOfClickAt(*board, done->x + INSIDE, done->y + INSIDE), 9);
        board->Kill();
    }
}

// The job board prepares the application result by the job's difficulty word: the mood
// picture, its blink, and the kind of line; the word of a job that needs no work prepares none.
TEST_F(ActionDialogTest, AnApplicationPreparesTheMoodOfItsWord) {
    using Screen = TJobListingResultScreen;
    struct Case {
        const char* word;
        const char* mood;  // nullptr: no picture
        bool blink;
        std::uint8_t line;
    };
    // Order matters, as all rows share one screen: the word without a picture comes last, so it
    // has to clear what the row before it left behind.
    const Case cases[] = {
        {RATING_SUPER_EASY, "_moodD", false, Screen::CONFIDENT},
        {RATING_FAIRLY_SIMPLE, "_moodA", true, Screen::CONFIDENT},
        {RATING_CAN_HANDLE, "_moodB", true, Screen::CONCERNED},
        {RATING_MIGHT_BE_HARD, "_moodB", true, Screen::CONCERNED},
        {RATING_NO_CHANCE, "_moodC", true, Screen::DEJECTED},
        {RATING_NO_WORK, nullptr, false, Screen::NO_LINE},
    };
    Screen& screen = *JobListingResultScreen;
    auto box = TActionDialog::CreateTaskOptionActionDialog();
    auto job = std::make_shared<TTask>();
    // The global and the local pointer share one job, so changing the rating in the loop is enough
    // to change what the box reads.
    task = job;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        job->rating = c.word;
        // Each draw answers its lowest value: the line is said.
        box->PrepJobApplicationResultScreen();
        if (!c.mood) {
            EXPECT_FALSE(screen.resultgraphic) << "the previous word's picture is not kept";
            EXPECT_FALSE(screen.avatarblinktimer);
        } else {
            ASSERT_TRUE(screen.resultgraphic);
            // The picture's name is the avatar name of the current outfit plus the mood's ending,
            // so it changes with what the heroine wears.
            EXPECT_EQ(screen.resultgraphic->image, ImageBank->Find(Player->outfit->avatarname + c.mood));
            EXPECT_EQ(static_cast<bool>(screen.resultgraphic->AttachedSprite), c.blink);
            if (c.blink) {
                EXPECT_TRUE(screen.avatarblinktimer);
            }
        }
        EXPECT_EQ(screen.doplayapplicationspeech, c.line);
    }
    // Clears the global so that this made-up job does not stay behind as the current one.
    task = nullptr;
}

}  // namespace
