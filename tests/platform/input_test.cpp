/*
 * Checks both views of the input layer through a fake device: the event queue, read with PeekEvent
 * and PopEvent, and the polled state, read with calls such as KeyHit and MouseX. One Post feeds
 * both, whereas scripted events wait until PollSystem delivers them. Except for the last test,
 * which swaps the global input, each test builds its own FakeInput, so no state carries over.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_input.h"
#include "platform/keycodes.h"

using namespace platform;

namespace {

Event Key(EventKind kind, int code) { return {kind, code, 0, 0}; }

TEST(InputQueue, HoldsAtMost256EventsAndDropsLaterOnes) {
    fake::FakeInput in;
    // x numbers the events 0 to 299, so finding 0 at the front shows that the overflow discards
    // new events and keeps the oldest.
    for (int i = 0; i < 300; ++i) in.Post({EventKind::MouseMove, 0, i, 0});
    EXPECT_EQ(in.QueueSize(), Input::kQueueCapacity);
    Event e;
    ASSERT_TRUE(in.PopEvent(e));
    EXPECT_EQ(e.x, 0);
    // The polled view still saw the last move even though its event was dropped.
    EXPECT_EQ(in.MouseX(), 299);
}

TEST(InputQueue, PeekLeavesTheEventAndPopTakesIt) {
    fake::FakeInput in;
    Event e;
    EXPECT_FALSE(in.PeekEvent(e));
    in.Post(Key(EventKind::KeyDown, KEY_A));
    ASSERT_TRUE(in.PeekEvent(e));
    EXPECT_EQ(in.QueueSize(), 1u);
    ASSERT_TRUE(in.PopEvent(e));
    EXPECT_EQ(e.kind, EventKind::KeyDown);
    EXPECT_EQ(e.data, KEY_A);
    EXPECT_FALSE(in.PopEvent(e));
}

TEST(InputPolled, KeyHitCountsPressesAndIsClearedWhenRead) {
    fake::FakeInput in;
    in.Post(Key(EventKind::KeyDown, KEY_SPACE));
    in.Post(Key(EventKind::KeyUp, KEY_SPACE));
    in.Post(Key(EventKind::KeyDown, KEY_SPACE));
    EXPECT_EQ(in.KeyDown(KEY_SPACE), 1);
    EXPECT_EQ(in.KeyHit(KEY_SPACE), 2);
    EXPECT_EQ(in.KeyHit(KEY_SPACE), 0);
}

TEST(InputPolled, AutoRepeatAddsNoHitButIsQueued) {
    fake::FakeInput in;
    in.Post(Key(EventKind::KeyDown, KEY_LEFT));
    for (int i = 0; i < 5; ++i) in.Post(Key(EventKind::KeyRepeat, KEY_LEFT));
    EXPECT_EQ(in.KeyHit(KEY_LEFT), 1);
    EXPECT_EQ(in.KeyDown(KEY_LEFT), 1);
    // One KeyDown plus five repeats gives six queued events, against a single hit.
    EXPECT_EQ(in.QueueSize(), 6u);
}

TEST(InputPolled, CodesAndButtonsOutsideTheTablesReadZero) {
    fake::FakeInput in;
    // Codes outside the tables must be harmless both when posted and when read, so the same 300 is
    // used for each.
    in.Post(Key(EventKind::KeyDown, 300));
    in.Post(Key(EventKind::KeyDown, -1));
    in.Post({EventKind::MouseDown, 7, 0, 0});
    EXPECT_EQ(in.KeyHit(-1), 0);
    EXPECT_EQ(in.KeyDown(-5), 0);
    EXPECT_EQ(in.KeyHit(300), 0);
    EXPECT_EQ(in.MouseHit(7), 0);
    EXPECT_EQ(in.MouseDown(0), 0);
}

TEST(InputPolled, TypedCharactersComeOutInOrderUpTo256) {
    fake::FakeInput in;
    // Starting at 1 keeps every character nonzero, because GetChar returns 0 for an empty buffer.
    // The last 44 of the 300 are dropped.
    for (int i = 0; i < 300; ++i) in.Post({EventKind::KeyChar, 1 + i % 200, 0, 0});
    for (int i = 0; i < 256; ++i) ASSERT_EQ(in.GetChar(), 1 + i % 200) << i;
    EXPECT_EQ(in.GetChar(), 0);
}

TEST(InputPolled, MouseButtonsPositionAndWheel) {
    fake::FakeInput in;
    in.ScriptClick(2, 40, 50);
    in.Script({EventKind::MouseWheel, 3, 0, 0});
    in.Script({EventKind::MouseWheel, -1, 0, 0});
    in.PollSystem();
    EXPECT_EQ(in.MouseX(), 40);
    EXPECT_EQ(in.MouseY(), 50);
    // Wheel steps add up: 3 and -1 leave 2.
    EXPECT_EQ(in.MouseZ(), 2);
    EXPECT_EQ(in.MouseDown(2), 0);
    EXPECT_EQ(in.MouseHit(2), 1);
    EXPECT_EQ(in.MouseHit(2), 0);
}

TEST(InputPolled, SwitchingPolledModeClearsKeysAndMouse) {
    fake::FakeInput in;
    in.Post(Key(EventKind::KeyDown, KEY_ESCAPE));
    in.Post({EventKind::KeyChar, 27, 0, 0});
    in.Post({EventKind::MouseDown, 1, 0, 0});
    // No KeyUp or button release was posted, so the zeros below come from the switch alone.
    in.EnablePolledInput(true);
    EXPECT_TRUE(in.PolledInputEnabled());
    EXPECT_EQ(in.KeyHit(KEY_ESCAPE), 0);
    EXPECT_EQ(in.KeyDown(KEY_ESCAPE), 0);
    EXPECT_EQ(in.GetChar(), 0);
    EXPECT_EQ(in.MouseHit(1), 0);
    EXPECT_EQ(in.MouseDown(1), 0);
}

TEST(FakeInput, ScriptedEventsArriveOnlyAtThePoll) {
    fake::FakeInput in;
    in.ScriptKeyPress(KEY_RETURN);
    in.ScriptText("hi");
    EXPECT_EQ(in.QueueSize(), 0u);
    EXPECT_EQ(in.KeyHit(KEY_RETURN), 0);
    in.PollSystem();
    EXPECT_EQ(in.QueueSize(), 4u);
    EXPECT_EQ(in.KeyHit(KEY_RETURN), 1);
    EXPECT_EQ(in.GetChar(), 'h');
    EXPECT_EQ(in.GetChar(), 'i');
    EXPECT_EQ(in.Polls(), 1);
}

TEST(InputGlobal, DefaultsToAFakeAndCanBeReplaced) {
    Input& builtin = GetInput();
    fake::FakeInput mine;
    SetInput(&mine);
    EXPECT_EQ(&GetInput(), &mine);
    // Null brings back the built-in input. It also has to happen before mine is destroyed, or the
    // global would keep pointing at a dead object.
    SetInput(nullptr);
    EXPECT_EQ(&GetInput(), &builtin);
}

}  // namespace
