#pragma once
// The drawing layer's built-in image font: fixed 8 x 16 cells for the bytes 32..255 (the
// Western Windows code page above 127, so the curly quotes and the bullet are there).
#include <cstdint>
#include <string>

#include "platform/pixmap.h"

namespace platform {

constexpr int kDefaultFontCellW = 8;
constexpr int kDefaultFontCellH = 16;
constexpr int kDefaultFontFirst = 32;
constexpr int kDefaultFontCount = 224;
// The sheet lays the characters out 16 to a row.
constexpr int kDefaultFontSheetColumns = 16;

extern const std::uint8_t kDefaultFontRows[kDefaultFontCount][kDefaultFontCellH];

// White glyphs on transparent black, 128 x 224 pixels; made once.
const Pixmap& DefaultFontSheet();
// Index of a byte's cell in the sheet; bytes below 32 show as a space.
int DefaultFontGlyph(unsigned char c);

}  // namespace platform
