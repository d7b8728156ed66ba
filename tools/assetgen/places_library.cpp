// The Corn Exchange Library seen from inside its open front door: the glass roof on iron, the
// shelves, Mr Pemberton's desk, the reading room through the far arch and the comic corner.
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

// --------------------------------------------------------------------------------- library

namespace {

// One run of shelves on a side wall from depth z0 to z1, filled with books, rows of shelves from
// the floor to height `top`.
void WallShelves(Canvas& c, const Room& room, double lateral, double z0, double z1, double top, int rows, Rng& rng) {
    const Colour wood = Rgb(124, 78, 46), woodLit = Rgb(168, 112, 70);
    Polygon(c, {room.X(lateral, z0), room.Y(0, z0), room.X(lateral, z0), room.Y(top, z0), room.X(lateral, z1),
                room.Y(top, z1), room.X(lateral, z1), room.Y(0, z1)});
    c.Fill(Rgb(70, 44, 30));
    const Colour spines[] = {Rgb(150, 60, 50),  Rgb(50, 100, 110), Rgb(96, 120, 70), Rgb(190, 140, 60),
                             Rgb(110, 70, 100), Rgb(170, 110, 90), Rgb(60, 70, 110), Rgb(200, 180, 140)};
    for (int row = 0; row < rows; ++row) {
        double h0 = top * row / rows + 0.012, h1 = top * (row + 1) / rows - 0.03;
        double z = z0;
        while (z < z1) {
            double dz = rng.Range(0.02, 0.04) * z;
            double bh = h0 + (h1 - h0) * rng.Range(0.7, 0.98);
            double xa = room.X(lateral, z), xb = room.X(lateral, std::min(z + dz * 0.85, z1));
            Colour col = spines[rng.Next() % 8].Darker(rng.Range(0, 0.25));
            Polygon(c, {xa, room.Y(h0, z), xa, room.Y(bh, z), xb, room.Y(bh, z + dz * 0.85), xb,
                        room.Y(h0, z + dz * 0.85)});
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
    // The clock above the arch, and the old sign of the grain hall under it.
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
    // Between the clock and the arch, below the roof's lowest rib.
    c.Text("CORN EXCHANGE  1862", cx, (cy + 15 + ay) / 2, 8, Rgb(74, 52, 34), 1, Face::Menu);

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
        cairo_move_to(cr, room.X(lat, 1), room.Y(1, 1));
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
        FillLinear(
            c, 0, room.Y(top, z0), 0, room.Y(0, z0),
            {{0, Rgb(200, 222, 236)}, {0.35, Rgb(244, 228, 196)}, {0.7, Rgb(236, 214, 176)}, {1, Rgb(214, 204, 186)}});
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
        Polygon(c, {room.X(lat1, z0), room.Y(0, z0), room.X(lat1, z0), room.Y(h, z0), room.X(lat1, z1), room.Y(h, z1),
                    room.X(lat1, z1), room.Y(0, z1)});
        FillLinear(c, room.X(lat1, z0), 0, room.X(lat1, z1), 0, {{0, Rgb(110, 68, 40)}, {1, Rgb(140, 92, 56)}});
        Polygon(c, {room.X(lat0, z0), room.Y(0, z0), room.X(lat0, z0), room.Y(h, z0), room.X(lat1, z0), room.Y(h, z0),
                    room.X(lat1, z0), room.Y(0, z0)});
        FillLinear(c, 0, room.Y(h, z0), 0, room.Y(0, z0), {{0, Rgb(150, 98, 58)}, {1, Rgb(100, 62, 36)}});
        Polygon(c, {room.X(lat0, z0), room.Y(h, z0), room.X(lat1, z0), room.Y(h, z0), room.X(lat1, z1), room.Y(h, z1),
                    room.X(lat0, z1), room.Y(h, z1)});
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
            c.Fill(std::vector<Colour>{Honey, Teal.Lighter(0.2), Rose, Sage.Lighter(0.1), Cream, Plum.Lighter(0.2),
                                       Sky}[i]);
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
        for (int i = 0; i < 8; ++i)
            BookSpine(c, tx + 4 + i * 8, ty - 24 + (i % 3) * 2, 7, 24 - (i % 3) * 2,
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
    Polygon(c, {room.X(-200, 1.25), room.Y(0, 1.25), room.X(-40, far), room.Y(0, far), room.X(20, far), room.Y(0, far),
                room.X(130, 1.25), room.Y(0, 1.25)});
    FillLinear(c, 0, room.Y(0, far), 0, room.Y(0, 1.25), {{0, Rgb(120, 50, 46, 0.7)}, {1, Rgb(150, 60, 50, 0.85)}});
    Grain(c, 0.03, StableHash("library grain"));
}

}  // namespace assetgen
