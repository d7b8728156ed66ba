#include "people.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace assetgen {

using namespace palette;

Look LookOf(const std::string& who) {
    Look l;
    l.skin = Rgb(240, 200, 170);
    l.eyes = Rgb(78, 56, 40);
    l.hair = Rgb(110, 70, 40);
    l.clothes = Teal;
    l.accent = Honey;
    if (who == "Heroine") {
        l.hair = Rgb(176, 84, 52); l.hairStyle = 1; l.clothes = Terracotta; l.eyes = Rgb(70, 110, 70);
    } else if (who == "Brigid") {
        l.hair = Rgb(226, 182, 100); l.hairStyle = 5; l.clothes = Rose; l.skin = Rgb(246, 210, 184);
    } else if (who == "Cassius" || who == "Cass") {
        l.hair = Rgb(60, 44, 40); l.hairStyle = 0; l.clothes = Rgb(70, 76, 110); l.skin = Rgb(206, 156, 118); l.beard = true;
    } else if (who == "Corwin") {
        l.hair = Rgb(150, 110, 70); l.hairStyle = 3; l.clothes = Sage; l.glasses = true;
    } else if (who == "Hartley") {
        l.hair = Rgb(84, 60, 50); l.hairStyle = 0; l.clothes = Rgb(150, 70, 60); l.skin = Rgb(230, 188, 150);
    } else if (who == "Isolde") {
        l.hair = Rgb(40, 34, 40); l.hairStyle = 1; l.clothes = Plum; l.skin = Rgb(196, 146, 112);
    } else if (who == "MrPemberton" || who == "Pemberton") {
        l.hair = Rgb(196, 196, 190); l.hairStyle = 4; l.clothes = Rgb(96, 84, 70); l.glasses = true;
    } else if (who == "Odile") {
        l.hair = Rgb(120, 40, 40); l.hairStyle = 2; l.clothes = Rgb(70, 120, 150); l.skin = Rgb(236, 196, 170);
    } else if (who == "Tobias") {
        l.hair = Rgb(200, 120, 60); l.hairStyle = 3; l.clothes = Rgb(90, 140, 90);
    } else if (who == "Wanda") {
        l.hair = Rgb(150, 150, 156); l.hairStyle = 2; l.clothes = Rgb(180, 120, 60); l.skin = Rgb(226, 180, 150);
    } else if (who == "Mom") {
        l.hair = Rgb(150, 80, 56); l.hairStyle = 5; l.clothes = Rgb(150, 110, 170);
    }
    return l;
}

static std::string Lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

Expression ExpressionOf(const std::string& word, int variant) {
    std::string w = Lower(word);
    Expression e;
    auto has = [&](const char* k) { return w.find(k) != std::string::npos; };
    if (has("happy") || has("smile") || has("adore") || has("mooda") || has("accept")) {
        e.eyes = variant % 2 ? Eyes::Happy : Eyes::Open;
        e.mouth = variant % 3 == 2 ? Mouth::Grin : Mouth::Smile;
        e.blush = has("adore");
    } else if (has("moodd")) {
        e.eyes = Eyes::Happy; e.mouth = Mouth::Grin; e.blush = true;
    } else if (has("moodb") || has("calm") || has("listen") || has("quiet") || has("select") || has("read")) {
        e.eyes = has("read") ? Eyes::Half : Eyes::Open; e.mouth = Mouth::Small;
    } else if (has("moodc")) {
        e.eyes = Eyes::Half; e.mouth = Mouth::Flat; e.brows = -1;
    } else if (has("concern") || has("worried") || has("distress") || has("sympathy")) {
        e.eyes = Eyes::Open; e.mouth = has("distress") ? Mouth::Open : Mouth::Flat; e.brows = -1;
    } else if (has("sad") || has("fail")) {
        e.eyes = Eyes::Sad; e.mouth = Mouth::Frown; e.brows = -1; e.tear = has("fail");
    } else if (has("mad") || has("anoy") || has("annoy")) {
        e.eyes = Eyes::Angry; e.mouth = Mouth::Frown; e.brows = 1;
    } else if (has("pout")) {
        e.eyes = Eyes::Aside; e.mouth = Mouth::Pout; e.brows = 1;
    } else if (has("shock") || has("what")) {
        e.eyes = Eyes::Wide; e.mouth = Mouth::Open; e.brows = 2;
    } else if (has("shy")) {
        e.eyes = Eyes::Aside; e.mouth = Mouth::Small; e.blush = true;
    } else if (has("eyeroll")) {
        e.eyes = Eyes::Up; e.mouth = Mouth::Flat;
    } else if (has("sarcastic")) {
        e.eyes = Eyes::Half; e.mouth = Mouth::Smirk; e.brows = 2;
    } else if (has("serious")) {
        e.eyes = Eyes::Open; e.mouth = Mouth::Flat; e.brows = 1;
    } else if (has("ponder") || has("looking") || has("question")) {
        e.eyes = Eyes::Up; e.mouth = Mouth::Small; e.brows = 2;
    } else if (has("decline")) {
        e.eyes = variant >= 3 ? Eyes::Angry : Eyes::Open;
        e.mouth = variant >= 2 ? Mouth::Frown : Mouth::Flat;
        e.brows = variant >= 2 ? 1 : -1;
    } else if (has("cancel")) {
        e.eyes = Eyes::Aside; e.mouth = Mouth::Flat;
    }
    return e;
}

static void Hair(Canvas& c, const Look& l, double hx, double hy, double r, bool back) {
    cairo_t* cr = c.cr();
    if (back) {
        switch (l.hairStyle) {
            case 1:  // long
                c.RoundRect(hx - r * 1.1, hy - r * 0.9, r * 2.2, r * 2.9, r * 0.6);
                c.Fill(l.hair.Darker(0.1));
                break;
            case 2:  // bun
                c.Ellipse(hx, hy - r * 1.05, r * 0.45, r * 0.4);
                c.Fill(l.hair);
                break;
            case 3:  // curly
                for (int i = 0; i < 9; ++i) {
                    double a = M_PI + i * M_PI / 8;
                    c.Ellipse(hx + std::cos(a) * r * 0.95, hy + std::sin(a) * r * 0.95 - r * 0.05, r * 0.32, r * 0.32);
                    c.Fill(l.hair);
                }
                break;
            case 5:  // bob
                c.RoundRect(hx - r * 1.12, hy - r * 0.95, r * 2.24, r * 1.75, r * 0.5);
                c.Fill(l.hair.Darker(0.08));
                break;
            default:
                break;
        }
        return;
    }
    // Front: the cap of hair over the forehead.
    cairo_save(cr);
    if (l.hairStyle == 4) {
        c.Ellipse(hx - r * 0.92, hy - r * 0.15, r * 0.18, r * 0.35);
        c.Ellipse(hx + r * 0.92, hy - r * 0.15, r * 0.18, r * 0.35);
        c.Fill(l.hair);
        cairo_restore(cr);
        return;
    }
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy - r * 0.02, r * 1.1, M_PI * 1.02, M_PI * 1.98);
    cairo_curve_to(cr, hx + r * 0.7, hy - r * 0.45, hx + r * 0.1, hy - r * 0.55, hx - r * 0.1, hy - r * 0.35);
    cairo_curve_to(cr, hx - r * 0.4, hy - r * 0.6, hx - r * 0.8, hy - r * 0.4, hx - r * 1.03, hy - r * 0.05);
    cairo_close_path(cr);
    c.Fill(l.hair);
    cairo_restore(cr);
}

static void EyeAt(Canvas& c, const Look& l, double x, double y, double s, Eyes eyes, bool left) {
    cairo_t* cr = c.cr();
    switch (eyes) {
        case Eyes::Closed:
            cairo_move_to(cr, x - s, y);
            cairo_curve_to(cr, x - s * 0.5, y + s * 0.5, x + s * 0.5, y + s * 0.5, x + s, y);
            c.Stroke(Ink, s * 0.28);
            return;
        case Eyes::Happy:
            cairo_move_to(cr, x - s, y + s * 0.2);
            cairo_curve_to(cr, x - s * 0.5, y - s * 0.7, x + s * 0.5, y - s * 0.7, x + s, y + s * 0.2);
            c.Stroke(Ink, s * 0.3);
            return;
        default:
            break;
    }
    double ry = eyes == Eyes::Wide ? s * 1.05 : eyes == Eyes::Half ? s * 0.45 : s * 0.8;
    c.Ellipse(x, y, s * 0.8, ry);
    c.Fill(Rgb(255, 252, 246));
    double px = x, py = y;
    if (eyes == Eyes::Up) py -= s * 0.35;
    if (eyes == Eyes::Aside) px += s * 0.35;
    if (eyes == Eyes::Sad) py += s * 0.15;
    double ir = std::min(s * 0.5, ry * 0.9);
    c.Ellipse(px, py, ir, ir);
    c.Fill(l.eyes);
    c.Ellipse(px, py, ir * 0.5, ir * 0.5);
    c.Fill(Ink);
    c.Ellipse(px - ir * 0.3, py - ir * 0.35, ir * 0.25, ir * 0.25);
    c.Fill(Rgb(255, 255, 255));
    if (eyes == Eyes::Half) {
        // Heavy lid over the upper half.
        c.Ellipse(x, y - ry * 0.6, s * 0.9, ry * 0.7);
        c.Fill(l.skin.Darker(0.06));
    }
    c.Ellipse(x, y, s * 0.8, ry);
    c.Stroke(Ink, s * 0.16);
    if (eyes == Eyes::Angry) {
        cairo_move_to(cr, x - s, y - ry * (left ? 1.3 : 0.6));
        cairo_line_to(cr, x + s, y - ry * (left ? 0.6 : 1.3));
        c.Stroke(l.skin, s * 0.5);
    }
}

void DrawEyePatch(Canvas& c, const Look& look, double hx, double hy, double r, int state) {
    // Open eyes leave the cell empty: the portrait's own eyes (happy, cross, tired ...) show.
    if (state == 0) return;
    double s = r * 0.17;
    double ex = r * 0.36, ey = hy + r * 0.05;
    for (int side = -1; side <= 1; side += 2) {
        c.Ellipse(hx + side * ex, ey, s * 1.25, s * 1.25);
        c.Fill(look.skin);
        EyeAt(c, look, hx + side * ex, ey, s, state == 0 ? Eyes::Open : state == 1 ? Eyes::Half : Eyes::Closed, side < 0);
    }
}

void DrawPerson(Canvas& c, const Look& l, const Expression& e, double hx, double hy, double r, double bottom) {
    cairo_t* cr = c.cr();
    Hair(c, l, hx, hy, r, true);
    // Body: rounded shoulders, a torso narrowing to the waist, and arms at the sides.
    double top = hy + r * 1.15;
    if (bottom > top) {
        double armEnd = std::min(bottom - r * 0.2, top + r * 3.3);
        bool arms = bottom > top + r * 2.0;
        if (arms) {
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, hx + side * r * 1.25, top + r * 0.35);
                cairo_curve_to(cr, hx + side * r * 1.75, top + r * 0.6, hx + side * r * 1.75, armEnd - r * 0.5,
                               hx + side * r * 1.6, armEnd);
                c.Stroke(l.clothes.Darker(0.18), r * 0.5);
                c.Ellipse(hx + side * r * 1.58, armEnd + r * 0.12, r * 0.22, r * 0.26);
                c.Fill(l.skin.Darker(0.04));
            }
        }
        double waist = std::min(bottom, top + r * 3.6);
        cairo_new_path(cr);
        cairo_move_to(cr, hx - r * 0.45, top);
        cairo_curve_to(cr, hx - r * 1.0, top + r * 0.02, hx - r * 1.45, top + r * 0.1, hx - r * 1.45, top + r * 0.6);
        cairo_curve_to(cr, hx - r * 1.4, top + r * 1.6, hx - r * 1.1, waist - r * 0.6, hx - r * 1.15, waist);
        cairo_line_to(cr, hx - r * 1.35, bottom + 2);
        cairo_line_to(cr, hx + r * 1.35, bottom + 2);
        cairo_line_to(cr, hx + r * 1.15, waist);
        cairo_curve_to(cr, hx + r * 1.1, waist - r * 0.6, hx + r * 1.4, top + r * 1.6, hx + r * 1.45, top + r * 0.6);
        cairo_curve_to(cr, hx + r * 1.45, top + r * 0.1, hx + r * 1.0, top + r * 0.02, hx + r * 0.45, top);
        cairo_close_path(cr);
        cairo_path_t* body = cairo_copy_path(cr);
        c.FillVertical(top, bottom, l.clothes.Lighter(0.12), l.clothes.Darker(0.15));
        if (l.pattern != 0) {
            // Outfits tell themselves apart by their cloth: stripes, dots or an apron.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_append_path(cr, body);
            cairo_clip(cr);
            if (l.pattern == 1) {
                for (double x = hx - r * 2; x < hx + r * 2; x += r * 0.35) {
                    cairo_move_to(cr, x, top);
                    cairo_line_to(cr, x, bottom);
                }
                c.Stroke(l.accent.WithAlpha(0.45), r * 0.1);
            } else if (l.pattern == 2) {
                for (double y = top + r * 0.4; y < bottom; y += r * 0.4)
                    for (double x = hx - r * 2 + std::fmod(y, r * 0.4); x < hx + r * 2; x += r * 0.4) {
                        c.Ellipse(x, y, r * 0.06, r * 0.06);
                        c.Fill(l.accent.WithAlpha(0.7));
                    }
            } else {
                c.RoundRect(hx - r * 0.8, top + r * 0.9, r * 1.6, bottom - top, r * 0.2);
                c.Fill(Cream.WithAlpha(0.9));
                c.Ellipse(hx - r * 0.3, top + r * 1.6, r * 0.12, r * 0.09);
                c.Ellipse(hx + r * 0.25, top + r * 2.0, r * 0.1, r * 0.08);
                c.Fill(Terracotta);
            }
            cairo_restore(cr);
        }
        cairo_path_destroy(body);
        if (waist < bottom) {
            c.RoundRect(hx - r * 1.18, waist - r * 0.12, r * 2.36, r * 0.24, r * 0.08);
            c.Fill(l.accent.Darker(0.2));
        }
        // Collar in the accent colour.
        cairo_move_to(cr, hx - r * 0.45, top);
        cairo_line_to(cr, hx, top + r * 0.55);
        cairo_line_to(cr, hx + r * 0.45, top);
        c.Stroke(l.accent, r * 0.12);
    }
    // Neck, ears, head.
    c.RoundRect(hx - r * 0.28, hy + r * 0.6, r * 0.56, r * 0.65, r * 0.1);
    c.Fill(l.skin.Darker(0.08));
    c.Ellipse(hx - r * 0.98, hy + r * 0.1, r * 0.17, r * 0.24);
    c.Ellipse(hx + r * 0.98, hy + r * 0.1, r * 0.17, r * 0.24);
    c.Fill(l.skin.Darker(0.05));
    c.Ellipse(hx, hy, r, r * 1.08);
    c.FillVertical(hy - r, hy + r, l.skin.Lighter(0.08), l.skin.Darker(0.06));
    Hair(c, l, hx, hy, r, false);
    if (l.hat) {
        c.Ellipse(hx, hy - r * 0.62, r * 1.35, r * 0.22);
        c.Fill(l.accent.Darker(0.3));
        c.RoundRect(hx - r * 0.8, hy - r * 1.45, r * 1.6, r * 0.85, r * 0.2);
        c.Fill(l.accent.Darker(0.3));
        c.RoundRect(hx - r * 0.8, hy - r * 0.85, r * 1.6, r * 0.18, 2);
        c.Fill(Terracotta);
    }
    // Face.
    double s = r * 0.17;
    double ex = r * 0.36, ey = hy + r * 0.05;
    EyeAt(c, l, hx - ex, ey, s, e.eyes, true);
    EyeAt(c, l, hx + ex, ey, s, e.eyes, false);
    double by = ey - s * 1.6;
    for (int side = -1; side <= 1; side += 2) {
        double inner = e.brows == -1 ? -s * 0.5 : e.brows == 1 ? s * 0.4 : 0;
        double lift = e.brows == 2 ? -s * 0.6 : 0;
        cairo_move_to(cr, hx + side * (ex - s), by + lift);
        cairo_line_to(cr, hx + side * (ex + s), by + lift + (side > 0 ? 0 : 0));
        cairo_new_path(cr);
        cairo_move_to(cr, hx + side * (ex - s * 0.9), by + lift + inner);
        cairo_line_to(cr, hx + side * (ex + s * 0.9), by + lift - inner * 0.3);
        c.Stroke(l.hair.Darker(0.3), s * 0.3);
    }
    if (l.glasses) {
        for (int side = -1; side <= 1; side += 2) {
            c.RoundRect(hx + side * ex - s * 1.3, ey - s * 1.05, s * 2.6, s * 2.1, s * 0.5);
            c.Stroke(Rgb(90, 60, 40), s * 0.22);
        }
        cairo_move_to(cr, hx - ex + s * 1.3, ey);
        cairo_line_to(cr, hx + ex - s * 1.3, ey);
        c.Stroke(Rgb(90, 60, 40), s * 0.22);
    }
    if (e.blush) {
        c.Ellipse(hx - r * 0.55, hy + r * 0.38, r * 0.16, r * 0.08);
        c.Ellipse(hx + r * 0.55, hy + r * 0.38, r * 0.16, r * 0.08);
        c.Fill(Rose.WithAlpha(0.6));
    }
    // Nose.
    cairo_move_to(cr, hx, hy + r * 0.18);
    cairo_line_to(cr, hx - r * 0.06, hy + r * 0.36);
    cairo_line_to(cr, hx + r * 0.04, hy + r * 0.38);
    c.Stroke(l.skin.Darker(0.25), r * 0.04);
    if (l.beard) {
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy + r * 0.2, r * 0.85, M_PI * 0.1, M_PI * 0.9);
        cairo_curve_to(cr, hx - r * 0.5, hy + r * 1.3, hx + r * 0.5, hy + r * 1.3, hx + r * 0.8, hy + r * 0.45);
        c.Fill(l.hair.WithAlpha(0.85));
    }
    // Mouth.
    double mx = hx, my = hy + r * 0.62, mw = r * 0.28;
    Colour lip = Rgb(168, 72, 70);
    switch (e.mouth) {
        case Mouth::Smile:
            cairo_move_to(cr, mx - mw, my - mw * 0.15);
            cairo_curve_to(cr, mx - mw * 0.4, my + mw * 0.55, mx + mw * 0.4, my + mw * 0.55, mx + mw, my - mw * 0.15);
            c.Stroke(lip, r * 0.06);
            break;
        case Mouth::Grin:
            cairo_move_to(cr, mx - mw, my - mw * 0.2);
            cairo_curve_to(cr, mx - mw * 0.5, my + mw * 0.9, mx + mw * 0.5, my + mw * 0.9, mx + mw, my - mw * 0.2);
            cairo_close_path(cr);
            c.Fill(Rgb(150, 56, 60));
            break;
        case Mouth::Flat:
            cairo_move_to(cr, mx - mw * 0.7, my);
            cairo_line_to(cr, mx + mw * 0.7, my);
            c.Stroke(lip, r * 0.05);
            break;
        case Mouth::Frown:
            cairo_move_to(cr, mx - mw * 0.8, my + mw * 0.3);
            cairo_curve_to(cr, mx - mw * 0.3, my - mw * 0.35, mx + mw * 0.3, my - mw * 0.35, mx + mw * 0.8, my + mw * 0.3);
            c.Stroke(lip, r * 0.055);
            break;
        case Mouth::Open:
            c.Ellipse(mx, my + mw * 0.1, mw * 0.45, mw * 0.55);
            c.Fill(Rgb(140, 50, 56));
            break;
        case Mouth::Pout:
            c.Ellipse(mx, my, mw * 0.35, mw * 0.22);
            c.Fill(lip);
            break;
        case Mouth::Smirk:
            cairo_move_to(cr, mx - mw * 0.7, my + mw * 0.05);
            cairo_curve_to(cr, mx, my + mw * 0.2, mx + mw * 0.5, my + mw * 0.1, mx + mw * 0.9, my - mw * 0.35);
            c.Stroke(lip, r * 0.05);
            break;
        case Mouth::Small:
            cairo_move_to(cr, mx - mw * 0.45, my);
            cairo_curve_to(cr, mx - mw * 0.2, my + mw * 0.2, mx + mw * 0.2, my + mw * 0.2, mx + mw * 0.45, my);
            c.Stroke(lip, r * 0.05);
            break;
    }
    if (e.tear) {
        cairo_move_to(cr, hx - ex, ey + s);
        cairo_curve_to(cr, hx - ex - s * 0.6, ey + s * 2.2, hx - ex + s * 0.6, ey + s * 2.2, hx - ex, ey + s);
        c.Fill(Sky.Lighter(0.3));
    }
    if (l.book && bottom > top) {
        // A book held in front of the chest.
        double bx = hx - r * 0.9, bw = r * 1.8, byy = top + r * 0.9;
        c.RoundRect(bx, byy, bw, r * 1.2, r * 0.08);
        c.Fill(Rgb(140, 60, 50));
        c.RoundRect(bx + r * 0.1, byy + r * 0.08, bw - r * 0.2, r * 1.04, r * 0.05);
        c.Stroke(Honey, r * 0.04);
        c.Ellipse(bx + r * 0.05, byy + r * 0.6, r * 0.2, r * 0.15);
        c.Ellipse(bx + bw - r * 0.05, byy + r * 0.6, r * 0.2, r * 0.15);
        c.Fill(l.skin);
    }
}

}  // namespace assetgen
