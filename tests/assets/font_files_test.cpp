// The thirteen bitmap fonts, read the way the game's font reader reads them: fixed-width fields
// after each key, the scale line first, the common line for the page size, one glyph per line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "asset_paths.h"
#include "image_file.h"

using namespace assettest;

namespace {

struct Glyph {
    int id = 0;
    double x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, xadvance = 0;
};

struct Font {
    double scale = 1, pageW = 0, pageH = 0;
    std::vector<Glyph> glyphs;
    std::vector<std::string> lines;
    bool crlf = true;
    const Glyph* Find(int code) const {
        for (const Glyph& g : glyphs)
            if (g.id == code) return &g;
        return nullptr;
    }
    double StringHeight(const std::string& text) const {
        double sum = 0;
        for (unsigned char ch : text) {
            const Glyph* g = Find(ch);
            if (g) sum += g->h / pageH * pageH;
        }
        return sum / (text.size() - 1) * scale;
    }
};

// Reads `width` characters after the first `key` and converts their leading number.
double Field(const std::string& line, const std::string& key, int width) {
    auto at = line.find(key);
    if (at == std::string::npos) return 0;
    return std::atof(line.substr(at + key.size(), width).c_str());
}

// The whole number after `key`, however long: tells whether a field overflowed its width.
double Whole(const std::string& line, const std::string& key) {
    auto at = line.find(key);
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + key.size());
}

Font ReadFont(const std::string& name) {
    std::ifstream in(DataDir() + "/fonts/" + name + ".fnt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    Font f;
    std::size_t start = 0;
    while (start < text.size()) {
        auto lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        else if (lf != std::string::npos) f.crlf = false;
        f.lines.push_back(line);
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    std::size_t i = 0;
    std::string first = f.lines.at(i++);
    std::string upper = first.substr(0, 6);
    for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (upper == "SCALEF")
        f.scale = first.find("scaleF=") != std::string::npos ? Field(first, "scaleF=", 4) : Field(first, "ScaleF=", 4);
    std::string common = f.lines.at(i++);
    if (common.rfind("info", 0) == 0) common = f.lines.at(i++);
    f.pageW = Field(common, "scaleW=", 4);
    f.pageH = Field(common, "scaleH=", 4);
    std::string line = f.lines.at(i++);
    if (line.rfind("page", 0) == 0) line = f.lines.at(i++);
    if (line.rfind("chars", 0) == 0) line = i < f.lines.size() ? f.lines[i++] : "";
    while (true) {
        if (line.rfind("kerning", 0) == 0 || line.empty()) break;
        Glyph g;
        g.id = int(Field(line, "id=", 4));
        g.x = Field(line, "x=", 4);
        g.y = Field(line, "y=", 4);
        g.w = Field(line, "width=", 3);
        g.h = Field(line, "height=", 3);
        g.xoffset = Field(line, "xoffset=", 3);
        g.yoffset = Field(line, "yoffset=", 3);
        g.xadvance = Field(line, "xadvance=", 3);
        for (const char* key : {"id=", "x=", "y=", "width=", "height=", "xoffset=", "yoffset=", "xadvance="})
            EXPECT_EQ(Field(line, key, 99), Whole(line, key)) << name << ": " << line;
        EXPECT_EQ(g.w, Whole(line, "width=")) << name << ": width overflows its field in " << line;
        EXPECT_EQ(g.xadvance, Whole(line, "xadvance=")) << name << ": " << line;
        f.glyphs.push_back(g);
        if (i >= f.lines.size()) break;
        line = f.lines[i++];
    }
    return f;
}

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FontCase {
    const char* name;
    double scale;
    int lineHeight;
};

void PrintTo(const FontCase& fc, std::ostream* os) { *os << fc.name; }

const FontCase kFonts[] = {
    {"Dialog14", 1, 13}, {"Dialog14new", 1, 13}, {"Dialog16", 1, 15}, {"Dialog18", 1, 16},
    {"Dialog22", 1.23, 20}, {"Menu10", 1, 10}, {"Menu12", 1, 12}, {"Menu14", 1, 14},
    {"Menu16", 1, 16}, {"Menu18", 1, 18}, {"Menu22", 1.23, 22}, {"Menu24", 1.34, 24},
    {"Menu30", 1.45, 26},
};

}  // namespace

class FontFile : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontFile, HoldsTheGlyphSetAtTheLineHeightTheLayoutsUse) {
    const FontCase& fc = GetParam();
    Font f = ReadFont(fc.name);
    EXPECT_TRUE(f.crlf) << "lines end in CR LF";
    EXPECT_DOUBLE_EQ(f.scale, fc.scale);
    EXPECT_EQ(f.pageW, 128);
    EXPECT_EQ(f.pageH, 256);
    std::set<int> codes;
    for (const Glyph& g : f.glyphs) codes.insert(g.id);
    std::set<int> expected;
    for (int c = 32; c <= 95; ++c) expected.insert(c);
    for (int c = 97; c <= 126; ++c) expected.insert(c);
    for (int c = 145; c <= 149; ++c) expected.insert(c);
    expected.insert(160);
    EXPECT_EQ(f.glyphs.size(), 100u);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(int(f.StringHeight("ABCXYZ")), fc.lineHeight);
    ASSERT_NE(f.Find(160), nullptr);
    EXPECT_EQ(f.Find(160)->xadvance, f.Find(' ')->xadvance) << "a no-break space advances like a space";
    for (int c : {int('A'), int('g'), 145, 149}) {
        ASSERT_NE(f.Find(c), nullptr);
        EXPECT_GT(f.Find(c)->w, 0) << c;
        EXPECT_GT(f.Find(c)->xadvance, 0) << c;
    }

    int colourType = -1;
    assetgen::Image page = assetgen::ReadPng(DataDir() + "/fonts/" + fc.name + ".png", &colourType);
    EXPECT_EQ(colourType, 6);
    ASSERT_EQ(page.width, 128);
    ASSERT_EQ(page.height, 256);
    for (const Glyph& g : f.glyphs) {
        ASSERT_LE(g.x + g.w, 128) << g.id;
        ASSERT_LE(g.y + g.h, 256) << g.id;
        if (g.w == 0) continue;
        int ink = 0;
        for (int y = int(g.y); y < g.y + g.h; ++y)
            for (int x = int(g.x); x < g.x + g.w; ++x) ink += page.At(x, y)[3] > 0;
        EXPECT_GT(ink, 0) << fc.name << " glyph " << g.id << " is empty on the page";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFonts, FontFile, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontFiles, GlyphsDoNotOverlapOnThePage) {
    for (const char* name : {"Dialog14", "Dialog16", "Dialog18", "Menu10", "Menu12", "Menu14", "Menu16", "Menu18"}) {
        Font f = ReadFont(name);
        for (std::size_t a = 0; a < f.glyphs.size(); ++a)
            for (std::size_t b = a + 1; b < f.glyphs.size(); ++b) {
                const Glyph &p = f.glyphs[a], &q = f.glyphs[b];
                if (p.w == 0 || q.w == 0) continue;
                bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
                EXPECT_TRUE(apart) << name << ": glyphs " << p.id << " and " << q.id;
            }
    }
}

TEST(FontFiles, SharedTablesAndPagesAreSharedExactly) {
    auto fnt = [](const char* n) { return Bytes(DataDir() + "/fonts/" + std::string(n) + ".fnt"); };
    auto png = [](const char* n) { return Bytes(DataDir() + "/fonts/" + std::string(n) + ".png"); };
    EXPECT_EQ(fnt("Dialog14"), fnt("Dialog14new"));
    EXPECT_NE(png("Dialog14"), png("Dialog14new"));
    EXPECT_EQ(png("Dialog22"), png("Dialog18"));
    EXPECT_EQ(png("Menu24"), png("Menu18"));
    EXPECT_EQ(png("Menu30"), png("Menu18"));
    EXPECT_NE(png("Menu22"), png("Menu18"));
    // The scaled fonts carry the glyph lines of the font they share, after their own scale line.
    for (auto [scaled, base] : {std::pair{"Dialog22", "Dialog18"}, std::pair{"Menu22", "Menu18"},
                                std::pair{"Menu24", "Menu18"}, std::pair{"Menu30", "Menu18"}}) {
        Font a = ReadFont(scaled), b = ReadFont(base);
        ASSERT_EQ(a.lines.size(), b.lines.size());
        for (std::size_t i = 4; i < a.lines.size(); ++i) EXPECT_EQ(a.lines[i], b.lines[i]) << scaled;
    }
}
