/*
 * Measures, wraps and draws text with a bitmap font when one is set, else with the current image
 * font, which is why the image font is selected before measuring or drawing. A wrapped label takes
 * two steps: PreCalcWordWrap fills TextArray, TotalLines, LineGap and H, and Draw then reads them.
 * Repeat the first step after changing the text, font, width or scale, since Draw does not wrap by
 * itself. W and H are kept unscaled, while CalcWidth and CalcHeight return scaled values.
 */
#include "framework/toolkit/label.h"

#include "framework/base/draw_helpers.h"
#include "framework/base/text_helpers.h"
#include "platform/graphics.h"

namespace {

float Measure(const std::string& text, const std::shared_ptr<TBitmapFont>& font) {
    if (font) return static_cast<float>(font->StringWidth(text));
    return ImageFontTextWidth(text);
}

// Grows a line word by word, measuring the whole candidate again each time in scaled pixels. Empty
// input lines stay as empty output lines, and a line that starts with spaces keeps one of them,
// because its first part is empty.
std::vector<std::string> Wrap(const std::vector<std::string>& lines, int firstWidth, int laterWidth, int switchLine,
                              const std::shared_ptr<TBitmapFont>& font, float scale) {
    std::vector<std::string> out;
    int width = firstWidth;
    auto emit = [&](const std::string& line) {
        out.push_back(line);
        // With a switchLine of 3 the width changes once two lines are out, so the third line is
        // the first to use laterWidth. A value of 1 or less never changes it.
        if (switchLine > 1 && static_cast<int>(out.size()) >= switchLine - 1) width = laterWidth;
    };
    for (const std::string& line : lines) {
        if (line.empty()) {
            emit(line);
            continue;
        }
        // Runs of spaces count as one; the text before the first space starts the line.
        std::vector<std::string> parts;
        std::string part;
        for (char c : line) {
            if (c == ' ') {
                parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        parts.push_back(part);
        std::string current = parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string& word = parts[i];
            if (word.empty()) continue;
            const std::string candidate = current + " " + word;
            if (Measure(candidate, font) * scale <= static_cast<float>(width)) {
                current = candidate;
            } else {
                emit(current);
                current = word;
            }
        }
        emit(current);
    }
    return out;
}

}  // namespace

std::vector<std::string> WrapTextToWidth(const std::vector<std::string>& lines, int width,
                                         const std::shared_ptr<TBitmapFont>& font, float scale) {
    return Wrap(lines, width, width, 0, font, scale);
}

std::vector<std::string> WrapTextTwoWidths(const std::vector<std::string>& lines, int firstWidth, int laterWidth,
                                           int switchLine, const std::shared_ptr<TBitmapFont>& font, float scale) {
    return Wrap(lines, firstWidth, laterWidth, switchLine, font, scale);
}

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y, int alignment, int wordWrap) {
    auto label = std::make_shared<TLabel>();
    label->Text = text;
    label->X = x;
    label->Y = y;
    label->Alignment = alignment;
    label->WordWrap = wordWrap;
    label->Color = TColor::Create(255, 255, 255, 1.0f);
    return label;
}

float TLabel::CalcWidth() {
    if (BitmapFont) {
        W = static_cast<float>(BitmapFont->StringWidth(Text));
    } else {
        SetImageFont(ImageFont);
        W = ImageFontTextWidth(Text);
    }
    return W * Scale;
}

float TLabel::CalcHeight() {
    // Here H is the height of the wrapped block, set by PreCalcWordWrap or SetLineGap, so the
    // font's own calculation is left out.
    if (WordWrap > 0) return H * Scale;
    return TFont::CalcHeight() * Scale;
}

int TLabel::CalcSize() {
    CalcWidth();
    CalcHeight();
    return 0;
}

int TLabel::AutoScale(float maxWidth) {
    CalcWidth();
    // Shrinks but never enlarges: a W of 400 with a maxWidth of 300 gives a Scale of 0.75, while
    // text that fits leaves Scale as it was.
    if (W > maxWidth) Scale = maxWidth / W;
    return 0;
}

int TLabel::PreCalcWordWrap() {
    if (!BitmapFont) SetImageFont(ImageFont);
    TextArray = WrapTextToWidth(SplitLines(Text), WordWrap, BitmapFont, Scale);
    TotalLines = static_cast<int>(TextArray.size());
    if (BitmapFont) {
        LineGap = static_cast<int>(BitmapFont->StringHeight("ABCXYZ"));
    } else {
        LineGap = static_cast<int>(ImageFontTextHeight("ABCXYZ"));
    }
    H = static_cast<float>(TotalLines * LineGap);
    return 0;
}

// Has to follow PreCalcWordWrap, which supplies TotalLines and sets LineGap from the font again.
int TLabel::SetLineGap(int gap) {
    LineGap = gap;
    H = static_cast<float>(TotalLines * gap);
    return 0;
}

int TLabel::Draw(float offsetX, float offsetY, int applyColour) {
    if (Visible == 0) return 0;
    auto& gfx = platform::GetGraphics();
    const float oldSx = gfx.State().scale_x;
    const float oldSy = gfx.State().scale_y;
    // Multiplied into the scale already in force, which is put back below, so a label can be drawn
    // inside a scaled scene.
    if (Scale != 1.0f) gfx.SetScale(oldSx * Scale, oldSy * Scale);
    if (!BitmapFont) SetImageFont(ImageFont);
    if (applyColour != 0 && Color) Color->Apply();

    if (WordWrap > 0) {
        float position = static_cast<float>(static_cast<int>(Y + offsetY));
        // Before PreCalcWordWrap has run, TotalLines is 0 and nothing is drawn. The second test
        // keeps a larger TotalLines from reading past the array.
        for (int i = 0; i < TotalLines && i < static_cast<int>(TextArray.size()); ++i) {
            DrawTextLine(TextArray[i], X + offsetX, position, applyColour);
            // Cut to a whole pixel after each line: from 100, a LineGap of 15 at Scale 0.5 gives
            // 107, then 114.
            position = static_cast<float>(static_cast<int>(position + LineGap * Scale));
        }
    } else if (CentreVertically == 1) {
        float half = H / 2;
        if (BitmapFont) {
            TFont::CalcHeight();
            // Uses the scale now in force, which already includes Scale: an H of 20 at 0.5 lifts
            // the text by 5.
            half = H / 2 * gfx.State().scale_y;
        }
        DrawTextLine(Text, X + offsetX, Y - half + offsetY, applyColour);
    } else {
        DrawTextLine(Text, X + offsetX, Y + offsetY, applyColour);
    }

    if (Scale != 1.0f) gfx.SetScale(oldSx, oldSy);
    if (Color) {
        Color->Restore();
    } else {
        gfx.SetColor(255, 255, 255);
        gfx.SetAlpha(1);
    }
    return 1;
}

int TLabel::DrawTextLine(const std::string& text, float x, float y, int applyColour) {
    if (Shadow) {
        Shadow->ApplyToText();
        if (applyColour != 0 && Color) TextAlpha = Color->Alpha;
        if (BitmapFont) {
            BitmapFont->DrawAlignedWithShadow(text, x, y, Alignment, RoundCoords, RoundCoords);
        } else {
            DrawTextAligned(text, x, y, 1, Alignment, RoundCoords);
        }
    } else if (BitmapFont) {
        BitmapFont->DrawAligned(text, x, y, Alignment, RoundCoords, RoundCoords, 0);
    } else {
        DrawTextAligned(text, x, y, 0, Alignment, RoundCoords);
    }
    return 0;
}
