/*
 * Fills a rectangle between applying its colour and restoring it, so that later drawing does not
 * inherit the colour. The colour object is shared with the caller, and Kill gives up only the
 * box's own reference.
 */
#include "framework/toolkit/box.h"

#include "framework/base/color.h"
#include "platform/graphics.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h, const std::shared_ptr<TColor>& color) {
    auto box = std::make_shared<TBox>();
    box->Init(x, y, w, h, color);
    return box;
}

int TBox::Draw() {
    if (!Color) return 0;
    Color->Apply();
    platform::GetGraphics().DrawRect(X, Y, W, H);
    Color->Restore();
    return 0;
}

int TBox::Init(float x, float y, float w, float h, const std::shared_ptr<TColor>& color) {
    X = x;
    Y = y;
    W = w;
    H = h;
    Color = color;
    return 0;
}

int TBox::Kill() {
    Color = nullptr;
    return 0;
}
