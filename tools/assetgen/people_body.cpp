// Bodies: the torso and its garments in layers, legs, and arms that take the pose of the moment.
#include <algorithm>
#include <cmath>

#include "people_parts.h"

namespace assetgen::figure {

namespace {

using namespace palette;

// The torso's outline, `grow` px wider all round (a layer worn over another), down to `to`.
void TorsoPath(cairo_t* cr, const Geometry& g, double grow, double to, double flare = 0) {
    // Leaves a closed outline as the current path and paints nothing. It runs from the left of the
    // neck down that side, along the hem and up the other. `grow` may be negative, for a layer
    // worn beneath, while `flare` widens the hips and hem but not the shoulders or waist.
    const double r = g.r, hx = g.hx, sy = g.shoulderY;
    const double sw = g.sw + grow, ww = g.ww + grow, hw = g.hw + grow + flare;
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 0.38 * r, sy - 0.06 * r - grow * 0.3);
    cairo_curve_to(cr, hx - 0.9 * r, sy - 0.02 * r, hx - sw + 0.1 * r, sy + 0.02 * r, hx - sw, sy + 0.4 * r);
    cairo_curve_to(cr, hx - sw - 0.05 * r, sy + 0.9 * r, hx - sw * 0.95, g.chestY + 0.3 * r, hx - ww, g.waistY);
    cairo_curve_to(cr, hx - ww, g.waistY + 0.4 * r, hx - hw, g.hipY - 0.4 * r, hx - hw, g.hipY);
    // A `to` above the hips still gives an outline that ends at the hips, because the side curves
    // have already come down that far. The hem takes a further half of the flare on either side.
    cairo_line_to(cr, hx - hw - flare * 0.5, std::max(to, g.hipY));
    cairo_line_to(cr, hx + hw + flare * 0.5, std::max(to, g.hipY));
    cairo_line_to(cr, hx + hw, g.hipY);
    cairo_curve_to(cr, hx + hw, g.hipY - 0.4 * r, hx + ww, g.waistY + 0.4 * r, hx + ww, g.waistY);
    cairo_curve_to(cr, hx + sw * 0.95, g.chestY + 0.3 * r, hx + sw + 0.05 * r, sy + 0.9 * r, hx + sw, sy + 0.4 * r);
    cairo_curve_to(cr, hx + sw - 0.1 * r, sy + 0.02 * r, hx + 0.9 * r, sy - 0.02 * r, hx + 0.38 * r,
                   sy - 0.06 * r - grow * 0.3);
    cairo_close_path(cr);
}

// Replaces the current path and narrows the clip to `path`, which stays the caller's to free. A
// cairo clip can only shrink, so callers save the state first and restore it to draw outside
// again.
void Clip(cairo_t* cr, cairo_path_t* path) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
}

void Button(Canvas& c, double x, double y, double rad, const Colour& colour, double line) {
    c.Ellipse(x, y, rad, rad);
    PaintForm(c, ToneOf(colour), rad * 0.6, line * 0.6);
    // The glint sits up and to the left, on the side the light comes from.
    c.Ellipse(x - rad * 0.3, y - rad * 0.3, rad * 0.3, rad * 0.3);
    c.Fill(Rgb(255, 250, 230, 0.8));
}

// A little crescent moon, the pattern of her pajamas.
void Moon(Canvas& c, double x, double y, double r, const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.14, 0, 2 * M_PI);
    cairo_clip(cr);
    // Two overlapping discs under the even-odd rule cancel where they overlap, which leaves a
    // crescent. With r = 100 the moon is a 14 px disc bitten by a 12 px one set 7 px right and 5
    // px up. The bite sticks out beyond the moon and would be filled there too, hence the clip to
    // the first disc. The restore puts back both clip and rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, x, y, r * 0.14, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r * 0.07, y - r * 0.05, r * 0.12, 0, 2 * M_PI);
    c.Fill(colour.WithAlpha(0.95));
    cairo_restore(cr);
}

void Fold(Canvas& c, const Tone& t, double w, double x0, double y0, double x1, double y1, double x2, double y2) {
    // Both control points are the same, so the crease bends toward (x1, y1) without reaching it.
    cairo_move_to(c.cr(), x0, y0);
    cairo_curve_to(c.cr(), x1, y1, x1, y1, x2, y2);
    c.Stroke(t.dark.WithAlpha(0.55), w);
}

// Folds at the armpits and the waist that every garment has.
void Folds(Canvas& c, const Tone& t, const Geometry& g) {
    // Body calls this with the torso clipped, so a crease cannot stray beyond the cloth.
    const double r = g.r, hx = g.hx;
    for (int side = -1; side <= 1; side += 2) {
        Fold(c, t, g.line * 0.8, hx + side * (g.sw - 0.35 * r), g.shoulderY + 0.85 * r, hx + side * (g.sw - 0.55 * r),
             g.chestY + 0.2 * r, hx + side * (g.sw - 0.5 * r), g.chestY + 0.6 * r);
        Fold(c, t, g.line * 0.7, hx + side * (g.ww - 0.1 * r), g.waistY - 0.2 * r, hx + side * (g.ww - 0.4 * r),
             g.waistY, hx + side * (g.ww - 0.6 * r), g.waistY + 0.1 * r);
    }
}

// Shoes at the ends of the legs, for pictures that show the whole figure.
void Shoes(Canvas& c, const Look& l, const Geometry& g, double y) {
    // `y` is where the legs end. The shoe starts 0.14 radii above it to cover the ankle and goes
    // 0.2 below. Legs passes a point 0.3 radii over the bottom, so with r = 100 and a bottom of
    // 1000 the shoe runs from 956 to 990.
    const double r = g.r;
    const bool dress = l.legs == Legs::Skirt;
    const Colour shoe = l.legs == Legs::PajamaBottoms ? Rgb(200, 120, 130) : dress ? Rgb(150, 70, 56) : Rgb(90, 64, 52);
    for (int side = -1; side <= 1; side += 2) {
        // A fixed distance from the middle that does not follow the stance: whole trouser legs end
        // between 0.14 and 0.72 radii, and bare legs under a dress at 0.42.
        double x = g.hx + side * 0.42 * r;
        c.RoundRect(x - 0.3 * r + side * 0.08 * r, y - 0.14 * r, 0.62 * r, 0.34 * r, 0.15 * r);
        PaintForm(c, ToneOf(shoe), 0.08 * r, g.line);
    }
}

// Draws whatever is below the hips except a dress's own skirt. Body calls it first, so the torso
// covers the tops of the legs. The function shares its name with the enum, yet Legs:: still finds
// the enum, because a lookup before :: passes over functions.
void Legs(Canvas& c, const Look& l, const Geometry& g) {
    // Nothing is drawn when the picture ends half a radius or more above the hips, where the torso
    // fills what is visible.
    if (l.legs == Legs::None || g.bottom <= g.hipY - 0.5 * g.r) return;
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, top = g.hipY - 0.6 * r;
    // With feet shown, the legs stop short to leave room for shoes. Otherwise they run 4 px past
    // the bottom, so their closing outline falls below it.
    const double end = l.feet ? g.bottom - 0.3 * r : g.bottom + 4;
    // Legs::Skirt means the skirt of a dress, which Skirt paints later from Body. That leaves bare
    // legs to draw here, and none at all unless the feet are in the picture.
    if (l.legs == Legs::Skirt) {
        // Under a dress: bare legs, then shoes; the skirt comes over them.
        if (!l.feet) return;
        for (int side = -1; side <= 1; side += 2)
            PaintLimb(c, {{hx + side * 0.45 * r, g.hipY}, {hx + side * 0.42 * r, end - 0.2 * r}}, {0.62 * r, 0.36 * r},
                      SkinToneOf(l.skin), g.line);
        Shoes(c, l, g, end);
        return;
    }
    const Tone t = ToneOf(l.legColour);
    if (l.seated) {
        // Seated: the lap comes toward us, the shins go down from the knees.
        const double knee = g.hipY + 0.85 * r;
        // Shins go first so the lap covers their upper ends.
        for (int side = -1; side <= 1; side += 2)
            PaintLimb(c, {{hx + side * 0.5 * r, knee}, {hx + side * 0.46 * r, g.bottom + 4}}, {0.62 * r, 0.46 * r}, t,
                      g.line);
        // The lap is one rounded block from 0.6 radii above the hips to 0.35 below the knee line,
        // 1.8 radii in height. The line down its middle then parts it into two thighs.
        c.RoundRect(hx - g.hw - 0.05 * r, top, 2 * g.hw + 0.1 * r, knee - top + 0.35 * r, 0.45 * r);
        PaintForm(c, t, r * 0.3, g.line);
        cairo_move_to(cr, hx, top + 0.3 * r);
        cairo_line_to(cr, hx, knee + 0.3 * r);
        c.Stroke(t.dark, g.line * 0.8);
        return;
    }
    if (l.legs == Legs::PencilSkirt || l.legs == Legs::ALineSkirt) {
        // A skirt to the knee, and the calves below it.
        const double knee = g.hipY + 2.3 * r, wide = l.legs == Legs::ALineSkirt ? g.hw + 0.55 * r : g.hw * 0.78;
        // The calves start 0.3 radii above the hem, hidden by the skirt painted after them, and
        // spread as they go down: a stance of 0.5 takes them from 0.3 radii off the middle to 0.5.
        for (int side = -1; side <= 1; side += 2)
            PaintLimb(c, {{hx + side * (l.stance * 0.6) * r, knee - 0.3 * r}, {hx + side * l.stance * r, end}},
                      {0.46 * r, 0.34 * r}, SkinToneOf(l.skin), g.line);
        // The hem's half-width decides the cut: the A-line adds 0.55 radii to the hips, while the
        // pencil skirt narrows to 78 percent of them.
        cairo_new_path(cr);
        cairo_move_to(cr, hx - g.hw, top);
        cairo_line_to(cr, hx + g.hw, top);
        cairo_curve_to(cr, hx + g.hw * 1.05, g.hipY + 0.4 * r, hx + wide, knee - 1.0 * r, hx + wide, knee);
        cairo_curve_to(cr, hx + wide * 0.5, knee + 0.08 * r, hx - wide * 0.5, knee + 0.08 * r, hx - wide, knee);
        cairo_curve_to(cr, hx - wide, knee - 1.0 * r, hx - g.hw * 1.05, g.hipY + 0.4 * r, hx - g.hw, top);
        cairo_close_path(cr);
        PaintForm(c, t, r * 0.3, g.line);
        // The narrow skirt gets a slit, a short line up from the hem a little off the middle.
        if (l.legs == Legs::PencilSkirt) {
            cairo_move_to(cr, hx + 0.1 * r, knee);
            cairo_line_to(cr, hx + 0.1 * r, knee - 0.6 * r);
            c.Stroke(t.dark, g.line * 0.8);
        }
        return;
    }
    // The feet stand apart by the stance: the space between the legs is part of the outline.
    const double foot = l.stance * r;
    // The two legs are separate closed shapes that nearly touch at the top, so the background
    // shows between them and each has its own outline.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, hx + side * 0.02 * r, top);
        cairo_line_to(cr, hx + side * (g.hw + 0.02 * r), top);
        // Legs cut off by the picture follow the stance; whole legs in the other branch narrow to
        // an ankle at a fixed place, where Shoes expects it.
        if (!l.feet) {
            cairo_curve_to(cr, hx + side * (g.hw + 0.05 * r), g.hipY + 1.2 * r, hx + side * (foot + 0.45 * r),
                           end - 1.2 * r, hx + side * (foot + 0.36 * r), end);
            // Holds the inner edge on its own side of the middle. A stance of 0.5 gives 0.2 radii;
            // a stance of 0.2 would give -0.1 and cross over, so it is held at 0.06.
            cairo_line_to(cr, hx + side * std::max(0.06 * r, foot - 0.3 * r), end);
            cairo_curve_to(cr, hx + side * std::max(0.06 * r, foot - 0.32 * r), end - 1.5 * r, hx + side * 0.05 * r,
                           g.hipY + 0.9 * r, hx + side * 0.02 * r, g.hipY + 0.35 * r);
            cairo_close_path(cr);
        } else if (l.feet) {
            // Whole legs narrow to the ankle.
            cairo_curve_to(cr, hx + side * (g.hw + 0.05 * r), g.hipY + 1.5 * r, hx + side * 0.75 * r, end - 2 * r,
                           hx + side * 0.72 * r, end);
            cairo_line_to(cr, hx + side * 0.14 * r, end);
            cairo_curve_to(cr, hx + side * 0.1 * r, g.hipY + 1.5 * r, hx + side * 0.05 * r, g.hipY + 0.5 * r,
                           hx + side * 0.02 * r, top);
            cairo_close_path(cr);
        }
        PaintForm(c, t, r * 0.3, g.line);
        // The crease down the front, or a jeans' seam.
        cairo_move_to(cr, hx + side * g.hw * 0.55, g.hipY);
        cairo_line_to(cr, hx + side * g.hw * 0.52, g.bottom);
        c.Stroke(l.legs == Legs::Jeans ? Honey.WithAlpha(0.5) : t.dark.WithAlpha(0.5), g.line * 0.6);
    }
    if (l.legs == Legs::Jeans && l.paintCuff) {
        // Paint flecks on the jeans.
        Rng rng(23);
        const Colour flecks[] = {Terracotta, Honey, Teal, Cream, Rose};
        for (int i = 0; i < 16; ++i) {
            // Flecks stay within four radii below the hips, or above the picture's bottom if that
            // comes sooner.
            double x = hx + rng.Range(-g.hw, g.hw), y = rng.Range(g.hipY, std::min(g.bottom, g.hipY + 4 * r));
            c.Ellipse(x, y, r * rng.Range(0.03, 0.06), r * rng.Range(0.02, 0.05));
            c.Fill(flecks[i % 5]);
        }
    }
    // Shoes come after the legs so they cover the cut ends at the ankles.
    if (l.feet) Shoes(c, l, g, end);
    if (l.legs == Legs::PajamaBottoms) {
        // Odd moons go on the right leg and even ones on the left, 0.25 to 0.6 radii from the
        // middle.
        Rng rng(5);
        // On the legs, never in the space between them.
        for (int i = 0; i < 10; ++i)
            Moon(c, hx + (i % 2 ? 1 : -1) * rng.Range(0.25, 0.6) * r, rng.Range(g.hipY + 0.3 * r, end - 0.6 * r), r,
                 Cream);
    }
}

// The skirt of a dress, from the waist down: its flare, its hem and what the type adds.
void Skirt(Canvas& c, const Look& l, const Geometry& g, double flare) {
    // The skirt's outline is kept as a path and used again: first painted, then as the clip for
    // folds and patterns, and for one dress stroked once more. Trimmings for the different dresses
    // go on top of it in turn.
    cairo_t* cr = c.cr();
    // The top starts slightly above the waist to overlap the bodice. The hem hangs 2.6 radii below
    // the hips, or 2 px above the bottom when the picture ends sooner, so the scalloped edge
    // begins inside the picture.
    const double r = g.r, hx = g.hx, top = g.waistY - 0.05 * r, hem = std::min(g.bottom - 2, g.hipY + 2.6 * r);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - g.ww, top);
    cairo_curve_to(cr, hx - g.hw - flare * 0.3, g.hipY, hx - g.hw - flare, hem - 0.6 * r, hx - g.hw - flare, hem);
    // Six equal scallops from left to right, x0 being the middle of the current one. If hips and
    // flare together make 180 px a side, each scallop is 60 px wide, and the last ends exactly
    // where the right side begins.
    for (int k = 0; k < 6; ++k) {
        double x0 = hx - g.hw - flare + (k + 0.5) * (2 * (g.hw + flare)) / 6;
        cairo_curve_to(cr, x0 - 0.1 * r, hem + 0.12 * r, x0 + 0.1 * r, hem + 0.12 * r,
                       hx - g.hw - flare + (k + 1) * (2 * (g.hw + flare)) / 6, hem);
    }
    cairo_curve_to(cr, hx + g.hw + flare, hem - 0.6 * r, hx + g.hw + flare * 0.3, g.hipY, hx + g.ww, top);
    cairo_close_path(cr);
    cairo_path_t* skirt = cairo_copy_path(cr);
    PaintPath(c, skirt, ToneOf(l.clothes), r * 0.4, g.line);
    cairo_save(cr);
    Clip(cr, skirt);
    const Tone t = ToneOf(l.clothes);
    // Five folds fan out from the waist, further apart at the hem for a wider flare. With a flare
    // of 0.9 radii the outermost goes from 0.6 radii off the middle to 2.04.
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, hx + k * 0.3 * r, top + 0.3 * r);
        cairo_curve_to(cr, hx + k * 0.45 * r, g.hipY, hx + k * 0.7 * r, hem - 0.8 * r,
                       hx + k * (0.75 + flare / r * 0.3) * r, hem);
        c.Stroke(t.dark.WithAlpha(0.45), g.line * 0.8);
    }
    cairo_restore(cr);
    // Pattern 0 leaves these two dresses plain. The mod and ruffled dresses use the number further
    // down to choose their colours.
    if ((l.top == Top::SunDress || l.top == Top::KimonoDress) && l.pattern > 0) {
        // The second and third cut of a dress: dots, a check, waves or blossom on the same cloth.
        cairo_save(cr);
        Clip(cr, skirt);
        if (l.top == Top::SunDress && l.pattern == 1) {
            for (double y = top; y < hem; y += 0.32 * r)
                for (double x = hx - 3 * r + std::fmod(y, 0.32 * r); x < hx + 3 * r; x += 0.32 * r) {
                    c.Ellipse(x, y, 0.06 * r, 0.06 * r);
                    c.Fill(Cream);
                }
        } else if (l.top == Top::SunDress) {
            // Upright and level stripes go into one path and are filled together, so their
            // crossings are no denser than the stripes. They overshoot the skirt by design; the
            // clip trims them.
            for (double x = hx - 3 * r; x < hx + 3 * r; x += 0.3 * r) cairo_rectangle(cr, x, top, 0.13 * r, hem - top);
            for (double y = top; y < hem; y += 0.3 * r) cairo_rectangle(cr, hx - 3 * r, y, 6 * r, 0.13 * r);
            c.Fill(Cream.WithAlpha(0.45));
        } else if (l.pattern == 1) {
            for (double y = top + 0.4 * r; y < hem; y += 0.45 * r)
                for (double x = hx - 3 * r; x < hx + 3 * r; x += 0.5 * r) {
                    // From pi to 2 pi passes over the top with y running down, so each wave is an
                    // arch. The new path keeps cairo from linking it to a neighbour.
                    cairo_new_path(cr);
                    cairo_arc(cr, x, y, 0.2 * r, M_PI, 2 * M_PI);
                    c.Stroke(Cream.WithAlpha(0.7), g.line * 0.7);
                }
        } else {
            Rng rng(17);
            for (int i = 0; i < 24; ++i) {
                // Blossoms are scattered over a wide rectangle, and the clip cuts away what falls
                // beside the skirt.
                double x = hx + rng.Range(-2.5, 2.5) * r, y = rng.Range(top, hem);
                for (int p = 0; p < 5; ++p) {
                    double a = p * 2 * M_PI / 5;
                    c.Ellipse(x + std::cos(a) * 0.06 * r, y + std::sin(a) * 0.06 * r, 0.05 * r, 0.05 * r);
                }
                c.Fill(Rose.Lighter(0.3));
            }
        }
        cairo_restore(cr);
    }
    if (l.top == Top::FloralDress) {
        // Daisies embroidered along the hem.
        for (int k = 0; k < 9; ++k) {
            // Nine daisies divide the hem into eight steps, so the first and last sit at its two
            // ends. They use nine tenths of the flare to keep inside the side edges, since no clip
            // is active here, and odd ones sit 0.12 radii higher.
            double x = hx - g.hw - flare * 0.9 + k * (2 * (g.hw + flare * 0.9)) / 8,
                   y = hem - 0.32 * r - (k % 2) * 0.12 * r;
            for (int p = 0; p < 6; ++p) {
                double a = p * M_PI / 3;
                c.Ellipse(x + std::cos(a) * 0.09 * r, y + std::sin(a) * 0.09 * r, 0.07 * r, 0.07 * r);
                c.Fill(Cream);
            }
            c.Ellipse(x, y, 0.06 * r, 0.06 * r);
            c.Fill(Honey);
        }
    }
    if (l.top == Top::RuffleDress) {
        // Tiers of ruffles, each a colour of the palette.
        const Colour tiers[3][3] = {{Rose, Honey, Teal}, {Plum, Rose, Honey}, {Teal, Sage, Rose}};
        for (int k = 0; k < 3; ++k) {
            // The tiers share out the length from just above the hips to the hem. On a full-length
            // skirt they begin 0.2 radii above the hip line, then 0.73 and 1.67 below it, each
            // wider than the last by 0.3 of the flare.
            double y = g.hipY - 0.2 * r + k * (hem - g.hipY + 0.2 * r) / 3;
            double wide = g.hw + flare * (0.4 + k * 0.3);
            cairo_new_path(cr);
            cairo_move_to(cr, hx - wide, y);
            cairo_line_to(cr, hx + wide, y);
            cairo_line_to(cr, hx + wide + 0.1 * r, y + 0.5 * r);
            // The path has just come down the right side, so the eight scallops run from right to
            // left and finish at the lower left corner.
            for (int s = 0; s < 8; ++s) {
                double x1 = hx + wide + 0.1 * r - (s + 1) * (2 * wide + 0.2 * r) / 8;
                cairo_curve_to(cr, x1 + 0.15 * r, y + 0.65 * r, x1 + 0.1 * r, y + 0.65 * r, x1, y + 0.5 * r);
            }
            cairo_close_path(cr);
            // The remainder keeps the row inside the table when a look carries a pattern number
            // above 2.
            PaintForm(c, ToneOf(tiers[l.pattern % 3][k]), r * 0.12, g.line * 0.8);
        }
    }
    if (l.top == Top::ModDress) {
        cairo_save(cr);
        Clip(cr, skirt);
        const Colour blocks[3][2] = {{Honey, Teal}, {Terracotta, Cream}, {Plum, Honey}};
        // Two plain rectangles make the colour blocks, and the clip gives them the skirt's shape.
        cairo_rectangle(cr, hx - 3 * r, g.hipY + 0.3 * r, 3 * r, 3 * r);
        c.Fill(blocks[l.pattern % 3][0]);
        cairo_rectangle(cr, hx + 0.2 * r, g.hipY - 0.5 * r, 3 * r, 1.0 * r);
        c.Fill(blocks[l.pattern % 3][1]);
        cairo_restore(cr);
        // The blocks have covered the inner half of the skirt's outline, so it is stroked again on
        // top, outside the clip.
        cairo_append_path(cr, skirt);
        c.Stroke(t.line, g.line);
    }
    cairo_path_destroy(skirt);
}

}  // namespace

// Paints the figure below the head from back to front: legs, the first layer with its details,
// garments worn open over it, a dress's skirt and belt, then collars and neckwear. Later steps
// hide the edges of earlier ones, so moving a step changes what shows. Nothing is drawn for a head
// alone.
void Body(Canvas& c, const Look& l, const Geometry& g) {
    if (!g.body) return;
    cairo_t* cr = c.cr();
    const double r = g.r, hx = g.hx, sy = g.shoulderY;
    const bool dress = l.top == Top::SunDress || l.top == Top::FloralDress || l.top == Top::KimonoDress ||
                       l.top == Top::ModDress || l.top == Top::RuffleDress;
    Legs(c, l, g);
    const Tone cloth = ToneOf(l.clothes), under = ToneOf(l.second);
    // Where the first layer ends. A dress's bodice stops just under the waist, where the skirt
    // takes over; a coat runs out of the picture; other tops hang below the hips by hemDrop, 15 px
    // for the default 0.15 and r = 100.
    const double hem = dress ? g.waistY + 0.1 * r : (l.top == Top::Coat ? g.bottom + 4 : g.hipY + l.hemDrop * r);
    // The layer underneath (shirt, blouse, T-shirt), whole; what shows of it shows through the
    // openings of the garment over it.
    TorsoPath(cr, g, 0, hem);
    cairo_path_t* torso = cairo_copy_path(cr);
    // For these garments the first layer is what is worn beneath, painted in `second`, and the
    // main colour waits for the garment over it. Other tops are painted in `clothes` straight
    // away.
    const bool open = l.top == Top::Cardigan || l.top == Top::Layers || l.top == Top::Plaid ||
                      l.top == Top::Waistcoat || l.top == Top::Jacket || l.top == Top::Coat;
    PaintPath(c, torso, open ? under : cloth, r * 0.35, g.line);
    // The details below are drawn under this clip, which is why stripes and bands can start three
    // radii out and buttons can run past the hem.
    cairo_save(cr);
    Clip(cr, torso);
    Folds(c, open ? under : cloth, g);
    switch (l.top) {
        case Top::Jumper:
        case Top::PoloNeck:
        case Top::Tee: {
            // Ribbing at the hem, and the knit's soft texture.
            cairo_rectangle(cr, hx - 3 * r, hem - 0.28 * r, 6 * r, 0.3 * r);
            c.Fill(cloth.mid);
            // The ribs are gathered into one path and stroked once, after the plain band has
            // covered the creases at the hem.
            for (double x = hx - 3 * r; x < hx + 3 * r; x += 0.09 * r) {
                cairo_move_to(cr, x, hem - 0.28 * r);
                cairo_line_to(cr, x, hem);
            }
            c.Stroke(cloth.dark.WithAlpha(0.4), g.line * 0.4);
            if (l.top == Top::Jumper) {
                for (double x = hx - 2 * r; x < hx + 2 * r; x += 0.3 * r) {
                    cairo_move_to(cr, x, sy + 0.5 * r);
                    cairo_line_to(cr, x + 0.03 * r, hem - 0.35 * r);
                }
                c.Stroke(cloth.light.WithAlpha(0.18), g.line * 0.9);
            }
            break;
        }
        case Top::Shirt: {
            // A placket with buttons and two chest pockets with pencils in them.
            cairo_move_to(cr, hx + 0.05 * r, sy + 0.2 * r);
            cairo_line_to(cr, hx + 0.05 * r, hem);
            c.Stroke(cloth.dark, g.line * 0.8);
            // Five buttons from 0.55 to 2.95 radii below the shoulders, whatever the shirt's
            // length; the clip removes those beyond the hem.
            for (int k = 0; k < 5; ++k) Button(c, hx + 0.12 * r, sy + 0.55 * r + k * 0.6 * r, 0.06 * r, Cream, g.line);
            for (int side = -1; side <= 1; side += 2) {
                double px = hx + side * 0.62 * r;
                // Pencils stand in the pocket on the picture's left and are painted before it.
                // They start at 0.55 radii and the pocket at 0.78, so the pocket hides their lower
                // halves.
                if (side < 0) {
                    const Colour pencils[] = {Terracotta, Honey, Teal};
                    for (int k = 0; k < 3; ++k) {
                        c.RoundRect(px - 0.22 * r + k * 0.15 * r, sy + 0.55 * r - k * 0.06 * r, 0.09 * r, 0.5 * r,
                                    0.03 * r);
                        PaintForm(c, ToneOf(pencils[k]), 0.03 * r, g.line * 0.6);
                    }
                }
                c.RoundRect(px - 0.33 * r, sy + 0.78 * r, 0.66 * r, 0.62 * r, 0.06 * r);
                PaintForm(c, cloth, 0.08 * r, g.line * 0.7);
                cairo_move_to(cr, px - 0.33 * r, sy + 0.92 * r);
                cairo_line_to(cr, px + 0.33 * r, sy + 0.92 * r);
                c.Stroke(cloth.dark, g.line * 0.6);
            }
            // The check comes after the pockets so that it runs across them as well, and both
            // directions share one stroke so the crossings stay even.
            if (l.pattern == 1) {
                // A checked shirt.
                for (double x = hx - 3 * r; x < hx + 3 * r; x += 0.36 * r) {
                    cairo_move_to(cr, x, sy - r);
                    cairo_line_to(cr, x, hem);
                }
                for (double y = sy; y < hem; y += 0.36 * r) {
                    cairo_move_to(cr, hx - 3 * r, y);
                    cairo_line_to(cr, hx + 3 * r, y);
                }
                c.Stroke(l.accent.WithAlpha(0.35), g.line * 1.2);
            }
            break;
        }
        case Top::Uniform: {
            // A reflective band across the chest, a radio and a name badge.
            double band = g.chestY + 0.45 * r;
            cairo_rectangle(cr, hx - 3 * r, band, 6 * r, 0.34 * r);
            c.Fill(Rgb(196, 204, 200));
            for (double y : {band, band + 0.34 * r}) {
                cairo_rectangle(cr, hx - 3 * r, y - 0.05 * r, 6 * r, 0.07 * r);
                c.Fill(Rgb(226, 236, 84));
            }
            cairo_move_to(cr, hx, sy + 0.1 * r);
            cairo_line_to(cr, hx, hem);
            c.Stroke(cloth.dark, g.line * 0.8);
            // Radio and badge are placed from the shoulders, while the band above follows the
            // chest line.
            c.RoundRect(hx - 0.75 * r, sy + 0.45 * r, 0.34 * r, 0.62 * r, 0.06 * r);
            PaintForm(c, ToneOf(Rgb(50, 50, 56)), 0.06 * r, g.line * 0.7);
            c.RoundRect(hx - 0.7 * r, sy + 0.22 * r, 0.06 * r, 0.26 * r, 0.02 * r);
            c.Fill(Rgb(50, 50, 56));
            c.RoundRect(hx + 0.3 * r, sy + 0.55 * r, 0.55 * r, 0.28 * r, 0.04 * r);
            PaintForm(c, ToneOf(Cream), 0.04 * r, g.line * 0.6);
            cairo_move_to(cr, hx + 0.36 * r, sy + 0.69 * r);
            cairo_line_to(cr, hx + 0.78 * r, sy + 0.69 * r);
            c.Stroke(Rgb(60, 100, 80), g.line * 0.7);
            break;
        }
        case Top::Pajamas: {
            Rng rng(3);
            // Moons are scattered first so that the placket and buttons lie on top. Moon saves and
            // restores its own clip, so the torso's is still in force afterwards.
            for (int i = 0; i < 12; ++i)
                Moon(c, hx + rng.Range(-g.sw, g.sw), rng.Range(sy + 0.3 * r, hem), r, l.accent);
            cairo_move_to(cr, hx, sy + 0.2 * r);
            cairo_line_to(cr, hx, hem);
            c.Stroke(l.accent, g.line * 1.4);
            for (int k = 0; k < 4; ++k) Button(c, hx + 0.1 * r, sy + 0.6 * r + k * 0.65 * r, 0.07 * r, Cream, g.line);
            break;
        }
        case Top::Smock: {
            // A gathered yoke, a big front pocket with brushes and every colour there is.
            for (double x = hx - 1.2 * r; x <= hx + 1.2 * r; x += 0.2 * r) {
                cairo_move_to(cr, x, sy + 0.5 * r);
                cairo_line_to(cr, x + 0.04 * r, sy + 1.1 * r);
            }
            c.Stroke(cloth.dark.WithAlpha(0.5), g.line * 0.7);
            const Colour brushes[] = {DarkWood, Terracotta, Wood};
            // The brushes reach from 0.55 radii above the waist to 0.15 below it, and the pocket
            // painted next begins 0.1 above, so they appear to stand inside it.
            for (int k = 0; k < 3; ++k) {
                c.RoundRect(hx - 0.35 * r + k * 0.25 * r, g.waistY - 0.55 * r - k * 0.08 * r, 0.08 * r, 0.7 * r,
                            0.03 * r);
                c.Fill(brushes[k]);
            }
            c.RoundRect(hx - 0.7 * r, g.waistY - 0.1 * r, 1.4 * r, 0.95 * r, 0.1 * r);
            PaintForm(c, cloth, 0.1 * r, g.line * 0.8);
            Rng rng(41);
            const Colour paints[] = {Terracotta, Honey, Teal, Rose, Plum, Sage};
            // Paint goes on last and splashes the pocket too. The pattern number shifts the order
            // of colours: pattern 1 begins with the second in the list.
            for (int i = 0; i < 20; ++i) {
                double x = hx + rng.Range(-g.sw, g.sw), y = rng.Range(sy + 0.4 * r, hem);
                c.Ellipse(x, y, r * rng.Range(0.05, 0.14), r * rng.Range(0.04, 0.1));
                c.Fill(paints[(i + l.pattern) % 6].WithAlpha(0.85));
            }
            break;
        }
        // Dresses and open garments have no details at this stage; theirs are painted further
        // down.
        default: break;
    }
    // The clip must end here, because the garments that follow may be wider than the torso, as a
    // flared coat is.
    cairo_restore(cr);

    // Garments over the first layer.
    if (open) {
        // How far below the shoulders, in radii, the neck opening narrows to the slit down the
        // front.
        const double depth = l.top == Top::Waistcoat ? 1.6
                             : l.top == Top::Jacket  ? 1.5
                             : l.top == Top::Coat    ? 1.35
                                                     : 2.1;
        const int layers = l.top == Top::Layers ? 4 : 1;
        const Colour layerColours[4] = {l.clothes, l.accent, Sage.Darker(0.1), Rgb(96, 120, 170)};
        // Runs from the innermost layer, k = 3 when there are four, out to k = 0, so each is
        // painted over the one beneath. Garments with a single layer go round once.
        for (int k = layers - 1; k >= 0; --k) {
            // Several layers: each one over the next shows a band of the one beneath along its
            // opening and below its hem.
            const double grow = k == 0 ? 0.04 * r : -0.01 * r * k;
            // Half the opening's width at the neck. With four layers it is 0.72 for the outermost
            // and 0.36 for the innermost, so each inner one closes further in and shows as a band.
            const double width = layers > 1 ? 0.72 - 0.12 * k : 0.42;
            // Inner layers hang lower by 0.16 radii a step, which puts the innermost 0.48 below
            // the outermost unless the picture's bottom cuts them off.
            double bottom = l.top == Top::Waistcoat ? g.waistY + 0.5 * r
                            : l.top == Top::Jacket  ? g.hipY + 0.3 * r
                                                    : hem + k * 0.16 * r;
            bottom = std::min(bottom, g.bottom + 4);
            const double flare = l.top == Top::Coat ? 0.3 * r : 0;
            TorsoPath(cr, g, grow, bottom, flare);
            // Kept apart from the garment's own path: this is the whole outline without the
            // opening, needed again to clip the ribbed hem.
            cairo_path_t* outer = cairo_copy_path(cr);
            // The garment is the torso less its opening down the front.
            cairo_save(cr);
            cairo_new_path(cr);
            // The outline and the opening go into one path, with the opening meant as a hole. Both
            // run the same way round, so the ordinary winding rule would fill the hole; wherever
            // this path is used, the even-odd rule has to be set first.
            cairo_append_path(cr, outer);
            const double gap = layers > 1 ? 0.42 - 0.1 * k : 0.1;
            // The opening is a V from either side of the neck down to `gap`, then a narrow slit.
            // It begins above the shoulders and ends 2 px past the hem so that no sliver of cloth
            // bridges it.
            cairo_move_to(cr, hx - width * r, sy - 0.3 * r);
            cairo_line_to(cr, hx - gap * r, sy + (depth - 0.1 * k) * r);
            cairo_line_to(cr, hx - (gap - 0.02) * r, bottom + 2);
            cairo_line_to(cr, hx + (gap - 0.02) * r, bottom + 2);
            cairo_line_to(cr, hx + gap * r, sy + (depth - 0.1 * k) * r);
            cairo_line_to(cr, hx + width * r, sy - 0.3 * r);
            cairo_close_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_path_t* garment = cairo_copy_path(cr);
            cairo_restore(cr);
            const Tone t = ToneOf(layerColours[k]);
            // Clipped to the torso: the opening's corners above the shoulders are not cloth.
            cairo_save(cr);
            // Under even-odd, the parts of the opening that stick out of the outline would be
            // painted as cloth, so they are clipped off. The clip is wider by one line width to
            // spare the outer half of the stroke at the sides.
            TorsoPath(cr, g, grow + g.line, bottom, flare);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            PaintPath(c, garment, t, r * 0.32, g.line);
            cairo_restore(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // Buttons down the edge and, on knits, a ribbed hem.
            const int buttons = l.top == Top::Waistcoat ? 4 : l.top == Top::Coat ? 3 : l.top == Top::Jacket ? 1 : 4;
            const Colour buttonColour = l.top == Top::Waistcoat ? Honey
                                        : l.top == Top::Jacket  ? Rgb(60, 60, 66)
                                                                : t.light;
            // The condition on k gives buttons to the outermost layer alone.
            for (int b = 0; b < buttons && k == 0; ++b) {
                // A jacket has its one button just above the waist. Others are spread from the
                // bottom of the V toward the hem: a waistcoat ending 4 radii below the shoulders
                // has its four at 1.85, 2.35, 2.85 and 3.35.
                double by = l.top == Top::Jacket
                                ? g.waistY - 0.1 * r
                                : sy + (depth + 0.25) * r + b * (bottom - sy - (depth + 0.4) * r) / buttons;
                Button(c, hx - 0.2 * r, by, (l.top == Top::Coat ? 0.1 : 0.075) * r, buttonColour, g.line);
            }
            if (l.top == Top::Cardigan || l.top == Top::Layers) {
                cairo_save(cr);
                cairo_new_path(cr);
                cairo_append_path(cr, outer);
                cairo_clip(cr);
                // The band is 0.25 radii deep and each layer gets it before the next is painted
                // over. Since layers step down by 0.16, part of an inner band stays in sight.
                cairo_rectangle(cr, hx - 3 * r, bottom - 0.25 * r, 6 * r, 0.3 * r);
                c.Fill(t.mid);
                cairo_restore(cr);
            }
            if (l.top == Top::Waistcoat) {
                // Welt pockets and the watch chain between them.
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(cr, hx + side * 0.45 * r, g.waistY - 0.35 * r);
                    cairo_line_to(cr, hx + side * 0.9 * r, g.waistY - 0.4 * r);
                    c.Stroke(t.dark, g.line * 1.2);
                }
                // The chain hangs from the line of buttons and sags on its way to the pocket on
                // the picture's right.
                cairo_move_to(cr, hx - 0.2 * r, g.waistY - 0.55 * r);
                cairo_curve_to(cr, hx + 0.1 * r, g.waistY - 0.15 * r, hx + 0.5 * r, g.waistY - 0.2 * r, hx + 0.7 * r,
                               g.waistY - 0.4 * r);
                c.Stroke(Honey, g.line * 0.8);
            }
            if (l.top == Top::Jacket || l.top == Top::Coat) {
                // Lapels, folded back from the opening.
                for (int side = -1; side <= 1; side += 2) {
                    cairo_new_path(cr);
                    // The inner edge follows the opening from the neck to the foot of the V. The
                    // third point steps back inward between two outer ones, which makes the notch.
                    cairo_move_to(cr, hx + side * width * r, sy - 0.22 * r);
                    cairo_line_to(cr, hx + side * (width + 0.38) * r, sy + 0.35 * r);
                    cairo_line_to(cr, hx + side * (width + 0.18) * r, sy + 0.5 * r);
                    cairo_line_to(cr, hx + side * (width + 0.35) * r, sy + 0.7 * r);
                    cairo_line_to(cr, hx + side * 0.12 * r, sy + depth * r);
                    cairo_close_path(cr);
                    PaintForm(c, ToneOf(layerColours[k].Darker(0.06)), r * 0.1, g.line);
                }
                for (int side = -1; side <= 1; side += 2) {
                    double py = l.top == Top::Coat ? g.hipY - 0.1 * r : g.waistY + 0.45 * r;
                    cairo_move_to(cr, hx + side * 0.55 * r, py);
                    cairo_line_to(cr, hx + side * 1.05 * r, py - 0.04 * r);
                    c.Stroke(t.dark, g.line * 1.1);
                }
            }
            if (l.top == Top::Plaid) {
                // Two clips are combined here, the outline and then the garment with its hole, so
                // the checks colour the overshirt and leave the T-shirt plain. cairo_clip reads
                // the fill rule when it is called, so even-odd is set just before it and winding
                // put back for the stripes.
                cairo_save(cr);
                TorsoPath(cr, g, grow, bottom, flare);
                cairo_clip(cr);
                cairo_new_path(cr);
                cairo_append_path(cr, garment);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_clip(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                for (double x = hx - 3 * r; x < hx + 3 * r; x += 0.42 * r) {
                    cairo_rectangle(cr, x, sy - r, 0.12 * r, 8 * r);
                }
                c.Fill(l.accent.WithAlpha(0.5));
                // The level stripes are filled separately from the upright ones. Both are half
                // transparent, so the crossings come out denser, as in woven cloth.
                for (double y = sy; y < bottom; y += 0.42 * r) cairo_rectangle(cr, hx - 3 * r, y, 6 * r, 0.12 * r);
                c.Fill(l.accent.WithAlpha(0.5));
                for (double x = hx - 3 * r; x < hx + 3 * r; x += 0.42 * r) {
                    cairo_move_to(cr, x + 0.3 * r, sy - r);
                    cairo_line_to(cr, x + 0.3 * r, bottom);
                }
                c.Stroke(Cream.WithAlpha(0.35), g.line * 0.5);
                cairo_restore(cr);
            }
            // Both copies are made anew on each turn of the loop and have to be freed within it.
            cairo_path_destroy(garment);
            cairo_path_destroy(outer);
        }
        if (l.top == Top::Plaid) {
            // A comic star on the T-shirt underneath.
            double cx = hx + 0.05 * r, cy = g.chestY + 0.5 * r;
            cairo_new_path(cr);
            // Sixteen corners alternate between 0.38 and 0.2 radii from the centre, giving eight
            // points. Taking off a quarter turn makes the first one point straight up.
            for (int k = 0; k < 16; ++k) {
                double a = k * M_PI / 8 - M_PI / 2, d = (k % 2 ? 0.2 : 0.38) * r;
                if (k == 0)
                    cairo_move_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
                else
                    cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
            }
            cairo_close_path(cr);
            PaintForm(c, ToneOf(Honey), 0.05 * r, g.line * 0.7);
        }
    }
    if (dress) {
        // A dress: its bodice over the torso, then the skirt.
        if (l.top == Top::KimonoDress) {
            // A wrap crossing to one side, and a wide sash.
            cairo_move_to(cr, hx - 0.4 * r, sy - 0.05 * r);
            cairo_line_to(cr, hx + 0.45 * r, g.waistY - 0.3 * r);
            // The fold is stroked twice, broad and light and then thin and dark, which leaves a
            // pale border on both sides of the line. Stroking uses up the path, so it is laid out
            // again.
            c.Stroke(cloth.light, g.line * 2.2);
            cairo_move_to(cr, hx - 0.4 * r, sy - 0.05 * r);
            cairo_line_to(cr, hx + 0.45 * r, g.waistY - 0.3 * r);
            c.Stroke(cloth.line, g.line * 0.8);
        }
        if (l.top == Top::SunDress) {
            // A square neckline and straps.
            c.RoundRect(hx - 0.55 * r, sy - 0.1 * r, 1.1 * r, 0.55 * r, 0.1 * r);
            // The bodice is not cut away: skin colour is laid over it, and the lines that follow
            // draw the edges of the cloth.
            c.Fill(SkinToneOf(l.skin).base);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, hx + side * 0.55 * r, sy - 0.1 * r);
                cairo_line_to(cr, hx + side * 0.55 * r, sy + 0.45 * r);
                c.Stroke(cloth.line, g.line * 0.8);
            }
            cairo_move_to(cr, hx - 0.55 * r, sy + 0.45 * r);
            cairo_line_to(cr, hx + 0.55 * r, sy + 0.45 * r);
            c.Stroke(cloth.line, g.line * 0.8);
        }
        // Painted after the bodice so that its waist overlaps the bodice's lower end. The last
        // argument is the flare in pixels: widest for the sun dress and narrowest for the kimono.
        Skirt(c, l, g,
              l.top == Top::SunDress      ? 0.9 * r
              : l.top == Top::KimonoDress ? 0.15 * r
              : l.top == Top::ModDress    ? 0.35 * r
                                          : 0.7 * r);
        // The skirt's upper edge lies 0.05 radii above the waist. Sash and belt both span that
        // height, so painting them last hides the seam.
        if (l.top == Top::KimonoDress) {
            c.RoundRect(hx - g.ww - 0.05 * r, g.waistY - 0.42 * r, 2 * g.ww + 0.1 * r, 0.62 * r, 0.08 * r);
            PaintForm(c, ToneOf(l.accent), 0.12 * r, g.line);
            c.RoundRect(hx - 0.1 * r, g.waistY - 0.3 * r, 0.4 * r, 0.38 * r, 0.06 * r);
            PaintForm(c, ToneOf(l.accent.Darker(0.15)), 0.06 * r, g.line * 0.7);
        } else {
            c.RoundRect(hx - g.ww, g.waistY - 0.12 * r, 2 * g.ww, 0.22 * r, 0.06 * r);
            PaintForm(c, ToneOf(l.accent), 0.06 * r, g.line * 0.8);
        }
    }
    // Neckwear.
    if (l.top == Top::PoloNeck) {
        // The roll covers the neck from 0.55 radii above the shoulder line to just below it, and
        // three curved ribs are then drawn across it.
        c.RoundRect(hx - 0.42 * r, sy - 0.55 * r, 0.84 * r, 0.62 * r, 0.2 * r);
        PaintForm(c, cloth, 0.16 * r, g.line);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, hx - 0.38 * r, sy - (0.4 - k * 0.16) * r);
            cairo_curve_to(cr, hx - 0.1 * r, sy - (0.34 - k * 0.16) * r, hx + 0.1 * r, sy - (0.34 - k * 0.16) * r,
                           hx + 0.38 * r, sy - (0.4 - k * 0.16) * r);
            c.Stroke(cloth.dark.WithAlpha(0.6), g.line * 0.6);
        }
    }
    // A cardigan gets this collar only together with a tie; a blouse under it has none.
    if (l.top == Top::Shirt || l.top == Top::Waistcoat || l.top == Top::Uniform || l.top == Top::Pajamas ||
        (l.top == Top::Cardigan && l.neck == Neck::Tie)) {
        // A shirt collar, two points.
        const Colour collar = l.top == Top::Waistcoat || l.top == Top::Cardigan ? l.second
                              : l.top == Top::Pajamas                           ? l.accent
                                                                                : l.clothes;
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, hx + side * 0.4 * r, sy - 0.2 * r);
            cairo_line_to(cr, hx + side * 0.5 * r, sy + 0.22 * r);
            cairo_line_to(cr, hx + side * 0.06 * r, sy + 0.36 * r);
            cairo_line_to(cr, hx + side * 0.08 * r, sy + 0.02 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(collar), 0.06 * r, g.line * 0.8);
        }
    }
    // A `second` whose channels sum to zero, pure black, stands for no shirt under the jumper. A
    // black shirt would therefore show no collar, though one raised channel is enough to bring it
    // back.
    if (l.top == Top::Jumper && l.second.r + l.second.g + l.second.b > 0) {
        // A shirt collar peeping out of a crew neck.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, hx + side * 0.36 * r, sy - 0.12 * r);
            cairo_line_to(cr, hx + side * 0.46 * r, sy + 0.2 * r);
            cairo_line_to(cr, hx + side * 0.04 * r, sy + 0.12 * r);
            cairo_close_path(cr);
            PaintForm(c, under, 0.05 * r, g.line * 0.7);
        }
    }
    // The crew neck comes after the shirt collar so that it overlaps the collar's lower points. It
    // is a thick band in the middle tone with a thin dark line along its centre.
    if (l.top == Top::Jumper || l.top == Top::Tee) {
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 0.42 * r, sy - 0.08 * r);
        cairo_curve_to(cr, hx - 0.3 * r, sy + 0.25 * r, hx + 0.3 * r, sy + 0.25 * r, hx + 0.42 * r, sy - 0.08 * r);
        c.Stroke(cloth.mid, g.line * 2.4);
        cairo_move_to(cr, hx - 0.42 * r, sy - 0.08 * r);
        cairo_curve_to(cr, hx - 0.3 * r, sy + 0.25 * r, hx + 0.3 * r, sy + 0.25 * r, hx + 0.42 * r, sy - 0.08 * r);
        c.Stroke(cloth.line, g.line * 0.7);
    }
    // Neckwear is painted last of all, over collars and lapels, so its parts need no clipping or
    // cutting.
    switch (l.neck) {
        case Neck::BowTie: {
            double bx = hx, by = sy + 0.12 * r;
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + side * 0.44 * r, by - 0.2 * r);
                cairo_line_to(cr, bx + side * 0.46 * r, by + 0.2 * r);
                cairo_close_path(cr);
                PaintForm(c, ToneOf(l.accent), 0.06 * r, g.line * 0.8);
            }
            // The knot covers the point where the two wings meet.
            c.RoundRect(bx - 0.07 * r, by - 0.09 * r, 0.14 * r, 0.18 * r, 0.04 * r);
            PaintForm(c, ToneOf(l.accent.Darker(0.15)), 0.03 * r, g.line * 0.7);
            for (int k = 0; k < 4; ++k) {
                // The first two dots fall on the left wing and the other two on the right, at 0.16
                // and 0.26 radii from the middle.
                c.Ellipse(bx + (k < 2 ? -1 : 1) * (0.16 + 0.1 * (k % 2)) * r, by + ((k % 2) ? 0.06 : -0.05) * r,
                          0.025 * r, 0.025 * r);
                c.Fill(Cream);
            }
            break;
        }
        case Neck::Tie: {
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 0.09 * r, sy + 0.2 * r);
            cairo_line_to(cr, hx + 0.09 * r, sy + 0.2 * r);
            cairo_line_to(cr, hx + 0.18 * r, sy + 1.4 * r);
            cairo_line_to(cr, hx, sy + 1.6 * r);
            cairo_line_to(cr, hx - 0.18 * r, sy + 1.4 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(l.accent), 0.06 * r, g.line * 0.8);
            // The knot reaches 0.06 radii over the top of the blade, so it must follow it to hide
            // the blunt end.
            c.RoundRect(hx - 0.11 * r, sy + 0.06 * r, 0.22 * r, 0.2 * r, 0.05 * r);
            PaintForm(c, ToneOf(l.accent), 0.04 * r, g.line * 0.8);
            break;
        }
        case Neck::Scarf: {
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 0.62 * r, sy - 0.25 * r);
            cairo_curve_to(cr, hx - 0.3 * r, sy + 0.35 * r, hx + 0.3 * r, sy + 0.35 * r, hx + 0.62 * r, sy - 0.25 * r);
            cairo_line_to(cr, hx + 0.66 * r, sy + 0.12 * r);
            cairo_curve_to(cr, hx + 0.3 * r, sy + 0.62 * r, hx - 0.3 * r, sy + 0.62 * r, hx - 0.66 * r, sy + 0.12 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(l.accent), 0.14 * r, g.line);
            // Its end hangs down the front.
            cairo_new_path(cr);
            // Starting inside the lower part of the wrap and painted after it, the end looks as if
            // it came over the front.
            cairo_move_to(cr, hx + 0.15 * r, sy + 0.4 * r);
            cairo_line_to(cr, hx + 0.55 * r, sy + 0.35 * r);
            cairo_line_to(cr, hx + 0.6 * r, sy + 1.9 * r);
            cairo_line_to(cr, hx + 0.22 * r, sy + 1.95 * r);
            cairo_close_path(cr);
            PaintForm(c, ToneOf(l.accent), 0.1 * r, g.line);
            for (int k = 0; k < 4; ++k) {
                cairo_move_to(cr, hx + (0.24 + k * 0.1) * r, sy + 1.95 * r);
                cairo_line_to(cr, hx + (0.24 + k * 0.1) * r, sy + 2.12 * r);
            }
            c.Stroke(ToneOf(l.accent).base, g.line * 1.2);
            break;
        }
        case Neck::Lanyard: {
            cairo_move_to(cr, hx - 0.42 * r, sy - 0.05 * r);
            cairo_line_to(cr, hx - 0.08 * r, g.chestY + 0.75 * r);
            cairo_move_to(cr, hx + 0.42 * r, sy - 0.05 * r);
            cairo_line_to(cr, hx + 0.08 * r, g.chestY + 0.75 * r);
            c.Stroke(Rgb(40, 120, 160), g.line * 1.6);
            // The card begins 0.05 radii above the ends of the two straps and covers them.
            c.RoundRect(hx - 0.3 * r, g.chestY + 0.7 * r, 0.6 * r, 0.8 * r, 0.06 * r);
            PaintForm(c, ToneOf(Cream), 0.06 * r, g.line * 0.8);
            c.RoundRect(hx - 0.2 * r, g.chestY + 0.82 * r, 0.4 * r, 0.3 * r, 0.03 * r);
            c.Fill(Sky.Darker(0.1));
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, hx - 0.2 * r, g.chestY + (1.22 + k * 0.12) * r);
                cairo_line_to(cr, hx + 0.2 * r, g.chestY + (1.22 + k * 0.12) * r);
            }
            c.Stroke(Ink.WithAlpha(0.6), g.line * 0.5);
            // Pin badges on the strap: comics.
            const Colour pins[] = {Red, Honey, Teal};
            for (int k = 0; k < 3; ++k) {
                // Each pin moves inward as it goes down, to keep to the slanting strap on the
                // picture's right.
                double px = hx + 0.34 * r - k * 0.09 * r, py = sy + 0.25 * r + k * 0.28 * r;
                c.Ellipse(px, py, 0.09 * r, 0.09 * r);
                PaintForm(c, ToneOf(pins[k]), 0.03 * r, g.line * 0.6);
            }
            break;
        }
        case Neck::GlassesChain: {
            cairo_move_to(cr, hx - 0.5 * r, sy - 0.3 * r);
            cairo_curve_to(cr, hx - 0.4 * r, sy + 0.8 * r, hx + 0.4 * r, sy + 0.8 * r, hx + 0.5 * r, sy - 0.3 * r);
            c.Stroke(Honey.Darker(0.15), g.line * 0.6);
            for (int k = 0; k < 9; ++k) {
                // Beads follow a parabola close to the chain's curve: 0.25 radii above the
                // shoulder line at both ends and 0.5 below it in the middle. Dividing by 8.0
                // rather than 8 keeps the fraction, which whole numbers would lose.
                double t = k / 8.0, x = hx + (t - 0.5) * 0.95 * r, y = sy + (0.5 - std::pow(2 * t - 1, 2) * 0.75) * r;
                c.Ellipse(x, y, 0.03 * r, 0.03 * r);
                c.Fill(Cream);
            }
            break;
        }
        default: break;
    }
    // The torso's path served as paint and clip above. A return added between its copying and this
    // line would leak it.
    cairo_path_destroy(torso);
}

}  // namespace assetgen::figure
