// The day hub on arrival, its buttons and the action codes, the questions, Escape and the
// victory, on the real start-up and loading.
#include "tests/hub/hub_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/label.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/hub_tables.h"
#include "game/hub/phone_call_dialog.h"
#include "game/model/dif_file.h"
#include "game/model/dress.h"
#include "game/model/profile_hooks.h"
#include "game/music_tracks.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/help_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/title_screen.h"

namespace {

// Drives the hub through arrival, clicks, action codes, questions, Escape and victory, and reads
// the results from its public state. A test first sets the player and the clock, then calls Enter,
// which builds the hub from them; later changes affect only what the hub reads afterwards. Dialogs
// are followed through their pointers and running flags, and screen changes through
// Game->DestinationTScreen. Tests that loop over cases enter the hub anew for each one, so they
// clear dialogs, flags and destination by hand before the next.
std::string Picture(const std::shared_ptr<TGameImage>& image) {
    return image && image->image ? image->image->Path() : "";
}
std::string Picture(const platform::ImagePtr& image) { return image ? image->Path() : ""; }
// Gives -1 when the object or its colour is missing, so that a missing picture cannot pass for a
// tint of 150 or 255.
int Red(const std::shared_ptr<TGameObject>& object) {
    int r = -1, g = 0, b = 0;
    if (object && object->Color) object->Color->Get(r, g, b);
    return r;
}

// ---- arrival ----

struct TurnCase {
    int onturn;
    const char* background;
    const char* frame;
    const char* daytime;
    int tint;  // of the piggy bank, the foreground and the frame
    int screen_tint;
};

TEST_F(HubTest, EachPartOfTheDayGivesItsPicturesTrackAndTint) {
    const TurnCase cases[] = {
        {0, "mirror_day.jpg", "frame_day", "Morning", 255, 255},
        {1, "mirror_day.jpg", "frame_day", "Afternoon", 255, 255},
        {2, "mirror_night.jpg", "frame_night", "Night", 150, 255},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.onturn);
        // Must be set before Enter, since the pictures, the music and the tint are chosen on
        // arrival.
        GameTime->onturn = static_cast<std::uint16_t>(c.onturn);
        Enter();
        // Only part of the path is compared, so the folder does not matter; a failure prints the
        // whole path.
        EXPECT_NE(Picture(Hub().Image).find(c.background), std::string::npos) << Picture(Hub().Image);
        EXPECT_NE(Picture(Hub().mirror_frame->image).find(c.frame), std::string::npos);
        EXPECT_EQ(Hub().daytime_details, c.daytime);
        EXPECT_EQ(Red(Hub().mirror_frame), c.tint);
        EXPECT_EQ(Red(Hub().pigbank), c.tint);
        // Stays 255 at night as well: the background has a night picture of its own, while the
        // pieces in front of it are darkened to 150.
        EXPECT_EQ(Hub().bgr, c.screen_tint);
        const auto track = c.onturn == 2 ? MusicApartment : MusicDaybreak;
        EXPECT_EQ(Game->MusicSample, track);
        MainScreen->Kill();
    }
}

TEST_F(HubTest, AnUnknownPartOfTheDayRestartsTheCalendar) {
    // The parts of the day run from 0 to 2, so 5 matches none of them and the hub falls back to 0,
    // the morning.
    GameTime->onturn = 5;
    GameTime->day = 40;
    Enter();
    EXPECT_EQ(GameTime->onturn, 0);
    EXPECT_EQ(Hub().daytime_details, "Morning");
}

TEST_F(HubTest, TheWinningAmountStartsTheVictoryOneBelowRunsTheMail) {
    // A failed job makes a letter at any part of the day.
    auto job = std::make_shared<TTask>();
    job->name = "Failed Job";
    job->resulttype = 4;
    job->isworkingon = 1;
    Player->tasks[job->name] = job;

    // One below the amount is still an ordinary day, so the failed job's letter must open.
    Player->money = TPlayer::WINNING_AMOUNT - 1;
    Enter();
    EXPECT_FALSE(Hub().playermadeamint);
    EXPECT_EQ(Hub().announcementdialogrunning, TMainScreen::MAIL_OPEN);
    MainScreen->Kill();
    // The mail of the first arrival is cleared away by hand, dialog and flag both, so that the
    // check for 0 after the second arrival speaks for that arrival alone.
    Hub().AnnouncementDialog->Kill();
    Hub().AnnouncementDialog.reset();
    Hub().announcementdialogrunning = 0;

    Player->money = TPlayer::WINNING_AMOUNT;
    Player->totalunreadresponses = 0;
    // The first arrival may have left its track here; emptied, it shows whether the second arrival
    // starts one.
    Game->MusicSample.reset();
    Enter();
    EXPECT_TRUE(Hub().playermadeamint);
    EXPECT_EQ(Hub().announcementdialogrunning, 0) << "no mail while the game is won";
    EXPECT_FALSE(Game->MusicSample) << "no hub music";
}

TEST_F(HubTest, TheFirstVisitAsksForTheTutorialOnceTheFadeIsOver) {
    Player->seenopening = 0;
    // The second argument leaves the fade running, because the question's sound has to wait for
    // its end.
    Enter(true, false);
    ASSERT_TRUE(Hub().DialogYesNo);
    EXPECT_FALSE(Hub().runmainlogic);
    EXPECT_TRUE(Hub().doPlayDialogYesNoSound);
    // One tick is far too short to end the fade, so the sound must still be pending after it.
    Tick();
    EXPECT_TRUE(Hub().doPlayDialogYesNoSound) << "not while the fade runs";
    EndFades();
    EXPECT_FALSE(Hub().doPlayDialogYesNoSound);

    PressKey(platform::KEY_Y);
    Tick();
    EXPECT_FALSE(Hub().DialogYesNo);
    EXPECT_FALSE(Hub().runmainlogic) << "the hub stays blank";
    EXPECT_EQ(Player->seenopening, 1);
    // Yes leads to the help screen, which is why the hub's own logic stays off: the player is on
    // the way out.
    EXPECT_TRUE(Game->DestinationTScreen == HelpScreen.Base());
    EXPECT_EQ(HelpScreen->letmusicplay, 1);
}

TEST_F(HubTest, NoToTheTutorialNeverAsksAgain) {
    Player->seenopening = 0;
    Enter();
    Tick();
    PressKey(platform::KEY_N);
    Tick();
    EXPECT_FALSE(Hub().DialogYesNo);
    EXPECT_TRUE(Hub().runmainlogic);
    EXPECT_EQ(Player->seenopening, 1);
    EXPECT_FALSE(Game->Fading());
    MainScreen->Kill();
    // The answer was stored in seenopening, so a second arrival finds nothing left to ask.
    Enter();
    EXPECT_FALSE(Hub().DialogYesNo);
}

// ---- the buttons ----

TEST_F(HubTest, TheShoesPictureFollowsHealth) {
    struct Case {
        int health;
        const char* picture;  // empty: the sick box instead
    };
    // The values sit on both sides of each limit: 76 gives the first picture, exactly 75 has one
    // of its own, 74 down to 46 share the third, and 45 is too sick to travel.
    const Case cases[] = {{76, "box_shoes01"}, {75, "box_shoes03"}, {74, "box_shoes02"}, {46, "box_shoes02"}, {45, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Player->Health = c.health;
        Enter();
        ClickButton(Hub().Menu, "MAIN_SHOES");
        // True when the text has a first character, so the empty entry goes to the other branch.
        if (*c.picture) {
            ASSERT_TRUE(Hub().ActionDialog);
            EXPECT_NE(Picture(Hub().ActionDialog->Background).find(c.picture), std::string::npos)
                << Picture(Hub().ActionDialog->Background);
            EXPECT_FALSE(Hub().TravelWhileSickError);
        } else {
            EXPECT_FALSE(Hub().ActionDialog);
            EXPECT_TRUE(Hub().TravelWhileSickError);
        }
        Hub().CloseActionDialog();
        if (Hub().TravelWhileSickError) Hub().TravelWhileSickError.reset();
        MainScreen->Kill();
    }
}

TEST_F(HubTest, ButtonsWaitForWhatHoldsThemBack) {
    struct Case {
        const char* what;
        // Puts the hub into the state that should hold the button back. It runs after Enter, so
        // arrival itself is an ordinary morning in each case.
        std::function<void(TMainScreen&)> hold;
        const char* button;
        bool acts;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TMainScreen&) {}, "MAIN_CLOCK", true},
        {"a running tally", [](TMainScreen& hub) { hub.Money.runtally = true; }, "MAIN_CLOCK", false},
        {"an open action dialog",
         [](TMainScreen& hub) {
             hub.ActionDialog = TActionDialog::CreateTaskOptionActionDialog();
             hub.ActionDialog->Start();
             hub.actiondialogrunning = 1;
         },
         "MAIN_BOX", false},
        {"the night box", [](TMainScreen& hub) { hub.LoadNightErrorMessage(); }, "MAIN_CLOCK", false},
        {"the night box (the puzzle still acts)",
         [](TMainScreen& hub) {
             // The night box opens first and the night is set afterwards. The puzzle then answers
             // with a night box of its own, which shows below as a changed pointer.
             hub.LoadNightErrorMessage();
             GameTime->onturn = 2;
         },
         "MAIN_PUZZLE", true},
        {"a ringing phone", [](TMainScreen& hub) { hub.CreatePhoneDialog(); }, "MAIN_CLOCK", false},
        {"the victory", [](TMainScreen& hub) { hub.playermadeamint = true; }, "MAIN_CLOCK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter();
        auto before = Hub().ActionDialog;
        c.hold(Hub());
        // Taken after the hold has run, so a dialog that the hold itself opened is not mistaken
        // for the button's work.
        const auto held = Hub().ActionDialog;
        const auto night = Hub().MiniGameNightError;
        // A switch left from an earlier case would otherwise count as this button acting.
        Game->DestinationTScreen.reset();
        ClickButton(Hub().Menu, c.button);
        // A button can show its effect in three ways: a new action dialog, a different night box,
        // or a switch to the inventory.
        const bool acted = (Hub().ActionDialog && Hub().ActionDialog != held) || Hub().MiniGameNightError != night ||
                           Game->DestinationTScreen == InventoryScreen.Base();
        EXPECT_EQ(acted, c.acts);
        Hub().Money.runtally = false;
        Hub().playermadeamint = false;
        // One case turns the clock to night, and the next one must arrive in the morning again.
        GameTime->onturn = 0;
        if (Hub().PhoneCallDialog) Hub().PhoneCallDialog->Kill();
        Hub().PhoneCallDialog.reset();
        Hub().MiniGameNightError.reset();
        if (Hub().ActionDialog) Hub().ActionDialog->Kill();
        Hub().ActionDialog.reset();
        Hub().actiondialogrunning = 0;
        // A fade begun by a button that acted must end before the hub is entered for the next
        // case.
        EndFades();
        MainScreen->Kill();
    }
}

TEST_F(HubTest, AtNightThePuzzleShowsTheNightBox) {
    GameTime->onturn = 2;
    Enter();
    ClickButton(Hub().Menu, "MAIN_PUZZLE");
    EXPECT_FALSE(Hub().ActionDialog);
    ASSERT_TRUE(Hub().MiniGameNightError);
    EXPECT_EQ(Hub().MiniGameNightError->Caption->Text, std::string(hub::NIGHT_BOX_TEXT));
}

TEST_F(HubTest, TheBoxButtonLeadsToTheInventoryAndBack) {
    Enter();
    ClickButton(Hub().Menu, "MAIN_BOX");
    EXPECT_TRUE(Game->DestinationTScreen == InventoryScreen.Base());
    // The inventory is told to return to the hub; a wrong destination here would strand the player
    // elsewhere.
    EXPECT_TRUE(InventoryScreen.Base()->Destination == MainScreen.Base());
}

// ---- the action codes ----

// Opens the task menu on the hub as the gear button does.
void OpenTaskMenu(TMainScreen& hub) {
    hub.ActionDialog = TActionDialog::CreateTaskOptionActionDialog();
    hub.ActionDialog->Start();
    // The pointer alone is not enough: the hub also keeps this flag for a dialog it runs, and the
    // two have to change together.
    hub.actiondialogrunning = 1;
}

TEST_F(HubTest, EachCodeClosesKeepsOrReplacesTheDialogAndNamesItsScreen) {
    // What becomes of the open dialog: dropped by the hub, left as the same object, or swapped for
    // a new one.
    enum Fate { CLOSED, KEPT, REPLACED };
    struct Case {
        int code;
        Fate fate;
        ScreenPtr destination;  // null: no switch
        bool question;
    };
    // Codes 0 and 99 do nothing at all. Codes 8, 15 and 50 only ask a question, so the dialog
    // stays open beneath it. Codes 10 to 12 open another dialog in its place.
    const std::vector<Case> cases = {
        {0, KEPT, nullptr, false},
        {2, CLOSED, nullptr, false},
        {3, CLOSED, nullptr, false},
        {4, CLOSED, ItineraryScreen, false},
        {5, CLOSED, MemoryMatchScreen, false},
        {6, CLOSED, CraftGameScreen, false},
        {57, CLOSED, WritingGameTopicScreen, false},
        {7, CLOSED, SleepScreen, false},
        {8, KEPT, nullptr, true},
        {9, CLOSED, nullptr, false},
        {10, REPLACED, nullptr, false},
        {11, REPLACED, nullptr, false},
        {12, REPLACED, nullptr, false},
        {13, CLOSED, JobListingResultScreen, false},
        {14, CLOSED, WorkResultsScreen, false},
        {15, KEPT, nullptr, true},
        {48, CLOSED, InventoryScreen, false},
        {49, CLOSED, HelpScreen, false},
        {50, KEPT, nullptr, true},
        {99, KEPT, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Enter();
        OpenTaskMenu(Hub());
        // Holding the old dialog lets it be examined after the hub has let go of it. It also keeps
        // its address in use, so a new dialog can never compare equal to it.
        const auto old = Hub().ActionDialog;
        Game->DestinationTScreen.reset();
        Hub().ActOnCode(c.code);
        switch (c.fate) {
            case CLOSED:
                EXPECT_FALSE(Hub().ActionDialog);
                EXPECT_EQ(Hub().actiondialogrunning, 0);
                break;
            case KEPT: EXPECT_EQ(Hub().ActionDialog, old); break;
            case REPLACED:
                ASSERT_TRUE(Hub().ActionDialog);
                EXPECT_NE(Hub().ActionDialog, old);
                EXPECT_FALSE(old->Menu) << "the replaced dialog is killed";
                // Set to 1, this marks the dialog as a page of the task menu, so that closing it
                // leads back there.
                EXPECT_EQ(Hub().parentdialog, 1);
                break;
        }
        // A null destination in the table matches the pointer cleared before the code ran, which
        // means that no switch was begun.
        EXPECT_TRUE(Game->DestinationTScreen == c.destination);
        EXPECT_EQ(static_cast<bool>(Hub().DialogYesNo), c.question);
        if (Hub().DialogYesNo) Hub().DialogYesNo->Kill();
        Hub().DialogYesNo.reset();
        if (Hub().ActionDialog) Hub().ActionDialog->Kill();
        Hub().ActionDialog.reset();
        Hub().actiondialogrunning = 0;
        Hub().parentdialog = 0;
        // The fade is ended before the destination is cleared, so the next case starts with
        // neither.
        Game->GameFade->Finish();
        Game->DestinationTScreen.reset();
        MainScreen->Kill();
    }
}

TEST_F(HubTest, ClosingAPageOfTheTaskMenuBringsTheTaskMenuBack) {
    Enter();
    ClickButton(Hub().Menu, "MAIN_GEAR");
    ASSERT_TRUE(Hub().ActionDialog);
    Ticks(80);  // the box's transition
    ClickButton(Hub().ActionDialog->Menu, "LOOK FOR JOBS");
    ASSERT_TRUE(Hub().ActionDialog);
    // The job board has taken the place of the task menu, which is no longer open behind it.
    EXPECT_EQ(Hub().ActionDialog->actiontype, TActionDialog::JOB_BOARD);
    EXPECT_EQ(Hub().parentdialog, 1);
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "CLOSE DIALOG");
    ASSERT_TRUE(Hub().ActionDialog) << "the task menu again";
    // A button found only by name is enough to tell the task menu from the page that was just
    // closed.
    EXPECT_NE(Hub().ActionDialog->Menu->FindButton("LOOK FOR JOBS"), nullptr);
    EXPECT_EQ(Hub().actiondialogrunning, 1);
    // Back at the top level, so the next close has no menu to return to.
    EXPECT_EQ(Hub().parentdialog, 0);
    // Code 1 on a page of the task menu leaves a managed task menu.
    Hub().parentdialog = 1;
    Hub().ActOnCode(hub::code::DIALOG_EXIT);
    ASSERT_TRUE(Hub().ActionDialog);
    EXPECT_EQ(Hub().actiondialogrunning, 1);
    Ticks(80);
    // With no parent left, this close empties the hub and does not bring the menu back.
    ClickButton(Hub().ActionDialog->Menu, "CLOSE DIALOG");
    EXPECT_FALSE(Hub().ActionDialog);
    EXPECT_EQ(Hub().actiondialogrunning, 0);
}

TEST_F(HubTest, PersonalProjectsAtNightShowTheNightBoxOverTheTaskMenu) {
    // The task menu itself may be opened at night; it is the choice inside it that is refused.
    GameTime->onturn = 2;
    Enter();
    OpenTaskMenu(Hub());
    const auto menu = Hub().ActionDialog;
    Hub().ActOnCode(hub::code::PERSONAL_PROJECTS);
    // The same object, not a fresh menu: the night box lies over it.
    EXPECT_EQ(Hub().ActionDialog, menu);
    ASSERT_TRUE(Hub().MiniGameNightError);
    // The box closes on its button; then the task menu takes clicks once more.
    Ticks(60);
    PressKey(platform::KEY_RETURN);
    Ticks(60);
    EXPECT_FALSE(Hub().MiniGameNightError);
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "CLOSE DIALOG");
    EXPECT_FALSE(Hub().ActionDialog);
}

// ---- the questions ----

TEST_F(HubTest, SavingRingsAndWritesTheProfileAndKeepsTheRestMenu) {
    Game->ProfileName = "Wren";
    Game->CurrentProfile = TProfile::Create("Wren");
    // The hook adds the game's own figures to the profile file; the reading below needs its
    // counterpart to get the money back.
    Game->CurrentProfile->SaveUserFunction = SaveProfileExtra;
    Enter();
    ClickButton(Hub().Menu, "MAIN_CLOCK");
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "BUTTON_SAVE");
    ASSERT_TRUE(Hub().DialogYesNo);
    EXPECT_EQ(Hub().yesno_requester, TMainScreen::SAVE_GAME);
    Ticks(80);
    // Counted just before the answer, so the sounds of the earlier clicks are not taken for the
    // bell.
    const int cues = audio.Count("cue");
    // Changed while the question is already open, to show that the file takes the money at the
    // answer and not at the time of asking.
    Player->money = 777;
    Answer(Hub().DialogYesNo, true);
    EXPECT_FALSE(Hub().DialogYesNo);
    EXPECT_GT(audio.Count("cue"), cues) << "the bell";
    EXPECT_TRUE(Hub().ActionDialog) << "the rest menu stays open";
    // The profile written holds the money of the moment.
    Player->money = 1;
    auto reread = TProfile::Create("Wren");
    reread->LoadUserFunction = LoadProfileExtra;
    reread->Load();
    EXPECT_EQ(Player->money, 777);
}

// A full disk when the player saves: the report, the old file untouched, and the game goes on
// in the hub with the rest menu open.
TEST_F(HubTest, ASaveTheDiskRefusesIsReportedAndTheHubGoesOn) {
    Game->ProfileName = "Wren";
    Game->CurrentProfile = TProfile::Create("Wren");
    Game->CurrentProfile->SaveUserFunction = SaveProfileExtra;
    // A first save that works gives the old file, which the refused one must leave as it is.
    ASSERT_EQ(Game->CurrentProfile->Save(), 0);
    const std::string path = ProfileFilePath("Wren");
    const auto bytes = [&] {
        // Read as binary, so that the comparison covers the exact bytes with no change to line
        // ends.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string saved = bytes();
    Enter();
    ClickButton(Hub().Menu, "MAIN_CLOCK");
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "BUTTON_SAVE");
    Ticks(80);
    // Differs from the money in the saved file, so a save that got through would show in its
    // bytes.
    Player->money = 777;
    {
        // Lasts until the end of this block, so only the answer meets the full disk and the reads
        // below work normally.
        platform::fake::ScopedRefusedWrites full_disk(Game->ProfilePath, platform::WriteFailure::Flush);
        // Set only around the answer and put back to 0 right after it, so the setting does not
        // reach the rest of the test.
        ErrorsInGame = 1;  // the report the game goes on from
        Answer(Hub().DialogYesNo, true);
        ErrorsInGame = 0;
    }
    EXPECT_EQ(error_boxes.Boxes(), 1);
    EXPECT_EQ(LastErrorReport(Game->SubPath), "Could not create file '" + path + "'");
    EXPECT_EQ(bytes(), saved);
    // A partly written temporary file must not stay behind next to the profile.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Ticks(20);
    EXPECT_TRUE(Game->CurrentTScreen == MainScreen.Base()) << "still in the hub";
    EXPECT_TRUE(Hub().ActionDialog) << "the rest menu stays open";
    // A refused save must not roll the running game back to the older figures.
    EXPECT_EQ(Player->money, 777) << "the day goes on as it was";
}

TEST_F(HubTest, QuittingTheGameFromTheRestMenuLeavesNoDialogBehind) {
    Enter();
    ClickButton(Hub().Menu, "MAIN_CLOCK");
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "BUTTON_QUITGAME");
    ASSERT_TRUE(Hub().DialogYesNo);
    Ticks(80);
    Answer(Hub().DialogYesNo, true);
    EXPECT_FALSE(Hub().ActionDialog);
    EXPECT_EQ(Hub().actiondialogrunning, 0);
    // Yes clears the rest menu as well as the question before the title screen takes over; the hub
    // would otherwise still hold it on the next arrival.
    EXPECT_TRUE(Game->DestinationTScreen == TitleScreen.Base());
}

TEST_F(HubTest, NoKeepsTheActionDialogBehindTheQuestion) {
    Enter();
    ClickButton(Hub().Menu, "MAIN_CLOCK");
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "BUTTON_QUITGAME");
    Ticks(80);
    Answer(Hub().DialogYesNo, false);
    EXPECT_FALSE(Hub().DialogYesNo);
    EXPECT_TRUE(Hub().ActionDialog);
    // No fade means that the hub is not being left.
    EXPECT_FALSE(Game->Fading());
}

TEST_F(HubTest, QuittingAJobPenalisesAndShowsTheChange) {
    auto job = std::make_shared<TTask>();
    job->name = "Given Up";
    job->isworkingon = 1;
    job->jobclass = TTask::PREMIUM;
    // Row 1 is the failure row, of which quitting takes only half, unlike a missed job, which
    // takes it in full.
    job->rewardmoney[1] = -40;
    job->rewardstatbonuses[1][TPlayer::STAT_STRESS] = 20;
    Player->tasks[job->name] = job;
    Player->jobapplications[job->name] = job;
    Player->renown = 30;
    Player->stress = 10;
    Enter();
    ClickButton(Hub().Menu, "MAIN_GEAR");
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "WORK ON JOB");
    ASSERT_EQ(Hub().ActionDialog->actiontype, TActionDialog::TASK_LIST);
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "TASK CANCEL");
    ASSERT_TRUE(Hub().DialogYesNo);
    EXPECT_EQ(Hub().yesno_requester, TMainScreen::QUIT_JOB);
    Ticks(80);
    Answer(Hub().DialogYesNo, true);
    // Half of -40 is -20, so 100 becomes 80. Half of the 20 stress is 10, so 10 becomes 20. Renown
    // falls by 1, from 30 to 29.
    EXPECT_EQ(Player->money, 80);
    EXPECT_EQ(Player->stress, 20);
    EXPECT_EQ(Player->renown, 29);
    EXPECT_EQ(job->isworkingon, 0);
    EXPECT_FALSE(Hub().ActionDialog);
    EXPECT_EQ(Hub().Status.onmove, 0) << "the rows slide in with the change";
    // The snapshot keeps the 100 from arrival while the player has 80; the rows need both to show
    // the change.
    EXPECT_EQ(PlayerSnapshot->money, 100);
}

// ---- Escape ----

TEST_F(HubTest, EscapeOverDialogsAsksAndYesDropsEveryDialog) {
    Player->money = 500;
    // A failed job's letter, a sale and a ring.
    auto job = std::make_shared<TTask>();
    job->name = "Failed Job";
    job->resulttype = 4;
    job->isworkingon = 1;
    Player->tasks[job->name] = job;
    // A lot sale is enough to bring up the receipt on arrival, without a sale list.
    Player->lotsalemade = 1;
    Enter();
    OpenTaskMenu(Hub());
    Hub().CreatePhoneDialog();
    Hub().LoadNightErrorMessage();
    ASSERT_TRUE(Hub().AnnouncementDialog);
    ASSERT_TRUE(Hub().ReceiptDialog);
    // Escape has to get through although five dialogs are open at once.
    PressKey(platform::KEY_ESCAPE);
    // The question asked on Escape has a pointer of its own, apart from DialogYesNo, which serves
    // the hub's other questions.
    ASSERT_TRUE(Hub().BailDialogYesNo);
    Ticks(80);
    Answer(Hub().BailDialogYesNo, true);
    EXPECT_FALSE(Hub().BailDialogYesNo);
    EXPECT_TRUE(Game->DestinationTScreen == TitleScreen.Base());
    EXPECT_FALSE(Hub().ActionDialog);
    EXPECT_FALSE(Hub().AnnouncementDialog);
    EXPECT_FALSE(Hub().ReceiptDialog);
    EXPECT_FALSE(Hub().PhoneCallDialog);
    EXPECT_FALSE(Hub().MiniGameNightError);
    // One sum covers four flags: if a flag stayed set after its dialog was dropped, the total
    // would no longer be 0.
    EXPECT_EQ(
        Hub().actiondialogrunning + Hub().announcementdialogrunning + Hub().receiptdialogrunning + Hub().parentdialog,
        0);
}

TEST_F(HubTest, EscapeDuringTheVictoryAsksAndNoGoesOn) {
    Player->money = TPlayer::WINNING_AMOUNT;
    Enter();
    PressKey(platform::KEY_ESCAPE);
    ASSERT_TRUE(Hub().BailDialogYesNo);
    Ticks(80);
    Answer(Hub().BailDialogYesNo, false);
    EXPECT_FALSE(Hub().BailDialogYesNo);
    // Either result means that the victory goes on: it may still be marked as running, or the
    // ticks above may already have brought it to the closing screen.
    EXPECT_TRUE(Hub().playermadeamint || Game->DestinationTScreen == ClosingScreen.Base());
}

// ---- the victory ----

// A heroine bound for the dress-maker's ending, which the choice gives only once: a second
// choice in a row would give another page.
void PrepareDressMakerEnding() {
    const std::pair<const char*, int> keys[] = {
        {"New to Gallery", 7}, {"Comic - NAMED", 1}, {"Tobias - Friendship", 1}};
    // FindItem is used directly, so the names must be in the player's catalogue of items.
    for (const auto& [item, count] : keys) Player->FindItem(item)->count = count;
    // The ruffle dress is counted on top of the full set when the player has it, so the total fits
    // in both cases.
    Player->wardrobe->totaldresses = TPlayer::ALL_DRESSES + Player->hasruffledress;
    // Cleared so that a page found here later must come from a choice made in the test.
    CurrentDif = nullptr;
}
int EndingsChosen() {
    if (!CurrentDif) return 0;
    // 1 stands for the dress-maker's page and 2 for any other. As a repeated choice would give
    // another page, 1 also shows that the choice was made just once.
    return CurrentDif->dif_addy.find("Ending_Dressmaker01.dif") != std::string::npos ? 1 : 2;
}

TEST_F(HubTest, TheVictoryDarkensTheHubThenLeadsToTheEnding) {
    PrepareDressMakerEnding();
    Player->money = 49000;
    // The snapshot holds 49000 and the player then gets the winning amount, which gives the tally
    // a difference to count.
    SnapshotPlayerStats();
    Player->money = TPlayer::WINNING_AMOUNT;
    // False keeps Enter from taking a new snapshot, which would wipe out that difference.
    Enter(false);
    // The tally counts to the new money; its end starts the colour fade and with it the victory.
    const int ticks = TicksUntil([this] { return Hub().runvictoryanim; }, 20000);
    ASSERT_TRUE(Hub().runvictoryanim) << ticks;
    EXPECT_TRUE(Hub().SpeechVictory);
    // The screen darkens by 1 a tick, and the tick that began the victory already took the first
    // step: 49 more make 50, and 255 - 50 = 205. Another 50 bring it to 155, where the darkening
    // stops.
    Ticks(49);
    EXPECT_EQ(Hub().bgr, 205);
    Ticks(50);
    EXPECT_EQ(Hub().bgr, 155);
    EXPECT_FALSE(Hub().runvictoryanim);
    EXPECT_EQ(EndingsChosen(), 0) << "not while the speech plays";
    EXPECT_EQ(Player->endingsviewed[3], 0);
    // Ends the victory speech, which was the last thing the ending waited for; the next tick
    // chooses it.
    audio.FinishAll();
    Tick();
    EXPECT_EQ(EndingsChosen(), 1);
    EXPECT_EQ(Player->endingsviewed[3], 1) << "the ending is marked as chosen";
    EXPECT_TRUE(Game->DestinationTScreen == ClosingScreen.Base());
}

TEST_F(HubTest, UnchangedWinningMoneyEndsAtOnce) {
    PrepareDressMakerEnding();
    Player->money = TPlayer::WINNING_AMOUNT;
    // Enter takes the snapshot with the winning money already in it, so there is nothing to count
    // and a single tick leads to the ending.
    Enter();
    Tick();
    EXPECT_EQ(EndingsChosen(), 1);
    EXPECT_FALSE(Hub().runvictoryanim);
    EXPECT_FALSE(Hub().SpeechVictory);
    // The screen never starts to darken, because the whole animation is passed over along with its
    // speech.
    EXPECT_EQ(Hub().bgr, 255);
    EXPECT_TRUE(Game->DestinationTScreen == ClosingScreen.Base());
}

}  // namespace
