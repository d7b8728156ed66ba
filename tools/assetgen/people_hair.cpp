// Hair with volume (a lit mass, a sheen and strands that follow the flow), facial hair and hats.
// Every fringe ends above the brows: the blink patches and the brows' moods need the forehead.
#include <cmath>
#include <vector>

#include "people_parts.h"

namespace assetgen::figure {

namespace {

// Centre and radius in drawing units: callers multiply by the head radius before they build one,
// so nothing here scales with the head by itself.
struct Circle {
    double x, y, r;
};

// A union of round curls as the current path: every circle turns the same way.
void Curls(cairo_t* cr, const std::vector<Circle>& curls) {
    // Any path left over is dropped, and the union is left on the context for the caller to paint.
    // The overlaps count as inside only under the winding fill rule; even-odd would punch holes
    // where two circles cross.
    cairo_new_path(cr);
    for (const Circle& k : curls) {
        // Without a new sub-path cairo_arc draws a straight line from the end of the last circle
        // to the start of this one, which would web the curls together.
        cairo_new_sub_path(cr);
        cairo_arc(cr, k.x, k.y, k.r, 0, 2 * M_PI);
    }
}

// The little highlight arcs that make a mass of curls read as curls.
void CurlMarks(Canvas& c, const std::vector<Circle>& curls, const Tone& t, double w) {
    cairo_t* cr = c.cr();
    for (const Circle& k : curls) {
        cairo_new_path(cr);
        // Cairo's y axis points down, so angles from 1.05 to 1.55 pi lie on the upper left of the
        // curl. The dark arc below runs from 0.1 to 0.6 pi, on the lower right, so the curls look
        // lit from the upper left.
        cairo_arc(cr, k.x, k.y, k.r * 0.62, M_PI * 1.05, M_PI * 1.55);
        c.Stroke(t.light.WithAlpha(0.7), w);
        cairo_new_path(cr);
        cairo_arc(cr, k.x, k.y, k.r * 0.75, M_PI * 0.1, M_PI * 0.6);
        c.Stroke(t.dark.WithAlpha(0.7), w * 0.8);
    }
}

// Strokes part of an ellipse: (x, y) is its centre, rx and ry its radii, and a0 to a1 the angles
// on the unit circle before stretching. Neither radius may be zero, since cairo_scale then puts
// the context in an error state and later drawing is lost.
void Sheen(Canvas& c, const Tone& t, double x, double y, double rx, double ry, double a0, double a1, double w) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    // Points are transformed as they join the path, so the arc keeps its stretched shape after the
    // restore. Stroking before it would scale the pen too, giving an uneven and far too thick
    // line.
    cairo_restore(cr);
    c.Stroke(t.light.WithAlpha(0.75), w);
}

// One cubic curve from (x0, y0) to (x3, y3), with the two middle points as handles. It starts no
// new path, so the context must hold no unpainted path when this is called, or that would be
// stroked as well.
void Strand(Canvas& c, const Colour& colour, double w, double x0, double y0, double x1, double y1, double x2, double y2,
            double x3, double y3) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    c.Stroke(colour, w);
}

// The cap of hair over the skull down to a hairline at `line` (head radii below the centre),
// with the temples reaching `temple`.
void Cap(cairo_t* cr, double hx, double hy, double r, double width, double line, double temple, double crown) {
    cairo_new_path(cr);
    cairo_move_to(cr, hx - width * r, hy + temple * r);
    // Both halves meet at the crown with their handles level, so the top is smooth. The 1.04 lets
    // the sides bulge slightly beyond the temples.
    cairo_curve_to(cr, hx - width * r * 1.04, hy - 0.7 * r, hx - 0.62 * r, hy - crown * r, hx, hy - crown * r);
    cairo_curve_to(cr, hx + 0.62 * r, hy - crown * r, hx + width * r * 1.04, hy - 0.7 * r, hx + width * r,
                   hy + temple * r);
    cairo_curve_to(cr, hx + width * r * 0.92, hy + (temple - 0.2) * r, hx + 0.7 * r, hy + line * r, hx + 0.45 * r,
                   hy + line * r);
    // The middle of the hairline arches a little: handles 0.06 higher lift it by 0.045 at the
    // centre, so a `line` of -0.5 peaks at -0.545.
    cairo_curve_to(cr, hx + 0.15 * r, hy + (line - 0.06) * r, hx - 0.15 * r, hy + (line - 0.06) * r, hx - 0.45 * r,
                   hy + line * r);
    cairo_curve_to(cr, hx - 0.7 * r, hy + line * r, hx - width * r * 0.92, hy + (temple - 0.2) * r, hx - width * r,
                   hy + temple * r);
    cairo_close_path(cr);
}

}  // namespace

// Paints the part of each style that lies behind the head. Several of these masses are closed
// shapes with no opening for the face, so the head and HairFront have to be painted after this.
// Offsets are in head radii from (hx, hy), with negative y upwards. A style without a case here
// draws nothing.
void HairBack(Canvas& c, const Look& l, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, hy = g.hy;
    const Tone t = ToneOf(l.hair);
    switch (l.hairStyle) {
        case Hair::Waves:
        case Hair::Loose: {
            // Shoulder length, wavy at the ends, with weight falling behind the shoulders.
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy - 1.24 * r);
            cairo_curve_to(cr, hx + 0.8 * r, hy - 1.24 * r, hx + 1.22 * r, hy - 0.7 * r, hx + 1.16 * r, hy + 0.1 * r);
            cairo_curve_to(cr, hx + 1.12 * r, hy + 0.7 * r, hx + 1.38 * r, hy + 1.2 * r, hx + 1.28 * r, hy + 1.78 * r);
            // The tips of the locks along the hem, from right to left, in head radii. The wide
            // step from 0.5 to -0.5 passes behind the neck.
            const double ends[][2] = {{1.05, 1.95}, {0.8, 1.8}, {0.5, 1.92}, {-0.5, 1.92}, {-0.8, 1.8}, {-1.05, 1.95}};
            // Must match the end point of the curve just before the table, because the first
            // lock's handle is worked out from it.
            double px = 1.28, py = 1.78;
            for (const auto& e : ends) {
                // Both handles hang below their ends, which makes each lock sag and then turn up
                // to its tip. The first one runs from (1.28, 1.78) by way of (1.23, 1.92) and
                // (1.15, 2.05) to (1.05, 1.95).
                cairo_curve_to(cr, hx + (px - 0.05) * r, hy + (py + 0.14) * r, hx + (e[0] + 0.1) * r,
                               hy + (e[1] + 0.1) * r, hx + e[0] * r, hy + e[1] * r);
                px = e[0];
                py = e[1];
            }
            cairo_curve_to(cr, hx - 1.2 * r, hy + 1.9 * r, hx - 1.36 * r, hy + 1.4 * r, hx - 1.26 * r, hy + 1.0 * r);
            cairo_curve_to(cr, hx - 1.16 * r, hy + 0.5 * r, hx - 1.24 * r, hy - 0.6 * r, hx - 0.9 * r, hy - 1.05 * r);
            cairo_curve_to(cr, hx - 0.6 * r, hy - 1.24 * r, hx - 0.3 * r, hy - 1.24 * r, hx, hy - 1.24 * r);
            cairo_close_path(cr);
            // The back mass is darker than the hair's own tone, so the front hair, painted in the
            // plain tone, stands out against it.
            PaintForm(c, ToneOf(l.hair.Darker(0.08)), r * 0.22, g.line);
            for (int side = -1; side <= 1; side += 2)
                Strand(c, t.dark, g.line * 0.7, hx + side * 1.05 * r, hy + 0.4 * r, hx + side * 1.2 * r, hy + 0.9 * r,
                       hx + side * 1.05 * r, hy + 1.3 * r, hx + side * 1.15 * r, hy + 1.75 * r);
            break;
        }
        case Hair::TopKnot: {
            // The knot on top, curly, with a biro through it.
            std::vector<Circle> knot;
            // Nine curls sit 40 degrees apart on a flattened ring. Neighbours are at most about
            // 0.23 r apart with a radius of 0.2 r, so they overlap into one scalloped edge.
            for (int i = 0; i < 9; ++i) {
                double a = i * 2 * M_PI / 9;
                knot.push_back(
                    {hx + 0.12 * r + std::cos(a) * 0.34 * r, hy - 1.36 * r + std::sin(a) * 0.27 * r, 0.2 * r});
            }
            // The ring alone leaves a gap in the middle, as its curls reach only 0.2 r inwards
            // from a ring of 0.34 by 0.27 r. This disc fills it.
            knot.push_back({hx + 0.12 * r, hy - 1.36 * r, 0.34 * r});
            Curls(cr, knot);
            PaintForm(c, t, r * 0.12, g.line);
            CurlMarks(c, knot, t, g.line * 0.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, hx - 0.45 * r, hy - 1.62 * r);
            cairo_line_to(cr, hx + 0.6 * r, hy - 1.12 * r);
            c.Stroke(palette::Ink, g.line * 2.6);
            // The same line again, narrower. At 2.6 and 1.6 line widths, half a line width of ink
            // stays visible along either side as the biro's outline.
            cairo_move_to(cr, hx - 0.45 * r, hy - 1.62 * r);
            cairo_line_to(cr, hx + 0.6 * r, hy - 1.12 * r);
            c.Stroke(Rgb(60, 100, 200), g.line * 1.6);
            c.Ellipse(hx - 0.46 * r, hy - 1.63 * r, g.line * 1.2, g.line * 1.2);
            c.Fill(Rgb(240, 240, 240));
            break;
        }
        case Hair::Bob: {
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy - 1.22 * r);
            cairo_curve_to(cr, hx + 0.85 * r, hy - 1.22 * r, hx + 1.2 * r, hy - 0.6 * r, hx + 1.14 * r, hy + 0.2 * r);
            // The hem sits at 0.9 r, a little lower than the 0.85 r tips of the front panels, so a
            // darker edge shows beneath them.
            cairo_curve_to(cr, hx + 1.12 * r, hy + 0.6 * r, hx + 1.2 * r, hy + 0.8 * r, hx + 0.95 * r, hy + 0.9 * r);
            cairo_line_to(cr, hx - 0.95 * r, hy + 0.9 * r);
            cairo_curve_to(cr, hx - 1.2 * r, hy + 0.8 * r, hx - 1.12 * r, hy + 0.6 * r, hx - 1.14 * r, hy + 0.2 * r);
            cairo_curve_to(cr, hx - 1.2 * r, hy - 0.6 * r, hx - 0.85 * r, hy - 1.22 * r, hx, hy - 1.22 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(l.hair.Darker(0.08)), r * 0.18, g.line);
            break;
        }
        case Hair::Curls: {
            std::vector<Circle> cloud;
            // Thirteen curls run over the top of the head from 0.92 to 2.08 pi, so both ends dip
            // just below its centre: the first lands at about hy + 0.1 r. The sine and the modulo
            // vary distance and size unevenly, yet the result is the same on every run.
            for (int i = 0; i <= 12; ++i) {
                double a = M_PI * (0.92 + i * 1.16 / 12);
                double rad = 1.02 + 0.12 * std::sin(i * 1.7);
                cloud.push_back({hx + std::cos(a) * rad * r, hy - 0.18 * r + std::sin(a) * rad * 1.12 * r,
                                 (0.36 + 0.06 * (i % 3)) * r});
            }
            // A large disc fills the inside of the arch. It has to be added last, because the
            // marks below leave out the final circle; a highlight on this one would look like a
            // single giant curl.
            cloud.push_back({hx, hy - 0.75 * r, 0.9 * r});
            Curls(cr, cloud);
            PaintForm(c, ToneOf(l.hair.Darker(0.06)), r * 0.2, g.line);
            CurlMarks(c, std::vector<Circle>(cloud.begin(), cloud.end() - 1), t, g.line * 0.7);
            break;
        }
        case Hair::BluntBob: {
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy - 1.2 * r);
            cairo_curve_to(cr, hx + 0.8 * r, hy - 1.2 * r, hx + 1.12 * r, hy - 0.62 * r, hx + 1.1 * r, hy);
            // Straight sides and a level hem at 0.78 r, the same height as the front panels in
            // HairFront. Change both together or the cut no longer lines up.
            cairo_line_to(cr, hx + 1.08 * r, hy + 0.78 * r);
            cairo_line_to(cr, hx - 1.08 * r, hy + 0.78 * r);
            cairo_line_to(cr, hx - 1.1 * r, hy);
            cairo_curve_to(cr, hx - 1.12 * r, hy - 0.62 * r, hx - 0.8 * r, hy - 1.2 * r, hx, hy - 1.2 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(l.hair.Darker(0.1)), r * 0.16, g.line);
            break;
        }
        case Hair::Chignon: {
            // The bun sits high at the back and shows past the crown.
            c.Ellipse(hx + 0.52 * r, hy - 1.02 * r, 0.44 * r, 0.38 * r);
            PaintForm(c, t, r * 0.12, g.line);
            Sheen(c, t, hx + 0.52 * r, hy - 1.02 * r, 0.28 * r, 0.22 * r, M_PI * 1.1, M_PI * 1.6, g.line);
            // Two short pale pins. The first goes from (0.3, -1.3) to (0.4, -1.45), and the bun's
            // edge there is near -1.39, so its end pokes out past the outline.
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, hx + (0.3 + k * 0.35) * r, hy - (1.3 - k * 0.05) * r);
                cairo_line_to(cr, hx + (0.4 + k * 0.38) * r, hy - (1.45 - k * 0.03) * r);
                c.Stroke(Rgb(200, 196, 190), g.line * 0.8);
            }
            break;
        }
        case Hair::Bald: {
            // A white fringe from ear to ear round the back.
            for (int side = -1; side <= 1; side += 2) {
                std::vector<Circle> tuft;
                for (int i = 0; i < 4; ++i)
                    tuft.push_back({hx + side * (0.9 + 0.05 * (i % 2)) * r, hy - 0.4 * r + i * 0.2 * r, 0.2 * r});
                Curls(cr, tuft);
                PaintForm(c, t, r * 0.08, g.line * 0.8);
            }
            break;
        }
        case Hair::Perm: {
            std::vector<Circle> curls;
            // Fifteen small curls of equal size, closer to the head than the Curls cloud. They
            // reach from 0.85 to 2.15 pi, lower down the sides, and the loop after this one
            // thickens the hair by the ears.
            for (int i = 0; i <= 14; ++i) {
                double a = M_PI * (0.85 + i * 1.3 / 14);
                curls.push_back({hx + std::cos(a) * 1.02 * r, hy - 0.1 * r + std::sin(a) * 1.08 * r, 0.22 * r});
            }
            for (int side = -1; side <= 1; side += 2)
                for (int i = 0; i < 3; ++i) curls.push_back({hx + side * 0.98 * r, hy + (0.1 + i * 0.18) * r, 0.2 * r});
            // The filler disc comes last here too, so that the marks can skip it.
            curls.push_back({hx, hy - 0.6 * r, 0.8 * r});
            Curls(cr, curls);
            PaintForm(c, t, r * 0.14, g.line);
            CurlMarks(c, std::vector<Circle>(curls.begin(), curls.end() - 1), t, g.line * 0.6);
            break;
        }
        case Hair::WhiteSwept: {
            // Only x is multiplied by side, so the second wing mirrors the first. HairFront has no
            // case for this style, so these two wings are all of its hair.
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, hx + side * 0.7 * r, hy - 0.65 * r);
                cairo_curve_to(cr, hx + side * 1.2 * r, hy - 0.6 * r, hx + side * 1.12 * r, hy + 0.3 * r,
                               hx + side * 1.02 * r, hy + 0.6 * r);
                cairo_curve_to(cr, hx + side * 0.95 * r, hy + 0.3 * r, hx + side * 0.9 * r, hy - 0.2 * r,
                               hx + side * 0.7 * r, hy - 0.65 * r);
                cairo_close_path(cr);
                PaintForm(c, t, r * 0.08, g.line * 0.8);
            }
            break;
        }
        default: break;
    }
}

// Paints the hair that lies over the forehead and beside the face, so it belongs after the head.
// The expression matters only to the long styles, through the loose strand. WhiteSwept has no case
// here, just as Floppy and Crop have none in HairBack.
void HairFront(Canvas& c, const Look& l, const Geometry& g, const Expression& e) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, hy = g.hy;
    const Tone t = ToneOf(l.hair);
    switch (l.hairStyle) {
        case Hair::Waves:
        case Hair::Loose: {
            // A side parting on the left; the fringe sweeps right and is tucked behind the ear.
            cairo_new_path(cr);
            // The outline runs clockwise from the parting: over the crown to the right, back along
            // the lower edge of the fringe, then down and up the lock on the left.
            cairo_move_to(cr, hx - 0.3 * r, hy - 1.16 * r);
            cairo_curve_to(cr, hx + 0.4 * r, hy - 1.2 * r, hx + 1.0 * r, hy - 0.95 * r, hx + 0.98 * r, hy - 0.2 * r);
            cairo_curve_to(cr, hx + 0.92 * r, hy - 0.1 * r, hx + 0.88 * r, hy - 0.3 * r, hx + 0.82 * r, hy - 0.5 * r);
            // This is the fringe's lower edge over the forehead. Its end points are at -0.5 and
            // -0.72 r; lowering them or the handles between brings hair towards the brows.
            cairo_curve_to(cr, hx + 0.55 * r, hy - 0.64 * r, hx + 0.1 * r, hy - 0.6 * r, hx - 0.3 * r, hy - 0.72 * r);
            cairo_curve_to(cr, hx - 0.56 * r, hy - 0.62 * r, hx - 0.82 * r, hy - 0.36 * r, hx - 0.86 * r, hy + 0.1 * r);
            // The left lock falls beside the face to 0.95 r below the centre, while the right side
            // stops near the ear, where the pencil goes.
            cairo_curve_to(cr, hx - 0.88 * r, hy + 0.45 * r, hx - 0.84 * r, hy + 0.75 * r, hx - 0.92 * r,
                           hy + 0.95 * r);
            cairo_curve_to(cr, hx - 1.1 * r, hy + 0.6 * r, hx - 1.12 * r, hy - 0.2 * r, hx - 1.0 * r, hy - 0.6 * r);
            cairo_curve_to(cr, hx - 0.85 * r, hy - 1.0 * r, hx - 0.6 * r, hy - 1.14 * r, hx - 0.3 * r, hy - 1.16 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.16, g.line);
            // The arc keeps to the upper left, inside the mass: it starts at about (-0.67, -0.75)
            // r and climbs towards the crown. If the outline is moved, check that the sheen still
            // falls on hair.
            Sheen(c, t, hx - 0.05 * r, hy - 0.55 * r, 0.7 * r, 0.45 * r, M_PI * 1.15, M_PI * 1.55, g.line * 1.4);
            Strand(c, t.dark, g.line * 0.7, hx - 0.2 * r, hy - 1.05 * r, hx + 0.3 * r, hy - 0.95 * r, hx + 0.6 * r,
                   hy - 0.7 * r, hx + 0.75 * r, hy - 0.45 * r);
            Strand(c, t.dark, g.line * 0.6, hx - 0.7 * r, hy - 0.6 * r, hx - 0.85 * r, hy - 0.2 * r, hx - 0.88 * r,
                   hy + 0.3 * r, hx - 0.9 * r, hy + 0.8 * r);
            if (e.tired) {
                // A strand come loose across the forehead.
                Strand(c, t.base, g.line * 1.1, hx - 0.1 * r, hy - 0.62 * r, hx + 0.05 * r, hy - 0.5 * r, hx + 0.15 * r,
                       hy - 0.45 * r, hx + 0.3 * r, hy - 0.42 * r);
            }
            // The pencil behind her right ear.
            cairo_save(cr);
            // From here x runs along the pencil and y across it. A turn of -1.3 radians is about
            // 74 degrees anticlockwise, so the point at +0.58 r is up and the rubber at -0.62 r is
            // down.
            cairo_translate(cr, hx + 1.0 * r, hy - 0.16 * r);
            cairo_rotate(cr, -1.3);
            c.RoundRect(-0.55 * r, -0.065 * r, 0.95 * r, 0.13 * r, 0.03 * r);
            PaintForm(c, ToneOf(palette::Honey), 0.04 * r, g.line * 0.7);
            // The sharpened cone starts where the body ends, as -0.55 + 0.95 = 0.4. The lead is
            // painted after it to cover its tip, and the rubber overlaps the body by 0.03 r so
            // that no gap shows.
            cairo_move_to(cr, 0.4 * r, -0.065 * r);
            cairo_line_to(cr, 0.58 * r, 0);
            cairo_line_to(cr, 0.4 * r, 0.065 * r);
            cairo_close_path(cr);
            c.Fill(Rgb(232, 200, 160));
            c.Ellipse(0.55 * r, 0, 0.035 * r, 0.03 * r);
            c.Fill(palette::Ink);
            c.RoundRect(-0.62 * r, -0.065 * r, 0.1 * r, 0.13 * r, 0.02 * r);
            c.Fill(palette::Rose);
            // Ends the pencil's own axes; without it everything painted later would be shifted and
            // turned.
            cairo_restore(cr);
            break;
        }
        case Hair::TopKnot: {
            // The crown at 1.12 r covers the bottom of the knot from HairBack, which reaches down
            // to about 0.9 r above the centre, so no gap opens between them.
            Cap(cr, hx, hy, r, 0.96, -0.5, 0.05, 1.12);
            PaintForm(c, t, r * 0.12, g.line);
            // Five strands fan out at the hairline and meet at (0.1, -1.1) r, under the middle of
            // the knot, as if pulled up into it.
            for (int k = -2; k <= 2; ++k)
                Strand(c, t.light.WithAlpha(0.45), g.line * 0.6, hx + k * 0.2 * r, hy - 0.55 * r, hx + k * 0.18 * r,
                       hy - 0.8 * r, hx + k * 0.1 * r, hy - 1.0 * r, hx + 0.1 * r, hy - 1.1 * r);
            // Night-shift wisps escaping at the temples.
            for (int side = -1; side <= 1; side += 2)
                Strand(c, t.base, g.line * 0.8, hx + side * 0.82 * r, hy - 0.3 * r, hx + side * 0.95 * r, hy - 0.1 * r,
                       hx + side * 0.88 * r, hy + 0.1 * r, hx + side * 0.96 * r, hy + 0.25 * r);
            break;
        }
        case Hair::Bob: {
            cairo_new_path(cr);
            // One outline goes up the inside of each side panel and across under the fringe. The
            // face opening is thus open at the bottom and needs no hole or special fill rule.
            cairo_move_to(cr, hx + 0.25 * r, hy - 1.18 * r);
            cairo_curve_to(cr, hx + 0.8 * r, hy - 1.15 * r, hx + 1.08 * r, hy - 0.7 * r, hx + 1.02 * r, hy + 0.1 * r);
            cairo_curve_to(cr, hx + 1.0 * r, hy + 0.5 * r, hx + 1.02 * r, hy + 0.75 * r, hx + 0.85 * r, hy + 0.85 * r);
            cairo_curve_to(cr, hx + 0.8 * r, hy + 0.5 * r, hx + 0.82 * r, hy - 0.1 * r, hx + 0.7 * r, hy - 0.45 * r);
            cairo_curve_to(cr, hx + 0.4 * r, hy - 0.6 * r, hx, hy - 0.5 * r, hx - 0.5 * r, hy - 0.55 * r);
            cairo_curve_to(cr, hx - 0.75 * r, hy - 0.4 * r, hx - 0.82 * r, hy + 0.1 * r, hx - 0.85 * r, hy + 0.85 * r);
            cairo_curve_to(cr, hx - 1.02 * r, hy + 0.75 * r, hx - 1.0 * r, hy + 0.5 * r, hx - 1.02 * r, hy + 0.1 * r);
            cairo_curve_to(cr, hx - 1.08 * r, hy - 0.7 * r, hx - 0.6 * r, hy - 1.18 * r, hx + 0.25 * r, hy - 1.18 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.16, g.line);
            Sheen(c, t, hx - 0.1 * r, hy - 0.6 * r, 0.75 * r, 0.45 * r, M_PI * 1.1, M_PI * 1.5, g.line * 1.3);
            Strand(c, t.dark, g.line * 0.6, hx + 0.25 * r, hy - 1.1 * r, hx - 0.1 * r, hy - 0.9 * r, hx - 0.4 * r,
                   hy - 0.75 * r, hx - 0.6 * r, hy - 0.5 * r);
            break;
        }
        case Hair::Curls: {
            std::vector<Circle> front;
            // Six curls stand 0.27 r apart from -0.66 to 0.69 r. The sine staggers their height:
            // the second sits at about -0.82 r and the fifth at -0.59 r.
            for (int i = 0; i < 6; ++i)
                front.push_back({hx - 0.66 * r + i * 0.27 * r, hy - 0.7 * r - 0.12 * r * std::sin(i * 1.3), 0.22 * r});
            // Joins the row to the hair behind it, and is last so that it gets no marks. It
            // reaches down to -0.35 r, lower than the curls themselves, so a larger radius here
            // brings the fringe closer to the brows.
            front.push_back({hx, hy - 0.95 * r, 0.6 * r});
            Curls(cr, front);
            PaintForm(c, t, r * 0.12, g.line);
            CurlMarks(c, std::vector<Circle>(front.begin(), front.end() - 1), t, g.line * 0.7);
            break;
        }
        case Hair::BluntBob: {
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 1.0 * r, hy + 0.78 * r);
            cairo_line_to(cr, hx - 0.8 * r, hy + 0.78 * r);
            cairo_curve_to(cr, hx - 0.8 * r, hy + 0.2 * r, hx - 0.8 * r, hy - 0.2 * r, hx - 0.76 * r, hy - 0.64 * r);
            // The one straight edge across the forehead is what makes the cut blunt. The panels on
            // either side are 0.2 r wide at the hem.
            cairo_line_to(cr, hx + 0.76 * r, hy - 0.64 * r);
            cairo_curve_to(cr, hx + 0.8 * r, hy - 0.2 * r, hx + 0.8 * r, hy + 0.2 * r, hx + 0.8 * r, hy + 0.78 * r);
            cairo_line_to(cr, hx + 1.0 * r, hy + 0.78 * r);
            cairo_curve_to(cr, hx + 1.06 * r, hy - 0.2 * r, hx + 1.1 * r, hy - 1.14 * r, hx, hy - 1.14 * r);
            cairo_curve_to(cr, hx - 1.1 * r, hy - 1.14 * r, hx - 1.06 * r, hy - 0.2 * r, hx - 1.0 * r, hy + 0.78 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.14, g.line);
            Sheen(c, t, hx - 0.05 * r, hy - 0.62 * r, 0.8 * r, 0.42 * r, M_PI * 1.08, M_PI * 1.62, g.line * 1.6);
            // Seven short strands that end at -0.66 r, just inside the fringe's edge at -0.64 r,
            // so none spills onto the skin.
            for (int k = -3; k <= 3; ++k)
                Strand(c, t.dark, g.line * 0.5, hx + k * 0.2 * r, hy - 1.0 * r, hx + k * 0.21 * r, hy - 0.8 * r,
                       hx + k * 0.22 * r, hy - 0.74 * r, hx + k * 0.22 * r, hy - 0.66 * r);
            break;
        }
        case Hair::Floppy: {
            // The cap's hairline is set high, at -0.7 r, because the fringe is a second shape
            // painted over it with its own outline.
            Cap(cr, hx, hy, r, 0.95, -0.7, -0.05, 1.16);
            PaintForm(c, t, r * 0.12, g.line);
            // The fringe falls to the right and stops above the brows.
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 0.7 * r, hy - 0.7 * r);
            cairo_curve_to(cr, hx - 0.3 * r, hy - 1.0 * r, hx + 0.5 * r, hy - 0.95 * r, hx + 0.92 * r, hy - 0.6 * r);
            cairo_curve_to(cr, hx + 0.82 * r, hy - 0.6 * r, hx + 0.7 * r, hy - 0.64 * r, hx + 0.55 * r, hy - 0.64 * r);
            cairo_curve_to(cr, hx + 0.3 * r, hy - 0.7 * r, hx + 0.1 * r, hy - 0.66 * r, hx - 0.1 * r, hy - 0.68 * r);
            // Ends 0.06 r above the starting point, so closing the path adds a short upright edge
            // at the fringe's root.
            cairo_curve_to(cr, hx - 0.3 * r, hy - 0.68 * r, hx - 0.55 * r, hy - 0.7 * r, hx - 0.7 * r, hy - 0.76 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.1, g.line);
            Sheen(c, t, hx, hy - 0.7 * r, 0.6 * r, 0.3 * r, M_PI * 1.1, M_PI * 1.6, g.line * 1.2);
            break;
        }
        case Hair::Bald: {
            // The scalp's shine.
            c.Ellipse(hx - 0.3 * r, hy - 0.78 * r, 0.26 * r, 0.12 * r);
            c.Fill(Rgb(255, 250, 240, 0.55));
            break;
        }
        case Hair::Chignon: {
            Cap(cr, hx, hy, r, 0.98, -0.6, 0.0, 1.14);
            PaintForm(c, t, r * 0.12, g.line);
            // Combed straight back, with the grey streak from the left temple.
            for (int k = -3; k <= 3; ++k)
                Strand(c, t.dark, g.line * 0.55, hx + k * 0.22 * r, hy - 0.62 * r, hx + k * 0.2 * r, hy - 0.85 * r,
                       hx + (k * 0.1 + 0.2) * r, hy - 1.05 * r, hx + 0.4 * r, hy - 1.12 * r);
            cairo_new_path(cr);
            // A tapering wedge, widest at the hairline. It goes over the strands and is slightly
            // see-through, so they still show faintly in the grey.
            cairo_move_to(cr, hx - 0.45 * r, hy - 0.6 * r);
            cairo_curve_to(cr, hx - 0.4 * r, hy - 0.9 * r, hx - 0.1 * r, hy - 1.1 * r, hx + 0.3 * r, hy - 1.13 * r);
            cairo_curve_to(cr, hx, hy - 1.02 * r, hx - 0.2 * r, hy - 0.85 * r, hx - 0.25 * r, hy - 0.62 * r);
            cairo_close_path(cr);
            c.Fill(Rgb(196, 192, 190, 0.9));
            break;
        }
        case Hair::Crop: {
            Cap(cr, hx, hy, r, 0.94, -0.64, -0.2, 1.12);
            PaintForm(c, t, r * 0.08, g.line);
            if (l.greyTemples) {
                // Grey coming in at the sideburns.
                for (int side = -1; side <= 1; side += 2) {
                    for (int k = 0; k < 4; ++k) {
                        // The strokes step outwards and down: the first runs from (0.78, -0.5) to
                        // (0.84, -0.22) r, the fourth from (0.9, -0.35) to (0.93, -0.1) r. One
                        // stroke call paints all four, so where they overlap the grey does not
                        // build up.
                        cairo_move_to(cr, hx + side * (0.78 + k * 0.04) * r, hy - 0.5 * r + k * 0.05 * r);
                        cairo_line_to(cr, hx + side * (0.84 + k * 0.03) * r, hy - 0.22 * r + k * 0.04 * r);
                    }
                    c.Stroke(Rgb(190, 186, 182, 0.85), g.line * 0.7);
                }
            }
            // The short nap's texture.
            Rng rng(11);
            for (int i = 0; i < 40; ++i) {
                // The angle is drawn before the distance, and swapping them would change the
                // pattern. A draw of 0 gives 1.1 pi and 1 gives 1.9 pi, an arc over the top. The
                // highest possible dot, at distance 1, is at -1.1 r, just inside the crown at
                // -1.12 r.
                double a = M_PI * (1.1 + rng.Uniform() * 0.8), d = rng.Range(0.75, 1.0);
                double x = hx + std::cos(a) * d * 0.9 * r, y = hy - 0.1 * r + std::sin(a) * d * 1.0 * r;
                c.Ellipse(x, y, 0.025 * r, 0.025 * r);
                c.Fill(t.light.WithAlpha(0.35));
            }
            break;
        }
        case Hair::Perm: {
            std::vector<Circle> front;
            // Every second curl is 0.06 r higher. At 0.25 r apart and 0.17 r in radius they
            // overlap without a filler disc, so the whole row gets marks.
            for (int i = 0; i < 6; ++i)
                front.push_back({hx - 0.62 * r + i * 0.25 * r, hy - 0.68 * r - 0.06 * r * (i % 2), 0.17 * r});
            Curls(cr, front);
            PaintForm(c, t, r * 0.08, g.line * 0.9);
            CurlMarks(c, front, t, g.line * 0.55);
            break;
        }
        default: break;
    }
}

// Beard and moustache hang from the mouth's height in the geometry, so they follow it when it
// moves. They cover the lower face and go on after it; the beard comes first because the moustache
// lies on top of it.
void FacialHair(Canvas& c, const Look& l, const Geometry& g, const Expression& e) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx;
    const Tone t = ToneOf(l.hair);
    const double my = g.mouth.y;
    if (l.beard) {
        // A full beard from the sideburns round the chin, with the mouth left open in it.
        const double chin = g.hy + l.chin * r;
        // The cheek line stays below the eyes' blink patches.
        cairo_new_path(cr);
        // The outer edge follows the face's width, but the cheek line's handles are fixed parts of
        // r. A new face width therefore moves the outside and leaves the inner handles where they
        // were.
        cairo_move_to(cr, hx - l.faceW * r * 0.98, g.hy + 0.05 * r);
        cairo_curve_to(cr, hx - l.faceW * r, g.hy + 0.7 * r, hx - 0.55 * r, chin + 0.35 * r, hx, chin + 0.38 * r);
        cairo_curve_to(cr, hx + 0.55 * r, chin + 0.35 * r, hx + l.faceW * r, g.hy + 0.7 * r, hx + l.faceW * r * 0.98,
                       g.hy + 0.05 * r);
        cairo_curve_to(cr, hx + 0.86 * r, g.hy + 0.4 * r, hx + 0.62 * r, g.hy + 0.5 * r, hx + 0.45 * r, my - 0.05 * r);
        // The upper edge passes about 0.16 r above the mouth, while the hole starts 0.06 r above
        // it. The strip of beard between them lies behind the moustache.
        cairo_curve_to(cr, hx + 0.2 * r, my - 0.2 * r, hx - 0.2 * r, my - 0.2 * r, hx - 0.45 * r, my - 0.05 * r);
        cairo_curve_to(cr, hx - 0.62 * r, g.hy + 0.5 * r, hx - 0.86 * r, g.hy + 0.4 * r, hx - l.faceW * r * 0.98,
                       g.hy + 0.05 * r);
        cairo_close_path(cr);
        // The mouth stays clear: a hole in the beard around it.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, hx, my + 0.14 * r);
        cairo_scale(cr, 0.34 * r, 0.2 * r);
        // This ellipse turns the same way as the outline, so the winding rule would fill it.
        // Even-odd counts two crossings and leaves it empty.
        cairo_arc_negative(cr, 0, 0, 1, 0, -2 * M_PI);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        PaintForm(c, t, r * 0.14, g.line);
        // The fill rule stays on the context until it is changed. Overlapping curls painted later,
        // such as the bobble on a hat, would come out with holes if it were left at even-odd.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Seven strands begin at 0.38 r, just under the hole's lower edge at 0.34 r, and draw
        // together towards the chin.
        for (int k = -3; k <= 3; ++k) {
            cairo_move_to(cr, hx + k * 0.17 * r, my + 0.38 * r);
            cairo_curve_to(cr, hx + k * 0.18 * r, my + 0.5 * r, hx + k * 0.15 * r, my + 0.6 * r, hx + k * 0.12 * r,
                           my + 0.7 * r);
            c.Stroke(t.dark.WithAlpha(0.6), g.line * 0.6);
        }
    }
    // A beard brings its own moustache, wider than the plain one, even when the moustache flag is
    // off.
    if (l.moustache || l.beard) {
        // Above the lip, so the mouth's mood still shows under it.
        const double w = l.beard ? 0.4 * r : 0.3 * r, y = my - 0.06 * r;
        // Negative is up. A smile raises the tips from 0.08 to 0.12 r above the mouth's centre,
        // and the middle stays put because the lift is added only near the ends.
        const double lift =
            e.mouth == Mouth::Smile || e.mouth == Mouth::Grin || e.mouth == Mouth::Laugh ? -0.04 * r : 0;
        cairo_new_path(cr);
        cairo_move_to(cr, hx, y - 0.13 * r);
        cairo_curve_to(cr, hx + w * 0.5, y - 0.18 * r, hx + w, y - 0.1 * r + lift, hx + w * 1.05, y - 0.02 * r + lift);
        cairo_curve_to(cr, hx + w * 0.6, y - 0.06 * r, hx + w * 0.3, y - 0.07 * r, hx, y - 0.05 * r);
        cairo_curve_to(cr, hx - w * 0.3, y - 0.07 * r, hx - w * 0.6, y - 0.06 * r, hx - w * 1.05, y - 0.02 * r + lift);
        cairo_curve_to(cr, hx - w, y - 0.1 * r + lift, hx - w * 0.5, y - 0.18 * r, hx, y - 0.13 * r);
        cairo_close_path(cr);
        PaintForm(c, t, r * 0.04, g.line * 0.8);
    }
}

// Hats cover the crown and the top of the hair, so this has to follow HairFront. Within a hat the
// order matters as well: the band or brim goes on late to hide the lower edge of the crown.
void HatOn(Canvas& c, const Look& l, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, hy = g.hy;
    switch (l.hat) {
        case Hat::Beanie: {
            const Tone t = ToneOf(l.accent);
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 1.02 * r, hy - 0.6 * r);
            cairo_curve_to(cr, hx - 1.1 * r, hy - 1.4 * r, hx - 0.4 * r, hy - 1.5 * r, hx + 0.1 * r, hy - 1.46 * r);
            cairo_curve_to(cr, hx + 0.8 * r, hy - 1.4 * r, hx + 1.12 * r, hy - 1.0 * r, hx + 1.02 * r, hy - 0.6 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.18, g.line);
            // The knit lines start at -0.78 r, inside the area the turned-up band covers next, so
            // their lower ends are hidden. They lean together towards the top to follow the dome.
            for (int k = -4; k <= 4; ++k) {
                cairo_move_to(cr, hx + k * 0.22 * r, hy - 0.78 * r);
                cairo_curve_to(cr, hx + k * 0.2 * r, hy - 0.9 * r, hx + k * 0.14 * r, hy - 1.2 * r, hx + k * 0.08 * r,
                               hy - 1.38 * r);
                c.Stroke(t.dark.WithAlpha(0.45), g.line * 0.6);
            }
            c.RoundRect(hx - 1.08 * r, hy - 0.84 * r, 2.16 * r, 0.3 * r, 0.12 * r);
            PaintForm(c, ToneOf(l.accent.Darker(0.1)), r * 0.08, g.line);
            // Nineteen ribs reach 0.99 r to either side, within the band's half width of 1.08 r.
            // They are gathered into one path and stroked once.
            for (int k = -9; k <= 9; ++k) {
                cairo_move_to(cr, hx + k * 0.11 * r, hy - 0.8 * r);
                cairo_line_to(cr, hx + k * 0.11 * r, hy - 0.58 * r);
            }
            c.Stroke(t.dark.WithAlpha(0.5), g.line * 0.5);
            break;
        }
        case Hat::Felt: {
            // This hat has fixed colours and ignores the look's accent, unlike the two knitted
            // ones.
            const Tone t = ToneOf(Rgb(110, 84, 62));
            // The brim's shadow on the brow, then the crown, the band and the brim.
            SoftShadow(c, hx + 0.05 * r, hy - 0.76 * r, 0.95 * r, 0.16 * r, Rgb(60, 40, 40), 0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 0.8 * r, hy - 0.84 * r);
            cairo_curve_to(cr, hx - 0.86 * r, hy - 1.44 * r, hx - 0.6 * r, hy - 1.76 * r, hx - 0.1 * r, hy - 1.7 * r);
            cairo_curve_to(cr, hx, hy - 1.64 * r, hx + 0.1 * r, hy - 1.64 * r, hx + 0.2 * r, hy - 1.7 * r);
            cairo_curve_to(cr, hx + 0.7 * r, hy - 1.76 * r, hx + 0.88 * r, hy - 1.44 * r, hx + 0.82 * r, hy - 0.84 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.2, g.line);
            cairo_move_to(cr, hx - 0.05 * r, hy - 1.66 * r);
            cairo_curve_to(cr, hx + 0.02 * r, hy - 1.44 * r, hx + 0.0 * r, hy - 1.29 * r, hx + 0.05 * r, hy - 1.19 * r);
            c.Stroke(t.dark, g.line);
            // The band ends at -0.86 r and the crown at -0.84 r. In the middle the brim covers
            // roughly -0.94 to -0.7 r, so painting it last hides both edges.
            c.RoundRect(hx - 0.84 * r, hy - 1.12 * r, 1.68 * r, 0.26 * r, 0.05 * r);
            PaintForm(c, ToneOf(Rgb(64, 44, 40)), r * 0.05, g.line * 0.8);
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 1.38 * r, hy - 0.8 * r);
            cairo_curve_to(cr, hx - 1.0 * r, hy - 0.96 * r, hx + 1.0 * r, hy - 0.98 * r, hx + 1.42 * r, hy - 0.88 * r);
            cairo_curve_to(cr, hx + 1.3 * r, hy - 0.7 * r, hx - 1.2 * r, hy - 0.62 * r, hx - 1.38 * r, hy - 0.8 * r);
            cairo_close_path(cr);
            PaintForm(c, t, r * 0.08, g.line);
            break;
        }
        case Hat::Bobble: {
            const Tone t = ToneOf(l.accent);
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 1.04 * r, hy - 0.62 * r);
            cairo_curve_to(cr, hx - 1.1 * r, hy - 1.44 * r, hx - 0.5 * r, hy - 1.59 * r, hx, hy - 1.59 * r);
            cairo_curve_to(cr, hx + 0.5 * r, hy - 1.59 * r, hx + 1.1 * r, hy - 1.44 * r, hx + 1.04 * r, hy - 0.62 * r);
            cairo_close_path(cr);
            // The outline is needed twice, to paint the dome and to clip the stripes. The copy
            // belongs to this code and must be freed once the stripes are done.
            cairo_path_t* dome = cairo_copy_path(cr);
            PaintPath(c, dome, t, r * 0.18, g.line);
            // Knitted stripes.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_append_path(cr, dome);
            // Clips can only be narrowed, so the save and restore around this are what let the
            // band and the bobble be painted outside the dome.
            cairo_clip(cr);
            for (int k = 0; k < 2; ++k) {
                // Wider than the dome on purpose, as the clip trims the ends to its curve. The
                // stripes cover -1.04 to -0.94 r and -1.34 to -1.24 r, both above the band's top
                // at -0.84 r.
                cairo_rectangle(cr, hx - 1.2 * r, hy - (1.04 + k * 0.3) * r, 2.4 * r, 0.1 * r);
                c.Fill(l.second.WithAlpha(0.9));
            }
            cairo_restore(cr);
            cairo_path_destroy(dome);
            c.RoundRect(hx - 1.1 * r, hy - 0.84 * r, 2.2 * r, 0.3 * r, 0.12 * r);
            PaintForm(c, ToneOf(l.accent.Darker(0.08)), r * 0.08, g.line);
            std::vector<Circle> bobble;
            // The ring is no larger than the circles' own radius of 0.16 r, so all seven reach the
            // middle and no filler is needed. The lowest comes down to about -1.42 r, well over
            // the dome's top at -1.59 r, so the bobble looks attached.
            for (int i = 0; i < 7; ++i) {
                double a = i * 2 * M_PI / 7;
                bobble.push_back({hx + std::cos(a) * 0.16 * r, hy - 1.72 * r + std::sin(a) * 0.14 * r, 0.16 * r});
            }
            Curls(cr, bobble);
            PaintForm(c, ToneOf(l.second), r * 0.08, g.line);
            break;
        }
        default: break;
    }
}

}  // namespace assetgen::figure
