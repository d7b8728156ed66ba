/*
 * Holds the backend-independent half of Graphics: the setters only store values in state_,
 * correcting many of them first, and nothing here draws. The default font's bit rows are unpacked
 * once into a shared sheet. GetGraphics hands out the installed backend or, with none installed, a
 * built-in fake.
 */
#include "platform/graphics.h"

#include <algorithm>

#include "platform/default_font.h"
#include "platform/fake/fake_graphics.h"

namespace platform {

void Graphics::SetColor(int r, int g, int b) {
    state_.red = std::clamp(r, 0, 255);
    state_.green = std::clamp(g, 0, 255);
    state_.blue = std::clamp(b, 0, 255);
}

void Graphics::SetAlpha(float a) {
    // NaN would poison every vertex colour after it; treat it as opaque.
    if (!(a == a)) a = 1.0f;
    state_.alpha = std::clamp(a, 0.0f, 1.0f);
}

void Graphics::SetBlend(int mode) {
    // An unknown mode leaves the previous blend in force.
    if (mode >= MASKBLEND && mode <= SHADEBLEND) state_.blend = mode;
}

void Graphics::SetScale(float sx, float sy) {
    state_.scale_x = sx;
    state_.scale_y = sy;
}

void Graphics::SetRotation(float degrees) { state_.rotation = degrees; }

void Graphics::SetOrigin(float x, float y) {
    state_.origin_x = x;
    state_.origin_y = y;
}

void Graphics::SetHandle(float x, float y) {
    state_.handle_x = x;
    state_.handle_y = y;
}

void Graphics::SetViewport(int x, int y, int w, int h) {
    state_.viewport_x = x;
    state_.viewport_y = y;
    // A negative size becomes 0, which DrawState takes as the whole screen, so a width of -5 lifts
    // the clip instead of hiding everything.
    state_.viewport_w = std::max(w, 0);
    state_.viewport_h = std::max(h, 0);
}

void Graphics::SetClsColor(int r, int g, int b) {
    state_.cls_red = std::clamp(r, 0, 255);
    state_.cls_green = std::clamp(g, 0, 255);
    state_.cls_blue = std::clamp(b, 0, 255);
}

// NaN also fails the comparison and gives 1.
void Graphics::SetLineWidth(float w) { state_.line_width = w > 0.0f ? w : 1.0f; }

void Graphics::SetCovered(bool covered, std::uint64_t upload_budget_ns) {
    // Only the change from uncovered to covered restarts the count; repeating the call while
    // covered just renews the budget.
    if (covered && !covered_) skipped_ = 0;
    covered_ = covered;
    covered_budget_ns_ = covered ? upload_budget_ns : 0;
}

// Counts bytes, so a newline or each byte of a multi-byte character adds a cell.
int Graphics::TextWidth(const std::string& text) { return static_cast<int>(text.size()) * kDefaultFontCellW; }

int Graphics::TextHeight(const std::string& text) {
    (void)text;
    return kDefaultFontCellH;
}

// ---- the default font's sheet ----

int DefaultFontGlyph(unsigned char c) { return c < kDefaultFontFirst ? 0 : c - kDefaultFontFirst; }

const Pixmap& DefaultFontSheet() {
    static const Pixmap sheet = [] {
        // Rounds up so a partly filled last row fits: 20 glyphs in 16 columns would need (20 + 15)
        // / 16 = 2 rows.
        int rows = (kDefaultFontCount + kDefaultFontSheetColumns - 1) / kDefaultFontSheetColumns;
        Pixmap p(kDefaultFontSheetColumns * kDefaultFontCellW, rows * kDefaultFontCellH);
        for (int g = 0; g < kDefaultFontCount; ++g) {
            int ox = (g % kDefaultFontSheetColumns) * kDefaultFontCellW;
            int oy = (g / kDefaultFontSheetColumns) * kDefaultFontCellH;
            for (int y = 0; y < kDefaultFontCellH; ++y) {
                for (int x = 0; x < kDefaultFontCellW; ++x) {
                    // The top bit is the leftmost pixel.
                    if (kDefaultFontRows[g][y] & (0x80 >> x)) p.WritePixel(ox + x, oy + y, 0xFFFFFFFFu);
                }
            }
        }
        return p;
    }();
    return sheet;
}

// ---- the backend in use ----

namespace {
Graphics* g_graphics = nullptr;

Graphics& BuiltInFake() {
    static fake::FakeGraphics graphics(/*record=*/false);
    return graphics;
}
}  // namespace

Graphics& GetGraphics() { return g_graphics ? *g_graphics : BuiltInFake(); }

// Must be cleared or replaced before the installed backend is destroyed, since only the bare
// pointer is kept.
void SetGraphics(Graphics* graphics) { g_graphics = graphics; }

}  // namespace platform
