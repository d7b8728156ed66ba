// The real frame (logic pass and draw) over a driven clock, with scripted input, through two
// screens and their fades to the end of the program.
#include "shell_fixture.h"

namespace {

// Fades in on start; a click fades out to `next`.
class PageScreen : public RecordingScreen {
public:
    using RecordingScreen::RecordingScreen;
    ScreenPtr next;
    int ticks = 0;
    double steps = 0;  // the sum of the ticks' step factors
    int Start() override {
        RecordingScreen::Start();
        Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
        return 0;
    }
    int Logic() override {
        ++ticks;
        steps += Delta;
        if (!Game->Fading() && next && Game->Mouse->GetMh(1)) {
            Game->DestinationTScreen = next;
            Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, nullptr, 1, 0);
        }
        return 0;
    }
};

class ScenarioTest : public ShellTest {
protected:
    // One frame of 16 ms; returns the logic pass's result.
    int Frame() {
        clock.now += 16;
        const int result = Game->MainLogicLoop();
        if (result != -1) Game->ScreenDraw();
        return result;
    }
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScenarioTest, TwoScreensAFadeAndTheExit) {
    auto title = std::make_shared<PageScreen>("title", &log);
    auto hub = std::make_shared<PageScreen>("hub", &log);
    title->next = hub;
    title->PreStart();
    Game->FixedRateLogic->Init();

    // The title's fade-in takes half a second: about 31 frames of 16 ms.
    const int fade_in = FramesUntil([] { return !Game->Fading(); });
    EXPECT_NEAR(fade_in, 32, 2);
    EXPECT_NEAR(title->steps, 100, 4);

    // A click starts the fade-out; the hub comes up after it.
    Click();
    Frame();
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_TRUE(Game->Fading());
    FramesUntil([&] { return Game->CurrentTScreen == hub; });
    EXPECT_EQ(Game->LastTScreen, title);
    EXPECT_EQ(Game->GameFade->Out, 0);
    EXPECT_THAT(log, ::testing::Contains("title.Kill"));
    EXPECT_THAT(log, ::testing::Contains("hub.Start"));

    // A click during the hub's fade-in only finishes the fade.
    Frame();
    Click();
    Frame();
    EXPECT_FALSE(Game->Fading());
    EXPECT_EQ(Game->CurrentTScreen, hub);

    // Pause: the hub's logic stops while frames go on.
    Press(KeyPause);
    Frame();
    const int paused_at = hub->ticks;
    const int draws = hub->draw_calls;
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(hub->ticks, paused_at);
    EXPECT_EQ(hub->draw_calls, draws + 20);
    Press(KeyPause);
    Frame();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(hub->ticks, paused_at);

    // Escape on a screen that keeps the base fades out and ends the program.
    Press(platform::KEY_ESCAPE);
    int frames = 0;
    int result = 0;
    while ((result = Frame()) != -1 && frames < 200) ++frames;
    EXPECT_EQ(result, -1);
    EXPECT_NEAR(frames, 32, 2);
}

TEST_F(ScenarioTest, LogicRunsAtTwoHundredTicksASecond) {
    auto page = std::make_shared<PageScreen>("page", &log);
    page->PreStart();
    Game->GameFade->Finish();
    Game->VSync = 0;  // every frame then goes by the average of the recent ones
    Game->FixedRateLogic->Init();
    // Ten seconds of frames of uneven length.
    const int lengths[] = {16, 17, 15, 33, 8, 16};
    int elapsed = 0;
    int frame = 0;
    while (elapsed < 10000) {
        const int ms = lengths[frame++ % 6];
        clock.now += ms;
        elapsed += ms;
        Game->MainLogicLoop();
        Game->ScreenDraw();
    }
    EXPECT_NEAR(page->steps, 2000, 20);
}

}  // namespace
