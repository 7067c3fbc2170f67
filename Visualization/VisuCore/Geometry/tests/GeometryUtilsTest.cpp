/*
 * Checks the geometry helpers with small inputs whose results can be worked out by hand, including
 * degenerate ones such as zero vectors, coincident points and parallel rays. Angles are computed
 * against two values of pi, the library's single-precision Pi() and the double-precision Degree,
 * and the tolerances follow from that choice. Some helpers write their result through an output
 * argument, which several tests reuse from call to call, so the order of the calls matters there.
 */
#include "VisuCore/Geometry/GeometryUtils.h"
#include "VisuCore/Base/VisuExceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Visualization;

// Built on pi in double precision, which lies about 8.7e-8 below Pi(). Comparisons that may mix
// the two need a tolerance near 1e-6, not 1e-12.
constexpr double Degree = 3.14159265358979323846 / 180.0;

// Multiplies the matrix by v as a column vector, so m[row][column] is the layout the rotation test
// expects.
Vector3d Apply(const double m[3][3], const Vector3d& v) {
    return Vector3d(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                    m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

TEST(GeometryUtils, PiIsTheSinglePrecisionValue) {
    EXPECT_EQ(Pi(), double(3.1415927f));
}

TEST(GeometryUtils, RoundingGoesAwayFromZeroAtHalves) {
    EXPECT_EQ(NearestInteger(2.5), 3.0);
    EXPECT_EQ(NearestInteger(-2.5), -3.0);
    EXPECT_EQ(NearestInteger(-2.4), -2.0);
    EXPECT_EQ(NearestInteger(0.0), 0.0);
}

TEST(GeometryUtils, AnglesBetweenVectors) {
    EXPECT_NEAR(AngleAt({1, 0, 0}, {0, 0, 0}, {0, 1, 0}), Pi() / 2, 1e-6);
    // The middle argument is the vertex; here it coincides with the first point, and an arm
    // without length gives 0 instead of NaN.
    EXPECT_EQ(AngleAt({0, 0, 0}, {0, 0, 0}, {0, 1, 0}), 0.0);
    EXPECT_NEAR(AngleBetween({1, 1, 1}, {2, 2, 2}), 0.0, 1e-7);
    EXPECT_EQ(AngleBetween({1, 0, 0}, {0, 0, 0}), 0.0);
    // The third vector decides the sign: x cross y is +z, so a reference of -z makes the same
    // quarter turn negative.
    EXPECT_NEAR(SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -Pi() / 2, 1e-6);
    EXPECT_NEAR(SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), Pi() / 2, 1e-6);
    // The 1e-12 tolerance rules out a result based on Pi(), which would miss by 8.7e-8.
    EXPECT_NEAR(UnsignedAngle({1, 0, 0}, {-1, 0, 0}), 180 * Degree, 1e-12);
    // A zero vector throws here, whereas AngleBetween returns 0 for one.
    EXPECT_THROW(UnsignedAngle({0, 0, 0}, {1, 0, 0}), CustomException);
}

TEST(GeometryUtils, PointsAndLines) {
    Vector3d foot;
    // The foot at x = 5 lies beyond the second point at x = 1, so the line is not cut off at its
    // two defining points.
    ClosestPointOnLine({5, 5, 0}, {0, 0, 0}, {1, 0, 0}, foot);
    EXPECT_TRUE(IsEqual(foot, Vector3d(5, 0, 0)));
    // Two equal points give no direction; the answer is then that point itself.
    ClosestPointOnLine({5, 5, 0}, {1, 1, 1}, {1, 1, 1}, foot);
    EXPECT_TRUE(IsEqual(foot, Vector3d(1, 1, 1)));
    EXPECT_EQ(Distance({1, 1, 1}, {1, 4, 5}), 5.0);
    EXPECT_TRUE(PointsCoincide({1, 2, 3}, {1, 2, 3}));
    EXPECT_FALSE(PointsCoincide({1, 2, 3}, {1, 2, 3.0000001}));
}

TEST(GeometryUtils, MainAxisGoesToTheLaterIndexOnTies) {
    // Magnitudes are compared, so -3 beats 2. Axis 0 or 1 has to be strictly the largest; a tie
    // for the largest gives 2, even for (1, 1, 0), where the third value is the smallest.
    const struct {
        double a, b, c;
        int axis;
    } cases[] = {{1, 1, 0, 2}, {-3, 1, 2, 0}, {0, -4, 1, 1}, {1, 2, 2, 2}, {0, 0, 0, 2}, {2, 1, 2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MainAxisIndex(c.a, c.b, c.c), c.axis) << c.a << " " << c.b << " " << c.c;
}

TEST(GeometryUtils, SweepsTakeTheShorterWay) {
    const auto direction = [](double degrees) { return Vector2d(std::cos(degrees * Degree), std::sin(degrees * Degree)); };
    // The sweep is signed, positive counter-clockwise. From 170 to -170 the plain difference is
    // -340, and adding a full turn gives 20.
    const struct {
        double from, to, sweep;
    } cases[] = {{170, -170, 20}, {-170, 170, -20}, {10, 80, 70}, {-10, -80, -70}, {-30, 60, 90}, {30, -60, -90}};
    for (const auto& c : cases) {
        const Vector2d a = direction(c.from), b = direction(c.to);
        EXPECT_NEAR(SweepAngle(a.x, a.y, b.x, b.y), c.sweep * Degree, 1e-6) << c.from << " to " << c.to;
    }
    // Starting from 1 shows that the degenerate call really writes start.
    double start = 1, end = 1;
    EXPECT_EQ(ArcSweep(0, 0, 0, 0, start, end), 0.0);
    EXPECT_EQ(start, 0.0);
    const Vector2d a = direction(170), b = direction(-170);
    ArcSweep(a.x, a.y, b.x, b.y, start, end);
    // The end angle is 170 + 20 = 190 and is not wrapped to -170, so it stays on the sweep's side
    // of the start.
    EXPECT_NEAR(end, 190 * Degree, 1e-6);
}

TEST(GeometryUtils, RaysAgainstSegmentsCountOneOrientation) {
    Vector2d hit;
    // Segment from (0, 1) to (2, 1) and a ray going up from (1, 0): cross((2, 0), (0, 1)) > 0.
    EXPECT_TRUE(IntersectRaySegment2D({0, 1}, {2, 1}, {1, 0}, {0, 1}, hit, false));
    EXPECT_TRUE(IsEqual(hit, Vector2d(1, 1)));
    // The same segment reversed has cross((-2, 0), (0, 1)) < 0 and is not counted.
    EXPECT_FALSE(IntersectRaySegment2D({2, 1}, {0, 1}, {1, 0}, {0, 1}, hit, false));
    // The ray passes x = 3, beyond the segment's end at x = 2. With the last argument true the
    // segment counts as an endless line and is hit at (3, 1).
    EXPECT_FALSE(IntersectRaySegment2D({0, 1}, {2, 1}, {3, 0}, {0, 1}, hit, false));
    EXPECT_TRUE(IntersectRaySegment2D({0, 1}, {2, 1}, {3, 0}, {0, 1}, hit, true));
    EXPECT_TRUE(IsEqual(hit, Vector2d(3, 1)));
    // An end point belongs to the segment.
    EXPECT_TRUE(IntersectRaySegment2D({0, 1}, {2, 1}, {0, 0}, {0, 1}, hit, false));
    EXPECT_TRUE(IsEqual(hit, Vector2d(0, 1)));
    // Parallel: on the line hits at the origin, beside it misses.
    EXPECT_TRUE(IntersectRaySegment2D({0, 1}, {2, 1}, {5, 1}, {1, 0}, hit, false));
    // The hit is the ray's origin although x = 5 lies outside the segment's range 0 to 2.
    EXPECT_TRUE(IsEqual(hit, Vector2d(5, 1)));
    EXPECT_FALSE(IntersectRaySegment2D({0, 1}, {2, 1}, {5, 2}, {1, 0}, hit, false));
}

TEST(GeometryUtils, RaysLeaveTheRectangleThroughOneEdge) {
    Vector2d hit;
    const struct {
        Vector2d direction;
        Vector2d exit;
    } cases[] = {{{0, 1}, {50, 20}}, {{1, 0}, {100, 10}}, {{0, -1}, {50, 0}}, {{-1, 0}, {0, 10}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(IntersectRayRectangle(100, 20, {50, 10}, c.direction, hit, false));
        EXPECT_TRUE(IsEqual(hit, c.exit)) << hit.x << "," << hit.y;
    }
    EXPECT_FALSE(IntersectRayRectangle(100, 20, {50, -10}, {1, 0}, hit, false));
}

TEST(GeometryUtils, RaysAgainstBoxes) {
    double entry = 0, exit = 0;
    // Entry and exit are multiples of the direction: from x = -1 the box spans 1 to 2. Zero
    // components only require the origin to lie between those two faces.
    ASSERT_TRUE(IntersectRayBox({-1, 0.5, 0.5}, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, entry, exit));
    EXPECT_EQ(entry, 1.0);
    EXPECT_EQ(exit, 2.0);
    // From inside, entry is negative. x and y allow -0.5 to 0.5 and z allows -1 to 1, so the
    // narrower range remains.
    ASSERT_TRUE(IntersectRayBox({0.5, 0.5, 0.5}, {-1, -1, 0.5}, {0, 0, 0}, {1, 1, 1}, entry, exit));
    EXPECT_EQ(entry, -0.5);
    EXPECT_EQ(exit, 0.5);
    EXPECT_FALSE(IntersectRayBox({-1, 2, 0.5}, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, entry, exit));
    // x is inside from 1 to 2 but y only from 1/3 to 2/3; the ranges do not meet.
    EXPECT_FALSE(IntersectRayBox({-1, -1, 0.5}, {1, 3, 0}, {0, 0, 0}, {1, 1, 1}, entry, exit));
}

TEST(GeometryUtils, BoxesAndDiagonals) {
    EXPECT_EQ(MaxFaceDiagonal(3, 4, 0), 5.0);
    EXPECT_NEAR(MaxFaceDiagonal(1, 2, 2), std::sqrt(8.0), 1e-15);
    const std::array<Vector3d, 3> basis = {Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)};
    // The extents are half sizes: the centre is 2 from the plane and the box reaches 2, and
    // touching counts as overlap.
    EXPECT_TRUE(BoxPlaneOverlap({1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 1}, basis));
    EXPECT_FALSE(BoxPlaneOverlap({1, 0, 0}, {0, 0, 0}, {2.5, 0, 0}, {2, 1, 1}, basis));
    EXPECT_TRUE(BoxPlaneOverlap({0, 1, 0}, {0, 0, 0}, {2.5, 0, 0}, {2, 1, 1}, basis));
}

TEST(GeometryUtils, RotationsTakeOneDirectionOntoAnother) {
    // Opposite directions have a zero cross product and so no unique axis; lengths other than 1
    // must not scale the result.
    const struct {
        Vector3d from, to;
    } cases[] = {{{0, 0, 1}, {0, 0, 1}},  {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}},
                 {{0, 0, 2}, {1, 1, 0}},  {{1, 2, 3}, {-3, 0, 1}}, {{0, 1, 0}, {0, -5, 0}}};
    for (const auto& c : cases) {
        double m[3][3];
        RotationBetween(c.from, c.to, m);
        EXPECT_TRUE(IsNear(Apply(m, Normalized(c.from)), Normalized(c.to)))
            << c.from.x << c.from.y << c.from.z << " to " << c.to.x << c.to.y << c.to.z;
        // A rotation keeps lengths.
        EXPECT_NEAR(Norm(Apply(m, Vector3d(0.3, -0.4, 1.2))), Norm(Vector3d(0.3, -0.4, 1.2)), 1e-12);
    }
    double m[3][3];
    RotationBetween({0, 0, 1}, {0, 0, -1}, m);
    // The half turn about x that the implant axis has always used.
    EXPECT_TRUE(IsNear(Apply(m, {0, 1, 0}), Vector3d(0, -1, 0)));
    EXPECT_TRUE(IsNear(Apply(m, {1, 0, 0}), Vector3d(1, 0, 0)));
}

TEST(GeometryUtils, FactorialsBinomialsAndBezierSamples) {
    EXPECT_EQ(Factorial(0), 1u);
    EXPECT_EQ(Factorial(1), 1u);
    EXPECT_EQ(Factorial(12), 479001600u);
    EXPECT_EQ(Binomial(10, 3), 120.0);
    // 40! does not fit in 64 bits, so this exact value cannot come from dividing 64-bit
    // factorials.
    EXPECT_EQ(Binomial(40, 20), 137846528820.0);
    EXPECT_EQ(Binomial(3, 4), 0.0);

    std::vector<Vector2d> points;
    // Four steps give five points, both ends included.
    SampleBezier({{0, 0}, {4, 8}}, 4, points);
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(IsEqual(points[i], Vector2d(double(i), 2.0 * double(i))));
    SampleBezier({{0, 0}, {1, 2}, {2, 0}}, 2, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(IsEqual(points[1], Vector2d(1, 1)));
    // No control points or no steps leave the output alone; the 3 points are those of the previous
    // call.
    SampleBezier({}, 4, points);
    SampleBezier({{0, 0}}, 0, points);
    EXPECT_EQ(points.size(), 3u);
}

} // namespace
