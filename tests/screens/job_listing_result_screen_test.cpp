// The reaction to a job application: the line after the fade-in, the wait after the line,
// the music lowered while it shows, no portrait when none was prepared, and one turn on leaving
// whichever way.
#include "game/screens/job_listing_result_screen.h"

#include <gtest/gtest.h>

#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/sprite.h"
#include "game/hub/main_screen.h"
#include "game/music_tracks.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Enters the reaction screen in the state the job board would leave, then drives it by ticks of 5
// ms and checks speech, portrait, music and turn against the clock. The fields a test prepares
// must be set before Enter. After the line, or after the fade if there is none, the screen waits
// 1000 ms and then leaves for the hub, so longer checks have to stay inside that time or extend
// it.
class JobListingResultTest : public ScreenTest {
protected:
    TJobListingResultScreen& Screen() { return *JobListingResultScreen; }
    // What the job board leaves behind for an application it rates as easy.
    void PrepareEasy() {
        Screen().resultgraphic = TGameObject::Create(ImageBank->Find("Avatar_blink01_190x210x3"), 710, 330);
        auto blink = TSprite::Create(ImageBank->Find("Avatar_blink01_190x210x3"), 0, 0);
        Screen().resultgraphic->AttachedSprite = blink;
        Screen().avatarblinktimer = TCounter::Create(1500, 0);
    }
};

TEST_F(JobListingResultTest, TheLineFollowsTheFadeAndTheWaitFollowsTheLine) {
    Screen().doplayapplicationspeech = TJobListingResultScreen::CONCERNED;
    Screen().se = 1;
    Enter(JobListingResultScreen);
    EXPECT_EQ(SpokenLine(), "") << "nothing is said during the fade-in";
    // The fade is ticked through here instead of being finished at once, so that its real end is
    // what lets the line start.
    ASSERT_TRUE(TickUntil([] { return Game->Fading() == 0; }, 200));
    Tick();
    EXPECT_NE(SpokenLine().find("jobs_hard02"), std::string::npos) << SpokenLine();
    // 400 ticks are 2000 ms, twice the screen's wait, so a wait that ran during the speech would
    // already have started the fade-out. The fake line goes on until FinishAll ends it.
    Ticks(400);
    EXPECT_FALSE(Game->GameFade->Active) << "the wait has not begun while she speaks";
    EXPECT_EQ(Screen().JobListingResultscounter->Active, 0);
    audio.FinishAll();
    Tick();
    EXPECT_NE(Screen().JobListingResultscounter->Active, 0);
    // 195 ticks are 975 ms, just short of the wait; the ten after them bring it to 1025 ms, just
    // past it.
    Ticks(195);
    EXPECT_FALSE(Game->GameFade->Active);
    Ticks(10);
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen) << "1000 ms after the line";
}

TEST_F(JobListingResultTest, WithoutALineTheWaitStartsAfterTheFade) {
    Enter(JobListingResultScreen);
    ASSERT_TRUE(TickUntil([] { return Game->Fading() == 0; }, 200));
    Ticks(205);
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    EXPECT_EQ(SpokenLine(), "");
}

TEST_F(JobListingResultTest, APreparedPortraitBlinksAndNoneDrawsNothing) {
    // The sixth difficulty word prepares no mood picture.
    Screen().resultgraphic.reset();
    Screen().avatarblinktimer.reset();
    Enter(JobListingResultScreen);
    FinishFade();
    // 750 ms, still inside the 1000 ms wait, so the frame is drawn before the screen starts to
    // leave.
    Ticks(150);
    Frame();
    // The number of draws without a portrait, the base for both later counts: one more for the
    // portrait, two more once the strip shows.
    const auto without = graphics.Draws().size();
    Screen().Kill();
    Game->CurrentTScreen.reset();

    PrepareEasy();
    Enter(JobListingResultScreen);
    FinishFade();
    Frame();
    EXPECT_EQ(graphics.Draws().size(), without + 1) << "the portrait, its strip hidden while the timer runs";
    Screen().JobListingResultscounter->Active = 0;  // hold the screen past its own wait
    // The strip needs 1500 ms to appear, longer than the usual 1000 ms wait, so a far longer
    // counter takes its place.
    Screen().JobListingResultscounter = TCounter::Create(100000, 0);
    Ticks(300);  // 1500 ms
    Frame();
    EXPECT_EQ(graphics.Draws().size(), without + 2) << "the strip shows once the wait ran out";
}

TEST_F(JobListingResultTest, MusicIsLoweredToFortyPercentOneStepEverySecondTick) {
    const struct {
        int volume;
        // Forty percent of 80 is 32, which leaves 80 - 32 = 48 steps, or 96 ticks at one step
        // every second tick.
        int steps;  // to the lowered volume
        int lowered;
    } cases[] = {{80, 48, 32}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        Game->MusicSetVolume(c.volume, 0);
        SavedMusicVolume = c.volume;
        Enter(JobListingResultScreen);
        FinishFade();
        EXPECT_EQ(Screen().doadjustmusicvolume, c.steps > 0);
        // For 80 this is 95 ticks, one short of the last step, so the volume stands at 33. For 0
        // it is -1, and Ticks then runs nothing.
        Ticks(2 * c.steps - 1);
        if (c.steps > 0) {
            EXPECT_EQ(Game->MusicVolume, c.lowered + 1);
        }
        Ticks(1);
        EXPECT_EQ(Game->MusicVolume, c.lowered);
        // With the 96 ticks before them these make 116, or 580 ms, so the screen's own wait has
        // not yet run out.
        Ticks(20);
        EXPECT_EQ(Game->MusicVolume, c.lowered) << "and there it stays";
        Press();
        ASSERT_TRUE(ReachScreen(MainScreen));
        EXPECT_EQ(Game->MusicVolume, c.volume) << "put back on leaving";
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
    }
}

TEST_F(JobListingResultTest, EveryWayOutPassesOneTurn) {
    const struct {
        const char* what;
        int turn;
        bool escape;
        bool keeps_music;
    } cases[] = {
        {"a click in the morning", TGameTime::MORNING, false, true},
        {"a click in the afternoon", TGameTime::AFTERNOON, false, false},
        {"Escape, then yes", TGameTime::MORNING, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, because leaving the screen moved the turn on in the pass before.
        GameTime->onturn = c.turn;
        Enter(JobListingResultScreen);
        FinishFade();
        if (c.escape) {
            Key(platform::KEY_ESCAPE);
            Tick();
            ASSERT_TRUE(Screen().DialogYesNo);
            Answer(true);
            ASSERT_TRUE(ReachScreen(TitleScreen));
        } else {
            Press();
            Tick();
            // The fade holds a channel exactly when the music is to fade out with the picture, so
            // it must be empty for the click that keeps the music.
            EXPECT_EQ(Game->GameFade->Channel != nullptr, !c.keeps_music);
            ASSERT_TRUE(ReachScreen(MainScreen));
            EXPECT_EQ(MainScreen->letmusicPlay, c.keeps_music);
        }
        // There are three turns and the last wraps round to 0. An exact match also catches a way
        // out that would pass the turn twice.
        EXPECT_EQ(GameTime->onturn, (c.turn + 1) % 3);
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
    }
}

}  // namespace
