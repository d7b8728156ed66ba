/*
 * Checks that a scoped fake clock replaces the real one only for its scope, and that trace lines
 * reach an installed sink while stderr stays empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/fake/fake_clock.h"
#include "platform/trace.h"

namespace platform {
namespace {

TEST(Clock, FakeIsInstalledAndRemoved) {
    {
        ScopedFakeClock fake(500);
        EXPECT_EQ(GetClock().Millisecs(), 500);
        GetClock().Delay(40);  // a fake sleep only moves time on
        fake->Advance(10);
        EXPECT_EQ(GetClock().Millisecs(), 550);
    }
    // The real clock is back: it moves with real time.
    std::int64_t before = GetClock().Millisecs();
    GetClock().Delay(15);
    std::int64_t after = GetClock().Millisecs();
    EXPECT_GE(after - before, 15);
    // The wide upper limit leaves room for a busy machine while still catching a delay taken in
    // the wrong unit.
    EXPECT_LT(after - before, 1000);
}

TEST(Trace, SilentWithoutTheSwitchButSeenByASink) {
    // With the switch on, the empty stderr expected below could not hold.
    if (TraceEnabled()) GTEST_SKIP() << "QUILLMERE_TRACE is set for this run";
    std::vector<std::string> lines;
    SetTraceSink([&](const std::string& line) { lines.push_back(line); });
    testing::internal::CaptureStderr();
    Trace("Entering TMainScreen.Start()");
    std::string err = testing::internal::GetCapturedStderr();
    // The sink holds a reference to the local lines, so it has to be removed before the test
    // returns.
    SetTraceSink(nullptr);
    Trace("after the sink is gone");
    EXPECT_EQ(err, "");
    EXPECT_EQ(lines, std::vector<std::string>{"Entering TMainScreen.Start()"});
}

}  // namespace
}  // namespace platform
