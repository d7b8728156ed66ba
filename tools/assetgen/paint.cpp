/*
 * Paints gradients, glows, blurs and grain onto a Canvas, partly through cairo drawing calls and
 * partly by editing the pixels of its image surface. The drawing helpers work on the context's
 * current path and source: Polygon only adds a path, while FillLinear consumes one and LightBeam
 * builds one for it. SoftLayer draws on a separate canvas, runs Blur over it and composites the
 * result. The pixel editors flush the surface before touching its memory and mark it dirty
 * afterwards, so that cairo and the raw bytes agree.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "manifest.h"

namespace assetgen {

// t is not clamped: a value outside 0 to 1 extrapolates and can leave the valid colour range.
Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void FillLinear(Canvas& c, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, Colour>> stops) {
    // A cairo gradient pads by default, so parts of the path beyond either end take the nearest
    // stop's colour. The context holds its own reference to the pattern, which is why it can be
    // destroyed here while it remains the current source.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [offset, col] : stops) cairo_pattern_add_color_stop_rgba(p, offset, col.r, col.g, col.b, col.a);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

void GlowEllipse(Canvas& c, double x, double y, double rx, double ry, const Colour& colour) {
    // A zero scale has no inverse and would put the whole cairo context into an error state, so
    // empty ellipses stop here.
    if (rx <= 0 || ry <= 0) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A unit circle is drawn in scaled space, so one radial gradient serves any rx and ry. The
    // path is not part of what cairo_save keeps: one left open by the caller would be joined to
    // the arc and filled too.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // A smooth falloff (roughly quadratic) rather than a linear cone, so lights have no rim.
    cairo_pattern_add_color_stop_rgba(p, 0.0, colour.r, colour.g, colour.b, colour.a);
    // With an alpha of 0.8 the light has 0.44 left at 35% of the radius and 0.12 at 70%.
    cairo_pattern_add_color_stop_rgba(p, 0.35, colour.r, colour.g, colour.b, colour.a * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.7, colour.r, colour.g, colour.b, colour.a * 0.15);
    cairo_pattern_add_color_stop_rgba(p, 1.0, colour.r, colour.g, colour.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Glow(Canvas& c, double x, double y, double r, const Colour& colour) { GlowEllipse(c, x, y, r, r, colour); }

namespace {

// One box pass along rows (horizontal) or columns over premultiplied ARGB32 pixels, within the
// region [x0, x0 + w) x [y0, y0 + h).
void BoxPass(std::uint8_t* data, int stride, int x0, int y0, int w, int h, int radius, bool horizontal) {
    // Keeps a running sum per channel, so the cost of a pixel does not grow with the radius. With
    // radius 1 the window is 3, and a row 0, 90, 0 has the sum 90 at each position and becomes 30,
    // 30, 30.
    if (radius < 1) return;
    const int length = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    int sums[4] = {0, 0, 0, 0};
    std::vector<std::uint8_t> line(std::size_t(length) * 4);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::uint8_t* {
            return horizontal ? data + std::size_t(y0 + l) * stride + std::size_t(x0 + i) * 4
                              : data + std::size_t(y0 + i) * stride + std::size_t(x0 + l) * 4;
        };
        // The row is copied first because the output overwrites it, while the window still needs
        // the old values behind the current pixel.
        for (int i = 0; i < length; ++i) std::copy(at(i), at(i) + 4, &line[std::size_t(i) * 4]);
        std::fill(sums, sums + 4, 0);
        // Edges repeat their last pixel, so nothing darkens toward the picture's border.
        auto src = [&](int i) { return &line[std::size_t(std::clamp(i, 0, length - 1)) * 4]; };
        for (int i = -radius; i <= radius; ++i)
            for (int k = 0; k < 4; ++k) sums[k] += src(i)[k];
        for (int i = 0; i < length; ++i) {
            std::uint8_t* out = at(i);
            // Adding half the window before dividing rounds to nearest; plain truncation would
            // darken the picture a little on each pass.
            for (int k = 0; k < 4; ++k) out[k] = static_cast<std::uint8_t>((sums[k] + window / 2) / window);
            // Slides the window one step: the pixel entering on the right is added and the one
            // leaving on the left is taken off.
            for (int k = 0; k < 4; ++k) sums[k] += src(i + radius + 1)[k] - src(i - radius)[k];
        }
    }
}

void BlurSurface(cairo_surface_t* s, double radius) {
    cairo_surface_flush(s);
    std::uint8_t* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Three box passes of this size approach a Gaussian of the asked radius.
    const int box = std::max(1, int(std::lround(radius / 1.7)));
    // Only the drawn part (and the blur's reach round it) needs blurring: layers hold one shape.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return;
    // Each pass spreads colour by at most box pixels in a direction, so three passes need 3 * box;
    // 2 more are spare. A radius of 10 gives box 6 and a reach of 20.
    const int reach = 3 * box + 2;
    x0 = std::max(0, x0 - reach);
    y0 = std::max(0, y0 - reach);
    x1 = std::min(w - 1, x1 + reach);
    y1 = std::min(h - 1, y1 + reach);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, stride, x0, y0, x1 - x0 + 1, y1 - y0 + 1, box, true);
        BoxPass(data, stride, x0, y0, x1 - x0 + 1, y1 - y0 + 1, box, false);
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

void Blur(Canvas& c, double radius) { BlurSurface(cairo_get_target(c.cr()), radius); }

void SoftLayer(Canvas& c, double radius, double alpha, const std::function<void(Canvas&)>& draw) {
    // The blur must happen on a layer of its own, or it would also smear what the canvas already
    // holds. The layer is placed at (0, 0) in the current user space of c, so a transform active
    // there applies to it as well.
    Canvas layer(c.Width(), c.Height());
    draw(layer);
    Blur(layer, radius);
    cairo_set_source_surface(c.cr(), cairo_get_target(layer.cr()), 0, 0);
    cairo_paint_with_alpha(c.cr(), alpha);
}

void Grain(Canvas& c, double strength, unsigned long long seed) {
    cairo_surface_t* s = cairo_get_target(c.cr());
    cairo_surface_flush(s);
    std::uint8_t* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    Rng rng(seed);
    const double amount = strength * 255;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            const int a = int(p >> 24);
            // Transparent pixels draw no random number, so the pattern depends on which pixels are
            // covered as well as on the seed.
            if (a == 0) continue;
            // The same offset on every channel keeps the hue; premultiplied values stay below alpha.
            const int d = int(std::lround((rng.Uniform() - 0.5) * amount * a / 255));
            auto ch = [&](int shift) { return std::clamp(int((p >> shift) & 255) + d, 0, a); };
            row[x] = (std::uint32_t(a) << 24) | (std::uint32_t(ch(16)) << 16) | (std::uint32_t(ch(8)) << 8) |
                     std::uint32_t(ch(0));
        }
    }
    cairo_surface_mark_dirty(s);
}

void LightBeam(Canvas& c, double x0a, double x0b, double y0, double x1a, double x1b, double y1, const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x0a, y0);
    cairo_line_to(cr, x0b, y0);
    cairo_line_to(cr, x1b, y1);
    cairo_line_to(cr, x1a, y1);
    cairo_close_path(cr);
    // The gradient runs between the midpoints of the two edges, so a slanted beam fades along its
    // own direction.
    const double mx0 = (x0a + x0b) / 2, mx1 = (x1a + x1b) / 2;
    FillLinear(c, mx0, y0, mx1, y1, {{0, colour}, {0.6, colour.WithAlpha(colour.a * 0.35)}, {1, colour.WithAlpha(0)}});
}

void Polygon(Canvas& c, std::initializer_list<double> xy) {
    cairo_t* cr = c.cr();
    bool first = true;
    // Checking both elements of a pair drops a leftover odd number and keeps the step of 2 from
    // passing the end.
    for (auto it = xy.begin(); it != xy.end() && std::next(it) != xy.end(); it += 2) {
        if (first)
            cairo_move_to(cr, *it, *std::next(it));
        else
            cairo_line_to(cr, *it, *std::next(it));
        first = false;
    }
    cairo_close_path(cr);
}

}  // namespace assetgen
