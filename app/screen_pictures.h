#pragma once
// The pictures each screen's Load asks for, recorded on the platform fakes (see
// screen_pictures_table.h), given to the shell so that a screen's pictures get ready during the
// fade towards it even the first time it is shown. After that each screen's own last Load says.
#include <string_view>

#include "framework/shell/screen.h"

// One recorded request: a bank entry by its upper-case name, or an embedded file as loaded.
struct TRecordedPicture {
    const char* screen;  // the screen's name
    bool bank;
    bool shared;       // a file picture of the whole run that the Load borrows
    const char* name;  // the bank name, or the file's path
    int cell_w, cell_h, first, count, flags;
};

// The screen that goes by that name once loaded (some name themselves only in their Load);
// nullptr for none.
ScreenPtr ScreenNamed(std::string_view name);
// Hands the recorded lists to the shell's picture preparer.
void ExpectRecordedPictures();
