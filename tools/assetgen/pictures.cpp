#include "pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "canvas.h"
#include "people.h"

namespace assetgen {

using namespace palette;

namespace {

// ---------------------------------------------------------------- buttons, tabs, panels

void Button(Canvas& c, const Entry& e) {
    std::string caption = e.Param("caption");
    bool lit = e.IntParam("lit") != 0;
    double w = c.Width(), h = c.Height();
    if (e.Param("style") == "title") {
        if (lit) {
            c.RoundRect(1, 1, w - 2, h - 2, h / 2);
            c.Fill(Honey.WithAlpha(0.45));
        }
        double size = c.FitSize(caption, w - 12, h * 0.8);
        c.Text(caption, w / 2, h / 2, size, lit ? Rgb(255, 236, 170) : Cream, 1, Face::Menu, 2.2, DarkWood);
        return;
    }
    Colour body = lit ? Honey : Terracotta;
    c.Panel(0, 0, w, h, std::min(h / 2, 14.0), body, lit ? Rgb(255, 246, 210) : Cream);
    if (lit) {
        c.RoundRect(4, 3, w - 12, h * 0.35, std::min(h / 4, 10.0));
        c.Fill(Rgb(255, 255, 255, 0.3));
    }
    if (caption == "<" || caption == ">") {
        // Arrow buttons carry a drawn arrow head rather than a character.
        double cx = (w - 4) / 2, cy = (h - 4) / 2, s = std::min(w, h) * 0.22;
        double dir = caption == ">" ? 1 : -1;
        cairo_t* cr = c.cr();
        cairo_move_to(cr, cx + dir * s * 1.1, cy);
        cairo_line_to(cr, cx - dir * s * 0.7, cy - s);
        cairo_line_to(cr, cx - dir * s * 0.7, cy + s);
        cairo_close_path(cr);
        c.Set(lit ? Ink : Cream);
        cairo_fill_preserve(cr);
        c.Stroke(lit ? Ink : DarkWood, 1.2);
        return;
    }
    double size = c.FitSize(caption, w - 16, std::min(h * 0.55, 26.0));
    c.Text(caption, (w - 4) / 2, (h - 4) / 2, size, lit ? Ink : Cream, 1, Face::Menu, lit ? 0 : 1.2, DarkWood);
}

void TextButton(Canvas& c, const Entry& e) {
    bool lit = e.IntParam("lit") != 0;
    c.Text(e.Param("caption"), c.Width() / 2.0, c.Height() / 2.0, c.FitSize(e.Param("caption"), c.Width() - 4, 20),
           lit ? Terracotta.Lighter(0.2) : DarkWood, 1, Face::Menu);
}

void Tab(Canvas& c, const Entry& e) {
    bool lit = e.IntParam("lit") != 0;
    double w = c.Width(), h = c.Height();
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 1, h);
    cairo_line_to(cr, 1, 10);
    cairo_arc(cr, 11, 10, 10, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 11, 10, 10, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 1, h);
    cairo_close_path(cr);
    if (lit) c.FillVertical(0, h, Paper.Lighter(0.3), Paper);
    else c.FillVertical(0, h, Rgb(200, 170, 130), Rgb(170, 136, 100));
    cairo_move_to(cr, 1, h);
    cairo_line_to(cr, 1, 10);
    cairo_arc(cr, 11, 10, 10, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 11, 10, 10, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 1, h);
    c.Stroke(DarkWood, 2);
    c.Text(e.Param("caption"), w / 2, h / 2 + 2, 17, lit ? Terracotta.Darker(0.2) : DarkWood.Lighter(0.2));
}

void Icon(Canvas& c, const std::string& icon, double cx, double cy, double s, const Colour& ink, bool lit);

void IconButton(Canvas& c, const Entry& e) {
    bool lit = e.IntParam("lit") != 0;
    double w = c.Width(), h = c.Height();
    double r = std::min(w, h) / 2 - 3;
    c.Ellipse(w / 2 + 2, h / 2 + 3, r, r);
    c.Fill(Ink.WithAlpha(0.25));
    c.Ellipse(w / 2, h / 2, r, r);
    Colour body = lit ? Honey : Teal;
    c.FillVertical(h / 2 - r, h / 2 + r, body.Lighter(0.25), body.Darker(0.15));
    c.Ellipse(w / 2, h / 2, r - 2, r - 2);
    c.Stroke(lit ? Rgb(255, 248, 220) : Cream, 3);
    Icon(c, e.Param("icon"), w / 2, h / 2, r * 0.62, lit ? DarkWood : Cream, lit);
}

// Styles: "dark" (the game writes white text over it), "night" (the goodnight box), "wood", and
// "light"/"paper" (dark text over it).
void Panel(Canvas& c, const std::string& title, const std::string& style, double x, double y, double w, double h,
           const std::string& labels = "") {
    cairo_t* cr = c.cr();
    bool darkText = style == "light" || style == "paper";
    if (style == "wood") {
        c.Panel(x, y, w, h, 18, Wood, Honey.Lighter(0.3));
        c.RoundRect(x + 14, y + 50, w - 32, h - 68, 10);
        c.FillVertical(y + 50, y + h - 18, Cream, Paper.Darker(0.05));
        darkText = true;
    } else if (style == "dark" || style == "night") {
        Colour body = style == "night" ? Night : Rgb(92, 62, 58);
        c.Panel(x, y, w, h, 14, body, Honey.Lighter(0.2));
        c.RoundRect(x + 9, y + 9, w - 22, h - 22, 9);
        c.Stroke(Cream.WithAlpha(0.25), 1.5);
        if (style == "night") {
            Rng rng(StableHash(title) + 5);
            for (int i = 0; i < 14; ++i) {
                c.Ellipse(x + rng.Range(20, w - 30), y + rng.Range(14, h - 24), 1.6, 1.6);
                c.Fill(Cream.WithAlpha(0.7));
            }
            c.Ellipse(x + w - 48, y + 36, 16, 16);
            c.Fill(Rgb(250, 232, 170));
            c.Ellipse(x + w - 41, y + 31, 14, 14);
            c.Fill(Night.Lighter(0.1));
        }
    } else {
        c.Panel(x, y, w, h, 10, Paper, Wood.Lighter(0.2));
        for (double ly = y + 70; ly < y + h - 30; ly += 28) {
            cairo_move_to(cr, x + 20, ly);
            cairo_line_to(cr, x + w - 24, ly);
        }
        c.Stroke(Teal.WithAlpha(0.15), 1);
    }
    if (!title.empty()) {
        double size = c.FitSize(title, w - 40, 26);
        Colour ink = style == "wood" ? Cream : darkText ? Terracotta.Darker(0.15) : Honey.Lighter(0.2);
        c.Text(title, x + (w - 4) / 2, y + 27, size, ink, 1, Face::Menu, style == "wood" ? 1.5 : 0, DarkWood);
        if (!darkText || style == "wood") {
            cairo_move_to(cr, x + w / 2 - 60, y + 46);
            cairo_line_to(cr, x + w / 2 + 56, y + 46);
            c.Stroke(Honey.WithAlpha(0.6), 2);
        }
    }
    // Labels are placed in the picture's own coordinates.
    std::size_t start = 0;
    while (start < labels.size()) {
        std::size_t bar = labels.find('|', start);
        std::string item = labels.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        start = bar == std::string::npos ? labels.size() : bar + 1;
        std::size_t a = item.find('@'), b = item.find('@', a + 1), d = item.find('@', b + 1);
        if (a == std::string::npos || b == std::string::npos || d == std::string::npos) continue;
        std::string text = item.substr(0, a);
        double lx = std::atof(item.c_str() + a + 1), ly = std::atof(item.c_str() + b + 1);
        int align = std::atoi(item.c_str() + d + 1);
        c.Text(text, lx, ly, 20, darkText ? Ink.Lighter(0.15) : Cream, align, Face::Menu);
    }
}

void Receipt(Canvas& c) {
    // The game writes the counts (right edge x 81), amounts (right edge x 331) and the total
    // (x 218, y 416) in white; the picture names the five rows.
    double w = c.Width(), h = c.Height();
    Panel(c, "Sales Receipt", "dark", 0, 0, w, h);
    const char* names[] = {"Paintings, grade A", "Paintings, grade B", "Paintings, grade C", "Comic prints", "Crafts"};
    const double ys[] = {173, 197, 220, 322, 345};
    c.Text("Paintings", 24, 140, 18, Honey.Lighter(0.3), 0);
    c.Text("Prints and crafts", 24, 290, 18, Honey.Lighter(0.3), 0);
    for (int i = 0; i < 5; ++i) {
        double y = ys[i] + 2;  // centre of a row whose text top is at ys[i] - 8 on the picture
        c.Text(names[i], 92, y, 15, Cream, 0, Face::Dialog);
        cairo_move_to(c.cr(), 92, y + 11);
        cairo_line_to(c.cr(), w - 30, y + 11);
        c.Stroke(Cream.WithAlpha(0.2), 1);
    }
    cairo_move_to(c.cr(), 24, 398);
    cairo_line_to(c.cr(), w - 30, 398);
    c.Stroke(Honey.WithAlpha(0.7), 2);
    c.Text("Total", 40, 426, 22, Honey.Lighter(0.3), 0);
}

// ---------------------------------------------------------------- icons

void Icon(Canvas& c, const std::string& icon, double cx, double cy, double s, const Colour& ink, bool lit) {
    cairo_t* cr = c.cr();
    if (icon == "box") {
        c.RoundRect(cx - s, cy - s * 0.4, s * 2, s * 1.3, s * 0.15);
        c.Fill(ink);
        c.RoundRect(cx - s * 1.1, cy - s * 0.8, s * 2.2, s * 0.45, s * 0.1);
        c.Fill(ink);
        c.RoundRect(cx - s * 0.3, cy - s * 0.1, s * 0.6, s * 0.25, s * 0.1);
        c.Fill(lit ? Honey : Teal);
    } else if (icon == "clock") {
        c.Ellipse(cx, cy, s, s);
        c.Stroke(ink, s * 0.18);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy - s * 0.65);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.2);
        c.Stroke(ink, s * 0.15);
    } else if (icon == "gear") {
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i * M_PI / 4);
            c.RoundRect(-s * 0.18, -s * 1.05, s * 0.36, s * 0.5, s * 0.06);
            c.Fill(ink);
            cairo_restore(cr);
        }
        c.Ellipse(cx, cy, s * 0.72, s * 0.72);
        c.Fill(ink);
        c.Ellipse(cx, cy, s * 0.28, s * 0.28);
        c.Fill(lit ? Honey : Teal);
    } else if (icon == "puzzle") {
        c.RoundRect(cx - s * 0.8, cy - s * 0.6, s * 1.6, s * 1.5, s * 0.12);
        c.Ellipse(cx, cy - s * 0.72, s * 0.3, s * 0.3);
        c.Ellipse(cx + s * 0.92, cy + s * 0.15, s * 0.3, s * 0.3);
        c.Fill(ink);
    } else if (icon == "shoes") {
        cairo_move_to(cr, cx - s * 0.9, cy - s * 0.8);
        cairo_line_to(cr, cx - s * 0.3, cy - s * 0.8);
        cairo_line_to(cr, cx - s * 0.2, cy);
        cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.05, cx + s * 1.1, cy + s * 0.3, cx + s * 1.0, cy + s * 0.7);
        cairo_line_to(cr, cx - s * 0.95, cy + s * 0.7);
        cairo_close_path(cr);
        c.Fill(ink);
    } else if (icon == "pause") {
        c.RoundRect(cx - s * 0.6, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.1);
        c.RoundRect(cx + s * 0.2, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.1);
        c.Fill(ink);
    } else if (icon == "play") {
        cairo_move_to(cr, cx - s * 0.5, cy - s * 0.75);
        cairo_line_to(cr, cx + s * 0.75, cy);
        cairo_line_to(cr, cx - s * 0.5, cy + s * 0.75);
        cairo_close_path(cr);
        c.Fill(ink);
    } else if (icon == "lock") {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - s * 0.2, s * 0.55, M_PI, 2 * M_PI);
        c.Stroke(Rgb(150, 150, 150), s * 0.22);
        c.RoundRect(cx - s * 0.85, cy - s * 0.2, s * 1.7, s * 1.25, s * 0.15);
        c.FillVertical(cy - s * 0.2, cy + s, (lit ? Honey : Rgb(190, 150, 80)).Lighter(0.2), lit ? Honey.Darker(0.2) : Rgb(150, 110, 60));
        c.Ellipse(cx, cy + s * 0.3, s * 0.16, s * 0.16);
        c.Fill(Ink);
    } else if (icon == "envelope") {
        c.RoundRect(cx - s, cy - s * 0.65, s * 2, s * 1.3, s * 0.1);
        c.Fill(ink);
        cairo_move_to(cr, cx - s, cy - s * 0.6);
        cairo_line_to(cr, cx, cy + s * 0.1);
        cairo_line_to(cr, cx + s, cy - s * 0.6);
        c.Stroke(Terracotta, s * 0.12);
    } else if (icon == "phone") {
        c.RoundRect(cx - s * 0.55, cy - s, s * 1.1, s * 2, s * 0.2);
        c.Fill(ink);
        c.RoundRect(cx - s * 0.42, cy - s * 0.78, s * 0.84, s * 1.3, s * 0.06);
        c.Fill(Sky);
        c.Ellipse(cx, cy + s * 0.75, s * 0.1, s * 0.1);
        c.Fill(Sky);
    } else if (icon == "hourglass") {
        cairo_move_to(cr, cx - s * 0.7, cy - s);
        cairo_line_to(cr, cx + s * 0.7, cy - s);
        cairo_line_to(cr, cx - s * 0.7, cy + s);
        cairo_line_to(cr, cx + s * 0.7, cy + s);
        cairo_close_path(cr);
        c.Fill(ink);
    } else if (icon == "happy" || icon == "unhappy") {
        c.Ellipse(cx, cy, s, s);
        c.Fill(Honey);
        c.Ellipse(cx - s * 0.35, cy - s * 0.25, s * 0.12, s * 0.16);
        c.Ellipse(cx + s * 0.35, cy - s * 0.25, s * 0.12, s * 0.16);
        c.Fill(Ink);
        if (icon == "happy") {
            cairo_arc(cr, cx, cy + s * 0.05, s * 0.5, M_PI * 0.15, M_PI * 0.85);
        } else {
            cairo_arc(cr, cx, cy + s * 0.75, s * 0.45, M_PI * 1.2, M_PI * 1.8);
        }
        c.Stroke(Ink, s * 0.1);
    } else if (icon == "piggy") {
        c.Ellipse(cx, cy, s * 1.1, s * 0.8);
        c.FillVertical(cy - s, cy + s, Rose.Lighter(0.3), Rose.Darker(0.1));
        c.Ellipse(cx + s * 1.05, cy, s * 0.25, s * 0.22);
        c.Fill(Rose.Darker(0.15));
        c.Ellipse(cx + s * 0.55, cy - s * 0.3, s * 0.08, s * 0.08);
        c.Fill(Ink);
        c.RoundRect(cx - s * 0.3, cy - s * 0.78, s * 0.6, s * 0.12, 2);
        c.Fill(Ink);
        for (double lx : {-0.6, 0.5}) {
            c.RoundRect(cx + s * lx, cy + s * 0.6, s * 0.25, s * 0.35, 3);
            c.Fill(Rose.Darker(0.15));
        }
        c.Ellipse(cx - s * 0.1, cy - s * 1.05, s * 0.3, s * 0.3);
        c.Fill(Honey);
    }
}

// ---------------------------------------------------------------- scenes

struct SceneLook {
    Colour top, bottom, floor;
    std::string features;
    std::string title;
    bool night = false;
};

SceneLook SceneOf(const std::string& name) {
    std::string n = name;
    for (char& ch : n) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    auto has = [&](const char* k) { return n.find(k) != std::string::npos; };
    SceneLook s{Rgb(238, 214, 176), Rgb(214, 176, 130), Rgb(150, 104, 70), "room", ""};
    if (has("black")) return {Rgb(14, 12, 16), Rgb(18, 15, 20), Rgb(16, 14, 18), "", ""};
    if (has("library")) { s.features = "shelves"; }
    else if (has("museum")) { s = {Rgb(232, 224, 210), Rgb(210, 198, 180), Rgb(140, 110, 90), "frames", ""}; }
    else if (has("park")) { s = {Rgb(150, 200, 230), Rgb(200, 228, 240), Rgb(110, 160, 90), "trees", ""}; }
    else if (has("phone")) { s = {Rgb(70, 90, 130), Rgb(120, 140, 180), Rgb(60, 70, 100), "phone", ""}; }
    else if (has("mirror_day")) { s = {Rgb(246, 226, 190), Rgb(226, 196, 150), Rgb(160, 112, 76), "mirror", ""}; }
    else if (has("mirror_night")) { s = {Rgb(80, 80, 120), Rgb(60, 60, 96), Rgb(70, 56, 60), "mirror", "", true}; }
    else if (has("eventsbg_day")) { s = {Rgb(160, 206, 236), Rgb(236, 230, 200), Rgb(170, 160, 140), "town", ""}; }
    else if (has("eventsbg_night")) { s = {Rgb(40, 46, 90), Rgb(90, 80, 120), Rgb(70, 66, 80), "town", "", true}; }
    else if (has("metal")) { s = {Rgb(120, 84, 62), Rgb(78, 54, 42), Rgb(78, 54, 42), "plate", ""}; }
    else if (has("title")) { s = {Rgb(250, 200, 150), Rgb(180, 120, 150), Rgb(90, 110, 140), "title", "Quillmere"}; }
    else if (has("credits")) { s = {Rgb(246, 232, 204), Rgb(230, 208, 170), Rgb(200, 170, 130), "credits", "Credits"}; }
    else if (has("loadingscreen")) { s = {Rgb(250, 210, 160), Rgb(200, 140, 150), Rgb(120, 110, 150), "title", "Quillmere"}; }
    else if (has("bfs")) { s = {Rgb(30, 28, 36), Rgb(30, 28, 36), Rgb(30, 28, 36), "logo", "Brackenfold"}; }
    else if (has("ending_locked")) { s = {Rgb(120, 110, 110), Rgb(90, 80, 84), Rgb(70, 64, 66), "locked", "?"}; }
    else if (has("ending")) {
        static const SceneLook skies[] = {
            {Rgb(250, 206, 150), Rgb(240, 160, 120), Rgb(120, 150, 110), "ending", ""},
            {Rgb(160, 200, 236), Rgb(220, 236, 244), Rgb(110, 160, 100), "ending", ""},
            {Rgb(230, 170, 200), Rgb(250, 220, 190), Rgb(130, 140, 110), "ending", ""},
            {Rgb(120, 110, 170), Rgb(240, 170, 140), Rgb(90, 110, 100), "ending", ""},
        };
        s = skies[StableHash(name) % 4];
    }
    else if (has("inventory")) { s = {Rgb(236, 218, 190), Rgb(210, 186, 150), Rgb(150, 110, 80), "wardrobe", ""}; }
    else if (has("crafting")) { s = {Rgb(214, 190, 150), Rgb(190, 160, 120), Rgb(130, 90, 60), "table", ""}; }
    else if (has("memorymatch")) { s = {Rgb(200, 220, 200), Rgb(170, 200, 170), Rgb(110, 130, 100), "table", ""}; }
    else if (has("writing")) { s = {Rgb(236, 226, 200), Rgb(220, 200, 160), Rgb(140, 100, 70), "desk", ""}; }
    else if (has("results") || has("reply")) { s = {Rgb(240, 222, 190), Rgb(220, 190, 150), Rgb(140, 100, 70), "desk", ""}; }
    return s;
}

void Tree(Canvas& c, double x, double ground, double size, Rng& rng) {
    c.RoundRect(x - size * 0.08, ground - size * 0.9, size * 0.16, size * 0.9, 4);
    c.Fill(Rgb(120, 84, 56));
    for (int i = 0; i < 4; ++i) {
        c.Ellipse(x + rng.Range(-0.3, 0.3) * size, ground - size * rng.Range(0.9, 1.3), size * 0.45, size * 0.38);
        c.Fill(Sage.Darker(rng.Range(0, 0.25)));
    }
}

int TrailingNumber(const std::string& s);

void Scene(Canvas& c, const std::string& name) {
    SceneLook s = SceneOf(name);
    Rng rng(StableHash(name));
    double w = c.Width(), h = c.Height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.FillVertical(0, h, s.top, s.bottom);
    double ground = h * 0.72;
    const std::string& f = s.features;
    if (f == "shelves" || f == "room" || f == "frames" || f == "mirror" || f == "wardrobe" || f == "desk" || f == "table") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor.Lighter(0.1), s.floor.Darker(0.15));
    }
    if (f == "shelves") {
        for (int col = 0; col < 4; ++col) {
            double x = 40 + col * 190;
            c.RoundRect(x, 60, 170, ground - 60, 4);
            c.Fill(Wood);
            for (int row = 0; row < 5; ++row) {
                double y = 80 + row * (ground - 90) / 5;
                double bx = x + 10;
                while (bx < x + 150) {
                    double bw = rng.Range(8, 18), bh = rng.Range(40, 70);
                    Colour bc = std::vector<Colour>{Terracotta, Teal, Sage, Honey, Plum, Rose}[rng.Next() % 6];
                    c.RoundRect(bx, y + 76 - bh, bw, bh, 2);
                    c.Fill(bc.Darker(rng.Range(0, 0.2)));
                    bx += bw + 1;
                }
                c.RoundRect(x + 4, y + 76, 162, 6, 1);
                c.Fill(DarkWood);
            }
        }
    } else if (f == "frames") {
        for (int i = 0; i < 4; ++i) {
            double x = 60 + i * 185, fw = rng.Range(110, 150), fh = rng.Range(90, 150);
            c.RoundRect(x, 120, fw, fh, 3);
            c.Fill(Honey.Darker(0.2));
            cairo_rectangle(cr, x + 10, 130, fw - 20, fh - 20);
            c.FillVertical(130, 120 + fh, Sky.Darker(rng.Range(0, 0.3)), Sage.Darker(rng.Range(0, 0.3)));
        }
        c.RoundRect(320, ground - 120, 60, 120, 4);
        c.Fill(Cream.Darker(0.1));
    } else if (f == "trees") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor.Lighter(0.15), s.floor.Darker(0.1));
        c.Ellipse(680, 90, 45, 45);
        c.Fill(Rgb(255, 230, 150));
        for (int i = 0; i < 7; ++i) Tree(c, 40 + i * 125 + rng.Range(-20, 20), ground + 10, rng.Range(110, 170), rng);
        cairo_move_to(cr, 300, h);
        cairo_curve_to(cr, 380, ground + 40, 460, ground + 20, 520, ground);
        c.Stroke(Rgb(226, 206, 160), 40);
    } else if (f == "town") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.Fill(s.floor);
        for (int i = 0; i < 9; ++i) {
            double bw = rng.Range(70, 110), bh = rng.Range(120, 260), x = i * 92 - 10;
            Colour bc = std::vector<Colour>{Terracotta, Honey, Rose, Teal, Sage}[rng.Next() % 5];
            if (s.night) bc = bc.Darker(0.55);
            c.RoundRect(x, ground - bh, bw, bh + 4, 3);
            c.Fill(bc);
            for (double wy = ground - bh + 15; wy < ground - 30; wy += 34)
                for (double wx = x + 12; wx < x + bw - 20; wx += 26) {
                    c.RoundRect(wx, wy, 14, 18, 2);
                    c.Fill(s.night ? Rgb(250, 220, 120) : Cream);
                }
        }
    } else if (f == "phone") {
        c.RoundRect(520, 60, 220, 440, 30);
        c.Fill(Rgb(60, 52, 60));
        c.RoundRect(535, 95, 190, 360, 8);
        c.FillVertical(95, 455, Sky, Teal);
    } else if (f == "mirror") {
        c.RoundRect(80, 40, 440, 540, 200);
        c.Fill(s.night ? Rgb(90, 90, 130) : Rgb(210, 226, 232));
        c.RoundRect(600, 120, 160, 150, 6);
        c.Fill(s.night ? Night.Lighter(0.1) : Sky);
    } else if (f == "plate") {
        for (int i = 0; i < 40; ++i) {
            double y = rng.Range(0, h);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y + rng.Range(-4, 4));
            c.Stroke(Cream.WithAlpha(0.06), rng.Range(1, 3));
        }
        c.RoundRect(4, 4, w - 8, h - 8, 10);
        c.Stroke(Honey.Lighter(0.2), 3);
        for (double x : {14.0, w - 14}) for (double y : {14.0, h - 14}) {
            c.Ellipse(x, y, 4, 4);
            c.Fill(Honey.Lighter(0.3));
        }
    } else if (f == "desk" || f == "table") {
        c.RoundRect(100, ground - 30, 600, 40, 6);
        c.Fill(Wood);
        c.RoundRect(300, ground - 90, 200, 70, 4);
        c.Fill(Cream);
        c.RoundRect(620, 80, 120, 160, 6);
        c.Fill(Sky);
    } else if (f == "wardrobe") {
        c.RoundRect(40, 60, 220, ground - 40, 8);
        c.Fill(Wood);
        c.RoundRect(60, 80, 180, ground - 80, 6);
        c.Fill(Wood.Lighter(0.15));
    } else if (f == "ending") {
        c.Ellipse(400, ground, 170, 60);
        c.Fill(Honey.WithAlpha(0.6));
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor, s.floor.Darker(0.2));
        for (int i = 0; i < 3; ++i) Tree(c, 80 + i * 300 + rng.Range(0, 100), ground + 10, rng.Range(100, 160), rng);
    } else if (f == "title" || f == "logo" || f == "locked" || f == "credits") {
        // Text-led pictures; drawn below.
    }
    if (f == "desk") {
        // What lies on the desk tells which kind of work the picture follows.
        std::string lower = name;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        auto has = [&](const char* k) { return lower.find(k) != std::string::npos; };
        if (has("comics")) {
            for (int i = 0; i < 3; ++i) {
                c.RoundRect(230 + i * 110, 200, 100, 130, 3);
                c.Fill(Cream);
                c.RoundRect(230 + i * 110, 200, 100, 130, 3);
                c.Stroke(Ink, 3);
                c.Ellipse(280 + i * 110, 250, 20, 14);
                c.Fill(Cream.Darker(0.1));
                c.Ellipse(280 + i * 110, 250, 20, 14);
                c.Stroke(Ink, 2);
            }
        } else if (has("dresses")) {
            c.Ellipse(400, 200, 50, 30);
            c.Fill(Rose);
            cairo_move_to(cr, 350, 215);
            cairo_line_to(cr, 310, 380);
            cairo_line_to(cr, 490, 380);
            cairo_line_to(cr, 450, 215);
            cairo_close_path(cr);
            c.FillVertical(200, 380, Rose, Rose.Darker(0.2));
            c.RoundRect(396, 380, 8, 40, 2);
            c.Fill(DarkWood);
        } else if (has("painting")) {
            cairo_move_to(cr, 330, 420);
            cairo_line_to(cr, 400, 150);
            cairo_line_to(cr, 470, 420);
            c.Stroke(Wood, 8);
            c.RoundRect(320, 170, 160, 130, 3);
            c.Fill(Cream);
            cairo_rectangle(cr, 330, 180, 140, 110);
            c.FillVertical(180, 290, Sky, Sage);
            c.Ellipse(440, 205, 12, 12);
            c.Fill(Honey);
        } else if (has("writing") || has("listings")) {
            c.RoundRect(320, 300, 160, 110, 4);
            c.Fill(Cream);
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, 335, 318 + i * 14);
                cairo_line_to(cr, 465 - (i % 3) * 20, 318 + i * 14);
            }
            c.Stroke(Teal.WithAlpha(0.6), 2);
            cairo_move_to(cr, 470, 290);
            cairo_line_to(cr, 430, 360);
            c.Stroke(Honey.Darker(0.2), 6);
        } else if (has("task")) {
            c.RoundRect(330, 300, 140, 90, 6);
            c.Fill(Rgb(70, 70, 80));
            c.RoundRect(340, 308, 120, 72, 3);
            c.FillVertical(308, 380, Sky, Teal);
            c.RoundRect(310, 388, 180, 12, 3);
            c.Fill(Rgb(110, 110, 120));
        }
    }
    if (f == "room" || f == "desk" || f == "table") {
        c.RoundRect(560, 60, 180, 200, 6);
        c.Fill(Cream);
        c.RoundRect(570, 70, 160, 180, 4);
        c.FillVertical(70, 250, Sky, Sky.Lighter(0.4));
    }
    if (f == "title") {
        Look heroine = LookOf("Heroine");
        bool titleScreen = name == "title";
        // Tidewater: a low sun over the sea, a shore and a road winding into town.
        c.Ellipse(620, 330, 70, 70);
        c.Fill(Rgb(255, 226, 160));
        cairo_rectangle(cr, 0, 340, w, 90);
        c.FillVertical(340, 430, Teal.Lighter(0.25), Teal);
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, 420 + i * 40 - 15, 352 + (i % 3) * 18);
            cairo_line_to(cr, 420 + i * 40 + 15, 352 + (i % 3) * 18);
        }
        c.Stroke(Rgb(255, 240, 200, 0.6), 2);
        cairo_rectangle(cr, 0, 430, w, h - 430);
        c.FillVertical(430, h, Rgb(226, 196, 150), Rgb(196, 160, 118));
        for (int i = 0; i < 5; ++i) {
            double x = 40 + i * 60, bh = 50 + (i % 2) * 25;
            c.RoundRect(x, 340 - bh, 48, bh, 3);
            c.Fill(std::vector<Colour>{Terracotta, Honey, Rose, Sage, Cream}[i].Darker(0.1));
            cairo_move_to(cr, x - 4, 340 - bh);
            cairo_line_to(cr, x + 24, 340 - bh - 22);
            cairo_line_to(cr, x + 52, 340 - bh);
            cairo_close_path(cr);
            c.Fill(DarkWood);
        }
        if (titleScreen) {
            // The title screen's menu stands at the right (x 510-760, y 130-420): the name goes
            // bottom left, beside the heroine.
            DrawPerson(c, heroine, ExpressionOf("smile", 0), 130, 300, 72, h + 10);
            c.Text(s.title, 330, 470, 72, Cream, 1, Face::Menu, 4, Terracotta.Darker(0.3));
            c.Text("Tidewater Road", 330, 535, 34, Honey.Lighter(0.4), 1, Face::Menu, 2.5, DarkWood);
        } else {
            DrawPerson(c, heroine, ExpressionOf("smile", 0), 200, 330, 80, h + 10);
            c.Text(s.title, 560, 200, 80, Cream, 1, Face::Menu, 4, Terracotta.Darker(0.3));
            c.Text("Tidewater Road", 560, 270, 36, Honey.Lighter(0.4), 1, Face::Menu, 2.5, DarkWood);
        }
    } else if (f == "logo") {
        c.Ellipse(w / 2, h / 2 - 30, 50, 50);
        c.Fill(Terracotta);
        c.Ellipse(w / 2, h / 2 - 30, 30, 30);
        c.Fill(Honey);
        c.Text(s.title, w / 2, h / 2 + 50, 40, Cream);
    } else if (f == "locked") {
        c.Text("?", w / 2, h / 2, 220, Cream.WithAlpha(0.5));
        c.Text("Not yet seen", w / 2, h - 80, 40, Cream);
    } else if (f == "credits") {
        const char* lines[] = {"Quillmere: Tidewater Road", "", "Made by the Brackenfold team", "",
                               "Story, code, pictures, music and sound:", "our own, made for this game", "",
                               "Fonts: Comic Neue (SIL Open Font License)", "and Cantarell (SIL Open Font License)", "",
                               "Voices: eSpeak NG", "", "Thank you for playing!"};
        double y = 80;
        for (const char* l : lines) {
            c.Text(l, w / 2, y, l == lines[0] ? 36 : 24, l == lines[0] ? Terracotta : DarkWood);
            y += l[0] ? 36 : 18;
        }
    } else if (name.rfind("Ending_", 0) == 0 && name != "Ending_Locked") {
        std::string who = name.substr(7);
        while (!who.empty() && std::isdigit(static_cast<unsigned char>(who.back()))) who.pop_back();
        if (who != "Generic" && who != "Dressmaker") {
            DrawPerson(c, LookOf(who), ExpressionOf("smile", 1), 520, 300, 70, h + 10);
        }
        DrawPerson(c, LookOf("Heroine"), ExpressionOf("MoodD", 0), 300, 300, 70, h + 10);
        static const char* generic[] = {"", "", "A New Chapter", "Her Own Studio", "Gallery Opening", "Seaside Days",
                                        "The Art Teacher", "Comics by the Dozen", "A Famous Painter", "A Quiet Life",
                                        "Moving On", "The Illustrator", "Around the World"};
        int n = TrailingNumber(name);
        std::string caption = who == "Generic" ? generic[std::clamp(n, 2, 12)] : who == "Dressmaker" ? "The Dressmaker" : "With " + who;
        c.Text(caption, w / 2, 60, 44, Cream, 1, Face::Menu, 3, Terracotta.Darker(0.3));
    }
}

// ---------------------------------------------------------------- people pictures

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

int TrailingNumber(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    return i < s.size() ? std::atoi(s.c_str() + i) : 0;
}

void Portrait(Canvas& c, const std::string& name) {
    auto [who, rest] = SplitPortraitName(name);
    if (who == "avatar") who = "Heroine";
    int variant = TrailingNumber(name);
    if (who == "Phone") {
        std::string caller = rest;
        while (!caller.empty() && std::isdigit(static_cast<unsigned char>(caller.back()))) caller.pop_back();
        Look l = LookOf(caller);
        Expression e = ExpressionOf(variant % 2 ? "smile" : "calm", variant);
        c.Ellipse(150, 230, 130, 130);
        c.Fill(Cream.WithAlpha(0.35));
        DrawPerson(c, l, e, 150, 210, 60, 600);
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

// ---------------------------------------------------------------- game pieces

void Motif(Canvas& c, int face, double cx, double cy, double s) {
    static const Colour colours[] = {Terracotta, Teal, Honey, Sage, Rose, Plum, Sky.Darker(0.2), Red, Green,
                                     Wood, Terracotta.Lighter(0.3), Teal.Darker(0.3), Honey.Darker(0.3), Plum.Lighter(0.3), Rose.Darker(0.3)};
    Colour col = colours[(face - 1) % 15];
    cairo_t* cr = c.cr();
    switch ((face - 1) % 8) {
        case 0: c.Ellipse(cx, cy, s, s); c.Fill(col); break;  // sun
        case 1:  // heart
            cairo_move_to(cr, cx, cy + s);
            cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.2, cx - s * 0.5, cy - s * 1.3, cx, cy - s * 0.4);
            cairo_curve_to(cr, cx + s * 0.5, cy - s * 1.3, cx + s * 1.6, cy - s * 0.2, cx, cy + s);
            c.Fill(col);
            break;
        case 2:  // star
            for (int i = 0; i < 10; ++i) {
                double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? s * 0.45 : s;
                if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
                else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            cairo_close_path(cr);
            c.Fill(col);
            break;
        case 3:  // leaf
            cairo_move_to(cr, cx, cy - s);
            cairo_curve_to(cr, cx + s, cy - s * 0.3, cx + s * 0.6, cy + s * 0.8, cx, cy + s);
            cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.8, cx - s, cy - s * 0.3, cx, cy - s);
            c.Fill(col);
            break;
        case 4:  // flower
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * M_PI / 5;
                c.Ellipse(cx + std::cos(a) * s * 0.55, cy + std::sin(a) * s * 0.55, s * 0.42, s * 0.42);
                c.Fill(col);
            }
            c.Ellipse(cx, cy, s * 0.3, s * 0.3);
            c.Fill(Honey);
            break;
        case 5:  // moon
            c.Ellipse(cx, cy, s, s);
            c.Fill(col);
            c.Ellipse(cx + s * 0.45, cy - s * 0.2, s * 0.8, s * 0.8);
            c.Fill(Cream);
            break;
        case 6:  // diamond
            cairo_move_to(cr, cx, cy - s);
            cairo_line_to(cr, cx + s * 0.75, cy);
            cairo_line_to(cr, cx, cy + s);
            cairo_line_to(cr, cx - s * 0.75, cy);
            cairo_close_path(cr);
            c.Fill(col);
            break;
        default:  // brush
            c.RoundRect(cx - s * 0.15, cy - s, s * 0.3, s * 1.3, s * 0.1);
            c.Fill(Wood);
            cairo_move_to(cr, cx - s * 0.25, cy + s * 0.3);
            cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.9, cx, cy + s * 1.1, cx + s * 0.25, cy + s * 0.3);
            c.Fill(col);
            break;
    }
    if (face > 8) {  // second round of motifs: a ring marks them apart
        c.Ellipse(cx, cy, s * 1.3, s * 1.3);
        c.Stroke(col, s * 0.12);
    }
}

void CardFrame(Canvas& c, double x0, double cw, double ch, double angle, int face) {
    // angle 0: back up; 180: face up. The card narrows as it turns about its vertical axis.
    double squeeze = std::fabs(std::cos(angle * M_PI / 180));
    double w = std::max(4.0, (cw - 8) * squeeze);
    double x = x0 + (cw - w) / 2;
    bool faceUp = angle > 90;
    c.RoundRect(x + 2, 6, w, ch - 10, 8);
    c.Fill(Ink.WithAlpha(0.25));
    c.RoundRect(x, 4, w, ch - 10, 8);
    if (!faceUp) {
        c.FillVertical(4, ch - 6, Teal.Lighter(0.2), Teal.Darker(0.2));
        cairo_save(c.cr());
        cairo_translate(c.cr(), x + w / 2, ch / 2);
        cairo_scale(c.cr(), std::max(squeeze, 0.05), 1);
        c.RoundRect(-(cw - 24) / 2, -(ch - 34) / 2, cw - 24, ch - 34, 6);
        c.Stroke(Cream, 2);
        c.Ellipse(0, 0, 14, 14);
        c.Fill(Honey);
        cairo_restore(c.cr());
    } else {
        c.FillVertical(4, ch - 6, Cream, Paper);
        cairo_save(c.cr());
        cairo_translate(c.cr(), x + w / 2, ch / 2);
        cairo_scale(c.cr(), std::max(squeeze, 0.05), 1);
        Motif(c, face, 0, 0, 26);
        cairo_restore(c.cr());
    }
    c.RoundRect(x, 4, w, ch - 10, 8);
    c.Stroke(DarkWood, 2);
}

void Card(Canvas& c, const Entry& e) {
    // Cell 0 back, 1-5 turning up, 6 face, 7-12 turning down.
    static const double angles[13] = {0, 30, 60, 85, 120, 150, 180, 150, 120, 95, 60, 30, 0};
    for (int k = 0; k < 13; ++k) CardFrame(c, k * e.cellW, e.cellW, e.cellH, angles[k], e.IntParam("face"));
}

// One board picture per board number, cut into tiles; kept while the process runs.
const Image& BoardPicture(int board) {
    static std::map<int, std::unique_ptr<Image>> cache;
    auto& slot = cache[board];
    if (slot) return *slot;
    Canvas c(440, 440);
    Rng rng(StableHash("board" + std::to_string(board)));
    cairo_t* cr = c.cr();
    Colour sky = std::vector<Colour>{Sky, Honey.Lighter(0.4), Rose.Lighter(0.4), Teal.Lighter(0.5), Sage.Lighter(0.5)}[board % 5];
    cairo_rectangle(cr, 0, 0, 440, 440);
    c.FillVertical(0, 300, sky, sky.Lighter(0.5));
    cairo_rectangle(cr, 0, 300, 440, 140);
    c.FillVertical(300, 440, Sage, Sage.Darker(0.3));
    c.Ellipse(360, 70, 40, 40);
    c.Fill(Rgb(255, 220, 120));
    // A house, a tree and a path: the picture reads the right way up.
    double hx = 120 + rng.Range(-30, 30);
    c.RoundRect(hx, 200, 150, 120, 4);
    c.Fill(std::vector<Colour>{Terracotta, Cream, Honey, Rose, Teal}[board % 5]);
    cairo_move_to(cr, hx - 15, 205);
    cairo_line_to(cr, hx + 75, 130);
    cairo_line_to(cr, hx + 165, 205);
    cairo_close_path(cr);
    c.Fill(DarkWood);
    c.RoundRect(hx + 60, 260, 32, 60, 3);
    c.Fill(Wood);
    c.RoundRect(hx + 18, 230, 30, 28, 2);
    c.RoundRect(hx + 104, 230, 30, 28, 2);
    c.Fill(Sky.Lighter(0.3));
    Tree(c, 360, 330, 120, rng);
    cairo_move_to(cr, hx + 76, 320);
    cairo_curve_to(cr, hx + 60, 380, hx + 150, 400, 200, 440);
    c.Stroke(Cream, 22);
    // Every tile gets a detail of its own (a cloud or bird in the sky, a flower in the grass), so
    // that no two tiles look alike and each tile's place can be worked out.
    for (int t = 1; t < 16; ++t) {
        double x = (t % 4) * 110 + rng.Range(20, 90), y = (t / 4) * 110 + rng.Range(20, 90);
        if (y < 290) {
            if (t % 2) {
                for (int k = 0; k < 3; ++k) {
                    c.Ellipse(x - 14 + k * 14, y - (k == 1 ? 6 : 0), 14, 10);
                    c.Fill(Rgb(255, 255, 255, 0.9));
                }
            } else {
                cairo_move_to(cr, x - 10, y);
                cairo_curve_to(cr, x - 6, y - 6, x - 2, y - 6, x, y);
                cairo_curve_to(cr, x + 2, y - 6, x + 6, y - 6, x + 10, y);
                c.Stroke(DarkWood, 2);
            }
        } else {
            Colour petal = std::vector<Colour>{Rose, Honey, Cream, Plum.Lighter(0.3)}[rng.Next() % 4];
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * M_PI / 5;
                c.Ellipse(x + std::cos(a) * 6, y + std::sin(a) * 6, 5, 5);
                c.Fill(petal);
            }
            c.Ellipse(x, y, 3.5, 3.5);
            c.Fill(Honey.Darker(0.2));
        }
    }
    c.Text(std::to_string(board), 40, 40, 36, Cream, 1, Face::Menu, 2, DarkWood);
    slot = std::make_unique<Image>(c.ToImage());
    return *slot;
}

void BoardTile(Canvas& c, const Entry& e) {
    const Image& board = BoardPicture(e.IntParam("board"));
    int t = e.IntParam("tile") - 1;
    c.Paste(board, -(t % 4) * 110.0, -(t / 4) * 110.0);
    c.RoundRect(1, 1, 108, 108, 3);
    c.Stroke(Cream.WithAlpha(0.7), 2);
}

void Strip(Canvas& c, const Entry& e) {
    std::string s = e.Param("strip", e.Base());
    int cw = e.cellW, ch = e.cellH;
    cairo_t* cr = c.cr();
    for (int k = 0; k < e.cells; ++k) {
        double x0 = k * cw;
        cairo_save(cr);
        cairo_rectangle(cr, x0, 0, cw, ch);
        cairo_clip(cr);
        if (s == "letters") {
            c.Panel(x0 + 1, 2, cw - 2, ch - 3, 6, k == 1 ? Teal : Paper, Wood);
            if (k == 1) c.Text("?", x0 + cw / 2.0 - 2, ch / 2.0 - 2, 26, Cream);
            if (k >= 2) c.Text(std::string(1, char('A' + k - 2)), x0 + cw / 2.0 - 2, ch / 2.0 - 2, 28, Ink);
        } else if (s == "write_counter") {
            for (int i = 0; i < 5; ++i) {
                double cx = x0 + 20 + i * 35, cy = ch / 2.0;
                c.Ellipse(cx, cy, 12, 12);
                c.Fill(i < k ? Red : Cream.Darker(0.1));
                c.Ellipse(cx, cy, 12, 12);
                c.Stroke(DarkWood, 2);
                if (i < k) {
                    cairo_move_to(cr, cx - 6, cy - 6);
                    cairo_line_to(cr, cx + 6, cy + 6);
                    cairo_move_to(cr, cx + 6, cy - 6);
                    cairo_line_to(cr, cx - 6, cy + 6);
                    c.Stroke(Cream, 2.5);
                }
            }
        } else if (s.rfind("tumble", 0) == 0) {
            double t = e.cells > 1 ? double(k) / (e.cells - 1) : 0;
            double bx = x0 + 40 + t * 180, by = 120 + 380 * t * t - 120 * t;
            cairo_save(cr);
            cairo_translate(cr, bx, by);
            cairo_rotate(cr, t * 6);
            Rng rng(StableHash(s));
            for (int i = 0; i < 9; ++i) {
                double a = i * 2 * M_PI / 9, rr = rng.Range(16, 24);
                if (i == 0) cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
                else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
            }
            cairo_close_path(cr);
            c.Fill(Cream.Darker(0.05));
            cairo_move_to(cr, -10, -5);
            cairo_line_to(cr, 6, 4);
            cairo_line_to(cr, -2, 12);
            c.Stroke(Rgb(190, 180, 160), 1.5);
            cairo_restore(cr);
        } else if (s == "mm_girl") {
            Look l = LookOf("Heroine");
            l.clothes = Rgb(200, 180, 140);
            const char* words[] = {"calm", "calm", "calm", "smile", "concern"};
            Expression ex = ExpressionOf(words[k], 1);
            if (k == 1) ex.eyes = Eyes::Half;
            if (k == 2) ex.eyes = Eyes::Closed;
            if (k == 3) ex.eyes = Eyes::Happy;
            DrawPerson(c, l, ex, x0 + 150, 120, 62, ch);
        } else if (s == "mm_book") {
            // A sketchbook held low, the pencil hand drawing, turning and erasing.
            c.RoundRect(x0 + 40, 300, 220, 120, 6);
            c.Fill(Cream);
            c.RoundRect(x0 + 40, 300, 220, 120, 6);
            c.Stroke(Wood, 3);
            double phase = k % 6;
            double hx = x0 + 110 + phase * 12, hy = 340 + (k % 2) * 6;
            if (k < 6) {
                cairo_move_to(cr, x0 + 80, 380);
                cairo_line_to(cr, hx, hy + 20);
                c.Stroke(Ink.WithAlpha(0.6), 2);
            }
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            cairo_rotate(cr, k >= 6 && k < 12 ? (k - 6) * M_PI / 5 : -0.6);
            c.RoundRect(-4, -40, 8, 50, 2);
            c.Fill(k >= 12 ? Rose : Honey);
            cairo_restore(cr);
            c.Ellipse(hx + 10, hy + 5, 22, 16);
            c.Fill(LookOf("Heroine").skin);
        } else if (s == "crafting_faces01") {
            Look l = LookOf("Wanda");
            const char* words[] = {"calm", "smile", "concern"};
            Expression ex = ExpressionOf(words[k / 5], k);
            if (k % 5 == 2) ex.eyes = Eyes::Closed;
            DrawPerson(c, l, ex, x0 + cw / 2.0, 50, 40, ch);
        } else if (s == "crafting_hands01") {
            Colour skin = LookOf("Wanda").skin;
            double off = std::sin(k * M_PI / 2.5) * 18;
            c.Ellipse(x0 + 40 + off, 45, 26, 18);
            c.Ellipse(x0 + 100 - off, 45, 26, 18);
            c.Fill(skin);
            c.RoundRect(x0 + 55, 20 + off * 0.3, 30, 30, 4);
            c.Fill(Terracotta);
        }
        cairo_restore(cr);
    }
}

void LetterButton(Canvas& c, const Entry& e) {
    const Colour bodies[] = {Paper, Green.Lighter(0.3), Red.Lighter(0.3)};
    for (int k = 0; k < e.cells; ++k) c.Panel(k * e.cellW + 1, 1, e.cellW - 2, e.cellH - 2, 10, bodies[k], Wood);
}

void Pointer(Canvas& c, const Entry& e) {
    int n = e.IntParam("n");
    cairo_t* cr = c.cr();
    if (n == 9) {
        cairo_move_to(cr, 1, 1);
        cairo_line_to(cr, 1, 24);
        cairo_line_to(cr, 7, 18);
        cairo_line_to(cr, 12, 29);
        cairo_line_to(cr, 16, 27);
        cairo_line_to(cr, 11, 16);
        cairo_line_to(cr, 19, 16);
        cairo_close_path(cr);
        c.Set(Cream);
        cairo_fill_preserve(cr);
        c.Stroke(Ink, 1.5);
        return;
    }
    // Brushes: the tip is at the top-left corner, the handle runs down to the right.
    static const Colour paints[] = {Terracotta, Teal, Honey, Sage, Rose, Plum, Sky.Darker(0.2), Red};
    Colour paint = paints[(n - 1) % 8];
    cairo_save(cr);
    cairo_translate(cr, 1, 1);
    cairo_rotate(cr, -M_PI / 4);
    // In this frame +y runs from the tip along the brush.
    double len = 38;
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -4.5, 6, -4, 10, -3, 12);
    cairo_line_to(cr, 3, 12);
    cairo_curve_to(cr, 4, 10, 4.5, 6, 0, 0.5);
    c.Fill(paint);
    c.RoundRect(-3.5, 11, 7, 5, 1);
    c.Fill(Rgb(200, 200, 200));
    c.RoundRect(-2.5, 16, 5, len - 16, 2);
    c.Fill(std::vector<Colour>{Wood, DarkWood, Honey.Darker(0.3), Teal.Darker(0.3)}[(n - 1) % 4]);
    cairo_restore(cr);
}

void Bar(Canvas& c, const Entry& e) {
    std::string colour = e.Param("colour");
    double w = c.Width(), h = c.Height();
    if (colour == "back") {
        c.RoundRect(1, 1, w - 2, h - 2, h / 2 - 1);
        c.Fill(Rgb(90, 66, 50, 0.85));
        c.RoundRect(1, 1, w - 2, h - 2, h / 2 - 1);
        c.Stroke(Cream, 2);
        return;
    }
    Colour fill = colour == "bar" ? Teal : colour == "bar_red" ? Red : colour == "bar_yellow" ? Honey
                : colour == "bar_progress_oil" ? Plum : colour == "loading" ? Honey : Green;
    c.RoundRect(2, 2, w - 4, h - 4, (h - 4) / 2);
    c.FillVertical(2, h - 2, fill.Lighter(0.3), fill.Darker(0.15));
    c.RoundRect(6, 4, w - 12, (h - 4) * 0.35, (h - 4) * 0.2);
    c.Fill(Rgb(255, 255, 255, 0.3));
}

}  // namespace

Image DrawPicture(const Entry& e) {
    if (e.recipe == "card" || e.recipe == "strip" || e.recipe == "blink" || e.recipe == "emote_blink" ||
        e.recipe == "letter_button") {
        if (e.cells <= 0 || e.cellW * e.cells != e.width || e.cellH != e.height)
            throw std::runtime_error(e.path + ": strip size and cells disagree");
    }
    Canvas c(e.width, e.height);
    const std::string& r = e.recipe;
    double w = e.width, h = e.height;
    if (r == "button") Button(c, e);
    else if (r == "text_button") TextButton(c, e);
    else if (r == "tab") Tab(c, e);
    else if (r == "icon_button") IconButton(c, e);
    else if (r == "letter_button") LetterButton(c, e);
    else if (r == "panel") Panel(c, e.Param("title"), e.Param("style"), 0, 0, w, h, e.Param("labels"));
    else if (r == "receipt") Receipt(c);
    else if (r == "canvas_panel") {
        // A box drawn where the screen expects it on a see-through full-screen canvas.
        double rx = 200, ry = 150, rw = 400, rh = 300;
        std::sscanf(e.Param("rect").c_str(), "%lf,%lf,%lf,%lf", &rx, &ry, &rw, &rh);
        Panel(c, e.Param("title"), e.Param("style", "wood"), rx, ry, rw, rh, e.Param("labels"));
    } else if (r == "scene_jpg") Scene(c, e.Param("scene"));
    else if (r == "sleep_scene") {
        std::string when = e.Param("when");
        Scene(c, when == "_day" ? "mirror_day" : when == "_evening" ? "results" : "mirror_night");
        c.RoundRect(150, 330, 500, 160, 30);
        c.Fill(Rgb(150, 170, 210));
        Expression ex = ExpressionOf("calm", 0);
        ex.eyes = Eyes::Closed;
        DrawPerson(c, LookOf("Heroine"), ex, 240, 330, 50, 0);
        c.RoundRect(150, 360, 500, 130, 30);
        c.FillVertical(360, 490, Rose.Lighter(0.2), Rose.Darker(0.1));
        c.Text("z z z", 330, 250, 40, Cream, 1, Face::Menu, 2, Night);
    } else if (r == "portrait") Portrait(c, e.Param("name"));
    else if (r == "blink") BlinkStrip(c, e);
    else if (r == "heroine") Heroine(c, e);
    else if (r == "costume") Costume(c, e);
    else if (r == "emote") Emote(c, e);
    else if (r == "emote_blink") EmoteStrip(c, e);
    else if (r == "phone_prop") {
        std::string prop = e.Param("prop");
        c.Ellipse(140, 250, 90, 90);
        c.Fill(Cream.WithAlpha(0.85));
        if (prop == "dollar") c.Text("$", 140, 250, 110, Green.Darker(0.2));
        else if (prop == "question") c.Text("?", 140, 250, 110, Terracotta);
        else Icon(c, "phone", 140, 250, 60, Ink.Lighter(0.2), false);
    } else if (r == "blank") {
    } else if (r == "rain") {
        Rng rng(11);
        for (int i = 0; i < 260; ++i) {
            double x = rng.Range(0, w), y = rng.Range(0, h);
            cairo_move_to(c.cr(), x, y);
            cairo_line_to(c.cr(), x - 6, y + 22);
            c.Stroke(Sky.Lighter(0.4).WithAlpha(0.5), 1.5);
        }
    } else if (r == "card") Card(c, e);
    else if (r == "board_tile") BoardTile(c, e);
    else if (r == "tile_highlight") {
        c.RoundRect(3, 3, w - 6, h - 6, 8);
        c.Stroke(Honey.Lighter(0.3), 5);
    } else if (r == "strip") Strip(c, e);
    else if (r == "pointer") Pointer(c, e);
    else if (r == "badge") {
        c.Panel(0, 0, w, h, h / 2, Teal, Cream);
        c.Text(e.Param("text"), (w - 4) / 2, (h - 4) / 2, 15, Cream);
    } else if (r == "stat_caption") {
        const char* names[] = {"Technical", "Social", "Health", "Stress", "Inspiration", "Renown"};
        for (int i = 0; i < 6; ++i) c.Text(names[i], w - 8, 24 + i * 46, 22, Cream, 2, Face::Menu, 2, DarkWood);
    } else if (r == "bar") Bar(c, e);
    else if (r == "progress_frame") {
        if (e.Param("part") == "back") {
            c.Panel(0, 0, w, h, 14, Wood, Honey);
            c.RoundRect(33, 47, 277, 30, 8);
            c.Fill(Rgb(70, 50, 40));
        } else {
            c.RoundRect(33, 47, 277, 30, 8);
            c.Stroke(Cream, 3);
            c.RoundRect(38, 50, 265, 8, 4);
            c.Fill(Rgb(255, 255, 255, 0.35));
        }
    } else if (r == "sticker") {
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
    } else if (r == "icon") {
        std::string icon = e.Param("icon");
        bool lit = e.IntParam("lit") != 0 || icon.back() == '2';
        std::string kind = icon == "lock" ? "lock" : icon == "main_bank" ? "piggy"
                          : icon.rfind("message", 0) == 0 ? "envelope" : icon.rfind("phone", 0) == 0 ? "phone"
                          : icon.rfind("please_wait", 0) == 0 ? "hourglass" : icon == "icon_happy" ? "happy" : "unhappy";
        if (kind != "lock" && kind != "piggy" && kind != "happy" && kind != "unhappy") {
            c.Ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2);
            c.Fill(lit ? Honey : Teal);
        }
        Icon(c, kind, w / 2, h / 2, std::min(w, h) * (kind == "piggy" ? 0.36 : 0.3), Cream, lit);
    } else if (r == "popup_text") {
        c.Text(e.Param("text"), w / 2, h / 2, c.FitSize(e.Param("text"), w - 6, 28), Honey.Lighter(0.3), 1, Face::Menu, 2.5, DarkWood);
    } else if (r == "sign") {
        c.Panel(0, 10, w, h - 20, 20, Terracotta, Cream);
        c.Text(e.Param("text"), (w - 4) / 2, h / 2 - 2, c.FitSize(e.Param("text"), w - 30, 44), Cream, 1, Face::Menu, 2, DarkWood);
    } else if (r == "label") {
        c.Text(e.Param("text"), 4, h / 2, 18, Cream, 0, Face::Menu, 1.8, DarkWood);
    } else if (r == "whiteout") {
        c.RoundRect(0, 0, w, h, 12);
        c.Fill(Cream.WithAlpha(0.7));
    } else if (r == "deco") {
        cairo_move_to(c.cr(), 10, h / 2);
        for (double x = 10; x < w - 10; x += 40) cairo_curve_to(c.cr(), x + 10, 10, x + 30, h - 10, x + 40, h / 2);
        c.Stroke(Sage.Darker(0.2), 3);
        for (double x = 30; x < w - 10; x += 40) {
            c.Ellipse(x, h / 2 - 8, 6, 4);
            c.Fill(Sage);
        }
    } else if (r == "overlay") {
        std::string what = e.Param("what");
        cairo_t* cr = c.cr();
        if (what.find("day") != std::string::npos && what.find("frame") == std::string::npos) {
            cairo_rectangle(cr, 0, 0, w, h);
            c.FillVertical(0, h, Rgb(255, 230, 170, 0.25), Rgb(255, 240, 200, 0.0));
        } else if (what.find("night") != std::string::npos && what.find("frame") == std::string::npos) {
            cairo_rectangle(cr, 0, 0, w, h);
            c.FillVertical(0, h, Rgb(30, 40, 90, 0.55), Rgb(40, 40, 80, 0.35));
        } else if (what.rfind("frame", 0) == 0) {
            // A carved mirror frame around the opening where the heroine stands.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            c.RoundRect(150, 20, 302, 560, 150);
            c.RoundRect(172, 42, 258, 516, 130);
            c.FillVertical(20, 580, Honey.Darker(what == "frame_night" ? 0.5 : 0.1), Wood.Darker(what == "frame_night" ? 0.5 : 0.1));
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        } else if (what.rfind("shadow_blend", 0) == 0) {
            cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 120, w / 2, h / 2, what == "shadow_blend01" ? 520 : 440);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.5, 0.55, 1);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
        } else if (what == "seperation") {
            cairo_rectangle(cr, 0, 0, w, h);
            c.Fill(Ink.WithAlpha(0.45));
        } else if (what == "main_foreground") {
            cairo_rectangle(cr, 40, 0, w - 40, h);
            c.FillVertical(0, h, Terracotta.Darker(0.2), Terracotta.Darker(0.45));
            for (double x = 55; x < w; x += 22) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, h);
            }
            c.Stroke(Rgb(255, 255, 255, 0.12), 5);
        } else {  // mm_mask01: the edge of a curtain
            cairo_rectangle(cr, 0, 0, w, h);
            c.FillVertical(0, h, Plum, Plum.Darker(0.3));
        }
    } else if (r == "location") {
        std::string place = e.Param("place");
        Canvas inner(320, 240);
        Scene(inner, "BACKGROUNDS_" + std::string(place == "library" ? "LIBRARY" : place == "museum" ? "MUSEUM" : "PARK") +
                         std::to_string(e.IntParam("variant")));
        c.Panel(400, 150, 350, 300, 12, Wood, Honey);
        cairo_save(c.cr());
        cairo_translate(c.cr(), 413, 163);
        cairo_scale(c.cr(), 320.0 / 320, 1);
        c.Paste(inner.ToImage(), 0, 0);
        cairo_restore(c.cr());
        std::string title = place == "library" ? "Library" : place == "museum" ? "Museum" : "Park";
        c.Text(title, 573, 426, 22, Cream, 1, Face::Menu, 1.5, DarkWood);
    } else if (r == "new_game") {
        Scene(c, "results");
        const char* words[] = {"New Game", "New Game Plus", "Don't Save"};
        const double xs[] = {59, 313, 567};
        for (int i = 0; i < 3; ++i) c.Text(words[i], xs[i] + 120, 190, 28, Cream, 1, Face::Menu, 2.5, DarkWood);
        c.Text("You made it!", 400, 90, 52, Honey.Lighter(0.3), 1, Face::Menu, 3, DarkWood);
    } else if (r == "backboard") {
        std::string grade = e.Param("grade");
        c.Panel(0, 0, w, h, 12, Wood, Honey);
        Canvas art(420, 470);
        Scene(art, grade == "NONE" ? "results" : "ENDING_" + grade);
        c.Paste(art.ToImage(), 18, 18);
        if (grade != "NONE") c.Text(grade, w / 2, h - 60, 60, Honey.Lighter(0.3), 1, Face::Menu, 3, DarkWood);
    } else {
        throw std::runtime_error(e.path + ": no recipe " + r);
    }
    return c.ToImage();
}

}  // namespace assetgen
