// A day on the hub through the real main loop (logic pass and draw on a driven clock), with the
// mouse at the real positions: the morning mail, the job board with an application, the rest
// menu and sleep, and the night hub with its night box.
#include "tests/hub/hub_fixture.h"

#include "game/hub/announcement_dialog.h"
#include "game/screens/sleep_screen.h"
#include "game/screens/title_screen.h"

namespace {

class HubScenarioTest : public HubTest {
protected:
    // Frames until `done` holds; false when the limit was reached.
    template <class Done>
    bool FramesUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    // A click through real frames at (x, y), after the pointer has rested there.
    void FrameClick(float x, float y) {
        input.ScriptMouseMove(static_cast<int>(x), static_cast<int>(y));
        Frame();
        input.Script({platform::EventKind::MouseDown, 1, static_cast<int>(x), static_cast<int>(y)});
        Frame();
        input.Script({platform::EventKind::MouseUp, 1, static_cast<int>(x), static_cast<int>(y)});
        Frame();
        Frame();
    }
    void FrameClickButton(const std::shared_ptr<TMenu>& menu, const std::string& name) {
        ASSERT_TRUE(menu);
        auto button = menu->FindButton(name);
        ASSERT_TRUE(button) << name;
        const float h = button->image ? static_cast<float>(button->image->image->Height()) : 0.0f;
        FrameClick(button->x + button->Width() / 2.0f, button->y + h / 2.0f);
    }
    void Settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) Frame();
    }
};

TEST_F(HubScenarioTest, AMorningThroughTheMailTheJobBoardAndSleepToTheNightHub) {
    // One reply due this morning.
    auto reply = std::make_shared<TTask>();
    reply->name = "Reply Due";
    reply->ispending = 1;
    reply->responsewait = reply->responsearrivetime = 2;
    Player->jobapplications[reply->name] = reply;
    GameTime->onturn = 1;
    SnapshotPlayerStats();
    GameTime->onturn = 0;

    // Into the hub as the title leads there (the title's own way is the screens' tests').
    Game->FixedRateLogic->Init();
    Game->FadeToScreen(MainScreen);
    ASSERT_TRUE(FramesUntil([] { return MainScreen == Game->CurrentTScreen; }));
    ASSERT_TRUE(FramesUntil([] { return Game->Fading() == 0; }));
    ASSERT_TRUE(Hub().AnnouncementDialog) << "the morning mail";

    // The announcement opens the letter; the click on the letter closes the mail.
    for (int click = 0; click < 1; ++click) {
        Settle();
        FrameClickButton(Hub().AnnouncementDialog->Menu, Hub().AnnouncementDialog->Menu->Buttons.front()->name);
    }
    Settle();
    ASSERT_TRUE(Hub().AnnouncementDialog);
    FrameClickButton(Hub().AnnouncementDialog->Menu, Hub().AnnouncementDialog->Menu->Buttons.front()->name);
    EXPECT_FALSE(Hub().AnnouncementDialog);
    EXPECT_EQ(reply->ispending, 0);

    // The gear, "Look for Jobs", an offer chosen: the application is filed on the way out.
    ASSERT_TRUE(FramesUntil(
        [this] { return !Hub().Money.runtally && Hub().Status.onmove == TMainScreen::HIDE_STATBARS; }, 2000));
    FrameClick(29 + 10, 125 + 10);
    ASSERT_TRUE(Hub().ActionDialog);
    Settle();
    FrameClick(553 + 4, 116 + 4);
    ASSERT_TRUE(Hub().ActionDialog);
    ASSERT_EQ(Hub().ActionDialog->actiontype, TActionDialog::JOB_BOARD);
    Settle();
    const int applications = Player->totaljobapplications;
    FrameClickButton(Hub().ActionDialog->Menu, "JOB OFFER OK");
    EXPECT_EQ(Player->totaljobapplications, applications + 1);
    ASSERT_TRUE(FramesUntil([] { return JobListingResultScreen == Game->CurrentTScreen; }));
    // Its stand-in leads back on a click.
    Settle();
    FrameClick(400, 300);
    ASSERT_TRUE(FramesUntil([] { return MainScreen == Game->CurrentTScreen && Game->Fading() == 0; }));

    // The clock, "button_sleep": each sleep passes one turn, until the night (the application
    // above took its own turn).
    for (int sleeps = 0; GameTime->onturn != TGameTime::NIGHT && sleeps < 2; ++sleeps) {
        const int before = GameTime->onturn;
        Settle();
        FrameClick(7 + 10, 455 + 10);
        ASSERT_TRUE(Hub().ActionDialog);
        Settle();
        FrameClickButton(Hub().ActionDialog->Menu, "BUTTON_SLEEP");
        ASSERT_TRUE(FramesUntil([] { return SleepScreen == Game->CurrentTScreen; }));
        Settle();
        FrameClick(400, 300);
        ASSERT_TRUE(FramesUntil([] { return MainScreen == Game->CurrentTScreen && Game->Fading() == 0; }));
        EXPECT_EQ(GameTime->onturn, (before + 1) % 3);
    }
    ASSERT_EQ(GameTime->onturn, TGameTime::NIGHT);

    // The night hub: the puzzle shows the night box instead of the mini-games.
    EXPECT_EQ(Hub().daytime_details, "Night");
    ASSERT_TRUE(FramesUntil(
        [this] { return !Hub().Money.runtally && Hub().Status.onmove == TMainScreen::HIDE_STATBARS; }, 2000));
    FrameClick(18 + 10, 21 + 10);
    EXPECT_TRUE(Hub().MiniGameNightError);
    EXPECT_FALSE(Hub().ActionDialog);
}

}  // namespace
