#pragma once
// A font style with a text and a place: one aligned line, or a block wrapped to a width.
#include <memory>
#include <string>
#include <vector>

#include "framework/base/font.h"

class TLabel : public TFont {
public:
    int CentreVertically = 0;
    int LineGap = 0;
    float Scale = 1;
    float X = 0, Y = 0;
    int RoundCoords = 1;
    int Visible = 1;
    float W = 0;
    int Alignment = 0;
    std::string Text;
    std::vector<std::string> TextArray;
    int TotalLines = 0;
    int WordWrap = 0;

    // White text; the owner sets the fonts afterwards through Init.
    static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment,
                                                 int wordWrap);

    float CalcHeight() override;
    virtual int AutoScale(float maxWidth);
    virtual int CalcSize();
    virtual float CalcWidth();
    // 0 when invisible, else draws and returns 1.
    virtual int Draw(float offsetX, float offsetY, int applyColour);
    virtual int DrawTextLine(const std::string& text, float x, float y, int applyColour);
    virtual int PreCalcWordWrap();
    virtual int SetLineGap(int gap);
};

// Wraps each line to `width` pixels at spaces; lines are never joined and a word wider than
// the width stands alone. A null font measures with the current image font.
std::vector<std::string> WrapTextToWidth(const std::vector<std::string>& lines, int width,
                                         const std::shared_ptr<TBitmapFont>& font, float scale);
// The same with a width that changes once `switchLine` - 1 lines have been written.
std::vector<std::string> WrapTextTwoWidths(const std::vector<std::string>& lines, int firstWidth, int laterWidth,
                                           int switchLine, const std::shared_ptr<TBitmapFont>& font, float scale);
