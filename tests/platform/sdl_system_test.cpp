/*
 * Checks system services that need no visible window: reading memory figures from text, turning
 * one-byte game text into UTF-8, the refusals of the fake system, and the choice of an SDL video
 * driver. Most of it is plain calls with fixed input. The last test starts SDL's video subsystem
 * under changed environment variables, so there the variables must be set before SDL starts and
 * the driver asked about before SDL stops.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_system.h"

using namespace platform;

namespace {

TEST(MemInfo, ReadsTotalsAndAvailableMemory) {
    MemoryStatus m = sdl::ParseMemInfo(
        "MemTotal:        8000000 kB\nMemFree:  100 kB\nMemAvailable:    2000000 kB\n"
        "SwapTotal:       1000000 kB\nSwapFree:         500000 kB\n");
    EXPECT_EQ(m.total_physical, 8000000ull * 1024);
    EXPECT_EQ(m.available_physical, 2000000ull * 1024);
    // Virtual memory is physical memory plus swap: 8000000 + 1000000 kB in total, 2000000 + 500000
    // kB available.
    EXPECT_EQ(m.total_virtual, 9000000ull * 1024);
    EXPECT_EQ(m.available_virtual, 2500000ull * 1024);
    // The load is the share of physical memory in use: (8000000 - 2000000) / 8000000 is 75
    // percent.
    EXPECT_EQ(m.load_percent, 75);
}

TEST(MemInfo, OldKernelsWithoutAvailableAndGarbage) {
    MemoryStatus m = sdl::ParseMemInfo("MemTotal: 1000 kB\nMemFree: 250 kB\nnonsense\n");
    // Without a MemAvailable line, MemFree serves as the available amount.
    EXPECT_EQ(m.available_physical, 250ull * 1024);
    // An empty text gives no total to divide by, and the load must still come out as 0.
    EXPECT_EQ(sdl::ParseMemInfo("").load_percent, 0);
}

TEST(NotifierText, GameBytesBecomeUTF8) {
    EXPECT_EQ(sdl::BytesToUTF8("caf\xE9 \x93hi\x94 \x95"), "caf\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D \xE2\x80\xA2");
    // 0x81 has no character in Windows-1252, so a question mark takes its place.
    EXPECT_EQ(sdl::BytesToUTF8("\x81"), "?");
}

}  // namespace

#include "platform/fake/fake_system.h"

namespace {

TEST(WindowsOnlyServices, AnswerNotAvailable) {
    platform::fake::FakeSystem sys;
    platform::System& s = sys;
    EXPECT_FALSE(s.Direct3D7Available());
    EXPECT_EQ(s.DirectXRegistryVersion(), "");
    EXPECT_FALSE(s.SetProcessPriority(2, 1));
    std::uint64_t total = 7, available = 7;
    EXPECT_FALSE(s.VideoMemory(total, available));
    EXPECT_FALSE(s.SetDesktopWallpaper("/tmp/x.bmp"));
}

}  // namespace

#include <SDL2/SDL.h>

#include "platform/sdl/video_driver.h"
#include "tests/support/scoped_env.h"

namespace {

// A plain substring search would not do: "offscreens" contains the name but is a different entry.
TEST(VideoDriver, NamesADriverOnlyAsAWholeEntryOfTheList) {
    const struct {
        const char* list;
        bool names;
    } cases[] = {
        {"offscreen", true}, {"x11,offscreen", true}, {"offscreen,x11", true}, {"offscreens", false}, {"x11", false},
        {"", false},         {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sdl::NamesVideoDriver(c.list, "offscreen"), c.names) << (c.list ? c.list : "null");
}

// With no display SDL settles on a driver that shows nothing: the window is refused unless that
// driver was asked for by name.
TEST(VideoDriver, AHiddenDriverServesOnlyWhenAskedFor) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    for (const char* asked : {static_cast<const char*>(nullptr), "offscreen"}) {
        ScopedEnv driver("SDL_VIDEODRIVER", asked);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL returns null when no driver is running, and a std::string must not be built from
        // null. The name is copied before the subsystem is shut down.
        const std::string chosen = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        std::string error;
        const bool shows = sdl::VideoDriverShowsWindows(error);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The skip leaves the test at once, so it stands after SDL_QuitSubSystem to keep start and
        // stop paired.
        if (!asked && chosen != "offscreen" && chosen != "dummy") GTEST_SKIP() << "SDL chose " << chosen;
        EXPECT_EQ(shows, asked != nullptr) << chosen;
        EXPECT_EQ(error.empty(), asked != nullptr) << error;
    }
}

}  // namespace
