// Picture recipes: portraits, blink strips, the heroine, costumes, emotes and stickers.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "picture_recipes.h"

namespace assetgen {

using namespace palette;

namespace {

struct Placement {
    double hx, hy, r;
};

// Where each character stands on the 800x600 page canvas. The eyes sit inside the top-left cell
// of the character's blink strips, which the scene attaches at the portrait's corner.
Placement PlaceOf(const std::string& who) {
    static const std::map<std::string, Placement> places = {
        {"Heroine", {120, 200, 56}}, {"Brigid", {100, 200, 56}}, {"Cassius", {110, 70, 52}},
        {"Corwin", {100, 165, 54}}, {"Hartley", {110, 165, 56}}, {"Isolde", {110, 150, 54}},
        {"MrPemberton", {92, 62, 48}}, {"Odile", {78, 200, 48}}, {"Tobias", {110, 90, 54}},
        {"Wanda", {88, 125, 50}},
    };
    auto it = places.find(who);
    return it == places.end() ? Placement{130, 200, 56} : it->second;
}

std::pair<std::string, std::string> SplitPortraitName(const std::string& name) {
    // "Corwin_book_Smile01" -> who "Corwin", variant "book"; expression word is the last part.
    auto us = name.find('_');
    std::string who = us == std::string::npos ? name : name.substr(0, us);
    std::string rest = us == std::string::npos ? "" : name.substr(us + 1);
    if (who == "MrPemberton01") who = "MrPemberton";
    while (!who.empty() && std::isdigit(static_cast<unsigned char>(who.back()))) who.pop_back();
    return {who, rest};
}

}  // namespace

int TrailingNumber(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    return i < s.size() ? std::atoi(s.c_str() + i) : 0;
}

namespace {

void DrawPortrait(Canvas& c, const std::string& name) {
    auto [who, rest] = SplitPortraitName(name);
    if (who == "avatar") who = "Heroine";
    int variant = TrailingNumber(name);
    if (who == "Phone") {
        std::string caller = rest;
        while (!caller.empty() && std::isdigit(static_cast<unsigned char>(caller.back()))) caller.pop_back();
        Look l = LookOf(caller);
        Expression e = ExpressionOf(variant % 2 ? "smile" : "calm", variant);
        // The call's lines and choices are written from x 230 on, over the portrait.
        c.Ellipse(115, 230, 110, 110);
        c.Fill(Cream.WithAlpha(0.35));
        DrawPerson(c, l, e, 112, 210, 54, 600);
        return;
    }
    if (who == "Odile" && rest.rfind("Hartley", 0) == 0) {
        Look h = LookOf("Hartley");
        Look o = LookOf("Odile");
        DrawPerson(c, h, ExpressionOf(variant % 2 ? "smile" : "listen", variant), 200, 165, 50, 600);
        DrawPerson(c, o, ExpressionOf(variant % 3 ? "smile" : "shy", variant), 80, 180, 46, 600);
        return;
    }
    Look l = LookOf(who);
    if (rest.rfind("book", 0) == 0) l.book = true;
    if (rest.rfind("hat", 0) == 0) l.hat = true;
    if (rest.rfind("2M", 0) == 0) l.clothes = Rgb(150, 60, 60);
    Placement p = PlaceOf(who);
    std::string word = rest.empty() ? "calm" : rest;
    if (who == "Heroine") word = variant % 2 ? "smile" : "calm";
    DrawPerson(c, l, ExpressionOf(word, variant), p.hx, p.hy, p.r, 600);
}

}  // namespace

void BlinkStrip(Canvas& c, const Entry& e) {
    std::string who = e.Param("who");
    int cw = e.cellW, ch = e.cellH;
    Look l;
    Placement p;
    if (who == "HeroineHub" || who == "HeroineHubTired") {
        l = LookOf("Heroine");
        p = {95, 100, 46};
    } else if (who == "Odile_Hartley") {
        for (int k = 0; k < e.cells; ++k) {
            cairo_save(c.cr());
            cairo_rectangle(c.cr(), k * cw, 0, cw, ch);
            cairo_clip(c.cr());
            DrawEyePatch(c, LookOf("Hartley"), k * cw + 200, 165, 50, k);
            DrawEyePatch(c, LookOf("Odile"), k * cw + 80, 180, 46, k);
            cairo_restore(c.cr());
        }
        return;
    } else {
        std::string name = who == "Isold" ? "Isolde" : who == "Pemberton" ? "MrPemberton" : who;
        l = LookOf(name);
        p = PlaceOf(name);
    }
    for (int k = 0; k < e.cells; ++k) {
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), k * cw, 0, cw, ch);
        cairo_clip(c.cr());
        DrawEyePatch(c, l, k * cw + p.hx, p.hy, p.r, k);
        cairo_restore(c.cr());
    }
}

namespace {

struct Outfit {
    Colour clothes, accent;
    int pattern = 0;
};

Outfit OutfitOf(int set, char type) {
    static const Outfit sets[] = {
        {Rgb(90, 110, 150), Honey},            // 01 work clothes
        {Rgb(170, 190, 230), Cream},           // 02 pajamas
        {Rgb(200, 180, 140), Terracotta},      // 03 artist's smock
        {Rose, Cream},                         // 04
        {Teal, Honey},                         // 05
        {Plum, Rose},                          // 06
        {Sage, Cream},                         // 07
        {Terracotta, Honey},                   // 08
    };
    Outfit o = sets[std::clamp(set, 1, 8) - 1];
    if (set == 2) o.pattern = 2;  // pajamas
    if (set == 3) o.pattern = 3;  // the artist's smock
    if (type == 'B') {
        o.clothes = o.clothes.Darker(0.2);
        o.pattern = 1;
    }
    if (type == 'C') {
        o.clothes = o.clothes.Lighter(0.3);
        o.pattern = 2;
    }
    return o;
}

}  // namespace

void Heroine(Canvas& c, const Entry& e) {
    Look l = LookOf("Heroine");
    Outfit o = OutfitOf(e.IntParam("set"), e.Param("type", "A")[0]);
    l.clothes = o.clothes;
    l.accent = o.accent;
    l.pattern = o.pattern;
    std::string mood = "Mood" + e.Param("mood");
    DrawPerson(c, l, ExpressionOf(mood, 0), 95, 100, 46, c.Height());
}

void Costume(Canvas& c, const Entry& e) {
    Outfit o = OutfitOf(e.IntParam("set"), e.Param("type", "A")[0]);
    double w = c.Width(), h = c.Height();
    cairo_t* cr = c.cr();
    cairo_move_to(cr, w / 2, 12);
    cairo_line_to(cr, w / 2 - 40, 40);
    cairo_line_to(cr, w / 2 + 40, 40);
    cairo_close_path(cr);
    c.Stroke(DarkWood, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - 40, 40);
    cairo_line_to(cr, w / 2 - 58, 90);
    cairo_line_to(cr, w / 2 - 36, 95);
    cairo_line_to(cr, w / 2 - 46, h - 8);
    cairo_line_to(cr, w / 2 + 46, h - 8);
    cairo_line_to(cr, w / 2 + 36, 95);
    cairo_line_to(cr, w / 2 + 58, 90);
    cairo_line_to(cr, w / 2 + 40, 40);
    cairo_close_path(cr);
    cairo_path_t* dress = cairo_copy_path(cr);
    c.FillVertical(40, h, o.clothes.Lighter(0.15), o.clothes.Darker(0.15));
    if (o.pattern != 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, dress);
        cairo_clip(cr);
        if (o.pattern == 1) {
            for (double x = 10; x < w; x += 14) {
                cairo_move_to(cr, x, 40);
                cairo_line_to(cr, x, h);
            }
            c.Stroke(o.accent.WithAlpha(0.45), 4);
        } else if (o.pattern == 2) {
            for (double y = 50; y < h; y += 14)
                for (double x = 10 + std::fmod(y, 14.0); x < w; x += 14) {
                    c.Ellipse(x, y, 2.5, 2.5);
                    c.Fill(o.accent.WithAlpha(0.7));
                }
        } else {
            c.RoundRect(w / 2 - 30, 80, 60, h, 8);
            c.Fill(Cream.WithAlpha(0.9));
        }
        cairo_restore(cr);
    }
    cairo_path_destroy(dress);
    cairo_move_to(cr, w / 2 - 20, 40);
    cairo_line_to(cr, w / 2, 62);
    cairo_line_to(cr, w / 2 + 20, 40);
    c.Stroke(o.accent, 4);
    c.RoundRect(w / 2 - 40, 110, 80, 8, 3);
    c.Fill(o.accent);
}

void Emote(Canvas& c, const Entry& e) {
    std::string mood = e.Param("mood");
    int variant = TrailingNumber(mood);
    Look l = LookOf("Heroine");
    DrawPerson(c, l, ExpressionOf(mood, variant), 160, 80, 52, c.Height());
    if (mood == "ponder") {
        c.Ellipse(205, 150, 16, 12);
        c.Fill(l.skin);
    }
}

void EmoteStrip(Canvas& c, const Entry& e) {
    Look l = LookOf("Heroine");
    std::string which = e.Param("which");
    int cw = e.cellW;
    for (int k = 0; k < e.cells; ++k) {
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), k * cw, 0, cw, e.cellH);
        cairo_clip(c.cr());
        double x0 = k * cw;
        if (which.rfind("emotes_blink", 0) == 0) {
            int state = k == 0 || k == 4 ? 0 : k == 2 ? 2 : 1;
            DrawEyePatch(c, l, x0 + 160, 80, 52, state);
        } else if (which.rfind("emotes_tears", 0) == 0) {
            double y = 96 + k * 4;
            for (int side = -1; side <= 1; side += 2) {
                double x = x0 + 160 + side * 19;
                cairo_move_to(c.cr(), x, y);
                cairo_curve_to(c.cr(), x - 6, y + 12, x + 6, y + 12, x, y);
                c.Fill(Sky.Lighter(0.3).WithAlpha(0.9));
            }
        } else {  // nervous tic: a sweat drop by the temple
            double x = x0 + 218, y = 40;
            cairo_move_to(c.cr(), x, y);
            cairo_curve_to(c.cr(), x - 9, y + 18, x + 9, y + 18, x, y);
            c.Fill(Sky.Lighter(0.4));
        }
        cairo_restore(c.cr());
    }
}

void Portrait(Canvas& c, const Entry& e) { DrawPortrait(c, e.Param("name")); }

void Sticker(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    std::string who = e.Param("who");
    int state = e.IntParam("state");
    c.Ellipse(w / 2, h / 2 - 4, w / 2 - 3, w / 2 - 3);
    c.Fill(std::vector<Colour>{Rose, Teal, Honey, Plum}[who.size() % 4]);
    c.Ellipse(w / 2, h / 2 - 4, w / 2 - 3, w / 2 - 3);
    c.Stroke(Cream, 3);
    std::string initial(1, char(std::toupper(static_cast<unsigned char>(who[0]))));
    c.Text(initial, w / 2, h / 2 - 6, 30, Cream, 1, Face::Menu, 1.5, DarkWood);
    for (int i = 0; i < state; ++i) {
        c.Ellipse(w / 2 - (state - 1) * 6 + i * 12, h - 8, 4, 4);
        c.Fill(Honey.Lighter(0.4));
    }
}

}  // namespace assetgen
