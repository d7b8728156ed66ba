#pragma once
// A font style: a bitmap font (or the drawing layer's image font), colours, a drop shadow and
// the line height that follows from the font.
#include <memory>
#include <string>

#include "framework/base/bitmap_font.h"
#include "framework/base/color.h"

namespace platform {
class ImageFont;  // an image font of the drawing layer; none means the built-in one
}  // namespace platform

using ImageFontPtr = std::shared_ptr<platform::ImageFont>;

// Makes the image font current and measures with it.
void SetImageFont(const ImageFontPtr& font);
float ImageFontTextWidth(const std::string& text);
float ImageFontTextHeight(const std::string& text);

class TFont {
public:
    virtual ~TFont() = default;

    std::shared_ptr<TBitmapFont> BitmapFont;
    std::shared_ptr<TColor> Color;
    int FixedWidth = 0;
    ImageFontPtr ImageFont;
    std::shared_ptr<TColor> InverseColor;
    std::string Name;
    std::shared_ptr<TShadow> Shadow;
    float H = 0;
    double OldScale = 0;

    static std::shared_ptr<TFont> Create(const ImageFontPtr& imageFont, const std::shared_ptr<TColor>& color,
                                         const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                                         const std::shared_ptr<TBitmapFont>& bitmapFont,
                                         const std::shared_ptr<TColor>& inverseColor, const std::string& name);

    virtual int Apply();
    virtual int ApplyCustomColor(const std::shared_ptr<TColor>& color);
    virtual int ApplyInverse();
    virtual int ApplyScale(float scale);
    virtual float CalcHeight();
    virtual int Kill();
    virtual int Init(const ImageFontPtr& imageFont, const std::shared_ptr<TColor>& color,
                     const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                     const std::shared_ptr<TBitmapFont>& bitmapFont, const std::shared_ptr<TColor>& inverseColor,
                     const std::string& name);
    virtual int RestoreScale();
};
