/*
 * Turns clicks on twelve picture buttons into a decimal string and keeps it within what the
 * heroine can pay. Create builds the menu from the key table. Each tick Manage asks buttonshift
 * for a pressed button, edits userinput according to that button's name and then caps the result,
 * and Draw prints the same string. The amount is held as text, so Amount parses it afresh at each
 * call.
 */
#include "game/scenes/key_pad_dialog.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/base/bitmap_font.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/menu.h"
#include "game/model/page_command.h"
#include "game/model/player.h"
#include "platform/graphics.h"

namespace {

constexpr const char* kBackground = "incbin::Data/graphics/calculator01.png";
// The box takes the picture's size; the height only stands until then.
constexpr int kBoxHeight = 100;

// The twelve keys, three to a row, top-left corners on a 45 by 44 grid.
struct TKey {
    // Also the end of the button's picture name: "7" gives "button_7".
    std::string_view label;
    int column;
    int row;
};
constexpr std::array<int, 3> COLUMNS{333, 378, 423};
constexpr std::array<int, 4> ROWS{258, 302, 346, 390};
constexpr std::array<TKey, 12> KEYS{{
    {"7", 0, 0},
    {"8", 1, 0},
    {"9", 2, 0},
    {"4", 0, 1},
    {"5", 1, 1},
    {"6", 2, 1},
    {"1", 0, 2},
    {"2", 1, 2},
    {"3", 2, 2},
    {"Del", 0, 3},
    {"0", 1, 3},
    {"Backspace", 2, 3},
}};

// The buttons are created with lower-case names, so the tests in Manage rely on buttonshift->name
// arriving in capitals.
constexpr std::string_view kKeyPrefix = "BUTTON_";
constexpr std::string_view kDel = "BUTTON_DEL";
constexpr std::string_view kBackspace = "BUTTON_BACKSPACE";
constexpr std::string_view kZero = "BUTTON_0";
constexpr const char* kNothingTyped = "0";

// Back to nothing typed. Assigned as one character: assigning the literal draws a false
// -Wrestrict warning from the release build.
void ClearAmount(std::string& amount) { amount.assign(1, '0'); }

}  // namespace

std::shared_ptr<TKeyPadDialog> TKeyPadDialog::Create() {
    auto pad = std::make_shared<TKeyPadDialog>();
    pad->Init("", TGameImage::Create(kBackground, -1, 0), 0, kBoxHeight, 0, 0);
    pad->Menu = TMenu::Create("", "buttonclick", 0, 0, 0);
    for (const TKey& key : KEYS) {
        const std::string picture = "button_" + std::string(key.label);
        auto button = pad->Menu->AddNew(picture, picture, "", 0, 0, 1);
        button->SetPosition(static_cast<float>(COLUMNS[key.column]), static_cast<float>(ROWS[key.row]));
    }
    pad->buttonshift = TButtonShift::Create(1, 1);
    pad->inputx = 275.0f;
    pad->inputy = 208.0f;
    ClearAmount(pad->userinput);
    return pad;
}

std::int32_t TKeyPadDialog::Amount() const { return ParsePageNumber(userinput); }

int TKeyPadDialog::Manage() {
    TDialog::Manage();
    // Checked after the base class has had its tick, so a pad that is inactive by then edits
    // nothing.
    if (!buttonshift || !Menu || Active == 0) return 0;
    if (buttonshift->Manage(Menu, 1) == 0) return 0;
    const std::string& key = buttonshift->name;
    if (key == kBackspace) {
        if (!userinput.empty()) userinput.pop_back();
        // Removing the last digit gives "0", not an empty text: "42" becomes "4", then "0".
        if (userinput.empty()) ClearAmount(userinput);
    } else if (key == kDel) {
        ClearAmount(userinput);
    } else if (key == kZero) {
        // A zero on top of "0" is dropped, while "5" becomes "50".
        if (userinput != kNothingTyped) userinput += '0';
    } else if (key.size() == kKeyPrefix.size() + 1 && key.compare(0, kKeyPrefix.size(), kKeyPrefix) == 0 &&
               key.back() >= '1' && key.back() <= '9') {
        userinput += key.back();
    }
    // She can pay no more than she has, and no more than she owes; never less than nothing.
    if (Player) {
        const std::int32_t money = std::max(Player->money, 0);
        // Both caps run in turn, so the smaller one wins: with 500 in money and a mortgage of 300,
        // typing 900 is cut to 500 and then to 300. Money below nothing counts as 0.
        if (Amount() > money) userinput = std::to_string(money);
        const std::int32_t mortgage = std::max(Player->mortgage, 0);
        if (Amount() > mortgage) userinput = std::to_string(mortgage);
    }
    return 0;
}

int TKeyPadDialog::Draw() {
    TDialog::Draw();
    if (Active == 0) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetColor(0, 0, 0);
    if (FontMenu24B) FontMenu24B->Draw(userinput, inputx, inputy, 0, 0, 0, 0, 0);
    // Back to white, so that what is drawn next is not tinted black.
    gfx.SetColor(255, 255, 255);
    return 0;
}

int TKeyPadDialog::Kill() {
    // Without buttonshift Manage stops after the base tick, so a killed pad takes no more keys.
    buttonshift = nullptr;
    userinput.clear();
    return TDialog::Kill();
}
