// The generated tree against the manifest and the two inventories: every file present, in its
// format, at its size and with its strip cells; pictures that must differ do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "asset_paths.h"
#include "image_file.h"
#include "tests/support/files.h"

using namespace assettest;
using assetgen::Image;

namespace {

// Compares the two inventories with the manifest, then the generated files with the manifest, and
// decodes pictures to check what their pixels must show. Rows and entries are matched by path.
// Tests over a group of pictures walk Manifest(), choose entries by kind or recipe and decode them
// with Load; Cell cuts single frames out of a strip so that they can be compared byte by byte.
// Others open files under the data folder by name.
struct InventoryRow {
    std::string path;
    // Keyed by the column names of the header line; a column the row does not reach has no key.
    std::map<std::string, std::string> field;
};

// The first line that is not blank gives the column names. A file that cannot be opened gives no
// rows and no error, which the count at the end of the inventory test catches.
std::vector<InventoryRow> ReadInventory(const std::string& name) {
    std::ifstream in(InventoryDir() + "/" + name);
    std::vector<InventoryRow> rows;
    std::string line;
    std::vector<std::string> header;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        // An empty cell between tabs is kept as an empty string, but one after the last tab is
        // lost: "a", tab, tab, "b" gives three cells, "a", tab only one.
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        InventoryRow row;
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i) row.field[header[i]] = cells[i];
        // Indexing the map gives an empty path when the row has none, as for a blank line; the
        // inventory test skips such rows.
        row.path = row.field["path"];
        rows.push_back(row);
    }
    return rows;
}

// The match is exact, upper and lower case included. The pointer leads into the static manifest
// and stays valid for the whole run.
const assetgen::Entry* Find(const std::string& path) {
    for (const auto& e : Manifest())
        if (e.path == path) return &e;
    return nullptr;
}

// Every kind but "jpg" is read as PNG, so callers pass picture entries only.
Image Load(const assetgen::Entry& e) {
    std::string file = FileOf(e.path);
    return e.kind == "jpg" ? assetgen::ReadJpeg(file) : assetgen::ReadPng(file);
}

// Cells lie side by side and k counts from 0: with cw 44, cell 2 starts at column 88. Nothing is
// checked here, so the caller keeps the cell inside the strip.
Image Cell(const Image& strip, int cw, int ch, int k) {
    Image cell(cw, ch);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            for (int c = 0; c < 4; ++c) cell.At(x, y)[c] = strip.At(k * cw + x, y)[c];
    return cell;
}

int OpaquePixels(const Image& img) {
    int n = 0;
    // Alpha is the fourth byte of a pixel; values from 129 up count as opaque, so soft edges are
    // left out.
    for (int i = 0; i < img.width * img.height; ++i) n += img.rgba[i * 4 + 3] > 128;
    return n;
}

}  // namespace

TEST(AssetManifest, ListsEveryInventoryFileWithItsSizeAndCells) {
    int checked = 0;
    for (const char* inv : {"pictures.tsv", "audio-and-fonts.tsv"}) {
        for (const InventoryRow& row : ReadInventory(inv)) {
            // A path ending in a slash names a folder, which has no entry of its own to compare.
            if (row.path.empty() || row.path.back() == '/') continue;
            const assetgen::Entry* e = Find(row.path);
            ASSERT_NE(e, nullptr) << row.path << " is missing from the manifest";
            // Gives -1 both for a missing column and for an empty cell, so a size is compared only
            // where the inventory states one. A stated 0 is compared.
            auto number = [&](const char* key) {
                auto it = row.field.find(key);
                return it == row.field.end() || it->second.empty() ? -1 : std::stoi(it->second);
            };
            if (number("width") >= 0) {
                EXPECT_EQ(e->width, number("width")) << row.path;
            }
            if (number("height") >= 0) {
                EXPECT_EQ(e->height, number("height")) << row.path;
            }
            // A row that gives cells must also give cell_w and cell_h; left empty they would be
            // compared as -1.
            if (number("cells") >= 0) {
                EXPECT_EQ(e->cells, number("cells")) << row.path;
                EXPECT_EQ(e->cellW, number("cell_w")) << row.path;
                EXPECT_EQ(e->cellH, number("cell_h")) << row.path;
            }
            ++checked;
        }
    }
    // Without this, inventories that could not be read would pass with nothing compared.
    EXPECT_GT(checked, 900);
}

TEST(AssetTree, EveryPictureHasItsFormatSizeAndCells) {
    for (const auto& e : Manifest()) {
        if (e.kind != "png" && e.kind != "jpg") continue;
        std::string file = FileOf(e.path);
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        // The opening bytes tell the real format whatever the file is called: eight for PNG, three
        // for JPEG. They are checked before Load picks its decoder by kind.
        std::string head = ReadWhole(file).substr(0, 8);
        if (e.kind == "png") {
            EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8)) << e.path;
        } else {
            EXPECT_EQ(head.substr(0, 3), std::string("\xff\xd8\xff", 3)) << e.path;
        }
        Image img = Load(e);
        EXPECT_EQ(img.width, e.width) << e.path;
        EXPECT_EQ(img.height, e.height) << e.path;
        if (e.cells > 0) {
            // The cells must fill the strip exactly in one row: 28 cells of 44 make a width of
            // 1232.
            EXPECT_EQ(e.cellW * e.cells, img.width) << e.path;
            EXPECT_EQ(e.cellH, img.height) << e.path;
        }
    }
}

TEST(AssetTree, PngPicturesCarryAnAlphaChannel) {
    for (const auto& e : Manifest()) {
        if (e.kind != "png") continue;
        int type = -1;
        // ReadPng also hands back the colour type of the file; 6 is PNG's true colour with alpha.
        // The picture itself is not needed.
        assetgen::ReadPng(FileOf(e.path), &type);
        EXPECT_EQ(type, 6) << e.path << " (masked loading would turn its black pixels transparent)";
    }
}

TEST(AssetTree, JpegPicturesHoldNoPureBlack) {
    for (const auto& e : Manifest()) {
        if (e.kind != "jpg") continue;
        Image img = Load(e);
        // JPEG has no alpha channel, so masked loading would turn pure black transparent here too.
        // Only exact 0, 0, 0 counts; a pixel of 1, 0, 0 passes.
        int black = 0;
        for (int i = 0; i < img.width * img.height; ++i)
            black += img.rgba[i * 4] == 0 && img.rgba[i * 4 + 1] == 0 && img.rgba[i * 4 + 2] == 0;
        EXPECT_EQ(black, 0) << e.path;
    }
}

TEST(AssetTree, DataTableSlotsAreLeftForTheDataCompiler) {
    for (const char* slot : {"dif files", "itm files", "tsk files"})
        EXPECT_TRUE(std::filesystem::is_directory(DataDir() + "/" + slot)) << slot;
}

TEST(AssetPictures, MouseOverPicturesMatchTheirButtonInSizeAndDiffer) {
    int pairs = 0, litPictures = 0;
    for (const auto& e : Manifest()) {
        if (e.kind != "png") continue;
        std::string base = e.Base();
        // The length check keeps a picture named just "MO" from counting as the lit form of a
        // nameless button.
        bool isLit = (base.size() > 2 && base.compare(base.size() - 2, 2, "MO") == 0) ||
                     (base.size() > 3 && base.compare(base.size() - 3, 3, "_mo") == 0);
        litPictures += isLit;
    }
    for (const auto& e : Manifest()) {
        if (e.kind != "png") continue;
        for (const char* suffix : {"MO", "_mo"}) {
            std::string plain = e.path;
            // Drops the four characters of ".png" and adds the suffix, so "Yes.png" looks for
            // "YesMO.png" and "Yes_mo.png". A picture without a lit form is passed over.
            std::string lit = plain.substr(0, plain.size() - 4) + suffix + ".png";
            const assetgen::Entry* mo = Find(lit);
            if (!mo) continue;
            Image a = Load(e), b = Load(*mo);
            EXPECT_EQ(a.width, b.width) << lit;
            EXPECT_EQ(a.height, b.height) << lit;
            EXPECT_NE(a.rgba, b.rgba) << lit << " is not visibly lit";
            ++pairs;
        }
    }
    // Lit pictures are counted by their own names and pairs from the plain side, so a lit picture
    // without its button makes the two numbers differ.
    EXPECT_EQ(pairs, litPictures) << "every mouse-over picture has its plain button";
    EXPECT_GE(pairs, 44);
}

// On a file system that ignores case both names would open one file, and the comparison would
// fail.
TEST(AssetPictures, CaseTwinsAreSeparateFiles) {
    for (auto [upper, lower] : {std::pair{"Yes", "yes"}, std::pair{"No", "no"}}) {
        std::string a = ReadWhole(DataDir() + "/menus/" + upper + ".png");
        std::string b = ReadWhole(DataDir() + "/menus/" + lower + ".png");
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        EXPECT_NE(a, b) << upper;
    }
}

TEST(AssetPictures, CardsTurnOverInThirteenFrames) {
    for (const auto& e : Manifest()) {
        if (e.recipe != "card") continue;
        Image strip = Load(e);
        Image back = Cell(strip, e.cellW, e.cellH, 0);
        // Of the 13 cells, 0 and 12 show the back, 6 the face and 3 the card halfway between them.
        Image face = Cell(strip, e.cellW, e.cellH, 6);
        Image edge = Cell(strip, e.cellW, e.cellH, 3);
        EXPECT_EQ(back.rgba, Cell(strip, e.cellW, e.cellH, 12).rgba) << e.path << ": the turn ends on the back";
        EXPECT_NE(back.rgba, face.rgba) << e.path;
        // With 3000 opaque pixels on the back, the edge may have 999 at most.
        EXPECT_LT(OpaquePixels(edge), OpaquePixels(back) / 3) << e.path << ": mid-turn the card is seen edge on";
    }
}

TEST(AssetPictures, FacesOfTheCardsAreAllDifferent) {
    std::set<std::vector<std::uint8_t>> faces;
    int cards = 0;
    for (const auto& e : Manifest()) {
        if (e.recipe != "card") continue;
        // The set keeps equal pixel data once, so two cards with the same face leave it smaller
        // than the count.
        faces.insert(Cell(Load(e), e.cellW, e.cellH, 6).rgba);
        ++cards;
    }
    EXPECT_EQ(cards, 15);
    EXPECT_EQ(int(faces.size()), cards);
}

TEST(AssetPictures, LetterStripHoldsTwentySixDistinctLettersAfterTwoSlots) {
    const assetgen::Entry* e = Find("Data/graphics/letters_44x54x28.png");
    ASSERT_NE(e, nullptr);
    Image strip = Load(*e);
    std::set<std::vector<std::uint8_t>> cells;
    // The two slots before the letters are in the set too, so they must differ from each other and
    // from every letter.
    for (int k = 0; k < 28; ++k) cells.insert(Cell(strip, 44, 54, k).rgba);
    EXPECT_EQ(cells.size(), 28u);
}

TEST(AssetPictures, BlinkStripsCloseTheEyes) {
    for (const auto& e : Manifest()) {
        if (e.recipe != "blink" && e.recipe != "emote_blink") continue;
        // An emote_blink entry is tested only if its "which" parameter contains "blink"; entries
        // of the blink recipe are all tested.
        if (e.Param("which").find("blink") == std::string::npos && e.recipe == "emote_blink") continue;
        // A blink closes and opens again: half closed, closed, half closed; the closed cell's
        // fit over each portrait is checked with the cast's pictures.
        Image strip = Load(e);
        EXPECT_NE(Cell(strip, e.cellW, e.cellH, 0).rgba, Cell(strip, e.cellW, e.cellH, 1).rgba) << e.path;
        EXPECT_GT(OpaquePixels(Cell(strip, e.cellW, e.cellH, 1)), 0) << e.path << ": the eyes lie outside the cell";
    }
}

TEST(AssetPictures, PointersHaveTheirTipAtTheTopLeftCorner) {
    for (int n = 1; n <= 9; ++n) {
        char name[64];
        // Two digits with a leading zero: pointer01.png to pointer09.png.
        std::snprintf(name, sizeof name, "%s/graphics/pointer%02d.png", DataDir().c_str(), n);
        Image img = assetgen::ReadPng(name);
        // One pixel with alpha above 100 in the corner's 3 by 3 square is enough.
        int tip = 0;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) tip += img.At(x, y)[3] > 100;
        EXPECT_GT(tip, 0) << name;
    }
}

TEST(AssetPictures, CraftBoardTilesAreAllDifferent) {
    std::set<std::vector<std::uint8_t>> tiles;
    int count = 0;
    for (const auto& e : Manifest()) {
        if (e.recipe != "board_tile") continue;
        tiles.insert(Load(e).rgba);
        ++count;
    }
    EXPECT_EQ(int(tiles.size()), count);
}

TEST(AssetPictures, NoPictureIsEmptyButTheBlankPage) {
    for (const auto& e : Manifest()) {
        if (e.kind != "png" || e.Base() == "blank01") continue;
        Image img = Load(e);
        int visible = 0;
        // Any alpha above 0 counts, unlike in OpaquePixels, so a very faint picture still passes.
        for (int i = 0; i < img.width * img.height; ++i) visible += img.rgba[i * 4 + 3] > 0;
        EXPECT_GT(visible, 0) << e.path << " draws nothing";
    }
}
