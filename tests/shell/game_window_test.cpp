/*
 * Checks how the game object opens, reopens and toggles its window, against fake graphics, input
 * and system layers instead of a real display. The tests create the window through GraphicsCreate,
 * then most of them switch driver, screen mode or vertical sync. Results are read from three
 * places: the fields of Game, the calls the graphics fake recorded, and the saved option lines.
 * ClearCalls after a creation makes the later counts cover only the step under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "options_fixture.h"

namespace {

class WindowTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Start();
        ErrorsInGame = 1;
        // Removed after start-up, so that finding the marker later proves the tested step wrote
        // it.
        fs::remove(Folder() / "inichanged.dat");
    }
    int Opens() const { return gfx.Count("Open"); }
};

TEST_F(WindowTest, Direct3DRequestFallsBackToOpenGLAndSavesDriver1) {
    ASSERT_EQ(Game->Driver, 0);
    Game->GameRefreshRate = 75;
    Game->GraphicsCreate();
    EXPECT_EQ(Game->GameRefreshRate, -1) << "only Direct3D 7 could tell it";
    EXPECT_EQ(Game->Driver, 1);
    // Options are checked by their place in the file, so adding or moving an option shifts these
    // indexes.
    EXPECT_EQ(OptionLines()[13], "DRIVER=1");
    EXPECT_TRUE(fs::exists(Folder() / "inichanged.dat"));
    EXPECT_TRUE(gfx.IsOpen());
    EXPECT_FALSE(gfx.FullScreen());
    EXPECT_EQ(Game->Depth, 0);
    EXPECT_EQ(Game->WindowHandle, 1);
    EXPECT_EQ(Game->DesktopWidth, 1024);
    EXPECT_EQ(Game->DesktopHeight, 768);
    EXPECT_EQ(Game->FirstTime, 0);
    EXPECT_EQ(InitCheckpoint, 139);
}

TEST_F(WindowTest, SetDriverToTheDriverInUseDoesNotReopen) {
    Game->GraphicsCreate();
    gfx.ClearCalls();
    EXPECT_EQ(Game->SetDriver(1), 0);
    EXPECT_EQ(Game->SetDriver(5), 0);  // any value but 0 means OpenGL
    EXPECT_EQ(Opens(), 0);
    EXPECT_EQ(gfx.Count("Close"), 0);
}

TEST_F(WindowTest, SetDriverToDirect3DReopensOnOpenGLAndPutsTheCursorBack) {
    Game->GraphicsCreate();
    Game->Mouse->x = 123;
    Game->Mouse->y = 45;
    gfx.ClearCalls();
    EXPECT_EQ(Game->SetDriver(0), 1);
    EXPECT_EQ(Game->Driver, 1);
    EXPECT_EQ(Opens(), 1);
    EXPECT_TRUE(gfx.IsOpen());
    // An assert, because back() on an empty list is undefined.
    ASSERT_FALSE(input.Warps().empty());
    EXPECT_EQ(input.Warps().back(), std::make_pair(123, 45));
}

TEST_F(WindowTest, FullScreenIsTheDesktopModeAndTogglesTwiceBackToAWindow) {
    Game->GraphicsCreate();
    gfx.ClearCalls();
    Game->ToggleFullScreen();
    EXPECT_TRUE(gfx.FullScreen());
    EXPECT_EQ(Game->FullScreen, 1);
    EXPECT_EQ(Game->Depth, 32);  // the desktop's depth
    EXPECT_FALSE(input.PointerShown());
    EXPECT_EQ(OptionLines()[0], "FULL SCREEN=1");
    Game->ToggleFullScreen();
    EXPECT_FALSE(gfx.FullScreen());
    EXPECT_EQ(Game->Depth, 0);
    EXPECT_EQ(OptionLines()[0], "FULL SCREEN=0");
    EXPECT_TRUE(fs::exists(Folder() / "inichanged.dat"));
    // The window is reopened in place, never closed, so no texture is lost.
    EXPECT_EQ(Opens(), 2);
    EXPECT_EQ(gfx.Count("Close"), 0);
}

TEST_F(WindowTest, FullScreenThatCannotOpenPlaysInAWindowForTheRestOfTheRun) {
    Game->FullScreen = 1;
    // Only the next open fails, so the windowed attempt that follows within the same
    // GraphicsCreate succeeds.
    gfx.FailNextOpen("no full screen here");
    Game->GraphicsCreate();
    EXPECT_EQ(Game->ForceWindowedMode, 1);
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_TRUE(gfx.IsOpen());
    EXPECT_FALSE(gfx.FullScreen());
    // Once ForceWindowedMode is set, a toggle must leave the window alone, so not even one open
    // may be recorded.
    gfx.ClearCalls();
    Game->ToggleFullScreen();
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_EQ(Opens(), 0);
}

TEST_F(WindowTest, CreationFailuresAreRaisedWithTheirMessages) {
    sys.SetDisplayModes({});
    try {
        Game->GraphicsCreate();
        // Reached only when nothing was thrown; without it a missing error would let the test
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No 3D Hardware Found (could not count graphics modes.)");
    }
    EXPECT_EQ(InitCheckpoint, 100);

    // With a mode to count, the second attempt gets past the first error and fails at the open
    // instead.
    sys.SetDisplayModes({{800, 600, 32, 60}});
    gfx.FailNextOpen("no window");
    try {
        Game->GraphicsCreate();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot create Windowed Mode at 800x600 60Hz");
    }
    EXPECT_EQ(InitCheckpoint, 28);
}

TEST_F(WindowTest, ToggleVSyncSavesAndChangesTheFlip) {
    Game->GraphicsCreate();
    // The first toggle must give 0, so this also relies on VSync being on after start-up.
    Game->ToggleVSync();
    EXPECT_EQ(Game->VSync, 0);
    EXPECT_EQ(FlipSync, 0);
    EXPECT_EQ(OptionLines()[12], "VSYNC=0");
    Game->ToggleVSync();
    EXPECT_EQ(FlipSync, 1);
}

}  // namespace
