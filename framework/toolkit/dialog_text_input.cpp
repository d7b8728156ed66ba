/*
 * Runs a modal prompt for one line of text. The owner builds it with Create, MenuCreate and
 * SetupText, in that order, then calls Start, and after that Manage and Draw on each tick. Text is
 * a label that only holds font, colours and position, which SetupText and SetLabelsXY hand on to
 * TextInput, where the typing happens. Manage gives control to one layer at a time: the follow-up
 * screen, the error box, the typing field, then the buttons. Both ways of accepting go through
 * OKClick, which may refuse the text, and then ProcessOKClickedFunc, which may keep the prompt
 * open.
 */
#include "framework/toolkit/dialog_text_input.h"

#include "framework/base/color.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/shell/screen.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/text_input.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption, const std::string& text,
                                                           int maxLength, const std::shared_ptr<TGameImage>& background,
                                                           int w, int x, int y, int maxPixelWidth) {
    auto dialog = std::make_shared<TDialogTextInput>();
    dialog->Init(caption, background, w, 0, x, y);
    dialog->Text = TLabel::CreateSpecial(text, 0, 0, 0, 0);
    dialog->BoxColor = TColor::Create(0, 0, 0, 1);
    dialog->TextInput = std::make_shared<TTextInput>();
    dialog->TextInput->MaxLength = maxLength;
    dialog->TextInput->MaxPixelWidth = maxPixelWidth;
    return dialog;
}

int TDialogTextInput::MenuCreate(int withCancel, int gap) {
    Menu = MakeDialogMenu();
    if (withCancel != 0) {
        Menu->AddPair("OK", "Cancel", gap, "");
    } else {
        Menu->AddQuick("OK", "");
    }
    Menu->FindButton("OK")->OKButton = 1;
    MenuPosition();
    return 0;
}

// Needs the menu in place, because the presence of "Cancel" decides whether Escape may abort and
// the "OK" button loses its Space shortcut here. It also clears BlockKeys, so it has to run before
// Start, which sets the flag; called afterwards it would let the framework keys through during
// typing.
int TDialogTextInput::SetupText(const std::shared_ptr<platform::ImageFont>& imageFont,
                                const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                                int fixedWidth, const std::shared_ptr<TBitmapFont>& bitmapFont) {
    Text->Init(imageFont, color, shadow, fixedWidth, bitmapFont, nullptr, "");
    Text->CalcSize();
    TextInput->Init(Text->ImageFont, Text->Text, static_cast<int>(Text->X), static_cast<int>(Text->Y), bitmapFont);
    // Typing only blocks the framework keys once the prompt is up.
    Game->BlockKeys = 0;
    if (Text->Color) TextInput->TextCol->Copy(*Text->Color);
    if (Text->Shadow) TextInput->TextShadow->Copy(*Text->Shadow);
    TextInput->DrawDots = fixedWidth;
    TextInput->AllowNull = AllowNull;
    // Escape cannot cancel a prompt that offers no cancel.
    if (!Menu || !Menu->FindButton("Cancel")) TextInput->AllowEscToAbort = 0;
    // Space types a space; Enter still clicks "OK".
    if (Menu) {
        if (auto ok = Menu->FindButton("OK")) ok->OKButtonUseSpace = 0;
    }
    MenuPosition();
    return 0;
}

int TDialogTextInput::Start() {
    TDialog::Start();
    Game->BlockKeys = 1;
    return 0;
}

int TDialogTextInput::CalcSize() {
    TDialog::CalcSize();
    // A background picture keeps its own height. Without one the height is summed up, with Gap
    // counted twice: caption to text and text to buttons. Caption 20, text 20, Gap 30, Border 10
    // and a menu of 30 give 20 + 20 + 60 + 20 + 30 = 150.
    if (!Background) {
        const int menuHeight = Menu ? Menu->CalcHeight() : 0;
        const float textHeight = Text ? Text->CalcHeight() : 0.0f;
        h = static_cast<int>(Caption->CalcHeight() + textHeight + 2 * Gap + 2 * Border + menuHeight);
    }
    return 0;
}

int TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (!Text) return 0;
    // Both offsets at 0 mean automatic placement under the caption. Setting just one switches both
    // off: TextOX 40 with TextOY 0 puts the text at (40, 0).
    if (TextOX == 0 && TextOY == 0) {
        Text->X = static_cast<float>(x + BoxBorderH + TextBorder);
        Text->Y = Caption->Y + Caption->H + Gap;
    } else {
        Text->X = static_cast<float>(TextOX);
        Text->Y = static_cast<float>(TextOY);
    }
    // TextYOffset moves the typed line alone; the dark box is drawn from Text->Y and stays put.
    if (TextInput) {
        TextInput->X = static_cast<int>(Text->X);
        TextInput->Y = static_cast<int>(Text->Y + TextYOffset);
    }
    return 0;
}

int TDialogTextInput::MenuPosition() {
    PlaceDialogMenu(*this);
    return 0;
}

int TDialogTextInput::ClickSound() {
    if (auto ok = Menu ? Menu->FindButton("OK") : nullptr) ok->PlayClick();
    return 0;
}

int TDialogTextInput::CancelClick() {
    Close(-1);
    return -1;
}

// Without a callback the answer is 1. A positive callback result becomes the dialog's result; zero
// or less sets Active again after OKClick's Close(1), so Manage keeps running.
int TDialogTextInput::ProcessOKClickedFunc() {
    if (!OKClickedFunc) return 1;
    const int r = OKClickedFunc(*this);
    if (r > 0) return r;
    Active = 1;
    return 0;
}

int TDialogTextInput::OKClick(int fromKeyboard) {
    // A reference, so the capital letter is written into the field itself: "anna" is stored as
    // "Anna". Only a to z are changed.
    std::string& text = TextInput->Text;
    if (UppercaseFirstChar != 0 && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    // Runs before the empty test below, so the check function also gets to see an empty text. Only
    // -1 refuses.
    if (ErrorCheckFunc) {
        std::string message;
        if (ErrorCheckFunc(text, message) == -1) {
            // A mouse click has had its sound from the menu; Enter has not.
            if (fromKeyboard != 0) ClickSound();
            DialogOK = ErrorDialogFunc ? ErrorDialogFunc(message) : nullptr;
            if (DialogOK) {
                // Its closing leaves the Escape key with the prompt.
                DialogOK->ReenableEscapeKey = 0;
            } else {
                // No box to wait for: typing goes on at once.
                TextInput->Reset();
            }
            return 0;
        }
    }
    if (AllowNull == 0 && text.empty()) return 0;
    Close(1);
    return 1;
}

int TDialogTextInput::Manage() {
    if (Active == 0) return 0;
    if (OKClickedScreen) {
        if (OKClickedScreen->Logic() == 1) {
            OKClickedScreen->Kill();
            return 1;
        }
        return 0;
    }
    if (DialogOK) {
        // While the error box is up, neither typing nor the buttons are handled. Once it closes,
        // the field is reset and the same tick carries on below.
        if (DialogOK->Manage() == 0) return 0;
        DialogOK->Kill();
        DialogOK = nullptr;
        if (Menu) Menu->ManageNoSound();
        TextInput->Reset();
    }
    if (Transitioning > 0) return 0;

    const int typed = TextInput->Manage();
    if (typed == 1) {
        // A refused text falls through to the buttons, and the prompt stays open.
        if (OKClick(1) == 1) {
            ClickSound();
            return ProcessOKClickedFunc();
        }
    } else if (typed == -1) {
        ClickSound();
        return CancelClick();
    }

    if (Menu) {
        Menu->Manage();
        if (Menu->Clicked("OK") != 0 && OKClick(0) == 1) {
            // Here a button ended the prompt and not the field, so the field has to be finished
            // explicitly.
            TextInput->Finish();
            return ProcessOKClickedFunc();
        }
        if (auto cancel = Menu->FindButton("Cancel")) {
            // Remembered so that the click sound is added only when Escape was the trigger.
            const bool clicked = cancel->Clicked != 0;
            if (clicked || (cancel->Active != 0 && InputKeyHit(platform::KEY_ESCAPE) != 0)) {
                TextInput->Finish();
                if (!clicked) ClickSound();
                return CancelClick();
            }
        }
    }
    return 0;
}

int TDialogTextInput::Draw() {
    if (DrawDisabled == 0) {
        // When the base class draws nothing, the follow-up screen is skipped too; DrawDisabled, in
        // contrast, hides the prompt but still draws that screen.
        if (TDialog::Draw() == 0) return 0;
        {
            if (DrawBox != 0 && BoxColor && Text) {
                BoxColor->Apply();
                // The box is drawn before the typed line so that it lies behind it. With w 400 and
                // BoxBorderH 10 it starts 10 in and is 380 wide.
                platform::GetGraphics().DrawRect(static_cast<float>(x + BoxBorderH), Text->Y - BoxBorderV,
                                                 static_cast<float>(w - 2 * BoxBorderH), Text->H + 2 * BoxBorderV);
                BoxColor->Restore();
            }
            TextInput->Draw();
            if (DialogOK) DialogOK->Draw();
        }
    }
    if (OKClickedScreen) OKClickedScreen->Draw();
    return 1;
}

int TDialogTextInput::Kill() {
    // A prompt closed while its field still takes keys must give the framework keys back.
    if (TextInput && TextInput->Active != 0) {
        TextInput->Active = 0;
        Game->BlockKeys = 0;
    }
    TDialog::Kill();
    if (Text) Text->Kill();
    BoxColor = nullptr;
    return 0;
}
