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
    EXPECT_EQ(m.total_virtual, 9000000ull * 1024);
    EXPECT_EQ(m.available_virtual, 2500000ull * 1024);
    EXPECT_EQ(m.load_percent, 75);
}

TEST(MemInfo, OldKernelsWithoutAvailableAndGarbage) {
    MemoryStatus m = sdl::ParseMemInfo("MemTotal: 1000 kB\nMemFree: 250 kB\nnonsense\n");
    EXPECT_EQ(m.available_physical, 250ull * 1024);
    EXPECT_EQ(sdl::ParseMemInfo("").load_percent, 0);
}

TEST(NotifierText, GameBytesBecomeUTF8) {
    EXPECT_EQ(sdl::BytesToUTF8("caf\xE9 \x93hi\x94 \x95"), "caf\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D \xE2\x80\xA2");
    EXPECT_EQ(sdl::BytesToUTF8("\x81"), "?");
}

}  // namespace
