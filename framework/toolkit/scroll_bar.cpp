/*
 * Keeps one setting in three forms: the slider's pixel offset, a precise value and that value
 * rounded. An arrow click changes the precise value and works out the offset from it, while a drag
 * changes the offset and works out the value. Manage does both once per tick, arrows first and
 * then the drag, and refreshes the arrows' disabled state after a change. The track's place, size
 * and slider picture have to be set before SetArrows, which positions the arrows from them.
 */
#include "framework/toolkit/scroll_bar.h"

#include "framework/base/globals.h"
#include "framework/base/number_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "platform/graphics.h"

// A negative maximum becomes 0, which pins the value and the slider at 0. The bar has no arrows
// until SetArrows is called.
std::shared_ptr<TScrollBar> TScrollBar::Create(const std::shared_ptr<TGameImage>& slider, int size, double valueMax,
                                               float x, float y, int vertical) {
    auto bar = std::make_shared<TScrollBar>();
    bar->Slider = slider;
    bar->Size = size;
    bar->ValueMax = valueMax < 0 ? 0 : valueMax;
    bar->X = x;
    bar->Y = y;
    bar->Vertical = vertical;
    return bar;
}

int TScrollBar::SliderLength() const {
    if (!Slider) return 0;
    return Vertical != 0 ? Slider->h : Slider->w;
}

// A 200-pixel track with a 20-pixel slider leaves 180. The result is zero or less when the picture
// fills the track.
int TScrollBar::Range() const { return Size - SliderLength(); }

int TScrollBar::SetArrows(const std::string& upPicture, const std::string& downPicture, int pressedMilliseconds) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    Menu->AddQuickAuto(upPicture, "");
    Menu->AddQuickAuto(downPicture, "");
    UpName = upPicture;
    DownName = downPicture;
    auto up = Menu->FindButton(UpName);
    auto down = Menu->FindButton(DownName);
    for (const auto& arrow : {up, down}) {
        arrow->ClickDisabled = 0;
        arrow->MouseClickDuration = Game->CalcAnimLength(pressedMilliseconds);
    }
    const int sliderW = Slider ? Slider->w : 0;
    const int sliderH = Slider ? Slider->h : 0;
    // The arrows sit just outside the two ends of the track, centred across the width of the
    // slider picture.
    if (Vertical != 0) {
        up->x = X + (sliderW - up->w) / 2;
        down->x = X + (sliderW - down->w) / 2;
        up->y = Y - up->h;
        down->y = Y + Size;
    } else {
        up->y = Y + (sliderH - up->h) / 2;
        down->y = Y + (sliderH - down->h) / 2;
        up->x = X - up->w;
        down->x = X + Size;
    }
    Menu->CalcCoords();
    Menu->StoreOriginalCoords();
    for (const auto& arrow : {up, down}) {
        arrow->ClickWhenDown = 1;
        arrow->SetupMouseRepeat(400, 100);
    }
    DisableButtons();
    return 0;
}

int TScrollBar::ValueRound() {
    Value = RoundToInt(static_cast<float>(ValuePrecise));
    return 0;
}

// Moves the picture without touching the value. With a range of 180 and a maximum of 50, value 10
// lands at 180 / 50 * 10 = 36. The value is not clamped here, so callers pass one already within 0
// to ValueMax.
int TScrollBar::SliderSetPosition(double value) {
    if (ValueMax == 0) {
        SliderPosition = 0;
    } else {
        SliderPosition = RoundToInt(static_cast<float>(Range() / ValueMax * value));
    }
    return 0;
}

// The inverse of SliderSetPosition: offset 36 with 3.6 pixels per unit gives 10. The guard avoids
// dividing by zero and gives 0 when the slider has no room to move.
int TScrollBar::ValueCalc() {
    if (ValueMax == 0 || Range() <= 0) {
        ValuePrecise = 0;
    } else {
        ValuePrecise = SliderPosition / (Range() / ValueMax);
    }
    ValueRound();
    return 0;
}

int TScrollBar::DisableButtons() {
    if (!Menu) return 0;
    // An arrow without a disabled picture stays enabled at the ends. The arrow steps clamp to
    // exactly 0 or ValueMax, which is what these equality tests look for.
    if (auto up = Menu->FindButton(UpName); up && up->ImageDisabled) up->Disabled = ValuePrecise == 0 ? 1 : 0;
    if (auto down = Menu->FindButton(DownName); down && down->ImageDisabled)
        down->Disabled = ValuePrecise == ValueMax ? 1 : 0;
    return 0;
}

int TScrollBar::Manage() {
    if (Menu) {
        Menu->Manage();
        auto up = Menu->FindButton(UpName);
        auto down = Menu->FindButton(DownName);
        if (up && up->Clicked != 0 && ValuePrecise > 0) {
            ValuePrecise -= ValueStep;
            // A step may overshoot the end: 0.4 less a step of 1 is -0.6 and becomes 0.
            if (ValuePrecise < 0) ValuePrecise = 0;
            ValueRound();
            SliderSetPosition(ValuePrecise);
            DisableButtons();
        }
        if (down && down->Clicked != 0 && ValuePrecise < ValueMax) {
            ValuePrecise += ValueStep;
            if (ValuePrecise > ValueMax) ValuePrecise = ValueMax;
            ValueRound();
            SliderSetPosition(ValuePrecise);
            DisableButtons();
        }
    }
    // The fade comes before the hover and drag tests, so a slider under the pointer or being
    // dragged is put back to full glow in the same tick.
    if (SliderGlow > 0) {
        SliderGlow -= GlowSpeed * Delta;
        if (SliderGlow < 0) SliderGlow = 0;
    }
    const int px = Game->Mouse->x;
    const int py = Game->Mouse->y;
    const int sliderW = Slider ? Slider->w : 0;
    const int sliderH = Slider ? Slider->h : 0;
    bool inSlider;
    if (Vertical != 0) {
        inSlider = X <= px && px < X + sliderW && Y + SliderPosition <= py && py < Y + SliderPosition + sliderH;
    } else {
        inSlider = Y <= py && py < Y + sliderH && X + SliderPosition <= px && px < X + SliderPosition + sliderW;
    }
    if (FixedGlowOnMO != 0 && inSlider) SliderGlow = GlowMax;
    if (SliderSelected != 0) SliderGlow = GlowMax;

    const float along = static_cast<float>(Vertical != 0 ? py : px);
    const float start = Vertical != 0 ? Y : X;
    if (Game->Mouse->GetMb() != 0) {
        if (SliderSelected == 0) {
            if (inSlider) {
                SliderSelected = 1;
                // Remembers where on the slider it was grabbed so that it does not jump. With the
                // track at 100, the slider at 36 and the pointer at 140 the offset is 4; moving to
                // 150 then gives 150 - 100 - 4 = 46.
                SliderOffset = static_cast<int>(along - (start + SliderPosition));
            }
        } else {
            SliderPosition = static_cast<int>(along - start - SliderOffset);
            // The lower limit is applied last, so a negative range still ends at 0.
            if (SliderPosition > Range()) SliderPosition = Range();
            if (SliderPosition < 0) SliderPosition = 0;
            ValueCalc();
            DisableButtons();
        }
    } else {
        SliderSelected = 0;
    }
    return 0;
}

int TScrollBar::Draw() {
    if (Menu) Menu->Draw(0, 0);
    if (!Slider || !Slider->image) return 0;
    auto& gfx = platform::GetGraphics();
    float sx = X, sy = Y;
    if (Vertical != 0) {
        sy = Y + SliderPosition * Scale;
    } else {
        sx = X + SliderPosition * Scale;
    }
    gfx.SetScale(Scale, Scale);
    gfx.DrawImage(*Slider->image, sx, sy, 0);
    // The glow is the same picture drawn again in light blend, with the glow level as its alpha.
    if (SliderGlow > 0) {
        gfx.SetBlend(platform::LIGHTBLEND);
        gfx.SetAlpha(SliderGlow);
        gfx.DrawImage(*Slider->image, sx, sy, 0);
        gfx.SetAlpha(1);
        gfx.SetBlend(platform::ALPHABLEND);
    }
    gfx.SetScale(1, 1);
    return 0;
}

int TScrollBar::Kill() {
    Slider = nullptr;
    if (Menu) Menu->Kill();
    return 0;
}
