#pragma once
// Where a text must start to stand centred in a field, as the hub and its dialogs centre their
// titles, subject lines and money: half the free width (whole pixels) right of the field's left
// edge. A text wider than its field starts left of the edge.
#include <string>

#include "framework/base/bitmap_font.h"

inline float CentredX(const std::string& text, float x, float width, TBitmapFont& font) {
    const int free = static_cast<int>(width - static_cast<float>(font.StringWidth(text)));
    if (free == 0) return x;
    return x + static_cast<float>(free / 2);
}
