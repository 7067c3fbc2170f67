/*
 * Defines plane vector arithmetic coordinate by coordinate; the compound operators change their
 * first operand and return it, so that calls can be chained.
 */
#include "VisuCore/Geometry/Vector2d.h"

#include "VisuCore/Geometry/Tolerances.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <cmath>

Vector2d operator+(const Vector2d& a, const Vector2d& b) {
    return Vector2d(a.x + b.x, a.y + b.y);
}

Vector2d operator-(const Vector2d& a, const Vector2d& b) {
    return Vector2d(a.x - b.x, a.y - b.y);
}

Vector2d operator-(const Vector2d& v) {
    return Vector2d(-v.x, -v.y);
}

Vector2d& operator+=(Vector2d& a, const Vector2d& b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}

Vector2d& operator-=(Vector2d& a, const Vector2d& b) {
    a.x -= b.x;
    a.y -= b.y;
    return a;
}

Vector2d operator*(double s, const Vector2d& v) {
    return Vector2d(s * v.x, s * v.y);
}

Vector2d operator*(const Vector2d& v, double s) {
    return s * v;
}

Vector2d operator/(const Vector2d& v, double s) {
    return Vector2d(v.x / s, v.y / s);
}

double Dot(const Vector2d& a, const Vector2d& b) {
    return a.x * b.x + a.y * b.y;
}

double SquaredNorm(const Vector2d& v) {
    return Dot(v, v);
}

double Norm(const Vector2d& v) {
    const double squared = SquaredNorm(v);
    // A NaN also fails the comparison and gives 0.
    return squared > 0.0 ? std::sqrt(squared) : 0.0;
}

bool IsEqual(const Vector2d& a, const Vector2d& b) {
    // Both coordinates go through the scalar IsEqual declared in Vector3d.h.
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y);
}

bool IsEqual(const std::vector<Vector2d>& a, const std::vector<Vector2d>& b) {
    // Two empty vectors are equal; otherwise the first unequal pair ends the comparison.
    return IsEqualSequence(a, b);
}
