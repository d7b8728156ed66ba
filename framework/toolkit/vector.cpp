/*
 * Two-dimensional vector arithmetic in doubles. The Create functions and the free functions at the
 * end return new vectors and leave their inputs alone, while methods such as AddVector, Normalise
 * and Rotate change the vector itself. Rebound is built from CalcNormal, Normalise and DotProduct.
 */
#include "framework/toolkit/vector.h"

#include <cmath>

#include "platform/graphics.h"

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}  // namespace

std::shared_ptr<TVector> TVector::Create(double x, double y) {
    auto v = std::make_shared<TVector>();
    v->x = x;
    v->y = y;
    return v;
}

std::shared_ptr<TVector> TVector::CreateFromPoints(double x1, double y1, double x2, double y2) {
    return Create(x2 - x1, y2 - y1);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsAdded(const TVector& a, const TVector& b) {
    return Create(a.x + b.x, a.y + b.y);
}

std::shared_ptr<TVector> TVector::CreateFromVectorScaled(const TVector& v, double s) {
    return Create(v.x * s, v.y * s);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsSubtracted(const TVector& a, const TVector& b) {
    // This is b minus a: (1, 2) and (4, 6) give (3, 4). VectorsSubtracted takes the opposite order
    // and gives (-3, -4).
    return Create(b.x - a.x, b.y - a.y);
}

int TVector::AddVector(const TVector& v) {
    x += v.x;
    y += v.y;
    return 0;
}

int TVector::SubtractVector(const TVector& v) {
    x -= v.x;
    y -= v.y;
    return 0;
}

double TVector::CalcLength() const { return std::sqrt(x * x + y * y); }

// A quarter turn that keeps the length, so (3, 4) gives (-4, 3); callers needing unit length must
// normalise it.
std::shared_ptr<TVector> TVector::CalcNormal() const { return Create(-y, x); }

// A vertical vector has x 0 and yields an infinity, or NaN when y is 0 too.
double TVector::CalcSlope() const { return y / x; }

std::shared_ptr<TVector> TVector::CreateCopy() const { return Create(x, y); }

int TVector::CopyFrom(const TVector& v) {
    x = v.x;
    y = v.y;
    return 0;
}

double TVector::DotProduct(const TVector& v) const { return x * v.x + y * v.y; }

int TVector::Draw(double px, double py, int lastPixel) const {
    (void)lastPixel;
    platform::GetGraphics().DrawLine(static_cast<float>(px), static_cast<float>(py), static_cast<float>(px + x),
                                     static_cast<float>(py + y));
    return 0;
}

int TVector::Multiply(double s) {
    x *= s;
    y *= s;
    return 0;
}

int TVector::Scale(double s) { return Multiply(s); }

int TVector::Normalise() {
    // The length is taken before either part changes. It must not be 0, or both parts become NaN.
    const double length = CalcLength();
    x /= length;
    y /= length;
    return 0;
}

int TVector::Rebound(const TVector& wall) {
    auto n = wall.CalcNormal();
    n->Normalise();
    // Removing the part along the wall's normal twice mirrors the vector and keeps its length.
    // With wall (1, 0) the normal is (0, 1), so (3, -2) gives twice = -4 and becomes (3, 2).
    const double twice = 2.0 * n->DotProduct(*this);
    x -= twice * n->x;
    y -= twice * n->y;
    return 0;
}

int TVector::Reverse() {
    x = -x;
    y = -y;
    return 0;
}

int TVector::Rotate(double degrees) {
    const double c = std::cos(degrees * kDegToRad);
    const double s = std::sin(degrees * kDegToRad);
    // Both results are worked out before x is overwritten, since the new y needs the old x.
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    const double nx = x * c - y * s;
    const double ny = x * s + y * c;
    x = nx;
    y = ny;
    return 0;
}

std::shared_ptr<TVector> VectorsAdded(const TVector& a, const TVector& b) {
    auto v = a.CreateCopy();
    v->AddVector(b);
    return v;
}

std::shared_ptr<TVector> VectorScaled(const TVector& a, float f) {
    auto v = a.CreateCopy();
    v->Multiply(f);
    return v;
}

std::shared_ptr<TVector> VectorsSubtracted(const TVector& a, const TVector& b) {
    auto v = a.CreateCopy();
    v->SubtractVector(b);
    return v;
}
