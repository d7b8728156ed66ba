#pragma once
// The game's bitmap fonts, made once at start-up from the embedded font files.
#include <memory>
#include <string>

#include "framework/base/bitmap_font.h"

using BitmapFontPtr = std::shared_ptr<TBitmapFont>;

extern BitmapFontPtr FontMenu18, FontMenu16, FontDialog14, FontDialog16, FontMenu16B, FontMenu18B, FontMenu24,
    FontMenu30, FontMenu22, FontDialog14New, FontMenu12, FontMenu14, FontMenu24B, FontMenu14B, FontMenu16C;

// Loads every font in its fixed order; a missing font file is fatal.
int CreateFonts();

// The game's name of a loaded font ("FontMenu18"), for reports; "" for a font not among them.
// Where two names share one font, the first loaded names it.
std::string FontName(const TBitmapFont* font);
