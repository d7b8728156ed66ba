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
//                                   or none; win while the money won is shown), followed by the
//                                   buttons of that box
//   title none                      the title with nothing open over it
//   title question                  the title's quit question, followed by its buttons
//   title name                      the first player's name asked, followed by its buttons
//   title heroine                   the heroine's name asked, followed by its buttons
//   title players                   the title's player list, followed by its buttons; with
//                                   "question", "message" or "name" after it, the list's own
//                                   delete question, message or new player's name
//   game board                      the craft puzzle's board in play, followed by
//   tile <k> x y hx hy r            each tile still movable: its centre, the centre of its
//                                   home and its turn in degrees
//   game board                      the memory board or the word game in play (the craft
//                                   puzzle's board lists its tiles, see above)
//   game pause                      the memory board's pause panel, followed by its buttons
//   game question                   a mini-game's quit question, followed by its buttons
//   game exit                       a mini-game's Escape question, followed by its buttons
//   game results                    a mini-game's results (the word game's dialog, the craft
//                                   puzzle's finished board, the memory board's finish),
//                                   followed by the buttons that leave
// and, each time the screen comes to rest (no fade, nothing drawn differently for a few frames,
// the hub's status display put away) and each time it moves again after that:
//   rest <frame>                    followed by each text the frame wrote, in drawing order:
//   text <font> r g b a x y w h <s> its font, colour (0-255) and alpha (0-1), the box its ink
//                                   covers on the screen (clipped to what is seen) and the text
//   moving <frame>                  something changed on the screen after a rest
// A page is named without its folder and ".dif"; spaces in names become "_".
#include <string>
#include <vector>

class TScreen;
struct TTextDrawn;

// The lines written when the screen is first shown.
std::string DescribeScreen(const TScreen& screen);
// The lines of how the screen waits for the player now; empty while it waits for nothing a run
// can act on (a fade, a page being left, or a screen without a state of its own).
std::string DescribeScreenState(const TScreen& screen);
enum class ScreenMotion {
    Moving,   // the screen moves something that may pause for a few frames between its steps
    Settled,  // at rest once its frames stop changing
    Pulsing,  // at rest as a player sees it, though a pulse keeps changing its frames
};
// How the screen itself moves: the hub's status display (still while it waits for a box over
// the hub to close) and its win.
ScreenMotion ScreenSettled(const TScreen& screen);
// The "text" lines of a frame's texts: shadows, invisible texts and texts wholly outside what is
// seen are left out.
std::string DescribeTexts(const std::vector<TTextDrawn>& texts);
