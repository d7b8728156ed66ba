// The heroine's home at 9 Tallow Lane: the attic studio where she takes her calls (and where the
// house's own endings are set), the room around the hub's mirror, and the mirror's frame.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "paint.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

using namespace palette;

namespace {

// The window's view: Quillmere's roofs under the sky and the leaning clock tower.
void RoofsView(Canvas& c, double x, double y, double w, double h, bool night) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    if (night)
        FillLinear(c, 0, y, 0, y + h, {{0, Rgb(30, 36, 80)}, {1, Rgb(70, 70, 120)}});
    else
        FillLinear(c, 0, y, 0, y + h, {{0, Rgb(140, 190, 226)}, {1, Rgb(246, 232, 200)}});
    Rng rng(StableHash("roofs"));
    ClockTower(c, x + w * 0.7, y + h * 0.78, h / 260, night ? Rgb(60, 60, 90) : Rgb(190, 160, 140),
               night ? Rgb(60, 60, 100) : Rgb(240, 230, 210), 4);
    double rx = x - 10;
    while (rx < x + w) {
        double bw = rng.Range(w * 0.12, w * 0.22), top = y + h * rng.Range(0.6, 0.75);
        Polygon(c, {rx, y + h, rx, top, rx + bw / 2, top - bw * 0.35, rx + bw, top, rx + bw, y + h});
        c.Fill(night ? Rgb(40, 36, 60).Lighter(rng.Range(0, 0.1)) : Rgb(176, 96, 76).Darker(rng.Range(0, 0.2)));
        if (night) {
            cairo_rectangle(cr, rx + bw * 0.3, top + 8, bw * 0.18, bw * 0.2);
            c.Fill(Rgb(255, 214, 130));
        }
        rx += bw - 2;
    }
    cairo_restore(cr);
}

// A box from the move, its flaps open, "MISC" on its side.
void MovingBox(Canvas& c, double x, double y, double w, double h, const std::string& label) {
    GlowEllipse(c, x + w * 0.35, y + h, w * 0.7, 8, Rgb(40, 24, 14, 0.45));
    cairo_rectangle(c.cr(), x, y, w, h);
    FillLinear(c, x, 0, x + w, 0, {{0, Rgb(206, 164, 112)}, {1, Rgb(170, 128, 84)}});
    cairo_rectangle(c.cr(), x, y, w, 5);
    c.Fill(Rgb(150, 110, 70));
    cairo_rectangle(c.cr(), x + w / 2 - 6, y, 12, h * 0.4);
    c.Fill(Rgb(220, 200, 160, 0.8));
    if (!label.empty()) c.Text(label, x + w / 2, y + h * 0.62, std::min(18.0, h * 0.3), Rgb(34, 24, 22), 1, Face::Menu);
}

// Gerald: a small hopeful plant in a pot.
void Gerald(Canvas& c, double x, double base, double s) {
    cairo_t* cr = c.cr();
    Polygon(c, {x - 10 * s, base - 18 * s, x + 10 * s, base - 18 * s, x + 7 * s, base, x - 7 * s, base});
    c.Fill(Terracotta);
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + (i - 2) * 0.45;
        cairo_move_to(cr, x, base - 18 * s);
        cairo_line_to(cr, x + std::cos(a) * 16 * s, base - 18 * s + std::sin(a) * 20 * s);
        c.Stroke(Rgb(80, 120, 60), 1.5 * s);
        c.Ellipse(x + std::cos(a) * 16 * s, base - 18 * s + std::sin(a) * 20 * s, 5 * s, 3.5 * s);
        c.Fill(Rgb(110, 160, 80));
    }
}

// A pinned sketch: paper with a few pencil lines.
void PinnedSketch(Canvas& c, double x, double y, double w, double h, double tilt, Rng& rng) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    c.RoundRect(-w / 2 + 2, -h / 2 + 3, w, h, 1);
    c.Fill(Rgb(40, 24, 14, 0.25));
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    c.Fill(Rgb(248, 242, 228));
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -w / 2 + rng.Range(3, w * 0.4), -h / 2 + rng.Range(4, h - 4));
        cairo_curve_to(cr, rng.Range(-w / 2, w / 2), rng.Range(-h / 2, h / 2), rng.Range(-w / 2, w / 2),
                       rng.Range(-h / 2, h / 2), w / 2 - rng.Range(3, w * 0.4), -h / 2 + rng.Range(4, h - 4));
    }
    c.Stroke(Rgb(90, 90, 110, 0.7), 1);
    c.Ellipse(0, -h / 2 + 3, 2.5, 2.5);
    c.Fill(Red);
    cairo_restore(cr);
}

}  // namespace

void PaintStudio(Canvas& c) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash("studio"));
    Room room;
    room.vx = 430;
    room.vy = 310;
    room.floorDrop = 290;
    room.wallRise = 310;
    const double left = -430, right = 370, far = 2.0, knee = 0.42, slopeTo = -170;
    const Colour wallCol = Rgb(214, 196, 176), slopeCol = Rgb(196, 176, 160);
    auto quad = [&](double l0, double h0, double z0, double l1, double h1, double z1, double l2, double h2, double z2,
                    double l3, double h3, double z3) {
        Polygon(c, {room.X(l0, z0), room.Y(h0, z0), room.X(l1, z1), room.Y(h1, z1), room.X(l2, z2), room.Y(h2, z2),
                    room.X(l3, z3), room.Y(h3, z3)});
    };
    // The slope's colour first: above the near beam the roof runs on toward us.
    cairo_rectangle(cr, 0, 0, 800, 600);
    c.Fill(slopeCol.Darker(0.15));
    // Ceiling, back wall, right wall, the low kneewall on the left and the roof's slope above it.
    quad(slopeTo, 1, 1, right, 1, 1, right, 1, far, slopeTo, 1, far);
    c.Fill(Rgb(226, 212, 192));
    Polygon(c, {room.X(left, far), room.Y(0, far), room.X(right, far), room.Y(0, far), room.X(right, far),
                room.Y(1, far), room.X(slopeTo, far), room.Y(1, far), room.X(left, far), room.Y(knee, far)});
    c.Fill(wallCol);
    quad(right, 0, 1, right, 1, 1, right, 1, far, right, 0, far);
    FillLinear(c, 800, 0, room.X(right, far), 0, {{0, wallCol.Lighter(0.08)}, {1, wallCol.Darker(0.04)}});
    quad(left, 0, 1, left, knee, 1, left, knee, far, left, 0, far);
    c.Fill(wallCol.Darker(0.1));
    quad(left, knee, 1, slopeTo, 1, 1, slopeTo, 1, far, left, knee, far);
    FillLinear(c, 0, 0, room.X(slopeTo, 1), 0, {{0, slopeCol.Darker(0.12)}, {1, slopeCol}});
    // The roof's beams across the slope and the ceiling.
    for (double z : {1.0, 1.3, 1.65, far}) {
        cairo_move_to(cr, room.X(left, z), room.Y(knee, z));
        cairo_line_to(cr, room.X(slopeTo, z), room.Y(1, z));
        cairo_line_to(cr, room.X(right, z), room.Y(1, z));
        c.Stroke(Rgb(120, 84, 56), 12 / z);
    }
    // The skylight in the slope (it leaks when the wind is from the east).
    {
        const double z0 = 1.12, z1 = 1.42, l0 = left + 70, l1 = slopeTo - 30;
        auto onSlope = [&](double l) { return knee + (1 - knee) * (l - left) / (slopeTo - left); };
        quad(l0, onSlope(l0), z0, l1, onSlope(l1), z0, l1, onSlope(l1), z1, l0, onSlope(l0), z1);
        FillLinear(c, room.X(l0, z0), room.Y(onSlope(l0), z0), room.X(l1, z1), room.Y(onSlope(l1), z1),
                   {{0, Rgb(160, 200, 230)}, {1, Rgb(224, 236, 240)}});
        quad(l0, onSlope(l0), z0, l1, onSlope(l1), z0, l1, onSlope(l1), z1, l0, onSlope(l0), z1);
        c.Stroke(Rgb(110, 80, 56), 6);
        SoftLayer(c, 8, 0.6, [&](Canvas& l) {
            double sx = room.X((l0 + l1) / 2, (z0 + z1) / 2), sy = room.Y(onSlope((l0 + l1) / 2), (z0 + z1) / 2);
            LightBeam(l, sx - 30, sx + 30, sy, sx + 40, sx + 170, 560, Rgb(255, 240, 200, 0.7));
        });
    }
    // The floor: wide old boards.
    quad(left, 0, 1, right, 0, 1, right, 0, far, left, 0, far);
    FillLinear(c, 0, room.Y(0, far), 0, 600, {{0, Rgb(160, 112, 74)}, {1, Rgb(124, 82, 52)}});
    for (double lat = left; lat <= right; lat += 54) {
        cairo_move_to(cr, room.X(lat, 1), room.Y(0, 1));
        cairo_line_to(cr, room.X(lat, far), room.Y(0, far));
    }
    c.Stroke(Rgb(90, 58, 36, 0.4), 1.2);
    // The sunlit patch under the skylight, and the shade gathering in the room's corners.
    GlowEllipse(c, 320, 560, 120, 26, Rgb(255, 240, 200, 0.55));
    SoftLayer(c, 18, 0.3, [&](Canvas& l) {
        cairo_move_to(l.cr(), room.X(left, far), room.Y(0, far));
        cairo_line_to(l.cr(), room.X(right, far), room.Y(0, far));
        cairo_line_to(l.cr(), room.X(right, 1), room.Y(0, 1));
        cairo_move_to(l.cr(), room.X(left, far), room.Y(0, far));
        cairo_line_to(l.cr(), room.X(left, far), room.Y(knee, far));
        cairo_move_to(l.cr(), room.X(right, far), room.Y(0, far));
        cairo_line_to(l.cr(), room.X(right, far), room.Y(1, far));
        l.Stroke(Rgb(60, 36, 20), 26);
    });
    // The big window in the back wall, with the town in it; Gerald on the sill.
    {
        const double l0 = -150, l1 = 150, h0 = 0.3, h1 = 0.86;
        double x0 = room.X(l0, far), x1 = room.X(l1, far), y0 = room.Y(h1, far), y1 = room.Y(h0, far);
        SoftLayer(c, 6, 0.35, [&](Canvas& l) {
            l.RoundRect(x0 - 10, y0 - 6, x1 - x0 + 20, y1 - y0 + 18, 4);
            l.Fill(Rgb(60, 40, 30));
        });
        RoofsView(c, x0, y0, x1 - x0, y1 - y0, false);
        Glow(c, (x0 + x1) / 2, (y0 + y1) / 2, 150, Rgb(255, 248, 226, 0.35));
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        c.Stroke(Rgb(240, 232, 216), 8);
        cairo_move_to(cr, (x0 + x1) / 2, y0);
        cairo_line_to(cr, (x0 + x1) / 2, y1);
        cairo_move_to(cr, x0, (y0 + y1) / 2);
        cairo_line_to(cr, x1, (y0 + y1) / 2);
        c.Stroke(Rgb(240, 232, 216), 5);
        c.RoundRect(x0 - 14, y1, x1 - x0 + 28, 8, 2);
        c.Fill(Rgb(236, 226, 206));
        Gerald(c, x0 + 26, y1, 1.2);
        for (int i = 0; i < 3; ++i) {
            c.RoundRect(x1 - 40 + i * 12, y1 - 16, 9, 16, 2);
            c.Fill(Rgb(200, 220, 226, 0.8));
            cairo_move_to(cr, x1 - 36 + i * 12, y1 - 14);
            cairo_line_to(cr, x1 - 38 + i * 12, y1 - 30);
            c.Stroke(std::vector<Colour>{Terracotta, Teal, Honey}[i], 2);
        }
    }
    // Her drawing desk under the window: a tilted board, paper, a mug, a lamp.
    {
        const double l0 = -190, l1 = 110, z0 = 1.72, z1 = far, h = 0.27;
        quad(l0, h, z0, l1, h, z0, l1, h, z1, l0, h, z1);
        c.Fill(Rgb(176, 126, 80));
        quad(l0, 0.0, z0, l1, 0.0, z0, l1, h, z0, l0, h, z0);
        FillLinear(c, 0, room.Y(h, z0), 0, room.Y(0, z0), {{0, Rgb(140, 94, 58)}, {1, Rgb(100, 64, 38)}});
        double bx0 = room.X(-120, z0 + 0.05), bx1 = room.X(40, z0 + 0.05), by = room.Y(h, z0 + 0.05);
        Polygon(c, {bx0, by, bx1, by, bx1 - 8, by - 40, bx0 + 8, by - 40});
        c.Fill(Rgb(250, 246, 236));
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, bx0 + 20 + i * 20, by - 30);
            cairo_curve_to(cr, bx0 + 40 + i * 20, by - 20, bx0 + 30 + i * 20, by - 12, bx0 + 50 + i * 20, by - 8);
        }
        c.Stroke(Rgb(90, 90, 110, 0.6), 1.2);
        c.RoundRect(room.X(80, z0 + 0.05) - 6, by - 14, 12, 12, 2);
        c.Fill(Teal);
    }
    // Sketches pinned along the right wall, the easel near it.
    for (int i = 0; i < 6; ++i) {
        double z = 1.15 + i * 0.14, h = 0.58 + (i % 2) * 0.14;
        PinnedSketch(c, room.X(right, z), room.Y(h, z), 46 / z, 58 / z, rng.Range(-0.12, 0.12), rng);
    }
    // The fairy lights along the ceiling's edge.
    cairo_move_to(cr, 250, 18);
    cairo_curve_to(cr, 380, 50, 520, 30, 640, 46);
    c.Stroke(Rgb(80, 70, 60), 1.2);
    for (int i = 0; i < 12; ++i) {
        double t = i / 11.0, x = 250 + 390 * t, y = 18 + 28 * std::sin(t * M_PI) * 0.9 + 10 * t;
        c.Ellipse(x, y + 4, 3, 4);
        c.Fill(std::vector<Colour>{Honey.Lighter(0.4), Rose.Lighter(0.3), Teal.Lighter(0.4)}[i % 3]);
    }
    // Boxes still marked MISC, and the bucket under the skylight.
    MovingBox(c, 250, 500, 110, 90, "MISC");
    MovingBox(c, 270, 440, 86, 62, "MISC?");
    MovingBox(c, 20, 470, 130, 120, "BOOKS");
    {
        double bx = 420, by = 560;
        GlowEllipse(c, bx - 8, by + 20, 40, 7, Rgb(40, 24, 14, 0.5));
        Polygon(c, {bx - 26, by - 30, bx + 26, by - 30, bx + 20, by + 16, bx - 20, by + 16});
        FillLinear(c, bx - 26, 0, bx + 26, 0,
                   {{0, Rgb(170, 178, 186)}, {0.3, Rgb(200, 208, 214)}, {1, Rgb(140, 150, 160)}});
        c.Ellipse(bx, by - 30, 26, 6);
        c.Fill(Rgb(120, 150, 170));
        c.Ellipse(bx, by - 30, 26, 6);
        c.Stroke(Rgb(110, 116, 124), 2);
    }
    WallLantern(c, lamps::LeftX, lamps::LeftY, 1.1);
    PendantLamp(c, lamps::RightX, 0, lamps::RightY, 1.4, Rgb(236, 214, 170));
    Grain(c, 0.03, StableHash("studio grain"));
}

// ------------------------------------------------------------------------- the hub's room

namespace {

// The mirror's glass: its outline, shared by the room (which paints the reflection in it) and
// the frame (which leaves it see-through).
void MirrorGlass(Canvas& c) { c.RoundRect(172, 42, 258, 516, 128); }

}  // namespace

void HubMoneyPlateOnRoom(Canvas& c) {
    const RoundedBox& p = kHubMoneyPlate;
    c.RoundRect(p.x - 1.5, p.y - 1.5, p.w + 3, p.h + 3, p.r + 1.5);
    c.Fill(Rgb(255, 255, 255));
}

void PaintHubRoom(Canvas& c, bool night, bool withMirror) {
    cairo_t* cr = c.cr();
    Rng rng(StableHash(night ? "hub night" : "hub day"));
    const Colour wall = night ? Rgb(70, 70, 104) : Rgb(234, 216, 186);
    const double skirting = 478;
    // Wallpaper, lit from the window at the right; a small sprig pattern.
    cairo_rectangle(cr, 0, 0, 800, skirting);
    FillLinear(c, 0, 0, 800, 0, {{0, wall.Darker(0.22)}, {0.3, wall}, {1, wall.Darker(0.08)}});
    for (double y = 20; y < skirting - 10; y += 34)
        for (double x = std::fmod(y, 68) < 1 ? 10 : 27; x < 800; x += 34) {
            c.Ellipse(x, y, 2.2, 4);
            c.Fill(night ? Rgb(90, 90, 130, 0.5) : Rgb(196, 150, 120, 0.35));
        }
    // The picture rail, the skirting and the floor running back to the wall.
    cairo_rectangle(cr, 0, 58, 800, 6);
    c.Fill(night ? Rgb(60, 50, 60) : Rgb(170, 124, 84));
    cairo_rectangle(cr, 0, skirting, 800, 600 - skirting);
    FillLinear(c, 0, skirting, 0, 600,
               {{0, night ? Rgb(76, 60, 64) : Rgb(168, 116, 74)}, {1, night ? Rgb(50, 40, 46) : Rgb(120, 78, 46)}});
    for (double x = -400; x < 1300; x += 60) {
        cairo_move_to(cr, 320 + (x - 320) * 0.55, skirting);
        cairo_line_to(cr, x, 600);
    }
    c.Stroke(Rgb(60, 36, 24, 0.3), 1.2);
    cairo_rectangle(cr, 0, skirting - 14, 800, 16);
    c.Fill(night ? Rgb(90, 84, 100) : Rgb(246, 236, 216));

    // The window at the right, half behind the curtain: sky and roofs by day, the moon by night.
    {
        const double x0 = 676, x1 = 810, y0 = 70, y1 = 390;
        SoftLayer(c, 8, 0.4, [&](Canvas& l) {
            l.RoundRect(x0 - 6, y0 - 4, x1 - x0 + 12, y1 - y0 + 22, 4);
            l.Fill(Rgb(40, 24, 16));
        });
        RoofsView(c, x0, y0, x1 - x0, y1 - y0, night);
        if (night) {
            for (int i = 0; i < 14; ++i) {
                c.Ellipse(rng.Range(x0, x1), rng.Range(y0 + 4, y0 + 160), 1.2, 1.2);
                c.Fill(Rgb(250, 246, 220, 0.8));
            }
            Glow(c, 720, 130, 60, Rgb(220, 230, 255, 0.5));
            c.Ellipse(720, 130, 16, 16);
            c.Fill(Rgb(246, 244, 226));
        }
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        c.Stroke(night ? Rgb(120, 116, 130) : Rgb(246, 238, 222), 10);
        cairo_move_to(cr, x0 + 62, y0);
        cairo_line_to(cr, x0 + 62, y1);
        cairo_move_to(cr, x0, y0 + 160);
        cairo_line_to(cr, x1, y0 + 160);
        c.Stroke(night ? Rgb(120, 116, 130) : Rgb(246, 238, 222), 6);
        c.RoundRect(x0 - 16, y1, x1 - x0 + 30, 12, 2);
        c.Fill(night ? Rgb(110, 104, 120) : Rgb(240, 230, 210));
    }
    // The light: by day the sun through the skylight above the wardrobe, falling down to the
    // right across the wall and the floor; by night the moon through the window, faintly.
    SoftLayer(c, 16, 1.0, [&](Canvas& l) {
        if (night) {
            Polygon(l, {676, 70, 676, 390, 520, 600, 420, 600});
            FillLinear(l, 676, 0, 420, 0, {{0, Rgb(170, 190, 255, 0.22)}, {1, Rgb(170, 190, 255, 0)}});
        } else {
            Polygon(l, {150, -10, 330, -10, 760, 600, 470, 600});
            FillLinear(l, 200, 0, 620, 600, {{0, Rgb(255, 240, 200, 0.55)}, {1, Rgb(255, 240, 200, 0.15)}});
        }
    });
    // The wardrobe at the left, in the room's shade: the hub's buttons stand on it.
    {
        cairo_rectangle(cr, -10, 0, 160, 600);
        FillLinear(c, -10, 0, 150, 0,
                   {{0, night ? Rgb(30, 24, 30) : Rgb(60, 38, 26)}, {1, night ? Rgb(50, 40, 48) : Rgb(100, 64, 42)}});
        for (double y : {40.0, 300.0}) {
            c.RoundRect(14, y, 116, 230, 4);
            c.Stroke(night ? Rgb(70, 56, 64) : Rgb(124, 82, 52), 3);
        }
        cairo_rectangle(cr, 146, 0, 6, 600);
        c.Fill(night ? Rgb(60, 50, 60) : Rgb(130, 88, 58));
        c.Ellipse(138, 290, 4, 4);
        c.Fill(Honey.Darker(night ? 0.5 : 0.1));
    }
    // The shelf the pig stands on, and the corkboard under it where the day's notes go.
    {
        SoftLayer(c, 6, 0.5, [&](Canvas& l) {
            l.RoundRect(560, 126, 156, 12, 2);
            l.RoundRect(470, 150, 206, 372, 6);
            l.Fill(Rgb(40, 24, 16));
        });
        c.RoundRect(556, 118, 156, 10, 2);
        c.Fill(night ? Rgb(90, 70, 70) : Rgb(170, 120, 76));
        for (double bx : {580.0, 688.0}) {
            Polygon(c, {bx, 128, bx + 8, 128, bx + 8, 142});
            c.Fill(night ? Rgb(70, 56, 60) : Rgb(130, 90, 56));
        }
        c.RoundRect(462, 142, 208, 372, 6);
        c.Fill(night ? Rgb(96, 76, 70) : Rgb(150, 104, 64));
        if (withMirror) HubMoneyPlateOnRoom(c);
        cairo_rectangle(cr, 472, 152, 188, 352);
        FillLinear(
            c, 472, 0, 660, 0,
            {{0, night ? Rgb(120, 96, 80) : Rgb(196, 150, 100)}, {1, night ? Rgb(140, 112, 92) : Rgb(220, 176, 124)}});
        for (int i = 0; i < 900; ++i) {
            c.Ellipse(rng.Range(474, 658), rng.Range(154, 502), 0.9, 0.9);
            c.Fill(Rgb(120, 80, 50, 0.35));
        }
        // A few things pinned at the board's edges: a postcard of the sea, a note to the bank.
        PinnedSketch(c, 520, 190, 54, 40, -0.08, rng);
        cairo_save(cr);
        cairo_translate(cr, 620, 196);
        cairo_rotate(cr, 0.06);
        cairo_rectangle(cr, -34, -24, 68, 48);
        FillLinear(
            c, 0, -24, 0, 24,
            {{0, Rgb(250, 190, 140)}, {0.55, Rgb(250, 220, 170)}, {0.56, Rgb(70, 130, 150)}, {1, Rgb(50, 100, 120)}});
        c.Ellipse(0, -24, 2.5, 2.5);
        c.Fill(Teal);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 560, 300);
        cairo_rotate(cr, 0.04);
        cairo_rectangle(cr, -36, -26, 72, 52);
        c.Fill(Rgb(250, 236, 140));
        c.Text("PAY THE", 0, -8, 11, Rgb(60, 50, 70), 1, Face::Menu);
        c.Text("BANK!", 0, 10, 13, Rgb(180, 50, 50), 1, Face::Menu);
        c.Ellipse(0, -22, 2.5, 2.5);
        c.Fill(Red);
        cairo_restore(cr);
    }
    // The fairy lights along the picture rail, lit at night.
    cairo_move_to(cr, 150, 64);
    for (int i = 0; i <= 8; ++i) cairo_curve_to(cr, 150 + i * 66 - 40, 84, 150 + i * 66 - 26, 84, 150 + i * 66, 64);
    c.Stroke(Rgb(70, 60, 50), 1.2);
    for (int i = 0; i < 16; ++i) {
        double x = 150 + i * 33 + 16, y = 78;
        if (night) Glow(c, x, y + 4, 16, Rgb(255, 214, 140, 0.5));
        c.Ellipse(x, y + 4, 3, 4);
        c.Fill(night ? Rgb(255, 236, 170)
                     : std::vector<Colour>{Honey.Lighter(0.4), Rose.Lighter(0.3), Teal.Lighter(0.4)}[i % 3]);
    }

    if (withMirror) {
        // In the mirror: the room behind us, softly, with her bed and a lamp; the glass's sheen.
        cairo_save(cr);
        MirrorGlass(c);
        cairo_clip(cr);
        {
            Canvas reflection(800, 600);
            cairo_t* rc = reflection.cr();
            cairo_rectangle(rc, 0, 0, 800, 600);
            FillLinear(reflection, 0, 0, 0, 600,
                       {{0, night ? Rgb(64, 66, 100) : Rgb(222, 206, 180)},
                        {0.78, night ? Rgb(54, 54, 84) : Rgb(206, 186, 160)},
                        {0.781, night ? Rgb(70, 56, 60) : Rgb(160, 112, 74)},
                        {1, night ? Rgb(50, 40, 44) : Rgb(130, 88, 56)}});
            reflection.RoundRect(180, 330, 260, 140, 10);
            reflection.Fill(night ? Rgb(80, 90, 130) : Rgb(150, 176, 200));
            reflection.RoundRect(180, 300, 70, 80, 10);
            reflection.Fill(night ? Rgb(110, 110, 140) : Rgb(240, 234, 222));
            reflection.RoundRect(380, 220, 50, 120, 4);
            reflection.Fill(night ? Rgb(60, 50, 60) : Rgb(150, 104, 66));
            if (night) Glow(reflection, 405, 200, 70, Rgb(255, 210, 140, 0.7));
            Polygon(reflection, {390, 190, 420, 190, 430, 220, 380, 220});
            reflection.Fill(night ? Rgb(255, 220, 160) : Rgb(236, 220, 190));
            Blur(reflection, 5);
            cairo_set_source_surface(cr, cairo_get_target(rc), 0, 0);
            cairo_paint(cr);
        }
        cairo_rectangle(cr, 0, 0, 800, 600);
        FillLinear(
            c, 150, 40, 450, 560,
            {{0, Rgb(255, 255, 255, night ? 0.05 : 0.18)}, {0.5, Rgb(200, 220, 230, 0.1)}, {1, Rgb(40, 60, 80, 0.15)}});
        Polygon(c, {330, 42, 380, 42, 200, 560, 176, 560});
        c.Fill(Rgb(255, 255, 255, night ? 0.05 : 0.14));
        cairo_restore(cr);
        // The mirror's shadow on the floor, thrown right by the skylight's sun.
        SoftLayer(c, 10, 0.45, [&](Canvas& l) {
            Polygon(l, {170, 560, 440, 560, 600, 600, 320, 600});
            l.Fill(Rgb(30, 18, 10));
        });
    }
    if (night) {
        // Night: the room's own lamp, on the floor beside the mirror, warms its corner.
        GlowEllipse(c, 480, 520, 200, 120, Rgb(255, 190, 110, 0.25));
    }
    Grain(c, 0.03, StableHash(night ? "hub night grain" : "hub day grain"));
}

void PaintMirrorShade(Canvas& c, int which) {
    // Multiplied over the hub: white leaves the room as it is. The first darkens the corners
    // round the mirror, the second the side away from the window.
    cairo_rectangle(c.cr(), 0, 0, 800, 600);
    c.Fill(Rgb(255, 255, 255));
    if (which == 1) {
        cairo_pattern_t* p = cairo_pattern_create_radial(320, 290, 180, 320, 290, 560);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.78, 0.84);
        cairo_set_source(c.cr(), p);
        cairo_paint(c.cr());
        cairo_pattern_destroy(p);
        // White under the money's plate: the grey is written on it.
        HubMoneyPlateOnRoom(c);
    } else {
        cairo_rectangle(c.cr(), 0, 0, 800, 600);
        FillLinear(c, 0, 600, 0, 0, {{0, Rgb(222, 214, 222)}, {0.4, Rgb(255, 255, 255)}, {1, Rgb(255, 255, 255)}});
    }
}

void PaintBedroom(Canvas& c, const std::string& when) {
    const bool night = when == "night";
    PaintHubRoom(c, night, false);
    if (when == "evening") {
        // The afternoon gone golden: the room washed with low warm light.
        cairo_rectangle(c.cr(), 0, 0, 800, 600);
        c.Fill(Rgb(255, 160, 90, 0.18));
    }
    // Her bed: an iron bedstead, a deep quilt and the pillow; its shadow on the floor.
    cairo_t* cr = c.cr();
    SoftLayer(c, 10, 0.5, [&](Canvas& l) {
        l.RoundRect(160, 470, 520, 60, 20);
        l.Fill(Rgb(30, 18, 10));
    });
    const Colour iron = night ? Rgb(60, 60, 80) : Rgb(70, 80, 84);
    for (double x : {150.0, 650.0}) {
        cairo_move_to(cr, x, 520);
        cairo_line_to(cr, x, x < 400 ? 280 : 380);
        c.Stroke(iron, 8);
    }
    cairo_move_to(cr, 150, 290);
    cairo_curve_to(cr, 170, 250, 230, 250, 250, 290);
    c.Stroke(iron, 6);
    for (double x = 166; x < 240; x += 16) {
        cairo_move_to(cr, x, 300);
        cairo_line_to(cr, x, 380);
    }
    c.Stroke(iron, 3);
    c.RoundRect(150, 380, 510, 60, 10);
    c.Fill(night ? Rgb(90, 70, 70) : Rgb(150, 100, 62));
}

void PaintCurtain(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.Width(), h = c.Height();
    // Velvet drawn back from the window and tied at the middle; the left edge curves in to the
    // tie, so the window shows beside it.
    auto edge = [&](double y) {
        if (y < 330) return 6 + 64 * std::pow(y / 330, 1.6);
        return 70 - 44 * std::pow((y - 330) / (h - 330), 0.8);
    };
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 0, 0);
    for (double y = 0; y <= h; y += 6) cairo_line_to(cr, edge(y), y);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    FillLinear(c, 0, 0, w, 0, {{0, Rgb(150, 60, 50)}, {0.4, Rgb(196, 86, 66)}, {1, Rgb(120, 44, 38)}});
    // Folds following the gather.
    for (int i = 0; i < 7; ++i) {
        double t = (i + 0.5) / 7;
        cairo_move_to(cr, 10 + t * (w - 10), 10);
        for (double y = 10; y <= h; y += 10) {
            double left = edge(y);
            cairo_line_to(cr, left + t * (w - left) + 3 * std::sin(y / 40 + i), y);
        }
        c.Stroke(i % 2 ? Rgb(230, 130, 100, 0.35) : Rgb(90, 30, 26, 0.4), i % 2 ? 3 : 5);
    }
    // The rod, its ring and finial, and the gold tie-back with its tassel.
    c.RoundRect(0, 2, w, 10, 5);
    FillLinear(c, 0, 2, 0, 12, {{0, Honey.Lighter(0.2)}, {1, Honey.Darker(0.3)}});
    c.Ellipse(8, 7, 8, 8);
    c.Fill(Honey.Darker(0.1));
    c.RoundRect(60, 322, w - 60, 14, 7);
    FillLinear(c, 0, 322, 0, 336, {{0, Honey.Lighter(0.3)}, {1, Honey.Darker(0.25)}});
    Polygon(c, {68, 334, 80, 334, 86, 380, 62, 380});
    FillLinear(c, 62, 0, 86, 0, {{0, Honey.Darker(0.3)}, {1, Honey.Lighter(0.2)}});
    c.Ellipse(74, 332, 9, 9);
    c.Fill(Honey);
}

void PaintMirrorFrame(Canvas& c, bool night) {
    cairo_t* cr = c.cr();
    const Colour wood = night ? Rgb(96, 64, 48) : Rgb(150, 98, 56),
                 woodLit = night ? Rgb(140, 100, 70) : Rgb(214, 156, 96),
                 woodDark = night ? Rgb(60, 40, 32) : Rgb(96, 60, 34);
    // The stand: two turned posts and their feet, behind the frame's sides.
    for (double x : {136.0, 456.0}) {
        c.RoundRect(x, 250, 10, 320, 4);
        FillLinear(c, x, 0, x + 10, 0, {{0, woodLit}, {1, woodDark}});
        c.RoundRect(x - 30, 566, 70, 12, 5);
        FillLinear(c, 0, 566, 0, 578, {{0, woodLit}, {1, woodDark}});
        c.Ellipse(x + 5, 300, 9, 9);
        c.Fill(Honey.Darker(night ? 0.5 : 0.1));
    }
    // The frame: a carved oval band, bevelled, lit from the left.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.RoundRect(150, 20, 302, 560, 150);
    MirrorGlass(c);
    FillLinear(c, 150, 0, 452, 0, {{0, wood}, {0.2, woodLit}, {0.65, wood}, {1, woodDark}});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.RoundRect(156, 26, 290, 548, 144);
    c.Stroke(woodLit.WithAlpha(0.6), 2);
    c.RoundRect(168, 38, 266, 524, 132);
    c.Stroke(woodDark, 3);
    // A small carved crest at the top and a bead of gold at the glass's edge.
    Polygon(c, {270, 24, 301, 4, 332, 24, 301, 34});
    FillLinear(c, 270, 0, 332, 0, {{0, woodLit}, {1, woodDark}});
    c.Ellipse(301, 20, 7, 7);
    c.Fill(Honey.Darker(night ? 0.5 : 0.05));
    MirrorGlass(c);
    c.Stroke(Honey.Darker(night ? 0.55 : 0.15).WithAlpha(0.9), 2);
}

void PaintDialogVeil(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.Width(), c.Height());
    c.Fill(Ink.WithAlpha(0.45));
    // The glass clouds over from below, with a faint sheen left at its lit upper left.
    MirrorGlass(c);
    FillLinear(c, 0, 42, 0, 558, {{0, Rgb(66, 60, 78, 0.93)}, {1, Rgb(44, 38, 50, 0.96)}});
    cairo_save(cr);
    MirrorGlass(c);
    cairo_clip(cr);
    Polygon(c, {172, 200, 300, 42, 360, 42, 172, 300});
    c.Fill(Cream.WithAlpha(0.06));
    cairo_restore(cr);
}

}  // namespace assetgen
