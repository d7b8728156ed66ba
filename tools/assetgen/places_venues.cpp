// The three venues of the story: Millpond Park, the Corn Exchange Library and the Quillmere
// Museum. One picture each serves day and night (the night overlay darkens it and lights the
// lamps hung at the shared lamp places), so each is painted in daylight with its light source
// outside the text column.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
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
    FillLinear(c, cx - w / 2, 0, cx + w / 2, 0, {{0, h(Rgb(104, 170, 140))}, {0.4, h(Rgb(70, 142, 120))}, {1, h(Rgb(46, 104, 92))}});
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
    const double ducks[][4] = {{180, 372, 1.0, 1}, {236, 392, 1.1, 0}, {300, 360, 0.8, 1}, {420, 402, 1.2, 0}, {630, 378, 0.9, 1}};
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

// --------------------------------------------------------------------------------- library

namespace {

// One run of shelves on a side wall from depth z0 to z1, filled with books, rows of shelves from
// the floor to height `top`.
void WallShelves(Canvas& c, const Room& room, double lateral, double z0, double z1, double top, int rows, Rng& rng) {
    const Colour wood = Rgb(124, 78, 46), woodLit = Rgb(168, 112, 70);
    Polygon(c, {room.X(lateral, z0), room.Y(0, z0), room.X(lateral, z0), room.Y(top, z0), room.X(lateral, z1),
                room.Y(top, z1), room.X(lateral, z1), room.Y(0, z1)});
    c.Fill(Rgb(70, 44, 30));
    const Colour spines[] = {Rgb(150, 60, 50), Rgb(50, 100, 110), Rgb(96, 120, 70), Rgb(190, 140, 60),
                             Rgb(110, 70, 100), Rgb(170, 110, 90), Rgb(60, 70, 110), Rgb(200, 180, 140)};
    for (int row = 0; row < rows; ++row) {
        double h0 = top * row / rows + 0.012, h1 = top * (row + 1) / rows - 0.03;
        double z = z0;
        while (z < z1) {
            double dz = rng.Range(0.02, 0.04) * z;
            double bh = h0 + (h1 - h0) * rng.Range(0.7, 0.98);
            double xa = room.X(lateral, z), xb = room.X(lateral, std::min(z + dz * 0.85, z1));
            Colour col = spines[rng.Next() % 8].Darker(rng.Range(0, 0.25));
            Polygon(c, {xa, room.Y(h0, z), xa, room.Y(bh, z), xb, room.Y(bh, z + dz * 0.85), xb, room.Y(h0, z + dz * 0.85)});
            c.Fill(col);
            z += dz;
        }
        // The shelf board under the row, its front edge lit.
        Polygon(c, {room.X(lateral, z0), room.Y(h0, z0), room.X(lateral, z1), room.Y(h0, z1), room.X(lateral, z1),
                    room.Y(h0 - 0.012, z1), room.X(lateral, z0), room.Y(h0 - 0.012, z0)});
        c.Fill(woodLit);
    }
    Polygon(c, {room.X(lateral, z0), room.Y(top, z0), room.X(lateral, z1), room.Y(top, z1), room.X(lateral, z1),
                room.Y(top + 0.025, z1), room.X(lateral, z0), room.Y(top + 0.025, z0)});
    c.Fill(wood);
    // Uprights every so often.
    for (double z = z0; z <= z1 + 1e-9; z += (z1 - z0) / std::max(1.0, std::round((z1 - z0) / 0.35))) {
        double x = room.X(lateral, z), w = 10 / z;
        Polygon(c, {x - w / 2, room.Y(0, z), x - w / 2, room.Y(top + 0.025, z), x + w / 2, room.Y(top + 0.025, z),
                    x + w / 2, room.Y(0, z)});
        c.Fill(wood);
    }
}

// A cast-iron column from the floor to the roof at a lateral place and depth.
void IronColumn(Canvas& c, const Room& room, double lateral, double z) {
    double x = room.X(lateral, z), w = 16 / z, top = room.Y(1.0, z), bottom = room.Y(0, z);
    cairo_rectangle(c.cr(), x - w / 2, top, w, bottom - top);
    FillLinear(c, x - w / 2, 0, x + w / 2, 0, {{0, Rgb(110, 130, 124)}, {0.35, Rgb(70, 88, 88)}, {1, Rgb(46, 58, 60)}});
    c.RoundRect(x - w, bottom - 14 / z, w * 2, 14 / z, 2);
    c.Fill(Rgb(52, 64, 66));
    c.RoundRect(x - w * 0.9, top, w * 1.8, 10 / z, 2);
    c.Fill(Rgb(60, 74, 76));
}

void Beanbag(Canvas& c, double x, double y, double w, const Colour& col) {
    GlowEllipse(c, x - w * 0.1, y + w * 0.28, w * 0.7, w * 0.16, Rgb(40, 24, 14, 0.5));
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - w * 0.55, y + w * 0.25);
    cairo_curve_to(cr, x - w * 0.7, y - w * 0.2, x - w * 0.2, y - w * 0.5, x + w * 0.1, y - w * 0.42);
    cairo_curve_to(cr, x + w * 0.5, y - w * 0.35, x + w * 0.65, y, x + w * 0.55, y + w * 0.25);
    cairo_close_path(cr);
    FillLinear(c, x - w * 0.6, y, x + w * 0.6, y - w * 0.3, {{0, col.Lighter(0.25)}, {0.4, col}, {1, col.Darker(0.3)}});
    c.Ellipse(x + w * 0.05, y - w * 0.12, w * 0.3, w * 0.1);
    c.Fill(col.Darker(0.25).WithAlpha(0.6));
}

}  // namespace

void PaintLibrary(Canvas& c) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash("library"));
    const Room room;
    const double left = -470, right = 330, far = 3.4;
    const Colour plaster = Rgb(226, 206, 172), plasterShade = Rgb(176, 150, 120);

    // The glass roof: panes of sky between iron ribs and trusses.
    cairo_rectangle(cr, 0, 0, 800, room.Y(1, far) + 2);
    FillLinear(c, 0, 0, 0, room.Y(1, far), {{0, Rgb(190, 216, 232)}, {1, Rgb(236, 236, 222)}});
    Glow(c, 160, 0, 260, Rgb(255, 250, 226, 0.7));
    // Side walls and the far wall, plaster above and the floor below.
    Polygon(c, {0, 0, room.X(left, far), room.Y(1, far), room.X(left, far), room.Y(0, far), 0, 600});
    FillLinear(c, 0, 0, room.X(left, far), 0, {{0, plaster.Darker(0.05)}, {1, plaster}});
    Polygon(c, {800, 0, room.X(right, far), room.Y(1, far), room.X(right, far), room.Y(0, far), 800, 600});
    FillLinear(c, 800, 0, room.X(right, far), 0, {{0, plasterShade}, {1, plaster}});
    cairo_rectangle(cr, room.X(left, far), room.Y(1, far), room.X(right, far) - room.X(left, far),
                    room.Y(0, far) - room.Y(1, far));
    c.Fill(plaster.Darker(0.04));
    // The floor: long boards running away from us, polished.
    Polygon(c, {0, 600, room.X(left, far), room.Y(0, far), room.X(right, far), room.Y(0, far), 800, 600});
    FillLinear(c, 0, room.Y(0, far), 0, 600, {{0, Rgb(170, 120, 78)}, {1, Rgb(130, 84, 50)}});
    for (double lat = left; lat <= right; lat += 36) {
        cairo_move_to(cr, room.X(lat, 1), room.Y(0, 1));
        cairo_line_to(cr, room.X(lat, far), room.Y(0, far));
    }
    c.Stroke(Rgb(90, 56, 34, 0.35), 1);

    // The reading room through a great arch in the far wall, lamps lit and green.
    double ax0 = room.X(-170, far), ax1 = room.X(110, far), ay = room.Y(0.62, far), ab = room.Y(0, far);
    cairo_move_to(cr, ax0, ab);
    cairo_line_to(cr, ax0, ay + (ax1 - ax0) / 2);
    cairo_arc(cr, (ax0 + ax1) / 2, ay + (ax1 - ax0) / 2, (ax1 - ax0) / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, ax1, ab);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillLinear(c, 0, ay, 0, ab, {{0, Rgb(120, 86, 60)}, {1, Rgb(150, 104, 66)}});
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, ax0 + i * (ax1 - ax0) / 8 + 2, ay + 8, (ax1 - ax0) / 8 - 4, ab - ay - 40);
        c.Fill(Rgb(100, 62, 40));
    }
    c.RoundRect(ax0 + 6, ab - 26, ax1 - ax0 - 12, 8, 2);
    c.Fill(Rgb(110, 70, 42));
    for (int i = 0; i < 3; ++i) {
        double lx = ax0 + (i + 0.5) * (ax1 - ax0) / 3;
        Glow(c, lx, ab - 30, 34, Rgb(255, 226, 150, 0.75));
        Polygon(c, {lx - 6, ab - 32, lx + 6, ab - 32, lx + 4, ab - 38, lx - 4, ab - 38});
        c.Fill(Rgb(60, 130, 80));
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The clock above the arch, and the old sign of the grain hall.
    double cx = (ax0 + ax1) / 2, cy = room.Y(0.9, far);
    c.Ellipse(cx, cy, 15, 15);
    c.Fill(Rgb(94, 70, 44));
    c.Ellipse(cx, cy, 12, 12);
    c.Fill(Rgb(246, 238, 216));
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 1, cy - 9);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 6, cy + 2);
    c.Stroke(Rgb(50, 40, 30), 1.4);
    c.Text("CORN EXCHANGE  1862", cx, room.Y(0.985, far) - 2, 7, Rgb(120, 90, 60), 1, Face::Menu);

    // High round windows along the walls above the shelves.
    for (double z : {1.3, 1.8, 2.4}) {
        for (double lat : {left, right}) {
            double x = room.X(lat, z), y = room.Y(0.82, z);
            c.Ellipse(x, y, 9 / z, 34 / z);
            c.Fill(Rgb(214, 232, 240));
            c.Ellipse(x, y, 9 / z, 34 / z);
            c.Stroke(Rgb(120, 100, 80), 3 / z);
        }
    }
    // Shelves: the long run on the right, the far half of the left wall; the far wall's own.
    WallShelves(c, room, right, 1.0, far, 0.62, 6, rng);
    WallShelves(c, room, left, 1.95, far, 0.62, 6, rng);
    // The roof's ironwork: ribs to the far end, trusses across.
    for (double lat = left; lat <= right + 1; lat += 100) {
        cairo_move_to(cr, room.X(lat, 1) , room.Y(1, 1));
        cairo_line_to(cr, room.X(lat, far), room.Y(1, far));
    }
    c.Stroke(Rgb(70, 84, 86), 3);
    for (double z : {1.15, 1.45, 1.9, 2.5, 3.2}) {
        double y = room.Y(1, z);
        cairo_move_to(cr, room.X(left, z), y);
        cairo_line_to(cr, room.X(right, z), y);
        c.Stroke(Rgb(70, 84, 86), 7 / z);
        // A shallow arch under each truss.
        cairo_move_to(cr, room.X(left, z), y + 40 / z);
        cairo_curve_to(cr, room.X(left * 0.5, z), y + 4 / z, room.X(right * 0.5, z), y + 4 / z, room.X(right, z),
                       y + 40 / z);
        c.Stroke(Rgb(70, 84, 86), 3 / z);
    }
    // A pigeon on a truss.
    c.Ellipse(room.X(-40, 1.45), room.Y(1, 1.45) - 5, 7, 4.5);
    c.Fill(Rgb(120, 120, 130));
    c.Ellipse(room.X(-40, 1.45) + 6, room.Y(1, 1.45) - 8, 3, 3);
    c.Fill(Rgb(100, 104, 118));
    for (double z : {1.45, 2.2, 3.0}) {
        IronColumn(c, room, left + 120, z);
        IronColumn(c, room, right - 90, z);
    }

    // Sunlight through the glass roof, slanting down to the right onto the floor.
    SoftLayer(c, 8, 0.75, [&](Canvas& l) {
        for (double z : {1.3, 1.9, 2.6}) {
            double x0 = room.X(-200, z), x1 = room.X(40, z * 0.8);
            LightBeam(l, x0 - 30 / z, x0 + 30 / z, room.Y(1, z), x1 - 90 / z, x1 + 60 / z, room.Y(0, z * 0.95),
                      Rgb(255, 244, 210, 0.55));
            GlowEllipse(l, x1 - 10 / z, room.Y(0, z * 0.95), 110 / z, 26 / z, Rgb(255, 238, 190, 0.7));
        }
    });

    // The great front door near us on the left, standing open on the street and the daylight.
    {
        const double z0 = 1.0, z1 = 1.24, top = 0.56;
        auto wallQuad = [&](double za, double zb, double h0, double h1) {
            Polygon(c, {room.X(left, za), room.Y(h0, za), room.X(left, za), room.Y(h1, za), room.X(left, zb),
                        room.Y(h1, zb), room.X(left, zb), room.Y(h0, zb)});
        };
        // Outside: the sunlit houses across the street above the top step.
        wallQuad(z0, z1, 0, top);
        FillLinear(c, 0, room.Y(top, z0), 0, room.Y(0, z0), {{0, Rgb(200, 222, 236)}, {0.35, Rgb(244, 228, 196)},
                                                             {0.7, Rgb(236, 214, 176)}, {1, Rgb(214, 204, 186)}});
        for (int i = 0; i < 3; ++i) {
            double za = z0 + 0.02 + i * 0.08, zb = za + 0.05;
            wallQuad(za, zb, top * 0.45, top * 0.62);
            c.Fill(Rgb(150, 170, 190));
        }
        for (int i = 0; i < 3; ++i) {
            double h = 0.03 + i * 0.035;
            cairo_move_to(cr, room.X(left, z0), room.Y(h, z0));
            cairo_line_to(cr, room.X(left, z1), room.Y(h, z1));
            c.Stroke(Rgb(176, 166, 150), 2.5);
        }
        Glow(c, room.X(left, 1.12), room.Y(0.2, 1.12), 80, Rgb(255, 250, 232, 0.55));
        // Stone jambs and the lintel.
        wallQuad(z1, z1 + 0.04, 0, top + 0.06);
        c.Fill(Rgb(196, 178, 148));
        wallQuad(z0, z1 + 0.04, top, top + 0.06);
        c.Fill(Rgb(186, 166, 136));
        // The open leaf, swung back flat against the wall: oak, four panels, iron studs.
        const double lz0 = z1 + 0.04, lz1 = lz0 + 0.22;
        wallQuad(lz0, lz1, 0, top - 0.01);
        FillLinear(c, room.X(left, lz0), 0, room.X(left, lz1), 0, {{0, Rgb(92, 54, 32)}, {1, Rgb(122, 74, 44)}});
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) {
                double za = lz0 + 0.02 + col * 0.1, zb = za + 0.08;
                double h0 = 0.04 + row * 0.26, h1 = h0 + 0.22;
                wallQuad(za, zb, h0, h1);
                c.Fill(Rgb(108, 64, 38));
                wallQuad(za, zb, h1 - 0.01, h1);
                c.Fill(Rgb(150, 100, 62));
            }
        for (double h : {0.1, 0.44})
            for (int k = 0; k < 5; ++k) {
                double z = lz0 + 0.02 + k * 0.045;
                c.Ellipse(room.X(left, z), room.Y(h, z), 2.2, 2.2);
                c.Fill(Rgb(50, 48, 50));
            }
        // The floor lit by the open door.
        GlowEllipse(c, room.X(left + 170, 1.12), room.Y(0, 1.12), 150, 40, Rgb(255, 248, 220, 0.5));
    }
    WallLantern(c, lamps::LeftX, lamps::LeftY, 1.2);
    WallLantern(c, lamps::RightX, lamps::RightY, 1.3);

    // Mr Pemberton's desk by the door: a long oak counter with the bell he asks you to ring once.
    {
        double z0 = 1.5, z1 = 1.9, lat0 = left, lat1 = left + 110, h = 0.2;
        Polygon(c, {room.X(lat1, z0), room.Y(0, z0), room.X(lat1, z0), room.Y(h, z0), room.X(lat1, z1),
                    room.Y(h, z1), room.X(lat1, z1), room.Y(0, z1)});
        FillLinear(c, room.X(lat1, z0), 0, room.X(lat1, z1), 0, {{0, Rgb(110, 68, 40)}, {1, Rgb(140, 92, 56)}});
        Polygon(c, {room.X(lat0, z0), room.Y(0, z0), room.X(lat0, z0), room.Y(h, z0), room.X(lat1, z0),
                    room.Y(h, z0), room.X(lat1, z0), room.Y(0, z0)});
        FillLinear(c, 0, room.Y(h, z0), 0, room.Y(0, z0), {{0, Rgb(150, 98, 58)}, {1, Rgb(100, 62, 36)}});
        Polygon(c, {room.X(lat0, z0), room.Y(h, z0), room.X(lat1, z0), room.Y(h, z0), room.X(lat1, z1),
                    room.Y(h, z1), room.X(lat0, z1), room.Y(h, z1)});
        c.Fill(Rgb(176, 124, 80));
        double bx = room.X(lat1 - 20, z0 + 0.05), by = room.Y(h, z0 + 0.05);
        c.Ellipse(bx, by - 5, 8, 6);
        c.Fill(Honey.Darker(0.05));
        c.Ellipse(bx - 2, by - 7, 3, 2);
        c.Fill(Rgb(255, 240, 200));
        c.RoundRect(bx - 10, by - 1, 20, 3, 1);
        c.Fill(Rgb(90, 60, 40));
        // His green-shaded lamp and a stack of books to be shelved.
        double gx = room.X(lat0 + 50, z1 - 0.1), gy = room.Y(h, z1 - 0.1);
        Polygon(c, {gx - 14, gy - 22, gx + 14, gy - 22, gx + 10, gy - 30, gx - 10, gy - 30});
        c.Fill(Rgb(50, 120, 80));
        cairo_rectangle(cr, gx - 1.5, gy - 22, 3, 22);
        c.Fill(Honey.Darker(0.2));
        for (int i = 0; i < 4; ++i) {
            c.RoundRect(room.X(lat0 + 70, z0 + 0.1) - 12, room.Y(h, z0 + 0.1) - 6 - i * 6, 26, 6, 1);
            c.Fill(std::vector<Colour>{Teal, Terracotta, Sage, Plum}[i]);
        }
        c.RoundRect(room.X(lat1, z0) - 38, room.Y(h, z0) + 12, 52, 18, 2);
        c.Fill(Rgb(236, 228, 206));
        c.Text("RING ONCE", room.X(lat1, z0) - 12, room.Y(h, z0) + 21, 8.5, Rgb(70, 50, 36), 1, Face::Menu);
    }

    // The comic corner, near us on the right: beanbags, comics face out, the trolley, the sign.
    {
        double z0 = 1.02, z1 = 1.5;
        Polygon(c, {room.X(right, z0), room.Y(0, z0), room.X(right, z0), room.Y(0.16, z0), room.X(right, z1),
                    room.Y(0.16, z1), room.X(right, z1), room.Y(0, z1)});
        c.Fill(Rgb(200, 90, 60));
        for (int i = 0; i < 7; ++i) {
            double z = z0 + (i + 0.2) * (z1 - z0) / 7, zb = z + (z1 - z0) / 7 * 0.7;
            Polygon(c, {room.X(right, z), room.Y(0.05, z), room.X(right, z), room.Y(0.15, z), room.X(right, zb),
                        room.Y(0.15, zb), room.X(right, zb), room.Y(0.05, zb)});
            c.Fill(std::vector<Colour>{Honey, Teal.Lighter(0.2), Rose, Sage.Lighter(0.1), Cream, Plum.Lighter(0.2), Sky}[i]);
        }
        // The hand-painted sign hangs from the shelf top.
        double sx = room.X(right, 1.3), sy = room.Y(0.45, 1.3);
        cairo_move_to(cr, sx - 40, sy - 26);
        cairo_line_to(cr, sx - 30, sy - 10);
        cairo_move_to(cr, sx + 30, sy - 26);
        cairo_line_to(cr, sx + 20, sy - 10);
        c.Stroke(Rgb(80, 60, 40), 1.5);
        cairo_save(cr);
        cairo_translate(cr, sx - 5, sy);
        cairo_rotate(cr, -0.06);
        c.RoundRect(-52, -12, 104, 26, 4);
        c.Fill(Rgb(250, 220, 90));
        c.RoundRect(-52, -12, 104, 26, 4);
        c.Stroke(Rgb(200, 70, 50), 2.5);
        c.Text("COMIC CORNER", 0, 1, 12, Rgb(150, 40, 40), 1, Face::Menu);
        cairo_restore(cr);
        Beanbag(c, 640, 548, 96, Rgb(200, 70, 60));
        Beanbag(c, 742, 500, 80, Rgb(50, 130, 140));
        // The trolley of returns.
        double tx = 560, ty = 470;
        GlowEllipse(c, tx + 20, ty + 62, 56, 8, Rgb(40, 24, 14, 0.45));
        c.RoundRect(tx, ty, 70, 8, 2);
        c.Fill(Rgb(90, 90, 96));
        c.RoundRect(tx, ty + 36, 70, 6, 2);
        c.Fill(Rgb(90, 90, 96));
        for (int i = 0; i < 8; ++i) BookSpine(c, tx + 4 + i * 8, ty - 24 + (i % 3) * 2, 7, 24 - (i % 3) * 2,
                                              std::vector<Colour>{Terracotta, Teal, Honey, Plum}[i % 4], rng);
        for (double wx : {tx + 6, tx + 62}) {
            c.Ellipse(wx, ty + 58, 5, 5);
            c.Fill(Rgb(50, 50, 56));
        }
        cairo_move_to(cr, tx + 4, ty + 8);
        cairo_line_to(cr, tx + 6, ty + 54);
        cairo_move_to(cr, tx + 66, ty + 8);
        cairo_line_to(cr, tx + 62, ty + 54);
        c.Stroke(Rgb(90, 90, 96), 3);
    }
    // A rug runs down the middle to the reading room.
    Polygon(c, {room.X(-200, 1.25), room.Y(0, 1.25), room.X(-40, far), room.Y(0, far), room.X(20, far),
                room.Y(0, far), room.X(130, 1.25), room.Y(0, 1.25)});
    FillLinear(c, 0, room.Y(0, far), 0, room.Y(0, 1.25), {{0, Rgb(120, 50, 46, 0.7)}, {1, Rgb(150, 60, 50, 0.85)}});
    Grain(c, 0.03, StableHash("library grain"));
}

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
    FillLinear(c, cx - fw / 2, cy - fh / 2, cx + fw / 2, cy + fh / 2, {{0, Rgb(150, 110, 40)}, {0.5, Rgb(226, 186, 96)}, {1, Rgb(140, 100, 36)}});
    const double ix = cx - fw / 2 + b, iy = cy - fh / 2 + b, iw = fw - 2 * b, ih = fh - 2 * b;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    switch (kind % 5) {
        case 0:  // a sea at evening
            cairo_rectangle(cr, ix, iy, iw, ih);
            FillLinear(c, 0, iy, 0, iy + ih, {{0, Rgb(240, 170, 110)}, {0.55, Rgb(250, 214, 160)}, {0.56, Rgb(60, 100, 130)}, {1, Rgb(40, 70, 96)}});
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
                cairo_curve_to(cr, ix + iw * 0.3, iy + ih * (0.5 + 0.1 * i), ix + iw * 0.6, iy + ih * (0.7 + 0.1 * i), ix + iw, iy + ih * (0.58 + 0.1 * i));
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
        cairo_curve_to(cr, x + side * 62 * s, feet - 190 * s, x + side * 70 * s, feet - 220 * s, x + side * 64 * s, feet - 250 * s);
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
    FillLinear(c, x - w / 2, 0, x + w / 2, 0, {{0, Rgb(238, 232, 220)}, {0.3, Rgb(222, 214, 198)}, {1, Rgb(170, 160, 146)}});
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
            double y0 = ringY(x), y1 = ring ? WallTop(x) - 26 - (ring - 1) * 36 * (1 + (ring - 1) * 0.25) * Nearness(x) * 0.55 : WallTop(x) - 6;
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
        Polygon(c, {x - pw / 2, WallTop(x) + 8, x + pw / 2, WallTop(x) + 8, x + pw / 2, WallFoot(x), x - pw / 2, WallFoot(x)});
        FillLinear(c, x - pw / 2, 0, x + pw / 2, 0, {{0, Rgb(240, 234, 220)}, {1, Rgb(200, 190, 170)}});
        x += 150 / k;
    }
    // Paintings between the pilasters, hung at eye height.
    const double spots[][5] = {{338, 0.5, 56, 42, 0}, {408, 0.55, 36, 50, 1}, {530, 0.5, 60, 40, 2}, {636, 0.52, 40, 54, 3}, {100, 0.5, 40, 56, 4}};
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
        c.Text("LANTERN ROOM", 469, top - 6, 6.5, Rgb(244, 234, 210), 1, Face::Menu);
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
        for (double a = 0; a < 4 * M_PI; a += 0.3) cairo_line_to(cr, x + 45 + std::cos(a) * a * 1.2, y + 26 + std::sin(a) * a * 1.05);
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
    c.RoundRect(190, 452, 50, 14, 2);
    c.Fill(Rgb(150, 112, 56));
    c.Text("GREGORY", 215, 459, 7.5, Rgb(250, 238, 210), 1, Face::Menu);
    WallLantern(c, lamps::LeftX, lamps::LeftY, 1.3);

    // The glass doors near us on the right, standing open onto the steps and the square.
    {
        double x0 = 700, x1 = 800, top = 40, foot = 560;
        cairo_rectangle(cr, x0, top, x1 - x0, foot - top);
        FillLinear(c, 0, top, 0, foot, {{0, Rgb(196, 220, 236)}, {0.55, Rgb(240, 232, 212)}, {0.7, Rgb(206, 200, 186)}, {1, Rgb(186, 178, 164)}});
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

const Canvas& PaintedPlace(const std::string& place) {
    static std::map<std::string, std::unique_ptr<Canvas>> painted;
    auto& slot = painted[place];
    if (!slot) {
        slot = std::make_unique<Canvas>(800, 600);
        if (place == "park") PaintPark(*slot);
        else if (place == "library") PaintLibrary(*slot);
        else if (place == "museum") PaintMuseum(*slot);
        else PaintStudio(*slot);
    }
    return *slot;
}

// -------------------------------------------------------------------------------- overlays

namespace {

// The reading panel both overlays lay over the text column: its edges are soft, so the place
// shows full strength around the words and dimmed beneath them. It is darker at the top, where
// the places keep their sky, roof and dome.
void ReadingPanel(Canvas& c, const Colour& top, const Colour& bottom) {
    SoftLayer(c, 14, 1.0, [&](Canvas& l) {
        l.RoundRect(textcolumn::Left - 26, textcolumn::Top - 24, textcolumn::Right - textcolumn::Left + 52,
                    textcolumn::Bottom - textcolumn::Top + 48, 30);
        FillLinear(l, 0, textcolumn::Top, 0, textcolumn::Bottom, {{0, top}, {0.45, Mix(top, bottom, 0.6)}, {1, bottom}});
    });
}

}  // namespace

void PaintStoryOverlay(Canvas& c, bool night) {
    cairo_t* cr = c.cr();
    if (!night) {
        ReadingPanel(c, Rgb(26, 20, 24, 0.63), Rgb(26, 20, 24, 0.6));
        return;
    }
    // Night: the whole place darkens and the two lamps burn, each with its pool of light on the
    // ground below; then the panel darkens the words' column again, lamplight and all, so the
    // text keeps its contrast next to a lamp.
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillLinear(c, 0, 0, 0, 600, {{0, Rgb(6, 10, 42, 0.76)}, {0.5, Rgb(8, 10, 36, 0.72)}, {1, Rgb(6, 6, 24, 0.78)}});
    const struct { double x, y, floorX, floorY; } lights[] = {
        {lamps::LeftX, lamps::LeftY, lamps::LeftX + 40, 540},
        {lamps::RightX, lamps::RightY, lamps::RightX - 30, 575},
    };
    for (const auto& l : lights) {
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        Glow(c, l.x, l.y + 30, 170, Rgb(0, 0, 0, 0.5));
        GlowEllipse(c, l.floorX, l.floorY, 150, 40, Rgb(0, 0, 0, 0.45));
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Glow(c, l.x, l.y + 20, 150, Rgb(255, 170, 90, 0.30));
        GlowEllipse(c, l.floorX, l.floorY, 140, 34, Rgb(255, 186, 110, 0.28));
        Glow(c, l.x, l.y, 42, Rgb(255, 214, 140, 0.6));
        Glow(c, l.x, l.y, 16, Rgb(255, 246, 206, 0.95));
    }
    ReadingPanel(c, Rgb(8, 10, 30, 0.58), Rgb(8, 10, 26, 0.5));
}

}  // namespace assetgen
