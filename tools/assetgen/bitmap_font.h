#pragma once
// The game's bitmap fonts: a glyph table (".fnt", text, CR LF lines) and a 128x256 RGBA page.
#include <string>
#include <vector>

#include "image_file.h"

namespace assetgen {

struct FontSpec {
    const char* name;    // "Menu18"
    const char* source;  // font whose glyph table and page this one shares ("" for its own)
    bool ownPage;        // a page of its own even when the glyph table is shared
    bool heavy;          // the page is drawn a little heavier (same glyph places)
    const char* scale;   // the four characters of the scale line
    int lineHeight;      // Int(StringHeight("ABCXYZ")) the layouts rely on
};

// All thirteen fonts, in the order the tree lists them.
const std::vector<FontSpec>& FontSpecs();
const FontSpec* FindFont(const std::string& name);

// The character codes every page holds: 32-95, 97-126, 145-149 and 160.
std::vector<int> FontCodes();

// Writes "<dir>/<name>.fnt" or "<dir>/<name>.png" for the named font.
void WriteFontGlyphs(const std::string& name, const std::string& file);
void WriteFontPage(const std::string& name, const std::string& file);

}  // namespace assetgen
