// Picture recipes: game pieces: cards, board tiles and strips.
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

}  // namespace

void Card(Canvas& c, const Entry& e) {
    // Cell 0 back, 1-5 turning up, 6 face, 7-12 turning down.
    static const double angles[13] = {0, 30, 60, 85, 120, 150, 180, 150, 120, 95, 60, 30, 0};
    for (int k = 0; k < 13; ++k) CardFrame(c, k * e.cellW, e.cellW, e.cellH, angles[k], e.IntParam("face"));
}

namespace {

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

}  // namespace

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

void TileHighlight(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    c.RoundRect(3, 3, w - 6, h - 6, 8);
    c.Stroke(Honey.Lighter(0.3), 5);
}

}  // namespace assetgen
