// Heads and faces: the head's shape and skin, eyes that read at 1x in every mood, brows, nose
// and mouth, and the blink patch that covers the eyes with the face's own skin.
#include <algorithm>
#include <cmath>

#include "people_parts.h"

namespace assetgen::figure {

namespace {

// The eyeball's white is a little warm, so the pure white glints that Eye adds later still stand
// out against it.
constexpr Colour kWhite = Rgb(252, 248, 240);
constexpr Colour kMouthInside = Rgb(112, 38, 48);
constexpr Colour kTeeth = Rgb(250, 244, 230);
constexpr Colour kTongue = Rgb(206, 96, 104);

// Lip colour starts from the skin and moves part of the way to a fixed red, so it follows each
// Look's skin without a lip field of its own.
Colour LipOf(const Look& l) { return Mix(l.skin, Rgb(176, 66, 78), 0.42); }
Colour LashOf(const Look& l) { return Mix(l.hair, palette::Ink, 0.7); }
// The channel weights add up to 1, so lum stays on the same 0 to 1 scale as the channels. A grey
// with every channel at 0.7 gives 0.7, which is over 0.6 and takes the 0.55 share of ink; one at
// 0.4 takes 0.3.
Colour BrowOf(const Look& l) {
    // White and grey hair keeps darker brows than itself, or the brows vanish on pale skin.
    double lum = 0.3 * l.hair.r + 0.59 * l.hair.g + 0.11 * l.hair.b;
    return lum > 0.6 ? Mix(l.hair, palette::Ink, 0.55) : Mix(l.hair, palette::Ink, 0.3);
}

// The patch over one eye, in eye sizes around the eye's centre.
constexpr double kPatchX = 1.55, kPatchTop = 1.38, kPatchBottom = 1.2, kPatchRound = 0.55;
// The box every state of an eye stays inside.
constexpr double kEyeX = 1.35, kEyeTop = 1.2, kEyeBottom = 0.9;

// Here r is the head's radius scaled by noseSize, while the heights along the face use the plain
// g.r. A larger noseSize therefore widens the nose and its tip but does not move it down toward
// the mouth.
void Nose(Canvas& c, const Look& l, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r * l.noseSize, hx = g.hx, hy = g.hy;
    const Tone skin = SkinToneOf(l.skin);
    // The shadow side of the nose, then the tip's light and the nostril.
    cairo_move_to(cr, hx + 0.05 * r, hy + 0.06 * g.r);
    cairo_curve_to(cr, hx + 0.1 * r, hy + 0.2 * g.r, hx + 0.13 * r, hy + 0.3 * g.r, hx + 0.12 * r, hy + 0.38 * g.r);
    cairo_curve_to(cr, hx + 0.06 * r, hy + 0.42 * g.r, hx + 0.02 * r, hy + 0.36 * g.r, hx + 0.01 * r, hy + 0.3 * g.r);
    cairo_close_path(cr);
    c.Fill(skin.dark.WithAlpha(0.55));
    c.Ellipse(hx - 0.02 * r, hy + 0.32 * g.r, 0.07 * r, 0.05 * r);
    c.Fill(skin.light.WithAlpha(0.7));
    cairo_move_to(cr, hx - 0.12 * r, hy + 0.37 * g.r);
    cairo_curve_to(cr, hx - 0.06 * r, hy + 0.43 * g.r, hx + 0.06 * r, hy + 0.43 * g.r, hx + 0.13 * r, hy + 0.37 * g.r);
    c.Stroke(skin.line.WithAlpha(0.75), g.line * 0.7);
}

}  // namespace

// Turns a Look and a head placement into the pixel measures that the drawing functions share. The
// head's centre is (hx, hy), y grows downward, and almost everything scales with r. The portrait
// and its blink patch must pass the same hx, hy and r, or their eyes and skin will not line up.
Geometry GeometryOf(const Look& l, double hx, double hy, double r, double bottom) {
    Geometry g;
    g.hx = hx;
    g.hy = hy;
    g.r = r;
    g.bottom = bottom;
    // The outline is 4.5% of the radius but never thinner than 1.2: a radius of 100 gives 4.5,
    // while one of 20 would give 0.9 and is held at 1.2.
    g.line = std::max(1.2, r * 0.045);
    g.s = l.eyeSize * r;
    g.eyeL = {hx - l.eyeSep * r, hy + l.eyeY * r};
    g.eyeR = {hx + l.eyeSep * r, hy + l.eyeY * r};
    // The mouth moves by half of what the chin does: a chin of 1.06 puts it at 0.6 r below the
    // centre, a chin of 1.26 at 0.7 r. mouthW is a half width, measured from this point to one
    // corner.
    g.mouth = {hx, hy + (0.6 + (l.chin - 1.06) * 0.5) * r};
    g.mouthW = l.mouthW * r;
    // Slump both lowers the shoulders and, on the next line, narrows them. Chest, waist, hips and
    // arms are measured from shoulderY, so they sink with it.
    g.shoulderY = hy + (l.chin + l.neckLength * 0.55 + l.slump * 0.25) * r;
    g.sw = (l.shoulders - l.slump * 0.12) * r;
    g.chestY = g.shoulderY + 0.95 * r;
    g.waistY = g.shoulderY + 2.3 * r;
    g.hipY = g.shoulderY + 3.2 * r;
    g.ww = l.waist * r;
    g.hw = l.hips * r;
    // The arm points lie 0.3 r inside the shoulder ends. They use sw and shoulderY, so those two
    // must be set first.
    g.armL = {hx - g.sw + 0.3 * r, g.shoulderY + 0.34 * r};
    g.armR = {hx + g.sw - 0.3 * r, g.shoulderY + 0.34 * r};
    // True only when the picture reaches more than 0.3 r below the chin. With hy 200, r 100 and a
    // chin of 1.1, bottom has to be over 340. This is the only measure that depends on bottom.
    g.body = bottom > hy + l.chin * r + 0.3 * r;
    return g;
}

// Only lays the outline and leaves it as the current path, for the caller to paint, copy or clip.
// It runs from the crown down the right side to the chin and back up the left, with the same
// offsets mirrored. The face is widest just above hy, and jawW sets the width at 0.7 r below it.
void HeadPath(Canvas& c, const Look& l, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, hy = g.hy;
    const double w = l.faceW * r, j = l.jawW * r, top = hy - 1.04 * r, chin = hy + l.chin * r;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, top);
    cairo_curve_to(cr, hx + w * 0.62, top, hx + w, hy - 0.62 * r, hx + w, hy - 0.04 * r);
    cairo_curve_to(cr, hx + w, hy + 0.3 * r, hx + j + 0.12 * r, hy + 0.56 * r, hx + j, hy + 0.7 * r);
    cairo_curve_to(cr, hx + j - 0.14 * r, hy + 0.86 * r, hx + 0.3 * r, chin, hx, chin);
    cairo_curve_to(cr, hx - 0.3 * r, chin, hx - j + 0.14 * r, hy + 0.86 * r, hx - j, hy + 0.7 * r);
    cairo_curve_to(cr, hx - j - 0.12 * r, hy + 0.56 * r, hx - w, hy + 0.3 * r, hx - w, hy - 0.04 * r);
    cairo_curve_to(cr, hx - w, hy - 0.62 * r, hx - w * 0.62, top, hx, top);
    cairo_close_path(cr);
}

// The neck begins 0.5 r below the head's centre, well above the chin, so that no gap shows at the
// jaw. It has to be painted before HeadSkin, or it would cover the lower face.
void NeckSkin(Canvas& c, const Look& l, const Geometry& g) {
    const double r = g.r;
    Tone skin = SkinToneOf(l.skin);
    const double nw = r * (l.shoulders > 1.7 ? 0.4 : 0.33);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, g.hx - nw, g.hy + 0.5 * r);
    cairo_line_to(cr, g.hx - nw * 1.05, g.shoulderY + 0.1 * r);
    cairo_curve_to(cr, g.hx - nw * 0.5, g.shoulderY + 0.3 * r, g.hx + nw * 0.5, g.shoulderY + 0.3 * r, g.hx + nw * 1.05,
                   g.shoulderY + 0.1 * r);
    cairo_line_to(cr, g.hx + nw, g.hy + 0.5 * r);
    cairo_close_path(cr);
    // The copy keeps the outline for the clip after painting. It belongs to this function and is
    // destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    skin.base = skin.mid;  // the neck sits in the head's shadow
    PaintPath(c, path, skin, nw * 0.5, g.line);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // The chin's shadow takes its dark tone from a fresh SkinToneOf, and the clip keeps it from
    // spilling past the neck onto whatever lies behind.
    SoftShadow(c, g.hx + 0.08 * r, g.hy + l.chin * r + 0.05 * r, r * 0.6, r * 0.28, SkinToneOf(l.skin).dark, 0.8);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

// Paints everything on the face that a blink must not change: ears, head, cheeks, freckles, age
// lines and nose. DrawEyePatch runs it again under a clip, so the result has to depend on nothing
// but the Look and the Geometry. Anything random or dependent on mood added here would show as a
// seam around the eyes.
void HeadSkin(Canvas& c, const Look& l, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, hy = g.hy;
    const Tone skin = SkinToneOf(l.skin);
    // Ears, behind the head's outline.
    for (int side = -1; side <= 1; side += 2) {
        // The ear's centre is just inside the widest part of the face, so the head painted next
        // hides its inner part and leaves the rim showing.
        double ex = hx + side * l.faceW * r * 0.97, ey = hy + 0.14 * r;
        c.Ellipse(ex, ey, r * 0.16, r * 0.25);
        PaintForm(c, skin, r * 0.06, g.line * 0.8);
        cairo_move_to(cr, ex + side * r * 0.02, ey - r * 0.14);
        cairo_curve_to(cr, ex + side * r * 0.09, ey - r * 0.06, ex + side * r * 0.07, ey + r * 0.1, ex, ey + r * 0.12);
        c.Stroke(skin.dark, g.line * 0.7);
    }
    HeadPath(c, l, g);
    cairo_path_t* head = cairo_copy_path(cr);
    PaintPath(c, head, skin, r * 0.2, g.line);
    // From here to the restore, painting is held inside the head, so the soft cheek colour and the
    // age lines cannot run over the outline's edge. The clip adds to the one the caller may have
    // set, and the restore returns to that one.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, head);
    cairo_clip(cr);
    // Warmth in the cheeks and on the nose, which every face has whatever its mood.
    for (int side = -1; side <= 1; side += 2)
        SoftShadow(c, hx + side * 0.5 * r, hy + 0.44 * r, r * 0.24, r * 0.14, palette::Rose, 0.22);
    SoftShadow(c, hx + 0.02 * r, hy + 0.36 * r, r * 0.1, r * 0.08, palette::Rose, 0.18);
    if (l.freckles) {
        // The fixed seed gives the same freckles on each call, which is what lets the blink patch
        // match the portrait. Every freckle takes two draws, x then y, so an extra draw in between
        // would move all those after it. The sides alternate, giving 11 on each cheek.
        Rng rng(7);
        for (int i = 0; i < 22; ++i) {
            double side = i % 2 ? 1 : -1;
            double x = hx + side * rng.Range(0.12, 0.58) * r, y = hy + rng.Range(0.36, 0.5) * r;
            c.Ellipse(x, y, r * 0.022, r * 0.02);
            c.Fill(Mix(l.skin, Rgb(150, 80, 50), 0.55).WithAlpha(0.8));
        }
    }
    // The age steps add up: from 2 on, a face has these lines, drawn stronger, as well as the ones
    // in the next block.
    if (l.age >= 1) {
        // Lines from the nose's wings to the mouth's corners.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, hx + side * 0.17 * r, hy + 0.4 * r);
            cairo_curve_to(cr, hx + side * 0.3 * r, hy + 0.5 * r, hx + side * 0.32 * r, hy + 0.62 * r,
                           hx + side * 0.3 * r, hy + 0.72 * r);
            c.Stroke(skin.dark.WithAlpha(l.age >= 2 ? 0.75 : 0.45), g.line * 0.6);
        }
    }
    if (l.age >= 2) {
        // Crow's feet and the forehead's lines; inside the eye patch, so the blink keeps them.
        for (int side = -1; side <= 1; side += 2) {
            P e = side < 0 ? g.eyeL : g.eyeR;
            // The three strokes fan out from the outer corner: the upper and lower ones start 0.25
            // s from the middle and end 0.45 s from it, while the middle one stays level.
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, e.x + side * 1.22 * g.s, e.y + k * 0.25 * g.s);
                cairo_line_to(cr, e.x + side * 1.5 * g.s, e.y + k * 0.45 * g.s);
            }
            c.Stroke(skin.dark.WithAlpha(0.7), g.line * 0.5);
        }
        for (int k = 0; k < 2; ++k) {
            double y = hy - (0.5 + k * 0.13) * r;
            cairo_move_to(cr, hx - 0.32 * r, y + 0.02 * r);
            cairo_curve_to(cr, hx - 0.1 * r, y - 0.03 * r, hx + 0.1 * r, y - 0.03 * r, hx + 0.32 * r, y + 0.02 * r);
            c.Stroke(skin.dark.WithAlpha(0.5), g.line * 0.5);
        }
    }
    cairo_restore(cr);
    cairo_path_destroy(head);
    // The nose belongs to the skin: it reaches up between the eyes, under the blink patches.
    Nose(c, l, g);
}

// Draws one eye around its centre, in units of the eye size s. Closed and Happy are single lash
// curves and return early. The other states share one sequence: white, iris and lid inside an
// almond clip, then the lid lines on top without the clip.
void Eye(Canvas& c, const Look& l, const Geometry& g, P at, Eyes state, bool left, int brows) {
    (void)brows;
    cairo_t* cr = c.cr();
    const double s = g.s, x = at.x, y = at.y;
    // Multiplying x offsets by out mirrors the eye, so one set of numbers serves both. Offsets
    // without it, such as the sideways glance and the glints, go the same way in both eyes.
    const double out = left ? -1 : 1;  // the outer corner's side
    const P inner{x - out * 0.92 * s, y + 0.12 * s}, outer{x + out * 0.95 * s, y - 0.02 * s};
    const Colour lash = LashOf(l);
    const Tone skin = SkinToneOf(l.skin);
    // Set before the save further down, so the round ends still apply to the lid lines drawn after
    // the restore.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The lash at the outer corner, for Looks that have lashes. Each state passes the height at
    // which its own lid line ends, so the lash stays joined to the lid.
    auto flick = [&](double fy) {
        if (!l.lashes) return;
        cairo_move_to(cr, outer.x - out * 0.1 * s, fy);
        cairo_line_to(cr, outer.x + out * 0.34 * s, fy - 0.3 * s);
        c.Stroke(lash, s * 0.16);
    };
    if (state == Eyes::Closed) {
        cairo_move_to(cr, inner.x, inner.y);
        // Both control points sit 0.5 s below the centre, but a cubic's middle goes only three
        // quarters of the way to them: with ends at 0.12 s and 0.03 s the closed lid hangs about
        // 0.39 s below the centre.
        cairo_curve_to(cr, x - out * 0.4 * s, y + 0.5 * s, x + out * 0.4 * s, y + 0.5 * s, outer.x, outer.y + 0.05 * s);
        c.Stroke(lash, s * 0.24);
        cairo_move_to(cr, x - out * 0.45 * s, y - 0.42 * s);
        cairo_curve_to(cr, x - out * 0.1 * s, y - 0.55 * s, x + out * 0.35 * s, y - 0.5 * s, x + out * 0.7 * s,
                       y - 0.3 * s);
        c.Stroke(skin.dark.WithAlpha(0.6), s * 0.08);
        flick(outer.y + 0.05 * s);
        return;
    }
    if (state == Eyes::Happy) {
        cairo_move_to(cr, inner.x, y + 0.28 * s);
        // The opposite bend to the closed eye: the middle of the arch rises to 0.4 s above the
        // centre, with the ends below it.
        cairo_curve_to(cr, x - out * 0.45 * s, y - 0.62 * s, x + out * 0.45 * s, y - 0.62 * s, outer.x, y + 0.24 * s);
        c.Stroke(lash, s * 0.28);
        cairo_move_to(cr, x - out * 0.5 * s, y + 0.7 * s);
        cairo_curve_to(cr, x - out * 0.2 * s, y + 0.55 * s, x + out * 0.2 * s, y + 0.55 * s, x + out * 0.5 * s,
                       y + 0.7 * s);
        c.Stroke(skin.dark.WithAlpha(0.7), s * 0.1);
        flick(y + 0.2 * s);
        return;
    }
    const bool wide = state == Eyes::Wide;
    // Looking up opens the upper lid; looking aside narrows the eye a little.
    const double top = (wide ? 0.98 : state == Eyes::Up ? 0.92 : state == Eyes::Aside ? 0.66 : 0.78) * s;
    const double low = (wide ? 0.66 : state == Eyes::Up ? 0.42 : 0.52) * s;
    // The eye's opening, laid twice, once to fill the white and once as the clip. top and low are
    // control heights, so the real lids lie nearer the centre: a top of 0.78 s puts the upper lid
    // about 0.57 s up, and a low of 0.52 s the lower lid about 0.4 s down.
    auto almond = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_curve_to(cr, x - out * 0.5 * s, y - top, x + out * 0.45 * s, y - top, outer.x, outer.y);
        cairo_curve_to(cr, x + out * 0.5 * s, y + low, x - out * 0.5 * s, y + low, inner.x, inner.y);
        cairo_close_path(cr);
    };
    almond();
    c.Fill(kWhite);
    cairo_save(cr);
    almond();
    cairo_clip(cr);
    double px = x, py = y;
    // Only the iris, pupil and glints follow px and py; the almond stays put and cuts off what
    // passes the lids. Aside adds to x without the mirror factor, so both eyes look to the same
    // side.
    if (state == Eyes::Up) py -= 0.46 * s;
    if (state == Eyes::Down || state == Eyes::Sad) py += 0.3 * s;
    if (state == Eyes::Aside) px += 0.38 * s;
    // A smaller iris in a wider opening leaves white all round it, which is what reads as
    // startled: wide lids stand about 0.72 s up and 0.51 s down, against an iris of 0.48 s. At the
    // usual 0.56 s the lower lid cuts the iris.
    const double ir = (wide ? 0.48 : 0.56) * s;
    cairo_pattern_t* iris = cairo_pattern_create_radial(px, py - ir * 0.3, ir * 0.2, px, py, ir);
    Colour eyeLight = Mix(l.eyes, palette::Cream, 0.25), eyeDark = l.eyes.Darker(0.35);
    cairo_pattern_add_color_stop_rgb(iris, 0, eyeLight.r, eyeLight.g, eyeLight.b);
    cairo_pattern_add_color_stop_rgb(iris, 1, eyeDark.r, eyeDark.g, eyeDark.b);
    cairo_arc(cr, px, py, ir, 0, 2 * M_PI);
    cairo_set_source(cr, iris);
    cairo_fill(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(iris);
    c.Ellipse(px, py, ir * 0.48, ir * 0.48);
    c.Fill(palette::Ink);
    // The lid's shadow on the white and the iris.
    SoftShadow(c, x, y - top * 0.95, s * 1.1, s * 0.45, Rgb(92, 60, 86), 0.45);
    // The glints follow the iris, with the large one at the upper left in both eyes, so that the
    // light seems to come from one side.
    c.Ellipse(px - ir * 0.38, py - ir * 0.4, ir * 0.26, ir * 0.26);
    c.Fill(Rgb(255, 255, 255));
    c.Ellipse(px + ir * 0.35, py + ir * 0.35, ir * 0.12, ir * 0.12);
    c.Fill(Rgb(255, 255, 255, 0.8));
    // A lowered lid: half closed, cross (low at the nose) or sad (low at the temple).
    double lidIn = 0, lidOut = 0;
    bool lid = false;
    // lidIn and lidOut are the lid edge's heights at the nose and at the temple, measured from the
    // centre, negative being higher. Angry goes from -0.12 s at the nose to -0.6 s at the temple,
    // so it slants down to the nose; Sad slants the other way.
    if (state == Eyes::Half) lid = true, lidIn = -0.08 * s, lidOut = -0.12 * s;
    if (state == Eyes::Down) lid = true, lidIn = 0.05 * s, lidOut = -0.02 * s;
    if (state == Eyes::Angry) lid = true, lidIn = -0.12 * s, lidOut = -0.6 * s;
    if (state == Eyes::Sad) lid = true, lidIn = -0.62 * s, lidOut = -0.1 * s;
    if (lid) {
        // The lid is a skin-coloured quad that reaches well past the corners and above the almond.
        // The clip trims it to the eye, so its outer edges need no fitting.
        cairo_move_to(cr, inner.x - out * 0.3 * s, y + lidIn);
        cairo_line_to(cr, outer.x + out * 0.3 * s, y + lidOut);
        cairo_line_to(cr, outer.x + out * 0.3 * s, y - top - s);
        cairo_line_to(cr, inner.x - out * 0.3 * s, y - top - s);
        cairo_close_path(cr);
        c.Fill(skin.mid);
    }
    cairo_restore(cr);
    // The upper lid's line, heavier toward the outer corner, and the lower lid.
    if (lid) {
        // With a lid, this straight line takes the place of the curved upper lash line. It uses
        // the same two heights as the quad's lower edge, so lash and lid stay together.
        cairo_move_to(cr, inner.x, y + lidIn);
        cairo_line_to(cr, outer.x, y + lidOut);
        c.Stroke(lash, s * 0.26);
        flick(y + lidOut);
    } else {
        cairo_move_to(cr, inner.x, inner.y);
        cairo_curve_to(cr, x - out * 0.5 * s, y - top, x + out * 0.45 * s, y - top, outer.x, outer.y);
        c.Stroke(lash, s * 0.24);
        flick(outer.y);
        cairo_move_to(cr, x - out * 0.45 * s, y - top - 0.28 * s);
        cairo_curve_to(cr, x - out * 0.1 * s, y - top - 0.38 * s, x + out * 0.35 * s, y - top - 0.32 * s,
                       x + out * 0.72 * s, y - top - 0.1 * s);
        c.Stroke(skin.dark.WithAlpha(0.55), s * 0.08);
    }
    cairo_move_to(cr, inner.x + out * 0.15 * s, inner.y + 0.1 * s);
    cairo_curve_to(cr, x - out * 0.4 * s, y + low * 1.05, x + out * 0.4 * s, y + low * 1.05, outer.x - out * 0.1 * s,
                   outer.y + 0.12 * s);
    c.Stroke(Mix(lash, l.skin, 0.45).WithAlpha(0.8), s * 0.09);
}

void PatchPath(Canvas& c, const Geometry& g, P eye) {
    const double s = g.s;
    c.RoundRect(eye.x - kPatchX * s, eye.y - kPatchTop * s, 2 * kPatchX * s, (kPatchTop + kPatchBottom) * s,
                kPatchRound * s);
}

namespace {}  // namespace

// Draws both brows from two heights each, one at the nose and one at the temple, added to a common
// base above the eye. Positive values lower an end and negative ones raise it.
void Brows(Canvas& c, const Look& l, const Expression& e, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double s = g.s;
    const double thick = 0.4 * s * l.browWeight;
    // A heavier brow also sits higher, so that its lower edge barely comes down. With brows 4, the
    // lowest setting, that edge is about 1.47 s above the eye at weight 1 and 1.42 s at weight 2,
    // both clear of the blink patch's top at 1.38 s.
    const double base = -1.82 * s - 0.15 * s * (l.browWeight - 1);
    for (int side = -1; side <= 1; side += 2) {
        P eye = side < 0 ? g.eyeL : g.eyeR;
        double in = 0, outer = 0.08 * s;
        switch (e.brows) {
            case -1:
                in = -0.72 * s;
                outer = 0.12 * s;
                break;
            case 1:
                in = 0.12 * s;
                outer = -0.34 * s;
                break;
            case 2:
                in = -0.56 * s;
                outer = -0.5 * s;
                break;
            case 3:
                // The one uneven setting: the brow on the picture's right goes up while the other
                // comes down a little.
                if (side > 0)
                    in = -0.6 * s, outer = -0.56 * s;
                else
                    in = 0.08 * s, outer = 0.1 * s;
                break;
            case 4:
                in = 0.12 * s;
                outer = 0.12 * s;
                break;
            default: break;
        }
        const double xi = eye.x - side * 0.85 * s, xo = eye.x + side * 1.15 * s;
        const double yi = eye.y + base + in, yo = eye.y + base + outer;
        // The arch lifts the brow's middle. Settings 1 and 4 get a slight sag instead, which keeps
        // a lowered brow almost straight, and -1 gets a weaker arch so that its slope stays clear.
        const double arch = e.brows == 1 || e.brows == 4 ? 0.03 * s : e.brows == -1 ? -0.1 * s : -0.26 * s;
        // A brow is thick at the nose and tapers toward the temple.
        cairo_new_path(cr);
        cairo_move_to(cr, xi, yi - thick * 0.5);
        cairo_curve_to(cr, xi + side * 0.6 * s, (yi + yo) / 2 + arch - thick * 0.5, xo - side * 0.5 * s,
                       yo + arch * 0.5 - thick * 0.3, xo, yo);
        cairo_curve_to(cr, xo - side * 0.5 * s, yo + arch * 0.5 + thick * 0.2, xi + side * 0.6 * s,
                       (yi + yo) / 2 + arch + thick * 0.5, xi, yi + thick * 0.5);
        cairo_close_path(cr);
        c.Fill(BrowOf(l));
    }
}

namespace {

// Draws the mouth for one mood in units of w, the half width, with y growing downward from the
// mouth's centre. The switch has no default, so a Mouth value without a case leaves the face
// without a mouth.
void MouthShape(Canvas& c, const Look& l, const Expression& e, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double w = g.mouthW, x = g.mouth.x, y = g.mouth.y, lw = g.line * 0.85;
    const Colour lip = LipOf(l), line = Mix(lip, palette::Ink, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // An open mouth whose lower edge reaches three quarters of depth: for Laugh, -0.18 w plus 0.75
    // times 1.15 w, or about 0.68 w below the centre.
    auto openMouth = [&](double top, double depth, double width, bool teeth, bool tongue) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - width, y + top);
        cairo_curve_to(cr, x - width * 0.4, y + top - depth * 0.12, x + width * 0.4, y + top - depth * 0.12, x + width,
                       y + top);
        cairo_curve_to(cr, x + width * 0.8, y + top + depth, x - width * 0.8, y + top + depth, x - width, y + top);
        cairo_close_path(cr);
        // The outline is used three times, for the fill, the clip and the final stroke. The clip
        // uses up the current path, so the copy is added again each time and destroyed at the end.
        cairo_path_t* mouth = cairo_copy_path(cr);
        c.Fill(kMouthInside);
        cairo_save(cr);
        cairo_append_path(cr, mouth);
        cairo_clip(cr);
        if (teeth) {
            // Teeth and tongue are drawn larger than they should appear and cut by the clip. The
            // stroke comes after the restore, so the lip line covers their edges at full width.
            cairo_rectangle(cr, x - width, y + top - depth * 0.2, 2 * width, depth * 0.5);
            c.Fill(kTeeth);
        }
        if (tongue) {
            c.Ellipse(x + width * 0.1, y + top + depth * 0.95, width * 0.55, depth * 0.4);
            c.Fill(kTongue);
        }
        cairo_restore(cr);
        cairo_append_path(cr, mouth);
        c.Stroke(line, lw);
        cairo_path_destroy(mouth);
        // The lower lip's light.
        cairo_move_to(cr, x - width * 0.4, y + top + depth * 0.98 + lw);
        cairo_curve_to(cr, x - width * 0.1, y + top + depth * 1.1 + lw, x + width * 0.2, y + top + depth * 1.1 + lw,
                       x + width * 0.45, y + top + depth * 0.98 + lw);
        c.Stroke(lip.WithAlpha(0.8), lw * 1.2);
    };
    // Both control points share the height cy, and the middle of the line gets three quarters of
    // the way to it. Smile has ends at -0.12 w and cy at 0.5 w, so it dips to about 0.35 w; Frown
    // has its middle above its ends.
    auto curve = [&](double x0, double y0, double cy, double x1, double y1, double width) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, cy, x0 + (x1 - x0) * 0.7, cy, x1, y1);
        c.Stroke(line, width);
    };
    // A faint tint for the lower lip, laid before the mouth line so that the line stays crisp on
    // top.
    auto lowerLip = [&](double dy, double width) {
        c.Ellipse(x + 0.04 * w, y + dy, width, 0.16 * w);
        c.Fill(lip.WithAlpha(0.55));
    };
    switch (e.mouth) {
        case Mouth::Smile:
            lowerLip(0.42 * w, 0.45 * w);
            curve(x - w, y - 0.12 * w, y + 0.5 * w, x + w, y - 0.12 * w, lw * 1.2);
            curve(x - w * 1.06, y - 0.2 * w, y - 0.05 * w, x - w * 0.92, y - 0.02 * w, lw * 0.8);
            curve(x + w * 0.92, y - 0.02 * w, y - 0.05 * w, x + w * 1.06, y - 0.2 * w, lw * 0.8);
            break;
        case Mouth::Grin: openMouth(-0.1 * w, 0.75 * w, w, true, false); break;
        case Mouth::Laugh: openMouth(-0.18 * w, 1.15 * w, w * 1.08, true, true); break;
        case Mouth::Talk: openMouth(0, 0.62 * w, w * 0.76, true, true); break;
        case Mouth::Flat:
            lowerLip(0.3 * w, 0.38 * w);
            curve(x - w * 0.72, y + 0.05 * w, y + 0.08 * w, x + w * 0.72, y + 0.05 * w, lw * 1.1);
            break;
        case Mouth::Frown:
            lowerLip(0.42 * w, 0.38 * w);
            curve(x - w * 0.8, y + 0.32 * w, y - 0.25 * w, x + w * 0.8, y + 0.32 * w, lw * 1.2);
            break;
        case Mouth::Open: {
            c.Ellipse(x, y + 0.3 * w, 0.42 * w, 0.58 * w);
            c.Fill(kMouthInside);
            c.Ellipse(x, y + 0.3 * w, 0.42 * w, 0.58 * w);
            c.Stroke(line, lw);
            c.Ellipse(x, y + 0.02 * w, 0.3 * w, 0.12 * w);
            c.Fill(kTeeth.WithAlpha(0.9));
            break;
        }
        case Mouth::Pout:
            c.Ellipse(x + 0.15 * w, y + 0.1 * w, 0.36 * w, 0.26 * w);
            c.Fill(lip);
            curve(x - 0.15 * w, y + 0.08 * w, y + 0.02 * w, x + 0.45 * w, y + 0.06 * w, lw * 0.9);
            break;
        case Mouth::Smirk:
            lowerLip(0.32 * w, 0.36 * w);
            cairo_move_to(cr, x - w * 0.7, y + 0.1 * w);
            // The end on the picture's right finishes 0.3 w above the centre while the other stays
            // 0.1 w below it, which makes the smile one-sided.
            cairo_curve_to(cr, x - w * 0.1, y + 0.28 * w, x + w * 0.45, y + 0.15 * w, x + w * 0.95, y - 0.3 * w);
            c.Stroke(line, lw * 1.2);
            // The dimple of the raised corner.
            cairo_move_to(cr, x + w * 1.05, y - 0.5 * w);
            cairo_curve_to(cr, x + w * 1.2, y - 0.3 * w, x + w * 1.18, y - 0.1 * w, x + w * 1.08, y + 0.02 * w);
            c.Stroke(line.WithAlpha(0.6), lw * 0.8);
            break;
        case Mouth::Small:
            lowerLip(0.32 * w, 0.32 * w);
            curve(x - w * 0.5, y + 0.02 * w, y + 0.28 * w, x + w * 0.5, y + 0.02 * w, lw * 1.1);
            break;
        case Mouth::Teeth: {
            // Gritted: a wide bar of teeth with a line between the rows.
            c.RoundRect(x - w * 0.85, y - 0.12 * w, 1.7 * w, 0.5 * w, 0.15 * w);
            c.Fill(kTeeth);
            // The bar runs from -0.12 w to 0.38 w, so 0.13 w is its middle.
            cairo_move_to(cr, x - w * 0.8, y + 0.13 * w);
            cairo_line_to(cr, x + w * 0.8, y + 0.13 * w);
            c.Stroke(Mix(kTeeth, palette::Ink, 0.35), lw * 0.6);
            c.RoundRect(x - w * 0.85, y - 0.12 * w, 1.7 * w, 0.5 * w, 0.15 * w);
            c.Stroke(line, lw);
            break;
        }
        case Mouth::Wobble: {
            lowerLip(0.4 * w, 0.34 * w);
            cairo_move_to(cr, x - w * 0.75, y + 0.25 * w);
            // Six steps of 0.25 w cross from -0.75 w to 0.75 w. Odd points go up to 0.09 w and
            // even ones down to 0.33 w, making a zigzag that ends on a low point.
            for (int k = 1; k <= 6; ++k)
                cairo_line_to(cr, x - w * 0.75 + k * w * 0.25, y + 0.25 * w + (k % 2 ? -0.16 : 0.08) * w);
            c.Stroke(line, lw * 1.05);
            break;
        }
    }
}

}  // namespace

// Paints what a mood changes on a head that HeadSkin has already painted. Brows and spectacles
// have their own functions and are not drawn here. Order matters: the flush goes under the mouth,
// which it would otherwise tint, and tear and sweat go over everything else.
void Features(Canvas& c, const Look& l, const Expression& e, const Geometry& g) {
    cairo_t* cr = c.cr();
    const double r = g.r;
    Eye(c, l, g, g.eyeL, e.eyes, true, e.brows);
    Eye(c, l, g, g.eyeR, e.eyes, false, e.brows);
    if (e.tired) {
        for (P eye : {g.eyeL, g.eyeR}) {
            // The shadows under the eyes start below the blink patch, whose lower edge is at 1.2
            // s, so a blink leaves them as they are.
            cairo_move_to(cr, eye.x - 0.7 * g.s, eye.y + 1.36 * g.s);
            cairo_curve_to(cr, eye.x - 0.2 * g.s, eye.y + 1.62 * g.s, eye.x + 0.3 * g.s, eye.y + 1.6 * g.s,
                           eye.x + 0.75 * g.s, eye.y + 1.34 * g.s);
            c.Stroke(Mix(l.skin, Rgb(110, 70, 110), 0.5).WithAlpha(0.8), g.line * 0.9);
        }
    }
    if (e.blush) {
        for (int side = -1; side <= 1; side += 2) {
            double bx = g.hx + side * 0.5 * r, by = g.hy + 0.57 * r;
            SoftShadow(c, bx, by, r * 0.22, r * 0.1, Rgb(232, 96, 110), 0.85);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, bx + k * 0.09 * r - 0.03 * r, by + 0.05 * r);
                cairo_line_to(cr, bx + k * 0.09 * r + 0.03 * r, by - 0.05 * r);
            }
            c.Stroke(Rgb(200, 70, 86, 0.8), g.line * 0.7);
        }
    }
    if (e.flush) {
        SoftShadow(c, g.hx, g.hy + 0.56 * r, r * 0.8, r * 0.16, Rgb(214, 56, 56), 0.8);
    }
    if (e.gloom) {
        // Shadow lines down from the hairline: the colour leaving the face.
        for (int k = -3; k <= 3; ++k) {
            double x = g.hx + k * 0.12 * r, y0 = g.hy - 0.85 * r;
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y0 + (0.3 + 0.06 * (k % 2)) * r);
        }
        c.Stroke(Rgb(96, 90, 170, 0.55), g.line * 0.9);
    }
    MouthShape(c, l, e, g);
    if (e.tear) {
        P eye = g.eyeL;
        // The tear hangs from the eye on the picture's left only. It starts 1.3 s below the
        // centre, just under the blink patch, so it stays whole while the eye shuts.
        double tx = eye.x - 0.35 * g.s, ty = eye.y + 1.3 * g.s;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx - 0.45 * g.s, ty + 0.8 * g.s, tx - 0.3 * g.s, ty + 1.3 * g.s, tx, ty + 1.3 * g.s);
        cairo_curve_to(cr, tx + 0.3 * g.s, ty + 1.3 * g.s, tx + 0.45 * g.s, ty + 0.8 * g.s, tx, ty);
        c.Fill(Rgb(186, 222, 246, 0.95));
        c.Ellipse(tx - 0.1 * g.s, ty + 0.85 * g.s, 0.1 * g.s, 0.12 * g.s);
        c.Fill(Rgb(255, 255, 255));
    }
    if (e.sweat) {
        double sx = g.hx + l.faceW * r * 0.8, sy = g.hy - 0.66 * r;
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx - 0.11 * r, sy + 0.16 * r, sx - 0.05 * r, sy + 0.24 * r, sx, sy + 0.24 * r);
        cairo_curve_to(cr, sx + 0.05 * r, sy + 0.24 * r, sx + 0.11 * r, sy + 0.16 * r, sx, sy);
        c.Fill(Rgb(176, 216, 244));
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx - 0.11 * r, sy + 0.16 * r, sx - 0.05 * r, sy + 0.24 * r, sx, sy + 0.24 * r);
        cairo_curve_to(cr, sx + 0.05 * r, sy + 0.24 * r, sx + 0.11 * r, sy + 0.16 * r, sx, sy);
        c.Stroke(Rgb(90, 130, 170), g.line * 0.6);
    }
}

// Draws nothing for a Look without glasses, so callers need not check. It belongs after the eyes,
// since the lens tint and the glare are translucent layers over them.
void Spectacles(Canvas& c, const Look& l, const Geometry& g) {
    if (!l.glasses) return;
    cairo_t* cr = c.cr();
    const double s = g.s;
    const Colour frame = l.halfMoons ? Rgb(150, 120, 70) : Rgb(70, 56, 52);
    const double top = l.halfMoons ? -0.05 * s : -1.05 * s;
    for (P eye : {g.eyeL, g.eyeR}) {
        // The height is 1.02 s minus top, so the lower rim stays at 1.02 s for both kinds. Full
        // lenses start at -1.05 s and are 2.07 s tall; half moons start at -0.05 s and are 1.07 s
        // tall.
        c.RoundRect(eye.x - 1.28 * s, eye.y + top, 2.56 * s, 1.02 * s - top, 0.55 * s);
        c.Fill(Rgb(230, 240, 250, 0.12));
        // The glare: one clean stroke across the lens, from the light's side.
        cairo_move_to(cr, eye.x - 0.9 * s, eye.y + top + 0.85 * s);
        cairo_line_to(cr, eye.x - 0.45 * s, eye.y + top + 0.2 * s);
        c.Stroke(Rgb(255, 255, 255, 0.55), s * 0.16);
        c.RoundRect(eye.x - 1.28 * s, eye.y + top, 2.56 * s, 1.02 * s - top, 0.55 * s);
        c.Stroke(frame, s * (l.halfMoons ? 0.16 : 0.2));
    }
    // The bridge joins the inner rims, 1.28 s from each eye's centre, and is placed relative to
    // top, so it moves down with half moons.
    cairo_move_to(cr, g.eyeL.x + 1.28 * g.s, g.eyeL.y + top + 0.25 * s);
    cairo_curve_to(cr, g.hx - 0.2 * s, g.eyeL.y + top - 0.1 * s, g.hx + 0.2 * s, g.eyeL.y + top - 0.1 * s,
                   g.eyeR.x - 1.28 * g.s, g.eyeR.y + top + 0.25 * s);
    c.Stroke(frame, s * 0.18);
    for (int side = -1; side <= 1; side += 2) {
        P eye = side < 0 ? g.eyeL : g.eyeR;
        cairo_move_to(cr, eye.x + side * 1.28 * s, eye.y + top + 0.3 * s);
        // The side arms end at 0.98 of the face's half width, right beside the ears' centres at
        // 0.97.
        cairo_line_to(cr, g.hx + side * l.faceW * g.r * 0.98, eye.y - 0.25 * s);
        c.Stroke(frame, s * 0.16);
    }
}

}  // namespace assetgen::figure

namespace assetgen {

using namespace figure;

// Reports where the face and eyes lie without drawing anything, using the same Geometry as the
// drawing code so that boxes and pixels agree. The bottom of 0 affects only g.body, which is not
// read here.
FaceBoxes FaceBoxesOf(const Look& l, double hx, double hy, double r) {
    Geometry g = GeometryOf(l, hx, hy, r, 0);
    FaceBoxes b;
    // The face from the brows to the chin and from cheek to cheek: where the moods show.
    const double half = std::max(l.faceW * 0.86, l.eyeSep + 1.65 * l.eyeSize) * r;
    // Three eye sizes leave room for raised brows: at weight 1 the highest inner corner, with
    // brows -1, is 1.82 + 0.72 + 0.2 = 2.74 s above the eye.
    const double top = g.eyeL.y - 3.0 * g.s;
    b.face = {hx - half, top, 2 * half, hy + l.chin * r - top};
    for (int side = 0; side < 2; ++side) {
        P eye = side == 0 ? g.eyeL : g.eyeR;
        Box box{eye.x - kEyeX * g.s, eye.y - kEyeTop * g.s, 2 * kEyeX * g.s, (kEyeTop + kEyeBottom) * g.s};
        (side == 0 ? b.leftEye : b.rightEye) = box;
    }
    return b;
}

// Paints the eyelids of a blink over a finished portrait. State 0 is the open eye and paints
// nothing, 1 is half shut, and any other value is shut. look, hx, hy and r must be those of the
// portrait.
void DrawEyePatch(Canvas& c, const Look& look, double hx, double hy, double r, int state) {
    if (state == 0) return;
    cairo_t* cr = c.cr();
    Geometry g = GeometryOf(look, hx, hy, r, 0);
    for (int side = 0; side < 2; ++side) {
        P eye = side == 0 ? g.eyeL : g.eyeR;
        // Each eye gets its own save and restore, because clips only ever shrink: without the
        // restore the second patch would be cut by the first.
        cairo_save(cr);
        PatchPath(c, g, eye);
        cairo_clip(cr);
        // The face's own skin, painted exactly as the portrait paints it, so the patch has no seam.
        HeadSkin(c, look, g);
        Eye(c, look, g, eye, state == 1 ? Eyes::Half : Eyes::Closed, side == 0, 0);
        cairo_restore(cr);
    }
    // Spectacles sit over the lids as they sit over the eyes.
    cairo_save(cr);
    for (int side = 0; side < 2; ++side) {
        PatchPath(c, g, side == 0 ? g.eyeL : g.eyeR);
    }
    cairo_clip(cr);
    // Drawn once after both eyes, not inside the loop, so the translucent lens tint is not laid
    // twice where the patches meet.
    Spectacles(c, look, g);
    cairo_restore(cr);
}

}  // namespace assetgen
