/*
 * Supplies the vector arithmetic and the tolerant comparisons that the orientation code rests on.
 * Equality, parallelism and orthonormality all go through the scalar NearlyEqual, so they share
 * one tolerance.
 */
#include "Common/OrientationVector.h"

#include <cmath>

namespace Foundations::Common {

bool NearlyEqual(double a, double b) {
    // The bound is exclusive, and a NaN on either side compares as not equal.
    return std::fabs(a - b) < OrientationTolerance;
}

void OrientationVector::Set(double x_, double y_, double z_) {
    x = x_;
    y = y_;
    z = z_;
}

void OrientationVector::SetZero() {
    Set(0.0, 0.0, 0.0);
}

double OrientationVector::Component(int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        return z;
    }
}

double OrientationVector::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

OrientationVector OrientationVector::Normalized() const {
    const double length = Length();
    // Avoids dividing by a length near zero. The result is therefore not always of length 1.
    if (length > OrientationTolerance)
        return {x / length, y / length, z / length};
    return *this;
}

bool operator==(const OrientationVector& u, const OrientationVector& v) {
    // Tolerant equality is not transitive: x values 0, 0.00008 and 0.00016 match their neighbours,
    // but the first and last differ.
    return NearlyEqual(u.x, v.x) && NearlyEqual(u.y, v.y) && NearlyEqual(u.z, v.z);
}

bool operator!=(const OrientationVector& u, const OrientationVector& v) {
    return !(u == v);
}

OrientationVector operator+(const OrientationVector& u, const OrientationVector& v) {
    return {u.x + v.x, u.y + v.y, u.z + v.z};
}

OrientationVector operator-(const OrientationVector& u, const OrientationVector& v) {
    return {u.x - v.x, u.y - v.y, u.z - v.z};
}

OrientationVector operator*(const OrientationVector& u, double factor) {
    return {u.x * factor, u.y * factor, u.z * factor};
}

OrientationVector operator*(double factor, const OrientationVector& u) {
    return u * factor;
}

double Dot(const OrientationVector& u, const OrientationVector& v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

OrientationVector Cross(const OrientationVector& u, const OrientationVector& v) {
    // Right-handed and order-dependent: x cross y gives +z, y cross x gives -z.
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

bool IsParallel(const OrientationVector& u, const OrientationVector& v) {
    // Normalizing first makes the dot product the cosine of the angle, so lengths do not matter
    // and about 0.8 degrees of deviation still passes. A zero vector stays zero, gives 0 and is
    // parallel to nothing.
    return NearlyEqual(std::fabs(Dot(u.Normalized(), v.Normalized())), 1.0);
}

bool IsOrthonormalPair(const OrientationVector& u, const OrientationVector& v) {
    // Lengths are checked as they are: (2, 0, 0) and (0, 1, 0) are perpendicular but fail.
    return NearlyEqual(u.Length(), 1.0) && NearlyEqual(v.Length(), 1.0) && NearlyEqual(Dot(u, v), 0.0);
}

} // namespace Foundations::Common
