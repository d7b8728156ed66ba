/*
 * Holds simple shapes and answers whether they meet. The two segment tests share ClosestFraction,
 * which finds the nearest point on the segment, and then compare its distance with a radius. The
 * picture test works through the collision layers instead, while the rectangle test is plain
 * arithmetic. Shapes without a colour are drawn in whatever colour is current.
 */
#include "framework/toolkit/geometry.h"

#include <algorithm>
#include <cmath>

#include "framework/shell/game_image.h"
#include "framework/toolkit/collision.h"
#include "platform/graphics.h"

namespace {
constexpr std::uint32_t kLayerOne = 1u;

// Where along the segment from a to a + d the point p comes closest, clamped to the segment;
// a segment of no length is its start point.
double ClosestFraction(double ax, double ay, double dx, double dy, double px, double py) {
    const double squared = dx * dx + dy * dy;
    // Keeps the division below from dividing by zero.
    if (squared == 0.0) return 0.0;
    // Projects the point onto the segment. From (0, 0) with d (10, 0), the point (3, 4) gives 30 /
    // 100 = 0.3, so the closest spot is (3, 0); the point (15, 0) gives 1.5, clamped to the end.
    const double t = ((px - ax) * dx + (py - ay) * dy) / squared;
    return std::clamp(t, 0.0, 1.0);
}
}  // namespace

// ---- TLine ----

std::shared_ptr<TLine> TLine::Create(double sx, double sy, double ex, double ey) {
    auto line = std::make_shared<TLine>();
    line->sx = sx;
    line->sy = sy;
    line->ex = ex;
    line->ey = ey;
    return line;
}

std::shared_ptr<TLine> TLine::CreateFromVector(double x, double y, const TVector& v) {
    return Create(x, y, x + v.x, y + v.y);
}

int TLine::CalcLength() {
    // Stored, not kept up to date: after an end point changes, length is old until this runs
    // again.
    length = std::sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
    return 0;
}

double TLine::CalcSlope() const { return (ey - sy) / (ex - sx); }

int TLine::Draw(int lastPixel) const {
    (void)lastPixel;
    if (Color) Color->Apply();
    platform::GetGraphics().DrawLine(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex),
                                     static_cast<float>(ey));
    if (Color) Color->Restore();
    return 0;
}

std::shared_ptr<TVector> TLine::GetVector() const { return TVector::Create(ex - sx, ey - sy); }

int TLine::SetFromVector(const TVector& v, int x, int y) {
    sx = x;
    sy = y;
    ex = sx + v.x;
    ey = sy + v.y;
    return 0;
}

// ---- TCircle ----

std::shared_ptr<TCircle> TCircle::Create(int x, int y, int r, const std::shared_ptr<TColor>& color) {
    auto circle = std::make_shared<TCircle>();
    circle->x = static_cast<float>(x);
    circle->y = static_cast<float>(y);
    circle->r = static_cast<float>(r);
    circle->Color = color;
    return circle;
}

int TCircle::Draw() const {
    if (Color) Color->Apply();
    // The oval is given by its corner and size: centre (50, 50) with radius 10 starts at (40, 40)
    // and is 20 wide.
    platform::GetGraphics().DrawOval(x - r, y - r, 2 * r, 2 * r);
    if (Color) Color->Restore();
    return 0;
}

// ---- TAccuratePoint ----

int TAccuratePoint::Set(float nx, float ny) {
    X = nx;
    Y = ny;
    return 0;
}

// ---- free tests ----

double SqrtDiffOfSquares(float a, float b) {
    // Widened before squaring, so the difference of two nearly equal squares keeps its digits.
    const double da = a, db = b;
    return std::sqrt(da * da - db * db);
}

int CircleLineCollide(const TCircle& circle, const TLine& line) {
    const double dx = line.ex - line.sx, dy = line.ey - line.sy;
    const double t = ClosestFraction(line.sx, line.sy, dx, dy, circle.x, circle.y);
    const double cx = line.sx + t * dx - circle.x;
    const double cy = line.sy + t * dy - circle.y;
    const double r = circle.r;
    // Comparing squares saves the root. Equality counts as a hit, unlike in PointNearSegment.
    return cx * cx + cy * cy <= r * r ? 1 : 0;
}

int PointNearSegment(double ax, double ay, double bx, double by, double px, double py, double radius) {
    const double dx = bx - ax, dy = by - ay;
    const double u = ClosestFraction(ax, ay, dx, dy, px, py);
    const double distance = std::hypot(ax + u * dx - px, ay + u * dy - py);
    return distance < radius ? 1 : 0;
}

int ImageRectCollide(const TGameImage& image, int x, int y, int frame, int rx, int ry, int rw, int rh) {
    // Without this, pictures already in layer 1 could be hit as well. Callers lose whatever they
    // had put into the layers.
    ResetCollisions();
    CollideImage(image.image, x, y, frame, 0, kLayerOne, &image);
    return CollideRect(rx, ry, rw, rh, kLayerOne, 0, nullptr).empty() ? 0 : 1;
}

int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    // Apart as soon as one axis separates them. With x1 0 and w1 10, a second rectangle at x2 10
    // only touches and gives 0; at x2 9 they can share a column.
    if (x1 >= x2 + w2 || x1 + w1 <= x2 || y1 >= y2 + h2 || y1 + h1 <= y2) return 0;
    return 1;
}
