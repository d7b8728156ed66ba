/*
 * Runs a text field from typed key codes to drawn characters. Init sets the text, position and
 * colours and ends in Reset, which opens the field and blocks the game's keys; from then on Manage
 * takes one character code per call and Draw paints the current state, until Finish closes the
 * field and unblocks the keys. The editing steps rely on CurrentChar being one more than the
 * length of Text, so code that changes one must change the other.
 */
#include "framework/toolkit/text_input.h"

#include "framework/base/bitmap_font.h"
#include "framework/base/color.h"
#include "framework/base/draw_helpers.h"
#include "framework/base/font.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"

const char* const FileNameUnsafeChars = "\"|*\\/:;~?<>,+=%";

TTextInput::TTextInput() : TextCol(TColor::Create(0, 0, 0, 1)), TextShadow(TShadow::Create(1, 1, 0.5f)) {}

int TTextInput::Init(const std::shared_ptr<platform::ImageFont>& imageFont, const std::string& text, int x, int y,
                     const std::shared_ptr<TBitmapFont>& bitmapFont) {
    Font = imageFont;
    BitmapFont = bitmapFont;
    Text = text;
    CurrentChar = static_cast<int>(text.size()) + 1;
    X = x;
    Y = y;
    if (!TextCol) TextCol = TColor::Create(0, 0, 0, 1);
    TextCol->Set(255, 255, 255, 1);
    DotCol = TColor::Create(150, 150, 150, 1);
    CursorCol = TColor::Create(0, 255, 255, 1);
    SetCursorFlashSpeed(250);
    Reset();
    return 0;
}

int TTextInput::Reset() {
    // Text and CurrentChar are left alone, so reopening a finished field continues with what it
    // held. The flush drops keys pressed earlier, which would otherwise arrive as typed
    // characters.
    Active = 1;
    Done = 0;
    Game->BlockKeys = 1;
    InputFlushKeys();
    return 0;
}

int TTextInput::SetCursorFlashSpeed(int milliseconds) {
    CursorFlashSpeed = static_cast<int>(Game->CalcAnimLength(milliseconds));
    CursorFlashCounter = 0;
    CursorOn = 1;
    return 0;
}

int TTextInput::MakeCharsFileNameSafe() {
    BannedChars = FileNameUnsafeChars;
    return 0;
}

int TTextInput::Finish() {
    Active = 0;
    Done = 1;
    Game->BlockKeys = 0;
    InputFlushAll();
    return 0;
}

int TTextInput::GetWidth(const std::string& more) {
    const std::string line = Text + more;
    if (BitmapFont) return static_cast<int>(BitmapFont->StringWidth(line));
    // Measuring selects Font as the current image font and leaves it selected.
    SetImageFont(Font);
    return static_cast<int>(ImageFontTextWidth(line));
}

int TTextInput::Manage() {
    if (Active == 0) return 0;
    int code = InputGetChar();
    if (code > 0 && BannedChars.find(static_cast<char>(code)) != std::string::npos) code = 0;

    if (code == 8) {
        // With "abc" CurrentChar is 4; backspace makes it 3 and keeps the first 2 characters,
        // "ab". On an empty text it stays at 1 and the cut yields an empty string again.
        if (CurrentChar > 1) CurrentChar -= 1;
        Text = Text.substr(0, static_cast<std::size_t>(CurrentChar - 1));
    }
    // Backspace has already done its work above, so clearing its code here does not stop deletion
    // in a numeric field.
    if (NumbersOnly != 0 && code != 13 && !(code >= 48 && code <= 57)) code = 0;

    const bool printable = (code >= 32 && code <= 126) || (code > 126 && AllowExtendedChars == 1);
    // CurrentChar is the place the new character would take: with MaxLength 10, the tenth is
    // accepted at 10 and the next refused at 11.
    if (printable && CurrentChar <= MaxLength) {
        const std::string character(1, static_cast<char>(code));
        // The width is tested with the candidate already added, so a wide character can be refused
        // where a narrow one still fits.
        if (MaxPixelWidth == 0 || GetWidth(character) <= MaxPixelWidth) {
            Text += character;
            CurrentChar += 1;
        }
    }
    if (code == 13 && (AllowNull != 0 || !Text.empty())) {
        // Finish clears Active, so the result is returned by this one call and later calls give 0.
        Finish();
        return 1;
    }
    if (code == 27 && AllowEscToAbort != 0) {
        Text.clear();
        CurrentChar = 1;
        Finish();
        return -1;
    }
    CursorFlashCounter += Delta;
    if (CursorFlashCounter >= CursorFlashSpeed) {
        CursorOn = CursorOn != 0 ? 0 : 1;
        CursorFlashCounter = 0;
    }
    return 0;
}

namespace {

// One piece of the line at the pen, left-aligned and unrounded, with the shadow when there is
// one.
void DrawPiece(const std::shared_ptr<TBitmapFont>& font, const std::shared_ptr<TShadow>& shadow,
               const std::shared_ptr<TColor>& color, const std::string& text, float x, float y) {
    if (!color) return;
    color->Apply();
    if (shadow) {
        shadow->ApplyToText();
        // TextAlpha is shared drawing state; Draw sets it back to 1 after the last piece.
        TextAlpha = color->Alpha;
        if (font) {
            font->DrawAlignedWithShadow(text, x, y, 0, 0, 0);
        } else {
            DrawTextLeft(text, x, y, 1, 0);
        }
    } else if (font) {
        font->DrawAligned(text, x, y, 0, 0, 0, 0);
    } else {
        DrawTextLeft(text, x, y, 0, 0);
    }
}

float PieceWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text) {
    if (font) return static_cast<float>(font->StringWidth(text));
    return ImageFontTextWidth(text);
}

}  // namespace

int TTextInput::Draw() {
    if (Active == 0) return 0;
    if (!BitmapFont) SetImageFont(Font);
    float pen = static_cast<float>(X);
    DrawPiece(BitmapFont, TextShadow, TextCol, Text, pen, static_cast<float>(Y));
    pen += PieceWidth(BitmapFont, Text);
    int places = static_cast<int>(Text.size());
    if (DrawUnderscore == 1 && places < MaxLength) {
        if (CursorOn != 0) DrawPiece(BitmapFont, TextShadow, CursorCol, "_", pen, static_cast<float>(Y));
        // The pen moves on in the cursor's off phase too, otherwise the dots would jump sideways
        // with each flash.
        pen += PieceWidth(BitmapFont, "_");
        places += 1;
    }
    // The test also keeps the count below positive. With MaxLength 10 and "abc", the underscore
    // takes the fourth place and 6 dots follow; a text already at the limit gets neither.
    if (DrawDots == 1 && places < MaxLength) {
        DrawPiece(BitmapFont, TextShadow, DotCol, std::string(static_cast<std::size_t>(MaxLength - places), '.'), pen,
                  static_cast<float>(Y));
    }
    if (TextCol) TextCol->Restore();
    TextAlpha = 1;
    return 0;
}
