// Every picture judged where the game draws it: boxes and buttons on the screen, texts inside
// their boxes, nothing drawn where the game writes over a picture, and the game's texts readable
// on what lies under them. One table holds every bound with the place the screens draw the
// picture at, so a redrawn picture that breaks one fails here, with the reason beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "built_pictures.h"
#include "framework/base/bitmap_font.h"
#include "framework/base/globals.h"
#include "image_file.h"

using namespace assettest;
using assetgen::Image;

namespace {

// ---- places, areas and colours on the 800 x 600 screen ----

// Where the game draws a picture: its top-left corner, or its centre for a centred handle.
struct Place {
    double x = 0, y = 0;
    bool centred = false;
};
Place TopLeft(double x, double y) { return {x, y, false}; }
Place Centre(double x, double y) { return {x, y, true}; }

// A screen area, [x0, x1) by [y0, y1).
struct Area {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Area Box(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
Area Grown(Area a, double by) { return {a.x0 - by, a.y0 - by, a.x1 + by, a.y1 + by}; }
const Area kScreen = {0, 0, 800, 600};

struct Ink {
    int r = 0, g = 0, b = 0;
};

double Channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) {
    return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

std::string Describe(const Area& a) {
    std::ostringstream out;
    out << "x " << a.x0 << "-" << a.x1 << ", y " << a.y0 << "-" << a.y1;
    return out.str();
}

// ---- the built pictures and fonts ----

TBitmapFont& BuiltFont(const std::string& name) {
    static std::map<std::string, std::shared_ptr<TBitmapFont>> loaded;
    auto& font = loaded[name];
    if (!font) {
        ErrorsInGame = 0;  // a font the reader refuses is a thrown report, not the end of the run
        font = TBitmapFont::Create(DataDir() + "/fonts/" + name, -1);
    }
    return *font;
}

// The area a text covers when the game writes it with its top-left corner at x, y.
Area TextArea(const std::string& font, const std::string& text, double x, double y) {
    TBitmapFont& f = BuiltFont(font);
    double foot = 0;
    for (unsigned char c : text) {
        const int slot = f.ID[c];
        foot = std::max(foot, (f.yOffset[slot] + f.height[slot] * f.TextureH) * f.ScaleFactor);
    }
    return {x, y, x + f.StringWidth(text), y + foot};
}

// The widest of a set of characters in a font, `count` times: the widest name a player can type.
std::string WidestRun(const std::string& font, int count) {
    std::string widest = "A";
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")) {
        if (BuiltFont(font).StringWidth(std::string(1, c)) > BuiltFont(font).StringWidth(widest))
            widest = std::string(1, c);
    }
    return std::string(static_cast<std::size_t>(count), widest[0]);
}

// The screen area a picture covers at its place.
Area Covered(const std::string& path, const Place& at) {
    const Image& img = BuiltPicture(path);
    const double x = at.centred ? at.x - img.width / 2.0 : at.x;
    const double y = at.centred ? at.y - img.height / 2.0 : at.y;
    return Box(x, y, img.width, img.height);
}

// Calls `each(px, py, pixel)` for every pixel of the picture at its place inside the area.
template <class Each>
void ForPixels(const std::string& path, const Place& at, const Area& area, Each each) {
    const Image& img = BuiltPicture(path);
    const Area c = Covered(path, at);
    const int x0 = std::max(0, static_cast<int>(std::ceil(area.x0 - c.x0)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(area.y0 - c.y0)));
    const int x1 = std::min(img.width, static_cast<int>(std::ceil(area.x1 - c.x0)));
    const int y1 = std::min(img.height, static_cast<int>(std::ceil(area.y1 - c.y0)));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) each(px, py, img.At(px, py));
}

// ---- the bounds ----

enum class Check {
    MinSize,       // at least `w` wide and `h` tall (0: any)
    MaxSize,       // at most `w` wide and `h` tall (0: any)
    Inside,        // the picture at its place lies inside `area`
    Encloses,      // the picture at its place covers all of `area`
    Clear,         // every pixel of the picture inside `area` is see-through
    Plain,         // inside `area` the picture is one colour, within `value` per channel
    PlainRows,     // inside `area` each row of the picture is one colour, within `value`
    TextContrast,  // text in `ink` written inside `area` reaches contrast `value` with the picture
    InkOnBox,      // the picture's ink reaches contrast `value` with `box` (at `boxAt`) under it
};

struct Rule {
    Rule(std::string why_, std::string picture_, Place at_, Check check_, Area area_ = {}, double value_ = 0)
        : why(std::move(why_)), picture(std::move(picture_)), at(at_), check(check_), area(area_), value(value_) {}

    std::string why;      // what the bound keeps from happening
    std::string picture;  // "Data/..." path
    Place at;             // where the game draws it
    Check check;
    Area area;
    double value;
    double w = 0, h = 0;
    Ink ink{};
    std::string box;
    Place boxAt{};
};
Rule Sized(std::string why, std::string picture, Check check, double w, double h) {
    Rule rule(std::move(why), std::move(picture), Place{}, check);
    rule.w = w;
    rule.h = h;
    return rule;
}

const std::string G = "Data/graphics/", M = "Data/menus/";

std::vector<std::string> PicturesStartingWith(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& e : Manifest()) {
        if (e.path.rfind(prefix, 0) == 0 && (e.kind == "png" || e.kind == "jpg")) paths.push_back(e.path);
    }
    return paths;
}

std::vector<Rule> Rules() {
    std::vector<Rule> rules;
    auto add = [&rules](Rule rule) { rules.push_back(std::move(rule)); };

    // Yes/no questions: the plate is centred and its caption is never wrapped, so the widest
    // question and the 20-px border on either side must fit its width.
    for (const char* question : {"Would you like to view the tutorial?", "Delete this player? Are you sure?"}) {
        const Area text = TextArea("Menu18", question, 0, 0);
        const double half = (text.x1 - text.x0) / 2 + 20;
        add(Rule(std::string("the question \"") + question + "\" within the plate's borders", G + "metal300.jpg",
                 Centre(400, 300), Check::Encloses, {400 - half, 300, 400 + half, 301}));
    }
    add(Sized("seven 37-px rows of Menu30 names between the caption and the buttons", G + "metal550.jpg",
              Check::MinSize, 0, 437));

    // The outing box and its exit button; the same exit button on the other screens.
    for (const char* shoes : {"box_shoes01.png", "box_shoes02.png", "box_shoes03.png"}) {
        add(Rule("the outing box on the screen", G + shoes, TopLeft(442, 8), Check::Inside, kScreen));
        for (const char* exit : {"button_exit.png", "button_exit_mo.png"}) {
            const Image& b = BuiltPicture(M + exit);
            add(Rule(std::string("the outing box holds ") + exit + " at 704,494", G + shoes, TopLeft(442, 8),
                     Check::Encloses, Box(704, 494, b.width, b.height)));
        }
    }
    for (const char* exit : {"button_exit.png", "button_exit_mo.png"}) {
        add(Rule("the gallery's exit on the screen", M + exit, TopLeft(648, 517), Check::Inside, kScreen));
        add(Rule("the credits' exit on the screen", M + exit, TopLeft(690, 520), Check::Inside, kScreen));
        add(Rule("the inventory's exit on the screen", M + exit, Centre(696, 546), Check::Inside, kScreen));
        add(Rule("the itinerary's exit on the screen", M + exit, Centre(684, 540), Check::Inside, kScreen));
    }

    // Job board pages: the tabs end at y 60 and the padlocks (centred at y 41, 48 tall) at
    // y 65, so a page's heading starts below y 66.
    for (const char* page :
         {"box_tasks_tabs.png", "action_dialog_blank.png", "upgrade_premium.png", "upgrade_pro.png",
          "upgrade_premium_notify.png", "upgrade_pro_notify.png", "upgrade_complete.png", "upgrade_error.png"}) {
        add(Rule("nothing but the plain box under the tabs and padlocks", G + page, TopLeft(402, 25), Check::PlainRows,
                 {432, 25, 747, 66}, 24));
    }

    // "Close Dialog" is drawn straight on the boxes; its words must read on each of them.
    struct CloseOn {
        const char* box;
        Place boxAt, at;
    };
    const CloseOn closes[] = {
        {"box_sleep.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"box_tasks_menu.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"box_gameselect.png", TopLeft(402, 25), TopLeft(545, 555)},
        {"box_tasks_tabs.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"box_tasks_no_tabs.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"upgrade_premium.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"upgrade_pro.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"upgrade_premium_notify.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"upgrade_pro_notify.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"upgrade_complete.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"upgrade_error.png", TopLeft(402, 25), TopLeft(549, 520)},
        {"sales_receipt_blank.png", TopLeft(412, 8), TopLeft(560, 502)},
        {"metal.jpg", TopLeft(0, 0), Centre(565, 539)},
    };
    for (const CloseOn& c : closes) {
        Rule rule(std::string("\"Close Dialog\" readable on ") + c.box, M + "close_text_dark.png", c.at,
                  Check::InkOnBox, {}, 4.5);
        rule.box = G + c.box;
        rule.boxAt = c.boxAt;
        add(rule);
    }

    // The hub's night and sick boxes (400 x 220) stand at (220, 190); the game writes the
    // message from a quarter of the height down, wrapped within the 20-px borders.
    add(Rule("nothing drawn where the message is written", G + "goodnight_box.png", TopLeft(220, 190), Check::PlainRows,
             {240, 245, 600, 335}, 24));

    // Options: arrows centred at x 603 and 716. The volume number is written at the left
    // arrow's x + its width + (76 - the number's width) / 2; the pointer's name from x 645.
    for (const char* arrow : {"arrow_left.png", "arrow_leftMO.png", "arrow_right.png", "arrow_rightMO.png"}) {
        add(Sized("narrow enough for the numbers between the options' arrows", M + arrow, Check::MaxSize, 24, 0));
    }
    const double leftArrow = BuiltPicture(M + "arrow_left.png").width;
    std::vector<Area> written;
    for (int volume = 0; volume <= 100; volume += 10) {
        const std::string number = std::to_string(volume);
        const double width = BuiltFont("Menu30").StringWidth(number);
        written.push_back(TextArea("Menu30", number, 603 + leftArrow + (76 - width) / 2, 250));
    }
    for (const char* name :
         {"Brush 1", "Brush 2", "Brush 3", "Brush 4", "Brush 5", "Brush 6", "Brush 7", "Brush 8", "Arrow"}) {
        written.push_back(TextArea("Menu18", name, 645, 182));
    }
    for (const char* arrow : {"arrow_right.png", "arrow_rightMO.png"}) {
        for (const Area& text : written) {
            add(Rule("the right arrow clear of the volume numbers and the pointer's name", M + arrow, Centre(716, 250),
                     Check::Clear, {text.x0, 0, text.x1 + 2, 600}));
        }
    }
    for (const char* arrow : {"arrow_left.png", "arrow_leftMO.png"}) {
        add(Rule("the left arrow drawn as the right one mirrored", M + arrow, Centre(603, 250), Check::Clear,
                 {602, 0, 800, 600}));
    }

    // Inventory: rows 36 px apart, each label 14 below its row, the next row's frame covering
    // it from 36; the level badges (102 wide) are centred 20 and 45 left of the label's right
    // edge, so they lie over its right 100 px.
    const std::pair<const char*, double> labels[] = {
        {"Inventory_techlabel.png", 88},    {"Inventory_sociallable.png", 124},      {"Inventory_healthlabel.png", 160},
        {"Inventory_stresslabel.png", 196}, {"Inventory_inspirationlabel.png", 232}, {"Inventory_renownlabel.png", 268},
    };
    for (const auto& [label, row] : labels) {
        const Place at = TopLeft(432, row + 14);
        add(Rule("above the next row's frame", G + label, at, Check::Inside, {0, 0, 800, row + 36}));
        const double right = 432 + BuiltPicture(G + label).width;
        add(Rule("words clear of the level badges", G + label, at, Check::Clear, {right - 100, 0, 800, 600}));
    }

    // Hub status display: the caption with the row names rests centred at (572, 288); the
    // level badges (102 x 25) are centred at (caption x + 60, 127) and (caption x + 30, 172 and
    // 356).
    for (const auto& [x, y] : {std::pair{632.0, 127.0}, std::pair{602.0, 172.0}, std::pair{602.0, 356.0}}) {
        add(Rule("row names clear of the level badge at " + std::to_string(int(x)) + "," + std::to_string(int(y)),
                 G + "statbar_text.png", Centre(572, 288), Check::Clear, Box(x - 51, y - 12.5, 102, 25)));
    }

    // Title: "Welcome " and the player's name (ten characters at most) in (227, 222, 210).
    {
        Rule rule("the welcome line readable", G + "title.jpg", Centre(400, 300), Check::TextContrast,
                  TextArea("Menu16", "Welcome " + WidestRun("Menu16", 10), 540, 105), 3);
        rule.ink = {227, 222, 210};
        add(rule);
    }

    // Craft puzzle: the quit question's Yes and No lie on its box; the finish numbers in
    // (246, 246, 246) read on the paper.
    // The word game asks the same question with the same buttons at the same places.
    for (const std::string question : {"crafting_quit.png", "writing_quit.png"}) {
        add(Rule("the quit question on the screen", G + question, Centre(400, 300), Check::Inside, kScreen));
        for (const auto& [button, y] : {std::pair{"Yes.png", 352.0}, std::pair{"No.png", 422.0}}) {
            const Image& b = BuiltPicture(M + button);
            add(Rule(question + " holds " + button, G + question, Centre(400, 300), Check::Encloses,
                     Box(361, y, b.width, b.height)));
        }
    }
    for (const auto& [x, y] : {std::pair{399.0, 245.0}, std::pair{430.0, 331.0}}) {
        Rule rule("the finish numbers readable", G + "crafting_outro.png", TopLeft(0, 0), Check::TextContrast,
                  TextArea("Menu24", "000", x, y), 4.5);
        rule.ink = {246, 246, 246};
        add(rule);
    }

    // Word game: the results dialog is centred and the solved word's letters (y 195-249) stay
    // visible above its panel, which holds the two result lines and the OK button.
    add(Rule("see-through over the solved word", G + "writing_outro.png", Centre(400, 300), Check::Clear,
             {0, 0, 800, 250}));
    {
        const Image& ok = BuiltPicture(M + "button_ok.png");
        add(Rule("the results panel holds its OK button", G + "writing_outro.png", Centre(400, 300), Check::Encloses,
                 Box(336, 443, ok.width, ok.height)));
        add(Rule("the results panel holds its lines", G + "writing_outro.png", Centre(400, 300), Check::Encloses,
                 TextArea("Menu18", "Technical Skill bonus: 25 points", 275, 362)));
    }

    // End-of-game choice: the third card at x 567.
    for (const char* select : {"button_select.png", "button_select_mo.png"}) {
        add(Rule("the third choice on the screen", M + select, TopLeft(567, 217), Check::Inside, kScreen));
    }

    // Phone calls: the page's lines are written from x 230 and its choices from x 260, over the
    // caller's portrait drawn at 0,0.
    for (const std::string& phone : PicturesStartingWith(G + "Phone_")) {
        add(Rule("the call's text column clear", phone, TopLeft(0, 0), Check::Clear, {230, 0, 800, 600}));
    }

    // Gallery: the arrows at 500,300 and 700,300 are drawn over the ending's picture, which keeps
    // the sky plain around them.
    const Image& arrow = BuiltPicture(M + "arrow_left.png");
    for (const std::string& ending : PicturesStartingWith(G + "Ending_")) {
        for (double x : {500.0, 700.0}) {
            add(Rule("plain around the gallery's arrow at x " + std::to_string(static_cast<int>(x)), ending,
                     Centre(400, 300), Check::Plain, Grown(Box(x, 300, arrow.width, arrow.height), 8), 24));
        }
    }
    return rules;
}

// ---- the checks ----

::testing::AssertionResult Holds(const Rule& rule) {
    const Image& img = BuiltPicture(rule.picture);
    const Area at = Covered(rule.picture, rule.at);
    auto fail = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << " (the picture is " << img.width << " x " << img.height
                                             << ", drawn over " << Describe(at) << ")";
    };
    switch (rule.check) {
        case Check::MinSize:
            if (img.width < rule.w || img.height < rule.h)
                return fail("smaller than " + std::to_string(int(rule.w)) + " x " + std::to_string(int(rule.h)));
            return ::testing::AssertionSuccess();
        case Check::MaxSize:
            if ((rule.w > 0 && img.width > rule.w) || (rule.h > 0 && img.height > rule.h))
                return fail("larger than " + std::to_string(int(rule.w)) + " x " + std::to_string(int(rule.h)));
            return ::testing::AssertionSuccess();
        case Check::Inside:
            if (at.x0 < rule.area.x0 || at.y0 < rule.area.y0 || at.x1 > rule.area.x1 || at.y1 > rule.area.y1)
                return fail("not inside " + Describe(rule.area));
            return ::testing::AssertionSuccess();
        case Check::Encloses:
            if (rule.area.x0 < at.x0 || rule.area.y0 < at.y0 || rule.area.x1 > at.x1 || rule.area.y1 > at.y1)
                return fail("does not cover " + Describe(rule.area));
            return ::testing::AssertionSuccess();
        case Check::Clear: {
            int drawn = 0;
            ForPixels(rule.picture, rule.at, rule.area, [&](int, int, const std::uint8_t* p) { drawn += p[3] > 0; });
            if (drawn > 0) return fail(std::to_string(drawn) + " pixels drawn in " + Describe(rule.area));
            return ::testing::AssertionSuccess();
        }
        case Check::Plain:
        case Check::PlainRows: {
            // Each pixel against the median of its row (PlainRows) or of the whole area (Plain).
            std::map<int, std::vector<std::array<int, 3>>> rows;
            ForPixels(rule.picture, rule.at, rule.area, [&](int, int py, const std::uint8_t* p) {
                rows[rule.check == Check::PlainRows ? py : 0].push_back({p[0], p[1], p[2]});
            });
            int off = 0;
            for (auto& [y, pixels] : rows) {
                std::array<int, 3> median{};
                for (int ch = 0; ch < 3; ++ch) {
                    std::vector<int> values;
                    for (const auto& p : pixels) values.push_back(p[ch]);
                    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
                    median[ch] = values[values.size() / 2];
                }
                for (const auto& p : pixels)
                    for (int ch = 0; ch < 3; ++ch) off += std::abs(p[ch] - median[ch]) > rule.value ? 1 : 0;
            }
            if (off > 0)
                return fail(std::to_string(off) + " pixel channels off the plain colour in " + Describe(rule.area));
            return ::testing::AssertionSuccess();
        }
        case Check::TextContrast: {
            const double ink = Luminance(rule.ink.r, rule.ink.g, rule.ink.b);
            double worst = 100;
            int pixels = 0, seeThrough = 0;
            ForPixels(rule.picture, rule.at, rule.area, [&](int, int, const std::uint8_t* p) {
                ++pixels;
                seeThrough += p[3] < 255;
                worst = std::min(worst, Contrast(ink, Luminance(p[0], p[1], p[2])));
            });
            if (pixels == 0) return fail("does not reach " + Describe(rule.area));
            if (seeThrough > 0) return fail("see-through under the text in " + Describe(rule.area));
            if (worst < rule.value)
                return fail("text contrast " + std::to_string(worst) + " in " + Describe(rule.area));
            return ::testing::AssertionSuccess();
        }
        case Check::InkOnBox: {
            // The button's solid ink against every pixel of the box under the button.
            double inkLow = 1, inkHigh = 0, boxLow = 1, boxHigh = 0;
            int ink = 0;
            for (int py = 0; py < img.height; ++py)
                for (int px = 0; px < img.width; ++px) {
                    const std::uint8_t* p = img.At(px, py);
                    if (p[3] < 230) continue;
                    ++ink;
                    const double l = Luminance(p[0], p[1], p[2]);
                    inkLow = std::min(inkLow, l);
                    inkHigh = std::max(inkHigh, l);
                }
            int under = 0;
            ForPixels(rule.box, rule.boxAt, at, [&](int, int, const std::uint8_t* p) {
                ++under;
                const double l = Luminance(p[0], p[1], p[2]);
                boxLow = std::min(boxLow, l);
                boxHigh = std::max(boxHigh, l);
            });
            if (ink == 0) return fail("has no solid ink");
            if (under == 0) return fail("is not over " + rule.box);
            const double worst = inkLow > boxHigh   ? Contrast(inkLow, boxHigh)
                                 : inkHigh < boxLow ? Contrast(inkHigh, boxLow)
                                                    : 1.0;
            if (worst < rule.value) return fail("ink contrast " + std::to_string(worst) + " on " + rule.box);
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "unknown check";
}

}  // namespace

TEST(PictureBounds, EachPictureFitsWhereTheGameDrawsIt) {
    const std::vector<Rule> rules = Rules();
    ASSERT_GT(rules.size(), 100u);
    for (const Rule& rule : rules) EXPECT_TRUE(Holds(rule)) << rule.picture << ": " << rule.why;
}

namespace {

// One pixel of a picture drawn at `at`, or nothing where the picture does not reach.
const std::uint8_t* PixelAt(const std::string& path, const Place& at, int x, int y) {
    const Image& img = BuiltPicture(path);
    const Area c = Covered(path, at);
    const int px = x - static_cast<int>(c.x0), py = y - static_cast<int>(c.y0);
    if (px < 0 || py < 0 || px >= img.width || py >= img.height) return nullptr;
    return img.At(px, py);
}

}  // namespace

// The money is written in grey on the piggy bank's plate, which is half the bank's and half the
// room's: the hub tints the bank at night, and at the win darkens the room but not the bank.
// Composited as the hub draws them (the room tinted and multiplied by both shades, the bank
// tinted over it), every pixel under the money reads against its grey in each light.
TEST(PictureBounds, TheMoneyReadsOnTheBankInEveryLight) {
    struct Light {
        const char* what;
        const char* room;
        int roomTint, bankTint, grey;
    };
    // The hub's tints: the bank at 150 at night; at the win the room darkens to 155 (perhaps a
    // step below) while the bank is lit at 255.
    const int winRoom = 150;
    const Light lights[] = {
        {"by day", "mirror_day.jpg", 255, 255, 77},
        {"by night", "mirror_night.jpg", 255, 150, 57},
        {"at the win by day", "mirror_day.jpg", winRoom, 255, 77},
        {"at the win at night", "mirror_night.jpg", winRoom, 255, 57},
    };
    const Area money{590, 96, 675, TextArea("Menu16", "$0123456789", 590, 96).y1};
    const Place screen = Centre(400, 300), bank = Centre(637, 78);
    for (const Light& light : lights) {
        double worst = 100;
        for (int y = static_cast<int>(money.y0); y < static_cast<int>(std::ceil(money.y1)); ++y)
            for (int x = static_cast<int>(money.x0); x < static_cast<int>(money.x1); ++x) {
                const std::uint8_t* room = PixelAt(G + light.room, screen, x, y);
                const std::uint8_t* shade1 = PixelAt(G + "shadow_blend01.png", screen, x, y);
                const std::uint8_t* shade2 = PixelAt(G + "shadow_blend02.png", screen, x, y);
                const std::uint8_t* pig = PixelAt(G + "main_bank.png", bank, x, y);
                ASSERT_TRUE(room && shade1 && shade2 && pig)
                    << "the bank does not cover the money at " << x << "," << y;
                std::array<double, 3> seen{};
                for (int ch = 0; ch < 3; ++ch) {
                    const double under = room[ch] * light.roomTint / 255.0 * shade1[ch] / 255.0 * shade2[ch] / 255.0;
                    const double alpha = pig[3] / 255.0;
                    seen[ch] = pig[ch] * light.bankTint / 255.0 * alpha + under * (1 - alpha);
                }
                worst = std::min(worst, Contrast(Luminance(seen[0], seen[1], seen[2]),
                                                 Luminance(light.grey, light.grey, light.grey)));
            }
        EXPECT_GE(worst, 4.5) << "the money " << light.what;
    }
}
