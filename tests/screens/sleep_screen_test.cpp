// The sleep screen: the night's recovery and the turn when it is entered, the picture of the
// part of the day she lay down in, the way back to the hub and the sleepy line on the way out.
#include <gtest/gtest.h>

#include "framework/toolkit/game_object.h"
#include "game/hub/main_screen.h"
#include "game/screens/sleep_screen.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Drives the sleep screen through its whole life: entering, the two-second wait or a press, and
// the fade to the hub or the title. Recovery is checked by calling Load and Kill directly, while
// the other timing and input tests enter through the fixture and advance the game in ticks of 5
// ms. Random draws are queued before the ticks that leave the screen, and the number left over
// shows which draws were made. The spoken line is examined only after the hub is reached, because
// it belongs to the way out.
class SleepScreenTest : public ScreenTest {
protected:
    void Sleep() { Enter(SleepScreen); }
    // Until the shell switches to the hub; the sleep screen's Kill runs on the way.
    void RunToHub() { ASSERT_TRUE(ReachScreen(MainScreen, 800)); }
};

TEST_F(SleepScreenTest, RecoveryOnEntering) {
    struct Case {
        const char* what;
        bool pyjamas;
        int stressbonus, healthbonus;
        int stress, health;
        int want_stress, want_health;
    };
    // Without bonuses a sleep takes 15 off stress and adds 5 to health, then both are clamped.
    // Pyjamas with -5 give 50 - 15 - 5 = 30, and a health bonus of 3 gives 50 + 5 + 3 = 58. Stress
    // 10 would fall to -5 and stops at 0; health 98 would reach 103 and stops at 100.
    const Case cases[] = {
        {"stress never goes below 0", false, 0, 0, 10, 50, 0, 55},
        {"pyjamas with -5 take 20 off", true, -5, 0, 50, 50, 30, 55},
        {"pyjama health bonus", true, 0, 3, 50, 50, 35, 58},
        {"other clothes give no bonus", false, -5, 3, 50, 50, 35, 55},
        {"health 98 stops at the maximum", false, 0, 0, 40, 98, 25, 100},
        {"health at the maximum stays there", false, 0, 0, 40, 100, 25, 100},
    };
    for (const Case& c : cases) {
        GameTime->onturn = TGameTime::MORNING;  // no day ends with its own health update
        Player->ChangeClothes(c.pyjamas ? Player->jammies : std::string("Work Clothes"), 0);
        // The bonuses go on after the change of clothes, so that they land on the outfit worn for
        // this case.
        Player->outfit->stressbonus = c.stressbonus;
        Player->outfit->healthbonus = c.healthbonus;
        Player->stress = c.stress;
        Player->Health = c.health;
        SleepScreen->Load();
        EXPECT_EQ(Player->stress, c.want_stress) << c.what;
        EXPECT_EQ(Player->Health, c.want_health) << c.what;
        SleepScreen->Kill();
        Player->outfit->stressbonus = 0;
        Player->outfit->healthbonus = 0;
    }
}

TEST_F(SleepScreenTest, ShowsThePartOfTheDaySheLayDownInAndPassesOneTurn) {
    const struct {
        int turn;
        const char* picture;
    } cases[] = {{0, "RESULTS_SLEEP_DAY"}, {1, "RESULTS_SLEEP_EVENING"}, {2, "RESULTS_SLEEP"}};
    for (const auto& c : cases) {
        GameTime->onturn = c.turn;
        // Read before entering, since sleeping through turn 2 wraps the turn to 0 and moves the
        // day on by one.
        const int day = GameTime->day;
        Sleep();
        ASSERT_TRUE(SleepScreen->sleepgraphic);
        // The picture follows the turn she lay down in, although the turn has already advanced by
        // the time it is checked: entering at 0 shows the day picture while onturn is 1.
        EXPECT_EQ(SleepScreen->sleepgraphic->image, ImageBank->Find(c.picture)) << c.turn;
        EXPECT_FLOAT_EQ(SleepScreen->sleepgraphic->x, 400.0f);
        EXPECT_FLOAT_EQ(SleepScreen->sleepgraphic->y, 300.2f);
        EXPECT_EQ(GameTime->onturn, (c.turn + 1) % 3) << "one turn passed on entering";
        EXPECT_EQ(GameTime->day, c.turn == 2 ? day + 1 : day);
        SleepScreen->Kill();
    }
}

TEST_F(SleepScreenTest, LeavesAfterTwoSecondsWithALineFiveTimesInSeven) {
    GameTime->onturn = TGameTime::NIGHT;
    Sleep();
    FinishFade();
    // 395 ticks make 1975 ms, just short of the limit.
    Ticks(395);
    EXPECT_EQ(Game->GameFade->Active, 0) << "still showing before 2000 ms";
    // Line drawn 5 (spoken), then the fourth line.
    random->PushInts({5, 4});
    // Ten more ticks reach 2025 ms, so the screen starts to leave within this step.
    Ticks(10);
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_TRUE(Game->GameFade->Channel) << "the music fades with the picture after a night";
    RunToHub();
    EXPECT_NE(SpokenLine().find("sleep04"), std::string::npos) << SpokenLine();
    EXPECT_FALSE(MainScreen->letmusicPlay);
}

TEST_F(SleepScreenTest, NoLineWhenTheDrawIsAboveFive) {
    Sleep();
    FinishFade();
    // The 6 is above five, so no line is spoken and the 1 that would have picked one stays queued.
    random->PushInts({6, 1});
    Ticks(400);
    RunToHub();
    EXPECT_EQ(SpokenLine(), "");
    EXPECT_EQ(random->IntsLeft(), 1u) << "only the draw from 1 to 7 was made";
}

TEST_F(SleepScreenTest, AClickLeavesAtOnceAndSilencesTheLine) {
    GameTime->onturn = TGameTime::MORNING;  // she naps: the afternoon follows
    Sleep();
    FinishFade();
    // A draw of 1 would speak a line, so silence with both numbers still queued proves that a
    // click skips the draw itself.
    random->PushInts({1, 1});
    Press();
    Tick();
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    EXPECT_FALSE(Game->GameFade->Channel) << "after a nap the music goes on";
    RunToHub();
    EXPECT_EQ(SpokenLine(), "");
    EXPECT_EQ(random->IntsLeft(), 2u);
    EXPECT_TRUE(MainScreen->letmusicPlay);
}

TEST_F(SleepScreenTest, HoldingTheLeftButtonStopsTheLine) {
    Sleep();
    FinishFade();
    random->PushInts({2, 6});
    int waits = 0;
    // The hook runs on each delay while the line is being waited for, and the third one delivers
    // the press. A count that stays at 3 shows that no further delay followed.
    clock->on_delay = [&] {
        if (++waits == 3) input.Script({platform::EventKind::MouseDown, 1, 10, 10});
    };
    Ticks(400);
    RunToHub();
    EXPECT_NE(SpokenLine().find("sleep06"), std::string::npos);
    for (const auto& channel : audio.channels) {
        // A channel may have no sound cued, so the pointer is tested before its name is read.
        if (channel->CuedSound() && channel->CuedSound()->name.find("sleep06") != std::string::npos) {
            EXPECT_FALSE(channel->Playing()) << "stopped, not played to its end";
        }
    }
    EXPECT_GE(audio.Count("stop"), 1);
    EXPECT_EQ(waits, 3) << "the wait ended with the press";
}

TEST_F(SleepScreenTest, EscapeAsksBeforeGoingToTheTitle) {
    Sleep();
    FinishFade();
    Key(platform::KEY_ESCAPE);
    Tick();
    ASSERT_TRUE(SleepScreen->DialogYesNo);
    Frame();
    EXPECT_EQ(graphics.Count("Cls"), 1);
    for (const auto& call : graphics.Draws()) {
        EXPECT_NE(call.image, SleepScreen->sleepgraphic->image->image.get()) << "only the question is drawn";
    }
    // No closes the question without starting a fade, so the screen stays and a second Escape can
    // ask again; only Yes heads for the title.
    Answer(false);
    EXPECT_FALSE(SleepScreen->DialogYesNo);
    EXPECT_FALSE(Game->GameFade->Active);
    Key(platform::KEY_ESCAPE);
    Tick();
    Answer(true);
    EXPECT_TRUE(TitleScreen == Game->DestinationTScreen);
}

}  // namespace
