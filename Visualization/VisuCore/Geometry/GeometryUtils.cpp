/*
 * Computes angles, projections, ray hits, box tests, rotations and Bezier points from the
 * arguments alone, with no state kept between calls. AngleAt relies on AngleBetween, which answers
 * 0 for a zero vector, while SignedAngle relies on UnsignedAngle, which throws for one.
 * IntersectRayRectangle passes its edges to IntersectRaySegment2D, and SampleBezier takes its
 * weights from Binomial. The ray functions write their output arguments only when they return
 * true.
 */
#include "VisuCore/Geometry/GeometryUtils.h"

#include "VisuCore/Geometry/Tolerances.h"

#include <vtkMath.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Visualization {
namespace {

// A full turn in single precision, as the angle arithmetic has always used it.
constexpr double FullTurn = 6.2831854820251465;

// The zero vector is tested first because atan2 of signed zeros can give plus or minus pi, for
// example atan2(0.0, -0.0).
double DirectionOf(double x, double y) {
    return x == 0.0 && y == 0.0 ? 0.0 : std::atan2(y, x);
}

double Cross2D(const Vector2d& a, const Vector2d& b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

double NearestInteger(double x) {
    return x > 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

double Length(const Vector3d& v) {
    return std::sqrt(Dot(v, v));
}

double Distance(const Vector3d& a, const Vector3d& b) {
    return Length(b - a);
}

bool PointsCoincide(const Vector3d& a, const Vector3d& b) {
    return Distance(a, b) < Epsilon;
}

double AngleBetween(const Vector3d& u, const Vector3d& v) {
    const double lengths = Length(u) * Length(v);
    // Written as a negated test so that a NaN length also answers 0.
    if (!(lengths > 0.0))
        return 0.0;
    return std::acos(std::clamp(Dot(u, v) / lengths, -1.0, 1.0));
}

double AngleAt(const Vector3d& p1, const Vector3d& vertex, const Vector3d& p2) {
    return AngleBetween(p1 - vertex, p2 - vertex);
}

double UnsignedAngle(const Vector3d& u, const Vector3d& v) {
    const Vector3d a = Normalized(u);
    const Vector3d b = Normalized(v);
    // atan2 keeps its precision near 0 and pi, where arccos of a rounded dot product loses digits.
    return std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

double SignedAngle(const Vector3d& u, const Vector3d& v, const Vector3d& n) {
    const double angle = UnsignedAngle(u, v);
    return Dot(n, Cross(u, v)) < 0.0 ? -angle : angle;
}

void ClosestPointOnLine(const Vector3d& p, const Vector3d& a, const Vector3d& b, Vector3d& out) {
    if (PointsCoincide(a, b)) {
        out = a;
        return;
    }
    const Vector3d direction = b - a;
    // With p = (3, 4, 0), a at the origin and b = (2, 0, 0) the factor is 6 / 4 = 1.5 and the foot
    // (3, 0, 0).
    out = a + (Dot(p - a, direction) / SquaredNorm(direction)) * direction;
}

int MainAxisIndex(double a, double b, double c) {
    a = std::fabs(a);
    b = std::fabs(b);
    c = std::fabs(c);
    if (a > b && a > c)
        return 0;
    if (a < b && b > c)
        return 1;
    return 2;
}

double ArcSweep(double x1, double y1, double x2, double y2, double& start, double& end) {
    start = DirectionOf(x1, y1);
    end = DirectionOf(x2, y2);
    // Pi() lies slightly above the largest value atan2 returns, so a direction of 180 degrees
    // still passes these range tests.
    const bool bothUpper = start >= 0.0 && start <= Pi() && end >= 0.0 && end <= Pi();
    const bool bothLower = start >= -Pi() && start <= 0.0 && end >= -Pi() && end <= 0.0;
    if (bothUpper || bothLower)
        return end - start;
    // These refer to start and end themselves, so raising the negative angle also changes what the
    // caller receives. From 170 to -170 degrees the gap is 340, end becomes 190 and the sweep is
    // 20; from 45 to -45 the gap is 90 and nothing is raised.
    double& positive = start >= 0.0 && end <= 0.0 ? start : end;
    double& negative = start >= 0.0 && end <= 0.0 ? end : start;
    if (positive - negative >= Pi())
        negative += FullTurn;
    return end - start;
}

double SweepAngle(double x1, double y1, double x2, double y2) {
    double start = 0.0;
    double end = 0.0;
    return ArcSweep(x1, y1, x2, y2, start, end);
}

bool IntersectRaySegment2D(const Vector2d& segmentStart, const Vector2d& segmentEnd, const Vector2d& rayOrigin,
                           const Vector2d& rayDirection, Vector2d& point, bool unbounded) {
    const Vector2d segment = segmentEnd - segmentStart;
    const double r = Cross2D(segment, rayDirection);
    if (r == 0.0) {
        // The two are parallel, or one has no length; this cross product tells whether the origin
        // lies on the segment's line.
        if (Cross2D(segment, rayOrigin - segmentStart) != 0.0)
            return false;
        point = rayOrigin;
        return true;
    }
    if (r < 0.0)
        return false;
    // t / r is the crossing's position along the segment.
    const double t = rayDirection.x * (segmentStart.y - rayOrigin.y) - rayDirection.y * (segmentStart.x - rayOrigin.x);
    // r is positive here, so this checks 0 <= t / r <= 1 without dividing.
    if (!unbounded && (t < 0.0 || t > r))
        return false;
    if (t == 0.0)
        point = segmentStart;
    else if (t == r)
        point = segmentEnd;
    else
        point = segmentStart + (t / r) * segment;
    return true;
}

bool IntersectRayRectangle(double width, double height, const Vector2d& rayOrigin, const Vector2d& rayDirection,
                           Vector2d& point, bool unbounded) {
    // The corners run clockwise with y upwards, so an edge's cross product is positive only when
    // the ray heads outwards through it. For a 4 x 2 rectangle, origin (1, 1) and direction (1,
    // 0), the top is parallel and missed, then the right edge has r = 2 and t = 1, giving (4, 1).
    const Vector2d corners[5] = {{0.0, height}, {width, height}, {width, 0.0}, {0.0, 0.0}, {0.0, height}};
    for (int edge = 0; edge < 4; ++edge)
        if (IntersectRaySegment2D(corners[edge], corners[edge + 1], rayOrigin, rayDirection, point, unbounded))
            return true;
    return false;
}

bool IntersectRayBox(const Vector3d& origin, const Vector3d& direction, const Vector3d& boxMinimum,
                     const Vector3d& boxMaximum, double& entry, double& exit) {
    double runningEntry = 0.0;
    double runningExit = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        // A zero component gives an infinite inverse; an origin strictly between those two faces
        // then yields an interval from minus to plus infinity, which limits nothing.
        const double inverse = 1.0 / direction[axis];
        const double nearFace = inverse >= 0.0 ? boxMinimum[axis] : boxMaximum[axis];
        const double farFace = inverse >= 0.0 ? boxMaximum[axis] : boxMinimum[axis];
        const double axisEntry = (nearFace - origin[axis]) * inverse;
        const double axisExit = (farFace - origin[axis]) * inverse;
        if (axis == 0) {
            runningEntry = axisEntry;
            runningExit = axisExit;
            continue;
        }
        // Intervals that share a single value still count as a hit. The parameters may be
        // negative, so a box behind the origin is reported too.
        if (axisExit < runningEntry || axisEntry > runningExit)
            return false;
        runningEntry = std::max(runningEntry, axisEntry);
        runningExit = std::min(runningExit, axisExit);
    }
    entry = runningEntry;
    exit = runningExit;
    return true;
}

double MaxFaceDiagonal(double a, double b, double c) {
    return std::max({std::sqrt(b * b + c * c), std::sqrt(a * a + c * c), std::sqrt(a * a + b * b)});
}

bool BoxPlaneOverlap(const Vector3d& axis, const Vector3d& centre1, const Vector3d& centre2,
                     const Vector3d& halfSizes, const std::array<Vector3d, 3>& basis) {
    // Both sides of the comparison below scale with the length of axis, so it need not be a unit
    // vector.
    double reach = 0.0;
    for (int i = 0; i < 3; ++i)
        reach += std::fabs(Dot(axis, basis[std::size_t(i)])) * halfSizes[i];
    return std::fabs(Dot(axis, centre2 - centre1)) <= reach;
}

void RotationBetween(const Vector3d& u, const Vector3d& v, double matrix[3][3]) {
    double quaternion[4] = {1.0, 0.0, 0.0, 0.0};
    const double lengthU = Norm(u);
    const double lengthV = Norm(v);
    if (lengthU >= Epsilon && lengthV >= Epsilon) {
        const Vector3d a = u / lengthU;
        const Vector3d b = v / lengthV;
        const double cosine = Dot(a, b);
        if (cosine <= -1.0) {
            // A half turn about an axis across u: the x axis unless u lies along it.
            Vector3d across = ProjectOnPlane(Vector3d(1.0, 0.0, 0.0), a);
            // A projection shorter than 0.5 means u is within 30 degrees of the x axis, and so at
            // least 60 from the y axis.
            if (Norm(across) < 0.5)
                across = ProjectOnPlane(Vector3d(0.0, 1.0, 0.0), a);
            across = across / Norm(across);
            quaternion[0] = 0.0;
            quaternion[1] = across.x;
            quaternion[2] = across.y;
            quaternion[3] = across.z;
        } else if (cosine < 1.0) {
            // s is twice the cosine of the half angle, and the cross product's length is the sine
            // of the full angle, so dividing by s leaves the sine of the half angle. From x to y,
            // s is 1.414 and the quaternion (0.707, 0, 0, 0.707).
            const double s = std::sqrt((1.0 + cosine) * 2.0);
            const Vector3d axis = Cross(a, b);
            quaternion[0] = 0.5 * s;
            quaternion[1] = axis.x / s;
            quaternion[2] = axis.y / s;
            quaternion[3] = axis.z / s;
        }
    }
    vtkMath::QuaternionToMatrix3x3(quaternion, matrix);
}

std::uint32_t Factorial(unsigned n) {
    // 12! = 479001600 fits in 32 bits, 13! = 6227020800 does not.
    if (n > 12)
        return std::numeric_limits<std::uint32_t>::max();
    std::uint32_t product = 1;
    for (unsigned i = 2; i <= n; ++i)
        product *= i;
    return product;
}

double Binomial(unsigned n, unsigned k) {
    if (k > n)
        return 0.0;
    // The symmetry of k and n - k allows the shorter product: Binomial(5, 3) runs with k = 2
    // through 4 / 1 = 4 and 4 * 5 / 2 = 10.
    k = std::min(k, n - k);
    // Each partial product is itself a binomial coefficient, so every step stays a whole number.
    double result = 1.0;
    for (unsigned i = 1; i <= k; ++i)
        result = result * double(n - k + i) / double(i);
    return result;
}

void SampleBezier(const std::vector<Vector2d>& controlPoints, unsigned segments, std::vector<Vector2d>& points) {
    // Returns before the clear, so points keeps its former contents.
    if (controlPoints.empty() || segments == 0)
        return;
    const unsigned degree = unsigned(controlPoints.size() - 1);
    points.clear();
    points.reserve(segments + 1);
    for (unsigned i = 0; i <= segments; ++i) {
        const double t = double(i) / double(segments);
        Vector2d point;
        // pow(0, 0) is 1, so t = 0 and t = 1 give the first and last control points. Three points
        // at t = 0.5 get the weights 0.25, 0.5 and 0.25.
        for (unsigned j = 0; j <= degree; ++j)
            point += (Binomial(degree, j) * std::pow(1.0 - t, double(degree - j)) * std::pow(t, double(j))) *
                     controlPoints[j];
        points.push_back(point);
    }
}

} // namespace Visualization
