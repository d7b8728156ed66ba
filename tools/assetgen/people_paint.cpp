// Shading for people: every form is lit from the upper left, with a soft shadow band on its far
// side and a warm outline, so that a figure reads as round at 1x.
#include <algorithm>
#include <cmath>
#include <utility>

#include "people_parts.h"

namespace assetgen::figure {

namespace {

// Shadows lean toward a cool plum-brown, never toward black.
constexpr Colour kShadow = Rgb(92, 60, 86);
constexpr Colour kSkinShadow = Rgb(170, 90, 80);

void Translated(cairo_t* cr, cairo_path_t* path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_restore(cr);
}

}  // namespace

Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Tone ToneOf(const Colour& base) {
    Tone t;
    t.base = base;
    t.light = Mix(base, palette::Cream, 0.22);
    t.dark = Mix(base, kShadow, 0.38).Darker(0.08);
    t.mid = Mix(base, t.dark, 0.5);
    t.line = Mix(base, palette::Ink, 0.62);
    return t;
}

Tone SkinToneOf(const Colour& skin) {
    Tone t;
    t.base = skin;
    t.light = Mix(skin, palette::Cream, 0.3);
    t.dark = Mix(skin, kSkinShadow, 0.3).Darker(0.06);
    t.mid = Mix(skin, t.dark, 0.5);
    t.line = Mix(skin, palette::Ink, 0.55);
    return t;
}

void PaintPath(Canvas& c, cairo_path_t* path, const Tone& t, double depth, double line) {
    cairo_t* cr = c.cr();
    // Moving the shape toward the light and filling it leaves its far side uncovered: that edge,
    // painted darker first, is the form's shadow. Three steps make the band soft.
    const double dx = -kLightX * depth, dy = -kLightY * depth;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    c.Set(t.dark);
    cairo_paint(cr);
    Translated(cr, path, -dx * 0.35, -dy * 0.35);
    c.Fill(t.mid);
    Translated(cr, path, -dx * 0.7, -dy * 0.7);
    c.Fill(Mix(t.mid, t.base, 0.55));
    Translated(cr, path, -dx, -dy);
    c.Fill(t.base);
    // The lit rim: the part of the shape that the shape moved away from the light does not cover.
    const double rim = std::max(1.0, depth * 0.28);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_append_path(cr, path);
    Translated(cr, path, -kLightX * rim, -kLightY * rim);
    c.Fill(t.light.WithAlpha(0.75));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
    if (line > 0) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        c.Stroke(t.line, line);
    }
    cairo_new_path(cr);
}

void PaintForm(Canvas& c, const Tone& t, double depth, double line) {
    cairo_path_t* path = cairo_copy_path(c.cr());
    PaintPath(c, path, t, depth, line);
    cairo_path_destroy(path);
}

void PaintLimb(Canvas& c, const std::vector<P>& pts, const std::vector<double>& widths, const Tone& t, double line) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto segments = [&](double extra, double scale, double offset, const Colour& colour) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            P a = pts[i], b = pts[i + 1];
            double len = std::hypot(b.x - a.x, b.y - a.y);
            if (len < 1e-6) continue;
            // The normal that points away from the light: the limb's shadow side.
            double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
            if (nx * kLightX + ny * kLightY > 0) {
                nx = -nx;
                ny = -ny;
            }
            double wa = widths[i], wb = widths[i + 1];
            // A tapered segment: a quad between two round ends.
            double oa = offset * wa, ob = offset * wb;
            P ca{a.x + nx * oa, a.y + ny * oa}, cb{b.x + nx * ob, b.y + ny * ob};
            double ha = (wa * scale + extra) / 2, hb = (wb * scale + extra) / 2;
            P q[4] = {{ca.x + nx * ha, ca.y + ny * ha},
                      {cb.x + nx * hb, cb.y + ny * hb},
                      {cb.x - nx * hb, cb.y - ny * hb},
                      {ca.x - nx * ha, ca.y - ny * ha}};
            // Every piece turns the way cairo's arcs turn, so the winding rule joins them.
            double area = 0;
            for (int k = 0; k < 4; ++k) area += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
            if (area < 0) std::swap(q[1], q[3]);
            cairo_move_to(cr, q[0].x, q[0].y);
            for (int k = 1; k < 4; ++k) cairo_line_to(cr, q[k].x, q[k].y);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, ca.x, ca.y, ha, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cb.x, cb.y, hb, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
        }
        // One fill for all the pieces, so that a see-through tone does not double at the joints.
        c.Fill(colour);
    };
    if (line > 0) segments(line * 2, 1.0, 0, t.line);
    segments(0, 1.0, 0, t.base);
    segments(0, 0.5, 0.24, t.mid);
    segments(0, 0.28, 0.34, t.dark);
    segments(0, 0.16, -0.3, t.light.WithAlpha(0.7));
    cairo_restore(cr);
}

void SoftShadow(Canvas& c, double x, double y, double rx, double ry, const Colour& colour, double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace assetgen::figure
