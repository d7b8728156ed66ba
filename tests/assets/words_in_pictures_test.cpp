// Every word the recipes draw into a picture reads on its ground: assetgen records each text it
// writes (picture, text, ink, the box its ink covers) and this reads the built pictures back.
// The ground is the median of the box's pixels that are not the ink; a see-through picture drawn
// on a known box is judged over that box at the place the game draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "built_pictures.h"
#include "image_file.h"
#include "tests/support/contrast.h"

using namespace assettest;
using assetgen::Image;
using contrast::Rgb;

namespace {

constexpr double kNeeded = 4.5;

// One text a recipe wrote into a picture.
struct Words {
    std::string picture, text;
    Rgb ink;
    double alpha = 1;
    double x = 0, y = 0, w = 0, h = 0;
};

// Where the game draws a see-through picture on a box: the picture's top-left corner and the
// box's, both on the screen.
struct Under {
    std::string box;
    int boxX = 0, boxY = 0;
    int x = 0, y = 0;
};

struct Verdict {
    Rgb ink, ground;
    double ratio = 0;
};

// The ink of `words` against its ground in `picture`; over `box` (with `dx`, `dy` from a picture
// pixel to the box pixel under it) when the picture is drawn on one. Nothing when the box holds
// too little ground of the picture's own to judge.
std::optional<Verdict> Judge(const Image& picture, const Words& words, const Image* box = nullptr, int dx = 0,
                             int dy = 0) {
    const int x0 = std::max(0, static_cast<int>(std::floor(words.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(words.y)));
    const int x1 = std::min(picture.width, static_cast<int>(std::ceil(words.x + words.w)));
    const int y1 = std::min(picture.height, static_cast<int>(std::ceil(words.y + words.h)));
    std::vector<Rgb> pixels;
    int seeThrough = 0;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const std::uint8_t* p = picture.At(px, py);
            const Rgb own{p[0], p[1], p[2]};
            const int bx = px + dx, by = py + dy;
            if (box && bx >= 0 && by >= 0 && bx < box->width && by < box->height) {
                const std::uint8_t* b = box->At(bx, by);
                pixels.push_back(contrast::Over(own, p[3] / 255.0, {b[0], b[1], b[2]}));
            } else if (p[3] == 255) {
                pixels.push_back(own);
            } else {
                ++seeThrough;
            }
        }
    if (pixels.empty() || seeThrough > static_cast<int>(pixels.size())) return std::nullopt;
    const std::optional<Rgb> ground = contrast::Ground(pixels, words.ink);
    if (!ground) return std::nullopt;
    // Ink laid on with alpha is what shows through it over the ground.
    const Rgb ink = words.alpha < 1 ? contrast::Over(words.ink, words.alpha, *ground) : words.ink;
    return Verdict{ink, *ground, contrast::Ratio(ink, *ground)};
}

std::string Explain(const Words& w, const Verdict& v, const std::string& on) {
    std::ostringstream out;
    out << w.picture << ": \"" << w.text << "\" ink " << contrast::Describe(v.ink) << " on ground "
        << contrast::Describe(v.ground) << (on.empty() ? "" : " (over " + on + ")") << " reaches only " << v.ratio
        << ":1";
    return out.str();
}

std::vector<Words> ReadWords(std::istream& in) {
    std::vector<Words> all;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = TabFields(line);
        if (f.size() != 5) throw std::runtime_error("malformed words line: " + line);
        Words w;
        w.picture = f[0];
        w.text = f[1];
        std::istringstream(f[2]) >> w.ink.r >> w.ink.g >> w.ink.b;
        w.alpha = std::stod(f[3]);
        std::istringstream(f[4]) >> w.x >> w.y >> w.w >> w.h;
        all.push_back(w);
    }
    return all;
}

const std::string G = "Data/graphics/", M = "Data/menus/";

// The see-through pictures the game draws on a known box, at their places on the screen.
std::map<std::string, std::vector<Under>> KnownBoxes() {
    std::map<std::string, std::vector<Under>> under;
    // "Close Dialog" on the brown boxes (at 402,25 with the words at 549,520 unless said) and
    // centred at (565, 539) on the metal plate.
    for (const char* box : {"box_sleep.png", "box_tasks_menu.png", "box_tasks_tabs.png", "box_tasks_no_tabs.png",
                            "upgrade_premium.png", "upgrade_pro.png", "upgrade_premium_notify.png",
                            "upgrade_pro_notify.png", "upgrade_complete.png", "upgrade_error.png"}) {
        under[M + "close_text_dark.png"].push_back({G + box, 402, 25, 549, 520});
    }
    under[M + "close_text_dark.png"].push_back({G + "box_gameselect.png", 402, 25, 545, 555});
    under[M + "close_text_dark.png"].push_back({G + "sales_receipt_blank.png", 412, 8, 560, 502});
    {
        const Image& close = BuiltPicture(M + "close_text_dark.png");
        under[M + "close_text_dark.png"].push_back(
            {G + "metal.jpg", 0, 0, 565 - close.width / 2, 539 - close.height / 2});
    }
    // The job board's tabs stand on the top of its box.
    const std::pair<const char*, int> tabs[] = {{"basic", 402}, {"premium", 522}, {"pro", 655}};
    for (const auto& [tab, x] : tabs)
        for (const char* state : {"_tab_active.png", "_tab_off.png"})
            under[M + tab + state].push_back({G + "box_tasks_tabs.png", 402, 25, x, 26});
    // The inventory's labels, 14 below their rows, at x 432 on the screen's background.
    const std::pair<const char*, int> labels[] = {
        {"Inventory_techlabel.png", 88},    {"Inventory_sociallable.png", 124},      {"Inventory_healthlabel.png", 160},
        {"Inventory_stresslabel.png", 196}, {"Inventory_inspirationlabel.png", 232}, {"Inventory_renownlabel.png", 268},
    };
    for (const auto& [label, row] : labels) under[G + label].push_back({G + "Inventory_BG01.jpg", 0, 0, 432, row + 14});
    return under;
}

// Words drawn into a picture as scenery, not for the player to read, each with the reason it may
// stay faint, keyed by picture and text. Every word drawn today reads, so none is let pass.
const std::map<std::pair<std::string, std::string>, std::string>& Allowed() {
    static const std::map<std::pair<std::string, std::string>, std::string> allowed;
    return allowed;
}

// ---- the judgement on made-up pictures ----

Image Filled(int w, int h, Rgb c, int alpha = 255) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = static_cast<std::uint8_t>(alpha);
        }
    return img;
}

// A 40 x 20 picture of `ground` with a 3-px stroke of solid `ink` through the middle.
Image WithStroke(Rgb ground, int groundAlpha, Rgb ink) {
    Image img = Filled(40, 20, ground, groundAlpha);
    for (int y = 8; y < 11; ++y)
        for (int x = 4; x < 36; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = static_cast<std::uint8_t>(ink.r);
            p[1] = static_cast<std::uint8_t>(ink.g);
            p[2] = static_cast<std::uint8_t>(ink.b);
            p[3] = 255;
        }
    return img;
}

TEST(WordsInPictures, JudgesInkAgainstTheGroundUnderIt) {
    const Rgb cream{250, 240, 218}, ink{52, 36, 30}, grey{120, 120, 120}, lightGrey{190, 190, 190}, brown{104, 64, 40};
    struct Case {
        const char* what;
        Rgb ground;
        int groundAlpha;
        Rgb ink;
        double alpha;
        std::optional<Rgb> box;  // the box the picture is drawn on
        bool judged, reads;
    };
    const Case cases[] = {
        {"dark ink on cream", cream, 255, ink, 1, std::nullopt, true, true},
        {"grey on light grey", lightGrey, 255, grey, 1, std::nullopt, true, false},
        {"dark ink faded to a quarter", cream, 255, ink, 0.25, std::nullopt, true, false},
        {"cream words on a see-through picture over brown", cream, 0, cream, 1, brown, true, true},
        {"grey words on a see-through picture over light grey", cream, 0, grey, 1, lightGrey, true, false},
        {"a see-through picture with no known box", cream, 0, ink, 1, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const Image picture = WithStroke(c.ground, c.groundAlpha, c.ink);
        const Image box = Filled(60, 40, c.box.value_or(Rgb{}));
        Words words{"Data/made-up.png", "Words", c.ink, c.alpha, 2, 2, 36, 16};
        const std::optional<Verdict> v = Judge(picture, words, c.box ? &box : nullptr, 10, 10);
        ASSERT_EQ(v.has_value(), c.judged) << c.what;
        if (v) {
            EXPECT_EQ(v->ratio >= kNeeded, c.reads) << c.what << ": " << v->ratio;
        }
    }
}

TEST(WordsInPictures, ReadsTheSideFileAndRefusesAMalformedLine) {
    std::istringstream good("# header\nData/menus/x.png\tClose Dialog\t52 36 30\t1.00\t10.5 4.0 80.0 14.5\n");
    const std::vector<Words> words = ReadWords(good);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "Close Dialog");
    EXPECT_EQ(words[0].ink, (Rgb{52, 36, 30}));
    EXPECT_DOUBLE_EQ(words[0].w, 80.0);
    std::istringstream bad("Data/menus/x.png\tClose Dialog\n");
    EXPECT_THROW(ReadWords(bad), std::runtime_error);
}

// ---- the built pictures ----

TEST(WordsInPictures, EveryWordDrawnIntoAPictureReads) {
    std::vector<Words> all;
    for (const auto& file : std::filesystem::directory_iterator(QUILLMERE_TEST_BOXES_DIR)) {
        const std::string name = file.path().filename().string();
        if (name.size() < 10 || name.compare(name.size() - 10, 10, ".words.tsv") != 0) continue;
        std::ifstream in(file.path());
        for (Words& w : ReadWords(in)) all.push_back(std::move(w));
    }
    ASSERT_GT(all.size(), 100u) << "the recipes' words were not recorded in " << QUILLMERE_TEST_BOXES_DIR;

    const auto known = KnownBoxes();
    std::map<std::string, int> checked;
    std::vector<std::string> unjudged;
    for (const Words& w : all) {
        const auto allowance = Allowed().find({w.picture, w.text});
        const bool allowed = allowance != Allowed().end();
        const Image& picture = BuiltPicture(w.picture);
        auto it = known.find(w.picture);
        if (it != known.end()) {
            for (const Under& u : it->second) {
                const std::optional<Verdict> v = Judge(picture, w, &BuiltPicture(u.box), u.x - u.boxX, u.y - u.boxY);
                ASSERT_TRUE(v) << w.picture << " is not over " << u.box;
                if (!allowed) {
                    EXPECT_GE(v->ratio, kNeeded) << Explain(w, *v, u.box);
                }
            }
            ++checked[w.picture];
            continue;
        }
        const std::optional<Verdict> v = Judge(picture, w);
        if (!v) {
            unjudged.push_back(w.picture + ": \"" + w.text + "\"");
            continue;
        }
        ++checked[w.picture];
        if (!allowed) {
            EXPECT_GE(v->ratio, kNeeded) << Explain(w, *v, "");
        } else {
            std::cout << "  let pass (" << allowance->second << "): " << Explain(w, *v, "") << "\n";
        }
    }
    // An entry whose word is no longer drawn would let a new word of that name pass unseen.
    for (const auto& [word, reason] : Allowed()) {
        const bool drawn = std::any_of(
            all.begin(), all.end(), [&](const Words& w) { return w.picture == word.first && w.text == word.second; });
        EXPECT_TRUE(drawn) << "the allowlist lets \"" << word.second << "\" in " << word.first
                           << " pass, but no recipe draws it there any more";
    }
    std::cout << all.size() << " words in " << checked.size() << " pictures judged; " << unjudged.size()
              << " on see-through ground of no known box\n";
    for (const std::string& u : unjudged) std::cout << "  not judged: " << u << "\n";
}

}  // namespace
