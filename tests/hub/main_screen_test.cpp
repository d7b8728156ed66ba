// The day hub on arrival, its buttons and the action codes, the questions, Escape and the
// victory, on the real start-up and loading.
#include "tests/hub/hub_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/fast_tally.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/hub_tables.h"
#include "game/hub/phone_call_dialog.h"
#include "game/music_tracks.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/help_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/title_screen.h"

namespace {

std::string Picture(const std::shared_ptr<TGameImage>& image) { return image && image->image ? image->image->Path() : ""; }
std::string Picture(const platform::ImagePtr& image) { return image ? image->Path() : ""; }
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
        GameTime->onturn = static_cast<std::uint16_t>(c.onturn);
        Enter();
        EXPECT_NE(Picture(Hub().Image).find(c.background), std::string::npos) << Picture(Hub().Image);
        EXPECT_NE(Picture(Hub().mirror_frame->image).find(c.frame), std::string::npos);
        EXPECT_EQ(Hub().daytime_details, c.daytime);
        EXPECT_EQ(Red(Hub().mirror_frame), c.tint);
        EXPECT_EQ(Red(Hub().pigbank), c.tint);
        EXPECT_EQ(Hub().bgr, c.screen_tint);
        const auto track = c.onturn == 2 ? MusicApartment : MusicDaybreak;
        EXPECT_EQ(Game->MusicSample, track);
        MainScreen->Kill();
    }
}

TEST_F(HubTest, AnUnknownPartOfTheDayRestartsTheCalendar) {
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

    Player->money = TPlayer::WINNING_AMOUNT - 1;
    Enter();
    EXPECT_FALSE(Hub().playermadeamint);
    EXPECT_EQ(Hub().announcementdialogrunning, TMainScreen::MAIL_OPEN);
    MainScreen->Kill();
    Hub().AnnouncementDialog->Kill();
    Hub().AnnouncementDialog.reset();
    Hub().announcementdialogrunning = 0;

    Player->money = TPlayer::WINNING_AMOUNT;
    Player->totalunreadresponses = 0;
    Game->MusicSample.reset();
    Enter();
    EXPECT_TRUE(Hub().playermadeamint);
    EXPECT_EQ(Hub().announcementdialogrunning, 0) << "no mail while the game is won";
    EXPECT_FALSE(Game->MusicSample) << "no hub music";
}

TEST_F(HubTest, TheFirstVisitAsksForTheTutorialOnceTheFadeIsOver) {
    Player->seenopening = 0;
    Enter(true, false);
    ASSERT_TRUE(Hub().DialogYesNo);
    EXPECT_FALSE(Hub().runmainlogic);
    EXPECT_TRUE(Hub().doPlayDialogYesNoSound);
    Tick();
    EXPECT_TRUE(Hub().doPlayDialogYesNoSound) << "not while the fade runs";
    EndFades();
    EXPECT_FALSE(Hub().doPlayDialogYesNoSound);

    PressKey(platform::KEY_Y);
    Tick();
    EXPECT_FALSE(Hub().DialogYesNo);
    EXPECT_FALSE(Hub().runmainlogic) << "the hub stays blank";
    EXPECT_EQ(Player->seenopening, 1);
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
    Enter();
    EXPECT_FALSE(Hub().DialogYesNo);
}

// ---- the buttons ----

TEST_F(HubTest, TheShoesPictureFollowsHealth) {
    struct Case {
        int health;
        const char* picture;  // empty: the sick box instead
    };
    const Case cases[] = {{76, "box_shoes01"}, {75, "box_shoes03"}, {74, "box_shoes02"}, {46, "box_shoes02"}, {45, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Player->Health = c.health;
        Enter();
        ClickButton(Hub().Menu, "MAIN_SHOES");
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
        std::function<void(TMainScreen&)> hold;
        const char* button;
        bool acts;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TMainScreen&) {}, "MAIN_CLOCK", true},
        {"a running tally", [](TMainScreen& hub) { hub.runtally = true; }, "MAIN_CLOCK", false},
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
             hub.LoadNightErrorMessage();
             GameTime->onturn = 2;
         },
         "MAIN_PUZZLE", true},
        {"a ringing phone",
         [](TMainScreen& hub) {
             hub.CreatePhoneDialog();
         },
         "MAIN_CLOCK", false},
        {"the victory", [](TMainScreen& hub) { hub.playermadeamint = true; }, "MAIN_CLOCK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter();
        auto before = Hub().ActionDialog;
        c.hold(Hub());
        const auto held = Hub().ActionDialog;
        const auto night = Hub().MiniGameNightError;
        Game->DestinationTScreen.reset();
        ClickButton(Hub().Menu, c.button);
        const bool acted = (Hub().ActionDialog && Hub().ActionDialog != held) || Hub().MiniGameNightError != night ||
                           Game->DestinationTScreen == InventoryScreen.Base();
        EXPECT_EQ(acted, c.acts);
        Hub().runtally = false;
        Hub().playermadeamint = false;
        GameTime->onturn = 0;
        if (Hub().PhoneCallDialog) Hub().PhoneCallDialog->Kill();
        Hub().PhoneCallDialog.reset();
        Hub().MiniGameNightError.reset();
        if (Hub().ActionDialog) Hub().ActionDialog->Kill();
        Hub().ActionDialog.reset();
        Hub().actiondialogrunning = 0;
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
    EXPECT_TRUE(InventoryScreen.Base()->Destination == MainScreen.Base());
}

}  // namespace
