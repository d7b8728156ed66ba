/*
 * Stores colours and shadow settings and passes them to the drawing layer on request. Applying one
 * changes shared state that stays in force for later drawing until something sets it again, so
 * owners apply, draw, then restore. A shadow reaches text by another path: ApplyToText passes its
 * offset and alpha to the shared text settings.
 */
#include "framework/base/color.h"

#include "framework/base/draw_helpers.h"
#include "platform/graphics.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
    auto color = std::make_shared<TColor>();
    color->Set(r, g, b, alpha);
    return color;
}

int TColor::Apply() {
    auto& graphics = platform::GetGraphics();
    graphics.SetColor(R, G, B);
    graphics.SetAlpha(Alpha);
    return 0;
}

int TColor::ApplyNoAlpha() {
    platform::GetGraphics().SetColor(R, G, B);
    return 0;
}

int TColor::Copy(const TColor& other) {
    R = other.R;
    G = other.G;
    B = other.B;
    Alpha = other.Alpha;
    return 0;
}

int TColor::Get(int& r, int& g, int& b) const {
    r = R;
    g = G;
    b = B;
    return 0;
}

// Goes through the virtual Get, so a subclass that overrides Get changes the colour returned here
// too.
int TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
    Get(r, g, b);
    alpha = Alpha;
    return 0;
}

int TColor::Restore() {
    auto& graphics = platform::GetGraphics();
    graphics.SetColor(255, 255, 255);
    graphics.SetAlpha(1.0f);
    return 0;
}

int TColor::Set(int r, int g, int b, float alpha) {
    R = r;
    G = g;
    B = b;
    Alpha = alpha;
    return 0;
}

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
    auto shadow = std::make_shared<TShadow>();
    shadow->Init(x, y, alpha);
    return shadow;
}

int TShadow::Init(float x, float y, float alpha) {
    X = x;
    Y = y;
    Alpha = alpha;
    return 0;
}

int TShadow::ApplyToText() {
    SetTextShadow(X, Y, Alpha);
    return 0;
}

// Copying through the virtual Init lets a subclass's Init see copied values as well.
int TShadow::Copy(const TShadow& other) { return Init(other.X, other.Y, other.Alpha); }

int TShadow::Apply() {
    auto& graphics = platform::GetGraphics();
    graphics.SetColor(0, 0, 0);
    graphics.SetAlpha(Alpha);
    return 0;
}

// Ends in the same white, opaque state as TColor::Restore.
int TShadow::Restore() {
    auto& graphics = platform::GetGraphics();
    graphics.SetColor(255, 255, 255);
    graphics.SetAlpha(1.0f);
    return 0;
}
