#pragma once
// Building a screen's menu from a table of buttons. Some screens lay their buttons out by
// their centres, others by their top-left corners; the toolkit's button sits at its top-left
// corner, so a centre (x, y) is placed at (x - w / 2, y - h / 2).
#include <memory>
#include <span>

class TButton;
class TMenu;

// The click sound every one of these screens gives its buttons.
inline constexpr const char* BUTTON_CLICK_SOUND = "incbin::Data/sound/buttonclick.wav";
// The menus' own click sound (a sound folder name).
inline constexpr const char* MENU_CLICK_SOUND = "buttonclick";

struct ButtonSpec {
    const char* picture;
    const char* mouseover;
    const char* name;  // "" names the button after its picture
    float x, y;
    // A sound path; nullptr keeps the menu's click sound, "" gives the button none.
    const char* click = BUTTON_CLICK_SOUND;
};

enum class ButtonAnchor { TopLeft, Centre };

// Adds the button of the spec to the menu at its place; returns it.
std::shared_ptr<TButton> AddButton(TMenu& menu, const ButtonSpec& spec, ButtonAnchor anchor);
// Adds each button of the table in order.
void AddButtons(TMenu& menu, std::span<const ButtonSpec> specs, ButtonAnchor anchor);
// Moves a button so that (x, y) is its centre.
void CentreButtonOn(TButton& button, float x, float y);
