/*
 * Holds the game's shared font variables, fills them from the embedded font data and can turn a
 * font pointer back into its variable's name. The variables are null until CreateFonts runs.
 * FontName compares addresses, so it depends on which variables share an object.
 */
#include "framework/shell/fonts.h"

#include <utility>

BitmapFontPtr FontMenu18, FontMenu16, FontDialog14, FontDialog16, FontMenu16B, FontMenu18B, FontMenu24, FontMenu30,
    FontMenu22, FontDialog14New, FontMenu12, FontMenu14, FontMenu24B, FontMenu14B, FontMenu16C;

int CreateFonts() {
    const auto load = [](const char* name) {
        return TBitmapFont::Create(std::string("incbin::Data/fonts/") + name, -1);
    };
    FontMenu18 = load("Menu18");
    FontMenu16 = load("Menu16");
    FontDialog14 = load("Dialog14");
    FontDialog16 = load("Dialog16");
    FontMenu16B = load("Menu16");
    FontMenu18B = load("Menu18");
    FontMenu24 = load("Menu24");
    FontMenu30 = load("Menu30");
    FontMenu22 = load("Menu22");
    FontDialog14New = load("Dialog14new");
    FontMenu12 = load("Menu12");
    FontMenu14 = load("Menu14");
    // This shares the object of FontMenu24, so a change made through one shows in the other; the
    // other B and C variables make their own Create call.
    FontMenu24B = FontMenu24;
    FontMenu14B = load("Menu14");
    FontMenu16C = load("Menu16");
    return 0;
}

std::string FontName(const TBitmapFont* font) {
    // Fonts not yet created are null too, so without this test a null pointer would match the
    // first of them.
    if (!font) return {};
    const std::pair<const BitmapFontPtr*, const char*> names[] = {
        {&FontMenu18, "FontMenu18"},           {&FontMenu16, "FontMenu16"},   {&FontDialog14, "FontDialog14"},
        {&FontDialog16, "FontDialog16"},       {&FontMenu16B, "FontMenu16B"}, {&FontMenu18B, "FontMenu18B"},
        {&FontMenu24, "FontMenu24"},           {&FontMenu30, "FontMenu30"},   {&FontMenu22, "FontMenu22"},
        {&FontDialog14New, "FontDialog14New"}, {&FontMenu12, "FontMenu12"},   {&FontMenu14, "FontMenu14"},
        {&FontMenu24B, "FontMenu24B"},         {&FontMenu14B, "FontMenu14B"}, {&FontMenu16C, "FontMenu16C"},
    };
    for (const auto& [ptr, name] : names) {
        // The first match wins, so a font shared by FontMenu24 and FontMenu24B is reported as
        // "FontMenu24".
        if (ptr->get() == font) return name;
    }
    return {};
}
