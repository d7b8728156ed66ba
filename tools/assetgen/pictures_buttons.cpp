// Picture recipes: buttons, tabs, panels, bars and small captions.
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
    if (caption == "<" || caption == ">") {
        // Arrows are an arrow head alone in the outer part of the picture: on the options
        // screen the pointer's name runs up to the right arrow's centre, and the volume numbers
        // start just right of the left arrow's picture.
        cairo_t* cr = c.cr();
        const double tip = w - 1.5, back = w * 0.6 + 1, half = h * 0.26, cy = h / 2;
        cairo_save(cr);
        if (caption == "<") {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, tip, cy);
        cairo_line_to(cr, back, cy - half);
        cairo_line_to(cr, back, cy + half);
        cairo_close_path(cr);
        c.Set(lit ? Honey : Terracotta);
        cairo_fill_preserve(cr);
        c.Stroke(lit ? Rgb(255, 246, 210) : Cream, 1.5);
        cairo_restore(cr);
        return;
    }
    // Deep enough under the cream caption for 4.5:1.
    Colour body = lit ? Honey : Terracotta.Darker(0.3);
    c.Panel(0, 0, w, h, std::min(h / 2, 14.0), body, lit ? Rgb(255, 246, 210) : Cream);
    if (lit) {
        c.RoundRect(4, 3, w - 12, h * 0.35, std::min(h / 4, 10.0));
        c.Fill(Rgb(255, 255, 255, 0.3));
    }
    double size = c.FitSize(caption, w - 16, std::min(h * 0.55, 26.0));
    c.Text(caption, (w - 4) / 2, (h - 4) / 2, size, lit ? Ink : Cream, 1, Face::Menu, lit ? 0 : 1.2, DarkWood);
}

void TextButton(Canvas& c, const Entry& e) {
    // Drawn straight on the dark boxes and plates, so the words are light.
    bool lit = e.IntParam("lit") != 0;
    c.Text(e.Param("caption"), c.Width() / 2.0, c.Height() / 2.0, c.FitSize(e.Param("caption"), c.Width() - 4, 20),
           lit ? Honey.Lighter(0.35) : Cream, 1, Face::Menu);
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
    if (lit)
        c.FillVertical(0, h, Paper.Lighter(0.3), Paper);
    else
        c.FillVertical(0, h, Rgb(200, 170, 130), Rgb(170, 136, 100));
    cairo_move_to(cr, 1, h);
    cairo_line_to(cr, 1, 10);
    cairo_arc(cr, 11, 10, 10, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 11, 10, 10, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 1, h);
    c.Stroke(DarkWood, 2);
    c.Text(e.Param("caption"), w / 2, h / 2 + 2, 17, lit ? Terracotta.Darker(0.3) : Ink);
}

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
    DrawIcon(c, e.Param("icon"), w / 2, h / 2, r * 0.62, lit ? DarkWood : Cream, lit);
}

// Styles: "dark" (the game writes white text over it), "night" (the goodnight box), "wood", and
// "light"/"paper" (dark text over it).
void DrawPanel(Canvas& c, const std::string& title, const std::string& style, double x, double y, double w, double h,
               const std::string& labels, double titleY) {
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
                const double sx = x + rng.Range(20, w - 30), sy = y + rng.Range(14, h - 24);
                // The game writes its message from a quarter of the height down: no star there,
                // where one would read as a stray dot.
                if (sy > y + h / 4 - 14 && sy < y + h / 4 + 90) continue;
                c.Ellipse(sx, sy, 1.6, 1.6);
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
        // Headings keep 4.5:1 on their box: a deep terracotta on paper, a pale honey on the dark boxes.
        Colour ink = style == "wood" ? Cream : darkText ? Terracotta.Darker(0.35) : Rgb(252, 232, 184);
        c.Text(title, x + (w - 4) / 2, y + titleY, size, ink, 1, Face::Menu, style == "wood" ? 1.5 : 0, DarkWood);
        if (!darkText || style == "wood") {
            cairo_move_to(cr, x + w / 2 - 60, y + titleY + 19);
            cairo_line_to(cr, x + w / 2 + 56, y + titleY + 19);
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

void Receipt(Canvas& c, const Entry&) {
    // The game writes the counts (right edge x 81), amounts (right edge x 331) and the total
    // (x 218, y 416) in white; the picture names the five rows.
    double w = c.Width(), h = c.Height();
    DrawPanel(c, "Sales Receipt", "dark", 0, 0, w, h);
    const char* names[] = {"Paintings, grade A", "Paintings, grade B", "Paintings, grade C", "Comic prints", "Crafts"};
    const double ys[] = {173, 197, 220, 322, 345};
    c.Text("Paintings", 24, 140, 18, Honey.Lighter(0.45), 0);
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

void Panel(Canvas& c, const Entry& e) {
    DrawPanel(c, e.Param("title"), e.Param("style"), 0, 0, e.width, e.height, e.Param("labels"),
              e.IntParam("title_y", 27));
}

void LetterButton(Canvas& c, const Entry& e) {
    const Colour bodies[] = {Paper, Green.Lighter(0.3), Red.Lighter(0.3)};
    for (int k = 0; k < e.cells; ++k) c.Panel(k * e.cellW + 1, 1, e.cellW - 2, e.cellH - 2, 10, bodies[k], Wood);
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
    Colour fill = colour == "bar"                ? Teal
                  : colour == "bar_red"          ? Red
                  : colour == "bar_yellow"       ? Honey
                  : colour == "bar_progress_oil" ? Plum
                  : colour == "loading"          ? Honey
                                                 : Green;
    c.RoundRect(2, 2, w - 4, h - 4, (h - 4) / 2);
    c.FillVertical(2, h - 2, fill.Lighter(0.3), fill.Darker(0.15));
    c.RoundRect(6, 4, w - 12, (h - 4) * 0.35, (h - 4) * 0.2);
    c.Fill(Rgb(255, 255, 255, 0.3));
}

void CanvasPanel(Canvas& c, const Entry& e) {
    // A box drawn where the screen expects it on a see-through full-screen canvas.
    double rx = 200, ry = 150, rw = 400, rh = 300;
    std::sscanf(e.Param("rect").c_str(), "%lf,%lf,%lf,%lf", &rx, &ry, &rw, &rh);
    DrawPanel(c, e.Param("title"), e.Param("style", "wood"), rx, ry, rw, rh, e.Param("labels"));
    // Wells ("x,y,w,h/...") are dark places on a light box where the game writes light numbers.
    const std::string wells = e.Param("wells");
    for (std::size_t start = 0; start < wells.size();) {
        const std::size_t slash = wells.find('/', start);
        double wx = 0, wy = 0, ww = 0, wh = 0;
        if (std::sscanf(wells.c_str() + start, "%lf,%lf,%lf,%lf", &wx, &wy, &ww, &wh) == 4) {
            c.RoundRect(wx, wy, ww, wh, 8);
            c.FillVertical(wy, wy + wh, Teal.Darker(0.45), Teal.Darker(0.3));
            c.RoundRect(wx, wy, ww, wh, 8);
            c.Stroke(Wood.Lighter(0.2), 2);
        }
        start = slash == std::string::npos ? wells.size() : slash + 1;
    }
}

void Badge(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    c.Panel(0, 0, w, h, h / 2, Teal.Darker(0.3), Cream);  // deep enough under the cream words
    c.Text(e.Param("text"), (w - 4) / 2, (h - 4) / 2, 15, Cream);
}

void StatCaption(Canvas& c, const Entry&) {
    // Each name under its row's left end: the level badges of the technical, social and renown
    // rows stand over the caption's right half (from 94 px in).
    const char* names[] = {"Technical", "Social", "Health", "Stress", "Inspiration", "Renown"};
    for (int i = 0; i < 6; ++i) c.Text(names[i], 8, 24 + i * 46, 22, Cream, 0, Face::Menu, 2, DarkWood);
}

void ProgressFrame(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    if (e.Param("part") == "back") {
        // The frame starts 12 px down: the task list's pay line ends at y 197 and the frame is
        // placed at y 190, so its top strip stays clear and the line reads on the dark box.
        c.Panel(0, 12, w, h - 12, 14, Wood, Honey);
        c.RoundRect(33, 47, 277, 30, 8);
        c.Fill(Rgb(70, 50, 40));
    } else {
        c.RoundRect(33, 47, 277, 30, 8);
        c.Stroke(Cream, 3);
        c.RoundRect(38, 50, 265, 8, 4);
        c.Fill(Rgb(255, 255, 255, 0.35));
    }
}

void PopupText(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    c.Text(e.Param("text"), w / 2, h / 2, c.FitSize(e.Param("text"), w - 6, 28), Honey.Lighter(0.3), 1, Face::Menu, 2.5,
           DarkWood);
}

void Sign(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    c.Panel(0, 10, w, h - 20, 20, Terracotta.Darker(0.3), Cream);
    c.Text(e.Param("text"), (w - 4) / 2, h / 2 - 2, c.FitSize(e.Param("text"), w - 30, 44), Cream, 1, Face::Menu, 2,
           DarkWood);
}

void Label(Canvas& c, const Entry& e) {
    double h = e.height;
    // Words at the left: the inventory's level badges lie over the right 100 px.
    c.Text(e.Param("text"), 4, h / 2 - 1, 17, Cream, 0, Face::Menu, 1.6, DarkWood);
}

void Whiteout(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    // A dark shelf board across the wardrobe: the counts are drawn in near-white at its right
    // (grades at x 255, y 171-221; crafts at 184, 238; comics at 218, 264 on the screen, the
    // board's top-left being 0, 170), so each gets its name to its left.
    // It starts inside the wardrobe's left post rather than hanging off the screen's edge.
    c.Panel(30, 0, w - 30 + 3, h + 3, 10, DarkWood.Darker(0.25), Wood.Darker(0.3));
    const Colour label = Cream.Darker(0.08);
    for (const auto& [name, y] : {std::pair{"Grade A", 10.5}, std::pair{"Grade B", 27.5}, std::pair{"Grade C", 45.5}})
        c.Text(name, 246, y, 13, label, 2);
    c.Text("Crafts", 176, 77.5, 13, label, 2);
    c.Text("Comics", 210, 103.5, 13, label, 2);
}

void Deco(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    cairo_move_to(c.cr(), 10, h / 2);
    for (double x = 10; x < w - 10; x += 40) cairo_curve_to(c.cr(), x + 10, 10, x + 30, h - 10, x + 40, h / 2);
    c.Stroke(Sage.Darker(0.2), 3);
    for (double x = 30; x < w - 10; x += 40) {
        c.Ellipse(x, h / 2 - 8, 6, 4);
        c.Fill(Sage);
    }
}

}  // namespace assetgen
