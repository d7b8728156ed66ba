/*
 * Checks the system services against fakes: version numbers turned into names, the desktop, cursor
 * and display modes, the game window's records, and the guard against a second copy. Questions
 * about the desktop and cursor are answered from the system fake, those about the window from the
 * graphics fake, so the shared fixture installs both and clears both global pointers afterwards.
 * The tables and the plain records need no fake. The guard's test uses a real lock and child
 * processes, because the guard may end the process that calls it.
 */
#include "framework/shell/windows_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_system.h"
#include "platform/system.h"
#include "tests/support/scoped_env.h"

namespace {

TEST(SystemNames, WindowsVersionTable) {
    const struct {
        int id, major, minor;
        std::string name;
    } cases[] = {
        {0, 3, 1, "Win32s"},     {1, 4, 0, "Windows 95"},    {1, 4, 10, "Windows 98"},  {1, 4, 90, "Windows ME"},
        {1, 4, 5, ""},           {2, 4, 0, "Windows NT"},    {2, 5, 0, "Windows 2000"}, {2, 5, 1, "Windows XP"},
        {2, 5, 2, "Windows NT"}, {2, 6, 1, "Windows Vista"}, {2, 10, 0, "Windows NT"},  {3, 1, 0, ""},
    };
    // The id picks the family, then major and minor the name. Unlisted numbers end differently by
    // family: 1 with 4.5 gives an empty name, while 2 with 5.2 or 10.0 falls back to "Windows NT".
    // An unknown id, such as 3, gives an empty name.
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsNameFromVersion(c.id, c.major, c.minor), c.name) << c.id << " " << c.major << "." << c.minor;
    }
}

TEST(SystemNames, DirectXVersionTable) {
    const struct {
        std::string registry, name;
    } cases[] = {{"4.02.0095", "1.0"},
                 {"4.07.00.0716", "7.0a"},
                 {"4.09.0000.0904", "9.0c"},
                 {"4.08.01.0810", "8.1"},
                 {"4.10", ""},
                 {"", ""}};
    // The strings differ in the number and width of their groups, as in "4.02.0095" and
    // "4.09.0000.0904". One that matches no known version, or an empty one, gives an empty name.
    for (const auto& c : cases) EXPECT_EQ(DirectXVersionName(c.registry), c.name) << c.registry;
}

TEST(SystemNames, LinuxAnswers) {
    platform::fake::FakeSystem sys;
    platform::SetSystem(&sys);
    EXPECT_NE(GetWindowsName(), "Windows XP");
    EXPECT_EQ(GetDirectXVersion(), "");
    EXPECT_EQ(HasDirectX7(), 1);  // an unknown version counts as new enough
    int total = 7, free = 8;
    EXPECT_EQ(GetVideoMemory(total, free), 0);
    // The fake is a local, so the global pointer is cleared before it goes out of scope.
    platform::SetSystem(nullptr);
}

class SystemServices : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetSystem(&sys);
        platform::SetGraphics(&gfx);
    }
    void TearDown() override {
        platform::SetSystem(nullptr);
        platform::SetGraphics(nullptr);
    }
    platform::fake::FakeSystem sys;
    platform::fake::FakeGraphics gfx;
};

TEST_F(SystemServices, DesktopSizeComesFromTheDesktopMode) {
    sys.SetDesktopMode({1280, 1024, 32, 60});
    int w = 0, h = 0;
    EXPECT_EQ(GetDesktopSize(w, h), 1);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
    // A mode without a size counts as no answer, reported as -1.
    sys.SetDesktopMode({0, 0, 0, 0});
    EXPECT_EQ(GetDesktopSize(w, h), -1);
}

TEST_F(SystemServices, CursorPointIsNullWhenUnknown) {
    sys.SetCursor(12, 34);
    auto point = GetCursorPoint();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->X, 12);
    EXPECT_EQ(point->Y, 34);
    // The last argument makes the position unknown. The answer is then null and not a point at 0,
    // 0, which is a real place on the screen.
    sys.SetCursor(0, 0, false);
    EXPECT_EQ(GetCursorPoint(), nullptr);
}

TEST_F(SystemServices, GraphicsModeMustMatchAllFourValues) {
    sys.SetDisplayModes({{800, 600, 16, 60}, {1024, 768, 32, 75}});
    EXPECT_EQ(GraphicsModeAvailable(800, 600, 16, 60), 1);
    // This request differs from a listed mode in colour depth alone, and the next one in refresh
    // rate alone.
    EXPECT_EQ(GraphicsModeAvailable(800, 600, 32, 60), 0);
    EXPECT_EQ(GraphicsModeAvailable(1024, 768, 32, 60), 0);
}

TEST_F(SystemServices, WindowRecordsFollowTheOpenWindow) {
    EXPECT_EQ(GetActiveWindow(), 0);
    // With no window open the handle is 0, but a record still comes back with its size filled in.
    EXPECT_EQ(GetActiveWindowInfo()->cbSize, 60u);
    EXPECT_EQ(IsWindowActive(GetActiveWindow()), 0);
    std::string error;
    gfx.Open(platform::WindowSettings{}, error);
    EXPECT_EQ(GetActiveWindow(), 1);
    auto rect = GetActiveWindowRect();
    // The default settings open an 800 by 600 window; the record holds edges, so the size is their
    // difference.
    EXPECT_EQ(rect->R - rect->L, 800);
    EXPECT_EQ(rect->B - rect->T, 600);
    gfx.SetFocus(true);
    EXPECT_EQ(IsWindowActive(GetActiveWindow()), 1);
    gfx.SetFocus(false);
    EXPECT_EQ(IsWindowActive(GetActiveWindow()), 0);
}

TEST_F(SystemServices, MinimiseWindowMinimisesOnlyTheOpenGameWindow) {
    EXPECT_EQ(MinimiseWindow(1), 0);
    EXPECT_EQ(gfx.Count("Minimise"), 0) << "no window is open";
    std::string error;
    gfx.Open(platform::WindowSettings{}, error);
    // A window is open now, but its handle is 1, so 7 names some other window and must be left
    // alone.
    MinimiseWindow(7);
    EXPECT_EQ(gfx.Count("Minimise"), 0) << "not the game's window";
    MinimiseWindow(GetActiveWindow());
    EXPECT_EQ(gfx.Count("Minimise"), 1);
}

TEST(SystemRecords, DefaultsAndSorting) {
    // The memory record fills in its own size when it is made; the other two start at 0.
    EXPECT_EQ(TMemoryStatus().dwLength, 32u);
    EXPECT_EQ(TWindowInfo().cbSize, 0u);
    EXPECT_EQ(TOSVersionInfoEx().dwOSVersionInfoSize, 0u);
    auto p = NewPoint();
    p->Set(3, 4);
    EXPECT_EQ(p->X + p->Y, 7);
    std::vector<int> values = {3, 1, 2};
    // 1 sorts upwards and 0 downwards, in place.
    SortArray(values, 1);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    SortArray(values, 0);
    EXPECT_EQ(values, (std::vector<int>{3, 2, 1}));
}

TEST(SingleInstance, ASecondCopyEndsSilently) {
    // The fast style runs the statement straight after the fork. The threadsafe style would run
    // this test again from its start in the child, where Acquire would fail against the lock the
    // parent holds.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string name = "quillmere-guard-test";
    TempDir folder("guard-test");
    platform::InstanceLock first;
    ASSERT_TRUE(first.Acquire(name, folder.Path()));
    // The lock is held here, so the guard must end the child with code 0; the pattern "^$" also
    // demands that nothing was written to standard error.
    EXPECT_EXIT(
        {
            SingleInstanceGuard(name, folder.Path());
            // Reached only when the guard let a second copy through. The forked child ends
            // without the process's clean-up, which would wait for threads it does not have.
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(0), "^$");
    // With the lock given up, the same name and folder let the child pass the guard and reach its
    // own exit with 5, which shows that the held lock was what stopped the first child.
    first.Release();
    EXPECT_EXIT(
        {
            SingleInstanceGuard(name, folder.Path());
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(5), "");
}

}  // namespace
