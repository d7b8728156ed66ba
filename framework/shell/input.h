#pragma once
// The key and mouse layer every screen, dialog and widget reads. The event pump
// (TGame::DoPeekEvent) fills the tables once per tick; in polled mode the same functions answer
// from the platform's polled state instead.
#include <array>

#include "framework/base/polled_input.h"

constexpr int KEY_TABLE_SIZE = 256;

extern std::array<int, KEY_TABLE_SIZE> KeyHitFlags;
extern std::array<int, KEY_TABLE_SIZE> KeyDownFlags;
extern std::array<int, KEY_TABLE_SIZE> CharRing;
extern int CharRingRead;
extern int CharRingWrite;
extern int MouseOutsideWindow;

// Zeroes the tables and the ring (start-up).
void CreateKeyTables();

int InputKeyHit(int code);
int InputKeyDown(int code);
int InputGetChar();
int InputAnyKeyHit();
int InputFirstKeyHit();
int InputFlushKeys();
int InputFlushMouse();
int InputFlushAll();
int AnyKeyHit();
int AnyMouseHit();
int MouseHitCount();
int AnyKeyOrMouseHit();
int AnyMouseDown();
int MouseDownCount();
int WaitForKeyOrMouse();
int WaitForKeyOrMouseTimed(float ms);
int PollPointerInWindow();

// Table helpers used by the pump: codes outside 0..255 change nothing.
void KeyTablePress(int code);
void KeyTableRelease(int code);
// 1 when stored, 0 when the ring was full.
int CharRingPush(int character);
// Sets a hit count (the framework gives a hit back with it).
void KeyTableSetHit(int code, int count);
