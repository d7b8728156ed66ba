// Arms and hands: each pose places the elbows and wrists; sleeves follow the garment (rolled,
// short, wide or long) and the hands open, close, point or hold.
#include <algorithm>
#include <cmath>

#include "people_parts.h"

namespace assetgen::figure {

namespace {

using namespace palette;

// Where one arm goes: elbow and wrist in canvas pixels, then the turn and form of the hand. The
// shoulder is not kept here, because DrawArm takes it from the Geometry. ArmFor fills this in from
// the pose, and both DrawArm and ArmReach read it, so the measured width follows the pose that is
// drawn.
struct ArmPose {
    P elbow, wrist;
    // Radians from the canvas's x axis with y running down: 0 points right, pi/2 down, -pi/2 up.
    double handAngle = M_PI / 2;
    // The number Hand takes: 0 open, 1 fist, 2 holding, 3 pointing, 4 thumb up. A negative value
    // makes DrawArm leave the hand out.
    int shape = 0;
    bool overHead = false;  // drawn after the head (a hand at the face or in the hair)
    bool hidden = false;
};

// Turns an offset in head radii from the head's centre into canvas pixels: with r = 100, (0.5,
// -0.3) is 50 px right of the centre and 30 px above it. Hands that touch the face are placed this
// way, so they stay on the face however wide the shoulders are.
P At(const Geometry& g, double dx, double dy) { return {g.hx + dx * g.r, g.hy + dy * g.r}; }

// side -1 is the arm on the picture's left, +1 the one on its right.
ArmPose ArmFor(Pose pose, int side, const Look& l, const Geometry& g) {
    const double r = g.r;
    const P s = side < 0 ? g.armL : g.armR;
    const double sy = (g.shoulderY - g.hy) / r;  // shoulders below the head's centre, in radii
    // Shoulder and waist half-widths, brought back to radii because At multiplies by r again.
    const double sw = g.sw / r, ww = g.ww / r;
    ArmPose a;
    auto rest = [&]() {
        // Arms hang close to the body, elbows a little bent, hands turned in toward the thighs.
        a.elbow = {s.x + side * 0.14 * r, s.y + 1.5 * r};
        a.wrist = {s.x + side * 0.06 * r, s.y + 2.8 * r};
        // The side term tilts both hands inward: on the left 1.45 rad points down and a little
        // right, on the right 1.69 rad points down and a little left.
        a.handAngle = M_PI / 2 + side * 0.12;
        a.shape = 0;
    };
    // The resting arm is set first because several poses move one arm only: in Wave, Heart or
    // Point the other side falls through the switch unchanged and simply hangs.
    rest();
    switch (pose) {
        case Pose::Rest: break;
        case Pose::Folded:
            a.elbow = {s.x + side * 0.12 * r, s.y + 1.45 * r};
            // The minus sign carries the wrist over to the far side of the chest. The right one
            // sits 0.12 radii lower, so the two crossed forearms do not lie on one line.
            a.wrist = At(g, -side * 0.62, sy + 1.2 + (side < 0 ? 0.0 : 0.12));
            // A hand is mirrored left to right by taking pi minus its angle, so 0.1 on one side
            // pairs with pi - 0.1 on the other. The two-armed poses below keep to the same
            // pairing.
            a.handAngle = side < 0 ? 0.1 : M_PI - 0.1;
            a.shape = 1;
            break;
        case Pose::Chin:
            if (side > 0) {
                a.elbow = At(g, 0.55, sy + 1.7);
                // Measured from this look's own chin, so a longer face pushes the hand down: the
                // default chin of 1.06 puts the wrist 1.31 radii below the head's centre.
                a.wrist = At(g, 0.18, l.chin + 0.25);
                a.handAngle = -M_PI / 2 - 0.35;
                a.shape = 1;
                a.overHead = true;
            } else {
                a.elbow = {s.x - 0.1 * r, s.y + 1.45 * r};
                // The other arm lies across the body, and its wrist ends close to the raised arm's
                // elbow at (0.55, sy + 1.7), as if propping it.
                a.wrist = At(g, 0.45, sy + 1.75);
                a.handAngle = 0.1;
                a.shape = 1;
            }
            break;
        case Pose::Heart:
            if (side > 0) {
                a.elbow = {s.x + 0.3 * r, s.y + 1.45 * r};
                a.wrist = At(g, 0.5, sy + 1.05);
                a.handAngle = M_PI + 0.5;
                a.shape = 0;
            }
            break;
        case Pose::Wave:
            if (side > 0) {
                a.elbow = At(g, sw + 0.45, sy + 0.75);
                // The height is counted from the head and not from the shoulders, which keeps the
                // waving hand level with the face for a long neck as well as a short one.
                a.wrist = At(g, sw + 0.5, -0.15);
                a.handAngle = -M_PI / 2 + 0.15;
                a.shape = 0;
                a.overHead = true;
            }
            break;
        case Pose::Open:
            a.elbow = {s.x + side * 0.12 * r, s.y + 1.45 * r};
            a.wrist = At(g, side * (ww + 0.1), sy + 2.0);
            a.handAngle = side < 0 ? M_PI + 0.5 : -0.5;
            a.shape = 0;
            break;
        case Pose::Hips:
            // The elbow goes far out past the shoulder while the wrist comes back to the waist,
            // which leaves the gap between arm and body that makes the pose readable.
            a.elbow = {s.x + side * 0.8 * r, s.y + 1.2 * r};
            a.wrist = At(g, side * (ww + 0.05), sy + 2.2);
            a.handAngle = side < 0 ? 0.4 : M_PI - 0.4;
            a.shape = 1;
            break;
        case Pose::Hair:
            a.elbow = At(g, side * (sw + 0.05), 0.95);
            a.wrist = At(g, side * 0.98, -0.3);
            a.handAngle = side < 0 ? -M_PI / 2 + 0.5 : -M_PI / 2 - 0.5;
            a.shape = 0;
            a.overHead = true;
            break;
        case Pose::Cheeks:
            a.elbow = At(g, side * (sw - 0.1), sy + 1.4);
            a.wrist = At(g, side * 0.8, l.chin + 0.35);
            a.handAngle = side < 0 ? -M_PI / 2 + 0.25 : -M_PI / 2 - 0.25;
            a.shape = 0;
            a.overHead = true;
            break;
        case Pose::Shrug:
            a.elbow = {s.x + side * 0.15 * r, s.y + 1.4 * r};
            a.wrist = At(g, side * (sw + 0.5), sy + 1.55);
            a.handAngle = side < 0 ? M_PI + 0.3 : -0.3;
            a.shape = 0;
            break;
        case Pose::Point:
            if (side > 0) {
                a.elbow = {s.x + 0.35 * r, s.y + 1.3 * r};
                a.wrist = At(g, sw + 0.05, sy + 0.1);
                a.handAngle = -M_PI / 2;
                a.shape = 3;
            }
            break;
        case Pose::Hold:
        case Pose::Raise: {
            // Wrist height in radii below the head's centre. A raised thing is placed from the
            // chin, a held one from the shoulders.
            const double up = pose == Pose::Raise ? l.chin + 0.5 : sy + 1.55;
            a.elbow = {s.x + side * 0.05 * r, s.y + 1.4 * r};
            if (pose == Pose::Raise) a.elbow = {s.x + side * 0.2 * r, s.y + 1.25 * r};
            a.wrist = At(g, side * 0.72, up);
            a.handAngle = side < 0 ? -0.2 : M_PI + 0.2;
            a.shape = 2;
            // A raised thing overlaps the face, so its arms belong to the pass after the head; in
            // Hold they stay in the earlier pass.
            a.overHead = pose == Pose::Raise;
            break;
        }
        case Pose::Phone:
            if (side < 0) {
                a.elbow = At(g, -(sw + 0.1), sy + 1.3);
                // Just outside the edge of the face: a half-width of 0.9 puts the wrist 1.02 radii
                // to the left, and a broader face moves it further out.
                a.wrist = At(g, -l.faceW - 0.12, 0.75);
                a.handAngle = -M_PI / 2 + 0.2;
                a.shape = 2;
                a.overHead = true;
            }
            break;
        case Pose::ThumbUp:
            if (side > 0) {
                a.elbow = {s.x + 0.3 * r, s.y + 1.5 * r};
                a.wrist = At(g, 0.6, sy + 1.15);
                a.handAngle = M_PI;
                a.shape = 4;
            }
            break;
        case Pose::Stop:
            if (side > 0) {
                a.elbow = {s.x + 0.3 * r, s.y + 1.45 * r};
                a.wrist = At(g, 0.75, sy + 1.05);
                a.handAngle = -M_PI / 2 - 0.1;
                a.shape = 0;
            }
            break;
        case Pose::Mouth:
            if (side > 0) {
                a.elbow = At(g, 0.85, sy + 1.6);
                a.wrist = At(g, 0.42, l.chin - 0.02);
                a.handAngle = -M_PI / 2 - 0.62;
                a.shape = 0;
                a.overHead = true;
            }
            break;
        case Pose::Pockets:
            a.elbow = {s.x + side * 0.5 * r, s.y + 1.3 * r};
            // The wrist stops 0.2 radii inside the hip's edge, and the negative shape leaves the
            // sleeve to end there with no hand drawn.
            a.wrist = {g.hx + side * (g.hw - 0.2 * r), g.hipY - 0.1 * r};
            a.shape = -1;
            break;
        case Pose::Present:
            if (side > 0) {
                a.elbow = {s.x + 0.1 * r, s.y + 1.25 * r};
                a.wrist = At(g, 0.95, sy + 0.35);
                a.handAngle = -0.9;
                a.shape = 0;
            }
            break;
        case Pose::Palms:
            a.elbow = {s.x - side * 0.05 * r, s.y + 1.35 * r};
            a.wrist = At(g, side * 0.6, sy + 0.75);
            a.handAngle = -M_PI / 2 + side * 0.35;
            a.shape = 0;
            break;
        case Pose::Cheer:
            a.elbow = At(g, side * (sw + 0.3), sy + 0.35);
            a.wrist = At(g, side * (sw + 0.15), -0.45);
            a.handAngle = -M_PI / 2;
            a.shape = 1;
            a.overHead = true;
            break;
    }
    return a;
}

// How a garment covers the arm: 0 a long sleeve, 1 rolled to the elbow, 2 short, 3 wide.
int SleeveOf(const Look& l) {
    // DrawArm branches on this number. A garment not named here, a newly added one included, gets
    // the long sleeve with its cuff.
    switch (l.top) {
        case Top::Shirt:
        case Top::Plaid: return 1;
        case Top::SunDress:
        case Top::ModDress:
        case Top::RuffleDress:
        case Top::FloralDress:
        case Top::Tee: return 2;
        case Top::KimonoDress: return 3;
        default: return 0;
    }
}

Colour SleeveColour(const Look& l) {
    // A waistcoat has no sleeves, so the arm shows the shirt below it, which Body paints in
    // `second` too.
    if (l.top == Top::Waistcoat) return l.second;
    return l.clothes;
}

// Adds a bar with round ends to the current path without painting it; w is the end radius, so the
// bar is 2w thick. The new sub-path keeps it from being joined by a line to what came before, and
// cairo links the two half circles itself. If a and b coincide it becomes a circle.
void Capsule(cairo_t* cr, P a, P b, double w) {
    double t = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, w, t - M_PI / 2, t + M_PI / 2);
    cairo_arc(cr, a.x, a.y, w, t + M_PI / 2, t + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Paints one arm from the inside out: bare skin, the sleeve over its upper end, the roll or cuff
// over the sleeve, and the hand last. Each later piece hides the raw end of the one before, so the
// order matters.
void DrawArm(Canvas& c, const Look& l, const Expression& e, const Geometry& g, int side, const ArmPose& a) {
    (void)e;
    cairo_t* cr = c.cr();
    // Limb thickness grows more slowly than the shoulders: 1.55 gives a factor of 1, and 2.0,
    // which is 29 percent wider, gives about 1.14.
    const double r = g.r, k = std::sqrt(l.shoulders / 1.55);
    const P s = side < 0 ? g.armL : g.armR;
    const Tone skin = SkinToneOf(l.skin);
    const Colour sleeveColour = SleeveColour(l);
    const Tone sleeve = ToneOf(sleeveColour);
    const int kind = SleeveOf(l);
    // Thickness at shoulder, elbow and wrist, tapering downward. Here ww is the wrist, while in
    // ArmFor the same name is the waist.
    const double wu = 0.52 * r * k, we = 0.42 * r * k, ww = 0.32 * r * k;
    // The forearm runs from the elbow to the wrist; its sleeve may stop short of the wrist.
    auto lerp = [](P p, P q, double t) { return P{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
    if (kind == 2) {
        // A short sleeve ends 55 percent of the way to the elbow. The skin starts at that same
        // point, and the wider sleeve is painted afterwards to cover the join.
        P mid = lerp(s, a.elbow, 0.55);
        PaintLimb(c, {mid, a.elbow, a.wrist}, {wu * 0.85, we * 0.85, ww * 0.85}, skin, g.line);
        PaintLimb(c, {s, mid}, {wu * 1.05, wu * 1.0}, sleeve, g.line);
    } else if (kind == 1) {
        PaintLimb(c, {a.elbow, a.wrist}, {we * 0.9, ww * 0.88}, skin, g.line);
        PaintLimb(c, {s, a.elbow}, {wu, we}, sleeve, g.line);
        // The roll at the elbow.
        PaintLimb(c, {lerp(s, a.elbow, 0.82), lerp(a.elbow, a.wrist, 0.12)}, {we * 1.18, we * 1.15}, sleeve, g.line);
    } else if (kind == 3) {
        PaintLimb(c, {s, a.elbow, a.wrist}, {wu, we, ww}, sleeve, g.line);
        // A kimono's sleeve hangs wide below the arm.
        cairo_new_path(cr);
        // The hanging cloth drops by fixed amounts on the canvas, 0.7 radii below the wrist,
        // rather than at right angles to the arm, so it falls downward whichever way the arm is
        // turned.
        cairo_move_to(cr, a.elbow.x - side * 0.1 * r, a.elbow.y - 0.2 * r);
        cairo_line_to(cr, a.wrist.x + side * 0.05 * r, a.wrist.y - 0.1 * r);
        cairo_line_to(cr, a.wrist.x + side * 0.1 * r, a.wrist.y + 0.7 * r);
        cairo_curve_to(cr, a.elbow.x + side * 0.2 * r, a.wrist.y + 0.8 * r, a.elbow.x, a.elbow.y + 0.6 * r,
                       a.elbow.x - side * 0.1 * r, a.elbow.y - 0.2 * r);
        cairo_close_path(cr);
        PaintForm(c, sleeve, 0.2 * r, g.line);
    } else {
        PaintLimb(c, {s, a.elbow, a.wrist}, {wu, we, ww * 1.05}, sleeve, g.line);
        // Cloth gathers where the arm bends.
        const double ux = a.wrist.x - s.x, uy = a.wrist.y - s.y, len = std::hypot(ux, uy);
        // The direction is divided by its length, so a wrist within a pixel of the shoulder gets
        // no creases. (dx, dy) runs along the arm and (-dy, dx) across it; the two creases sit
        // 0.14 radii either side of the elbow.
        if (len > 1) {
            const double dx = ux / len, dy = uy / len;
            for (int k = -1; k <= 1; k += 2) {
                const P m{a.elbow.x + dx * k * 0.14 * r, a.elbow.y + dy * k * 0.14 * r};
                cairo_move_to(cr, m.x - dy * we * 0.35, m.y + dx * we * 0.35);
                cairo_curve_to(cr, m.x + dx * 0.06 * r, m.y + dy * 0.06 * r, m.x + dx * 0.06 * r, m.y + dy * 0.06 * r,
                               m.x + dy * we * 0.1, m.y - dx * we * 0.1);
            }
            c.Stroke(sleeve.dark.WithAlpha(0.6), g.line * 0.7);
        }
        P cuffA = lerp(a.elbow, a.wrist, 0.86);
        const Colour cuff = l.top == Top::Layers    ? l.accent
                            : l.top == Top::Uniform ? sleeveColour.Darker(0.1)
                                                    : sleeveColour.Darker(0.06);
        PaintLimb(c, {cuffA, a.wrist}, {ww * 1.12, ww * 1.12}, ToneOf(cuff), g.line * 0.8);
        // Being inside the long-sleeve branch, the stains appear on a cuff only; rolled, short and
        // kimono sleeves go without them.
        if (l.paintCuff) {
            c.Ellipse(a.wrist.x - 0.05 * r, a.wrist.y - 0.05 * r, 0.09 * r, 0.06 * r);
            c.Fill(Terracotta);
            c.Ellipse(a.wrist.x + 0.08 * r, a.wrist.y - 0.12 * r, 0.05 * r, 0.04 * r);
            c.Fill(Teal);
        }
        if (l.top == Top::Uniform) {
            P b0 = lerp(s, a.elbow, 0.45), b1 = lerp(s, a.elbow, 0.62);
            PaintLimb(c, {b0, b1}, {wu * 1.02, wu * 1.0}, ToneOf(Rgb(200, 208, 200)), g.line * 0.6);
        }
    }
    if (a.shape >= 0) Hand(c, skin, a.wrist, a.handAngle, 0.52 * r * k, a.shape, side > 0);
}

}  // namespace

// Builds the palm and fingers as one path in units of `size`, then paints it so that a single
// outline runs round the whole hand. An unknown shape gives the bare palm.
void Hand(Canvas& c, const Tone& skin, P at, double angle, double size, int shape, bool mirror) {
    cairo_t* cr = c.cr();
    // In the hand's own frame: u along the hand from the wrist, v across, the thumb at +v (at -v
    // for a mirrored hand). Mirroring flips v by hand rather than by the transform, so every
    // piece turns the same way and the pieces join into one shape.
    const double m = mirror ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    cairo_new_path(cr);
    auto piece = [&](double u0, double v0, double u1, double v1, double w) {
        Capsule(cr, {u0, m * v0}, {u1, m * v1}, w);
    };
    // The palm reaches from just behind the wrist to u = 0.57, 31 by 27 px for a size of 50.
    // Fingers start at about 0.5, inside it, so that no gap opens at the knuckles.
    c.RoundRect(-0.05, -0.27, 0.62, 0.54, 0.2);
    switch (shape) {
        case 0:  // open
            piece(0.5, -0.19, 0.86, -0.22, 0.085);
            piece(0.5, -0.065, 0.95, -0.07, 0.09);
            piece(0.5, 0.06, 0.93, 0.08, 0.09);
            piece(0.48, 0.18, 0.8, 0.22, 0.08);
            piece(0.12, 0.22, 0.42, 0.44, 0.09);
            break;
        case 1:  // fist
        case 2:  // holding
            piece(0.45, -0.2, 0.62, 0.2, 0.14);
            piece(0.2, 0.22, 0.5, 0.12, 0.09);
            break;
        case 3:  // pointing
            piece(0.45, -0.2, 0.6, 0.2, 0.14);
            piece(0.5, -0.14, 1.0, -0.14, 0.085);
            piece(0.2, 0.22, 0.5, 0.12, 0.09);
            break;
        case 4:  // thumb up
            piece(0.45, -0.2, 0.62, 0.2, 0.14);
            // The thumb leaves the fist sideways at -v. In the ThumbUp pose the hand is mirrored
            // and turned by pi: v = -0.68 becomes +0.68, and after the half turn +v points up the
            // canvas.
            piece(0.3, -0.24, 0.32, -0.68, 0.1);
            break;
        default: break;
    }
    // Restoring drops the transform but not the path, since cairo keeps paths outside the saved
    // state. The copy is therefore in pixels, and outline widths are not multiplied by `size`. It
    // belongs to this function and is freed after painting.
    cairo_restore(cr);
    cairo_path_t* hand = cairo_copy_path(cr);
    PaintPath(c, hand, skin, size * 0.14, std::max(1.0, size * 0.07));
    cairo_path_destroy(hand);
    // The lines between the fingers.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    cairo_new_path(cr);
    // A closed hand gets three short lines between the fingers; an open one gets a single curved
    // crease across the palm.
    if (shape != 0) {
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 0.52, m * (-0.1 + k * 0.1));
            cairo_line_to(cr, 0.7, m * (-0.1 + k * 0.1));
        }
    } else {
        cairo_move_to(cr, 0.2, m * -0.12);
        cairo_curve_to(cr, 0.3, m * -0.05, 0.3, m * 0.05, 0.22, m * 0.12);
    }
    cairo_restore(cr);
    // Stroked after the restore so the width is in pixels. The floor keeps tiny hands legible: a
    // size of 10 would give 0.5 px and gets 0.8.
    c.Stroke(skin.dark.WithAlpha(0.8), std::max(0.8, size * 0.05));
}

// Finds how far left and right the figure extends, in canvas pixels, starting from the shoulders
// and widening for elbows and wrists beyond them. A drawing without a body returns the shoulder
// width alone. The factor k must match the one in DrawArm.
void ArmReach(const Look& l, const Expression& e, const Geometry& g, double& left, double& right) {
    left = g.hx - g.sw;
    right = g.hx + g.sw;
    if (!g.body) return;
    const double k = std::sqrt(l.shoulders / 1.55), hand = 0.52 * g.r * k;
    for (int side = -1; side <= 1; side += 2) {
        const ArmPose a = ArmFor(e.pose, side, l, g);
        if (a.hidden) continue;
        // The elbow's sleeve and the hand's full length in any direction.
        for (const P& p : {a.elbow, a.wrist}) {
            const double reach = (&p == &a.wrist && a.shape >= 0) ? hand : 0.26 * g.r * k;
            left = std::min(left, p.x - reach);
            right = std::max(right, p.x + reach);
        }
    }
}

// Draws the arms of one layer. It takes two calls to get both arms in every pose: `front` false
// for those under the head, and true after the head for those over it. In Wave the left arm comes
// out in the first call and the right in the second.
void Arms(Canvas& c, const Look& l, const Expression& e, const Geometry& g, bool front) {
    if (!g.body) return;
    // The arm on the picture's left is drawn first, so crossed arms overlap the same way.
    for (int side = -1; side <= 1; side += 2) {
        ArmPose a = ArmFor(e.pose, side, l, g);
        if (a.hidden || a.overHead != front) continue;
        DrawArm(c, l, e, g, side, a);
    }
}

}  // namespace assetgen::figure
