// The thirteen bitmap fonts, read by the game's own font reader (TBitmapFont), so that the
// generator and the reader cannot drift apart: every glyph line's numbers, read whole from the
// file, must be what the reader made of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "asset_paths.h"
#include "framework/base/bitmap_font.h"
#include "framework/base/globals.h"
#include "image_file.h"
#include "tests/support/files.h"

using namespace assettest;

namespace {

// The whole number after `key`, however long.
double Whole(const std::string& line, const std::string& key) {
    auto at = line.find(key);
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + key.size());
}

struct Font {
    std::shared_ptr<TBitmapFont> reader;  // the game's own reading of the file
    std::vector<std::string> lines;       // the file's lines, without their line ends
    bool crlf = true;

    // The codes the reader holds a glyph for.
    std::set<int> Codes() const {
        std::set<int> codes;
        for (int c = 1; c < 256; ++c)
            if (reader->ID[c] == c) codes.insert(c);
        return codes;
    }
    // A glyph's place on the page in pixels, as the reader has it.
    double X(int c) const { return reader->xPos[c] * reader->TextureW; }
    double Y(int c) const { return reader->yPos[c] * reader->TextureH; }
    double W(int c) const { return reader->width[c] * reader->TextureW; }
    double H(int c) const { return reader->height[c] * reader->TextureH; }
};

Font ReadFont(const std::string& name) {
    const std::string url = DataDir() + "/fonts/" + name;
    std::ifstream in(url + ".fnt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    Font f;
    std::size_t start = 0;
    while (start < text.size()) {
        auto lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        else if (lf != std::string::npos)
            f.crlf = false;
        f.lines.push_back(line);
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    ErrorsInGame = 0;  // a file the reader refuses is a thrown report, not the end of the run
    f.reader = TBitmapFont::Create(url, -1);
    return f;
}

// Every glyph line, its numbers read whole, against the reader's glyph table: a number too
// wide for the reader's fixed-width field, or a key it does not know, shows here.
void ExpectTheReaderAgrees(const std::string& name, const Font& f) {
    int glyphLines = 0;
    for (const std::string& line : f.lines) {
        if (line.rfind("char ", 0) != 0) continue;
        ++glyphLines;
        const int c = static_cast<int>(Whole(line, "id="));
        ASSERT_TRUE(c > 0 && c < 256) << name << ": " << line;
        EXPECT_EQ(f.reader->ID[c], c) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.X(c), Whole(line, "x=")) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.Y(c), Whole(line, "y=")) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.W(c), Whole(line, "width=")) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.H(c), Whole(line, "height=")) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.reader->xOffset[c], Whole(line, "xoffset=")) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.reader->yOffset[c], Whole(line, "yoffset=")) << name << ": " << line;
        EXPECT_DOUBLE_EQ(f.reader->xAdvance[c], Whole(line, "xadvance=")) << name << ": " << line;
    }
    EXPECT_EQ(f.reader->NumChars, glyphLines) << name;
}

struct FontCase {
    const char* name;
    double scale;
    int lineHeight;
};

void PrintTo(const FontCase& fc, std::ostream* os) { *os << fc.name; }

const FontCase kFonts[] = {
    {"Dialog14", 1, 13},  {"Dialog14new", 1, 13}, {"Dialog16", 1, 15},  {"Dialog18", 1, 16}, {"Dialog22", 1.23, 20},
    {"Menu10", 1, 10},    {"Menu12", 1, 12},      {"Menu14", 1, 14},    {"Menu16", 1, 16},   {"Menu18", 1, 18},
    {"Menu22", 1.23, 22}, {"Menu24", 1.34, 24},   {"Menu30", 1.45, 26},
};

class FontFile : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontFile, HoldsTheGlyphSetAtTheLineHeightTheLayoutsUse) {
    const FontCase& fc = GetParam();
    Font f = ReadFont(fc.name);
    EXPECT_TRUE(f.crlf) << "lines end in CR LF";
    ExpectTheReaderAgrees(fc.name, f);
    EXPECT_DOUBLE_EQ(f.reader->ScaleFactor, fc.scale);
    EXPECT_EQ(f.reader->TextureW, 128);
    EXPECT_EQ(f.reader->TextureH, 256);
    std::set<int> expected;
    for (int c = 32; c <= 95; ++c) expected.insert(c);
    for (int c = 97; c <= 126; ++c) expected.insert(c);
    for (int c = 145; c <= 149; ++c) expected.insert(c);
    expected.insert(160);
    EXPECT_EQ(f.reader->NumChars, 100);
    EXPECT_EQ(f.Codes(), expected);
    EXPECT_EQ(int(f.reader->StringHeight("ABCXYZ")), fc.lineHeight);
    EXPECT_EQ(f.reader->xAdvance[160], f.reader->xAdvance[' ']) << "a no-break space advances like a space";
    for (int c : {int('A'), int('g'), 145, 149}) {
        EXPECT_GT(f.W(c), 0) << c;
        EXPECT_GT(f.reader->xAdvance[c], 0) << c;
    }
    ASSERT_TRUE(f.reader->Image) << "the reader loads the page picture";
    EXPECT_EQ(f.reader->Image->Width(), 128);
    EXPECT_EQ(f.reader->Image->Height(), 256);

    int colourType = -1;
    assetgen::Image page = assetgen::ReadPng(DataDir() + "/fonts/" + fc.name + ".png", &colourType);
    EXPECT_EQ(colourType, 6);
    ASSERT_EQ(page.width, 128);
    ASSERT_EQ(page.height, 256);
    for (int c : f.Codes()) {
        ASSERT_LE(f.X(c) + f.W(c), 128) << c;
        ASSERT_LE(f.Y(c) + f.H(c), 256) << c;
        if (f.W(c) == 0) continue;
        int ink = 0;
        for (int y = int(f.Y(c)); y < f.Y(c) + f.H(c); ++y)
            for (int x = int(f.X(c)); x < f.X(c) + f.W(c); ++x) ink += page.At(x, y)[3] > 0;
        EXPECT_GT(ink, 0) << fc.name << " glyph " << c << " is empty on the page";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFonts, FontFile, ::testing::ValuesIn(kFonts),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FontFiles, GlyphsDoNotOverlapOnThePage) {
    for (const char* name : {"Dialog14", "Dialog16", "Dialog18", "Menu10", "Menu12", "Menu14", "Menu16", "Menu18"}) {
        Font f = ReadFont(name);
        const std::set<int> codes = f.Codes();
        for (int p : codes)
            for (int q : codes) {
                if (q <= p || f.W(p) == 0 || f.W(q) == 0) continue;
                bool apart = f.X(p) + f.W(p) <= f.X(q) || f.X(q) + f.W(q) <= f.X(p) || f.Y(p) + f.H(p) <= f.Y(q) ||
                             f.Y(q) + f.H(q) <= f.Y(p);
                EXPECT_TRUE(apart) << name << ": glyphs " << p << " and " << q;
            }
    }
}

TEST(FontFiles, SharedTablesAndPagesAreSharedExactly) {
    auto fnt = [](const char* n) { return ReadWhole(DataDir() + "/fonts/" + std::string(n) + ".fnt"); };
    auto png = [](const char* n) { return ReadWhole(DataDir() + "/fonts/" + std::string(n) + ".png"); };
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

}  // namespace
