/*
 * Turns outline fonts into packed glyph tables and the matching page pictures. For each table
 * RasteriseTable tries many sizes, keeps those whose capitals meet the line height of every font
 * sharing the table, and takes the best one that Pack can fit on a page. TableOf keeps the result,
 * so the glyph file and the page file of a font, written by separate calls, agree on where each
 * glyph lies. Fonts that share a table differ only in scale, line height and the weight of their
 * page.
 */
#include "bitmap_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace assetgen {

namespace {

// Dialog text is set in Cantarell (calm, narrow, very legible at 13-16 px); menus, buttons and
// titles in Comic Neue Bold (rounded, hand-lettered feel that suits the game).
const char* kDialogFace = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";
const char* kMenuFace = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

// WriteFontGlyphs spells the same page size out in its "common" line, so the two must change
// together.
constexpr int kPageW = 128;
constexpr int kPageH = 256;

// Render fills in everything but x and y, the place on the page, which Pack sets. The coverage is
// stored row by row without padding.
struct Glyph {
    int code = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<unsigned char> coverage;  // w * h
};

struct Rasterised {
    std::vector<Glyph> glyphs;  // in code order
};

// Codes 145 to 149 are the Windows-1252 places of the curly quotes and the bullet, which Unicode
// keeps elsewhere; the other codes in use have the same number in both.
unsigned long UnicodeOf(int code) {
    switch (code) {
        case 145: return 0x2018;
        case 146: return 0x2019;
        case 147: return 0x201C;
        case 148: return 0x201D;
        case 149: return 0x2022;
        case 160: return 0x00A0;
        default: return static_cast<unsigned long>(code);
    }
}

class Face {
public:
    explicit Face(const char* file) {
        // FreeType calls return 0 on success, so any other result is an error.
        if (FT_Init_FreeType(&lib_)) throw std::runtime_error("FreeType failed to start");
        if (FT_New_Face(lib_, file, 0, &face_)) throw std::runtime_error(std::string("cannot load font ") + file);
    }
    ~Face() {
        // The face goes first, because closing the library also destroys the faces still open in
        // it.
        FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 1024 means 16 pixels. A
    // size must be set before Ascender or Render is called.
    void SetSize(int size64) { FT_Set_Char_Size(face_, 0, size64, 72, 72); }
    // Rounds the 26.6 fixed-point value up to whole pixels: 835, a little over 13, gives 898 >> 6
    // = 14.
    int Ascender() const { return int((face_->size->metrics.ascender + 63) >> 6); }
    Glyph Render(int code) {
        Glyph g;
        g.code = code;
        FT_UInt index = FT_Get_Char_Index(face_, UnicodeOf(code));
        // The no-break space borrows the plain space, so the font need not have a glyph for it.
        if (code == 160) index = FT_Get_Char_Index(face_, ' ');
        if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL))
            throw std::runtime_error("cannot render glyph " + std::to_string(code));
        FT_GlyphSlot slot = face_->glyph;
        // Rounds to the nearest pixel: an advance of 600, or 9.375 pixels, becomes 632 >> 6 = 9.
        g.xadvance = int((slot->advance.x + 32) >> 6);
        g.w = int(slot->bitmap.width);
        g.h = int(slot->bitmap.rows);
        g.xoffset = slot->bitmap_left;
        // FreeType measures the bitmap's top upwards from the baseline, the table downwards from
        // the top of the line: with an ascender of 14 and a top of 10 the glyph starts 4 pixels
        // down.
        g.yoffset = Ascender() - slot->bitmap_top;
        g.coverage.resize(std::size_t(g.w) * g.h);
        // Copied row by row because the pitch, the bytes from one row to the next, need not equal
        // the width. The copy is needed since the slot is overwritten by the next glyph loaded.
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                g.coverage[std::size_t(y) * g.w + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        // A glyph without ink gets both sides 0, so Pack can tell it by its width alone.
        if (g.w == 0 || g.h == 0) g.w = g.h = 0;
        return g;
    }

private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

// The targets a glyph table must meet: every font that shares it, with its scale.
struct Target {
    double scale;
    int lineHeight;
};

// A font with a source counts towards that source's table: "Menu18" collects Menu18 at 1.00,
// Menu22 at 1.23, Menu24 at 1.34 and Menu30 at 1.45, and one size has to suit all four.
std::vector<Target> TargetsOf(const std::string& table) {
    std::vector<Target> t;
    for (const FontSpec& f : FontSpecs()) {
        std::string owner = f.source[0] ? f.source : f.name;
        if (owner == table) t.push_back({std::atof(f.scale), f.lineHeight});
    }
    return t;
}

// How far the measured line heights stay inside their whole-pixel bands (0 or less: outside).
// The layouts take the integer part, so a height just above a whole number would be one rounding
// error away from the line below.
double Margin(const std::vector<int>& heights, const std::vector<Target>& targets) {
    double sum = 0;
    for (int h : heights) sum += double(h) / kPageH * kPageH;
    double margin = 1;
    for (const Target& t : targets) {
        // The sum is divided by one less than the number of heights, so at least two are needed.
        // Six capitals adding up to 92 measure 18.4; for the four fonts on Menu18 that gives 18.4,
        // 22.632, 24.656 and 26.68, all in their bands, and the margin is 0.32, from 26.68 up to
        // 27.
        double measured = sum / (heights.size() - 1) * t.scale;
        if (int(measured) != t.lineHeight) return 0;
        margin = std::min(margin, std::min(measured - t.lineHeight, t.lineHeight + 1 - measured));
    }
    return margin;
}

// Lays the glyphs out in rows, tallest first, so little height is lost within a row. Only pointers
// are sorted: the places are written into the glyphs while the vector stays in code order. On
// false some glyphs already have places, and the caller drops the whole set.
bool Pack(std::vector<Glyph>& glyphs) {
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
        if (a->h != b->h) return a->h > b->h;
        return a->code < b->code;
    });
    // One empty pixel is kept at the edges and between glyphs, so neighbours do not bleed into
    // each other when the page is scaled.
    int x = 1, y = 1, rowH = 0;
    for (Glyph* g : order) {
        if (g->w == 0) {
            g->x = g->y = 0;
            continue;
        }
        // The right border counts too: at x = 118 a glyph 9 wide just fits (128), one 10 wide
        // starts a new row.
        if (x + g->w + 1 > kPageW) {
            x = 1;
            y += rowH + 1;
            rowH = 0;
        }
        if (y + g->h + 1 > kPageH) return false;
        g->x = x;
        g->y = y;
        x += g->w + 1;
        rowH = std::max(rowH, g->h);
    }
    return true;
}

// Finds the size whose capitals give the wanted line heights with the widest margin and whose
// glyphs fit one page.
Rasterised RasteriseTable(const std::string& table) {
    std::vector<Target> targets = TargetsOf(table);
    Face face(table.rfind("Dialog", 0) == 0 ? kDialogFace : kMenuFace);
    const int probe[] = {'A', 'B', 'C', 'X', 'Y', 'Z'};
    std::vector<std::pair<double, int>> candidates;  // (margin, size)
    // Steps of 4 are sixteenths of a pixel, from 6 to 48 pixels. Only the six probe capitals are
    // drawn here; the full set waits until a size is known to meet the heights.
    for (int size64 = 6 * 64; size64 <= 48 * 64; size64 += 4) {
        face.SetSize(size64);
        std::vector<int> heights;
        for (int c : probe) heights.push_back(face.Render(c).h);
        double margin = Margin(heights, targets);
        if (margin > 0) candidates.push_back({margin, size64});
    }
    // Margins within 1e-9 count as equal, and the stable sort leaves those in order of size, the
    // smaller first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first + 1e-9; });
    for (const auto& [margin, size64] : candidates) {
        face.SetSize(size64);
        Rasterised r;
        for (int code : FontCodes()) r.glyphs.push_back(face.Render(code));
        if (Pack(r.glyphs)) return r;
    }
    throw std::runtime_error("no size of " + table + " meets its line heights on one page");
}

// The lock is held while a table is made, so a second thread waits for it instead of making it
// again. The returned reference stays good because entries are never erased. If the making throws,
// the slot stays empty and the next call tries again.
const Rasterised& TableOf(const std::string& table) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Rasterised>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = cache[table];
    if (!slot) slot = std::make_unique<Rasterised>(RasteriseTable(table));
    return *slot;
}

// Pads on the right to a fixed column: 7 in width 4 becomes "7" and three spaces. The minus sign
// takes a place, so -100 in width 3 throws.
std::string Field(int value, int width) {
    std::string s = std::to_string(value);
    if (int(s.size()) > width) throw std::runtime_error("glyph value " + s + " does not fit its field");
    s.resize(width, ' ');
    return s;
}

}  // namespace

// A source must name a font that has no source of its own, because the lookups follow it one step
// only.
const std::vector<FontSpec>& FontSpecs() {
    static const std::vector<FontSpec> specs = {
        {"Dialog14", "", true, false, "1.00", 13},
        {"Dialog14new", "Dialog14", true, true, "1.00", 13},
        {"Dialog16", "", true, false, "1.00", 15},
        {"Dialog18", "", true, false, "1.00", 16},
        {"Dialog22", "Dialog18", false, false, "1.23", 20},
        {"Menu10", "", true, false, "1.00", 10},
        {"Menu12", "", true, false, "1.00", 12},
        {"Menu14", "", true, false, "1.00", 14},
        {"Menu16", "", true, false, "1.00", 16},
        {"Menu18", "", true, false, "1.00", 18},
        {"Menu22", "Menu18", true, true, "1.23", 22},
        {"Menu24", "Menu18", false, false, "1.34", 24},
        {"Menu30", "Menu18", false, false, "1.45", 26},
    };
    return specs;
}

const FontSpec* FindFont(const std::string& name) {
    for (const FontSpec& f : FontSpecs())
        if (name == f.name) return &f;
    return nullptr;
}

// Kept in ascending order, which gives the tables their code order; the ranges add up to 64 + 30 +
// 5 + 1 = 100 glyphs.
std::vector<int> FontCodes() {
    std::vector<int> codes;
    for (int c = 32; c <= 95; ++c) codes.push_back(c);
    for (int c = 97; c <= 126; ++c) codes.push_back(c);
    for (int c = 145; c <= 149; ++c) codes.push_back(c);
    codes.push_back(160);
    return codes;
}

static const FontSpec& Spec(const std::string& name) {
    const FontSpec* f = FindFont(name);
    if (!f) throw std::runtime_error("unknown font " + name);
    return *f;
}

void WriteFontGlyphs(const std::string& name, const std::string& file) {
    const FontSpec& spec = Spec(name);
    std::string table = spec.source[0] ? spec.source : spec.name;
    const Rasterised& r = TableOf(table);
    std::string out;
    out += std::string("scaleF=") + spec.scale + "\r\n";
    out +=
        "common lineHeight=" + std::to_string(spec.lineHeight) + " base=0 scaleW=128 scaleH=256 pages=1 packed=0\r\n";
    out += "page id=0 file=\"" + table + ".png\"\r\n";
    out += "chars count=" + std::to_string(r.glyphs.size()) + "\r\n";
    for (const Glyph& g : r.glyphs) {
        out += "char id=" + Field(g.code, 4) + " x=" + Field(g.x, 4) + " y=" + Field(g.y, 4) +
               " width=" + Field(g.w, 3) + " height=" + Field(g.h, 3) + " xoffset=" + Field(g.xoffset, 3) +
               " yoffset=" + Field(g.yoffset, 3) + " xadvance=" + Field(g.xadvance, 3) + " page=0  chnl=15\r\n";
    }
    // Binary mode keeps the CR LF pairs as written on every platform.
    std::ofstream f(file, std::ios::binary);
    f << out;
    if (!f) throw std::runtime_error("cannot write " + file);
}

void WriteFontPage(const std::string& name, const std::string& file) {
    const FontSpec& spec = Spec(name);
    std::string table = spec.source[0] ? spec.source : spec.name;
    // Fonts without a page of their own use the very same picture as the font they share.
    bool heavy = spec.ownPage && spec.heavy;
    const Rasterised& r = TableOf(table);
    Image page(kPageW, kPageH);
    // Every pixel is white and the glyph shape goes into alpha alone, so smoothing at a glyph's
    // edge mixes in no darker colour.
    for (int i = 0; i < kPageW * kPageH; ++i) {
        page.rgba[i * 4] = page.rgba[i * 4 + 1] = page.rgba[i * 4 + 2] = 255;
    }
    for (const Glyph& g : r.glyphs)
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                double a = g.coverage[std::size_t(y) * g.w + x] / 255.0;
                // The power lifts the half-covered edge pixels and leaves 0 and 1 alone: a
                // coverage of 128 becomes 169. The glyph's box does not grow, so the shared table
                // still fits.
                if (heavy) a = std::pow(a, 0.6);
                page.At(g.x + x, g.y + y)[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
    WritePng(file, page);
}

}  // namespace assetgen
