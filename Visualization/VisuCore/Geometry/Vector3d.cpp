/*
 * Defines space vector arithmetic and the angles built on it. Normalized holds the only throw
 * statement here, and DirectionAngle and SignedProjectedAngle pass its exception on. The equality
 * tests compare against an absolute Epsilon, whatever the size of the numbers.
 */
#include "VisuCore/Geometry/Vector3d.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Geometry/Tolerances.h"

#include <algorithm>
#include <cmath>

bool IsEqual(double a, double b) {
    // Infinity minus infinity is NaN, so two equal infinities do not count as equal.
    return std::fabs(a - b) < Visualization::Epsilon;
}

Vector3d operator+(const Vector3d& a, const Vector3d& b) {
    return Vector3d(a.x + b.x, a.y + b.y, a.z + b.z);
}

Vector3d operator-(const Vector3d& a, const Vector3d& b) {
    return Vector3d(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vector3d operator-(const Vector3d& v) {
    return Vector3d(-v.x, -v.y, -v.z);
}

Vector3d& operator+=(Vector3d& a, const Vector3d& b) {
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
    return a;
}

Vector3d& operator-=(Vector3d& a, const Vector3d& b) {
    a.x -= b.x;
    a.y -= b.y;
    a.z -= b.z;
    return a;
}

Vector3d operator*(double s, const Vector3d& v) {
    return Vector3d(s * v.x, s * v.y, s * v.z);
}

Vector3d operator*(const Vector3d& v, double s) {
    return s * v;
}

Vector3d& operator*=(Vector3d& v, double s) {
    v = s * v;
    return v;
}

Vector3d operator/(const Vector3d& v, double s) {
    return Vector3d(v.x / s, v.y / s, v.z / s);
}

double Dot(const Vector3d& a, const Vector3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double SquaredNorm(const Vector3d& v) {
    return Dot(v, v);
}

double Norm(const Vector3d& v) {
    const double squared = SquaredNorm(v);
    return squared > 0.0 ? std::sqrt(squared) : 0.0;
}

Vector3d Cross(const Vector3d& a, const Vector3d& b) {
    return Vector3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

Vector3d Normalized(const Vector3d& v) {
    const double norm = Norm(v);
    if (std::fabs(norm) < Visualization::Epsilon)
        throw Visualization::CustomException("can not normalize vector 0");
    return v / norm;
}

Vector3d ProjectOnPlane(const Vector3d& v, const Vector3d& n) {
    // The factor is not divided by n's squared length, so n must be a unit vector for the result
    // to lie in the plane.
    return v - Dot(v, n) * n;
}

double DirectionAngle(const Vector3d& a, const Vector3d& b) {
    // Two unit vectors of one direction can have a dot product a rounding above 1, where arccos has no
    // value.
    return std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0, 1.0));
}

double SignedProjectedAngle(const Vector3d& r, const Vector3d& u, const Vector3d& v) {
    // A v that runs along u leaves q without length, and DirectionAngle throws. For u = z, r = x
    // and v = (0, -1, 5), q is (0, -1, 0), r x q points to -z and the angle is minus a quarter
    // turn.
    const Vector3d q = ProjectOnPlane(v, u);
    const double angle = DirectionAngle(r, q);
    return Dot(u, Cross(r, q)) < 0.0 ? -angle : angle;
}

bool IsEqual(const Vector3d& a, const Vector3d& b) {
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y) && IsEqual(a.z, b.z);
}

bool IsNear(const Vector3d& a, const Vector3d& b) {
    // Comparing squares makes this looser than IsEqual: points up to about 1.5e-8 apart are near.
    return SquaredNorm(a - b) < Visualization::Epsilon;
}

bool IsEqual(const std::vector<Vector3d>& a, const std::vector<Vector3d>& b) {
    return IsEqualSequence(a, b);
}
