// What people hold and what they sit in or walk with: books, cups, a phone, an egg box, an
// armchair, and Biscuit the old dog.
#include <cmath>

#include "people_parts.h"

namespace assetgen::figure {

namespace {

using namespace palette;

// Paints a paper cup in layers, body, sleeve, lid and then steam, each covering part of the one
// before, so the order matters. The point (x, y) lies near the middle of the body, which runs from
// y - 0.45r to y + 0.42r. Every size is a share of the head radius or of the outline width, so the
// cup grows with its holder.
void Cup(Canvas& c, const Geometry& g, double x, double y, const Colour& sleeve) {
    cairo_t* cr = c.cr();
    const double r = g.r;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.28 * r, y - 0.45 * r);
    cairo_line_to(cr, x + 0.28 * r, y - 0.45 * r);
    cairo_line_to(cr, x + 0.21 * r, y + 0.42 * r);
    cairo_line_to(cr, x - 0.21 * r, y + 0.42 * r);
    cairo_close_path(cr);
    PaintForm(c, ToneOf(Cream), 0.1 * r, g.line);
    // The sleeve is a straight band on a tapering cup. At its top the cup is about 0.26r to a side
    // and at its bottom about 0.24r, so a half-width of 0.27r wraps it at both ends.
    c.RoundRect(x - 0.27 * r, y - 0.2 * r, 0.54 * r, 0.3 * r, 0.03 * r);
    PaintForm(c, ToneOf(sleeve), 0.06 * r, g.line * 0.8);
    // The lid is wider than the rim, 0.64r against 0.56r, and reaches down to y - 0.42r, which
    // hides the rim's outline at y - 0.45r.
    c.RoundRect(x - 0.32 * r, y - 0.58 * r, 0.64 * r, 0.16 * r, 0.06 * r);
    PaintForm(c, ToneOf(Rgb(236, 230, 220)), 0.05 * r, g.line * 0.8);
    // Steam.
    for (int k = -1; k <= 1; k += 2) {
        // The two wisps start at x - 0.08r and x + 0.08r, just above the lid, and share a control
        // point at x, so both bend toward the middle as they rise.
        cairo_move_to(cr, x + k * 0.08 * r, y - 0.66 * r);
        cairo_curve_to(cr, x + k * 0.16 * r, y - 0.8 * r, x, y - 0.9 * r, x + k * 0.1 * r, y - 1.05 * r);
        c.Stroke(Rgb(255, 255, 255, 0.5), g.line * 0.8);
    }
}

}  // namespace

// Draws one prop around the grip point `at`, turned by `angle` radians. Each case works in upright
// coordinates and leaves the turning to the matrix set up here. PaintForm empties the path after
// each shape, so the cases can lay one shape after another without joining them.
void HeldThing(Canvas& c, const Look& l, const Geometry& g, Prop prop, P at, double angle) {
    cairo_t* cr = c.cr();
    const double r = g.r;
    cairo_save(cr);
    // Moving `at` to the origin, rotating and moving back keeps the grip point fixed, so the prop
    // turns in the hand instead of swinging round the picture's corner. With y pointing down, a
    // positive angle turns it clockwise.
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -at.x, -at.y);
    const double x = at.x, y = at.y;
    switch (prop) {
        case Prop::Book: {
            // A hardback seen from its back cover, held up to be read.
            c.RoundRect(x - 0.95 * r, y - 0.72 * r, 1.9 * r, 1.4 * r, 0.06 * r);
            PaintForm(c, ToneOf(Rgb(150, 52, 48)), 0.14 * r, g.line);
            // The spine goes over the cover's left edge at the same height, so the two outlines
            // coincide there and the cover's rounded corners stay hidden.
            c.RoundRect(x - 0.95 * r, y - 0.72 * r, 0.22 * r, 1.4 * r, 0.04 * r);
            PaintForm(c, ToneOf(Rgb(120, 40, 40)), 0.05 * r, g.line);
            for (int k = 0; k < 2; ++k) {
                // The two title bands sit at y - 0.45r and y - 0.25r and start at x - 0.55r, clear
                // of the spine, which ends at x - 0.73r.
                cairo_rectangle(cr, x - 0.55 * r, y - 0.45 * r + k * 0.2 * r, 1.2 * r, 0.06 * r);
                c.Fill(Honey.WithAlpha(0.9));
            }
            // The pages' edge along the top.
            c.RoundRect(x - 0.7 * r, y - 0.78 * r, 1.6 * r, 0.08 * r, 0.02 * r);
            // The pages stand 0.06r above the cover's top at y - 0.72r. They are filled last and
            // without an outline, so they cover the cover's top line.
            c.Fill(Paper);
            break;
        }
        case Prop::Notebook: {
            c.RoundRect(x - 0.45 * r, y - 0.6 * r, 0.9 * r, 1.2 * r, 0.08 * r);
            PaintForm(c, ToneOf(Rgb(60, 58, 64)), 0.1 * r, g.line);
            // The elastic band runs exactly from the notebook's top edge to its bottom edge, so a
            // change to the 1.2r height must change both ends.
            cairo_move_to(cr, x + 0.3 * r, y - 0.6 * r);
            cairo_line_to(cr, x + 0.3 * r, y + 0.6 * r);
            c.Stroke(Terracotta, g.line * 1.2);
            break;
        }
        case Prop::Stamp: {
            // The stamp is built handle first. The knob then overlaps the handle's top by 0.04r
            // and the foot its lower end by 0.02r, which hides both joints.
            c.RoundRect(x - 0.1 * r, y - 0.7 * r, 0.2 * r, 0.5 * r, 0.08 * r);
            PaintForm(c, ToneOf(Wood), 0.06 * r, g.line);
            c.Ellipse(x, y - 0.8 * r, 0.17 * r, 0.14 * r);
            PaintForm(c, ToneOf(Wood), 0.06 * r, g.line);
            c.RoundRect(x - 0.3 * r, y - 0.22 * r, 0.6 * r, 0.26 * r, 0.04 * r);
            PaintForm(c, ToneOf(Rgb(70, 70, 76)), 0.06 * r, g.line);
            break;
        }
        case Prop::Cups:
            // Both cups are drawn under the one rotation, so they tilt as a pair around the point
            // midway between them, not each on its own axis.
            Cup(c, g, x - 0.75 * r, y - 0.15 * r, Wood);
            Cup(c, g, x + 0.75 * r, y - 0.15 * r, Terracotta);
            break;
        case Prop::Mug: {
            c.RoundRect(x - 0.3 * r, y - 0.4 * r, 0.6 * r, 0.7 * r, 0.1 * r);
            PaintForm(c, ToneOf(Teal), 0.1 * r, g.line);
            c.Ellipse(x, y - 0.38 * r, 0.26 * r, 0.06 * r);
            c.Fill(DarkWood);
            break;
        }
        case Prop::Plant: {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.35 * r, y - 0.2 * r);
            cairo_line_to(cr, x + 0.35 * r, y - 0.2 * r);
            cairo_line_to(cr, x + 0.26 * r, y + 0.4 * r);
            cairo_line_to(cr, x - 0.26 * r, y + 0.4 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(Terracotta), 0.1 * r, g.line);
            // The stem starts on the pot's rim and ends at (x + 0.1r, y - 0.85r), the very point
            // where the leaf begins. Move one and the other has to follow.
            cairo_move_to(cr, x, y - 0.2 * r);
            cairo_curve_to(cr, x - 0.05 * r, y - 0.5 * r, x + 0.05 * r, y - 0.7 * r, x + 0.1 * r, y - 0.85 * r);
            c.Stroke(Sage.Darker(0.3), g.line * 1.2);
            cairo_new_path(cr);
            cairo_move_to(cr, x + 0.1 * r, y - 0.85 * r);
            // The curve bulges to the right and comes back 0.25r below its start. Closing the path
            // draws the leaf's straight edge over the top of the stem.
            cairo_curve_to(cr, x + 0.5 * r, y - 1.0 * r, x + 0.6 * r, y - 0.7 * r, x + 0.1 * r, y - 0.6 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(Green), 0.06 * r, g.line);
            break;
        }
        case Prop::Letter: {
            c.RoundRect(x - 0.7 * r, y - 0.5 * r, 1.4 * r, 0.95 * r, 0.03 * r);
            PaintForm(c, ToneOf(Paper), 0.08 * r, g.line);
            c.RoundRect(x - 0.55 * r, y - 0.38 * r, 0.5 * r, 0.16 * r, 0.02 * r);
            c.Fill(Rgb(60, 100, 190));
            for (int k = 0; k < 4; ++k) {
                cairo_move_to(cr, x - 0.55 * r, y - 0.1 * r + k * 0.14 * r);
                // The last line stops at x + 0.1r instead of x + 0.55r, like the end of a
                // paragraph. All four lines gather in one path and are stroked together after the
                // loop.
                cairo_line_to(cr, x + (k == 3 ? 0.1 : 0.55) * r, y - 0.1 * r + k * 0.14 * r);
            }
            c.Stroke(Ink.WithAlpha(0.5), g.line * 0.6);
            break;
        }
        case Prop::Phone:
        case Prop::Handset: {
            const bool handset = prop == Prop::Handset;
            // Both kinds start at y - 0.42r and differ in length: the handset reaches down to y +
            // 0.58r, the phone only to y + 0.3r.
            c.RoundRect(x - 0.16 * r, y - 0.42 * r, 0.32 * r, (handset ? 1.0 : 0.72) * r, 0.08 * r);
            PaintForm(c, ToneOf(handset ? Rgb(226, 218, 200) : Rgb(56, 60, 72)), 0.06 * r, g.line);
            if (!handset) {
                c.RoundRect(x - 0.11 * r, y - 0.35 * r, 0.22 * r, 0.55 * r, 0.04 * r);
                c.Fill(Sky.Darker(0.2));
            }
            break;
        }
        case Prop::Eggs: {
            c.RoundRect(x - 0.8 * r, y - 0.2 * r, 1.6 * r, 0.5 * r, 0.06 * r);
            PaintForm(c, ToneOf(Rgb(190, 176, 150)), 0.08 * r, g.line);
            for (int k = 0; k < 4; ++k) {
                // The eggs sit 0.4r apart, from x - 0.6r to x + 0.6r, within the box's 0.8r to
                // either side. They are painted after the box, so they overlap its top edge.
                c.Ellipse(x - 0.6 * r + k * 0.4 * r, y - 0.3 * r, 0.17 * r, 0.22 * r);
                PaintForm(c, ToneOf(k % 2 ? Cream : Rgb(230, 190, 150)), 0.06 * r, g.line * 0.8);
            }
            break;
        }
        case Prop::Board: {
            // A drawing board on her knee with a page she is lettering.
            cairo_save(cr);
            cairo_translate(cr, x, y + 0.25 * r);
            // The squash to 0.72 of the height tips the board away from the viewer: 1.5r becomes
            // 1.08r. It is undone before PaintForm, because cairo keeps the path across a restore
            // while the pen and the shadow offset follow the current matrix. Painting under the
            // scale would thin the outline unevenly.
            cairo_scale(cr, 1, 0.72);
            c.RoundRect(-1.0 * r, -0.75 * r, 2.0 * r, 1.5 * r, 0.06 * r);
            cairo_restore(cr);
            PaintForm(c, ToneOf(Rgb(170, 130, 88)), 0.12 * r, g.line);
            cairo_save(cr);
            cairo_translate(cr, x, y + 0.25 * r);
            cairo_scale(cr, 1, 0.72);
            c.RoundRect(-0.85 * r, -0.62 * r, 1.7 * r, 1.24 * r, 0.02 * r);
            cairo_restore(cr);
            PaintForm(c, ToneOf(Paper), 0.05 * r, g.line * 0.6);
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, x - 0.65 * r, y + (0.0 + k * 0.22) * r);
                // Lettering is hinted at by a zigzag of eight steps of 0.15r, from x - 0.65r to x
                // + 0.55r. Adding k to j flips the phase on each row, so neighbouring rows do not
                // look like copies: the first point of row 0 goes up 0.06r, that of row 1 down
                // 0.05r.
                for (int j = 1; j <= 8; ++j)
                    cairo_line_to(cr, x - 0.65 * r + j * 0.15 * r,
                                  y + (0.0 + k * 0.22) * r + ((j + k) % 2 ? -0.06 : 0.05) * r);
            }
            c.Stroke(Ink.WithAlpha(0.75), g.line * 0.8);
            break;
        }
        case Prop::BrushPen: {
            // Nearly the whole pen lies above the grip point, from y - 0.55r to y + 0.05r, so it
            // is held near its lower end.
            c.RoundRect(x - 0.05 * r, y - 0.55 * r, 0.1 * r, 0.6 * r, 0.04 * r);
            PaintForm(c, ToneOf(Ink), 0.03 * r, g.line * 0.6);
            break;
        }
        // Any other prop draws nothing but still reaches the restore below.
        default: break;
    }
    // Pairs with the save before the rotation. Every case must leave by break, since a return
    // would keep the tilt in force for whatever is drawn next.
    cairo_restore(cr);
    (void)l;
}

// Painted from the back forward: strap, bag, flap, clasp. The strap's lower end lies 0.15r below
// the bag's top edge, so the bag covers it.
void Satchel(Canvas& c, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r;
    // The strap from the far shoulder across the chest, the bag at the near hip.
    cairo_move_to(cr, g.hx + g.sw - 0.35 * r, g.shoulderY + 0.05 * r);
    cairo_line_to(cr, g.hx - g.hw - 0.05 * r, g.hipY - 0.3 * r);
    c.Stroke(Rgb(96, 74, 50), r * 0.16);
    // The same line again, narrower and lighter: 0.1r over 0.16r leaves a dark edge of 0.03r along
    // each side in place of an outline.
    cairo_move_to(cr, g.hx + g.sw - 0.35 * r, g.shoulderY + 0.05 * r);
    cairo_line_to(cr, g.hx - g.hw - 0.05 * r, g.hipY - 0.3 * r);
    c.Stroke(Rgb(150, 120, 80), r * 0.1);
    const double bx = g.hx - g.hw - 0.75 * r, by = g.hipY - 0.45 * r;
    c.RoundRect(bx, by, 1.25 * r, 1.05 * r, 0.14 * r);
    PaintForm(c, ToneOf(Rgb(170, 150, 106)), 0.22 * r, g.line);
    // The flap overhangs the bag by 0.03r on the left, the right and the top, hence 1.31r over a
    // bag 1.25r wide.
    c.RoundRect(bx - 0.03 * r, by - 0.03 * r, 1.31 * r, 0.5 * r, 0.14 * r);
    PaintForm(c, ToneOf(Rgb(150, 130, 90)), 0.1 * r, g.line);
    // The clasp spans by + 0.38r to by + 0.58r and so straddles the flap's lower edge at by +
    // 0.47r.
    c.RoundRect(bx + 0.55 * r, by + 0.38 * r, 0.16 * r, 0.2 * r, 0.03 * r);
    c.Fill(Honey.Darker(0.2));
}

// Paints the chair in two passes so that the sitter can go between them: the back, cushion and
// skirt with `front` false before the body, the arms with `front` true after it. Both passes take
// the seat height from the waist and the same velvet tone, which keeps the halves matched.
void Armchair(Canvas& c, const Geometry& g, bool front) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx;
    const Tone velvet = ToneOf(Rgb(92, 120, 86));
    const double seat = g.waistY + 0.4 * r;
    if (!front) {
        // The wing-backed back behind her shoulders.
        cairo_new_path(cr);
        // The shape runs 4 px past the figure's bottom so that its lower outline falls outside the
        // frame and the chair does not seem to end there.
        cairo_move_to(cr, hx - 1.9 * r, g.bottom + 4);
        cairo_line_to(cr, hx - 1.9 * r, g.hy - 0.2 * r);
        cairo_curve_to(cr, hx - 1.9 * r, g.hy - 1.5 * r, hx - 1.2 * r, g.hy - 1.75 * r, hx, g.hy - 1.75 * r);
        cairo_curve_to(cr, hx + 1.2 * r, g.hy - 1.75 * r, hx + 1.9 * r, g.hy - 1.5 * r, hx + 1.9 * r, g.hy - 0.2 * r);
        cairo_line_to(cr, hx + 1.9 * r, g.bottom + 4);
        cairo_close_path(cr);
        PaintForm(c, velvet, 0.5 * r, g.line);
        // Buttoned upholstery.
        for (int row = 0; row < 2; ++row)
            for (int k = -2; k <= 2; ++k) {
                // The second row is shifted by half a step: the buttons lie at -1.2r, -0.6r, 0 and
                // on in the first row, and at -0.9r, -0.3r, 0.3r and on in the second.
                double bx = hx + k * 0.6 * r + (row % 2) * 0.3 * r, by = g.hy - (1.2 - row * 0.5) * r;
                c.Ellipse(bx, by, 0.06 * r, 0.06 * r);
                c.Fill(velvet.dark);
            }
        // The seat's cushion, and the chair's skirt down to the floor.
        c.RoundRect(hx - 1.5 * r, seat - 0.2 * r, 3.0 * r, 0.75 * r, 0.25 * r);
        PaintForm(c, ToneOf(velvet.base.Lighter(0.06)), 0.2 * r, g.line);
        // The skirt starts 0.05r above the cushion's lower edge and covers it. Its height,
        // measured from the seat, carries it 0.5r beyond g.bottom, so its lower outline is out of
        // the way too.
        cairo_rectangle(cr, hx - 1.45 * r, seat + 0.5 * r, 2.9 * r, g.bottom - seat);
        PaintForm(c, ToneOf(velvet.base.Darker(0.12)), 0.3 * r, g.line);
        for (int k = -4; k <= 4; ++k) {
            // The pleats fan out slightly, 0.32r apart at the top and 0.34r at the floor. The
            // outermost ends at 1.36r, inside the skirt's 1.45r.
            cairo_move_to(cr, hx + k * 0.32 * r, seat + 0.55 * r);
            cairo_line_to(cr, hx + k * 0.34 * r, g.bottom);
        }
        c.Stroke(velvet.dark.WithAlpha(0.5), g.line * 0.7);
        return;
    }
    // The arms of the chair in front of her, and the seat's front edge.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // x0 is the outer edge and x1 the inner one, mirrored by `side`. The arm spans 1.35r to
        // 2.1r from the centre, so it covers both the chair back's edge at 1.9r and the cushion's
        // end at 1.5r.
        double x0 = hx + side * 2.1 * r, x1 = hx + side * 1.35 * r;
        cairo_move_to(cr, x0, g.bottom + 4);
        cairo_line_to(cr, x0, seat - 0.2 * r);
        cairo_curve_to(cr, x0, seat - 0.75 * r, x1, seat - 0.75 * r, x1, seat - 0.3 * r);
        cairo_line_to(cr, x1, g.bottom + 4);
        cairo_close_path(cr);
        PaintForm(c, velvet, 0.3 * r, g.line);
        // The worn patch on the arm.
        c.Ellipse((x0 + x1) / 2, seat - 0.45 * r, 0.22 * r, 0.08 * r);
        c.Fill(velvet.light.WithAlpha(0.6));
    }
}

// Works from the head's centre (x, y) with its own radius, 1.15 times the person's. Later parts
// overlap earlier ones, so body, head, ears, muzzle and collar must keep this order.
void Dog(Canvas& c, const Geometry& g) {
    cairo_t* cr = c.cr();
    // Biscuit sits at his master's knee: an old shaggy dog, grey about the muzzle.
    const double r = g.r * 1.15;
    // The sideways offset uses the person's radius and the height the dog's own. The body's centre
    // then falls at g.bottom + 0.05r, so about half of the body lies below the figure's bottom
    // line.
    const double x = g.hx - 1.2 * g.r, y = g.bottom - 1.15 * r;
    const Tone coat = ToneOf(Rgb(196, 150, 92));
    // Body.
    c.Ellipse(x + 0.3 * r, y + 1.2 * r, 1.05 * r, 1.0 * r);
    PaintForm(c, coat, 0.35 * r, g.line);
    // Head, ears, muzzle.
    c.Ellipse(x, y, 0.72 * r, 0.66 * r);
    PaintForm(c, coat, 0.2 * r, g.line);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + side * 0.45 * r, y - 0.5 * r);
        // The outer edge swings out to the tip at (0.75r, 0.55r) and the second curve returns
        // along the inner side, so the ear hangs past the head, which is 0.72r to a side.
        cairo_curve_to(cr, x + side * 1.0 * r, y - 0.55 * r, x + side * 1.0 * r, y + 0.4 * r, x + side * 0.75 * r,
                       y + 0.55 * r);
        cairo_curve_to(cr, x + side * 0.55 * r, y + 0.4 * r, x + side * 0.5 * r, y - 0.1 * r, x + side * 0.45 * r,
                       y - 0.5 * r);
        cairo_close_path(cr);
        PaintForm(c, ToneOf(Rgb(150, 104, 64)), 0.12 * r, g.line);
    }
    // Muzzle, nose and mouth are all centred on x + 0.05r, which turns the face a little to the
    // right. Shift them together.
    c.Ellipse(x + 0.05 * r, y + 0.3 * r, 0.4 * r, 0.3 * r);
    PaintForm(c, ToneOf(Rgb(222, 210, 192)), 0.1 * r, g.line * 0.8);
    c.Ellipse(x + 0.05 * r, y + 0.16 * r, 0.13 * r, 0.09 * r);
    c.Fill(Rgb(52, 40, 36));
    c.Ellipse(x + 0.01 * r, y + 0.13 * r, 0.04 * r, 0.03 * r);
    c.Fill(Rgb(255, 255, 255, 0.7));
    // The short line starts at y + 0.25r, exactly the nose's lower edge. It and the mouth are
    // separate subpaths of one stroke.
    cairo_move_to(cr, x + 0.05 * r, y + 0.25 * r);
    cairo_line_to(cr, x + 0.05 * r, y + 0.38 * r);
    cairo_move_to(cr, x - 0.1 * r, y + 0.42 * r);
    cairo_curve_to(cr, x - 0.02 * r, y + 0.48 * r, x + 0.12 * r, y + 0.48 * r, x + 0.2 * r, y + 0.42 * r);
    c.Stroke(Rgb(90, 60, 46), g.line * 0.8);
    for (int side = -1; side <= 1; side += 2) {
        c.Ellipse(x + side * 0.25 * r + 0.02 * r, y - 0.12 * r, 0.08 * r, 0.09 * r);
        c.Fill(Rgb(52, 40, 36));
        // The glint sits up and to the left of the pupil in both eyes, not mirrored, because the
        // light comes from the upper left.
        c.Ellipse(x + side * 0.25 * r, y - 0.15 * r, 0.03 * r, 0.03 * r);
        c.Fill(Rgb(255, 255, 255, 0.8));
        // Old-dog brows.
        cairo_move_to(cr, x + side * 0.12 * r, y - 0.3 * r);
        cairo_line_to(cr, x + side * 0.36 * r, y - 0.34 * r);
        c.Stroke(Rgb(226, 214, 196), g.line * 1.2);
    }
    // His collar.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.55 * r, y + 0.55 * r);
    // The curve's lowest point is near y + 0.72r, just under the chin at y + 0.66r. The tag's top
    // at y + 0.73r therefore hangs from the collar's middle.
    cairo_curve_to(cr, x - 0.2 * r, y + 0.78 * r, x + 0.3 * r, y + 0.78 * r, x + 0.6 * r, y + 0.55 * r);
    c.Stroke(Red.Darker(0.1), g.line * 2.4);
    c.Ellipse(x + 0.05 * r, y + 0.82 * r, 0.09 * r, 0.09 * r);
    PaintForm(c, ToneOf(Honey), 0.03 * r, g.line * 0.6);
}

}  // namespace assetgen::figure
