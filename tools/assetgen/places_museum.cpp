// The Quillmere Museum's Rotunda seen from inside its glass doors: the dome, the paintings on
// the curved wall, Gregory the bear on his plinth, the fossils and the Lantern Room's arch.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "paint.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

using namespace palette;

// ---------------------------------------------------------------------------------- museum

namespace {

// The Rotunda seen from inside its doors: a round hall whose wall curves away from us. k is how
// near a point of the wall is (1 at the far side, more toward the sides).
constexpr double kRotundaCentre = 470, kRotundaHorizon = 300;
double Nearness(double x) {
    double t = (x - kRotundaCentre) / 600;
    return 1 / std::sqrt(std::max(0.05, 1 - t * t));
}
double WallFoot(double x) { return kRotundaHorizon + 70 * Nearness(x); }
double WallTop(double x) { return kRotundaHorizon - 150 * Nearness(x); }
double WallAt(double x, double height) { return WallFoot(x) + (WallTop(x) - WallFoot(x)) * height; }

void TraceAlong(Canvas& c, double x0, double x1, const std::function<double(double)>& y) {
    cairo_move_to(c.cr(), x0, y(x0));
    for (double x = x0 + 8; x <= x1 + 8; x += 8) cairo_line_to(c.cr(), std::min(x, x1), y(std::min(x, x1)));
}

// A painting in a gold frame on the curved wall, centred at x, its kind of picture by number.
void WallPainting(Canvas& c, double x, double height, double w, double h, int kind, Rng& rng) {
    const double k = Nearness(x), cx = x, cy = WallAt(x, height);
    const double fw = w * k, fh = h * k, b = 6 * k;
    GlowEllipse(c, cx + 4 * k, cy + 6 * k, fw * 0.6, fh * 0.6, Rgb(20, 30, 30, 0.4));
    c.RoundRect(cx - fw / 2, cy - fh / 2, fw, fh, 2);
    FillLinear(c, cx - fw / 2, cy - fh / 2, cx + fw / 2, cy + fh / 2,
               {{0, Rgb(150, 110, 40)}, {0.5, Rgb(226, 186, 96)}, {1, Rgb(140, 100, 36)}});
    const double ix = cx - fw / 2 + b, iy = cy - fh / 2 + b, iw = fw - 2 * b, ih = fh - 2 * b;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    switch (kind % 5) {
        case 0:  // a sea at evening
            cairo_rectangle(cr, ix, iy, iw, ih);
            FillLinear(
                c, 0, iy, 0, iy + ih,
                {{0, Rgb(240, 170, 110)}, {0.55, Rgb(250, 214, 160)}, {0.56, Rgb(60, 100, 130)}, {1, Rgb(40, 70, 96)}});
            c.Ellipse(ix + iw * 0.65, iy + ih * 0.5, iw * 0.1, iw * 0.1);
            c.Fill(Rgb(255, 240, 200));
            break;
        case 1:  // a lady in a dark dress
            cairo_rectangle(cr, ix, iy, iw, ih);
            c.Fill(Rgb(60, 50, 44));
            c.Ellipse(ix + iw / 2, iy + ih * 0.38, iw * 0.16, ih * 0.13);
            c.Fill(Rgb(226, 190, 160));
            c.Ellipse(ix + iw / 2, iy + ih * 0.95, iw * 0.42, ih * 0.42);
            c.Fill(Rgb(40, 60, 70));
            break;
        case 2:  // green hills and a mill
            cairo_rectangle(cr, ix, iy, iw, ih);
            FillLinear(c, 0, iy, 0, iy + ih, {{0, Rgb(170, 206, 226)}, {1, Rgb(230, 230, 210)}});
            c.Ellipse(ix + iw * 0.3, iy + ih * 1.05, iw * 0.7, ih * 0.5);
            c.Fill(Rgb(110, 150, 80));
            c.Ellipse(ix + iw * 0.8, iy + ih * 1.1, iw * 0.6, ih * 0.45);
            c.Fill(Rgb(90, 130, 70));
            c.RoundRect(ix + iw * 0.62, iy + ih * 0.4, iw * 0.1, ih * 0.3, 1);
            c.Fill(Rgb(170, 90, 70));
            break;
        case 3:  // a still life of pears
            cairo_rectangle(cr, ix, iy, iw, ih);
            c.Fill(Rgb(90, 70, 50));
            for (int i = 0; i < 3; ++i) {
                c.Ellipse(ix + iw * (0.3 + 0.2 * i), iy + ih * 0.62, iw * 0.1, ih * 0.14);
                c.Fill(std::vector<Colour>{Rgb(200, 180, 70), Rgb(170, 150, 60), Rgb(210, 120, 60)}[i]);
            }
            break;
        default:  // a storm at sea, all blues
            cairo_rectangle(cr, ix, iy, iw, ih);
            FillLinear(c, 0, iy, 0, iy + ih, {{0, Rgb(80, 90, 110)}, {0.6, Rgb(130, 150, 160)}, {1, Rgb(40, 70, 90)}});
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, ix, iy + ih * (0.6 + 0.1 * i));
                cairo_curve_to(cr, ix + iw * 0.3, iy + ih * (0.5 + 0.1 * i), ix + iw * 0.6, iy + ih * (0.7 + 0.1 * i),
                               ix + iw, iy + ih * (0.58 + 0.1 * i));
                c.Stroke(Rgb(220, 230, 236, 0.6), 1.2 * k);
            }
    }
    cairo_restore(cr);
    (void)rng;
}

void Gregory(Canvas& c, double x, double feet, double s) {
    cairo_t* cr = c.cr();
    const Colour fur = Rgb(112, 72, 44), furLit = Rgb(156, 108, 66), furDark = Rgb(72, 44, 28);
    // Hind legs and body, standing tall; the light falls from the upper left.
    for (int side = -1; side <= 1; side += 2) {
        c.Ellipse(x + side * 22 * s, feet - 30 * s, 18 * s, 34 * s);
        c.Fill(furDark);
        c.Ellipse(x + side * 24 * s, feet - 4 * s, 20 * s, 8 * s);
        c.Fill(furDark.Darker(0.2));
    }
    cairo_move_to(cr, x - 46 * s, feet - 40 * s);
    cairo_curve_to(cr, x - 60 * s, feet - 110 * s, x - 44 * s, feet - 170 * s, x - 20 * s, feet - 190 * s);
    cairo_line_to(cr, x + 22 * s, feet - 190 * s);
    cairo_curve_to(cr, x + 46 * s, feet - 170 * s, x + 60 * s, feet - 110 * s, x + 46 * s, feet - 40 * s);
    cairo_close_path(cr);
    FillLinear(c, x - 50 * s, 0, x + 50 * s, 0, {{0, furLit}, {0.45, fur}, {1, furDark}});
    // Paler belly.
    c.Ellipse(x + 4 * s, feet - 100 * s, 26 * s, 44 * s);
    c.Fill(Rgb(150, 106, 70, 0.6));
    // Arms raised, claws up.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * 34 * s, feet - 170 * s);
        cairo_curve_to(cr, x + side * 62 * s, feet - 190 * s, x + side * 70 * s, feet - 220 * s, x + side * 64 * s,
                       feet - 250 * s);
        c.Stroke(side < 0 ? furLit : fur, 24 * s);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, x + side * 64 * s + k * 6 * s, feet - 258 * s);
            cairo_line_to(cr, x + side * 66 * s + k * 7 * s, feet - 272 * s);
        }
        c.Stroke(Rgb(236, 226, 200), 2.5 * s);
    }
    // The head: round ears, a long snout, small bright eyes, mouth a little open.
    const double hy = feet - 212 * s;
    for (int side = -1; side <= 1; side += 2) {
        c.Ellipse(x + side * 22 * s, hy - 22 * s, 10 * s, 10 * s);
        c.Fill(furDark);
    }
    c.Ellipse(x, hy, 30 * s, 28 * s);
    FillLinear(c, x - 30 * s, 0, x + 30 * s, 0, {{0, furLit}, {1, fur}});
    c.Ellipse(x + 4 * s, hy + 14 * s, 15 * s, 11 * s);
    c.Fill(Rgb(170, 128, 90));
    c.Ellipse(x + 6 * s, hy + 8 * s, 6 * s, 4.5 * s);
    c.Fill(Rgb(40, 28, 24));
    c.Ellipse(x + 4 * s, hy + 22 * s, 6 * s, 3 * s);
    c.Fill(Rgb(120, 40, 40));
    for (int side = -1; side <= 1; side += 2) {
        c.Ellipse(x + side * 11 * s, hy - 6 * s, 3.2 * s, 3.2 * s);
        c.Fill(Rgb(30, 22, 20));
        c.Ellipse(x + side * 11 * s + 1, hy - 7 * s, 1 * s, 1 * s);
        c.Fill(Rgb(255, 255, 255));
    }
    // His staff badge.
    c.Ellipse(x - 18 * s, feet - 150 * s, 9 * s, 9 * s);
    c.Fill(Honey);
    c.Ellipse(x - 18 * s, feet - 150 * s, 6 * s, 6 * s);
    c.Fill(Rgb(200, 60, 50));
}

void Plinth(Canvas& c, double x, double top, double w, double h) {
    GlowEllipse(c, x - w * 0.3, top + h + 4, w * 0.9, 14, Rgb(30, 24, 20, 0.5));
    cairo_rectangle(c.cr(), x - w / 2, top, w, h);
    FillLinear(c, x - w / 2, 0, x + w / 2, 0,
               {{0, Rgb(238, 232, 220)}, {0.3, Rgb(222, 214, 198)}, {1, Rgb(170, 160, 146)}});
    c.RoundRect(x - w / 2 - 6, top - 8, w + 12, 10, 2);
    c.Fill(Rgb(236, 230, 216));
    c.RoundRect(x - w / 2 - 6, top + h - 8, w + 12, 10, 2);
    c.Fill(Rgb(196, 188, 172));
}

}  // namespace

void PaintMuseum(Canvas& c) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash("museum"));
    const Colour wall = Rgb(78, 118, 112), stone = Rgb(226, 218, 200);
    // The dome: warm plaster coffers rising to the oculus above us.
    cairo_rectangle(cr, 0, 0, 800, 320);
    FillLinear(c, 0, 0, 0, 300, {{0, Rgb(214, 196, 164)}, {1, Rgb(236, 224, 198)}});
    for (int ring = 0; ring < 5; ++ring) {
        auto ringY = [&](double x) { return WallTop(x) - 26 - ring * 36 * (1 + ring * 0.25) * Nearness(x) * 0.55; };
        TraceAlong(c, -10, 810, ringY);
        c.Stroke(Rgb(176, 150, 116), 3);
        for (double x = -20; x < 820; x += 46) {
            double y0 = ringY(x),
                   y1 = ring ? WallTop(x) - 26 - (ring - 1) * 36 * (1 + (ring - 1) * 0.25) * Nearness(x) * 0.55
                             : WallTop(x) - 6;
            double cx = kRotundaCentre + (x - kRotundaCentre) * (1 - ring * 0.12);
            c.RoundRect(cx - 14 + ring * 2, y0 + 5, 28 - ring * 4, std::max(4.0, y1 - y0 - 10), 3);
            c.Fill(Rgb(196, 176, 142, 0.7));
        }
    }
    // The oculus's light: a broad shaft falling from the top left across the hall.
    Glow(c, 200, -40, 260, Rgb(255, 248, 226, 0.8));
    // The wall: deep green between cream pilasters, with a cornice at its top.
    cairo_move_to(cr, -10, WallTop(-10));
    TraceAlong(c, -10, 810, WallTop);
    cairo_line_to(cr, 810, WallFoot(810));
    for (double x = 810; x >= -10; x -= 8) cairo_line_to(cr, x, WallFoot(x));
    cairo_close_path(cr);
    FillLinear(c, 0, 0, 800, 0, {{0, wall.Lighter(0.12)}, {0.4, wall}, {1, wall.Darker(0.2)}});
    TraceAlong(c, -10, 810, [](double x) { return WallTop(x) + 4; });
    c.Stroke(Rgb(236, 226, 204), 10);
    TraceAlong(c, -10, 810, [](double x) { return WallTop(x) - 4; });
    c.Stroke(Rgb(196, 178, 146), 5);
    for (double x = -30; x < 830; x += 0) {
        double k = Nearness(x), pw = 16 * k;
        Polygon(c, {x - pw / 2, WallTop(x) + 8, x + pw / 2, WallTop(x) + 8, x + pw / 2, WallFoot(x), x - pw / 2,
                    WallFoot(x)});
        FillLinear(c, x - pw / 2, 0, x + pw / 2, 0, {{0, Rgb(240, 234, 220)}, {1, Rgb(200, 190, 170)}});
        x += 150 / k;
    }
    // Paintings between the pilasters, hung at eye height.
    const double spots[][5] = {{338, 0.5, 56, 42, 0},
                               {408, 0.55, 36, 50, 1},
                               {530, 0.5, 60, 40, 2},
                               {636, 0.52, 40, 54, 3},
                               {100, 0.5, 40, 56, 4}};
    for (const auto& p : spots) WallPainting(c, p[0], p[1], p[2], p[3], int(p[4]), rng);
    // The Lantern Room through an arch in the far wall, warmly lit, its name above.
    {
        double x0 = 454, x1 = 484, foot = WallFoot(469), top = WallAt(469, 0.55);
        cairo_move_to(cr, x0, foot);
        cairo_line_to(cr, x0, top + 15);
        cairo_arc(cr, 469, top + 15, 15, M_PI, 2 * M_PI);
        cairo_line_to(cr, x1, foot);
        cairo_close_path(cr);
        c.Fill(Rgb(250, 210, 140));
        Glow(c, 469, foot - 16, 36, Rgb(255, 220, 150, 0.6));
        // Its name on a small dark board over the door, light letters on it.
        const double signW = c.TextWidth("LANTERN ROOM", 7.5) + 10;
        c.RoundRect(469 - signW / 2, top - 13, signW, 14, 2);
        c.Fill(Rgb(58, 42, 34));
        c.RoundRect(469 - signW / 2, top - 13, signW, 14, 2);
        c.Stroke(Rgb(196, 160, 96), 1);
        c.Text("LANTERN ROOM", 469, top - 6, 7.5, Rgb(244, 234, 210), 1, Face::Menu);
    }
    // The marble floor in rings round the middle of the hall; the oculus's light pools on it.
    cairo_move_to(cr, -10, WallFoot(-10));
    for (double x = -10; x <= 810; x += 8) cairo_line_to(cr, x, WallFoot(x));
    cairo_line_to(cr, 810, 600);
    cairo_line_to(cr, -10, 600);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillLinear(c, 0, 360, 0, 600, {{0, Rgb(206, 198, 182)}, {1, Rgb(176, 164, 146)}});
    for (int ring = 1; ring < 7; ++ring) {
        c.Ellipse(470, 470, 80.0 * ring, 20.0 * ring * (1 + ring * 0.08));
        c.Stroke(ring % 2 ? Rgb(120, 140, 130, 0.55) : Rgb(236, 228, 212, 0.7), 5 + ring);
    }
    c.Ellipse(470, 470, 46, 12);
    c.Fill(Rgb(90, 120, 112));
    cairo_restore(cr);
    SoftLayer(c, 10, 0.8, [&](Canvas& l) {
        LightBeam(l, 150, 290, -10, 420, 640, 500, Rgb(255, 246, 214, 0.5));
        GlowEllipse(l, 530, 494, 140, 34, Rgb(255, 244, 210, 0.8));
    });

    // A small dinosaur's skeleton on a low stand against the far wall.
    {
        double bx = 560, by = WallFoot(560) - 4;
        c.RoundRect(bx - 40, by - 6, 80, 8, 2);
        c.Fill(Rgb(120, 100, 80));
        cairo_move_to(cr, bx - 44, by - 22);
        cairo_curve_to(cr, bx - 20, by - 30, bx + 10, by - 30, bx + 26, by - 40);
        cairo_curve_to(cr, bx + 34, by - 52, bx + 38, by - 62, bx + 44, by - 62);
        c.Stroke(Rgb(236, 226, 200), 3);
        for (int i = 0; i < 7; ++i) {
            double rx = bx - 24 + i * 6;
            cairo_move_to(cr, rx, by - 28);
            cairo_line_to(cr, rx + 1, by - 16);
        }
        c.Stroke(Rgb(236, 226, 200), 1.5);
        for (double lx : {bx - 18, bx + 12}) {
            cairo_move_to(cr, lx, by - 24);
            cairo_line_to(cr, lx - 2, by - 6);
        }
        c.Stroke(Rgb(236, 226, 200), 2.5);
    }
    // A glass case of fossils, the big ammonite in the middle.
    {
        double x = 316, y = 400, w = 90, h = 40;
        GlowEllipse(c, x + w / 2 - 16, y + h + 62, w * 0.7, 10, Rgb(30, 24, 20, 0.5));
        c.RoundRect(x + 6, y + h, w - 12, 60, 2);
        c.Fill(Rgb(110, 76, 48));
        cairo_rectangle(cr, x, y, w, h);
        c.Fill(Rgb(200, 226, 228, 0.35));
        c.Ellipse(x + 45, y + 26, 16, 14);
        c.Fill(Rgb(190, 170, 136));
        cairo_move_to(cr, x + 45, y + 26);
        for (double a = 0; a < 4 * M_PI; a += 0.3)
            cairo_line_to(cr, x + 45 + std::cos(a) * a * 1.2, y + 26 + std::sin(a) * a * 1.05);
        c.Stroke(Rgb(120, 96, 70), 1.3);
        c.Ellipse(x + 18, y + 32, 8, 5);
        c.Fill(Rgb(170, 160, 140));
        c.Ellipse(x + 72, y + 33, 9, 5);
        c.Fill(Rgb(180, 166, 140));
        cairo_rectangle(cr, x, y, w, h);
        c.Stroke(Rgb(150, 112, 56), 2);
        Polygon(c, {x + 8, y + 4, x + 20, y + 4, x + 6, y + h - 4});
        c.Fill(Rgb(255, 255, 255, 0.35));
    }
    // Rope barriers on brass posts before the paintings.
    {
        const double posts[] = {380, 460, 540, 620, 700};
        for (int i = 0; i < 5; ++i) {
            double x = posts[i], foot = WallFoot(x) + 40 * Nearness(x);
            c.RoundRect(x - 2, foot - 34, 4, 34, 1);
            c.Fill(Honey.Darker(0.2));
            c.Ellipse(x, foot - 36, 4, 4);
            c.Fill(Honey);
            if (i < 4) {
                double nx = posts[i + 1], nfoot = WallFoot(nx) + 40 * Nearness(nx);
                cairo_move_to(cr, x, foot - 32);
                cairo_curve_to(cr, x + 20, foot - 18, nx - 20, nfoot - 18, nx, nfoot - 32);
                c.Stroke(Rgb(150, 40, 46), 3);
            }
        }
    }
    // A bench in the middle of the hall for people who draw.
    {
        double x = 440, y = 500, w = 150;
        GlowEllipse(c, x + w / 2 - 30, y + 26, w * 0.6, 10, Rgb(30, 24, 20, 0.5));
        c.RoundRect(x, y, w, 12, 3);
        FillLinear(c, 0, y, 0, y + 12, {{0, Rgb(150, 100, 60)}, {1, Rgb(110, 70, 42)}});
        for (double lx : {x + 10, x + w - 18}) {
            cairo_rectangle(cr, lx, y + 12, 8, 18);
            c.Fill(Rgb(90, 60, 40));
        }
    }

    // Gregory the bear on his plinth, guarding the hall.
    Plinth(c, 215, 430, 120, 70);
    Gregory(c, 215, 432, 0.82);
    // A dark bronze plate, so the cream letters of his name read on it.
    c.RoundRect(190, 452, 50, 14, 2);
    c.Fill(Rgb(80, 54, 26));
    c.Text("GREGORY", 215, 459, 8.5, Rgb(250, 238, 210), 1, Face::Menu);
    WallLantern(c, lamps::LeftX, lamps::LeftY, 1.3);

    // The glass doors near us on the right, standing open onto the steps and the square.
    {
        double x0 = 700, x1 = 800, top = 40, foot = 560;
        cairo_rectangle(cr, x0, top, x1 - x0, foot - top);
        FillLinear(
            c, 0, top, 0, foot,
            {{0, Rgb(196, 220, 236)}, {0.55, Rgb(240, 232, 212)}, {0.7, Rgb(206, 200, 186)}, {1, Rgb(186, 178, 164)}});
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, x0, 420 + i * 24);
            cairo_line_to(cr, x1, 410 + i * 26);
            c.Stroke(Rgb(160, 150, 136), 2);
        }
        ClockTower(c, 760, 330, 0.7, Rgb(190, 170, 150), Rgb(232, 226, 206), 4);
        Glow(c, 750, 300, 120, Rgb(255, 250, 236, 0.5));
        // The frame: brass bars round big panes of glass.
        for (double x : {x0, x0 + 48, x1 - 4}) {
            cairo_rectangle(cr, x, top, 8, foot - top);
            FillLinear(c, x, 0, x + 8, 0, {{0, Rgb(120, 88, 40)}, {1, Rgb(214, 170, 90)}});
        }
        for (double y : {top, 300.0, foot - 8}) {
            cairo_rectangle(cr, x0, y, x1 - x0, 8);
            c.Fill(Rgb(170, 130, 66));
        }
        Polygon(c, {x0 + 12, top + 20, x0 + 30, top + 20, x0 + 12, top + 100});
        c.Fill(Rgb(255, 255, 255, 0.35));
        cairo_rectangle(cr, x0 - 14, top - 20, 16, foot - top + 20);
        c.Fill(stone.Darker(0.1));
        // The brass door lantern over the entrance.
        WallLantern(c, lamps::RightX, lamps::RightY, 1.3);
    }
    Grain(c, 0.03, StableHash("museum grain"));
}

}  // namespace assetgen
