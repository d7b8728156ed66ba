#pragma once
// A two-dimensional vector in double precision with the usual arithmetic and a reflection off
// a wall. Angles are degrees; screen coordinates grow right and down. Methods that change the
// vector return 0.
#include <memory>

class TVector {
public:
    double x = 0;
    double y = 0;

    static std::shared_ptr<TVector> Create(double x, double y);
    // The vector from the first point to the second.
    static std::shared_ptr<TVector> CreateFromPoints(double x1, double y1, double x2, double y2);
    static std::shared_ptr<TVector> CreateFromVectorsAdded(const TVector& a, const TVector& b);
    static std::shared_ptr<TVector> CreateFromVectorScaled(const TVector& v, double s);
    // b - a: the vector that leads from a to b.
    static std::shared_ptr<TVector> CreateFromVectorsSubtracted(const TVector& a, const TVector& b);

    int AddVector(const TVector& v);
    double CalcLength() const;
    // The vector turned a quarter turn: (-y, x).
    std::shared_ptr<TVector> CalcNormal() const;
    // y / x; a vertical vector gives an infinite or undefined slope.
    double CalcSlope() const;
    std::shared_ptr<TVector> CreateCopy() const;
    int CopyFrom(const TVector& v);
    double DotProduct(const TVector& v) const;
    // A line from (px, py) to (px + x, py + y) in the current colour. The drawing layer always
    // plots the end pixel, so lastPixel changes nothing.
    int Draw(double px, double py, int lastPixel) const;
    int Multiply(double s);
    // A zero vector has no direction: its components become undefined.
    int Normalise();
    // Reflects this vector off a wall running along `wall`; the wall is not changed.
    int Rebound(const TVector& wall);
    int Reverse();
    int Rotate(double degrees);
    int Scale(double s);
    int SubtractVector(const TVector& v);
};

// Shortcuts that build a new vector from a copy of the first argument.
// a + b.
std::shared_ptr<TVector> VectorsAdded(const TVector& a, const TVector& b);
// a * f.
std::shared_ptr<TVector> VectorScaled(const TVector& a, float f);
// a - b: the opposite of CreateFromVectorsSubtracted, which gives b - a.
std::shared_ptr<TVector> VectorsSubtracted(const TVector& a, const TVector& b);
