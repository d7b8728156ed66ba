#pragma once
// Hooks for automated runs (tests and benchmarks), set through the environment:
//   QUILLMERE_FIRST_FRAME_FILE   receives the monotonic time of the first frame shown
//   QUILLMERE_QUIT_AFTER_FRAMES  ends the program cleanly after that many frames
//   QUILLMERE_STAGE_FILE         receives "<stage> <wall-clock ns>" at each start-up stage, up
//                                to "loading-confirmed" (the click on the finished loading
//                                screen) and "title-interactive" (the title's fade-in ended)
//   QUILLMERE_FRAME_FILE         receives a line for every frame shown: its wall-clock and
//                                process CPU ns, the fade and the screen's name, and where the
//                                time of a screen switch's frame went (see WriteFrame)
//   QUILLMERE_SHOWCASE           see showcase_screen.h
//   QUILLMERE_SCREEN_FILE        receives, each time another screen is shown, a line
//                                "screen <name>" and a line "button <NAME> x y w h" for each
//                                shown button of its menu (spaces in a name become "_"); then
//                                the story page played, the hub's open box, the title's
//                                question or player list and a mini-game's board, question or
//                                results, each time they change, and each time the screen
//                                comes to rest, with the texts it shows (see screen_report.h);
//                                the studio logo, drawn before the main loop, is "splash"
//   QUILLMERE_START_AT_HUB       when set, the finished loading screen leads to the hub rather
//                                than the title, with the player named in the options file
//   QUILLMERE_FIXED_RANDOM       when set, the random generator answers each draw with the next
//                                value of its range in turn (lo, lo + 1, ..., hi, lo, ...),
//                                counted afresh each time a screen loads, so a screen draws the
//                                same numbers on every run whatever came before it
// Without them nothing is written and nothing changes.

void ReadRunHooks();
// Notes the end of a start-up stage.
void MarkStage(const char* stage);
// Called once the data is loaded and the game object exists, before the main loop.
void AfterLoading();
// Called after every frame of the main loop.
void AfterFrame();
