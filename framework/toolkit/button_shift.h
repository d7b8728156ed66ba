#pragma once
// Turns a menu's press-clicks into release-clicks: a button counts as chosen when the mouse
// button pressed on it is released while the pointer is over a button of the same menu.
#include <cstdint>
#include <memory>
#include <string>

class TButton;
class TMenu;

class TButtonShift {
public:
    virtual ~TButtonShift() = default;

    int oldx = 0, oldy = 0;
    int xshift = 0, yshift = 0;
    std::uint8_t buttondown = 0;  // a press is being tracked
    std::string name;             // the upper-cased name of the pressed button
    std::shared_ptr<TButton> old_b;

    static std::shared_ptr<TButtonShift> Create(int xshift, int yshift);
    // Call once per tick after the menu's Manage. 1 on the release; then read `name`.
    // A press is only completed on the menu it began on: passing another menu drops it.
    virtual std::uint16_t Manage(const std::shared_ptr<TMenu>& menu, std::uint8_t reset);

private:
    std::weak_ptr<TMenu> pressmenu_;
};

// The press tracker shared by the game's screens and dialogs.
extern std::shared_ptr<TButtonShift> shift;
