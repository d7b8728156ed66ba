// The cast over the built pictures: each member has an outline of their own, their moods show
// in the face, the blink strips close exactly the eyes they hang over, and every story portrait
// stays left of the text. The recipes write where they put each face and its eyes to a side file
// beside the build's stamps; the checks read it with the pictures themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "built_pictures.h"
#include "game/model/blink_tables.h"
#include "image_file.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// Compares the built character pictures with the face boxes, eye boxes and closed-cell numbers
// that the recipes left in tab-separated side files. Boxes() parses those files once and keeps
// them for the whole run, while Picture() decodes PNGs on demand and may drop them again.
// StripUses() joins the blink tables, the manifest and a few fixed names into pairs of picture and
// strip, and FaceOf() finds the face each strip belongs to. The tests then count pixels inside and
// outside those boxes.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// One face, not one picture: a picture of two people has a record for each, told apart by who.
struct FaceRecord {
    std::string picture, who;
    Rect face, eyes[2];
    int skin[3] = {0, 0, 0};
};

// closedCell is keyed by a strip's blink name, without the size suffix its picture carries, and
// holds the index of the cell with the eyes shut.
struct SideFile {
    std::vector<FaceRecord> faces;
    std::map<std::string, int> closedCell;
};

// Numbers are separated by white space; one that is missing or unreadable leaves 0.
Rect ReadRect(const std::string& field) {
    Rect r;
    std::istringstream in(field);
    in >> r.x >> r.y >> r.w >> r.h;
    return r;
}

const SideFile& Boxes() {
    // Parsed on the first call and not altered afterwards, so the pointers into faces that
    // FaceOf() and the tests keep stay valid.
    static const SideFile side = [] {
        SideFile s;
        for (const char* group : {"portraits", "heroine"}) {
            std::ifstream in(std::string(QUILLMERE_TEST_BOXES_DIR) + "/" + group + ".boxes.tsv");
            std::string line;
            while (std::getline(in, line)) {
                if (line.empty() || line[0] == '#') continue;
                const std::vector<std::string> f = TabFields(line);
                // Empty lines were skipped above, so there is at least one field and f[0] exists.
                // Rows of another kind or with another number of fields are passed over.
                if (f[0] == "strip" && f.size() == 3) s.closedCell[f[1]] = std::atoi(f[2].c_str());
                if (f[0] != "face" || f.size() != 7) continue;
                FaceRecord r;
                r.picture = f[1];
                r.who = f[2];
                r.face = ReadRect(f[3]);
                r.eyes[0] = ReadRect(f[4]);
                r.eyes[1] = ReadRect(f[5]);
                std::istringstream skin(f[6]);
                skin >> r.skin[0] >> r.skin[1] >> r.skin[2];
                s.faces.push_back(r);
            }
        }
        return s;
    }();
    return side;
}

// Pictures are read once and kept while there is room: a few hundred 800x600 pictures would not
// fit in memory together.
std::shared_ptr<const assetgen::Image> Picture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const assetgen::Image>> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    // The cache is emptied as a whole once it holds more than 48 pictures. A caller that still has
    // the shared pointer keeps its own picture alive; a bare reference lasts only until a later
    // call clears the cache.
    if (cache.size() > 48) cache.clear();
    auto image = std::make_shared<const assetgen::Image>(assetgen::ReadPng(DataDir() + "/graphics/" + name + ".png"));
    cache[name] = image;
    return image;
}

// The strip's picture name from its blink name: "Cassius_blink01" -> "Cassius_blink01_750x100x3".
std::string StripPicture(const std::string& blinkname) {
    for (const auto& e : Manifest()) {
        const std::string base = fs::path(e.path).stem().string();
        // The added underscore makes the blink name match as a whole, so a longer number that
        // begins with the same digits is not taken for it. Entries without cells are not strips.
        if (base.rfind(blinkname + "_", 0) == 0 && e.cells > 0) return base;
    }
    return "";
}

// Matches the file name without folder or extension. The blink test turns a nullptr from here into
// a failure that names the strip.
const assetgen::Entry* EntryOf(const std::string& picture) {
    for (const auto& e : Manifest())
        if (fs::path(e.path).stem().string() == picture) return &e;
    return nullptr;
}

// Without who, the first record of the picture in side-file order is returned, which is enough for
// pictures of one person. The comparison is case-sensitive, which is why StripUses() first brings
// the tables' names to the side file's spelling.
const FaceRecord* FaceOf(const std::string& picture, const std::string& who = "") {
    for (const FaceRecord& r : Boxes().faces)
        if (r.picture == picture && (who.empty() || r.who == who)) return &r;
    return nullptr;
}

// Whose eyes a strip closes.
std::string OwnerOf(const std::string& strip) {
    // These prefixes must be tried before the general rule at the end, which would cut
    // "Odile_Hartley_Blink" down to "Odile" and check the wrong person's eyes.
    if (strip.rfind("Odile_Hartley_Blink", 0) == 0) return "Hartley";
    if (strip.rfind("Avatar", 0) == 0 || strip.rfind("emotes", 0) == 0) return "Heroine";
    if (strip.rfind("Isold_", 0) == 0) return "Isolde";
    if (strip.rfind("Pemberton_", 0) == 0) return "MrPemberton";
    // Otherwise the part before the first underscore is the person: "Cassius_blink01" gives
    // "Cassius".
    return strip.substr(0, strip.find('_'));
}

// Every picture with a strip, and the strip: the scenes' tables, the heroine's moods and her
// reactions.
std::vector<std::pair<std::string, std::string>> StripUses() {
    std::vector<std::pair<std::string, std::string>> uses;
    auto bankName = [](std::string_view portrait) {
        // The bank finds pictures whatever their case; the side file has the file's own.
        for (const FaceRecord& r : Boxes().faces) {
            // Equal lengths are required first, so the loop can index both names with one counter.
            if (r.picture.size() != portrait.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < portrait.size(); ++i)
                same = same && std::tolower(static_cast<unsigned char>(r.picture[i])) ==
                                   std::tolower(static_cast<unsigned char>(portrait[i]));
            if (same) return r.picture;
        }
        // A picture with no record keeps the table's spelling, so the blink test fails on it by
        // name instead of leaving it out.
        return std::string(portrait);
    };
    // A row with an empty blink name has no strip and adds no pair.
    for (const TPortraitBlink& row : PORTRAIT_BLINKS)
        if (!row.blinkname.empty()) uses.emplace_back(bankName(row.portrait), std::string(row.blinkname));
    for (const TSecondBlink& row : SECOND_BLINKS) uses.emplace_back(bankName(row.portrait), std::string(row.blinkname));
    for (const auto& e : Manifest()) {
        const std::string base = fs::path(e.path).stem().string();
        // Moods A and B share one strip and C has another; any other mood adds no pair here.
        if (e.recipe == "heroine") {
            const std::string mood = e.Param("mood");
            if (mood == "A" || mood == "B") uses.emplace_back(base, "Avatar_blink01");
            if (mood == "C") uses.emplace_back(base, "Avatar_blink02");
        }
    }
    for (const char* emote : {"emotes_cancel_no_selection", "emotes_decline02", "emotes_decline03", "emotes_fail"})
        uses.emplace_back(emote, "emotes_blink01");
    uses.emplace_back("emotes_ponder", "emotes_blink02");
    return uses;
}

// Alpha is compared like the colours, so a pixel that is clear in one picture and solid in the
// other counts as different.
int MaxChannelDiff(const std::uint8_t* a, const std::uint8_t* b) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(int(a[k]) - int(b[k])));
    return d;
}

// The share of a face box's pixels that two pictures paint differently (by more than 40 of 255).
double FaceDifference(const assetgen::Image& a, const assetgen::Image& b, const Rect& box) {
    // Only the first picture's size bounds the walk, so the second must be at least as large. A
    // box wholly outside the picture gives 0, which the callers read as no difference and fail.
    int changed = 0, total = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
        for (int x = int(box.x); x < int(box.x + box.w); ++x) {
            if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
            ++total;
            // Strictly more than 40: channel values 100 and 140 count as alike, 100 and 141 as
            // changed.
            if (MaxChannelDiff(a.At(x, y), b.At(x, y)) > 40) ++changed;
        }
    return total ? double(changed) / total : 0;
}

struct Name {
    std::string set, word;
    int variant = 0;
};

// "Corwin_book_Smile03" -> set "Corwin_book", word "Smile", 3; "avatar04_TypeB_MoodC" -> set
// "avatar04_TypeB", word "MoodC"; "emotes_decline02" -> "emotes", "decline", 2.
Name NameOf(const std::string& picture) {
    // The last underscore divides the name, so "Phone_Mom01" gives set "Phone", word "mom" and
    // variant 1. Trailing digits are found by walking back from the end, and a name without them
    // gets variant 0, apart from a numbered "01".
    Name n;
    const std::size_t us = picture.rfind('_');
    n.set = us == std::string::npos ? picture : picture.substr(0, us);
    std::string last = us == std::string::npos ? "" : picture.substr(us + 1);
    std::size_t digits = last.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(last[digits - 1]))) --digits;
    n.variant = digits < last.size() ? std::atoi(last.c_str() + digits) : 0;
    // "MrPemberton01" has no word: the set's only picture without one keeps its number alone.
    n.word = last.substr(0, digits);
    // Lower case makes "Calm" and "calm" one mood; otherwise a difference in spelling would have
    // them compared as two moods under the stricter limit.
    std::transform(n.word.begin(), n.word.end(), n.word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return n;
}

}  // namespace

TEST(CastPictures, TheSideFileNamesEveryPersonPicture) {
    int people = 0;
    for (const auto& e : Manifest()) {
        if (e.recipe != "portrait" && e.recipe != "heroine" && e.recipe != "emote") continue;
        ++people;
        EXPECT_NE(FaceOf(fs::path(e.path).stem().string()), nullptr) << e.path << " has no face in the side file";
    }
    // Guards against passing on a manifest that has lost its people, when the loop above would
    // check next to nothing.
    EXPECT_GT(people, 250);
}

TEST(CastPictures, TenCastMembersHaveOutlinesOfTheirOwn) {
    // Each member's first portrait; Mom is only ever on the phone.
    const std::vector<std::string> ten = {
        "Brigid_concern01", "Phone_Mom01",   "Hartley_distress01", "Odile_Ponder01",   "Corwin_Concern01",
        "MrPemberton01",    "Isolde_Calm01", "Cassius_concern01",  "Wanda_question01", "Tobias_Adore01"};
    constexpr int kHeight = 300, kWidth = 600;
    std::vector<std::vector<std::uint8_t>> masks;
    for (const std::string& name : ten) {
        // This reference leans on the cache's copy, so Picture() must not be called again in this
        // pass while p is in use.
        const assetgen::Image& p = *Picture(name);
        // The box starts inside out, so a picture without a solid pixel leaves x1 below x0 and is
        // caught before the scale is worked out.
        int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y)[3] > 127) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, x0) << name << " is empty";
        const FaceRecord* face = FaceOf(name);
        ASSERT_NE(face, nullptr) << name;
        // Cropped to its box, scaled to one height, the top of the head at the top and the head's
        // middle in the middle.
        const double scale = double(kHeight) / (y1 - y0 + 1);
        // The head's middle measured from the crop's left edge in scaled pixels. A figure 150
        // pixels tall has scale 2, so a head centred 40 pixels in from x0 gives 80.
        const double headX = (face->face.x + face->face.w / 2 - x0) * scale;
        std::vector<std::uint8_t> mask(std::size_t(kWidth) * kHeight, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Works backwards from each mask pixel to its source pixel, so scaling up leaves
                // no holes. With scale 2 and headX 80, the middle column 300 reads x0 + 40, the
                // head's centre, and row 299 reads y0 + 149, the last row of the figure.
                const int sx = x0 + int((x - kWidth / 2 + headX) / scale), sy = y0 + int(y / scale);
                if (sx < x0 || sx > x1 || sy < y0 || sy > y1) continue;
                mask[std::size_t(y) * kWidth + x] = p.At(sx, sy)[3] > 127;
            }
        masks.push_back(std::move(mask));
    }
    std::vector<std::pair<double, std::string>> overlaps;
    for (std::size_t i = 0; i < ten.size(); ++i)
        for (std::size_t j = i + 1; j < ten.size(); ++j) {
            long both = 0, either = 0;
            for (std::size_t k = 0; k < masks[i].size(); ++k) {
                both += masks[i][k] && masks[j][k];
                either += masks[i][k] || masks[j][k];
            }
            // Shared area over joint area: 30000 common pixels out of 40000 give 0.75, which
            // passes. Two empty masks count as a full overlap and so fail.
            const double iou = either ? double(both) / either : 1;
            EXPECT_LT(iou, 0.8) << ten[i] << " and " << ten[j] << " share their outline";
            overlaps.emplace_back(iou, ten[i] + " / " + ten[j]);
        }
    // Sorting through reverse iterators puts the largest overlap first. Ten members make 45 pairs,
    // so the three printed ones exist.
    std::sort(overlaps.rbegin(), overlaps.rend());
    for (std::size_t k = 0; k < 3; ++k)
        std::cout << "outline overlap " << overlaps[k].first << " " << overlaps[k].second << "\n";
}

TEST(CastPictures, MoodsShowInTheFace) {
    // Pictures of one set by mood word and number.
    std::map<std::string, std::map<std::string, std::map<int, const FaceRecord*>>> sets;
    for (const FaceRecord& r : Boxes().faces) {
        // These pictures show two people, but the map below has room for one face per picture.
        // Keeping Odile's record makes the comparison look at her box only.
        if (r.picture.rfind("Odile_Hartley", 0) == 0 && r.who != "Odile") continue;
        const Name n = NameOf(r.picture);
        sets[n.set][n.word][n.variant] = &r;
    }
    // 1 is the largest share FaceDifference() can return, so any smaller result replaces it.
    double least = 1, leastVariant = 1;
    std::string leastPair, leastVariantPair;
    for (const auto& [set, words] : sets) {
        // Two mood words: their first pictures differ in at least 8 % of the face.
        for (auto a = words.begin(); a != words.end(); ++a)
            for (auto b = std::next(a); b != words.end(); ++b) {
                // The inner map is ordered by number and is never empty, so its first entry is the
                // word's lowest variant.
                const FaceRecord* fa = a->second.begin()->second;
                const FaceRecord* fb = b->second.begin()->second;
                // When the head sits elsewhere, the pixels would differ by the shift alone and say
                // nothing about the mood, so such pairs are left out.
                if (std::abs(fa->face.x - fb->face.x) > 0.5 || std::abs(fa->face.y - fb->face.y) > 0.5) continue;
                // Both shared pointers are temporaries that live until the call returns, so the
                // first picture survives even if loading the second empties the cache.
                const double d = FaceDifference(*Picture(fa->picture), *Picture(fb->picture), fa->face);
                EXPECT_GE(d, 0.08) << fa->picture << " and " << fb->picture << " show the same face";
                if (d < least) least = d, leastPair = fa->picture + " / " + fb->picture;
            }
        // Numbered variants of one word are never the same face.
        for (const auto& [word, variants] : words)
            for (auto a = variants.begin(); a != variants.end(); ++a)
                for (auto b = std::next(a); b != variants.end(); ++b) {
                    const FaceRecord* fa = a->second;
                    const FaceRecord* fb = b->second;
                    if (std::abs(fa->face.x - fb->face.x) > 0.5 || std::abs(fa->face.y - fb->face.y) > 0.5) continue;
                    const double d = FaceDifference(*Picture(fa->picture), *Picture(fb->picture), fa->face);
                    // The limit is far lower than between moods, since variants of one word need
                    // only be distinguishable: 1 % of the face against 8 %.
                    EXPECT_GE(d, 0.01) << fa->picture << " and " << fb->picture << " are one face";
                    if (d < leastVariant) leastVariant = d, leastVariantPair = fa->picture + " / " + fb->picture;
                }
    }
    std::cout << "smallest difference between two moods: " << least << " (" << leastPair << ")\n";
    std::cout << "smallest difference between two numbers of a mood: " << leastVariant << " (" << leastVariantPair
              << ")\n";
}

TEST(CastPictures, BlinkStripsCloseExactlyTheEyes) {
    int checked = 0;
    for (const auto& [picture, strip] : StripUses()) {
        SCOPED_TRACE(picture + " with " + strip);
        // The owner is passed because a picture of two people has a strip for each, and each strip
        // must be held against its own person's eyes.
        const FaceRecord* face = FaceOf(picture, OwnerOf(strip));
        ASSERT_NE(face, nullptr) << "no face of " << OwnerOf(strip);
        // Checked before the at() below, which would throw for a strip without a closed cell.
        ASSERT_TRUE(Boxes().closedCell.count(strip)) << "the side file names no closed cell";
        const std::string stripPicture = StripPicture(strip);
        const assetgen::Entry* e = EntryOf(stripPicture);
        ASSERT_NE(e, nullptr) << stripPicture;
        // Both pointers are kept for the whole pass, because loading the portrait may empty the
        // cache that also holds the strip.
        const auto cellsPicture = Picture(stripPicture);
        const auto portrait = Picture(picture);
        const assetgen::Image& cells = *cellsPicture;
        const assetgen::Image& p = *portrait;
        // Cells lie side by side, so with cells 750 pixels wide, cell 2 starts at column 1500.
        const int cx = Boxes().closedCell.at(strip) * e->cellW;
        // The strip hangs from the picture's top-left corner.
        auto cell = [&](int x, int y) -> const std::uint8_t* {
            // Anything beyond the cell reads as clear. The neighbour tests below can therefore
            // step over the cell's edge without picking up pixels of the next cell, and a patch
            // that reaches the edge has its border there.
            static const std::uint8_t clear[4] = {0, 0, 0, 0};
            if (x < 0 || y < 0 || x >= e->cellW || y >= e->cellH) return clear;
            return cells.At(cx + x, y);
        };
        // Rounding the start up and the end down visits only pixels wholly inside the eye box: a
        // box from 10.4 to 15.4 covers rows 11 to 14.
        int uncovered = 0;
        for (const Rect& eye : face->eyes)
            for (int y = int(std::ceil(eye.y)); y < int(eye.y + eye.h); ++y)
                for (int x = int(std::ceil(eye.x)); x < int(eye.x + eye.w); ++x) uncovered += cell(x, y)[3] < 250;
        EXPECT_EQ(uncovered, 0) << "eye pixels the closed cell leaves open";
        int outside = 0, edge = 0, seams = 0;
        for (int y = 0; y < e->cellH; ++y)
            for (int x = 0; x < e->cellW; ++x) {
                if (cell(x, y)[3] == 0) continue;
                const Rect& f = face->face;
                // One pixel of tolerance on each side; every pixel that is not fully clear counts,
                // however faint.
                if (x < f.x - 1 || x > f.x + f.w + 1 || y < f.y - 1 || y > f.y + f.h + 1) ++outside;
                // Where the patch ends its colour must be the portrait's own skin: no seam.
                if (cell(x, y)[3] < 250) continue;
                // A solid pixel is on the border when at least one of its four direct neighbours
                // is not solid.
                const bool border = cell(x - 1, y)[3] < 250 || cell(x + 1, y)[3] < 250 || cell(x, y - 1)[3] < 250 ||
                                    cell(x, y + 1)[3] < 250;
                if (!border) continue;
                ++edge;
                // The same coordinates serve both pictures because the cell lies on the portrait's
                // top-left corner.
                seams += MaxChannelDiff(cell(x, y), p.At(x, y)) > 24;
            }
        EXPECT_EQ(outside, 0) << "closed-cell pixels outside the face";
        // Without a solid border pixel the seam check below would compare 0 with 0 and pass.
        ASSERT_GT(edge, 0);
        // Whole-number division: 130 edge pixels allow 6 that differ, and fewer than 20 allow
        // none.
        EXPECT_LE(seams, edge / 20) << seams << " of " << edge << " edge pixels differ from the portrait's skin";
        ++checked;
    }
    EXPECT_GT(checked, 200);
    std::cout << checked << " pictures checked against their strips' closed cells\n";
}

TEST(CastPictures, StoryPortraitsLeaveTheTextColumnClear) {
    for (const auto& e : Manifest()) {
        if (e.recipe != "portrait") continue;
        const auto picture = Picture(fs::path(e.path).stem().string());
        const assetgen::Image& p = *picture;
        // Any alpha above 0 counts, so even a soft shadow past column 229 fails.
        int inColumn = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 230; x < p.width; ++x) inColumn += p.At(x, y)[3] > 0;
        EXPECT_EQ(inColumn, 0) << e.path << " paints under the text";
    }
}

TEST(CastPictures, TheOpeningsHeadsStayInTheLeft220Pixels) {
    int heads = 0;
    for (const FaceRecord& r : Boxes().faces) {
        if (r.picture.rfind("avatar_opening", 0) != 0 && r.picture.rfind("Brigid_", 0) != 0) continue;
        EXPECT_LE(r.face.x + r.face.w, 220) << r.picture << ": " << r.who << "'s face reaches the text";
        ++heads;
    }
    // Counts faces rather than pictures, so a picture of two people adds two.
    EXPECT_EQ(heads, 11);
}

TEST(CastPictures, EndingsShowNoPortraits) {
    // The closing scene moves its portraits to 75,290 every tick, where no portrait is drawn to
    // stand; its pages may name backgrounds, never a person.
    std::set<std::string> portraits;
    for (const auto& e : Manifest())
        if (e.recipe == "portrait") portraits.insert(fs::path(e.path).stem().string());
    int pages = 0;
    for (const auto& file : fs::directory_iterator(std::string(QUILLMERE_TEST_CONTENT_DIR) + "/pages/endings")) {
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            // Page headers are counted only so that the check at the end can tell that the folder
            // held real pages.
            pages += line.rfind("=== page", 0) == 0;
            for (const char* field : {"Speaker_addy:", "supportgraphic_addy:"}) {
                if (line.rfind(field, 0) != 0) continue;
                std::string value = line.substr(std::string(field).size());
                // A value of nothing but spaces becomes empty here, because erasing up to npos
                // clears the string, and an empty value matches no portrait.
                value.erase(0, value.find_first_not_of(' '));
                EXPECT_EQ(portraits.count(value), 0u) << file.path().filename() << " shows " << value;
            }
        }
    }
    EXPECT_GT(pages, 0);
}
