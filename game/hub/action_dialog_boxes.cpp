// The small boxes of the action dialog: the generic box (stepping out, the mini-games' finish
// boxes), the rest menu, the mini-game menu, the task menu and the memory match's closing box.
#include <array>
#include <string_view>

#include "framework/base/color.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"

namespace {

constexpr const char* MENU_CLICK = "buttonclick";
// Added to a picture's name to get the picture shown under the pointer, so a button picture passed
// to these boxes needs a twin: "button_ok" goes with "button_ok_mo". The close button is the
// exception and names both of its pictures outright.
constexpr const char* MOUSE_OVER = "_mo";
constexpr const char* CLOSE_NAME = "Close Dialog";
constexpr const char* CLOSE_PICTURE = "close_text_dark";
constexpr const char* CLOSE_MOUSE_OVER = "close_text_light";
constexpr int TRANSITION_MS = 300;

// Box positions (top-left corners) and menu positions.
constexpr float GENERIC_X = 442, GENERIC_Y = 8;
constexpr float PAGE_X = 402, PAGE_Y = 25;
constexpr float MENU_X = 642, MENU_Y = 257;

// The generic box's buttons: the first, then each further one lower down.
constexpr float GENERIC_BUTTON_X = 530;
constexpr float GENERIC_FIRST_Y = 330;
// Equals GENERIC_FIRST_Y + GENERIC_GAP; the button's own height is added on top in Create. Change
// one of the three figures alone and the buttons are no longer evenly spaced.
constexpr float GENERIC_SECOND_Y = 355;
constexpr float GENERIC_GAP = 25;
constexpr float FINISH_X = 315, FINISH_Y = 430;
constexpr float PRIZE_X = 411, PRIZE_Y = 427;
constexpr float EXIT_X = 704, EXIT_Y = 494;
constexpr const char* EXIT_PICTURE = "button_exit";

// The rest menu's three buttons one under the other.
constexpr float REST_X = 500;
constexpr float REST_FIRST_Y = 315;
// REST_FIRST_Y + REST_GAP, again without the button's height. With buttons 40 high the column
// stands at 315, 330 + 40 = 370 and 315 + 2 * (40 + 15) = 425.
constexpr float REST_SECOND_Y = 330;
constexpr float REST_GAP = 15;
constexpr float CLOSE_X = 549, CLOSE_Y = 520;

// A button's name and place in a fixed menu. The view points at a string literal, which lives as
// long as the program; do not fill it from a temporary string.
struct NamedButton {
    std::string_view name;
    float x, y;
};
constexpr const char* SMALL_PLAY = "button_small_play";
constexpr std::array<NamedButton, 3> MINI_GAMES = {{
    {"PLAY MEMMATCH", 423, 196},
    {"PLAY TILESWAP", 606, 351},
    {"PLAY WORDGAME", 422, 505},
}};
constexpr float MINI_GAME_CLOSE_X = 545, MINI_GAME_CLOSE_Y = 555;
constexpr const char* OK_PICTURE = "button_ok";
constexpr std::array<NamedButton, 3> TASK_MENU = {{
    {"Look for Jobs", 553, 116},
    {"Work on Job", 445, 275},
    {"Check Personal Projects", 556, 444},
}};

std::shared_ptr<TActionDialog> NewBox() { return std::make_shared<TActionDialog>(); }

}  // namespace

// Kind 0 is the generic box, with its own place on the screen, an exit button and one fixed column
// of buttons. Any other kind is a finish box: the background goes to 0, 0 and the first button
// moves. Of the prize only its being empty or not matters here, and only for a finish box.
std::shared_ptr<TActionDialog> TActionDialog::Create(const std::string& background, const std::string& button1,
                                                     const std::string& button2, const std::string& button3, int kind,
                                                     const std::string& prize) {
    auto box = NewBox();
    const bool generic = kind == 0;
    box->InitBox(background, generic ? GENERIC_X : 0, generic ? GENERIC_Y : 0);
    box->Menu = TMenu::Create("", MENU_CLICK, MENU_X, MENU_Y, 0);
    float firstX = GENERIC_BUTTON_X, firstY = GENERIC_FIRST_Y;
    if (!generic) {
        // A finish box without a prize has its button at 315, 430; with one, at 411, 427.
        firstX = prize.empty() ? FINISH_X : PRIZE_X;
        firstY = prize.empty() ? FINISH_Y : PRIZE_Y;
    }
    // Unlike the other two, the first button is added without a test for an empty name, so the
    // caller has to give it.
    box->AddButton(button1, button1 + MOUSE_OVER, "", firstX, firstY);
    if (!button2.empty()) {
        // Added at y 0 first, because the place depends on the height, which is read from the
        // button once it exists.
        auto second = box->AddButton(button2, button2 + MOUSE_OVER, "", GENERIC_BUTTON_X, 0);
        second->y = GENERIC_SECOND_Y + static_cast<float>(second->h);
    }
    if (!button3.empty()) {
        auto third = box->AddButton(button3, button3 + MOUSE_OVER, "", GENERIC_BUTTON_X, 0);
        // Reckoned from the first button and the third's own height, not from the second. With
        // pictures 40 high the three stand at 330, 355 + 40 = 395 and 330 + 2 * (40 + 25) = 460;
        // pictures of different heights break the even steps. An empty button2 leaves its place
        // free.
        third->y = GENERIC_FIRST_Y + 2 * (static_cast<float>(third->h) + GENERIC_GAP);
    }
    if (generic) {
        box->AddButton(EXIT_PICTURE, std::string(EXIT_PICTURE) + MOUSE_OVER, "", EXIT_X, EXIT_Y);
    }
    box->DrawHighlight = 0;
    box->Shadow = TShadow::Create(3, 4, 0.5f);
    box->SetTransitions(TRANSITION_MS, TRANSITION_MS, 0, 0);
    box->LoadActionDialogSeperationLayer();
    box->LoadEmotes();
    return box;
}

// All three buttons are added without a test for empty names, so this menu needs three pictures,
// where Create can do with one.
std::shared_ptr<TActionDialog> TActionDialog::CreateRestOptionActionDialog(const std::string& background,
                                                                           const std::string& button1,
                                                                           const std::string& button2,
                                                                           const std::string& button3) {
    auto box = NewBox();
    box->InitBox(background, PAGE_X, PAGE_Y);
    box->Menu = TMenu::Create("", MENU_CLICK, MENU_X, MENU_Y, 0);
    box->AddButton(button1, button1 + MOUSE_OVER, "", REST_X, REST_FIRST_Y);
    auto second = box->AddButton(button2, button2 + MOUSE_OVER, "", REST_X, 0);
    second->y = REST_SECOND_Y + static_cast<float>(second->h);
    auto third = box->AddButton(button3, button3 + MOUSE_OVER, "", REST_X, 0);
    // Two steps of height plus gap below the first button, using the third button's own height.
    third->y = REST_FIRST_Y + 2 * (static_cast<float>(third->h) + REST_GAP);
    box->AddButton(CLOSE_PICTURE, CLOSE_MOUSE_OVER, CLOSE_NAME, CLOSE_X, CLOSE_Y);
    box->SetTransitions(TRANSITION_MS, TRANSITION_MS, 0, 0);
    box->LoadActionDialogSeperationLayer();
    box->LoadEmotes();
    return box;
}

std::shared_ptr<TActionDialog> TActionDialog::CreateMiniGameOptionActionDialog() {
    auto box = NewBox();
    box->InitBox("box_gameselect", PAGE_X, PAGE_Y);
    box->Menu = TMenu::Create("", MENU_CLICK, 0, 0, 0);
    for (const NamedButton& game : MINI_GAMES) {
        // The three buttons share one picture, so the name is what tells a click on one from a
        // click on another. Renaming an entry in MINI_GAMES means changing whatever compares that
        // name.
        box->AddButton(SMALL_PLAY, std::string(SMALL_PLAY) + MOUSE_OVER, std::string(game.name), game.x, game.y);
    }
    box->AddButton(CLOSE_PICTURE, CLOSE_MOUSE_OVER, CLOSE_NAME, MINI_GAME_CLOSE_X, MINI_GAME_CLOSE_Y);
    box->DrawHighlight = 0;
    box->SetTransitions(TRANSITION_MS, TRANSITION_MS, 0, 0);
    box->LoadActionDialogSeperationLayer();
    box->LoadEmotes();
    return box;
}

std::shared_ptr<TActionDialog> TActionDialog::CreateTaskOptionActionDialog() {
    auto box = NewBox();
    box->InitBox("box_tasks_menu", PAGE_X, PAGE_Y);
    box->Menu = TMenu::Create("", MENU_CLICK, 0, 0, 0);
    for (const NamedButton& entry : TASK_MENU) {
        // As in the mini-game menu, one picture serves every entry and the name from TASK_MENU
        // identifies the choice.
        box->AddButton(OK_PICTURE, std::string(OK_PICTURE) + MOUSE_OVER, std::string(entry.name), entry.x, entry.y);
    }
    box->AddButton(CLOSE_PICTURE, CLOSE_MOUSE_OVER, CLOSE_NAME, CLOSE_X, CLOSE_Y);
    box->DrawHighlight = 0;
    box->SetTransitions(TRANSITION_MS, TRANSITION_MS, 0, 0);
    box->LoadActionDialogSeperationLayer();
    box->LoadEmotes();
    return box;
}

// Has its button where a finish box without a prize has it. It is the one box here that makes no
// SetTransitions call, so it keeps whatever transitions a new dialog starts with.
std::shared_ptr<TActionDialog> TActionDialog::CreateMiniGameOuttroActionDialog() {
    auto box = NewBox();
    box->InitBox("finish02", 0, 0);
    box->Menu = TMenu::Create("", MENU_CLICK, MENU_X, MENU_Y, 0);
    box->AddButton(OK_PICTURE, std::string(OK_PICTURE) + MOUSE_OVER, "MM OUTTRO OK", FINISH_X, FINISH_Y);
    box->LoadActionDialogSeperationLayer();
    box->LoadEmotes();
    // The reaction stays as it is while the closing box shows.
    box->no_emotes = true;
    return box;
}
