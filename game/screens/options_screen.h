#pragma once
// The player's settings: the mouse pointer, the music and sound volumes in steps of 10 and
// full screen, with the way to the credits. Leaving saves the current profile, which carries
// the pointer choice.
#include <array>
#include <memory>
#include <string>

#include "game/screens/screens.h"

class TButton;
class TDialogYesNo;

class TOptionsScreen : public TScreen {
public:
    static constexpr int VOLUME_STEP = 10;
    static constexpr int LAST_POINTER = 8;

    float TextLeft = 450;
    std::array<std::string, 9> CursorNames = {"Brush 1", "Brush 2", "Brush 3", "Brush 4", "Brush 5",
                                              "Brush 6", "Brush 7", "Brush 8", "Arrow"};
    float musicwidth = 0;
    float soundwidth = 0;
    float arrowgap = 76;
    std::shared_ptr<TDialogYesNo> DialogYesNo;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;

    // Adds the on/off button named `name` showing `value`.
    virtual int LoadToggle(int value, const std::string& name);
    virtual int MainLogic();
    // The credits button's click, heard at the sound volume just set.
    virtual int ClickSound();
    // Shows `value` on the button again and renames it.
    virtual int ReloadToggleButton(TButton& button, int value, const std::string& name);

private:
    // The offset that centres a volume number between its arrows.
    float NumberOffset(int volume) const;
    // The x of a volume number, right of its left arrow.
    float NumberX(float offset) const;
    // The gap between the sound and full-screen rows.
    float RowStep() const;
    void MovePointer(int step);
};
