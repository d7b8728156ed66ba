// The story scenes around the page player: the venues, the phone call, the opening, the
// tutorial, the closing and the ending choice, each entered as the shell enters it.
#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <string>

#include "framework/shell/image_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/main_screen.h"
#include "game/model/dialog_directory.h"
#include "game/model/dress.h"
#include "game/model/task.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/help_screen.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/opening_screen.h"
#include "game/scenes/park_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "tests/scenes/scene_fixture.h"

namespace {

class Scenes : public SceneFixture {
public:
    // The base set-up comes first because it prepares the game clock used here. The directories
    // are saved before a test can swap them, and the shared pointers keep the originals alive
    // meanwhile.
    void SetUp() override {
        SceneFixture::SetUp();
        saved = {LibraryDirectory, MuseumDirectory, ParkDirectory, PhoneDirectory, OpeningDirectory, HelpDirectory};
        GameTime->onturn = TGameTime::MORNING;
    }
    // The directories are globals that outlive the test, so each is put back from the slot it was
    // saved in.
    void TearDown() override {
        LibraryDirectory = saved[0];
        MuseumDirectory = saved[1];
        ParkDirectory = saved[2];
        PhoneDirectory = saved[3];
        OpeningDirectory = saved[4];
        HelpDirectory = saved[5];
        SceneFixture::TearDown();
    }
    // A directory of fixture pages standing in for one of the game's.
    static void UseDirectory(std::shared_ptr<TDialogDirectory>& directory, std::initializer_list<const char*> pages) {
        // A new directory is made instead of emptying the current one, because the saved pointer
        // still refers to that object.
        directory = std::make_shared<TDialogDirectory>();
        for (const char* page : pages) directory->AddFile(page);
    }
    // Clears the destination first, so that one found afterwards was set by the visit itself. The
    // screen becomes the shell's current one only after entering, and from then on Tick runs it.
    void Visit(const ScreenPtr& screen) {
        Game->DestinationTScreen = nullptr;
        Enter(*screen);
        Game->CurrentTScreen = screen;
    }
    // Answers the open question with its keys.
    void Answer(TDialogScreen& screen, bool yes) {
        // Sends the key again on every tick until the question is gone, for at most 200 ticks. It
        // does nothing when no question is open and does not report a failure, so callers check
        // the result themselves.
        for (int i = 0; i < 200 && screen.DialogYesNO; ++i) {
            KeyHit(yes ? 'Y' : 'N');
            Tick();
        }
    }

    // Library, museum, park, phone, opening, help: SetUp and TearDown must agree on this order.
    std::array<std::shared_ptr<TDialogDirectory>, 6> saved;
};

// Follows a whole visit: the scan picks the page, the limits on earnings are worked out on entry,
// a choice leads to the last page, and Kill settles the visit.
TEST_F(Scenes, AVenueOpensWithItsFirstQualifyingPageAndPaysWhenLeft) {
    UseDirectory(ParkDirectory, {"FX_VenueOpen", "FX_VenueNever"});
    Player->socialskill = 20;
    Player->renown = 50;
    Player->money = 0;
    // Money and tokens start from 0, so the 7 and the 2 checked at the end are exactly what the
    // visit brought.
    Player->FindItem("Token - C Grade")->count = 0;
    Visit(ParkScreen);
    ASSERT_TRUE(On("FX_VenueOpen"));
    EXPECT_EQ(ParkScreen->venuemax, 400);
    // The outfit may be absent, in which case its bonus counts as 0. Social skill 20 gives a cap
    // of 20 * 15 = 300 before the bonus.
    const std::int32_t bonus = Player->outfit ? Player->outfit->salesbonus : 0;
    EXPECT_EQ(ParkScreen->earningscap, 20 * 15 + bonus);
    EXPECT_EQ(ParkScreen->earningsfloor, TVenueScreen::EarningsFloor(ParkScreen->earningscap, 50));
    EXPECT_EQ(Game->MusicSample, MusicPark);

    // The remaining lines are shown first, since the choices can be picked only once the page's
    // text is out.
    ShowAll();
    Choose(2);
    ASSERT_TRUE(On("FX_End"));
    ShowAll();
    Choose(1);
    EXPECT_EQ(Game->DestinationTScreen, MainScreen.Base());
    // Kill is called directly in place of letting the shell finish the fade; the rewards and the
    // turn are checked after it.
    ParkScreen->Kill();
    EXPECT_EQ(Player->money, 7) << "the last page's rewards";
    EXPECT_EQ(Count("Token - C Grade"), 2);
    EXPECT_EQ(GameTime->onturn, TGameTime::MORNING + 1) << "a turn passed";
}

// With a cap of 300 and renown 50 the floor is 100 + 0.66 * 300 * 0.5 = 199. With 1000 and 100 it
// is 333.33 + 660, and the fraction is dropped to give 993. Renown 0 is a case of its own, where
// the floor equals the cap.
TEST_F(Scenes, EarningsFloorFromCapAndRenown) {
    struct Row {
        std::int32_t cap, renown, floor;
    };
    // A third of the cap plus renown's share of 0.66 of it, in single precision, never above the cap.
    const Row rows[] = {{300, 0, 300}, {300, 50, 199}, {300, 100, 298}, {0, 50, 0}, {1000, 100, 993}};
    for (const Row& row : rows) {
        EXPECT_EQ(TVenueScreen::EarningsFloor(row.cap, row.renown), row.floor) << row.cap << " at " << row.renown;
    }
}

TEST_F(Scenes, WithoutAQualifyingPageTheSceneFadesToTheHubAndPaysNothing) {
    struct Row {
        const char* what;
        // Points at the global itself, so the loop can swap the directory that this row's screen
        // reads.
        std::shared_ptr<TDialogDirectory>* directory;
        ScreenPtr screen;
        int turns;  // a venue visit still takes its turn
    };
    const Row rows[] = {
        {"library", &LibraryDirectory, LibraryScreen.Base(), 1},
        {"park", &ParkDirectory, ParkScreen.Base(), 1},
        {"opening", &OpeningDirectory, OpeningScreen.Base(), 0},
        {"tutorial", &HelpDirectory, HelpScreen.Base(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UseDirectory(*row.directory, {"FX_VenueNever"});
        // Turn, money and renown are set again for every row, because leaving the scene before
        // changed them.
        GameTime->onturn = TGameTime::MORNING;
        Player->money = 0;
        Player->renown = 40;
        ASSERT_TRUE(Player->outfit);
        // 40 + 3 gives the 43 expected below. Only the venues are checked for it, as they alone
        // take a turn here.
        Player->outfit->renownbonus = 3;
        Visit(row.screen);
        // The rows hold plain screen pointers. The cast is valid only because each screen listed
        // is a dialog screen, and a new row has to keep to that.
        auto& scene = static_cast<TDialogScreen&>(*row.screen);
        EXPECT_FALSE(scene.Conversation[0]) << "the page player neither starts nor runs";
        EXPECT_EQ(Game->DestinationTScreen, MainScreen.Base());
        // Lets the shell complete the fade, so Kill runs on the usual path and can be seen to pay
        // nothing.
        ASSERT_TRUE(LeaveFor(MainScreen));
        EXPECT_EQ(Player->money, 0) << "the last page looked at pays nothing";
        EXPECT_EQ(GameTime->onturn, TGameTime::MORNING + row.turns);
        if (row.turns > 0) {
            EXPECT_EQ(Player->renown, 43) << "the outfit's bonus still counts";
        }
        Player->outfit->renownbonus = 0;
    }
}

// Leaving by night has to pass the turn and use up the night-out flag in one go. Both flags are
// therefore looked at after Kill, when each must be 0.
TEST_F(Scenes, EveryVenueAtNightIsANightOut) {
    for (const ScreenPtr& venue : {LibraryScreen.Base(), MuseumScreen.Base(), ParkScreen.Base()}) {
        SCOPED_TRACE(venue->name);
        // All three directories get an opening page, so the loop need not know which one belongs
        // to the venue at hand.
        UseDirectory(LibraryDirectory, {"FX_VenueOpen"});
        UseDirectory(MuseumDirectory, {"FX_VenueOpen"});
        UseDirectory(ParkDirectory, {"FX_VenueOpen"});
        // Set for each venue, since the Kill before moved the clock on from night.
        GameTime->onturn = TGameTime::NIGHT;
        Player->nightout = 0;
        Player->allnighter = 0;
        Visit(venue);
        venue->Kill();
        // The turn passed at once took the flag: an evening out, not a sleepless night.
        EXPECT_EQ(Player->allnighter, 0);
        EXPECT_EQ(Player->nightout, 0);
    }
}

// The order of two steps shows in the result. The library adds 10 and then loses 7, leaving 3. The
// others lose 7 first, which cannot take stress below 0, and then add 10, leaving 10.
TEST_F(Scenes, TheLibraryAddsTheOutfitsBonusesBeforeTheNightPasses) {
    // The evening out takes 7 stress off as the night passes; the outfit adds 10.
    const std::pair<ScreenPtr, std::int32_t> rows[] = {
        {LibraryScreen.Base(), 10 - 7}, {MuseumScreen.Base(), 0 + 10}, {ParkScreen.Base(), 0 + 10}};
    for (const auto& [venue, stress] : rows) {
        SCOPED_TRACE(venue->name);
        UseDirectory(LibraryDirectory, {"FX_VenueOpen"});
        UseDirectory(MuseumDirectory, {"FX_VenueOpen"});
        UseDirectory(ParkDirectory, {"FX_VenueOpen"});
        GameTime->onturn = TGameTime::NIGHT;
        ASSERT_TRUE(Player->outfit);
        Player->outfit->stressbonus = 10;
        // Stress has to start at 0 for the order to show: from 20, both orders would end at 23.
        Player->stress = 0;
        Visit(venue);
        venue->Kill();
        EXPECT_EQ(Player->stress, stress);
        Player->outfit->stressbonus = 0;
    }
}

// Answering no must leave both page and destination as they were, and the question must open again
// on the next Escape. Answering yes sends the scene to the title.
TEST_F(Scenes, ExitQuestionFromAVenue) {
    UseDirectory(ParkDirectory, {"FX_VenueOpen"});
    Visit(ParkScreen);
    KeyHit(platform::KEY_ESCAPE);
    Tick();
    ASSERT_TRUE(ParkScreen->DialogYesNO);
    Answer(*ParkScreen, false);
    EXPECT_EQ(Game->DestinationTScreen, nullptr) << "no: the visit goes on";
    EXPECT_TRUE(On("FX_VenueOpen"));

    KeyHit(platform::KEY_ESCAPE);
    Tick();
    // If the second Escape had opened no question, Answer would return at once and the destination
    // check below would fail.
    Answer(*ParkScreen, true);
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen.Base());
    // While the scene fades out, a choice is not taken.
    Player->money = 0;
    // Choice 2 of this page normally leads to FX_End, so finding the same page still playing shows
    // that the click was ignored.
    ShowAll();
    Choose(2);
    EXPECT_TRUE(On("FX_VenueOpen"));
    EXPECT_EQ(Player->money, 0);
}

// Looks at what the museum leaves for the title: its flag for keeping the music is 0, and the
// volume is back at the saved level, which the fixture sets to 100.
TEST_F(Scenes, MuseumExitStopsTheMusic) {
    UseDirectory(MuseumDirectory, {"FX_VenueOpen"});
    Visit(MuseumScreen);
    KeyHit(platform::KEY_ESCAPE);
    Tick();
    Answer(*MuseumScreen, true);
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen.Base());
    EXPECT_EQ(TitleScreen->donotresetmusic, 0);
    EXPECT_EQ(Game->MusicVolume, SavedMusicVolume);
}

// The screen objects are reused from visit to visit, so whatever one visit leaves half done must
// be reset by the next entry, whether or not Kill ran between them.
TEST_F(Scenes, EscapeInMidCrossFadeThenACleanVisit) {
    // Left for the title in mid-cross-fade: killed by the shell on the way, or loaded again
    // without a Kill, with a white fade armed and a press held as well.
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "loaded again without Kill");
        UseDirectory(ParkDirectory, {"FX_Cross"});
        Visit(ParkScreen);
        ShowAll();
        Choose(1);
        // Needed before Escape is sent; without a running cross-fade the rest would prove nothing.
        ASSERT_TRUE(ParkScreen->Fade.crossfaderunning);
        KeyHit(platform::KEY_ESCAPE);
        Tick();
        Answer(*ParkScreen, true);
        ASSERT_EQ(Game->DestinationTScreen, TitleScreen.Base());
        if (killed) {
            // The shell switches to the title by itself, and the cross-fade must already be
            // cleared then, not just at the next entry.
            ASSERT_TRUE(TickUntilCurrent(TitleScreen));
            EXPECT_FALSE(ParkScreen->Fade.crossfaderunning);
            EXPECT_FALSE(ParkScreen->Fade.crossfade);
        } else {
            Game->GameFade->Active = 0;  // the way out is dropped before the shell switches
            // Flags are left set by hand on purpose. Entering the screen again has to clear every
            // one of them and bring the alpha from 0.3 back to 1.
            ParkScreen->Fade.dofadetowhite = 1;
            ParkScreen->Fade.faderunning = 1;
            ParkScreen->Fade.fadealpha = 0.3f;
            ParkScreen->clickanywheretoprogress = 1;
            ParkScreen->clickskipped = 1;
            ParkScreen->mousewasdown = 1;
            ParkScreen->yesno_requester = 1;
        }
        Player->money = 0;
        Visit(ParkScreen);
        EXPECT_TRUE(On("FX_Cross"));
        EXPECT_FALSE(ParkScreen->Fade.crossfaderunning);
        EXPECT_FALSE(ParkScreen->Fade.crossfade);
        EXPECT_FALSE(ParkScreen->Fade.dofadetowhite);
        EXPECT_FLOAT_EQ(ParkScreen->Fade.fadealpha, 1.0f);
        EXPECT_FALSE(ParkScreen->clickanywheretoprogress);
        EXPECT_FALSE(ParkScreen->clickskipped);
        EXPECT_FALSE(ParkScreen->mousewasdown);
        EXPECT_EQ(ParkScreen->yesno_requester, 0);
        EXPECT_EQ(ParkScreen->lineat, 0);
        ShowAll();
        Choose(1);
        // 150 ticks give the cross-fade time to finish, because the next page arrives by way of
        // it.
        Tick(150);
        EXPECT_TRUE(On("FX_CrossTarget")) << "the next click chooses: the scene is no longer leaving";
        // Money was set to 0 before this visit, so 1100 is what this one run through the page
        // paid.
        EXPECT_EQ(Player->money, 1100);
        // Settles this visit before the loop comes round to the second way of leaving.
        ParkScreen->Kill();
    }
}

TEST_F(Scenes, APhoneCallSpendsItsTurnsAndPays) {
    struct Row {
        const char* page;
        int turns;
        std::int32_t money;
    };
    const Row rows[] = {{"FX_Phone", 2, 3}, {"FX_PhoneZero", 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        UseDirectory(PhoneDirectory, {row.page});
        Player->renown = 50;
        // Calls are matched on the renown level, which has to be worked out again after renown is
        // set directly.
        Player->CalculateRenownLevel();
        Player->money = 0;
        GameTime->onturn = TGameTime::MORNING;
        Visit(PhoneCallScreen);
        ASSERT_TRUE(On(row.page));
        ShowAll();
        Choose(1);
        // The call that costs turns goes on to a second page; the one costing none ends with its
        // first choice.
        if (row.turns > 0) {
            ASSERT_TRUE(On("FX_PhoneEnd"));
            ShowAll();
            Choose(1);
        }
        // The turns and the money are read after the shell has run Kill, as in a real departure.
        ASSERT_TRUE(LeaveFor(MainScreen));
        EXPECT_EQ(GameTime->onturn, TGameTime::MORNING + row.turns);
        EXPECT_EQ(Player->money, row.money);
    }
}

// Her job list, opened from a call, closes by its own button; the release that closed it picks
// no choice of the page under that button, so closing the list never takes or declines a job.
TEST_F(Scenes, ClosingTheJobListInACallPicksNoChoiceBeneathIt) {
    UseDirectory(PhoneDirectory, {"FX_PhoneJobs"});
    Player->renown = 50;
    Player->CalculateRenownLevel();
    Visit(PhoneCallScreen);
    ASSERT_TRUE(On("FX_PhoneJobs"));
    ShowAll();
    TDialogScreen::TChoiceBox box;
    // Choice 3 is the one that opens the job list. The box comes from the screen because this
    // page's layout decides where the choice lies.
    ASSERT_TRUE(PhoneCallScreen->ChoiceClickBox(3, box));
    ClickAt(box.x + box.w / 2, box.y + box.h / 2);
    ASSERT_TRUE(PhoneCallScreen->ActiveCommissionDisplay());
    TActionDialog& list = *PhoneCallScreen->CommissionDisplay;
    // The list moves while it opens, so its button can be located only once the transition has
    // ended. 400 ticks bound the wait.
    for (int i = 0; i < 400 && list.Transitioning != 0; ++i) Tick();
    // The closing button goes by one of two names, so the second is used when the first is not
    // found.
    const char* name = list.Menu->FindButton("Close Dialog") ? "Close Dialog" : "Task OK";
    const auto button = list.Menu->FindButton(name);
    ASSERT_TRUE(button);
    // A point of the closing button that lies over a choice of the page.
    const int bx = static_cast<int>(button->x + list.OffsetX), by = static_cast<int>(button->y + list.OffsetY);
    const int bw = static_cast<int>(button->w), bh = static_cast<int>(button->h);
    int over = 0, x = 0, y = 0;
    // Choice 3 is left out because it opened the list. The first other choice sharing an area with
    // the button will do.
    for (int k : {1, 2, 4}) {
        if (!PhoneCallScreen->ChoiceClickBox(k, box)) continue;
        // The overlap of two rectangles runs from the larger left edge to the smaller right one,
        // and likewise from top to bottom. The strict comparison below rejects boxes that merely
        // touch.
        const int left = std::max(bx, box.x), right = std::min(bx + bw, box.x + box.w);
        const int top = std::max(by, box.y), bottom = std::min(by + bh, box.y + box.h);
        if (left < right && top < bottom) {
            over = k;
            x = (left + right) / 2;
            y = (top + bottom) / 2;
            break;
        }
    }
    // Without such a point the click could not reach a choice at all, and the check after it would
    // pass for no reason.
    ASSERT_NE(over, 0) << "the page's choices run under the list's " << name;
    ClickAt(x, y);
    Tick(5);
    EXPECT_FALSE(PhoneCallScreen->ActiveCommissionDisplay()) << "the list closed";
    EXPECT_TRUE(On("FX_PhoneJobs")) << "choice " << over << " was picked through the list";
    // The next click on that choice is the player's own.
    ClickAt(x, y);
    // Shows that the point does lie on a working choice, which gives the earlier check its
    // meaning.
    EXPECT_TRUE(On("FX_PhoneEnd"));
}

// Every page that qualifies is collected first and a single random draw picks among them, unlike a
// venue, which takes its first qualifying page.
TEST_F(Scenes, ACallIsDrawnAmongThoseThatQualify) {
    UseDirectory(PhoneDirectory, {"FX_Phone", "FX_PhoneZero", "FX_Plain"});
    Player->renown = 50;
    Player->CalculateRenownLevel();
    // The scripted draw of 1 picks the second page added, counting from 0.
    random->PushInts({1});
    EXPECT_EQ(PhoneCallScreen->CorrectOpening(), 1);
    EXPECT_EQ(PhoneCallScreen->maxcalls, 3) << "a page without a renown entry rings too";
    EXPECT_EQ(PhoneCallScreen->AvailableCalls.size(), 3u);
    ASSERT_FALSE(random->int_calls.empty());
    // Both ends of the range are included: three calls give a draw from 0 to 2.
    EXPECT_EQ(random->int_calls.back(), std::make_pair(0, 2)) << "one draw among all that qualify";
    EXPECT_TRUE(On("FX_PhoneZero"));

    // Each range read starts afresh: a one-digit entry leaves no limits of the one before.
    PhoneCallScreen->ExtractRenownRange(46);
    // The screen keeps the limits in its own fields, so a range without two digits must set them
    // back to 0 instead of leaving 4 and 6.
    EXPECT_EQ(PhoneCallScreen->minrenownlevel, 4);
    EXPECT_EQ(PhoneCallScreen->maxrenownlevel, 6);
    PhoneCallScreen->ExtractRenownRange(5);
    EXPECT_EQ(PhoneCallScreen->minrenownlevel, 0);
    EXPECT_EQ(PhoneCallScreen->maxrenownlevel, 0);
}

// A call that never came costs no turn, whereas a venue visit without a page still takes one.
TEST_F(Scenes, APhoneVisitWithoutACallPlaysNothing) {
    UseDirectory(PhoneDirectory, {"FX_VenueNever"});
    Player->money = 0;
    Visit(PhoneCallScreen);
    ASSERT_TRUE(LeaveFor(MainScreen));
    EXPECT_EQ(GameTime->onturn, TGameTime::MORNING);
    EXPECT_EQ(Player->money, 0);
}

TEST_F(Scenes, OpeningLeavesNoJobUnderWay) {
    // Uses the game's own opening pages, so this also checks that one of them qualifies for a new
    // game.
    OpeningDirectory = MakeDialogDirectory(OPENING_PAGES);
    Visit(OpeningScreen);
    EXPECT_TRUE(CurrentDif);
    EXPECT_EQ(Game->DestinationTScreen, nullptr) << "a page of the game's opening qualifies";
    Tick(5);
    // The counters are raised by hand so that their return to 0 in Kill can be seen.
    Player->totaltasks = 2;
    Player->totaljobapplications = 1;
    OpeningScreen->Kill();
    EXPECT_EQ(MainScreen->letmusicPlay, 1) << "the title's music goes on into the first day";
    EXPECT_EQ(Player->totaltasks, 0);
    EXPECT_EQ(Player->totaljobapplications, 0);
    for (const auto& [name, job] : Player->tasks) EXPECT_FALSE(job->isworkingon) << name;
}

TEST_F(Scenes, TutorialShowsWholePagesAndPassesNoTime) {
    HelpDirectory = MakeDialogDirectory(HELP_PAGES);
    Visit(HelpScreen);
    // Every line is out as soon as the screen is entered, with no Space key needed.
    EXPECT_EQ(HelpScreen->lineat, TDialogScreen::ALL_LINES_SHOWN);
    const auto day = GameTime->day;
    Tick(5);
    HelpScreen->Kill();
    EXPECT_EQ(GameTime->onturn, TGameTime::MORNING);
    EXPECT_EQ(GameTime->day, day);
}

// The closing plays the page already in CurrentDif, so each pass loads one before the visit.
// However the page ends, the way out is the save choice.
TEST_F(Scenes, ClosingEndPagesLeadToTheSaveChoice) {
    // Left by a choice, by click-anywhere, by a cross-fade and by a fade to black.
    for (const char* page : {"FX_End", "FX_EndAnywhere", "FX_CrossEnd", "FX_BlackEnd"}) {
        SCOPED_TRACE(page);
        CurrentDif = TDIF_File::LoadDifFile(std::string(page) + ".dif");
        Visit(ClosingScreen);
        EXPECT_EQ(Game->MusicSample, MusicIntimateWalk);
        ShowAll();
        if (std::string(page) == "FX_End") {
            // The closing sets its choices further right.
            ClickAt(static_cast<int>(ClosingScreen->Choices.sel1XY[0][0]) + 2, ChoiceY(1));
        } else {
            ClickAt(20, 20);
        }
        // The fade to black delays the departure; the destination is set only once it has run its
        // course, so it gets extra ticks.
        if (std::string(page) == "FX_BlackEnd") {
            ASSERT_TRUE(ClosingScreen->Fade.dofadetoblack);
            Tick(120);
        }
        EXPECT_EQ(Game->DestinationTScreen, EndSaveOptionScreen.Base());
        EXPECT_EQ(HubReturnCode, HUB_RETURN_NONE) << "never back to the hub";
        // Waits for the switch, so the scene is properly left before the next page is tried.
        ASSERT_TRUE(TickUntilCurrent(EndSaveOptionScreen));
    }
}

TEST_F(Scenes, StoryTextLiesOverTheDayOverlayInTheTutorialAndTheClosing) {
    // The closing's endings are written over the places' pictures as the tutorial's pages are:
    // both lay the day overlay's reading panel under their text, by day and by night.
    GameTime->onturn = TGameTime::NIGHT;
    HelpDirectory = MakeDialogDirectory(HELP_PAGES);
    CurrentDif = TDIF_File::LoadDifFile("FX_End.dif");
    // Both screens are converted to the common pointer type so that one list can hold them.
    for (const ScreenPtr& screen : {ScreenPtr(HelpScreen), ScreenPtr(ClosingScreen)}) {
        SCOPED_TRACE(screen->name);
        Visit(screen);
        auto& scene = static_cast<TDialogScreen&>(*screen);
        ASSERT_TRUE(scene.background_overlay);
        // Compares the picture itself: it must be the very object the bank returns for the day
        // overlay, although the clock says night.
        EXPECT_EQ(scene.background_overlay->image, ImageBank->Find("background_overlay_day"));
        screen->Kill();
    }
}

TEST_F(Scenes, ClosingExitQuestionSwitchesTheMusicOn) {
    // Holding this item makes ChooseEnding pick an ending and load its page, which the closing
    // then plays.
    Player->FindItem("Play Perfect Ending - Tobias")->count = 1;
    ASSERT_TRUE(ChooseEnding());
    Visit(ClosingScreen);
    Game->MusicRestart = 0;
    // The music is switched off by hand, so finding it on after the answer shows that the exit did
    // it. Kill must then leave it on.
    Game->MusicOff();
    KeyHit(platform::KEY_ESCAPE);
    Tick();
    Answer(*ClosingScreen, true);
    EXPECT_EQ(Game->DestinationTScreen, EndSaveOptionScreen.Base());
    EXPECT_EQ(Game->Music, 1);
    ClosingScreen->Kill();
    EXPECT_EQ(Game->Music, 1);
}

// Each row gives a new player some items and checks which page is chosen and which endings are
// marked as seen. When two friends' endings are open, the first friend's wins.
TEST_F(Scenes, EndingChoice) {
    struct Row {
        const char* what;
        std::initializer_list<std::pair<const char*, std::int32_t>> items;
        bool fullwardrobe;
        const char* page;
        // -1 marks an unused place. The dress-maker's ending is the one row that marks two
        // entries, 3 and 13.
        std::array<int, 2> entries;
    };
    // In the labels G counts "New to Gallery", K "Comic - NAMED", F "Tobias - Friendship" and P
    // "Player_Story". A combination that fits no row of the rules falls back to the page given
    // when nothing is held.
    const Row rows[] = {
        {"nothing held", {}, false, "Ending_Generic01.dif", {14, -1}},
        {"first and third friends",
         {{"Play Perfect Ending - Harly", 1}, {"Play Perfect Ending - Isolde", 1}},
         false,
         "Ending_Hartley01.dif",
         {0, -1}},
        {"G 4 K 1 F 1",
         {{"New to Gallery", 4}, {"Comic - NAMED", 1}, {"Tobias - Friendship", 1}},
         false,
         "Ending_Generic04.dif",
         {6, -1}},
        {"G 7 K 1 F 1 full wardrobe",
         {{"New to Gallery", 7}, {"Comic - NAMED", 1}, {"Tobias - Friendship", 1}},
         true,
         "Ending_Dressmaker01.dif",
         {3, 13}},
        {"G 6 K 0 F 1", {{"New to Gallery", 6}, {"Tobias - Friendship", 1}}, false, "Ending_Generic09.dif", {11, -1}},
        {"G 5 K 0 F 1", {{"New to Gallery", 5}, {"Tobias - Friendship", 1}}, false, "Ending_Generic08.dif", {10, -1}},
        {"G 2 F 1 K 0 P 2",
         {{"New to Gallery", 2}, {"Tobias - Friendship", 1}, {"Player_Story", 2}},
         false,
         "Ending_Generic12.dif",
         {15, -1}},
        {"F 1 K 2 G 3: no row",
         {{"New to Gallery", 3}, {"Tobias - Friendship", 1}, {"Comic - NAMED", 2}},
         false,
         "Ending_Generic01.dif",
         {14, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new player each time, so endings marked by one row cannot influence the next.
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        for (const auto& [name, count] : row.items) Player->FindItem(name)->count = count;
        // The total for a full wardrobe grows with hasruffledress, so it is worked out from the
        // player and not fixed.
        if (row.fullwardrobe && Player->wardrobe)
            Player->wardrobe->totaldresses = TPlayer::ALL_DRESSES + Player->hasruffledress;
        ASSERT_TRUE(ChooseEnding());
        // Searches within the page's name, since it may hold more than the bare file name.
        EXPECT_NE(CurrentDif->dif_addy.find(row.page), std::string::npos) << CurrentDif->dif_addy;
        for (const int entry : row.entries) {
            if (entry >= 0) {
                EXPECT_EQ(Player->endingsviewed[static_cast<std::size_t>(entry)], 1) << entry;
            }
        }
        // Asks again with the same player and items: the dress-maker's ending is not given twice,
        // and the choice moves on to another page.
        if (row.fullwardrobe) {
            ChooseEnding();
            EXPECT_NE(CurrentDif->dif_addy.find("Ending_Generic11.dif"), std::string::npos) << "the dress-maker once";
        }
    }
}

}  // namespace
