// The loading bar in its three modes and with a final picture, and the loading screen: its
// optional bar pictures, the loading notice, confirming the finished screen, and what it keeps
// after it has been left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/shell/game_fade.h"
#include "framework/shell/loading_screen.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/loading_bar.h"
#include "framework/toolkit/loading_screen.h"
#include "platform/fake/fake_audio.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "widget_test_support.h"

namespace {

using platform::fake::DrawCall;

// Fixture for the bar on its own. It relies on the base fixture for the recording graphics in
// graphics_ and for Graphic, which supplies a picture under a name, so a test can check a draw by
// the image pointer and arguments recorded for it.
class LoadingBarTest : public widgets_test::WidgetTest {
protected:
    // The picture has to be supplied under its name before LoadImage asks for it, and the path
    // must be built from the same ImagePath and ".png" ending.
    platform::ImagePtr Picture(const std::string& name, int w, int h) {
        Graphic(name, w, h);
        return platform::LoadImage(Game->ImagePath + name + ".png");
    }
    // Clears the recorder first, so the returned list holds the calls of this one Draw and nothing
    // from loading or from an earlier case. The optional result receives what Draw returned.
    std::vector<DrawCall> DrawnBy(const TLoadingBar& bar, int* result = nullptr) {
        graphics_.ClearCalls();
        const int drawn = bar.Draw();
        if (result) *result = drawn;
        return graphics_.Draws();
    }
};

TEST_F(LoadingBarTest, StepsGrowThePositionAndFinishOnlyAtTheLastStep) {
    TLoadingBar bar;
    bar.Init(Picture("bar", 90, 10), nullptr, nullptr);
    // Three steps over a bar 90 wide make each step 30. The position is not capped: a fourth
    // Progress takes it to 120, and Finished stays at 1 instead of turning back or counting on.
    bar.SetSteps(3);
    const struct {
        float position;
        int finished;
    } after[] = {{30, 0}, {60, 0}, {90, 1}, {120, 1}};
    for (const auto& step : after) {
        bar.Progress();
        EXPECT_FLOAT_EQ(bar.Position, step.position);
        EXPECT_EQ(bar.Finished, step.finished);
    }
}

TEST_F(LoadingBarTest, CentresAcrossTheScreen) {
    TLoadingBar bar;
    bar.Init(Picture("bar", 601, 31), nullptr, nullptr);
    bar.Centre(515);
    // Half of the space left over is (800 - 601) / 2 = 99.5, which is cut to the whole pixel 99.
    // The y passed in is taken as it is.
    EXPECT_EQ(bar.x, 99);
    EXPECT_EQ(bar.y, 515);
    EXPECT_EQ(bar.w, 601);
    EXPECT_EQ(bar.h, 31);
}

TEST_F(LoadingBarTest, EachModeDrawsItsBackgroundUnderTheGrowingBar) {
    auto image = Picture("bar", 90, 10);
    auto empty = Picture("barempty", 90, 10);
    // One row for each mode. The rectangle mode needs no empty picture and makes its background of
    // five rectangles: the fill first, then the border. The other two rows pass the empty picture,
    // and only MODE_EMPTY_PICTURE draws it, so MODE_NOTHING shows that having the picture is not
    // enough.
    const struct {
        int mode;
        bool with_empty;
        std::vector<std::string> ops;
        int blend;  // of the bar itself
    } cases[] = {
        {TLoadingBar::MODE_RECTANGLE,
         false,
         {"DrawRect", "DrawRect", "DrawRect", "DrawRect", "DrawRect", "DrawSubImageRect"},
         platform::SOLIDBLEND},
        {TLoadingBar::MODE_EMPTY_PICTURE, true, {"DrawImage", "DrawSubImageRect"}, platform::ALPHABLEND},
        {TLoadingBar::MODE_NOTHING, true, {"DrawSubImageRect"}, platform::ALPHABLEND},
    };
    for (const auto& c : cases) {
        TLoadingBar bar;
        bar.Mode = c.mode;
        bar.Init(image, c.with_empty ? empty : nullptr, nullptr);
        bar.x = 10;
        bar.y = 20;
        // One step of three done leaves the bar at 30 of 90, which is the width expected of the
        // part drawn below.
        bar.SetSteps(3);
        bar.Progress();
        int result = 0;
        const auto draws = DrawnBy(bar, &result);
        EXPECT_EQ(result, 1);
        std::vector<std::string> ops;
        for (const auto& d : draws) ops.push_back(d.op);
        EXPECT_EQ(ops, c.ops) << "mode " << c.mode;
        // The bar must come last, since anything drawn after it would cover it. That is why the
        // last call is the one examined whatever the mode put underneath.
        const DrawCall& part = draws.back();
        EXPECT_EQ(part.image, image.get());
        EXPECT_EQ(part.args[2], 30) << "as wide as the steps done";
        EXPECT_EQ(part.args[3], 10);
        EXPECT_EQ(part.state.blend, c.blend) << "mode " << c.mode;
        if (c.mode == TLoadingBar::MODE_RECTANGLE) {
            // The fill spans the whole bar, 90 by 10 at its position, not only the 30 already
            // done.
            EXPECT_EQ(draws[0].args, (std::vector<float>{10, 20, 90, 10}));
            EXPECT_EQ(draws[0].state.red, 50) << "the fill colour";
            EXPECT_EQ(draws[1].state.red, 0) << "the border colour";
        }
    }
    // Two of the modes draw with alpha blending, so Draw has to put the solid blend back, or
    // whatever is drawn next would inherit it.
    EXPECT_EQ(platform::GetGraphics().State().blend, platform::SOLIDBLEND);
}

TEST_F(LoadingBarTest, EmptyPictureModeWithoutABarDrawsNothing) {
    TLoadingBar bar;
    bar.Mode = TLoadingBar::MODE_EMPTY_PICTURE;
    bar.Init(nullptr, Picture("barempty", 90, 10), nullptr);
    // Starts at 1 so that the 0 expected below can only have come from Draw. The empty picture is
    // there, but without the bar picture it is not drawn by itself either.
    int result = 1;
    EXPECT_TRUE(DrawnBy(bar, &result).empty());
    EXPECT_EQ(result, 0);
}

TEST_F(LoadingBarTest, AFullBarShowsItsFinalPicture) {
    auto image = Picture("bar", 90, 10);
    auto empty = Picture("barempty", 90, 10);
    auto final = Picture("barfinal", 90, 10);
    // A single step fills the bar, so the final picture replaces the growing one. With
    // DrawEmptyUnderFinal at 0 that is one draw; with 1 the empty picture comes first, which makes
    // two.
    for (int under : {0, 1}) {
        TLoadingBar bar;
        bar.Init(image, empty, final);
        bar.DrawEmptyUnderFinal = under;
        bar.SetSteps(1);
        bar.Progress();
        const auto draws = DrawnBy(bar);
        ASSERT_EQ(draws.size(), static_cast<std::size_t>(1 + under));
        if (under) {
            EXPECT_EQ(draws[0].image, empty.get());
        }
        EXPECT_EQ(draws.back().image, final.get());
    }
}

// Fixture for the whole screen. It supplies the pictures every test here loads but neither of the
// optional bar pictures, so a test that wants one has to add it before SpecialLoad runs.
class LoadingScreenTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The platform is given the address of a member of this fixture, so TearDown has to take
        // it back before the fixture goes away.
        platform::SetAudio(&audio);
        Graphic("back", 800, 600);
        Graphic("bar", 600, 31);
        Graphic("notice", 300, 100);
        Graphic("clickhere", 180, 44);
        Graphic("clickhereMO", 180, 44);
        screen = std::make_shared<TLoadingScreen>();
        destination = std::make_shared<TScreen>();
        destination->name = "next";
    }
    void TearDown() override {
        // The screen is released while the graphics and audio of the fixture are still installed,
        // ahead of the base teardown.
        screen.reset();
        WidgetTest::TearDown();
        platform::SetAudio(nullptr);
    }
    // Set up as the game does it.
    void SetUpAsTheGame() {
        // SpecialLoad comes first because it makes the LoadingBar that the next line uses. With
        // two steps set, the first Progress leaves the screen loading and the second finishes it.
        screen->SpecialLoad("back.png", "bar.png", "notice.png");
        screen->LoadingBar->Centre(515);
        screen->SetSteps(2);
        screen->SetClickHereButton("clickhere", "clickhereMO", "buttonMO", "buttonclick", 506);
        screen->Destination = destination;
    }
    // Counts the log lines that start with "cue " and name the click sound. The rfind with
    // position 0 is a starts-with test, so other lines that mention the sound are not counted.
    int ClickSounds() const {
        int n = 0;
        for (const auto& line : audio.log)
            n += line.rfind("cue ", 0) == 0 && line.find("buttonclick") != std::string::npos;
        return n;
    }

    platform::fake::FakeAudio audio;
    std::shared_ptr<TLoadingScreen> screen;
    std::shared_ptr<TScreen> destination;
};

TEST_F(LoadingScreenTest, OptionalBarPicturesAreLoadedOnlyWhenThere) {
    // Must come before the set-up, since the optional pictures are looked for during loading. No
    // final picture is supplied, so that one has to stay empty without making the load fail.
    Graphic("barempty", 600, 31);
    Game->MusicName = "theme";
    SetUpAsTheGame();
    EXPECT_EQ(screen->name, "loading");
    EXPECT_TRUE(screen->LoadingBar->EmptyImage);
    EXPECT_FALSE(screen->LoadingBar->FinalImage);
    EXPECT_EQ(screen->LoadingBar->Mode, TLoadingBar::MODE_RECTANGLE) << "the mode is left alone";
    EXPECT_EQ(screen->LoadingX, 400);
    EXPECT_EQ(screen->LoadingY, 300);
    // Half of the notice's width of 300, so placing it at LoadingX 400 centres it on the screen.
    // The button is centred likewise: (800 - 180) / 2 = 310.
    EXPECT_FLOAT_EQ(screen->LoadingTextImage->HandleX(), 150);
    EXPECT_EQ(screen->ClickHereButton->x, 310);
    EXPECT_EQ(screen->ClickHereButton->OKButton, 1);
    EXPECT_EQ(Game->MusicName, "none");
}

TEST_F(LoadingScreenTest, WhileLoadingTheBarAndNoticeShowThenOnlyTheButton) {
    SetUpAsTheGame();
    graphics_.ClearCalls();
    // One step of two, so the screen is still loading when it is drawn.
    screen->Progress();
    screen->Draw();
    const auto loading = graphics_.Draws();
    ASSERT_FALSE(loading.empty());
    EXPECT_EQ(loading.front().image, screen->Image.get()) << "the background first";
    EXPECT_EQ(loading.back().image, screen->LoadingTextImage.get()) << "the notice last";
    int bars = 0;
    for (const auto& d : loading) bars += d.op == "DrawSubImageRect";
    EXPECT_EQ(bars, 1);

    screen->Progress();
    EXPECT_EQ(screen->Finished, 1);
    graphics_.ClearCalls();
    screen->Draw();
    const auto done = graphics_.Draws();
    // Exactly two draws, the background and the button, which rules out the bar and the notice
    // once the steps are done.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].image, screen->Image.get());
    EXPECT_EQ(done[1].image, screen->ClickHereButton->image->image.get());
}

TEST_F(LoadingScreenTest, TheFinishedScreenLeadsOnWhenConfirmed) {
    const struct {
        const char* how;
        bool leads_on;
        int click_sounds;
    } cases[] = {
        {"click on the button", true, 1}, {"click elsewhere", true, 1}, {"Enter", true, 1}, {"Space", true, 1},
        {"another key", false, 0},
    };
    for (const auto& c : cases) {
        // A case that leads on leaves its fade running and its destination set, so each case gets
        // a new fade, no destination and a new screen. Otherwise a later case could pass on what
        // an earlier one left behind.
        Game->GameFade = std::make_shared<TGameFade>();
        Game->DestinationTScreen = nullptr;
        screen = std::make_shared<TLoadingScreen>();
        SetUpAsTheGame();
        screen->Progress();
        screen->Progress();
        // Cleared after the set-up, so the count covers only the sounds made by the input of this
        // case.
        audio.log.clear();
        CreateKeyTables();
        NewTick();
        const std::string how = c.how;
        if (how == "click on the button") {
            Press(static_cast<int>(screen->ClickHereButton->x) + 5, static_cast<int>(screen->ClickHereButton->y) + 5);
        } else if (how == "click elsewhere") {
            // The button starts at x 310 and y 506, so this point is well outside it. The finished
            // screen takes a click anywhere as its confirmation.
            Press(50, 50);
        } else if (how == "Enter") {
            KeyHit(platform::KEY_ENTER);
        } else if (how == "Space") {
            KeyHit(platform::KEY_SPACE);
        } else {
            KeyHit('A');
        }
        screen->Logic();
        EXPECT_EQ(Game->GameFade->Active == 1 && Game->GameFade->Out == 1, c.leads_on) << how;
        EXPECT_EQ(Game->DestinationTScreen == destination, c.leads_on) << how;
        EXPECT_EQ(ClickSounds(), c.click_sounds) << how;
        Release();
    }
}

TEST_F(LoadingScreenTest, WithoutAButtonItLeadsOnAtOnce) {
    screen->SpecialLoad("back.png", "bar.png", "notice.png");
    screen->Destination = destination;
    // No Progress has been called and no steps were set. Without a button there is nothing to wait
    // for, so the first Logic call names the destination and starts the fade out.
    screen->Logic();
    EXPECT_EQ(Game->DestinationTScreen, destination);
    EXPECT_EQ(Game->GameFade->Out, 1);
}

TEST_F(LoadingScreenTest, TheLastStepThrowsAwayWhatWasPressedWhileLoading) {
    SetUpAsTheGame();
    screen->Progress();
    // Input can wait in three places: the key hits, the typed characters, and the platform's queue
    // of events not yet handled. The test fills all of them, because a press left in any one could
    // confirm the finished screen before the player has seen it.
    KeyHit(platform::KEY_ENTER);
    Type("x");
    platform::GetInput().Post({platform::EventKind::MouseDown, 1, 0, 0});
    platform::GetInput().Post({platform::EventKind::KeyDown, platform::KEY_SPACE, 0, 0});
    screen->Progress();
    EXPECT_EQ(InputKeyHit(platform::KEY_ENTER), 0);
    EXPECT_EQ(InputGetChar(), 0);
    EXPECT_EQ(platform::GetInput().QueueSize(), 0u);
    // After a new tick the button is up and the screen is finished, yet no fade starts, since
    // nothing pressed during loading got through.
    NewTick();
    screen->Logic();
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(LoadingScreenTest, TheLoadingNoticeAsAFrameOfItsOwn) {
    SetUpAsTheGame();
    // The rows share one screen and run in order, so the "mode 2" row also draws after Kill. The
    // notice appears in mode 1 while music is on; the clearing, the pointer and the flip happen in
    // every row.
    const struct {
        const char* label;
        int music;
        int mode;
        bool killed;
        bool picture;
    } cases[] = {
        {"music on", 1, 1, false, true},
        {"music off", 0, 1, false, false},
        {"after the screen was left", 1, 1, true, true},
        {"mode 2", 1, 2, false, false},
    };
    for (const auto& c : cases) {
        if (c.killed) screen->Kill();
        Game->Music = c.music;
        graphics_.ClearCalls();
        // The flip count is compared with its value just before the call, so the test asks for
        // exactly one more flip.
        const int flips = graphics_.Flips();
        screen->DrawLoading(c.mode);
        const auto& calls = graphics_.Calls();
        bool cleared = false, picture = false, pointer = false;
        for (const auto& call : calls) {
            cleared |= call.op == "Cls";
            picture |= call.image == screen->LoadingTextImage.get();
            pointer |= call.op == "Plot";  // the pointer without a picture of its own
        }
        EXPECT_TRUE(cleared) << c.label;
        EXPECT_EQ(picture, c.picture) << c.label;
        EXPECT_TRUE(pointer) << c.label;
        EXPECT_EQ(graphics_.Flips(), flips + 1) << c.label;
        EXPECT_EQ(graphics_.LastFlipSync(), 1) << c.label;
    }
}

TEST_F(LoadingScreenTest, KillLetsGoOfTheBarAndButtonButKeepsTheNotice) {
    SetUpAsTheGame();
    int custom = 0;
    screen->CustomKillFunction = [&] { return ++custom; };
    screen->Kill();
    EXPECT_FALSE(screen->LoadingBar);
    EXPECT_FALSE(screen->ClickHereButton);
    EXPECT_FALSE(screen->Image);
    // The notice outlives Kill because DrawLoading can still be asked for it once the screen has
    // been left.
    EXPECT_TRUE(screen->LoadingTextImage);
    EXPECT_EQ(custom, 1);
    // Killing again must cope with the bar and button already gone. The custom function is not
    // dropped by the first Kill, so it runs once for each call.
    screen->Kill();
    EXPECT_EQ(custom, 2);
}

TEST_F(LoadingScreenTest, TheGameObjectMakesTheRegisteredLoadingScreen) {
    // The first game is made without a factory and so has no TLoadingScreen. The game takes its
    // screen while it is being constructed, so registering affects only games made afterwards.
    SetLoadingScreenFactory(nullptr);
    EXPECT_FALSE(std::dynamic_pointer_cast<TLoadingScreen>(std::make_shared<TGame>()->LoadingScreen));
    RegisterLoadingScreen();
    EXPECT_TRUE(std::dynamic_pointer_cast<TLoadingScreen>(std::make_shared<TGame>()->LoadingScreen));
    // The factory outlives this test, so it is removed again to keep later tests from getting this
    // screen.
    SetLoadingScreenFactory(nullptr);
}

}  // namespace
