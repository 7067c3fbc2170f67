#pragma once

#include "VisuCore/Geometry/Vector2d.h"

#include <vector>

// A point, direction or offset in space: three doubles, copied by value.
struct Vector3d {
    Vector3d() = default;
    Vector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    Vector3d(const Vector2d& v, double zValue) : x(v.x), y(v.y), z(zValue) {}

    // Component 0, 1 or 2.
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The absolute difference is below Visualization::Epsilon (strictly).
bool IsEqual(double a, double b);

Vector3d operator+(const Vector3d& a, const Vector3d& b);
Vector3d operator-(const Vector3d& a, const Vector3d& b);
Vector3d operator-(const Vector3d& v);
Vector3d& operator+=(Vector3d& a, const Vector3d& b);
Vector3d& operator-=(Vector3d& a, const Vector3d& b);
Vector3d operator*(double s, const Vector3d& v);
Vector3d operator*(const Vector3d& v, double s);
Vector3d& operator*=(Vector3d& v, double s);
// No test of s.
Vector3d operator/(const Vector3d& v, double s);

double Dot(const Vector3d& a, const Vector3d& b);
double SquaredNorm(const Vector3d& v);
// 0 (without a square root) when the squared norm is not above 0.
double Norm(const Vector3d& v);
Vector3d Cross(const Vector3d& a, const Vector3d& b);
// v / Norm(v); Visualization::CustomException "can not normalize vector 0" when the norm is below
// Visualization::Epsilon.
Vector3d Normalized(const Vector3d& v);
// v without its component along the unit normal n.
Vector3d ProjectOnPlane(const Vector3d& v, const Vector3d& n);
// The angle between the directions of a and b in radians; throws like Normalized.
double DirectionAngle(const Vector3d& a, const Vector3d& b);
// The angle between r and v projected on the plane of unit normal u, negative when u . (r x q) < 0.
// Throws like Normalized.
double SignedProjectedAngle(const Vector3d& r, const Vector3d& u, const Vector3d& v);

// Each coordinate differs by less than Visualization::Epsilon.
bool IsEqual(const Vector3d& a, const Vector3d& b);
// The squared norm of the difference is below Visualization::Epsilon.
bool IsNear(const Vector3d& a, const Vector3d& b);
bool IsEqual(const std::vector<Vector3d>& a, const std::vector<Vector3d>& b);
