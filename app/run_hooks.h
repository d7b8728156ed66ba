#pragma once
// Hooks for automated runs (tests and benchmarks), set through the environment:
//   QUILLMERE_FIRST_FRAME_FILE   receives the monotonic time of the first frame shown
//   QUILLMERE_QUIT_AFTER_FRAMES  ends the program cleanly after that many frames
//   QUILLMERE_STAGE_FILE         receives "<stage> <wall-clock ns>" at each start-up stage
//   QUILLMERE_FRAME_FILE         receives the wall-clock ns of every frame shown
//   QUILLMERE_SHOWCASE           see showcase_screen.h
// Without them nothing is written and nothing changes.

void ReadRunHooks();
// Notes the end of a start-up stage.
void MarkStage(const char* stage);
// Called after every frame of the main loop.
void AfterFrame();
