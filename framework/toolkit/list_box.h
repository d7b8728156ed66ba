#pragma once
// A scrolling list of text rows in a filled box: one selected row (a coloured bar), picked with
// the mouse or moved with the arrow keys (with key repeat), a second click on the selected row
// within a short time counts as a double click, and rows can be drawn as locked.
#include <memory>
#include <string>
#include <vector>

#include "framework/shell/game.h"

class TFont;
class TBox;
class TColor;
class TShadow;
class TGameImage;
class TGameSound;
class TBitmapFont;
class TScrollBar;
class TKeyRepeat;
namespace platform {
class ImageFont;
}

class TListBox {
public:
    virtual ~TListBox() = default;

    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;  // the list's place, size and background
    std::shared_ptr<TGameImage> Background;
    int BackgroundOffsetX = 0, BackgroundOffsetY = 0;
    int TextBorder = 10;
    int Gap = 5;
    int LineYOffset = 0;
    int LineHeight = 0;
    int Centred = 0;
    std::vector<std::string> Strings;
    int Index = -1;
    int TopIndex = 0;
    std::string Value;
    int Clicked = -1;
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;
    int DoubleClicked = -1;
    float DoubleClickTime = 100;  // ticks
    float DoubleClickCounter = 0;
    int Limit = 0;  // rows shown at once; 0 shows all from TopIndex on
    int RoundHeight = 1;
    int DisplayLines = 0;
    std::shared_ptr<TGameSound> ClickSound;
    ChannelPtr ClickChannel;
    int NoShadowOnHighlighted = 0;
    int ArrowKeysMoveHighlight = 1;
    std::vector<int> LockedArray;
    std::shared_ptr<TColor> LockedColor;
    std::shared_ptr<TScrollBar> ScrollBar;
    float Scale = 1.0f;
    double OldScale = 0;
    std::shared_ptr<TKeyRepeat> UpKeyRepeat, DownKeyRepeat;

    // `first` is the text border; 10 is its default.
    static std::shared_ptr<TListBox> Create(int first, int gap, int centred, int drawBox, int doubleClickMs);
    virtual int CalcLineHeight();
    virtual int ClearIndex();
    virtual int Draw();
    virtual int DrawHighlight();
    virtual int GetDoubleClicked();
    virtual int GetIndexY() const;
    virtual int GetTempLimit() const;
    virtual int Init(int first, int gap, int centred, int drawBox);
    virtual int Kill();
    virtual int Manage();
    virtual int PlayClick();
    virtual int SetClickSound(const std::shared_ptr<TGameSound>& sound);
    virtual int SetCoords(float x, float y, float w, float h);
    // A row that does not exist clears the selection.
    virtual int SetIndex(int row);
    virtual int SetTopIndex(int row);
    virtual int SetupBox(const std::shared_ptr<TColor>& color);
    virtual int SetupFont(const std::shared_ptr<platform::ImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                          const std::shared_ptr<TShadow>& shadow, const std::shared_ptr<TBitmapFont>& bitmapFont,
                          const std::shared_ptr<TColor>& inverseColor);

    int Count() const { return static_cast<int>(Strings.size()); }
};
