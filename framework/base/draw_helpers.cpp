/*
 * Draws pictures, rectangles, text and digit strips through the one shared graphics object, and
 * copies, blends and saves pixels held in memory. The aligned text functions work out a left edge
 * and line position, then pass them down to a single plain or shadowed draw. Colour, alpha, blend
 * mode and viewport are shared state: the shadow helpers save what they need before changing it,
 * while the overlay and light helpers finish with fixed values, so callers must not expect their
 * own settings to survive. The pixel functions need no drawing state; they edit a pixmap and hand
 * it back to the image, or write it out as a BMP.
 */
#include "framework/base/draw_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/base/number_helpers.h"
#include "framework/base/text_helpers.h"
#include "platform/graphics.h"

namespace {

platform::Graphics& Gfx() { return platform::GetGraphics(); }

// Halves go up for negative values too: 2.5 becomes 3 and -2.5 becomes -2.
float RoundCoord(float v) { return std::floor(v + 0.5f); }

// Colour and alpha in force, put back after a shadow pass.
struct SavedColour {
    int r, g, b;
    float alpha;
    // Reads the state at construction, so it must be created before the first SetColor or SetAlpha
    // of the pass.
    SavedColour() {
        const auto& s = Gfx().State();
        r = s.red;
        g = s.green;
        b = s.blue;
        alpha = s.alpha;
    }
    // There is no destructor doing this; the caller must call it before drawing the main picture.
    // The blend mode is not covered.
    void Put() const {
        Gfx().SetColor(r, g, b);
        Gfx().SetAlpha(alpha);
    }
};

// `x` is already the left edge here, hence the 0 for centring. The plain branch uses the colour
// and alpha in force, while the shadow branch takes its alpha from TextAlpha.
void DrawPlainOrShadow(const std::string& text, float x, float y, int shadow) {
    if (shadow) {
        DrawTextShadow(x, y, text, 0);
    } else {
        Gfx().DrawText(text, x, y);
    }
}

// Width of a text as DrawTextCentred measures it: scaled horizontally when a scale is set.
float ScaledTextWidth(const std::string& text) {
    float w = static_cast<float>(platform::Graphics::TextWidth(text));
    const float sx = Gfx().State().scale_x;
    if (sx != 1.0f) w *= sx;
    return w;
}

// Moves y so that vertically scaled text keeps the middle of its line.
float ScaledTextY(const std::string& text, float y) {
    const float sy = Gfx().State().scale_y;
    if (sy != 1.0f) {
        const float h = static_cast<float>(platform::Graphics::TextHeight(text));
        // With a height of 20 and a scale of 0.5 the text is 10 high, so y moves down by 5.
        y += (h - h * sy) / 2.0f;
    }
    return y;
}

// The digit itself is the frame number, so a strip must hold its digits in order from frame 0.
int DigitFrame(char c) { return ParseInt(std::string(1, c)); }

// An index outside the table counts as 0, so a short width or offset table adds nothing instead of
// reading past its end.
int ArrayAt(const std::vector<int>& values, int index) {
    return (index >= 0 && index < static_cast<int>(values.size())) ? values[static_cast<std::size_t>(index)] : 0;
}

// Clips a copy block to the source and then the target; false when nothing is left.
bool ClipCopyBlock(const platform::Image& source, int x, int y, int& w, int& h, const platform::Image& target, int tx,
                   int ty) {
    // A block starting outside either image is refused whole, not shifted inwards; only its far
    // edges are trimmed. From x = 90 in a source 100 wide, a width of 20 becomes 10. `w` and `h`
    // are changed in the caller.
    if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height()) return false;
    if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) return false;
    w = std::min({w, source.Width() - x, target.Width() - tx});
    h = std::min({h, source.Height() - y, target.Height() - ty});
    return w > 0 && h > 0;
}

// Lowest byte first whatever the machine's own byte order: 0x11223344 is stored as 44 33 22 11.
void PutLE32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutLE16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

// ---- screen and state ----

int FlipScreen() {
    Gfx().Flip(FlipSync);
    return 0;
}

int ClearScreen(int r, int g, int b) {
    Gfx().SetClsColor(r, g, b);
    Gfx().Cls();
    return 0;
}

int ClearScreenAndFlip(int r, int g, int b) {
    ClearScreen(r, g, b);
    // Passes a fixed 1, where FlipScreen follows the FlipSync setting.
    Gfx().Flip(1);
    return 0;
}

int ClearAndFlipScreen(int r, int g, int b) {
    ClearScreen(r, g, b);
    return FlipScreen();
}

// Scale and viewport are left as they are.
int ResetDrawState() {
    Gfx().SetBlend(platform::SOLIDBLEND);
    Gfx().SetAlpha(1.0f);
    Gfx().SetColor(255, 255, 255);
    return 0;
}

int PrecacheImage(platform::Image& image) {
    Gfx().Precache(image);
    return 0;
}

// ---- overlays ----

int DarkenRect(float alpha, int x, int y, int w, int h) {
    auto& g = Gfx();
    g.SetBlend(platform::ALPHABLEND);
    g.SetColor(0, 0, 0);
    g.SetAlpha(alpha);
    g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    // Ends with white, full alpha and alpha blending, whatever was set before the call.
    g.SetColor(255, 255, 255);
    g.SetAlpha(1.0f);
    return 0;
}

int DimScreen(float alpha) { return DarkenRect(alpha, 0, 0, ScreenWidth, ScreenHeight); }

// ---- pictures ----

int DrawImageArea(platform::Image& image, float x, float y, float sx, float sy, float sw, float sh, int frame) {
    // Only the right and bottom edges are clipped; the source may start anywhere.
    const float cw = std::min(sw, static_cast<float>(image.Width()) - sx);
    const float ch = std::min(sh, static_cast<float>(image.Height()) - sy);
    // Reached with nothing to draw when the source start lies at or past the right or bottom edge.
    // For an image 64 wide, sx = 50 and sw = 20 leave a width of 14.
    if (cw <= 0 || ch <= 0) return 0;
    Gfx().DrawSubImageRect(image, x, y, cw, ch, sx, sy, cw, ch, image.HandleX(), image.HandleY(), frame);
    return 0;
}

int DrawImageClipped(platform::Image& image, float x, float y, float cx, float cy, float cw, float ch, int ox, int oy) {
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    // An image that only touches the left or top edge of the clip area passes this test, but its
    // remaining size is 0 and DrawImageArea drops it.
    if (x + w < cx || x >= cx + cw || y + h < cy || y >= cy + ch) return 0;
    // The four values are the amounts cut from each side. An image 64 wide at x = 90, clipped to
    // 100..140, loses 10 on the left and 14 on the right, leaving 40 drawn from x = 100.
    const float left = std::max(cx - x, 0.0f);
    const float top = std::max(cy - y, 0.0f);
    const float right = std::max(x + w - (cx + cw), 0.0f);
    const float bottom = std::max(y + h - (cy + ch), 0.0f);
    // `ox` and `oy` are added after the cut, so they move the visible piece without changing which
    // part is seen.
    return DrawImageArea(image, x + left + static_cast<float>(ox), y + top + static_cast<float>(oy), left, top,
                         w - left - right, h - top - bottom, 0);
}

int DrawImageInViewport(platform::Image& image, int x, int y, int w, int h, int frame) {
    Gfx().SetViewport(x, y, w, h);
    Gfx().DrawImage(image, static_cast<float>(x), static_cast<float>(y), frame);
    // Sets the full screen, not the viewport that was in force before.
    Gfx().SetViewport(0, 0, ScreenWidth, ScreenHeight);
    return 0;
}

// A null `shadow` means no shadow. The blend mode is not set here, so the shadow's alpha is
// applied under whatever mode the caller has chosen.
int DrawImageWithShadow(platform::Image& image, float x, float y, const TShadow* shadow) {
    if (shadow) {
        SavedColour saved;
        Gfx().SetColor(0, 0, 0);
        Gfx().SetAlpha(shadow->Alpha);
        Gfx().DrawImage(image, x + shadow->X, y + shadow->Y, 0);
        saved.Put();
    }
    Gfx().DrawImage(image, x, y, 0);
    return 0;
}

int DrawImageCentredWithShadow(platform::Image& image, const TShadow* shadow) {
    // Whole-number division keeps the picture on whole pixels: a width of 301 on a screen of 800
    // gives x = 249.
    const int x = (ScreenWidth - image.Width()) / 2;
    const int y = (ScreenHeight - image.Height()) / 2;
    return DrawImageWithShadow(image, static_cast<float>(x), static_cast<float>(y), shadow);
}

int DrawImageLight(platform::Image& image, float x, float y, float intensity, float r, float g, float b, int frame) {
    Gfx().SetBlend(platform::LIGHTBLEND);
    // `r`, `g` and `b` are fractions, not 0 to 255 values: intensity 0.5 with r = 1 gives 127.
    // Nothing clamps the products, so each should stay between 0 and 1.
    Gfx().SetColor(static_cast<int>(intensity * 255 * r), static_cast<int>(intensity * 255 * g),
                   static_cast<int>(intensity * 255 * b));
    Gfx().DrawImage(image, x, y, frame);
    // Alpha blending and white are set on the way out, not the caller's earlier mode and colour;
    // alpha is never touched.
    Gfx().SetBlend(platform::ALPHABLEND);
    Gfx().SetColor(255, 255, 255);
    return 0;
}

int DrawImagePart(platform::Image& image, int x, int y, int sx, int sy, int w, int h) {
    if (w <= 0 || h <= 0 || image.Frames() == 0) return 0;
    // Copies the pixels of frame 0 into a temporary image on each call, which costs far more than
    // DrawImageArea. The source image's handle is not carried over to the piece.
    const platform::Pixmap part = image.Cell(0).Copy(sx, sy, w, h);
    auto piece = platform::Image::FromPixmap(part, w, h, 0, 1, image.Flags());
    if (piece) Gfx().DrawImage(*piece, static_cast<float>(x), static_cast<float>(y), 0);
    return 0;
}

// ---- rectangles ----

int DrawRectOutline(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return 0;
    auto& g = Gfx();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A box one pixel thick is just a line; the four sides below would shrink to nothing or
    // overlap, so it is drawn as one filled rectangle.
    if (w == 1 || h == 1) {
        g.DrawRect(fx, fy, fw, fh);
        return 0;
    }
    // Each side stops one pixel short, so every corner pixel is drawn exactly once.
    g.DrawRect(fx, fy, fw - 1, 1);               // top, left to right
    // For a 10 by 5 box at 0,0 the top covers x 0 to 8, the right side y 0 to 3, the bottom x 1 to
    // 9 and the left side y 1 to 4. Drawing no pixel twice keeps translucent corners from coming
    // out stronger.
    g.DrawRect(fx + fw - 1, fy, 1, fh - 1);      // right, top to bottom
    g.DrawRect(fx + 1, fy + fh - 1, fw - 1, 1);  // bottom, right to left
    g.DrawRect(fx, fy + 1, 1, fh - 1);           // left, bottom to top
    return 0;
}

int DrawRectWithShadow(float x, float y, float w, float h, const TShadow* shadow) {
    if (shadow) {
        SavedColour saved;
        Gfx().SetColor(0, 0, 0);
        Gfx().SetAlpha(shadow->Alpha);
        Gfx().DrawRect(x + shadow->X, y + shadow->Y, w, h);
        // Must come before the main rectangle, which is drawn in the caller's colour and alpha.
        saved.Put();
    }
    Gfx().DrawRect(x, y, w, h);
    return 0;
}

// ---- text ----

int DrawTextShadow(float x, float y, const std::string& text, int centred) {
    auto& g = Gfx();
    // Uses the unscaled width. Functions that allow for the horizontal scale work out the left
    // edge themselves and pass 0 for `centred`.
    if (centred) x -= static_cast<float>(platform::Graphics::TextWidth(text)) / 2.0f;
    const int previous_blend = g.State().blend;
    g.SetBlend(platform::ALPHABLEND);
    const SavedColour saved;
    g.SetColor(0, 0, 0);
    // Multiplied so that the shadow fades along with its text: 0.5 for both gives 0.25.
    g.SetAlpha(TextShadowAlpha * TextAlpha);
    g.DrawText(text, x + TextShadowX, y + TextShadowY);
    g.SetColor(saved.r, saved.g, saved.b);
    // The text is drawn at TextAlpha, not the alpha in force at the call, and that value stays set
    // on return; only colour and blend mode are put back.
    g.SetAlpha(TextAlpha);
    g.DrawText(text, x, y);
    g.SetBlend(previous_blend);
    return 0;
}

int DrawTextLeft(const std::string& text, float x, float y, int shadow, int rounding) {
    // Only the value 1 rounds; any other keeps fractional positions.
    if (rounding == 1) {
        x = RoundCoord(x);
        y = RoundCoord(y);
    }
    DrawPlainOrShadow(text, x, y, shadow);
    return 0;
}

int DrawTextCentred(const std::string& text, float x, float y, int shadow, int rounding) {
    // The shift comes before the rounding in DrawTextLeft, so it is the left edge that lands on a
    // whole pixel: a width of 101 centred on 200 gives 149.5, then 150.
    x -= ScaledTextWidth(text) / 2.0f;
    y = ScaledTextY(text, y);
    return DrawTextLeft(text, x, y, shadow, rounding);
}

int DrawTextRight(const std::string& text, float x, float y, int shadow, int rounding) {
    // Here the right edge is rounded, before the width is taken off. The width is the unscaled
    // one.
    if (rounding == 1) {
        x = RoundCoord(x);
        y = RoundCoord(y);
    }
    x -= static_cast<float>(platform::Graphics::TextWidth(text));
    DrawPlainOrShadow(text, x, y, shadow);
    return 0;
}

int DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int rounding) {
    switch (alignment) {
        case 0: return DrawTextLeft(text, x, y, shadow, rounding);
        case 1: return DrawTextCentred(text, x, y, shadow, rounding);
        case 2: return DrawTextRight(text, x, y, shadow, rounding);
        // An unknown alignment draws nothing.
        default: return 0;
    }
}

int DrawTextCentredX(const std::string& text, float y, int shadow, int rounding) {
    const float x = (static_cast<float>(ScreenWidth) - ScaledTextWidth(text)) / 2.0f;
    return DrawTextLeft(text, x, ScaledTextY(text, y), shadow, rounding);
}

int DrawTextCentredOnScreen(const std::string& text, int shadow, int rounding) {
    // Centres by the unscaled size, and whole-number division already yields whole coordinates.
    const int x = (ScreenWidth - platform::Graphics::TextWidth(text)) / 2;
    const int y = (ScreenHeight - platform::Graphics::TextHeight(text)) / 2;
    return DrawTextLeft(text, static_cast<float>(x), static_cast<float>(y), shadow, rounding);
}

int DrawTextCentredRoundX(const std::string& text, float x, float y, int shadow) {
    // x is rounded in every case, while y keeps its fraction.
    x = RoundCoord(x - ScaledTextWidth(text) / 2.0f);
    DrawPlainOrShadow(text, x, ScaledTextY(text, y), shadow);
    return 0;
}

int DrawTextLinesShadow(float x, float y, const std::vector<std::string>& lines, int centred, int gap) {
    auto& g = Gfx();
    // `gap` is the distance from the top of one line to the top of the next, not the space between
    // them; 0 takes the height of a line in the current font.
    if (gap == 0) gap = platform::Graphics::TextHeight("ABCXYZ");
    const int previous_blend = g.State().blend;
    // DrawTextShadow puts back the mode it finds, so setting alpha blending here keeps it in force
    // between lines; the caller's mode returns after the last one.
    g.SetBlend(platform::ALPHABLEND);
    for (const auto& line : lines) {
        DrawTextShadow(x, y, line, centred);
        y += static_cast<float>(gap);
    }
    g.SetBlend(previous_blend);
    return 0;
}

namespace {

void DrawSpaced(const std::string& text, float x, float y, int spacing, bool floor_x) {
    auto& g = Gfx();
    const float sx = g.State().scale_x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Measures the whole text before this character instead of adding up single widths. The
        // third character thus sits at the scaled width of the first two plus twice the spacing;
        // the spacing itself is not scaled.
        const float advance = static_cast<float>(platform::Graphics::TextWidth(text.substr(0, i))) * sx;
        float gx = x + advance + static_cast<float>(i) * static_cast<float>(spacing);
        if (floor_x) gx = std::floor(gx);
        g.DrawText(text.substr(i, 1), gx, y);
    }
}

}  // namespace

int DrawTextSpaced(const std::string& text, float x, float y, int spacing) {
    DrawSpaced(text, x, y, spacing, false);
    return 0;
}

int DrawTextSpacedFloorX(const std::string& text, float x, float y, int spacing) {
    DrawSpaced(text, x, y, spacing, true);
    return 0;
}

// These globals apply to every later DrawTextShadow call until they are set again.
int SetTextShadow(float x, float y, float alpha) {
    TextShadowX = x;
    TextShadowY = y;
    TextShadowAlpha = alpha;
    return 0;
}

// ---- digit strips ----

int DrawDigits(const std::string& text, float x, float y, platform::Image& image, float spacing, int centred,
               int rounding) {
    // A spacing of 0 means one full cell per character. Centring then moves x back by half the
    // total: four digits at a spacing of 10 start 20 to the left.
    if (spacing == 0) spacing = static_cast<float>(image.Width());
    if (centred) x -= spacing * static_cast<float>(text.size()) / 2.0f;
    if (rounding == 1) x = static_cast<float>(RoundToInt(x));
    for (char c : text) {
        Gfx().DrawImage(image, x, y, DigitFrame(c));
        x += spacing;
    }
    return 0;
}

float DigitsWidth(const std::string& text, const std::vector<int>& widths, const std::vector<int>& ignored, float gap,
                  float scale) {
    (void)ignored;
    float total = 0;
    for (char c : text) {
        total += static_cast<float>(ArrayAt(widths, DigitFrame(c))) * scale + gap * scale;
    }
    // The loop adds a gap after each character, so the last one is taken off again: widths 8 and 6
    // with a gap of 2 at scale 1 give 16.
    return total - gap * scale;
}

int DrawDigitsSpaced(const std::string& text, float x, float y, platform::Image& image, const std::vector<int>& widths,
                     const std::vector<int>& offsets, float gap, int centred, int rounding, float scale) {
    // The offsets fill a parameter that DigitsWidth ignores; they have no effect on the width.
    const float w = DigitsWidth(text, widths, offsets, gap, scale);
    if (centred) {
        x -= w / 2.0f;
        // Rounding applies to centred text only; otherwise x is used as given.
        if (rounding == 1) x = static_cast<float>(RoundToInt(x));
    }
    for (char c : text) {
        const int d = DigitFrame(c);
        // The offset moves just this picture to the left, by 6 for an offset of 3 at scale 2. The
        // advance below depends on the width and gap alone.
        Gfx().DrawImage(image, x - static_cast<float>(ArrayAt(offsets, d)) * scale, y, d);
        x += static_cast<float>(ArrayAt(widths, d)) * scale + gap * scale;
    }
    // Returns the drawn width, unlike the other text functions, which return 0.
    return RoundToInt(w);
}

// ---- pixels and files ----

std::uint32_t ARGBAlpha(std::uint32_t pixel) { return (pixel >> 24) & 0xFF; }
std::uint32_t ARGBRed(std::uint32_t pixel) { return (pixel >> 16) & 0xFF; }
std::uint32_t ARGBGreen(std::uint32_t pixel) { return (pixel >> 8) & 0xFF; }
std::uint32_t ARGBBlue(std::uint32_t pixel) { return pixel & 0xFF; }

// Each part must be 0 to 255, since a larger one would carry into the channel above. 255, 16, 32,
// 48 gives 0xFF102030.
std::uint32_t MakeARGB(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) * 0x1000000u + static_cast<std::uint32_t>(r) * 0x10000u +
           static_cast<std::uint32_t>(g) * 0x100u + static_cast<std::uint32_t>(b);
}

platform::ImagePtr CopyImage(const platform::Image& image) {
    auto copy = platform::Image::Create(image.Width(), image.Height(), image.Frames(), image.Flags());
    if (!copy) return nullptr;
    // Every frame is copied, and the handle is set separately because Create does not receive it.
    // The result is null when the image cannot be created.
    for (int f = 0; f < image.Frames(); ++f) copy->SetCell(f, image.Cell(f));
    copy->SetHandle(image.HandleX(), image.HandleY());
    return copy;
}

int CopyImageRect(const platform::Image& source, int x, int y, int w, int h, platform::Image& target, int tx, int ty) {
    if (!ClipCopyBlock(source, x, y, w, h, target, tx, ty)) return 0;
    const platform::Pixmap& from = source.Cell(0);
    // The rows go into a local pixmap, and the target image changes only at SetCell. Only frame 0
    // is read and written.
    platform::Pixmap to = target.Cell(0);
    const std::size_t row_bytes = static_cast<std::size_t>(w) * 4;
    for (int row = 0; row < h; ++row) {
        // Byte position of the row's first pixel, at four bytes per pixel: x = 3, y = 2 in a
        // pixmap 64 wide gives (128 + 3) * 4 = 524.
        const std::size_t src = (static_cast<std::size_t>(y + row) * from.width + x) * 4;
        const std::size_t dst = (static_cast<std::size_t>(ty + row) * to.width + tx) * 4;
        std::memcpy(&to.rgba[dst], &from.rgba[src], row_bytes);
    }
    target.SetCell(0, to);
    return 0;
}

int CopyImageRectFlipped(const platform::Image& source, int x, int y, int w, int h, platform::Image& target, int tx,
                         int ty, int mode) {
    if (!ClipCopyBlock(source, x, y, w, h, target, tx, ty)) return 0;
    // 1 mirrors left to right, 2 top to bottom, 3 both; any other mode copies unchanged. Clipping
    // has already happened, so the mirror acts within the trimmed block.
    const bool mirror_x = mode == 1 || mode == 3;
    const bool mirror_y = mode == 2 || mode == 3;
    platform::Pixmap to = target.Cell(0);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int di = mirror_x ? w - 1 - i : i;
            const int dj = mirror_y ? h - 1 - j : j;
            to.WritePixel(tx + di, ty + dj, source.ReadPixel(x + i, y + j, 0));
        }
    }
    target.SetCell(0, to);
    return 0;
}

int BlendImageIntoPixmap(const platform::Image* image, int frame, platform::Pixmap& target, int px, int py, float alpha,
                         float brightness) {
    // A missing image is the one case that throws; pixels falling outside the target are skipped,
    // so `px` and `py` may be negative.
    if (!image) throw std::runtime_error("image doesnt exist");
    const platform::Pixmap& cell = image->Cell(frame);
    for (int y = 0; y < cell.height; ++y) {
        const int ty = py + y;
        if (ty < 0 || ty >= target.height) continue;
        for (int x = 0; x < cell.width; ++x) {
            const int tx = px + x;
            if (tx < 0 || tx >= target.width) continue;
            const std::uint32_t s = cell.ReadPixel(x, y);
            const std::uint32_t d = target.ReadPixel(tx, ty);
            const float sa = static_cast<float>(ARGBAlpha(s)) * alpha;
            // Besides saving work, this keeps `sum` above 0 for the divisions below when the
            // target pixel is fully transparent too.
            if (sa == 0.0f) continue;
            // A fully opaque source replaces the target colour, so the target gets no weight.
            // Otherwise a source alpha of 127.5 over a target of 255 gives weights of one third
            // and two thirds, and the resulting alpha is capped at 255.
            const float da = sa == 255.0f ? 0.0f : static_cast<float>(ARGBAlpha(d));
            const float sum = da + sa;
            const int total = static_cast<int>(sum);
            // Source and target enter in proportion to their alphas; the weights add up to 1.
            const float ws = sa / sum;
            const float wd = da / sum;
            auto mix = [&](std::uint32_t sc, std::uint32_t dc) {
                // Brightness acts on the source colour only; values above 1 can pass 255, hence
                // the clamp.
                const float v = static_cast<float>(sc) * brightness * ws + static_cast<float>(dc) * wd;
                return std::clamp(static_cast<int>(v), 0, 255);
            };
            target.WritePixel(tx, ty,
                              MakeARGB(std::min(total, 255), mix(ARGBRed(s), ARGBRed(d)),
                                       mix(ARGBGreen(s), ARGBGreen(d)), mix(ARGBBlue(s), ARGBBlue(d))));
        }
    }
    return 0;
}

int WriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap) {
    const std::uint32_t width = pixmap.width > 0 ? static_cast<std::uint32_t>(pixmap.width) : 0;
    const std::uint32_t height = pixmap.height > 0 ? static_cast<std::uint32_t>(pixmap.height) : 0;
    // BMP rows take a multiple of four bytes: a width of 5 needs 15 bytes and is stored in 16.
    const std::uint32_t row_size = (width * 3 + 3) & ~3u;
    const std::uint32_t data_size = row_size * height;
    std::string out;
    out.reserve(54 + data_size);
    out.push_back(0x42);
    out.push_back(0x4D);
    // 54 is the size of everything written before the pixels, 14 bytes of file header and 40 of
    // picture header. It must stay in step with the fields pushed here, whose order and sizes the
    // format fixes.
    PutLE32(out, 54 + data_size);
    PutLE32(out, 0);
    PutLE32(out, 54);
    PutLE32(out, 40);
    PutLE32(out, width);
    PutLE32(out, height);
    PutLE16(out, 1);
    PutLE16(out, 24);
    PutLE32(out, 0);
    PutLE32(out, data_size);
    PutLE32(out, 2834);
    PutLE32(out, 2834);
    PutLE32(out, 0);
    PutLE32(out, 0);
    // BMP stores the bottom row first. The test runs before the decrement, so the unsigned counter
    // goes from height - 1 to 0, and a height of 0 skips the loop.
    for (std::uint32_t row = height; row-- > 0;) {
        const std::size_t start = out.size();
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &pixmap.rgba[(static_cast<std::size_t>(row) * width + x) * 4];
            // The pixmap holds red, green, blue, alpha; the file wants blue, green, red, and alpha
            // is dropped.
            out.push_back(static_cast<char>(p[2]));
            out.push_back(static_cast<char>(p[1]));
            out.push_back(static_cast<char>(p[0]));
        }
        out.resize(start + row_size, '\0');
    }
    stream.WriteBytes(out);
    return 0;
}

int SaveImageBMP(const platform::Image& image, const std::string& path) {
    auto stream = platform::OpenWriteStream(path);
    // A path that cannot be opened also returns 0, with nothing written and AfterFileWrite not
    // called.
    if (!stream) return 0;
    WriteBMP(*stream, image.Frames() > 0 ? image.Cell(0) : platform::Pixmap());
    // Closed first, so that the file is finished when AfterFileWrite receives its path.
    stream->Close();
    AfterFileWrite(path);
    return 0;
}

int ConvertImageToBMP(const std::string& source, const std::string& target) {
    auto image = platform::LoadImage(source);
    // A source that does not load leaves the target file untouched.
    if (image) SaveImageBMP(*image, target);
    return 0;
}
