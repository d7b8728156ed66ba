/*
 * Checks how platform events become key, character and mouse state, and how that state is read and
 * cleared. Outside polled mode, events are posted to a scripted input, and a pump moves them into
 * the key tables, the character ring and Game->Mouse, where the queries find them. In polled mode
 * the key queries ask the platform directly, without a pump. The last tests cover the waits, which
 * watch for input or a time limit while a fake clock moves on.
 */
#include "shell_fixture.h"

namespace {

class InputLayerTest : public ShellTest {
protected:
    // One call handles the whole queue, so several posted events count as arriving together.
    void Pump() { Game->DoPeekEvent(); }
    void Type(int character) { input.Post({platform::EventKind::KeyChar, character, 0, 0}); }
};

TEST_F(InputLayerTest, CodesOutsideTheTablesReadAsNoKey) {
    // Slot 0 is set on purpose: a bad code that was mapped to it would read 1 in the loop or clear
    // it before the last check.
    KeyTableSetHit(0, 1);
    const int codes[] = {-1, -5, 256, 1000};
    for (int code : codes) {
        KeyTablePress(code);  // changes nothing
        EXPECT_EQ(InputKeyHit(code), 0) << code;
        EXPECT_EQ(InputKeyDown(code), 0) << code;
    }
    EXPECT_EQ(InputKeyHit(0), 1);
}

TEST_F(InputLayerTest, EventsForCodesOutsideTheTablesAreIgnored) {
    Press(-3);
    Press(300);
    Pump();
    EXPECT_EQ(InputFirstKeyHit(), -1);
}

// The two scans look for keys with a single press and pass over this one. InputKeyHit still
// reports it, as 1 and not 2, and clears it.
TEST_F(InputLayerTest, DoublePressGivesOneHitAndNoFirstKeyHit) {
    Press(65);
    Release(65);
    Press(65);
    Pump();
    EXPECT_EQ(InputFirstKeyHit(), -1);
    EXPECT_EQ(InputAnyKeyHit(), 0);
    EXPECT_EQ(InputKeyHit(65), 1);
    EXPECT_EQ(InputKeyHit(65), 0);
}

// The lowest code wins, not the earliest press: 90 was posted first, yet 66 is returned.
TEST_F(InputLayerTest, FirstKeyHitIsTheLowestSinglePress) {
    Press(90);
    Press(66);
    Pump();
    EXPECT_EQ(InputFirstKeyHit(), 66);
    EXPECT_EQ(InputAnyKeyHit(), 1);
    EXPECT_EQ(InputKeyHit(66), 1);  // the queries above consumed nothing
}

TEST_F(InputLayerTest, HeldStateFollowsDownAndUp) {
    Press(70);
    Pump();
    EXPECT_EQ(InputKeyDown(70), 1);
    Release(70);
    Pump();
    EXPECT_EQ(InputKeyDown(70), 0);
    EXPECT_EQ(InputKeyHit(70), 1);  // the press is still pending
}

TEST_F(InputLayerTest, AutoRepeatAddsNothing) {
    Press(70);
    input.Post({platform::EventKind::KeyRepeat, 70, 0, 0});
    input.Post({platform::EventKind::KeyRepeat, 70, 0, 0});
    Pump();
    EXPECT_EQ(KeyHitFlags[70], 1);
}

TEST_F(InputLayerTest, LeftThenRightPressInOnePump) {
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    input.Post({platform::EventKind::MouseDown, 2, 0, 0});
    Pump();
    auto& m = *Game->Mouse;
    // Each press replaces the clicks of the one before it, so only the right click is left and mh
    // is 1. Held buttons add up instead, which makes mb 2.
    EXPECT_EQ(m.h1, 0);
    EXPECT_EQ(m.h2, 1);
    EXPECT_EQ(m.mh, 1);
    EXPECT_EQ(m.b1, 1);
    EXPECT_EQ(m.b2, 1);
    EXPECT_EQ(m.mb, 2);
    input.Post({platform::EventKind::MouseUp, 1, 0, 0});
    Pump();
    EXPECT_EQ(m.b1, 0);
    EXPECT_EQ(m.mh, 1);  // releases leave the clicks
}

TEST_F(InputLayerTest, PointerMovesAndWheelTurns) {
    input.Post({platform::EventKind::MouseMove, 0, 120, 340});
    input.Post({platform::EventKind::MouseWheel, 2, 0, 0});
    input.Post({platform::EventKind::MouseWheel, -1, 0, 0});
    input.Post({platform::EventKind::MouseDown, 7, 0, 0});  // no such button
    Pump();
    auto& m = *Game->Mouse;
    EXPECT_EQ(m.x, 120);
    EXPECT_EQ(m.y, 340);
    // Wheel turns add up: 2 and then -1 leave 1.
    EXPECT_EQ(m.z, 1);
    EXPECT_EQ(m.mb, 0);
}

TEST_F(InputLayerTest, RingKeepsTheFirst256Characters) {
    // The codes run from 1 to 200 and are never 0, because 0 is what an empty ring returns. When
    // the ring is full, new characters are dropped and the old ones kept, so the last 44 of the
    // 300 are lost.
    for (int i = 0; i < 300; ++i) Type(1 + i % 200);
    Pump();
    for (int i = 0; i < 256; ++i) ASSERT_EQ(InputGetChar(), 1 + i % 200) << i;
    EXPECT_EQ(InputGetChar(), 0);
}

TEST_F(InputLayerTest, RingWrapsAroundItsSlots) {
    // Three rounds pass 600 characters through 256 slots, so the positions must wrap. Reading each
    // round out first keeps the ring from filling up.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) Type('a' + i % 26);
        Pump();
        for (int i = 0; i < 200; ++i) ASSERT_EQ(InputGetChar(), 'a' + i % 26);
    }
    EXPECT_EQ(InputGetChar(), 0);
}

TEST_F(InputLayerTest, FlushClearsTablesRingAndClicks) {
    Press(65);
    Type('q');
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    Pump();
    InputFlushAll();
    EXPECT_EQ(InputKeyHit(65), 0);
    EXPECT_EQ(InputKeyDown(65), 0);
    EXPECT_EQ(InputGetChar(), 0);
    EXPECT_EQ(Game->Mouse->mh, 0);
    EXPECT_EQ(Game->Mouse->b1, 0);
}

TEST_F(InputLayerTest, AnyKeyHitConsumesOneHit) {
    Press(40);
    Press(50);
    Pump();
    EXPECT_EQ(AnyKeyHit(), 1);
    // The hit on the lower code, 40, is the one consumed.
    EXPECT_EQ(InputKeyHit(40), 0);
    EXPECT_EQ(InputKeyHit(50), 1);
    EXPECT_EQ(AnyKeyHit(), 0);
}

TEST_F(InputLayerTest, PolledModeAnswersFromThePlatform) {
    EnterPolledInput();
    Press(65);
    EXPECT_EQ(InputKeyDown(65), 1);
    EXPECT_EQ(InputKeyHit(65), 1);
    EXPECT_EQ(InputKeyHit(65), 0);
    LeavePolledInput();
}

// A flush in polled mode is aimed at the platform's keys. Hits and characters the framework had
// already stored must outlast both the flush and the change of mode.
TEST_F(InputLayerTest, FlushInPolledModeLeavesTheFrameworkTables) {
    KeyTableSetHit(65, 1);
    CharRingPush('z');
    EnterPolledInput();
    InputFlushKeys();
    LeavePolledInput();
    EXPECT_EQ(InputKeyHit(65), 1);
    EXPECT_EQ(InputGetChar(), 'z');
}

// Input that arrives during polled mode must not reach the tables afterwards, or a key already
// dealt with would act again on the next pump.
TEST_F(InputLayerTest, LeavingPolledModeDiscardsWhatPiledUp) {
    EnterPolledInput();
    Press(65);
    Type('k');
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    LeavePolledInput();
    Pump();
    EXPECT_EQ(InputKeyHit(65), 0);
    EXPECT_EQ(InputGetChar(), 0);
    EXPECT_EQ(Game->Mouse->mh, 0);
}

// No pump is needed, since the buttons are read from the platform. Reading consumes the hits, so
// the second call gives 0.
TEST_F(InputLayerTest, MouseHitCountReadsAllThreeButtons) {
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    input.Post({platform::EventKind::MouseDown, 3, 0, 0});
    EXPECT_EQ(MouseHitCount(), 2);
    EXPECT_EQ(MouseHitCount(), 0);
}

TEST_F(InputLayerTest, AnyMouseHitStopsAtTheFirstButton) {
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    input.Post({platform::EventKind::MouseDown, 2, 0, 0});
    EXPECT_EQ(AnyMouseHit(), 1);
    EXPECT_EQ(input.MouseHit(2), 1);  // left for the next reader
}

TEST_F(InputLayerTest, SuspendAndResumeEventsSetTheFlag) {
    input.Post({platform::EventKind::AppSuspend, 0, 0, 0});
    Pump();
    EXPECT_EQ(Game->SuspendedEvent, 1);
    input.Post({platform::EventKind::AppResume, 0, 0, 0});
    Pump();
    EXPECT_EQ(Game->SuspendedEvent, 0);
    input.Post({platform::EventKind::AppTerminate, 0, 0, 0});
    Pump();
    EXPECT_EQ(Game->TerminatedEvent, 1);
}

// An input whose key arrives from the system after a few polls, as a player's would.
class KeyAfterPolls : public ScriptedInput {
public:
    int polls = 0;
    int key_at = 3;
    void PollSystem() override {
        // An exact match posts the events once; setting polls back to 0 arms them again for
        // another wait.
        if (++polls == key_at) {
            Post({platform::EventKind::AppSuspend, 0, 0, 0});
            Post({platform::EventKind::KeyDown, platform::KEY_SPACE, 0, 0});
        }
    }
};

TEST_F(InputLayerTest, WaitsEndOnAKeyOutsidePolledModeWithoutSpinning) {
    KeyAfterPolls late;
    platform::SetInput(&late);
    clock.now = 0;
    WaitForKeyOrMouse();
    EXPECT_EQ(late.polls, 3);
    EXPECT_GE(clock.now, 2) << "the wait sleeps between its looks";
    EXPECT_EQ(InputKeyHit(platform::KEY_SPACE), 0) << "the key that ended the wait stays there";
    EXPECT_EQ(Game->SuspendedEvent, 1) << "window events met while waiting are kept";

    late.polls = 0;
    EXPECT_EQ(WaitForKeyOrMouseTimed(1000.0f), -1);
    EXPECT_EQ(late.polls, 3);
    // The platform holds a plain pointer to the local input, so it must be set back before that
    // object goes out of scope.
    platform::SetInput(&input);
}

TEST_F(InputLayerTest, TimedWaitEndsOnAKeyOrTheClock) {
    clock.now = 0;
    // Returns 0 when time runs out and -1 when a key or button ends the wait. The clock passes 20
    // only because the wait itself sleeps.
    EXPECT_EQ(WaitForKeyOrMouseTimed(20.0f), 0);
    EXPECT_GT(clock.now, 20);
    KeyTableSetHit(65, 1);
    EXPECT_EQ(WaitForKeyOrMouseTimed(20.0f), -1);
}

}  // namespace
