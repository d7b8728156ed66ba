/*
 * Each function paints one prop straight onto the caller's canvas by building a cairo path and
 * then filling or stroking it, working from back to front so that later shapes hide the joins of
 * earlier ones. Nothing is kept between calls, and y grows downward, so heights are subtracted
 * from the ground line. The shapes that vary take the caller's Rng by reference and advance it.
 * Adding, removing or reordering a draw therefore changes everything painted later from the same
 * generator, even though the seed is unchanged.
 */
#include "places_parts.h"

#include <cmath>

#include "paint.h"

namespace assetgen {

using namespace palette;

void Cloud(Canvas& c, double x, double y, double w, Rng& rng) {
    SoftLayer(c, 2.5, 1.0, [&](Canvas& l) {
        const int puffs = 6;
        for (int i = 0; i < puffs; ++i) {
            // Puff centres sit in the middle of six equal slices, so t runs from about -0.42 to
            // 0.42 and stays symmetric about x.
            double t = (i + 0.5) / puffs - 0.5;
            // The cosine makes the middle puffs largest: before the random factor, r is about 0.28
            // w in the middle and 0.22 w at the ends, or roughly 25 and 19 pixels for a cloud 90
            // wide.
            double px = x + t * w, r = w * (0.16 + 0.12 * std::cos(t * 2.6)) * rng.Range(0.85, 1.15);
            // Shaded underside first, then the sunlit top a little up and to the left.
            l.Ellipse(px, y + r * 0.25, r, r * 0.8);
            l.Fill(Rgb(214, 218, 232));
            l.Ellipse(px - r * 0.12, y - r * 0.05, r * 0.88, r * 0.72);
            l.Fill(Rgb(252, 250, 244));
        }
    });
}

void Crown(Canvas& c, double x, double y, double r, const Colour& base, Rng& rng, double haze) {
    const Colour sky = Rgb(232, 226, 206);
    // A haze of 0 leaves the three tones as derived from the base, and 1 turns them all into the
    // sky colour, which flattens the crown completely.
    const Colour shade = Mix(base.Darker(0.28), sky, haze), mid = Mix(base, sky, haze),
                 lit = Mix(base.Lighter(0.22), sky, haze);
    const int blobs = 7;
    double bx[blobs], by[blobs], br[blobs];
    for (int i = 0; i < blobs; ++i) {
        // Seven blobs stand about 0.9 radians apart, so a jitter of 0.3 either way can bunch
        // neighbours but cannot swap their order round the ring.
        double a = i * 2 * M_PI / blobs + rng.Range(-0.3, 0.3);
        bx[i] = x + std::cos(a) * r * 0.5;
        by[i] = y + std::sin(a) * r * 0.4;
        br[i] = r * rng.Range(0.45, 0.62);
    }
    // The blobs are stored first and painted in three full passes, one for each tone. Painting
    // each blob complete would lay its dark rim over the lit parts of its neighbours.
    for (int i = 0; i < blobs; ++i) {
        c.Ellipse(bx[i], by[i], br[i], br[i] * 0.92);
        c.Fill(shade);
    }
    for (int i = 0; i < blobs; ++i) {
        c.Ellipse(bx[i] - br[i] * 0.1, by[i] - br[i] * 0.12, br[i] * 0.82, br[i] * 0.74);
        c.Fill(mid);
    }
    for (int i = 0; i < blobs; ++i) {
        // Only blobs towards the upper left get a highlight. With r = 40, a centre more than 4
        // pixels right of x or 8 below y is skipped. No random draws happen here, so skipping
        // leaves the sequence alone.
        if (bx[i] > x + r * 0.1 || by[i] > y + r * 0.2) continue;
        c.Ellipse(bx[i] - br[i] * 0.28, by[i] - br[i] * 0.3, br[i] * 0.45, br[i] * 0.38);
        c.Fill(lit);
    }
}

void Willow(Canvas& c, double x, double ground, double h, Rng& rng) {
    cairo_t* cr = c.cr();
    // The trunk bends right as it rises, ending 24 to 34 pixels from x at about 0.8 h. The strands
    // are painted afterwards and cover its top.
    cairo_move_to(cr, x - 8, ground);
    cairo_curve_to(cr, x - 4, ground - h * 0.4, x + 10, ground - h * 0.6, x + 24, ground - h * 0.8);
    cairo_line_to(cr, x + 34, ground - h * 0.78);
    cairo_curve_to(cr, x + 16, ground - h * 0.55, x + 10, ground - h * 0.35, x + 10, ground);
    cairo_close_path(cr);
    c.Fill(Rgb(104, 88, 70));
    // Hanging strands from a wide crown, darker inside, lit at the left.
    for (int layer = 0; layer < 3; ++layer) {
        Colour col = layer == 0 ? Rgb(92, 124, 72) : layer == 1 ? Rgb(124, 156, 86) : Rgb(170, 194, 112);
        int n = layer == 2 ? 30 : 55;
        for (int i = 0; i < n; ++i) {
            // Strands start between x - 0.35 h and x + 0.7 h, which puts the middle of the crown
            // right of the trunk, near x + 0.2 h.
            double sx = x - h * 0.35 + rng.Uniform() * h * 1.05;
            // The light layer keeps to the left part of the crown, so about 19 of its 30 strands
            // survive on average. A skipped strand uses one random draw, a painted one four.
            if (layer == 2 && sx > x + h * 0.3) continue;
            // Strand tops form a shallow peak at x + 0.2 h. For h = 200 the peak is 190 above the
            // ground and the left edge about 151, before the jitter of 6.
            double top = ground - h * 0.95 + std::abs(sx - x - h * 0.2) * 0.35 + rng.Range(-6, 6);
            double len = h * rng.Range(0.45, 0.8);
            cairo_move_to(cr, sx, top);
            cairo_curve_to(cr, sx + 4, top + len * 0.4, sx + 2, top + len * 0.7, sx + rng.Range(-3, 6), top + len);
            c.Stroke(col.WithAlpha(0.85), layer == 2 ? 2.0 : 3.2);
        }
    }
}

void ClockTower(Canvas& c, double x, double base, double scale, const Colour& stone, const Colour& haze, double lean) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, base);
    // Moving the origin to the foot first makes the tower pivot where it stands. A positive lean
    // tips the top to the right: 4 degrees at scale 1 shifts it by about 12 pixels.
    cairo_rotate(cr, lean * M_PI / 180);
    const double w = 30 * scale, h = 170 * scale;
    cairo_rectangle(cr, -w / 2, -h, w, h);
    FillLinear(c, -w / 2, 0, w / 2, 0, {{0, stone.Lighter(0.12)}, {0.3, stone}, {1, stone.Darker(0.12)}});
    // The clock face near the top, and the pointed roof.
    c.Ellipse(0, -h + 26 * scale, 10 * scale, 10 * scale);
    // Haze is blended only into the face and the roof, so the caller must pass stone already
    // tinted for its distance.
    c.Fill(Mix(Rgb(246, 240, 224), haze, 0.3));
    cairo_move_to(cr, 0, -h + 26 * scale);
    cairo_line_to(cr, 0, -h + 19 * scale);
    cairo_move_to(cr, 0, -h + 26 * scale);
    cairo_line_to(cr, 5 * scale, -h + 27 * scale);
    c.Stroke(stone.Darker(0.4), 1.4);
    Polygon(c, {-w / 2 - 4 * scale, -h, 0, -h - 44 * scale, w / 2 + 4 * scale, -h});
    c.Fill(Mix(Rgb(120, 80, 72), haze, 0.4));
    // Without this restore, everything the caller paints next would be shifted and tilted with the
    // tower.
    cairo_restore(cr);
}

// The column stretches between lantern and foot while both keep their size, so ground must lie
// more than 56 * s below lanternY. No glow is painted here; the town and seafront scenes add
// theirs at (x, lanternY) after the call.
void LampPost(Canvas& c, double x, double lanternY, double ground, double s) {
    cairo_t* cr = c.cr();
    const Colour iron = Rgb(44, 56, 54), ironLit = Rgb(84, 104, 98);
    // The post: a fluted column wider at the foot, lit along its left edge.
    Polygon(c, {x - 4 * s, lanternY + 26 * s, x + 4 * s, lanternY + 26 * s, x + 5 * s, ground - 30 * s, x - 5 * s,
                ground - 30 * s});
    c.Fill(iron);
    cairo_move_to(cr, x - 2.5 * s, lanternY + 28 * s);
    cairo_line_to(cr, x - 3.5 * s, ground - 30 * s);
    c.Stroke(ironLit, 1.5 * s);
    Polygon(c, {x - 10 * s, ground, x - 7 * s, ground - 32 * s, x + 7 * s, ground - 32 * s, x + 10 * s, ground});
    c.Fill(iron);
    c.RoundRect(x - 12 * s, ground - 6 * s, 24 * s, 6 * s, 2);
    c.Fill(iron.Darker(0.2));
    // Cross arm and the lantern: glass panes under a cap.
    c.RoundRect(x - 14 * s, lanternY + 22 * s, 28 * s, 4 * s, 1.5);
    c.Fill(iron);
    Polygon(c, {x - 11 * s, lanternY - 16 * s, x + 11 * s, lanternY - 16 * s, x + 8 * s, lanternY + 20 * s, x - 8 * s,
                lanternY + 20 * s});
    FillLinear(c, x - 11 * s, 0, x + 11 * s, 0,
               {{0, Rgb(250, 246, 230)}, {0.4, Rgb(236, 232, 214)}, {1, Rgb(200, 206, 200)}});
    cairo_move_to(cr, x, lanternY - 16 * s);
    cairo_line_to(cr, x, lanternY + 20 * s);
    c.Stroke(iron, 1.5 * s);
    // The pane outline is traced again so that its frame is stroked over both the glass and the
    // ends of the centre bar.
    Polygon(c, {x - 11 * s, lanternY - 16 * s, x + 11 * s, lanternY - 16 * s, x + 8 * s, lanternY + 20 * s, x - 8 * s,
                lanternY + 20 * s});
    c.Stroke(iron, 2 * s);
    Polygon(c, {x - 15 * s, lanternY - 15 * s, x, lanternY - 28 * s, x + 15 * s, lanternY - 15 * s});
    c.Fill(iron);
    c.Ellipse(x, lanternY - 30 * s, 3 * s, 3 * s);
    c.Fill(iron);
}

// Everything but the length is in fixed pixels. The feet end at seatY + 38, so that is where the
// ground has to be.
void IronBench(Canvas& c, double x, double seatY, double w) {
    cairo_t* cr = c.cr();
    const Colour iron = Rgb(40, 52, 48), slat = Rgb(150, 104, 66), slatLit = Rgb(184, 134, 88);
    // The backrest leans back a little; slats lit on top.
    for (int i = 0; i < 4; ++i) {
        double y = seatY - 46 + i * 10;
        // The lean comes from shifting each slat one pixel: the top one sits 3 to the right, the
        // lowest not at all.
        c.RoundRect(x + 8 + (3 - i), y, w - 16, 7, 2);
        c.Fill(slat);
        cairo_move_to(cr, x + 10 + (3 - i), y + 1.2);
        cairo_line_to(cr, x + w - 10, y + 1.2);
        c.Stroke(slatLit, 1.4);
    }
    for (int i = 0; i < 3; ++i) {
        c.RoundRect(x + 4, seatY + i * 6, w - 8, 6, 2);
        c.Fill(i == 0 ? slatLit : slat.Darker(0.1 * i));
    }
    // The cast ends: a curled arm, a leg to the ground.
    for (double ex : {x + 6, x + w - 6}) {
        cairo_move_to(cr, ex, seatY - 50);
        cairo_curve_to(cr, ex - 4, seatY - 30, ex + 2, seatY - 10, ex, seatY + 18);
        cairo_curve_to(cr, ex - 2, seatY + 28, ex - 8, seatY + 34, ex - 10, seatY + 38);
        c.Stroke(iron, 5);
        cairo_move_to(cr, ex - 2, seatY - 16);
        cairo_curve_to(cr, ex + 8, seatY - 20, ex + 12, seatY - 10, ex + 6, seatY - 6);
        c.Stroke(iron, 3.5);
    }
    // A small brass plaque on the backrest.
    c.RoundRect(x + w / 2 - 14, seatY - 28, 28, 8, 1.5);
    c.Fill(Honey.Darker(0.15));
}

void Signpost(Canvas& c, double x, double ground, const std::string& top, const std::string& bottom) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x - 3, ground - 110, 6, 110);
    c.Fill(Rgb(110, 80, 52));
    auto board = [&](double y, const std::string& text, double dir) {
        // The board grows with its text, with 22 pixels added for margins and the point. Text 60
        // wide gives a board 82 long, running from x - 6 to a tip at x + 76.
        double w = c.TextWidth(text, 11) + 22;
        double bx = dir > 0 ? x - 6 : x + 6 - w;
        Polygon(
            c, {bx, y - 9, bx + w - (dir > 0 ? 8 : 0), y - 9, bx + w, y, bx + w - (dir > 0 ? 8 : 0), y + 9, bx, y + 9});
        c.Fill(Rgb(60, 92, 70));
        // The text is centred 3 pixels short of the board's middle, to balance the tapered end.
        c.Text(text, bx + (w - (dir > 0 ? 6 : -6)) / 2, y, 11, Rgb(246, 238, 214), 1, Face::Menu);
    };
    board(ground - 98, top, 1);
    board(ground - 74, bottom, 1);
}

void WallLantern(Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    const Colour brass = Rgb(150, 112, 56), brassLit = Rgb(214, 172, 96);
    // The bracket goes first because its upper end, at y - 22 * s, is hidden by the cap painted
    // later.
    cairo_move_to(cr, x - 16 * s, y - 4 * s);
    cairo_curve_to(cr, x - 12 * s, y - 14 * s, x - 4 * s, y - 20 * s, x, y - 22 * s);
    c.Stroke(brass, 2.5 * s);
    Polygon(c, {x - 9 * s, y - 16 * s, x + 9 * s, y - 16 * s, x + 7 * s, y + 14 * s, x - 7 * s, y + 14 * s});
    FillLinear(c, x - 9 * s, 0, x + 9 * s, 0, {{0, Rgb(250, 244, 226)}, {1, Rgb(214, 208, 190)}});
    Polygon(c, {x - 9 * s, y - 16 * s, x + 9 * s, y - 16 * s, x + 7 * s, y + 14 * s, x - 7 * s, y + 14 * s});
    c.Stroke(brass, 1.8 * s);
    Polygon(c, {x - 12 * s, y - 15 * s, x, y - 26 * s, x + 12 * s, y - 15 * s});
    FillLinear(c, x - 12 * s, 0, x + 12 * s, 0, {{0, brassLit}, {1, brass}});
    c.RoundRect(x - 8 * s, y + 13 * s, 16 * s, 4 * s, 1);
    c.Fill(brass);
}

void PendantLamp(Canvas& c, double x, double top, double y, double s, const Colour& shade) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, top);
    // The cord runs 2 * s past the top of the shade, which then covers the end and leaves no gap.
    cairo_line_to(cr, x, y - 12 * s);
    c.Stroke(Rgb(60, 56, 52), 1.5 * s);
    Polygon(c, {x - 6 * s, y - 14 * s, x + 6 * s, y - 14 * s, x + 20 * s, y + 4 * s, x - 20 * s, y + 4 * s});
    FillLinear(c, x - 20 * s, 0, x + 20 * s, 0, {{0, shade.Lighter(0.25)}, {0.3, shade}, {1, shade.Darker(0.25)}});
    // The bright mouth has the same half width as the shade's lower rim, 20 * s, so both must
    // change together.
    c.Ellipse(x, y + 4 * s, 20 * s, 3.5 * s);
    c.Fill(Rgb(250, 240, 210));
}

void BookSpine(Canvas& c, double x, double y, double w, double h, const Colour& col, Rng& rng) {
    c.RoundRect(x, y, w, h, 1);
    FillLinear(c, x, 0, x + w, 0, {{0, col.Lighter(0.12)}, {0.4, col}, {1, col.Darker(0.18)}});
    // Small spines get no band and also use no random draw, so changing a book's size across this
    // limit alters the books that follow it.
    if (h > 14 && w > 3) {
        double band = y + h * rng.Range(0.15, 0.3);
        // The band is at least one pixel high: a spine 15 high would otherwise get 0.75, while one
        // 40 high gets 2.
        cairo_rectangle(c.cr(), x, band, w, std::max(1.0, h * 0.05));
        c.Fill(Honey.Lighter(0.2).WithAlpha(0.7));
    }
}

}  // namespace assetgen
