/*
 * Turns a font, its colours and its shadow into drawing state just before text is drawn. Creation
 * stores the shared parts and measures the line height at once, so a new style is ready to apply.
 * With a bitmap font the scale lives in that font; without one it is the drawing layer's own.
 * Scaling and restoring come in pairs, linked by one saved value.
 */
#include "framework/base/font.h"

#include "framework/base/draw_helpers.h"
#include "platform/graphics.h"

// The drawing layer offers only its built-in image font, which is always the current one.
void SetImageFont(const ImageFontPtr&) {}
float ImageFontTextWidth(const std::string& text) { return static_cast<float>(platform::Graphics::TextWidth(text)); }
float ImageFontTextHeight(const std::string& text) { return static_cast<float>(platform::Graphics::TextHeight(text)); }

std::shared_ptr<TFont> TFont::Create(const ImageFontPtr& imageFont, const std::shared_ptr<TColor>& color,
                                     const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                                     const std::shared_ptr<TBitmapFont>& bitmapFont,
                                     const std::shared_ptr<TColor>& inverseColor, const std::string& name) {
    auto style = std::make_shared<TFont>();
    style->Init(imageFont, color, shadow, fixedWidth, bitmapFont, inverseColor, name);
    return style;
}

int TFont::Init(const ImageFontPtr& imageFont, const std::shared_ptr<TColor>& color,
                const std::shared_ptr<TShadow>& shadow, int fixedWidth, const std::shared_ptr<TBitmapFont>& bitmapFont,
                const std::shared_ptr<TColor>& inverseColor, const std::string& name) {
    ImageFont = imageFont;
    Color = color;
    Shadow = shadow;
    FixedWidth = fixedWidth;
    BitmapFont = bitmapFont;
    InverseColor = inverseColor;
    Name = name;
    CalcHeight();
    return 0;
}

int TFont::Apply() { return ApplyCustomColor(Color); }

int TFont::ApplyCustomColor(const std::shared_ptr<TColor>& color) {
    if (color) color->Apply();
    if (Shadow) {
        Shadow->ApplyToText();
        // Shadowed text takes its alpha from this global, so the shadow fades with the colour:
        // alpha 0.5 and TextShadowAlpha 0.5 draw the shadow at 0.25.
        if (color) TextAlpha = color->Alpha;
    }
    if (!BitmapFont) SetImageFont(ImageFont);
    return 0;
}

int TFont::ApplyInverse() {
    if (InverseColor) InverseColor->Apply();
    if (!BitmapFont) SetImageFont(ImageFont);
    return 0;
}

int TFont::ApplyScale(float scale) {
    if (BitmapFont) {
        // There is one slot, so a second ApplyScale before RestoreScale would save the scaled
        // factor and lose the first.
        OldScale = BitmapFont->ScaleFactor;
        BitmapFont->ScaleFactor = scale;
    } else {
        platform::GetGraphics().SetScale(scale, scale);
    }
    return 0;
}

int TFont::RestoreScale() {
    if (BitmapFont) {
        BitmapFont->ScaleFactor = OldScale;
    } else {
        // Goes back to 1, whatever scale was set before ApplyScale.
        platform::GetGraphics().SetScale(1, 1);
    }
    return 0;
}

float TFont::CalcHeight() {
    if (BitmapFont) {
        // H is a stored copy: measure again after replacing BitmapFont.
        H = static_cast<float>(BitmapFont->StringHeight("ABCXYZ"));
    } else {
        SetImageFont(ImageFont);
        H = ImageFontTextHeight("ABCXYZ");
    }
    return H;
}

int TFont::Kill() {
    // Drops this style's references only; a shared part lives on while something else holds it.
    ImageFont.reset();
    BitmapFont.reset();
    Color.reset();
    InverseColor.reset();
    Shadow.reset();
    return 0;
}
