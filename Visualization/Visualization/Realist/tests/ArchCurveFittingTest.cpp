/*
 * Checks the curve mathematics of AutoArch on small inputs whose results can be worked out by
 * hand: the choice of a fitting axis, polynomial fits, the circle inscribed in an image, the
 * simplification of a polyline, and variance and covariance. Axis 1 means y as a function of x,
 * axis 0 means x as a function of y, and the curve fit takes the same numbers that the axis choice
 * gives. The functions report success as a bool and write their result to a variable of the
 * caller, so the tests look at both. The tests share no state and can run in any order.
 */
#include "Image/NxImage.h"
#include "Visualization/Realist/ArchCurveFitting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using AutoArch::ArchPoint;
using AutoArch::ArchPoints;

// Hands the image back so that it can be created inside the argument list of a call. Because it
// returns a value it has to use EXPECT_TRUE: the ASSERT macros contain a plain return and compile
// only in void functions.
NxImage& Image(NxImage& image, int width, int height) {
    EXPECT_TRUE(image.Create(width, height, 1, 8, 1));
    return image;
}

TEST(ArchFitAxis, FollowsTheLongerSpanBetweenTheEndsInWholePixels) {
    const struct {
        ArchPoints points;
        // The spans are rounded up before they are compared, and a tie goes to axis 1. In the
        // second case 10.2 becomes 11 and 11.1 becomes 12, so y is longer and the axis is 0. The
        // third runs backwards in x, 97 against 35, so the sign of a span does not matter.
        int axis;
    } cases[] = {
        {{{0, 0}, {5, 1}, {10.2, 10.9}}, 1}, // ceil 11 <= ceil 11
        {{{0, 0}, {10.2, 11.1}}, 0},
        {{{100, 5}, {3, 40}}, 1},
    };
    for (const auto& c : cases) {
        // Neither axis is -1, so a call that succeeds without writing its result fails the
        // comparison.
        int axis = -1;
        ASSERT_TRUE(AutoArch::ChooseFitAxis(c.points, axis));
        EXPECT_EQ(axis, c.axis);
    }
    // A single point has no span in either direction, so there is no axis to choose.
    int axis = -1;
    EXPECT_FALSE(AutoArch::ChooseFitAxis({{1, 1}}, axis));
}

// Coefficients run from the highest power down: the samples of x^2 give {1, 0, 0}, and PolyEval
// reads its coefficients in the same order.
TEST(ArchPolynomial, FitsAParabolaAndEvaluatesIt) {
    ArchPoints samples;
    for (int x = -3; x <= 3; ++x)
        samples.emplace_back(x, x * x);
    std::vector<double> c;
    ASSERT_TRUE(AutoArch::PolyFit(static_cast<int>(samples.size()), 2, samples, c));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0], 1.0, 1e-9);
    EXPECT_NEAR(c[1], 0.0, 1e-9);
    EXPECT_NEAR(c[2], 0.0, 1e-9);
    std::vector<double> values;
    EXPECT_TRUE(AutoArch::PolyEval(2, {3, -2}, values, c));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 9.0, 1e-9);
    EXPECT_NEAR(values[1], 4.0, 1e-9);
    // Degree 3 evaluates, others append nothing.
    values.clear();
    // 1 * 2^3 + 0 + 0 + 1 = 9, which also shows that the constant comes last.
    EXPECT_TRUE(AutoArch::PolyEval(3, {2}, values, {1, 0, 0, 1}));
    EXPECT_EQ(values, std::vector<double>{9.0});
    values.clear();
    // The return value is true although no value was appended, so a caller that passes another
    // degree has to look at the size of the list.
    EXPECT_TRUE(AutoArch::PolyEval(4, {2}, values, {1, 0, 0, 0, 0}));
    EXPECT_TRUE(values.empty());
}

// A polynomial of degree n needs at least n + 1 different abscissas. Two abscissas used twice make
// four samples but still leave the three coefficients of a parabola open.
TEST(ArchPolynomial, AFitWithoutOneSolutionFails) {
    const struct {
        const char* name;
        ArchPoints samples;
        int degree;
    } cases[] = {
        {"all at one abscissa", {{5, 1}, {5, 2}, {5, 3}, {5, 4}}, 2},
        {"two abscissas for three coefficients", {{1, 1}, {2, 2}, {1, 3}, {2, 4}}, 2},
        {"all at zero", {{0, 1}, {0, 2}, {0, 3}}, 1},
        {"as many coefficients as samples", {{1, 1}, {2, 2}}, 2},
        {"no samples", {}, 0},
    };
    for (const auto& c : cases) {
        // The list starts with a 7 so that the check below can tell an untouched output from one
        // that was cleared or partly filled by the failed fit.
        std::vector<double> coefficients{7.0};
        EXPECT_FALSE(AutoArch::PolyFit(static_cast<int>(c.samples.size()), c.degree, c.samples, coefficients))
            << c.name;
        EXPECT_EQ(coefficients, std::vector<double>{7.0}) << c.name;
    }
    NxImage image;
    ArchPoints out;
    // The samples of the first case again, now through the curve function: the failure has to
    // reach its caller, with no points appended.
    EXPECT_FALSE(AutoArch::FitPolynomialCurve({{5, 1}, {5, 2}, {5, 3}, {5, 4}}, 2, 1, 0, 0, 1, 100, 4, 100, 100, out));
    EXPECT_TRUE(out.empty());
}

TEST(ArchPolynomial, TheFittedCurveLiesWhereItWasComputed) {
    // y = 0.01 x^2 + 5 (axis 1), and the same with x and y exchanged (axis 0).
    for (const int axis : {1, 0}) {
        ArchPoints points;
        // Gives 15 points with abscissas 0, 7, ... 98. For axis 0 only the coordinates are
        // exchanged, so the same parabola is expected from both passes.
        for (int a = 0; a < 100; a += 7) {
            const double v = 0.01 * a * a + 5;
            points.push_back(axis == 1 ? ArchPoint(a, v) : ArchPoint(v, a));
        }
        ArchPoints curve;
        ASSERT_TRUE(AutoArch::FitPolynomialCurve(points, 2, axis, 0, 0, 1, 100, static_cast<int>(points.size()), 100,
                                                 60, curve));
        ASSERT_FALSE(curve.empty());
        for (const ArchPoint& p : curve) {
            const double a = axis == 1 ? p.x : p.y;
            const double v = axis == 1 ? p.y : p.x;
            ASSERT_NEAR(v, 0.01 * a * a + 5, 1e-6) << "axis " << axis << " at " << a;
        }
        const ArchPoint& first = curve.front();
        EXPECT_DOUBLE_EQ(axis == 1 ? first.x : first.y, 1.0) << axis;
        // The values stay within the image: up to 59 rows (axis 1) or 99 columns (axis 0); the
        // abscissas within the other side.
        const ArchPoint& last = curve.back();
        // With axis 1 the value at 73 is 58.29 and at 74 it would be 59.76, past row 59, so the
        // curve ends at 73. With axis 0 the value at 59 is only 39.81, and it is the 60 rows that
        // end the curve.
        EXPECT_DOUBLE_EQ(axis == 1 ? last.x : last.y, axis == 1 ? 73.0 : 59.0) << axis;
    }
}

// The fourth argument is the index of the first point used and the eighth the number of points: 2
// + 3 goes past the four points of the list, while 1 + 3 just fits. A negative degree, a range
// from 10 down to 1 and an empty list are refused too.
TEST(ArchPolynomial, RefusesPointsOutsideTheList) {
    const ArchPoints points = {{1, 1}, {2, 4}, {3, 9}, {4, 16}};
    ArchPoints out;
    EXPECT_FALSE(AutoArch::FitPolynomialCurve(points, 2, 1, 2, 0, 1, 10, 3, 100, 100, out));
    EXPECT_FALSE(AutoArch::FitPolynomialCurve(points, 2, 1, -1, 0, 1, 10, 3, 100, 100, out));
    EXPECT_FALSE(AutoArch::FitPolynomialCurve(points, -1, 1, 0, 0, 1, 10, 3, 100, 100, out));
    EXPECT_FALSE(AutoArch::FitPolynomialCurve(points, 2, 1, 0, 0, 10, 1, 3, 100, 100, out));
    EXPECT_FALSE(AutoArch::FitPolynomialCurve({}, 2, 1, 0, 0, 1, 10, 0, 100, 100, out));
    EXPECT_TRUE(AutoArch::FitPolynomialCurve(points, 2, 1, 1, 0, 1, 10, 3, 100, 100, out));
}

// The radius is half the shorter side. For 512 x 256 the centre is (256, 128) and the radius 128,
// so x = 130 is 126 away and kept, x = 126 is 130 away and dropped. A fraction does not push a
// point out: 256.5 counts as 256, exactly on the circle, while 257 is outside.
TEST(ArchInscribedCircle, KeepsPointsWithinTheCircleInscribedInTheImage) {
    const struct {
        int width, height;
        ArchPoint point;
        bool kept;
    } cases[] = {
        {512, 512, {256, 0}, true},   {512, 512, {0, 0}, false},     {512, 512, {256.9, 512.9}, true},
        {512, 256, {256, 0}, true},   {512, 256, {130, 128}, true},  {512, 256, {126, 128}, false},
        {512, 256, {256, 256.5}, true}, {512, 256, {256, 257}, false},
    };
    for (const auto& c : cases) {
        NxImage image;
        ArchPoints out;
        ASSERT_TRUE(AutoArch::KeepInsideCircle(Image(image, c.width, c.height), {c.point}, out));
        EXPECT_EQ(out.size(), c.kept ? 1u : 0u)
            << c.width << " x " << c.height << " (" << c.point.x << ", " << c.point.y << ")";
    }
}

// The x of each point equals its index, so the results can be read as indices: three points leave
// only the last, four leave the second and the last.
TEST(ArchPolyline, ShortListsKeepTheirLastPointAndTheFirstStretchesStart) {
    ArchPoints out;
    ASSERT_TRUE(AutoArch::SimplifyPolyline({{0, 0}, {1, 5}, {2, 2}}, 0.5, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].x, 2.0);

    out.clear();
    ASSERT_TRUE(AutoArch::SimplifyPolyline({{0, 0}, {1, 5}, {2, 2}, {3, 7}}, 0.5, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out[0].x, 1.0);
    EXPECT_DOUBLE_EQ(out[1].x, 3.0);

    out.clear();
    ASSERT_TRUE(AutoArch::SimplifyPolyline({{4, 4}}, 0.5, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(AutoArch::SimplifyPolyline({}, 0.5, out));
}

// The first stretch starts at index 1, not 0, so the very first point is missing from the result
// even on a perfect line.
TEST(ArchPolyline, AStraightLineIsOneStretch) {
    ArchPoints line;
    for (int k = 0; k < 300; ++k)
        line.emplace_back(k, 0.5 * k + 3);
    ArchPoints out;
    ASSERT_TRUE(AutoArch::SimplifyPolyline(line, 0.5, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out[0].x, 1.0);
    EXPECT_DOUBLE_EQ(out[1].x, 299.0);
}

TEST(ArchPolyline, ACurveIsCutIntoNearlyStraightStretches) {
    ArchPoints parabola;
    for (int x = 0; x < 500; ++x)
        parabola.emplace_back(x, 0.004 * (x - 250) * (x - 250));
    ArchPoints out;
    ASSERT_TRUE(AutoArch::SimplifyPolyline(parabola, 0.5, out));
    // Loose bounds on purpose: they rule out a curve left nearly uncut and one kept almost point
    // by point, without fixing where the cuts fall.
    EXPECT_GT(out.size(), 4u);
    EXPECT_LT(out.size(), 100u);
    // Strictly rising x means that the points keep their order and none is output twice.
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_LT(out[i - 1].x, out[i].x);
    EXPECT_DOUBLE_EQ(out.back().x, 499.0);
}

TEST(ArchPolyline, AStretchWhoseSecondHalfLiesOnItsAxisStillShrinks) {
    // Two wiggles on a straight line: the split offset found at the second wiggle is remembered into a
    // stretch whose second half lies exactly on its axis (no distance to split at), where it would put
    // the end at or past the stretch's own end again and again.
    ArchPoints points;
    for (int k = 0; k < 47; ++k)
        points.emplace_back(k, 0.0);
    // The wiggles cover indices 22 to 25 and 43 to 46. With 47 points the second one ends exactly
    // at the last point, so the length of the list and these two positions belong together.
    for (const int first : {22, 43}) {
        points[first].y = 2;
        points[first + 1].y = -2;
        points[first + 2].y = -2;
        points[first + 3].y = 2;
    }
    ArchPoints out;
    ASSERT_TRUE(AutoArch::SimplifyPolyline(points, 0.5, out));
    std::vector<double> xs;
    for (const ArchPoint& p : out)
        xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<double>{1, 21, 23, 31, 41, 46}));
}

TEST(ArchPolyline, NoisyCurvesOfUpTo2000PointsAlwaysEnd) {
    // (points, noise): lists about the length of the stretches' least size, and long ones with little
    // and much noise, where a split may leave the stretch's end where it was.
    const struct {
        int n;
        double spread;
    } cases[] = {{5, 4.0},   {9, 4.0},    {10, 4.0},  {11, 4.0},  {11, 60.0}, {37, 0.3},   {37, 60.0},
                 {200, 0.3}, {200, 4.0},  {200, 60.0}, {777, 0.3}, {777, 4.0}, {777, 60.0}, {2000, 0.3},
                 {2000, 60.0}};
    // One generator serves all cases in turn, so adding or moving a case changes the noise of
    // those after it. The standard fixes the engine's numbers but not those of
    // normal_distribution, so the checks below are limited to what holds for any noise.
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (const auto& c : cases) {
        ArchPoints points;
        for (int k = 0; k < c.n; ++k)
            points.emplace_back(k + c.spread * noise(random), 0.002 * k * k + c.spread * noise(random));
        ArchPoints out;
        ASSERT_TRUE(AutoArch::SimplifyPolyline(points, 0.5, out)) << c.n << ", " << c.spread;
        ASSERT_FALSE(out.empty());
        EXPECT_DOUBLE_EQ(out.back().x, points.back().x);
        EXPECT_LE(out.size(), points.size());
    }
}

// The caller passes the mean. Squared deviations from 2.5 add up to 2.25 + 0.25 + 0.25 + 2.25 = 5,
// and the products with the deviations of the second list to 4.5 + 0.5 + 0.5 + 4.5 = 10; both are
// divided by 3.
TEST(ArchStatistics, DivideBySamplesLessOne) {
    double variance = 0, covariance = 0;
    ASSERT_TRUE(AutoArch::Variance({1, 2, 3, 4}, variance, 4, 2.5));
    EXPECT_DOUBLE_EQ(variance, 5.0 / 3.0);
    ASSERT_TRUE(AutoArch::Covariance(covariance, {1, 2, 3, 4}, {2, 4, 6, 8}, 2.5, 5.0, 4));
    EXPECT_DOUBLE_EQ(covariance, 10.0 / 3.0);
    // One sample would mean a division by zero.
    EXPECT_FALSE(AutoArch::Variance({1}, variance, 1, 1.0));
    // The count of 2 goes past the end of the second list, which holds one value.
    EXPECT_FALSE(AutoArch::Covariance(covariance, {1, 2}, {1}, 1.5, 1.0, 2));
}

} // namespace
