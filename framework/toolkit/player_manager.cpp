/*
 * Runs the player-picking dialog around a list of profile names read from disk. Manage serves an
 * open sub-dialog before anything else and returns early while it waits, so the list and buttons
 * take no clicks beneath it. After a create or delete the list is read again from the folder,
 * which makes the files the record of who exists. Choosing a name loads it into the game's current
 * profile and closes the dialog; cancelling loads one only when the current player is no longer
 * listed.
 */
#include "framework/toolkit/player_manager.h"

#include <algorithm>

#include "framework/base/draw_helpers.h"
#include "framework/base/message_box.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/input.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/text_input.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"
#include "platform/system.h"

namespace {

constexpr const char* kProfileExtension = "dat";
constexpr const char* kOK = "OK";
constexpr const char* kCreate = "Create";
constexpr const char* kDelete = "Delete";
constexpr const char* kCancel = "Cancel";
constexpr int kNoRow = -1;
constexpr int kPromptFlag = 1;
constexpr float kDimAlpha = 0.5f;
constexpr int kMessageBoxWidth = 400;
constexpr int kMessageBoxHeight = 100;

// The profile name of a folder entry, or "" when the entry is no profile: the extension must
// be exactly "dat", and the rest a name a profile can have.
std::string ProfileNameOf(const std::string& entry) {
    // The last dot decides: "Al.B.dat" passes "Al.B" on, while "Al.dat.bak" gives "". An entry
    // that ends in a dot is fine too, since compare accepts a position equal to the length.
    const auto dot = entry.rfind('.');
    if (dot == std::string::npos || entry.compare(dot + 1, std::string::npos, kProfileExtension) != 0) {
        return "";
    }
    return SafeProfileName(entry.substr(0, dot));
}

bool IsOpen(const std::shared_ptr<TDialog>& dialog) { return dialog && dialog->Active != 0; }

}  // namespace

std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string& caption,
                                                       const std::shared_ptr<TGameImage>& background, int width, int x,
                                                       int y, int limit) {
    auto manager = std::make_shared<TPlayerManager>();
    manager->Init(caption, background, width, x, y, 0);
    manager->ListBox = TListBox::Create(10, 5, 0, 1, 500);
    manager->MenuCreate(manager->ButtonGap);
    manager->Limit = limit;
    manager->ListBox->Limit = limit;
    // The list must be filled before the highlight is set, because the current player's row is
    // found by searching the strings.
    manager->FillList();
    manager->HighlightCurrentPlayer();
    manager->x = x;
    manager->y = y;
    return manager;
}

int TPlayerManager::Start() {
    TDialog::Start();
    // The layout is worked out here and not in Create, so borders and BoxY set between the two
    // calls take effect. A later change needs another call to BoxSize.
    BoxSize();
    return 0;
}

int TPlayerManager::BoxSize() {
    const float caption_height = Caption->TFont::CalcHeight();
    const float menu_height = static_cast<float>(Menu->CalcHeight());
    // With h 400, Border 10, a caption of 30, a menu of 50 and BoxBorderV 20, the top lies 60
    // below y and the height is 400 - 20 - 30 - 50 - 40 = 260.
    ListBox->SetCoords(
        static_cast<float>(x + BoxBorderH),
        static_cast<float>(y + Border) + caption_height + static_cast<float>(BoxBorderV),
        static_cast<float>(w - 2 * BoxBorderH),
        static_cast<float>(h - 2 * Border) - caption_height - menu_height - static_cast<float>(2 * BoxBorderV));
    ListBox->CalcLineHeight();
    if (BoxY != 0) {
        ListBox->Box->Y = static_cast<float>(BoxY);
    } else {
        // The space is measured from the caption's bottom to where the menu really stands. A gap
        // of 310 and a box of 260 leave 25 above the box.
        const int gap = static_cast<int>(Menu->y - (Caption->Y + caption_height));
        ListBox->Box->Y = Caption->Y + caption_height + (static_cast<float>(gap) - ListBox->Box->H) / 2;
    }
    return 0;
}

int TPlayerManager::MenuCreate(int gap) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    // These strings name the pictures and are also the keys that FindButton and Clicked look up
    // later, so both uses must change together.
    for (const char* picture : {kOK, kCreate, kDelete, kCancel}) Menu->AddQuick(picture, "");
    Menu->MakeRow(gap);
    Menu->FindButton(kOK)->OKButton = 1;
    MenuPosition();
    return 0;
}

int TPlayerManager::MenuPosition() {
    PlaceDialogMenu(*this);
    return 0;
}

int TPlayerManager::FillList() {
    // Only the strings are replaced, not the selection; callers have to clear or set the index
    // around this call.
    ListBox->Strings.clear();
    // The platform lists a folder in byte order, so the names come sorted.
    for (const std::string& entry : platform::ListFolder(Game->ProfilePath)) {
        const std::string name = ProfileNameOf(entry);
        if (name.empty() || !platform::DiskFileExists(Game->ProfilePath + entry)) continue;
        ListBox->Strings.push_back(name);
    }
    return 0;
}

int TPlayerManager::HighlightCurrentPlayer() {
    // Clearing first means that no old row stays highlighted when the current player is not in the
    // list. OKClick then does nothing until a row is picked.
    ListBox->ClearIndex();
    if (!Game->CurrentProfile) return 0;
    const auto& names = ListBox->Strings;
    const auto found = std::find(names.begin(), names.end(), Game->CurrentProfile->Name);
    if (found != names.end()) ListBox->SetIndex(static_cast<int>(found - names.begin()));
    return 0;
}

void TPlayerManager::MenuAfterSubDialog() {
    Menu->ManageNoSound();
    // Manage goes on to test the buttons in the same tick, so the click that closed the sub-dialog
    // must not press one of them as well.
    Menu->ClearMouseClick();
}

int TPlayerManager::Manage() {
    if (DialogOK) {
        if (DialogOK->Manage() == 0) {
            Menu->ManageFixedGlowOnly();
            return 0;
        }
        DialogOK->Kill();
        DialogOK = nullptr;
        MenuAfterSubDialog();
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer == 0) {
            Menu->ManageFixedGlowOnly();
            return 0;
        }
        if (answer == 1) {
            // The path comes from the selected name, so it is taken while the selection still
            // stands, before the index is cleared and the list refilled.
            const std::string path = ProfileFilePath(ListBox->Value);
            if (!path.empty()) {
                platform::DeleteDiskFile(path);
                // A save killed half-way would otherwise outlive the player it belonged to.
                platform::DeleteDiskFile(ProfileTempPath(path));
            }
            int row = ListBox->Index;
            ListBox->ClearIndex();
            FillList();
            // The highlight stays on the same row, which now holds the next name, unless the last
            // row went. Deleting row 2 of 3 leaves a count of 2, so the row becomes 1.
            if (row > ListBox->Count() - 1) row -= 1;
            ListBox->SetIndex(row);
        }
        DialogYesNo->Kill();
        DialogYesNo = nullptr;
        MenuAfterSubDialog();
    }
    if (EnterName) {
        const int answer = EnterName->Manage();
        if (answer == 0) {
            Menu->ManageFixedGlowOnly();
            return 0;
        }
        if (answer == 1) {
            std::string name = EnterName->TextInput->Text;
            // Only plain a to z is changed: "anna" becomes "Anna", and a name that starts with any
            // other byte, such as part of a multi-byte character, is left alone.
            if (UpperFirstChar != 0 && !name.empty() && name[0] >= 'a' && name[0] <= 'z') {
                name[0] = static_cast<char>(name[0] - 'a' + 'A');
            }
            // The hook's return value is not used; success is judged by finding the name in the
            // refilled list.
            if (CreateProfileFunc) CreateProfileFunc(name);
            FillList();
            HighlightCurrentPlayer();
            // When the new profile was not made (its file could not be written), the manager
            // stays open rather than waiting on a prompt that has closed, or choosing whoever
            // was current before in its place.
            const auto& names = ListBox->Strings;
            const bool made = std::find(names.begin(), names.end(), name) != names.end();
            if (AutoAcceptAfterCreate != 0 && made) {
                // OKClick takes the highlighted row, which is the game's current profile at this
                // point. The new player is therefore chosen only if the hook has made it current.
                if (const int chosen = OKClick(); chosen != 0) return chosen;
            }
        }
        EnterName->Kill();
        EnterName = nullptr;
        MenuAfterSubDialog();
    }

    // A 0 from the base dialog ends the tick before the list or the buttons are looked at.
    if (TDialog::Manage() == 0) return 0;

    ListBox->Manage();
    if (ListBox->GetDoubleClicked() != kNoRow) {
        // No button was pressed for a double click or for Escape, so the click sound is played by
        // hand.
        ClickSound();
        return OKClick();
    }
    if (Menu->Clicked(kOK)) return OKClick();
    if (InputKeyHit(platform::KEY_ESCAPE)) {
        ClickSound();
        CancelClick();
        return RESULT_CANCELLED;
    }
    if (Menu->Clicked(kCancel)) {
        CancelClick();
        return RESULT_CANCELLED;
    }
    if (Menu->Clicked(kCreate)) {
        // The limit itself is allowed: with Limit 10, a tenth player can be made but an eleventh
        // is refused. Without an error hook the refusal is silent.
        if (Limit > 0 && ListBox->Count() >= Limit) {
            if (ErrorDialogFunc) {
                DialogOK = ErrorDialogFunc(MessageCannotCreate);
                if (DialogOK) DialogOK->ReenableEscapeKey = 0;
            }
            return 0;
        }
        if (EnterNamePromptFunc) EnterName = EnterNamePromptFunc(kPromptFlag);
        if (EnterName) {
            // The text becomes a file name, so the input is restricted before the prompt starts.
            EnterName->TextInput->MakeCharsFileNameSafe();
            if (EnterName->Menu) EnterName->Menu->ManageNoSound();
            EnterName->Start();
            // The manager keeps the Escape key when the prompt closes.
            EnterName->ReenableEscapeKey = 0;
        }
    }
    if (Menu->Clicked(kDelete)) DeleteProfileCheck();
    return 0;
}

int TPlayerManager::DeleteProfileCheck() {
    if (ListBox->Index == kNoRow) return 0;
    if (ListBox->Count() == 1) {
        if (ErrorDialogFunc) {
            DialogOK = ErrorDialogFunc(MessageCannotDelete);
            if (DialogOK) DialogOK->ReenableEscapeKey = 0;
        } else {
            // Without a hook, a message box stands in and its answer is awaited here. The two
            // input calls must stay paired around it, and a request to close the program that
            // arrives meanwhile is handed on so that it is not lost.
            EnterPolledInput();
            const int answer = ShowMessageBox(MessageCannotDelete, kMessageBoxWidth, kMessageBoxHeight);
            LeavePolledInput();
            if (answer == kMessageBoxCloseRequested) PassOnCloseRequest();
        }
        return 0;
    }
    // Nothing is deleted here: this only opens the question, and Manage removes the files on
    // answer 1. Without a hook the button has no effect.
    if (DialogYesNoFunc) {
        DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
        if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
    }
    return 0;
}

int TPlayerManager::OKClick() {
    if (ListBox->Index == kNoRow) return 0;
    const std::string name = ListBox->Value;
    Game->ProfileName = name;
    if (Game->CurrentProfile) {
        // The existing profile object is reused, so code that holds it sees the new player. Load
        // takes no name, so the name must be set first.
        Game->CurrentProfile->Name = name;
    } else {
        Game->CurrentProfile = TProfile::Create(name);
    }
    Game->CurrentProfile->Load();
    Game->IniUpdate(1);
    Close(1);
    return RESULT_CHOSEN;
}

// Manage reports a cancel even when this switches players, so an owner must not assume that the
// current profile is unchanged. If "Ann" was current and deleted, with "Bob" and "Cid" left, "Bob"
// is loaded.
int TPlayerManager::CancelClick() {
    auto& profile = Game->CurrentProfile;
    const auto& names = ListBox->Strings;
    // The current player was deleted: the first one listed takes over. With nobody left the
    // current profile stays, so no nameless file is ever written.
    if (profile && !names.empty() && std::find(names.begin(), names.end(), profile->Name) == names.end()) {
        Game->ProfileName = names.front();
        profile->Name = names.front();
        profile->Load();
        Game->IniUpdate(1);
    }
    Close(1);
    return 0;
}

int TPlayerManager::ClickSound() {
    if (auto ok = Menu ? Menu->FindButton(kOK) : nullptr) ok->PlayClick();
    return 0;
}

int TPlayerManager::Draw() {
    if (DrawDisabled == 0) {
        // Dimming comes before the dialog is drawn, so only what lies behind it darkens. The
        // second dimming below follows the menu and darkens the manager too, but not the
        // sub-dialogs drawn after it.
        if (Active != 0 && DimWhenActive == 1) DimScreen(kDimAlpha);
        // The menu is drawn after the list, not by the base dialog.
        MenuShow = 0;
        if (TDialog::Draw() == 0) return 0;
        ListBox->Draw();
        auto& gfx = platform::GetGraphics();
        gfx.SetBlend(platform::ALPHABLEND);
        if (FrontFrame && FrontFrame->image) {
            gfx.DrawImage(*FrontFrame->image, static_cast<float>(FrontFrameX), static_cast<float>(FrontFrameY));
        }
        if (Header && Header->image) {
            gfx.DrawImage(*Header->image, static_cast<float>(HeaderX), static_cast<float>(HeaderY));
        }
        Menu->Draw(0, 0);
        if (DimWhenShowingDialogs != 0 && (IsOpen(EnterName) || IsOpen(DialogOK) || IsOpen(DialogYesNo))) {
            DimScreen(kDimAlpha);
        }
    }
    if (EnterName) EnterName->Draw();
    if (DialogOK) DialogOK->Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    return 1;
}

int TPlayerManager::Kill() {
    TDialog::Kill();
    if (ListBox) ListBox->Kill();
    FrontFrame = nullptr;
    Header = nullptr;
    return 0;
}
