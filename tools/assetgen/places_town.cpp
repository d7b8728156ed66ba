// Quillmere seen whole: the canal quay by day and by night behind the itinerary, and the
// seafront of Tidewater Road on the title and loading screens.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "paint.h"
#include "people.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

using namespace palette;

namespace {

struct SkyColours {
    Colour top, horizon;
};

// A row of tall narrow houses standing on `ground`, gables against the sky; windows lit at night.
void HouseRow(Canvas& c, double ground, double minH, double maxH, double scale, bool night, double haze,
              const Colour& hazeColour, Rng& rng, bool shops) {
    cairo_t* cr = c.cr();
    const Colour fronts[] = {Rgb(206, 110, 80),  Rgb(236, 214, 170), Rgb(90, 146, 150), Rgb(226, 176, 90),
                             Rgb(214, 140, 140), Rgb(160, 170, 120), Rgb(240, 232, 214)};
    double x = -20 * scale;
    int n = 0;
    while (x < 820) {
        const double w = rng.Range(62, 92) * scale, h = rng.Range(minH, maxH) * scale;
        Colour front = fronts[rng.Next() % 7];
        if (night) front = Mix(front.Darker(0.55), Rgb(40, 44, 80), 0.35);
        front = Mix(front, hazeColour, haze);
        const double top = ground - h;
        // The body, shaded on its right (the light comes from the left), and its gable roof.
        cairo_rectangle(cr, x, top, w, h);
        FillLinear(c, x, 0, x + w, 0, {{0, front.Lighter(0.06)}, {0.75, front}, {1, front.Darker(0.14)}});
        const Colour roof = Mix(night ? Rgb(50, 40, 56) : Rgb(120, 70, 60), hazeColour, haze);
        const bool gable = rng.Uniform() < 0.6;
        if (gable)
            Polygon(c, {x - 3 * scale, top + 1, x + w / 2, top - w * 0.45, x + w + 3 * scale, top + 1});
        else {
            cairo_rectangle(cr, x - 3 * scale, top - 10 * scale, w + 6 * scale, 12 * scale);
        }
        c.Fill(roof);
        // A chimney.
        if (rng.Uniform() < 0.5) {
            cairo_rectangle(cr, x + w * 0.7, top - w * (gable ? 0.3 : 0.0) - 18 * scale, 9 * scale, 20 * scale);
            c.Fill(roof.Lighter(0.1));
        }
        // Windows in rows; at night most are lit, a few dark.
        const double ww = 12 * scale, wh = 18 * scale;
        for (double wy = top + 16 * scale; wy < ground - 44 * scale; wy += 34 * scale) {
            for (double wx = x + 12 * scale; wx + ww < x + w - 8 * scale; wx += 26 * scale) {
                const bool lit = night && rng.Uniform() < 0.7;
                if (lit) Glow(c, wx + ww / 2, wy + wh / 2, 20 * scale, Rgb(255, 200, 110, 0.35 * (1 - haze)));
                c.RoundRect(wx, wy, ww, wh, 2);
                c.Fill(lit ? Mix(Rgb(255, 220, 140), hazeColour, haze * 0.5)
                           : Mix(night ? Rgb(40, 46, 80) : Rgb(150, 186, 210), hazeColour, haze));
                c.RoundRect(wx, wy, ww, wh, 2);
                c.Stroke(Mix(night ? Rgb(80, 80, 100) : Rgb(246, 240, 228), hazeColour, haze), 1.5 * scale);
            }
        }
        // A door, or on the quay a shop front.
        if (shops && n % 3 == 1) {
            cairo_rectangle(cr, x + 6 * scale, ground - 40 * scale, w - 12 * scale, 40 * scale);
            c.Fill(night ? Rgb(255, 210, 130) : Rgb(200, 220, 230));
            for (int k = 0; k < 5; ++k) {
                double sx = x + 2 * scale + k * (w - 4 * scale) / 5;
                Polygon(c, {sx, ground - 48 * scale, sx + (w - 4 * scale) / 5, ground - 48 * scale,
                            sx + (w - 4 * scale) / 5 + 2, ground - 38 * scale, sx + 2, ground - 38 * scale});
                c.Fill(k % 2 ? Rgb(246, 238, 222) : Mix(Terracotta, Rgb(40, 40, 80), night ? 0.5 : 0));
            }
        } else {
            c.RoundRect(x + w / 2 - 8 * scale, ground - 30 * scale, 16 * scale, 30 * scale, 2);
            c.Fill(Mix(night ? Rgb(40, 30, 40) : Rgb(90, 60, 50), hazeColour, haze));
        }
        x += w;
        ++n;
    }
}

// A narrowboat moored along the quay.
void Narrowboat(Canvas& c, double x, double water, double w, bool night) {
    cairo_t* cr = c.cr();
    Polygon(c, {x, water - 10, x + w, water - 10, x + w - 14, water + 6, x + 10, water + 6});
    c.Fill(night ? Rgb(30, 50, 50) : Rgb(40, 90, 80));
    cairo_rectangle(cr, x + 20, water - 30, w - 50, 20);
    c.Fill(night ? Rgb(90, 40, 40) : Rgb(170, 60, 50));
    for (double wx = x + 28; wx < x + w - 40; wx += 22) {
        c.Ellipse(wx, water - 20, 4, 4);
        c.Fill(night ? Rgb(255, 214, 140) : Rgb(246, 236, 210));
    }
    cairo_rectangle(cr, x + 20, water - 32, w - 50, 3);
    c.Fill(night ? Rgb(120, 100, 60) : Honey);
}

}  // namespace

void PaintTown(Canvas& c, bool night) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash("town"));  // the same houses by day and by night
    const SkyColours sky =
        night ? SkyColours{Rgb(18, 22, 56), Rgb(70, 70, 120)} : SkyColours{Rgb(110, 164, 214), Rgb(240, 228, 200)};
    const double quay = 388, water = 406;
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillLinear(c, 0, 0, 0, quay, {{0, sky.top}, {1, sky.horizon}});
    if (night) {
        Rng stars(9);
        for (int i = 0; i < 90; ++i) {
            c.Ellipse(stars.Range(0, 800), stars.Range(0, 230), 1.1, 1.1);
            c.Fill(Rgb(250, 246, 220, stars.Range(0.4, 0.9)));
        }
        Glow(c, 110, 70, 90, Rgb(210, 220, 255, 0.35));
        c.Ellipse(110, 70, 22, 22);
        c.Fill(Rgb(248, 246, 230));
        c.Ellipse(104, 66, 5, 4);
        c.Ellipse(116, 78, 4, 3);
        c.Fill(Rgb(220, 220, 214));
    } else {
        Glow(c, 60, 40, 260, Rgb(255, 240, 200, 0.6));
        c.Ellipse(60, 40, 22, 22);
        c.Fill(Rgb(255, 250, 232));
        Rng clouds(10);
        Cloud(c, 250, 70, 90, clouds);
        Cloud(c, 520, 40, 70, clouds);
        Cloud(c, 730, 96, 80, clouds);
    }
    // The back of the town in haze, the leaning clock tower above it, then the quay's houses.
    const Colour haze = sky.horizon;
    Rng back(StableHash("town back"));
    HouseRow(c, 300, 70, 110, 0.6, night, 0.5, haze, back, false);
    ClockTower(c, 592, 310, 1.25, night ? Rgb(70, 70, 100) : Rgb(196, 170, 150), haze, 4);
    if (night) Glow(c, 592 - 0.07 * 180, 310 - 1.25 * 150, 18, Rgb(255, 230, 170, 0.8));
    HouseRow(c, quay, 150, 220, 1.0, night, 0.0, haze, rng, true);
    // The quay's edge and its lamps.
    cairo_rectangle(cr, 0, quay, 800, water - quay);
    c.Fill(night ? Rgb(70, 66, 84) : Rgb(200, 186, 160));
    cairo_rectangle(cr, 0, quay, 800, 4);
    c.Fill(night ? Rgb(100, 96, 120) : Rgb(230, 220, 200));
    // The canal: the houses upside down in it, broken by ripples.
    cairo_rectangle(cr, 0, water, 800, 600 - water);
    FillLinear(c, 0, water, 0, 600,
               {{0, night ? Rgb(24, 30, 60) : Rgb(90, 130, 140)}, {1, night ? Rgb(14, 18, 40) : Rgb(60, 100, 116)}});
    {
        Canvas mirror(800, 600);
        Rng again(StableHash("town"));
        cairo_translate(mirror.cr(), 0, 2 * water);
        cairo_scale(mirror.cr(), 1, -1);
        HouseRow(mirror, quay, 150, 220, 1.0, night, 0.0, haze, again, true);
        Blur(mirror, 3);
        cairo_save(cr);
        cairo_rectangle(cr, 0, water, 800, 600 - water);
        cairo_clip(cr);
        cairo_set_source_surface(cr, cairo_get_target(mirror.cr()), 0, 0);
        cairo_paint_with_alpha(cr, 0.35);
        cairo_restore(cr);
    }
    for (int i = 0; i < 120; ++i) {
        double y = rng.Range(water + 4, 600), x = rng.Range(-20, 800), len = rng.Range(10, 40);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        c.Stroke(night ? Rgb(255, 210, 140, rng.Range(0.1, 0.35)) : Rgb(236, 246, 250, rng.Range(0.15, 0.4)), 1.2);
    }
    Narrowboat(c, 600, water + 18, 190, night);
    for (double lx : {70.0, 400.0, 700.0}) {
        LampPost(c, lx, 300, quay + 2, 0.75);
        if (night) {
            Glow(c, lx, 300, 70, Rgb(255, 200, 120, 0.5));
            Glow(c, lx, 300, 14, Rgb(255, 246, 210, 0.95));
            // Its long yellow ladder on the water.
            for (int k = 0; k < 10; ++k) {
                double y = water + 12 + k * 16, w = 14 + k * 2;
                cairo_move_to(cr, lx - w / 2 + rng.Range(-4, 4), y);
                cairo_line_to(cr, lx + w / 2 + rng.Range(-4, 4), y);
                c.Stroke(Rgb(255, 214, 130, 0.6 - k * 0.05), 2.5);
            }
        }
    }
    Grain(c, 0.03, StableHash(night ? "town night grain" : "town day grain"));
}

void PaintTownOverlay(Canvas& c, bool night) {
    // Over the itinerary's town: the morning's light from the upper left, or the night closing in
    // round the edges; the place picture and the heroine stand in the clear middle.
    if (!night) {
        Glow(c, 40, 20, 420, Rgb(255, 236, 190, 0.35));
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(430, 300, 260, 430, 300, 620);
    const Colour edge = night ? Rgb(8, 10, 30, 0.55) : Rgb(60, 40, 50, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, edge.a);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
}

void PaintSeafront(Canvas& c, bool titleScreen, bool withHeroine) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash("seafront"));
    const double horizon = 336;
    // Evening over the estuary: the sun going down at the left, the sky deepening to the right,
    // where the title screen writes its welcome and lists its menu.
    cairo_rectangle(cr, 0, 0, 800, horizon);
    FillLinear(c, 0, horizon, 800, 0,
               {{0, Rgb(252, 206, 140)}, {0.3, Rgb(236, 150, 130)}, {0.6, Rgb(120, 84, 130)}, {1, Rgb(40, 40, 86)}});
    Glow(c, 300, horizon - 20, 300, Rgb(255, 214, 150, 0.6));
    Glow(c, 300, horizon - 20, 60, Rgb(255, 240, 200, 0.9));
    c.Ellipse(300, horizon - 14, 30, 30);
    c.Fill(Rgb(255, 236, 190));
    Rng stars(12);
    for (int i = 0; i < 40; ++i) {
        double x = stars.Range(480, 800), y = stars.Range(0, 180);
        c.Ellipse(x, y, 1.1, 1.1);
        c.Fill(Rgb(250, 246, 220, stars.Range(0.3, 0.8) * (x - 460) / 340));
    }
    // Long thin clouds lit from below by the low sun.
    for (int i = 0; i < 5; ++i) {
        double y = 200 + i * 24, x = rng.Range(0, 340), w = rng.Range(180, 340);
        c.Ellipse(x + w / 2, y, w / 2, 5);
        c.Fill(Rgb(255, 196, 150, 0.55 - i * 0.06));
    }
    // Across the water: Quillmere's roofs and its leaning clock tower, windows coming on.
    {
        const Colour town = Rgb(70, 56, 90);
        double x = 470;
        while (x < 820) {
            double w = rng.Range(22, 38), h = rng.Range(16, 34);
            cairo_rectangle(cr, x, horizon - h, w, h + 2);
            c.Fill(town.Lighter(rng.Range(0, 0.08)));
            Polygon(c, {x - 2, horizon - h, x + w / 2, horizon - h - 10, x + w + 2, horizon - h});
            c.Fill(town.Darker(0.1));
            if (rng.Uniform() < 0.6) {
                c.RoundRect(x + w * 0.35, horizon - h + 6, 4, 5, 1);
                c.Fill(Rgb(255, 214, 140));
            }
            x += w;
        }
        ClockTower(c, 640, horizon, 0.55, town.Lighter(0.05), Rgb(120, 84, 130), 4);
    }
    // The sea, with the sun's path across it toward us.
    cairo_rectangle(cr, 0, horizon, 800, 110);
    FillLinear(c, 0, horizon, 0, horizon + 110,
               {{0, Rgb(210, 140, 130)}, {0.4, Rgb(110, 100, 140)}, {1, Rgb(60, 80, 120)}});
    for (int i = 0; i < 70; ++i) {
        double y = rng.Range(horizon + 3, horizon + 108), spread = 10 + (y - horizon) * 1.1;
        double x = 300 + rng.Range(-spread, spread), len = rng.Range(6, 20) * (y - horizon + 20) / 60;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        c.Stroke(Rgb(255, 226, 170, rng.Range(0.4, 0.9)), 1.5);
    }
    for (int i = 0; i < 50; ++i) {
        double y = rng.Range(horizon + 6, horizon + 108), x = rng.Range(300, 800);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(8, 22), y);
        c.Stroke(Rgb(200, 190, 220, 0.3), 1.2);
    }
    // Gulls.
    for (const auto& [gx, gy] : {std::pair{300.0, 150.0}, std::pair{330.0, 176.0}, std::pair{260.0, 190.0}}) {
        cairo_move_to(cr, gx - 10, gy);
        cairo_curve_to(cr, gx - 6, gy - 6, gx - 2, gy - 5, gx, gy);
        cairo_curve_to(cr, gx + 2, gy - 5, gx + 6, gy - 6, gx + 10, gy);
        c.Stroke(Rgb(60, 40, 60), 1.8);
    }
    // The promenade of Tidewater Road: its railing, its lamps coming on, the paving.
    const double rail = 446;
    cairo_rectangle(cr, 0, rail, 800, 600 - rail);
    FillLinear(c, 0, rail, 0, 600, {{0, Rgb(176, 136, 120)}, {1, Rgb(120, 86, 80)}});
    for (double x = -20; x < 820; x += 70) {
        cairo_move_to(cr, x, rail + 30);
        cairo_line_to(cr, x + 60, 600);
    }
    c.Stroke(Rgb(100, 70, 66, 0.3), 1.2);
    GlowEllipse(c, 300, rail + 40, 300, 60, Rgb(255, 214, 160, 0.35));
    cairo_move_to(cr, 0, rail - 22);
    cairo_line_to(cr, 800, rail - 22);
    cairo_move_to(cr, 0, rail - 8);
    cairo_line_to(cr, 800, rail - 8);
    c.Stroke(Rgb(50, 56, 70), 3);
    for (double x = 10; x < 800; x += 26) {
        cairo_move_to(cr, x, rail - 24);
        cairo_line_to(cr, x, rail);
    }
    c.Stroke(Rgb(50, 56, 70), 2);
    for (double lx : {40.0, 470.0, 770.0}) {
        LampPost(c, lx, rail - 170, rail + 6, 0.8);
        Glow(c, lx, rail - 170, 60, Rgb(255, 210, 130, 0.55));
        Glow(c, lx, rail - 170, 12, Rgb(255, 246, 210, 0.95));
    }
    Look heroine = LookOf("Heroine");
    if (withHeroine && titleScreen) {
        // The title screen's menu stands at the right over the evening sky (x 510-760, y 130-390),
        // its welcome line above it; the name goes bottom left, beside the heroine.
        // The lamps' dusk shadow pools on the boards under the name, so its light letters read.
        GlowEllipse(c, 362, 512, 210, 70, Rgb(44, 26, 30, 0.7));
        DrawPerson(c, heroine, ExpressionOf("smile", 0), 130, 300, 72, 610);
        c.Text("Quillmere", 360, 484, 72, Cream, 1, Face::Menu, 4, Terracotta.Darker(0.5));
        c.Text("Tidewater Road", 360, 548, 34, Honey.Lighter(0.4), 1, Face::Menu, 2.5, DarkWood.Darker(0.3));
    } else if (withHeroine) {
        DrawPerson(c, heroine, ExpressionOf("smile", 0), 200, 330, 80, 610);
        c.Text("Quillmere", 560, 200, 80, Cream, 1, Face::Menu, 4, Terracotta.Darker(0.3));
        c.Text("Tidewater Road", 560, 270, 36, Honey.Lighter(0.4), 1, Face::Menu, 2.5, DarkWood);
    }
    Grain(c, 0.025, StableHash(titleScreen ? "title grain" : "loading grain"));
}

}  // namespace assetgen
