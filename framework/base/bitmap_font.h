#pragma once
// Bitmap fonts: a glyph table read from a ".fnt" text file and one page picture (".png")
// holding every glyph. Strings are measured from the table and drawn glyph by glyph.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class TBitmapFont;

// What one call of TBitmapFont::Draw wrote, in screen coordinates, for the tests and runs that
// check where texts land and how they read.
struct TTextDrawn {
    const TBitmapFont* font = nullptr;
    std::string text;
    float scale_x = 1, scale_y = 1;  // the drawing scale
    int red = 255, green = 255, blue = 255;
    float alpha = 1;
    bool shadow = false;               // the dark copy drawn under a text
    float anchor_x = 0, anchor_y = 0;  // the point the text was placed at, before centring
    // The union of the glyph quads; x1 < x0 when no glyph drew anything.
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    // The viewport in force (w or h 0: the whole screen): what falls outside is not seen.
    int viewport_x = 0, viewport_y = 0, viewport_w = 0, viewport_h = 0;
};
using TextDrawObserver = std::function<void(const TTextDrawn&)>;
// Called after every text a font draws; empty (the default) watches nothing and costs nothing.
void SetTextDrawObserver(TextDrawObserver observer);

class TBitmapFont {
public:
    // Codes 0..255 use their own slot; up to 150 codes of 256 or more follow from slot 256.
    static constexpr int kSlots = 406;
    static constexpr int kMaxExtraChars = 150;

    virtual ~TBitmapFont() = default;

    double CharGap = 0;
    int ChangeHandle = 0;
    double HandleX = 0, HandleY = 0;
    double ScaleFactor = 0;
    std::array<int, kSlots> ID{};
    platform::ImagePtr Image;
    std::uint16_t NumChars = 0;
    std::uint16_t NumExtraChars = 0;
    double TextureH = 0;
    double TextureW = 0;
    std::array<double, kSlots> width{};
    std::array<double, kSlots> height{};
    std::array<double, kSlots> xAdvance{};
    std::array<double, kSlots> xOffset{};
    std::array<double, kSlots> yOffset{};
    std::array<double, kSlots> xPos{};
    std::array<double, kSlots> yPos{};

    // Reads url + ".fnt" and url + ".png"; either missing is fatal.
    static std::shared_ptr<TBitmapFont> Create(const std::string& url, int flags);

    virtual std::int64_t CalcVRAM();
    virtual int Draw(const std::string& text, double x, double y, std::uint8_t centre, std::uint8_t right, int roundX,
                     int roundY, int shadowPass);
    virtual int DrawAligned(const std::string& text, double x, double y, int alignment, int roundX, int roundY,
                            int shadowPass);
    virtual int DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment, int roundX,
                                      int roundY);
    virtual int DrawStringArray(const std::vector<std::string>& lines, double x, double y, std::uint8_t centre,
                                std::uint8_t right, int roundX, int roundY, int shadow, int gap, int centreVertically);
    virtual int FindChar(const std::string& character) const;
    virtual int Kill();
    virtual int Precache();
    virtual double StringHeight(const std::string& text) const;
    virtual double StringWidth(const std::string& text) const;
    virtual std::string TruncateString(const std::string& text, int limit) const;

    // Fills the glyph table from the text of a ".fnt" file; false when the page size reads 0.
    bool ParseFnt(const std::string& text);

private:
    int SlotOf(unsigned char c) const;
};
