/*
 * Answers which keys and mouse buttons were pressed or are held, and owns the tables the event
 * pump fills. KeyDownFlags follows the state of a key, KeyHitFlags counts presses until they are
 * read, and CharRing queues typed characters in order. With PolledInputMode set, InputKeyHit,
 * InputKeyDown, InputGetChar and the flushes go to the platform instead, while the mouse button
 * queries ask the platform in both modes. The waits block their caller, so they pump input
 * themselves.
 */
#include "framework/shell/input.h"

#include "framework/shell/game.h"
#include "platform/clock.h"
#include "platform/input.h"

std::array<int, KEY_TABLE_SIZE> KeyHitFlags{};
std::array<int, KEY_TABLE_SIZE> KeyDownFlags{};
std::array<int, KEY_TABLE_SIZE> CharRing{};
int CharRingRead = 0;
int CharRingWrite = 0;
int MouseOutsideWindow = 0;

namespace {

bool ValidCode(int code) { return code >= 0 && code < KEY_TABLE_SIZE; }

platform::Input& In() { return platform::GetInput(); }

// How long the waits below sleep between two looks at the input, so they do not spin a core.
constexpr int kWaitPollMs = 1;

// One look at new input for the waits: outside polled mode the game's own event pump fills the
// key tables (so a key can end the wait, and a close request is kept for the main loop); in
// polled mode the platform answers directly.
void PumpForWait() {
    if (PolledInputMode == 0 && Game) {
        Game->DoPeekEvent();
    } else {
        In().PollSystem();
    }
}

}  // namespace

void CreateKeyTables() {
    KeyHitFlags.fill(0);
    KeyDownFlags.fill(0);
    CharRing.fill(0);
    CharRingRead = 0;
    CharRingWrite = 0;
}

// A release leaves the hit count alone, so a key that went down and up between two reads is still
// reported.
void KeyTablePress(int code) {
    if (!ValidCode(code)) return;
    KeyDownFlags[code] = 1;
    KeyHitFlags[code] += 1;
}

void KeyTableRelease(int code) {
    if (!ValidCode(code)) return;
    KeyDownFlags[code] = 0;
}

void KeyTableSetHit(int code, int count) {
    if (ValidCode(code)) KeyHitFlags[code] = count;
}

// Both counters run on until a flush and the mask picks the slot: a write counter of 300 means
// slot 300 & 255 = 44. Their difference is the fill, so 256 is full and 0 is empty. The mask works
// only while KEY_TABLE_SIZE is a power of two.
int CharRingPush(int character) {
    if (CharRingWrite - CharRingRead >= KEY_TABLE_SIZE) return 0;
    CharRing[CharRingWrite & (KEY_TABLE_SIZE - 1)] = character;
    CharRingWrite += 1;
    return 1;
}

int InputKeyHit(int code) {
    if (!ValidCode(code)) return 0;
    if (PolledInputMode) return In().KeyHit(code);
    // One read takes all the presses counted so far: three presses before the call give a single
    // 1.
    if (KeyHitFlags[code] != 0) {
        KeyHitFlags[code] = 0;
        return 1;
    }
    return 0;
}

int InputKeyDown(int code) {
    if (!ValidCode(code)) return 0;
    if (PolledInputMode) return In().KeyDown(code);
    return KeyDownFlags[code];
}

int InputGetChar() {
    if (PolledInputMode) return In().GetChar();
    if (CharRingRead == CharRingWrite) return 0;
    const int character = CharRing[CharRingRead & (KEY_TABLE_SIZE - 1)];
    CharRingRead += 1;
    return character;
}

int InputAnyKeyHit() {
    for (int code = 0; code < KEY_TABLE_SIZE; ++code) {
        if (KeyHitFlags[code] == 1) return 1;
    }
    return 0;
}

int InputFirstKeyHit() {
    for (int code = 0; code < KEY_TABLE_SIZE; ++code) {
        if (KeyHitFlags[code] == 1) return code;
    }
    return -1;
}

int InputFlushKeys() {
    if (PolledInputMode) {
        In().FlushKeys();
        return 0;
    }
    KeyHitFlags.fill(0);
    KeyDownFlags.fill(0);
    CharRingRead = 0;
    CharRingWrite = 0;
    return 0;
}

int InputFlushMouse() {
    if (PolledInputMode) {
        In().FlushMouse();
        return 0;
    }
    if (Game) Game->Mouse->ClearButtons();
    return 0;
}

int InputFlushAll() {
    InputFlushKeys();
    InputFlushMouse();
    return 0;
}

// Outside polled mode this uses up the hit it finds, that of the lowest code, and leaves the
// others; InputAnyKeyHit looks without taking.
int AnyKeyHit() {
    for (int code = 0; code < KEY_TABLE_SIZE; ++code) {
        if (InputKeyHit(code)) return 1;
    }
    return 0;
}

int AnyMouseHit() {
    for (int button = 1; button <= 3; ++button) {
        if (In().MouseHit(button) != 0) return 1;
    }
    return 0;
}

int MouseHitCount() {
    int total = 0;
    for (int button = 1; button <= 3; ++button) total += In().MouseHit(button);
    return total;
}

int AnyKeyOrMouseHit() { return AnyKeyHit() || AnyMouseHit() ? 1 : 0; }

int AnyMouseDown() {
    for (int button = 1; button <= 3; ++button) {
        if (In().MouseDown(button) != 0) return 1;
    }
    return 0;
}

int MouseDownCount() {
    int total = 0;
    for (int button = 1; button <= 3; ++button) total += In().MouseDown(button);
    return total;
}

int WaitForKeyOrMouse() {
    // Flushed before, so that an old key press does not end the wait, and again after it, so that
    // the key that ended it is not read by the next screen.
    InputFlushAll();
    while (!AnyKeyHit() && !AnyMouseHit()) {
        PumpForWait();
        platform::GetClock().Delay(kWaitPollMs);
    }
    InputFlushAll();
    return 0;
}

// Returns -1 for input and 0 when the time runs out. Nothing is flushed first, so a key hit not
// yet read ends the wait at once.
int WaitForKeyOrMouseTimed(float ms) {
    auto& clock = platform::GetClock();
    const auto start = clock.Millisecs();
    while (static_cast<float>(clock.Millisecs() - start) <= ms) {
        if (MouseHitCount() != 0 || AnyKeyHit() != 0) return -1;
        PumpForWait();
        clock.Delay(kWaitPollMs);
    }
    return 0;
}

// Takes at most one event a call. The answer is left in MouseOutsideWindow; the return value is 0
// either way.
int PollPointerInWindow() {
    platform::Event event;
    if (!In().PopEvent(event)) return 0;
    if (event.kind == platform::EventKind::MouseLeave) {
        In().ShowSystemPointer(true);
        MouseOutsideWindow = 1;
    } else if (event.kind == platform::EventKind::MouseEnter) {
        In().ShowSystemPointer(false);
        MouseOutsideWindow = 0;
    }
    return 0;
}
