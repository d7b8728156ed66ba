/*
 * Builds a column of buttons from picture names, keeps them in one list and moves, scales, manages
 * and draws them together. Init sets the start position, gap and sounds; the Add methods then
 * place each button at NextY, and IncreaseHeight moves NextY on. Positions live in the buttons, so
 * the menu's own bounds are measured again before a move or a centring. Manage polls the buttons
 * and leaves the hit names in MouseOverName and ClickedName, where MouseOver and Clicked look them
 * up. Null slots in the list are skipped.
 */
#include "framework/toolkit/menu.h"

#include <algorithm>

#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "platform/stream.h"

std::shared_ptr<TMenu> TMenu::Create(const std::string& mouseOverSound, const std::string& clickSound, float x, float y,
                                     int gap) {
    auto menu = std::make_shared<TMenu>();
    menu->Init(mouseOverSound, clickSound, x, y, gap);
    return menu;
}

int TMenu::Init(const std::string& mouseOverSound, const std::string& clickSound, float newX, float newY, int gap) {
    // Drops the buttons without killing them, unlike Kill; an empty sound name below keeps the
    // sound the menu already had.
    Clear();
    x = newX;
    y = newY;
    Gap = gap;
    AddGap = 0;
    h = 0;
    NextY = static_cast<int>(newY);
    MouseOverName.clear();
    ClickedName.clear();
    if (!mouseOverSound.empty()) SoundMouseOver = TGameSound::Create(Game->SoundPath + mouseOverSound + ".wav", 0);
    if (!clickSound.empty()) SoundClick = TGameSound::Create(Game->SoundPath + clickSound + ".wav", 0);
    return 0;
}

int TMenu::Kill() {
    for (const auto& button : Buttons) {
        if (button) button->Kill();
    }
    Clear();
    return 0;
}

int TMenu::SetShadow(int on, float offsetX, float offsetY, float alpha) {
    Shadow = on;
    ShadowX = offsetX;
    ShadowY = offsetY;
    ShadowAlpha = alpha;
    return 0;
}

int TMenu::ResetShadow(int on, float offsetX, float offsetY, float alpha) {
    for (const auto& button : Buttons) {
        if (button) button->SetShadow(on, offsetX, offsetY, alpha);
    }
    return 0;
}

// ResetShadow reaches only the buttons already in the list, SetShadow only those added later; this
// does both.
int TMenu::ChangeShadow(int on, float offsetX, float offsetY, float alpha) {
    ResetShadow(on, offsetX, offsetY, alpha);
    SetShadow(on, offsetX, offsetY, alpha);
    return 0;
}

int TMenu::SetAlpha(float alpha) {
    for (const auto& button : Buttons) {
        if (button) button->Alpha = alpha;
    }
    return 0;
}

std::shared_ptr<TButton> TMenu::AddNew(const std::string& picture, const std::string& mouseOverPicture,
                                       const std::string& name, int frameWidth, int frameHeight, int frames) {
    auto button = DoAddNew(picture, mouseOverPicture, name, frameWidth, frameHeight, frames);
    IncreaseHeight(button);
    return button;
}

// Leaves NextY and h alone, so AddPair can call it twice and get two buttons at the same NextY.
// Sounds and shadow are copied from the menu now; changing them on the menu later reaches only
// buttons added after that.
std::shared_ptr<TButton> TMenu::DoAddNew(const std::string& picture, const std::string& mouseOverPicture,
                                         const std::string& name, int frameWidth, int frameHeight, int frames) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(picture, mouseOverPicture, "", "", frameWidth, frameHeight, frames);
    button->CentreX(static_cast<float>(NextY));
    button->SoundMouseOver = SoundMouseOver;
    button->SoundClick = SoundClick;
    button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    // Without a name the button keeps the one it has after Load, which AddPair reads to put its
    // prefix in front.
    if (!name.empty()) button->SetName(name);
    AddLast(button);
    return button;
}

// NextY grows by height and gap every time, while h counts a gap only between buttons: AddGap is 0
// for the first button and 1 from then on. With start 100 and gap 10, heights 40 and 30 give NextY
// 150, then 190, and h 40, then 80.
int TMenu::IncreaseHeight(const std::shared_ptr<TButton>& button) {
    NextY += button->h + Gap;
    h += button->h;
    if (AddGap != 0) {
        h += Gap;
    } else {
        AddGap = 1;
    }
    return 0;
}

std::shared_ptr<TButton> TMenu::AddQuick(const std::string& picture, const std::string& name) {
    return AddNew(picture, picture + "MO", name, 0, 0, 1);
}

std::shared_ptr<TButton> TMenu::AddQuickAuto(const std::string& picture, const std::string& name) {
    auto button = AddQuick(picture, name);
    const std::string folder = button->GetPath();
    if (platform::FileExists(folder + picture + "_disabled" + ".png")) button->LoadDisabled(picture + "_disabled");
    if (platform::FileExists(folder + picture + "_down" + ".png")) button->LoadMouseClick(picture + "_down", 200);
    return button;
}

// The right button is set beside the left one, and the column grows once, by the taller of the
// two, so that the next button clears both.
int TMenu::AddPair(const std::string& leftPicture, const std::string& rightPicture, int gap,
                   const std::string& prefix) {
    auto left = DoAddNew(leftPicture, leftPicture + "MO", "", 0, 0, 1);
    auto right = DoAddNew(rightPicture, rightPicture + "MO", "", 0, 0, 1);
    if (!prefix.empty()) {
        left->SetName(prefix + left->name);
        right->SetName(prefix + right->name);
    }
    right->x = left->x + left->w + gap;
    IncreaseHeight(left->h > right->h ? left : right);
    return 0;
}

std::shared_ptr<TButton> TMenu::FindButton(const std::string& name) const {
    // Only the wanted name is converted, so button names have to be stored in upper case to match;
    // with duplicate names the first in the list wins.
    const std::string wanted = UpperCase(name);
    for (const auto& button : Buttons) {
        if (button && button->name == wanted) return button;
    }
    return nullptr;
}

int TMenu::StoreOriginalCoords() {
    for (const auto& button : Buttons) {
        if (button) button->StoreOriginalCoords();
    }
    return 0;
}

int TMenu::CalcLeft() {
    x = 10000;
    for (const auto& button : Buttons) {
        if (button && button->x < x) x = button->x;
    }
    return 0;
}

int TMenu::CalcTop() {
    y = 10000;
    for (const auto& button : Buttons) {
        if (button && button->y < y) y = button->y;
    }
    return 0;
}

int TMenu::CalcCoords() {
    CalcLeft();
    CalcTop();
    return 0;
}

// Measures from the leftmost to the rightmost edge, with x cut to whole pixels. Buttons at 10 and
// 40 that are 50 and 100 wide give 140 - 10 = 130; an empty menu gives -20000.
int TMenu::CalcWidth() {
    int left = 10000;
    int right = -10000;
    for (const auto& button : Buttons) {
        if (!button) continue;
        const int bx = static_cast<int>(button->x);
        if (bx < left) left = bx;
        if (bx + button->w > right) right = bx + button->w;
    }
    w = right - left;
    return w;
}

int TMenu::CalcHeight() {
    int top = 10000;
    int bottom = -10000;
    for (const auto& button : Buttons) {
        if (!button) continue;
        const int by = static_cast<int>(button->y);
        if (by < top) top = by;
        if (by + button->h > bottom) bottom = by + button->h;
    }
    h = bottom - top;
    return h;
}

int TMenu::SetX(float newX) {
    // Measured afresh because buttons may have moved singly since x was last set. With the
    // leftmost button at 40 and newX 100, every button moves by 60 and the spacing stays.
    CalcLeft();
    const float dx = newX - x;
    for (const auto& button : Buttons) {
        if (button) button->MoveBy(dx, 0);
    }
    x = newX;
    return 0;
}

int TMenu::SetY(float newY) {
    CalcTop();
    const float dy = newY - y;
    for (const auto& button : Buttons) {
        if (button) button->MoveBy(0, dy);
    }
    y = newY;
    return 0;
}

int TMenu::SetPairX(const std::string& firstName, const std::string& secondName, float newX) {
    auto first = FindButton(firstName);
    auto second = FindButton(secondName);
    if (!first || !second) return 0;
    const int d = static_cast<int>(newX - first->x);
    first->x = newX;
    second->x += d;
    return 0;
}

// Works from the stored ox and oy, so StoreOriginalCoords has to come first and repeated calls do
// not add up. The menu's (x, y) is the fixed point: x 100, ox 300 and scale 0.5 put the button at
// 200.
int TMenu::ScaleMenu(float scaleX, float scaleY) {
    for (const auto& button : Buttons) {
        if (!button) continue;
        button->ScaleX = scaleX;
        button->ScaleY = scaleY;
        button->x = x + (button->ox - x) * scaleX;
        button->y = y + (button->oy - y) * scaleY;
    }
    return 0;
}

int TMenu::CentreHoriz() {
    CalcWidth();
    SetX(static_cast<float>((ScreenWidth - w) / 2));
    return 0;
}

int TMenu::CentreVert() {
    CalcHeight();
    SetY(static_cast<float>((ScreenHeight - h) / 2));
    return 0;
}

int TMenu::Centre() {
    CentreHoriz();
    CentreVert();
    return 0;
}

// Lays the buttons out from (0, 0) and lets Centre shift the whole row: widths 100 and 60 with gap
// 20 start at 0 and 120 and span 180.
int TMenu::MakeRow(int gap) {
    float nextX = 0;
    for (const auto& button : Buttons) {
        if (!button) continue;
        button->x = nextX;
        button->y = 0;
        nextX = button->x + button->w + gap;
    }
    Centre();
    return 0;
}

int TMenu::ClearGlow() {
    for (const auto& button : Buttons) {
        if (button) button->Glow = 0;
    }
    return 0;
}

int TMenu::ClearMouseClick() {
    for (const auto& button : Buttons) {
        if (!button) continue;
        button->Clicked = 0;
        button->MouseClickCounter = 0;
    }
    return 0;
}

int TMenu::ClearMouseOver() {
    for (const auto& button : Buttons) {
        if (button) button->MouseOver = 0;
    }
    return 0;
}

int TMenu::ClearScale() {
    for (const auto& button : Buttons) {
        if (button) button->ScaleOnMO = 1;
    }
    return 0;
}

int TMenu::ClearStates() {
    ClearGlow();
    ClearMouseClick();
    ClearMouseOver();
    ClearScale();
    return 0;
}

int TMenu::Clicked(const std::string& name) {
    if (ClickedName != UpperCase(name)) return 0;
    // By default a click is answered once: the name is used up here, so a second query before the
    // next Manage gets 0.
    if (ClearClickedName == 1) ClickedName.clear();
    return 1;
}

int TMenu::MouseOver(const std::string& name) {
    if (MouseOverName != UpperCase(name)) return 0;
    if (ClearMouseOverName == 1) MouseOverName.clear();
    return 1;
}

int TMenu::ManageNoSound() {
    NoSound = 1;
    Manage();
    NoSound = 0;
    return 0;
}

int TMenu::Precache() {
    for (const auto& button : Buttons) {
        if (button) button->Precache();
    }
    return 0;
}

int TMenu::Manage() {
    // During a screen fade or with input off, only buttons with a fixed glow go on animating. Both
    // early returns leave the two names as the last full pass set them.
    if ((Game->GameFade && Game->GameFade->Active != 0) || AcceptInput == 0) {
        ManageFixedGlowOnly();
        return 0;
    }
    if (Game->Mouse->Active == 0) return 0;
    MouseOverName.clear();
    ClickedName.clear();
    for (const auto& button : Buttons) {
        if (!button) continue;
        if (NoSound == 1) {
            button->ManageNoSound();
        } else {
            button->Manage();
        }
        // A later button overwrites an earlier one, so where two overlap, the one drawn on top
        // gives the name.
        if (button->MouseOver != 0) MouseOverName = button->name;
        if (button->Clicked != 0) ClickedName = button->name;
    }
    return 1;
}

int TMenu::ManageFixedGlowOnly() {
    for (const auto& button : Buttons) {
        if (button && button->FixedGlowOnMO == 1) button->ManageGlow();
    }
    return 0;
}

int TMenu::ManageScaleOnMO() {
    for (const auto& button : Buttons) {
        if (button) button->ManageScaleOnMO();
    }
    return 0;
}

int TMenu::Draw(float offsetX, float offsetY) {
    for (const auto& button : Buttons) {
        if (!button) continue;
        // The offset stays in the button after drawing; its x and y are not changed.
        button->offx = offsetX;
        button->offy = offsetY;
        button->Draw();
    }
    return 0;
}
