#pragma once
// Painting helpers for the places: mixed colours, soft light, blurred shadows, painted grain and
// simple one-point perspective. The places are lit, not flat: every recipe picks a light source
// and uses these to give it glow, falloff and soft shadows.
#include <functional>
#include <initializer_list>
#include <utility>

#include "canvas.h"

namespace assetgen {

// a at t = 0, b at t = 1 (alpha mixed too).
Colour Mix(const Colour& a, const Colour& b, double t);

// Fills the current path with a linear gradient from (x0, y0) to (x1, y1) through the stops
// (offset, colour), and clears the path.
void FillLinear(Canvas& c, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, Colour>> stops);

// A round light: `colour` at the centre fading to nothing at radius r.
void Glow(Canvas& c, double x, double y, double r, const Colour& colour);
// The same light squashed into an ellipse (a pool of light on a floor, a shadow on grass).
void GlowEllipse(Canvas& c, double x, double y, double rx, double ry, const Colour& colour);

// Draws `draw` on a see-through layer of the canvas's size, blurs it by about `radius` pixels
// and lays it over the canvas at `alpha`: soft shadows, hazes and bloom.
void SoftLayer(Canvas& c, double radius, double alpha, const std::function<void(Canvas&)>& draw);

// Blurs a canvas in place (three box passes each way, close to a Gaussian of the radius).
void Blur(Canvas& c, double radius);

// Faint deterministic noise over the whole canvas, so large areas read as painted, not flat.
void Grain(Canvas& c, double strength, unsigned long long seed);

// A beam of light: a quadrilateral from a narrow source edge (x0a..x0b at y0) widening to
// (x1a..x1b at y1), brightest at the source.
void LightBeam(Canvas& c, double x0a, double x0b, double y0, double x1a, double x1b, double y1, const Colour& colour);

// One-point perspective around a vanishing point: a point `depth` of the way from (x, y) to the
// vanishing point (0 where it stands, 1 at the point itself).
struct Perspective {
    double vx, vy;
    double X(double x, double depth) const { return x + (vx - x) * depth; }
    double Y(double y, double depth) const { return y + (vy - y) * depth; }
};

// A closed polygon path through the points (x, y) given in pairs.
void Polygon(Canvas& c, std::initializer_list<double> xy);

}  // namespace assetgen
