#pragma once
// A one-line typing field: takes the typed characters from the key layer, keeps them within a
// length and optionally a pixel width, drops banned characters, draws the text with a flashing
// underscore and optional placeholder dots, and ends on Enter (accepted) or Escape (aborted).
// While active it blocks the framework keys, so typing never pauses the game.
#include <memory>
#include <string>

class TColor;
class TShadow;
class TBitmapFont;
namespace platform {
class ImageFont;
}

class TTextInput {
public:
    virtual ~TTextInput() = default;

    std::string Text;
    int MaxLength = 10;
    int MaxPixelWidth = 0;  // 0: no limit
    int CurrentChar = 0;    // 1-based place of the next character
    int Active = 0;
    int Done = 0;
    int X = 0, Y = 0;
    std::shared_ptr<TColor> TextCol;
    std::shared_ptr<TShadow> TextShadow;
    std::shared_ptr<TColor> DotCol;
    std::shared_ptr<TColor> CursorCol;
    std::shared_ptr<platform::ImageFont> Font;
    std::shared_ptr<TBitmapFont> BitmapFont;
    int DrawDots = 0;
    int DrawUnderscore = 1;
    float CursorFlashCounter = 0;
    int CursorFlashSpeed = 0;  // ticks per cursor phase
    int CursorOn = 1;
    int AllowEscToAbort = 1;
    int AllowNull = 1;
    std::string BannedChars;
    int AllowExtendedChars = 0;
    int NumbersOnly = 0;

    TTextInput();

    virtual int Init(const std::shared_ptr<platform::ImageFont>& imageFont, const std::string& text, int x, int y,
                     const std::shared_ptr<TBitmapFont>& bitmapFont);
    virtual int Reset();
    virtual int SetCursorFlashSpeed(int milliseconds);
    // 1 accepted (Enter), -1 aborted (Escape), else 0.
    virtual int Manage();
    // Bans the characters a file name cannot hold.
    virtual int MakeCharsFileNameSafe();
    virtual int Finish();
    // Drawn width in whole pixels of Text followed by `more`.
    virtual int GetWidth(const std::string& more);
    virtual int Draw();
};

// The characters MakeCharsFileNameSafe bans.
extern const char* const FileNameUnsafeChars;
