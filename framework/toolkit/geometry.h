#pragma once
// Segments, circles, two plain value holders and the small collision tests between points,
// segments, circles, rectangles and pictures. Coordinates grow right and down.
#include <memory>

#include "framework/base/color.h"
#include "framework/toolkit/vector.h"

class TGameImage;

class TLine {
public:
    double sx = 0, sy = 0;  // start
    double ex = 0, ey = 0;  // end
    double length = 0;      // set by CalcLength
    std::shared_ptr<TColor> Color;

    static std::shared_ptr<TLine> Create(double sx, double sy, double ex, double ey);
    // The segment from (x, y) to (x + v.x, y + v.y).
    static std::shared_ptr<TLine> CreateFromVector(double x, double y, const TVector& v);

    int CalcLength();
    // A vertical segment gives an infinite or undefined slope.
    double CalcSlope() const;
    // In its colour when it has one; the drawing layer always plots the end pixel.
    int Draw(int lastPixel) const;
    std::shared_ptr<TVector> GetVector() const;
    int SetFromVector(const TVector& v, int x, int y);
};

class TCircle {
public:
    std::shared_ptr<TColor> Color;
    float r = 0;         // radius
    float x = 0, y = 0;  // centre

    static std::shared_ptr<TCircle> Create(int x, int y, int r, const std::shared_ptr<TColor>& color);
    // Filled, in its colour when it has one.
    int Draw() const;
};

class TCollideObject {
public:
    int Value = 0;
};

class TAccuratePoint {
public:
    float X = 0, Y = 0;

    int Set(float x, float y);
};

// sqrt(a^2 - b^2), the other leg of a right triangle; not a number when b is longer than a.
double SqrtDiffOfSquares(float a, float b);
// 1 when the circle touches or crosses the segment.
int CircleLineCollide(const TCircle& circle, const TLine& line);
// 1 when the point lies strictly closer than radius to the segment from a to b.
int PointNearSegment(double ax, double ay, double bx, double by, double px, double py, double radius);
// 1 when an opaque pixel of the picture's frame drawn at (x, y) lies inside the rectangle.
// Uses collision layer 1 and empties every layer first.
int ImageRectCollide(const TGameImage& image, int x, int y, int frame, int rx, int ry, int rw, int rh);
// 1 when the rectangles share some area; rectangles that only touch do not overlap.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
