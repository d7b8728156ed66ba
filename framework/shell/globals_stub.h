#pragma once
// Declarations owned by the shell core, used here until its headers are merged.
extern int ScreenWidth;
extern int ScreenHeight;
extern int FlipSync;
int EnterPolledInput();
int LeavePolledInput();
int InputFlushAll();
int AnyKeyHit();
int AnyMouseHit();
