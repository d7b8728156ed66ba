#pragma once
// What the screen file (QUILLMERE_SCREEN_FILE, see run_hooks.h) says about the screen shown, so
// that a run driven by real input knows where to click:
//   screen <name>                   each time another screen is shown, followed by
//   button <NAME> x y w h           each shown button of its menu (top-left corner and size)
// and, each time the way the screen waits for the player changes, one of
//   page <page> typing              a story page whose lines are still being written
//   page <page> choose              a story page waiting for a choice, followed by
//   choice <k> x y w h              each choice that can be picked: where it is written and hit
//   page <page> anywhere            a story page that a click anywhere moves on
//   page <page> question            the exit question over a story page, followed by its
//                                   buttons
//   hub <box> day <d> part <p>      the hub on day d at part p of the day, with `box` the one
//                                   taking input (question, message, receipt, mail, phone, menu
//                                   or none), followed by the buttons of that box
//   title question                  the title's quit question, followed by its buttons
//   title players                   the title's player list, followed by its buttons
//   game board                      the craft puzzle's board in play, followed by
//   tile <k> x y hx hy r            each tile still movable: its centre, the centre of its
//                                   home and its turn in degrees
//   game question                   a mini-game's quit question (the craft puzzle's), followed
//                                   by its buttons
//   game results                    a mini-game's results (the word game's dialog, the craft
//                                   puzzle's finished board), followed by the buttons that leave
// A page is named without its folder and ".dif"; spaces in names become "_".
#include <string>

class TScreen;

// The lines written when the screen is first shown.
std::string DescribeScreen(const TScreen& screen);
// The lines of how the screen waits for the player now; empty while it waits for nothing a run
// can act on (a fade, a page being left, or a screen without a state of its own).
std::string DescribeScreenState(const TScreen& screen);
