/*
 * Holds the settings and helpers that the drawing code shares: the globals for timing, screen
 * size, text shadow and the Game object, and thin functions over the platform layer. Colour and
 * text calls go straight to the one graphics object, so a colour applied here also affects later
 * drawing until it is changed or restored. The two image loaders pass a failed load to ErrorLog,
 * which throws, so their callers never receive a null image.
 */
#include "framework/toolkit/standins.h"

#include <cmath>

#include "platform/graphics.h"

float Delta = 1.0f;
int ScreenWidth = 800;
int ScreenHeight = 600;
int BankErrorOnMissing = 1;
// Built during static initialisation, so initialisers of globals in other source files must not
// rely on it being set yet.
std::shared_ptr<TGame> Game = std::make_shared<TGame>();

int TGame::GameSoundPlay(void*, TGameSound*, float) { return 0; }

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
    auto c = std::make_shared<TColor>();
    c->Set(r, g, b, alpha);
    return c;
}
int TColor::Apply() {
    platform::GetGraphics().SetColor(R, G, B);
    platform::GetGraphics().SetAlpha(Alpha);
    return 0;
}
// Leaves the current alpha as it is, for callers that control transparency themselves.
int TColor::ApplyNoAlpha() {
    platform::GetGraphics().SetColor(R, G, B);
    return 0;
}
// Goes back to opaque white, not to the colour that was active before Apply, so nested colours
// have to be applied again.
int TColor::Restore() {
    platform::GetGraphics().SetColor(255, 255, 255);
    platform::GetGraphics().SetAlpha(1);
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
    auto s = std::make_shared<TShadow>();
    s->X = x;
    s->Y = y;
    s->Alpha = alpha;
    return s;
}
int TShadow::ApplyToText() { return SetTextShadow(X, Y, Alpha); }

float TextShadowX = 1, TextShadowY = 1, TextShadowAlpha = 0.5f, TextAlpha = 1;
int SetTextShadow(float x, float y, float alpha) {
    TextShadowX = x;
    TextShadowY = y;
    TextShadowAlpha = alpha;
    return 0;
}
// Halves go upward, also below zero: 2.5 gives 3 and -2.5 gives -2.
int RoundToInt(double x) { return static_cast<int>(std::floor(x + 0.5)); }
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    // Text ending in a newline adds no empty last line, while blank lines in between are kept.
    if (!line.empty()) lines.push_back(line);
    return lines;
}
int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}
std::string FixPath(const std::string& path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}
int PrecacheImage(const platform::ImagePtr& image) {
    if (image) platform::GetGraphics().Precache(*image);
    return 0;
}
// Alignment 1 centres on x and 2 ends at x; a text 50 wide at x 100 starts at 75 or 50. Other
// values start at x.
int DrawTextAligned(const std::string& text, float x, float y, int, int alignment, int) {
    const float w = static_cast<float>(platform::Graphics::TextWidth(text));
    if (alignment == 1) x -= w / 2;
    if (alignment == 2) x -= w;
    platform::GetGraphics().DrawText(text, x, y);
    return 0;
}
int DrawTextLeft(const std::string& text, float x, float y, int, int) {
    platform::GetGraphics().DrawText(text, x, y);
    return 0;
}
int ErrorLog(const std::string& message, int end) {
    if (end != 0) throw FatalError(message);
    return 0;
}
// Only -1 selects the default flags; 0 is passed on as a real choice of no flags.
static int Flags(int flags) {
    return flags == -1 ? (platform::MASKEDIMAGE | platform::FILTEREDIMAGE) : flags;
}
platform::ImagePtr LoadImageOrDie(const std::string& path, int flags) {
    auto image = platform::LoadImage(path, Flags(flags));
    if (!image) ErrorLog("Error loading bitmap " + path, 1);
    return image;
}
platform::ImagePtr LoadAnimImageOrDie(const std::string& path, int cw, int ch, int first,
                                      int count, int flags) {
    auto image = platform::LoadAnimImage(path, cw, ch, first, count, Flags(flags));
    if (!image) ErrorLog("Error loading anim bitmap " + path, 1);
    return image;
}
int SetImageFont(const ImageFontPtr&) { return 0; }
float ImageFontTextWidth(const std::string& text) {
    return static_cast<float>(platform::Graphics::TextWidth(text));
}
float ImageFontTextHeight(const std::string& text) {
    return static_cast<float>(platform::Graphics::TextHeight(text));
}
