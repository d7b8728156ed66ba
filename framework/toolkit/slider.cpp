/*
 * Converts between a percentage and the dot's pixel position on the bar. SetValue clamps the value
 * and places the dot, and Manage feeds it from the pointer. The dot's position is stored, not
 * worked out when drawing, so a slider whose x changes needs another SetValue.
 */
#include "framework/toolkit/slider.h"

#include "framework/base/number_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "platform/graphics.h"

std::shared_ptr<TSlider> TSlider::CreateSpecial(const std::string& barPicture, const std::string& dotPicture, int x,
                                                int y, int border, const std::string& name, int borderY) {
    auto slider = std::make_shared<TSlider>();
    // The pictures come first because SetValue needs the bar's width and half the dot's; position
    // and border must be set before it as well.
    slider->Load(barPicture, dotPicture, name);
    slider->x = static_cast<float>(x);
    slider->y = static_cast<float>(y);
    slider->Border = border;
    slider->BorderY = borderY;
    slider->SetValue(50);
    slider->DotY = y;
    slider->active = 1;
    return slider;
}

int TSlider::Load(const std::string& barPicture, const std::string& dotPicture, const std::string& sliderName) {
    SetName(sliderName);
    LoadImages(barPicture, dotPicture);
    Init();
    return 0;
}

int TSlider::LoadImages(const std::string& barPicture, const std::string& dotPicture) {
    image = TGameImage::Create(Game->ImagePath + barPicture + Ext, -1, 0);
    DotImage = TGameImage::Create(Game->ImagePath + dotPicture + Ext, -1, 0);
    return 0;
}

int TSlider::Init() {
    TSprite::Init();
    GetSize();
    return 0;
}

int TSlider::SetValue(int value) {
    if (value < 0) value = 0;
    if (value > 100) value = 100;
    Value = value;
    const float dotHalf = DotImage ? DotImage->w2 : 0.0f;
    // For a bar at 100, 220 wide with a border of 10 and a dot half-width of 8, value 50 gives 100
    // + 10 + 100 - 8 = 202.
    DotX = static_cast<int>(x + Border + (w - 2 * Border) * Value / 100.0f - dotHalf);
    return 0;
}

int TSlider::Manage() {
    if (active == 0) return 0;
    const float px = static_cast<float>(Game->Mouse->x);
    const float py = static_cast<float>(Game->Mouse->y);
    // The slack of ten pixels at the sides lets the pointer overshoot an end and still set 0 or
    // 100. Beyond it a drag stops, as no grab is remembered.
    const bool over = x - 10 <= px && px < x + w + 10 && y - BorderY <= py && py < y + h + BorderY;
    if (!over) {
        MouseOver = 0;
        return 0;
    }
    MouseOver = 1;
    if (Game->Mouse->GetMb() == 0) return 0;
    if (px <= x + Border) {
        SetValue(0);
    } else if (px >= x + w - Border) {
        SetValue(100);
    } else {
        // For the same bar, a pointer at 160 gives 50 / 200 * 100 = 25. The two end tests before
        // this ensure that the divisor is above zero here.
        SetValue(RoundToInt((px - x - Border) / static_cast<float>(w - 2 * Border) * 100));
    }
    return 1;
}

int TSlider::Draw() {
    if (active == 0 || !image || !image->image) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.DrawImage(*image->image, x, y, 0);
    if (DotImage && DotImage->image)
        gfx.DrawImage(*DotImage->image, static_cast<float>(DotX), static_cast<float>(DotY), 0);
    return 0;
}
