/*
 * Turns a count of finished steps into the width of the bar picture to show. Init takes the size
 * from the picture and clears the place and the steps, so Centre and SetSteps have to come after
 * it. Progress then advances the count, and Draw shows the result without changing the bar.
 */
#include "framework/toolkit/loading_bar.h"

#include "framework/base/draw_helpers.h"
#include "framework/base/globals.h"
#include "platform/graphics.h"

int TLoadingBar::Init(const platform::ImagePtr& image, const platform::ImagePtr& emptyImage,
                      const platform::ImagePtr& finalImage) {
    Image = image;
    EmptyImage = emptyImage;
    FinalImage = finalImage;
    for (const auto& picture : {Image, EmptyImage, FinalImage}) {
        if (picture) picture->SetHandle(0, 0);
    }
    x = 0;
    y = 0;
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    Position = 0.0f;
    Steps = 0.0f;
    StepSize = 0.0f;
    CurrentStep = 0;
    Finished = 0;
    return 0;
}

int TLoadingBar::Centre(int newY) {
    x = (ScreenWidth - w) / 2;
    y = newY;
    return 0;
}

int TLoadingBar::SetSteps(int steps) {
    Steps = static_cast<float>(steps);
    // No steps: the bar never grows.
    StepSize = steps != 0 ? static_cast<float>(w) / Steps : 0.0f;
    return 0;
}

int TLoadingBar::SetBackgroundColour(int r, int g, int b) {
    BgR = r;
    BgG = g;
    BgB = b;
    return 0;
}

int TLoadingBar::SetBorderColour(int r, int g, int b) {
    BorderR = r;
    BorderG = g;
    BorderB = b;
    return 0;
}

int TLoadingBar::Progress() {
    CurrentStep += 1;
    Position = static_cast<float>(CurrentStep) * StepSize;
    // Whole counts of this size are exact as floats, so the equality holds on the last step. Calls
    // beyond it keep Finished set but still widen Position.
    if (static_cast<float>(CurrentStep) == Steps) Finished = 1;
    return 0;
}

int TLoadingBar::Draw() const {
    auto& gfx = platform::GetGraphics();
    if (Mode == MODE_EMPTY_PICTURE && !Image) return 0;
    // A finished bar without a final picture carries on below and is drawn at full width.
    if (Finished && FinalImage) {
        gfx.SetBlend(platform::ALPHABLEND);
        if (DrawEmptyUnderFinal == 1 && EmptyImage) gfx.DrawImage(*EmptyImage, x, y);
        gfx.DrawImage(*FinalImage, x, y);
        return 1;
    }
    if (Mode == MODE_RECTANGLE) {
        gfx.SetBlend(platform::SOLIDBLEND);
        gfx.SetColor(BgR, BgG, BgB);
        gfx.DrawRect(x, y, w, h);
        gfx.SetColor(BorderR, BorderG, BorderB);
        DrawRectOutline(x, y, w, h);
        // Back to white, so that the border colour is not still set when the bar picture is drawn.
        gfx.SetColor(255, 255, 255);
    } else if (Mode == MODE_EMPTY_PICTURE) {
        gfx.SetBlend(platform::ALPHABLEND);
        if (EmptyImage) gfx.DrawImage(*EmptyImage, x, y);
    } else {
        gfx.SetBlend(platform::ALPHABLEND);
    }
    // The bar grows from its left edge, in the blend just set.
    if (Image) DrawImageArea(*Image, x, y, 0, 0, Position, h, 0);
    gfx.SetBlend(platform::SOLIDBLEND);
    return 1;
}
