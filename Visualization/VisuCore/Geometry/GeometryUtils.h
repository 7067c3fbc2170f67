#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <array>
#include <cstdint>
#include <vector>

// Free functions of the geometry layer: shapes, cut planes, slicers, 2D manipulators, the angle measure
// and the intersector compute with them.
namespace Visualization {

// The single-precision value of pi, which the angle arithmetic uses throughout.
constexpr double Pi() {
    return 3.1415927410125732;
}

// floor(x + 0.5) for x > 0, ceil(x - 0.5) otherwise: halves go away from zero.
double NearestInteger(double x);
double Length(const Vector3d& v);
double Distance(const Vector3d& a, const Vector3d& b);
// |b - a| below Epsilon.
bool PointsCoincide(const Vector3d& a, const Vector3d& b);
// arccos of the normalised dot product (clamped to [-1, 1]); 0 when either vector has no length.
double AngleBetween(const Vector3d& u, const Vector3d& v);
double AngleAt(const Vector3d& p1, const Vector3d& vertex, const Vector3d& p2);
// atan2(|u x v|, u . v) of the normalised vectors, in [0, pi]; CustomException "can not normalize
// vector 0" for a vector without length.
double UnsignedAngle(const Vector3d& u, const Vector3d& v);
// UnsignedAngle, negated when n . (u x v) < 0.
double SignedAngle(const Vector3d& u, const Vector3d& v, const Vector3d& n);
// The foot of p on the line through a and b (not limited to the segment); a when a and b coincide.
void ClosestPointOnLine(const Vector3d& p, const Vector3d& a, const Vector3d& b, Vector3d& out);
// 0 when |a| beats |b| and |c|; else 1 when |b| beats |a| and |c|; else 2 (ties go to the later index).
int MainAxisIndex(double a, double b, double c);

// The signed angle from direction (x1, y1) to direction (x2, y2) the shorter way round, so its magnitude
// stays below pi (170 to -170 degrees is +20). start and end receive the two directions' angles, the
// negative one raised by a full turn when the sweep crosses the negative x axis; a zero vector's
// angle is 0.
double ArcSweep(double x1, double y1, double x2, double y2, double& start, double& end);
double SweepAngle(double x1, double y1, double x2, double y2);

// Where the ray from origin along direction crosses the segment. Only a segment the ray crosses with a
// positive cross product (segment direction x ray direction) counts; unless unbounded, the crossing
// must lie within the segment. A ray along the segment's own line hits at its origin.
bool IntersectRaySegment2D(const Vector2d& segmentStart, const Vector2d& segmentEnd, const Vector2d& rayOrigin,
                           const Vector2d& rayDirection, Vector2d& point, bool unbounded);
// The first hit on the edges of [0, width] x [0, height], tried top, right, bottom, left.
bool IntersectRayRectangle(double width, double height, const Vector2d& rayOrigin, const Vector2d& rayDirection,
                           Vector2d& point, bool unbounded);
// Slab test against an axis-aligned box: the line parameters where the ray enters and leaves it.
bool IntersectRayBox(const Vector3d& origin, const Vector3d& direction, const Vector3d& boxMinimum,
                     const Vector3d& boxMaximum, double& entry, double& exit);

// The longest face diagonal of a box with edges a, b, c.
double MaxFaceDiagonal(double a, double b, double c);
// Separating-axis test along `axis` between an oriented box (centre 2, half sizes along the three basis
// directions) and centre 1: |axis . (centre 2 - centre 1)| <= sum of |axis . basis i| * half size i.
bool BoxPlaneOverlap(const Vector3d& axis, const Vector3d& centre1, const Vector3d& centre2,
                     const Vector3d& halfSizes, const std::array<Vector3d, 3>& basis);
// The rotation matrix taking direction u onto direction v: identity when they agree, a half turn when
// they are opposite, otherwise the turn about u x v.
void RotationBetween(const Vector3d& u, const Vector3d& v, double matrix[3][3]);

// n!; beyond 12 it does not fit and answers the largest 32-bit value.
std::uint32_t Factorial(unsigned n);
// n! / ((n - k)! k!); 0 for k > n.
double Binomial(unsigned n, unsigned k);
// segments + 1 points of the Bezier curve of the control points at t = i / segments; nothing without a
// control point or with 0 segments.
void SampleBezier(const std::vector<Vector2d>& controlPoints, unsigned segments, std::vector<Vector2d>& points);

} // namespace Visualization
