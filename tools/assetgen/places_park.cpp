// Millpond Park by morning light: the duck pond and its island, the bandstand, the Loop, the
// iron bench, the market on the lawn and the town's roofs beyond the trees.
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

// ------------------------------------------------------------------------------------ park

namespace {

const Colour kParkSkyTop = Rgb(104, 158, 208);
const Colour kParkHaze = Rgb(232, 226, 206);

void ParkSky(Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, 800, 320);
    FillLinear(c, 0, 0, 0, 310, {{0, kParkSkyTop}, {0.55, Rgb(170, 202, 226)}, {1, kParkHaze}});
    // The morning sun stands at the top left, above the text, where every picture's light is.
    Glow(c, 46, 26, 300, Rgb(255, 236, 190, 0.55));
    Glow(c, 46, 26, 70, Rgb(255, 248, 224, 0.9));
    c.Ellipse(46, 26, 24, 24);
    c.Fill(Rgb(255, 250, 232));
    Rng rng(71);
    Cloud(c, 190, 84, 80, rng);
    Cloud(c, 450, 46, 70, rng);
    Cloud(c, 700, 40, 90, rng);
}

void ParkTown(Canvas& c) {
    // The roofs of Quillmere beyond the trees, pale with distance; the clock tower leans.
    const Colour far = Mix(Rgb(176, 150, 150), kParkHaze, 0.3);
    Rng rng(72);
    double x = 250;
    while (x < 720) {
        double w = rng.Range(30, 56), h = rng.Range(24, 50);
        c.RoundRect(x, 292 - h, w, h + 10, 1);
        c.Fill(far.Darker(rng.Range(0, 0.08)));
        Polygon(c, {x - 3, 292 - h, x + w / 2, 292 - h - rng.Range(10, 20), x + w + 3, 292 - h});
        c.Fill(Mix(Rgb(170, 96, 80), kParkHaze, 0.35));
        x += w + rng.Range(-6, 4);
    }
    ClockTower(c, 598, 292, 0.72, Mix(Rgb(170, 150, 140), kParkHaze, 0.3), kParkHaze, 4);
    // A church spire farther left.
    Polygon(c, {372, 292, 372, 210, 380, 160, 388, 210, 388, 292});
    c.Fill(far.Lighter(0.05));
}

void Bandstand(Canvas& c, double cx, double base, double s, double haze) {
    cairo_t* cr = c.cr();
    auto h = [&](const Colour& col) { return Mix(col, kParkHaze, haze); };
    const double w = 120 * s, postH = 46 * s, roofH = 40 * s;
    // Shadow under the roof on the floor, then the floor.
    c.RoundRect(cx - w / 2 - 6 * s, base - 12 * s, w + 12 * s, 14 * s, 3);
    c.Fill(h(Rgb(226, 214, 190)));
    c.RoundRect(cx - w / 2 - 6 * s, base - 4 * s, w + 12 * s, 6 * s, 2);
    c.Fill(h(Rgb(170, 150, 126)));
    cairo_rectangle(cr, cx - w / 2, base - 12 * s - postH, w, postH);
    c.Fill(h(Rgb(70, 90, 80)).WithAlpha(0.55));
    for (int i = 0; i < 6; ++i) {
        double px = cx - w / 2 + 4 * s + i * (w - 8 * s) / 5;
        c.RoundRect(px - 2 * s, base - 12 * s - postH, 4 * s, postH, 1);
        c.Fill(h(Rgb(244, 238, 222)));
    }
    // The railing.
    cairo_move_to(cr, cx - w / 2, base - 24 * s);
    cairo_line_to(cr, cx + w / 2, base - 24 * s);
    c.Stroke(h(Rgb(244, 238, 222)), 2 * s);
    // The roof: a green cone with a cream trim, lit from the left.
    const double ry = base - 12 * s - postH;
    Polygon(c, {cx - w / 2 - 14 * s, ry, cx, ry - roofH, cx + w / 2 + 14 * s, ry});
    FillLinear(c, cx - w / 2, 0, cx + w / 2, 0,
               {{0, h(Rgb(104, 170, 140))}, {0.4, h(Rgb(70, 142, 120))}, {1, h(Rgb(46, 104, 92))}});
    c.RoundRect(cx - w / 2 - 14 * s, ry - 2 * s, w + 28 * s, 6 * s, 2);
    c.Fill(h(Rgb(240, 230, 206)));
    c.RoundRect(cx - 2 * s, ry - roofH - 12 * s, 4 * s, 14 * s, 1);
    c.Fill(h(Honey.Darker(0.1)));
    // Bunting from the eaves.
    const Colour flags[] = {Terracotta, Cream, Teal, Honey};
    for (int side = -1; side <= 1; side += 2) {
        double x0 = cx + side * (w / 2 + 12 * s), y0 = ry + 2 * s;
        for (int k = 0; k < 5; ++k) {
            double t = (k + 0.5) / 5;
            double fx = x0 + side * 40 * s * t, fy = y0 + 22 * s * std::sin(t * M_PI) * 0.8 + t * 20 * s;
            Polygon(c, {fx - 3 * s, fy, fx + 3 * s, fy, fx, fy + 7 * s});
            c.Fill(h(flags[k % 4]));
        }
    }
}

void Heron(Canvas& c, double x, double feet) {
    cairo_t* cr = c.cr();
    const Colour grey = Rgb(150, 160, 172), dark = Rgb(86, 94, 108);
    cairo_move_to(cr, x, feet);
    cairo_line_to(cr, x + 2, feet - 22);
    c.Stroke(Rgb(160, 140, 100), 1.6);
    c.Ellipse(x + 2, feet - 30, 11, 8);
    c.Fill(grey);
    Polygon(c, {x - 6, feet - 28, x - 18, feet - 20, x - 6, feet - 33});
    c.Fill(dark);
    cairo_move_to(cr, x + 8, feet - 34);
    cairo_curve_to(cr, x + 14, feet - 44, x + 4, feet - 50, x + 9, feet - 58);
    c.Stroke(grey, 3);
    c.Ellipse(x + 10, feet - 60, 4, 3.5);
    c.Fill(grey.Lighter(0.2));
    Polygon(c, {x + 13, feet - 61, x + 24, feet - 58, x + 13, feet - 58.5});
    c.Fill(Honey.Darker(0.1));
    cairo_move_to(cr, x + 8, feet - 62);
    cairo_line_to(cr, x + 1, feet - 60);
    c.Stroke(dark, 1.2);
}

void Duck(Canvas& c, double x, double y, double s, bool drake, bool left) {
    cairo_t* cr = c.cr();
    double d = left ? -1 : 1;
    // The wake first: two pale lines opening behind.
    cairo_move_to(cr, x - d * 6 * s, y + 2 * s);
    cairo_line_to(cr, x - d * 30 * s, y - 2 * s);
    cairo_move_to(cr, x - d * 6 * s, y + 4 * s);
    cairo_line_to(cr, x - d * 30 * s, y + 9 * s);
    c.Stroke(Rgb(236, 244, 246, 0.6), 1.2);
    c.Ellipse(x, y, 11 * s, 5 * s);
    c.Fill(drake ? Rgb(150, 128, 110) : Rgb(150, 116, 80));
    c.Ellipse(x + d * 2 * s, y - 2 * s, 7 * s, 2.5 * s);
    c.Fill(drake ? Rgb(190, 180, 170) : Rgb(180, 146, 104));
    c.Ellipse(x + d * 9 * s, y - 7 * s, 4 * s, 4 * s);
    c.Fill(drake ? Rgb(40, 110, 70) : Rgb(130, 100, 70));
    Polygon(c, {x + d * 12 * s, y - 8 * s, x + d * 17 * s, y - 6.5 * s, x + d * 12 * s, y - 5.5 * s});
    c.Fill(Honey);
    cairo_move_to(cr, x - d * 8 * s, y - 2 * s);
    cairo_line_to(cr, x - d * 12 * s, y - 5 * s);
    c.Stroke(drake ? Rgb(60, 60, 70) : Rgb(110, 80, 56), 1.5 * s);
}

void MarketStall(Canvas& c, double x, double base, double w, const Colour& stripe, const std::string& sign) {
    cairo_t* cr = c.cr();
    GlowEllipse(c, x + w / 2 - 10, base + 2, w * 0.65, 9, Rgb(40, 60, 30, 0.45));
    // Table with its cloth and goods, then the posts and the striped awning.
    c.RoundRect(x + 4, base - 34, w - 8, 34, 2);
    c.Fill(Rgb(236, 226, 204));
    cairo_rectangle(cr, x + 4, base - 34, w - 8, 8);
    c.Fill(Rgb(250, 244, 230));
    Rng rng(StableHash(sign));
    for (double gx = x + 10; gx < x + w - 18; gx += rng.Range(10, 16)) {
        c.RoundRect(gx, base - 46, rng.Range(7, 12), rng.Range(10, 13), 2);
        c.Fill(std::vector<Colour>{Terracotta, Honey, Teal, Rose, Sage}[rng.Next() % 5]);
    }
    for (double px : {x + 2, x + w - 6}) {
        cairo_rectangle(cr, px, base - 86, 4, 86);
        c.Fill(Rgb(120, 90, 60));
    }
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        double sx = x - 6 + i * (w + 12) / stripes, sw = (w + 12) / stripes;
        Polygon(c, {sx + 4, base - 100, sx + sw + 4, base - 100, sx + sw, base - 80, sx, base - 80});
        c.Fill(i % 2 ? Rgb(250, 244, 230) : stripe);
        c.Ellipse(sx + sw / 2, base - 80, sw / 2, 5);
        c.Fill(i % 2 ? Rgb(240, 232, 214) : stripe.Darker(0.1));
    }
    if (!sign.empty()) {
        c.RoundRect(x + w / 2 - 32, base - 76, 64, 16, 3);
        c.Fill(Rgb(70, 56, 44));
        c.Text(sign, x + w / 2, base - 68, 10, Cream, 1, Face::Menu);
    }
}

}  // namespace

void PaintPark(Canvas& c) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash("park"));
    ParkSky(c);
    // Hazy hills, the town and the far tree line, each layer a little clearer than the last.
    cairo_move_to(cr, 0, 300);
    for (double x = 0; x <= 800; x += 40) cairo_line_to(cr, x, 262 + 14 * std::sin(x / 90.0) + 6 * std::sin(x / 23.0));
    cairo_line_to(cr, 800, 320);
    cairo_line_to(cr, 0, 320);
    cairo_close_path(cr);
    c.Fill(Mix(Rgb(120, 150, 150), kParkHaze, 0.55));
    ParkTown(c);
    // The far tree line: a back row in haze, a front row clearer, poplars among them.
    for (double x = -20; x < 820; x += rng.Range(40, 60)) {
        double r = rng.Range(30, 46);
        Crown(c, x, 290 - r * 0.7, r, Mix(Rgb(86, 124, 86), kParkHaze, 0.3), rng, 0.0);
    }
    for (double x : {250.0, 452.0, 640.0}) {
        c.Ellipse(x, 236, 13, 56);
        c.Fill(Mix(Rgb(70, 110, 70), kParkHaze, 0.25));
        c.Ellipse(x + 4, 230, 7, 46);
        c.Fill(Mix(Rgb(110, 150, 90), kParkHaze, 0.25));
    }
    for (double x = 0; x < 820; x += rng.Range(46, 70)) {
        double r = rng.Range(24, 36);
        Crown(c, x, 302 - r * 0.5, r, Rgb(66, 108, 58), rng, 0.0);
    }
    // The far lawn, and the bandstand on it.
    cairo_rectangle(cr, 0, 296, 800, 20);
    FillLinear(c, 0, 296, 0, 316, {{0, Rgb(150, 184, 110)}, {1, Rgb(128, 168, 92)}});
    Bandstand(c, 330, 312, 1.0, 0.12);
    // A willow leaning over the water at the left.
    Willow(c, 120, 316, 150, rng);

    // The duck pond, with the sky and the far bank in it.
    cairo_move_to(cr, 0, 312);
    cairo_line_to(cr, 660, 312);
    cairo_curve_to(cr, 720, 330, 700, 392, 620, 410);
    cairo_curve_to(cr, 480, 440, 220, 438, 0, 420);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillLinear(c, 0, 312, 0, 440, {{0, Rgb(84, 122, 112)}, {0.25, Rgb(120, 160, 170)}, {1, Rgb(168, 204, 220)}});
    SoftLayer(c, 3, 0.35, [&](Canvas& r) {
        // Reflections: the bandstand and the trees, upside down and broken by ripples.
        cairo_save(r.cr());
        cairo_translate(r.cr(), 0, 624);
        cairo_scale(r.cr(), 1, -1);
        Bandstand(r, 330, 312, 1.0, 0.0);
        cairo_restore(r.cr());
    });
    for (int i = 0; i < 70; ++i) {
        double y = rng.Range(318, 430), x = rng.Range(0, 700), len = rng.Range(10, 40) * (y - 300) / 100;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        c.Stroke(Rgb(236, 246, 250, rng.Range(0.2, 0.5)), 1.2);
    }
    // The sun's glitter on the water.
    for (int i = 0; i < 26; ++i) {
        double x = rng.Range(40, 220), y = rng.Range(322, 400);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(4, 12), y);
        c.Stroke(Rgb(255, 248, 220, 0.8), 1.5);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The island with its reeds, and the heron that owns it.
    c.Ellipse(540, 344, 62, 12);
    c.Fill(Rgb(116, 140, 80));
    c.Ellipse(540, 348, 62, 8);
    c.Fill(Rgb(96, 110, 70));
    for (int i = 0; i < 26; ++i) {
        double x = 488 + i * 4 + rng.Range(-1, 1);
        cairo_move_to(cr, x, 346);
        cairo_line_to(cr, x + rng.Range(-3, 3), 346 - rng.Range(10, 24));
        c.Stroke(Rgb(110, 130, 70).Darker(rng.Range(0, 0.2)), 1.5);
    }
    Heron(c, 566, 342);
    const double ducks[][4] = {
        {180, 372, 1.0, 1}, {236, 392, 1.1, 0}, {300, 360, 0.8, 1}, {420, 402, 1.2, 0}, {630, 378, 0.9, 1}};
    for (const auto& d : ducks) Duck(c, d[0], d[1], d[2], int(d[0]) % 3 != 0, d[3] != 0);

    // The near lawn, lit from the left.
    cairo_move_to(cr, 0, 420);
    cairo_curve_to(cr, 220, 438, 480, 440, 620, 410);
    cairo_curve_to(cr, 700, 392, 720, 330, 660, 312);
    cairo_line_to(cr, 800, 312);
    cairo_line_to(cr, 800, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    FillLinear(c, 800, 600, 0, 320, {{0, Rgb(86, 130, 62)}, {0.6, Rgb(124, 168, 84)}, {1, Rgb(160, 196, 110)}});
    // Mown stripes, wider toward us, and the sunlit side of the lawn.
    for (int i = 0; i < 7; ++i) {
        double y0 = 440 + i * i * 3.6 + i * 6, y1 = 440 + (i + 1) * (i + 1) * 3.6 + (i + 1) * 6;
        if (i % 2) continue;
        Polygon(c, {0, y0 + 10, 800, y0 - 40, 800, y1 - 40, 0, y1 + 10});
        c.Fill(Rgb(255, 255, 220, 0.06));
    }
    GlowEllipse(c, 180, 470, 260, 70, Rgb(255, 246, 190, 0.16));
    // The water's edge.
    cairo_move_to(cr, 0, 421);
    cairo_curve_to(cr, 220, 439, 480, 441, 620, 411);
    cairo_curve_to(cr, 700, 393, 720, 331, 660, 313);
    c.Stroke(Rgb(70, 96, 60, 0.6), 3);
    // The market on the lawn beyond the pond (Saturdays, and the stalls stay up).
    Crown(c, 760, 250, 70, Rgb(80, 124, 70), rng, 0.0);
    Crown(c, 690, 280, 46, Rgb(92, 136, 76), rng, 0.0);
    cairo_rectangle(cr, 752, 300, 14, 90);
    c.Fill(Rgb(100, 76, 56));
    MarketStall(c, 652, 404, 74, Terracotta, "HATS $2");
    MarketStall(c, 734, 416, 80, Teal, "");
    // The Loop: a sandy path sweeping round the pond from the front.
    cairo_move_to(cr, -40, 600);
    cairo_curve_to(cr, 160, 520, 420, 480, 800, 452);
    cairo_line_to(cr, 800, 478);
    cairo_curve_to(cr, 460, 520, 260, 560, 200, 600);
    cairo_close_path(cr);
    FillLinear(c, 0, 600, 800, 452, {{0, Rgb(214, 190, 148)}, {1, Rgb(236, 220, 184)}});
    cairo_move_to(cr, -40, 600);
    cairo_curve_to(cr, 160, 520, 420, 480, 800, 452);
    c.Stroke(Rgb(150, 130, 96, 0.5), 2);
    for (int i = 0; i < 120; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(440, 600);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(-2, 2), y - rng.Range(4, 9));
        c.Stroke(Rgb(70, 110, 50, 0.35), 1.2);
    }
    // Pigeons on the path.
    for (double px : {470.0, 500.0, 540.0}) {
        c.Ellipse(px, 500 - (px - 470) * 0.12, 6, 4);
        c.Fill(Rgb(130, 130, 140));
        c.Ellipse(px + 5, 496 - (px - 470) * 0.12, 3, 3);
        c.Fill(Rgb(110, 112, 126));
    }

    // Long morning shadows fall to the lower right, away from the sun.
    SoftLayer(c, 4, 0.35, [&](Canvas& l) {
        Polygon(l, {lamps::LeftX - 6, 560, lamps::LeftX + 6, 560, lamps::LeftX + 170, 600, lamps::LeftX + 150, 600});
        l.Fill(Rgb(40, 30, 60));
        Polygon(l, {128, 540, 298, 540, 356, 566, 176, 566});
        l.Fill(Rgb(40, 30, 60));
        l.Ellipse(780, 410, 90, 12);
        l.Fill(Rgb(40, 30, 60));
    });
    // A flowerbed by the path's edge in the front corner.
    for (int i = 0; i < 60; ++i) {
        double fx = rng.Range(0, 120), fy = 584 + rng.Range(-10, 14);
        c.Ellipse(fx, fy, 4, 3.5);
        c.Fill(std::vector<Colour>{Rose, Honey.Lighter(0.2), Terracotta.Lighter(0.1), Cream}[rng.Next() % 4]);
    }
    // Foreground: Tobias's iron bench by the left lamp, and a signpost.
    IronBench(c, 128, 520, 170);
    LampPost(c, lamps::LeftX, lamps::LeftY, 560, 1.0);
    Signpost(c, 44, 560, "THE LOOP", "MILLPOND PARK");
    LampPost(c, lamps::RightX, lamps::RightY, 600, 1.2);
    Grain(c, 0.035, StableHash("park grain"));
}

}  // namespace assetgen
