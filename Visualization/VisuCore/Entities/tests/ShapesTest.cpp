/*
 * Tests the arc, rectangle and spline shapes: how they are sampled into a Line, how out-of-range
 * input is limited and how they survive being written and read back. Expected point counts follow
 * from arc length times density or from intervals times points per interval, plus one for the end
 * point. Lines passed to Sample often hold a point beforehand, to show that the result replaces
 * the old content.
 */
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Arc2D.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Entities/Rectangle.h"
#include "VisuCore/Entities/Spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Visualization::Entities::Arc2D;
using Visualization::Entities::Line;
using Visualization::Entities::Rectangle;
using Visualization::Entities::Spline;

constexpr double Pi = 3.14159265358979323846;

// The arms are set first because SetRadius limits the radius by their lengths.
Arc2D MakeArc(double x1, double y1, double x2, double y2, double radius) {
    Arc2D arc;
    arc.SetAxes(x1, y1, x2, y2);
    arc.SetRadius(radius);
    return arc;
}

TEST(Arc2D, SamplesAboutOnePointPerUnitFromArmOneTowardsArmTwo) {
    Line line;
    MakeArc(10, 0, 0, 10, 5).Sample(line, 1.0);
    // A quarter circle of radius 5 is about 7.85 long, which rounds to 8 steps and so 9 points;
    // the last has index 8.
    ASSERT_EQ(line.GetNumberOfPoints(), int(std::fabs(std::floor(Pi / 2 * 5 + 0.5))) + 1);
    EXPECT_NEAR(line.GetPoint(0).x, 5.0, 1e-6);
    EXPECT_NEAR(line.GetPoint(0).y, 0.0, 1e-6);
    EXPECT_NEAR(line.GetPoint(8).x, 0.0, 1e-6);
    EXPECT_NEAR(line.GetPoint(8).y, 5.0, 1e-6);
}

TEST(Arc2D, RunsTheShorterWayRound) {
    Line clockwise;
    MakeArc(10, 0, 0, -10, 5).Sample(clockwise);
    // The second arm points down, so the quarter turn must go through negative y and not three
    // quarters round through positive y.
    EXPECT_LT(clockwise.GetPoint(1).y, 0.0);
    EXPECT_NEAR(clockwise.GetPoint(clockwise.GetNumberOfPoints() - 1).y, -5.0, 1e-6);

    // The arms stand at 170 and -170 degrees. Their plain difference is -340, which has to be
    // wrapped to +20.
    const double a = 170.0 * Pi / 180.0;
    Arc2D wrapped = MakeArc(10 * std::cos(a), 10 * std::sin(a), 10 * std::cos(-a), 10 * std::sin(-a), 10);
    Line line;
    wrapped.Sample(line, 1.0);
    // +20 degrees through the negative x axis, not -340 degrees.
    EXPECT_NEAR(line.GetTotalLength(), 10 * 20.0 * Pi / 180.0, 0.05);
    for (const Vector3d& p : line.GetPoints())
        EXPECT_LT(p.x, -9.8);
}

TEST(Arc2D, TheRadiusStaysBetweenTheArms) {
    // Arms of length 10 and 8: a radius of 20 is cut to the shorter arm, and a negative one is
    // raised to 0.
    Arc2D arc = MakeArc(10, 0, 0, 8, 20);
    EXPECT_DOUBLE_EQ(arc.GetRadius(), 8.0);
    arc.SetRadius(-3);
    EXPECT_DOUBLE_EQ(arc.GetRadius(), 0.0);
    Line line({{1, 1, 1}});
    // A radius of 0 leaves nothing to sample, and the point already in the line is removed.
    arc.Sample(line);
    EXPECT_TRUE(line.IsEmpty());
    Line straight;
    // Both arms point the same way, so the angle is 0 and there is no arc.
    MakeArc(1, 0, 2, 0, 1).Sample(straight);
    EXPECT_TRUE(straight.IsEmpty());
}

TEST(Arc2D, DensityIsLimitedToItsRange) {
    const Arc2D arc = MakeArc(10, 0, 0, 10, 5);
    // Densities are held between 0.01 and 100; each given value must sample like its limited one.
    const struct {
        double density;
        double effective;
    } cases[] = {{500, 100}, {0, 0.01}, {-4, 0.01}, {3, 3}};
    for (const auto& c : cases) {
        Line given;
        Line effective;
        arc.Sample(given, c.density);
        arc.Sample(effective, c.effective);
        EXPECT_EQ(given.GetNumberOfPoints(), effective.GetNumberOfPoints()) << c.density;
    }
    Line sparse;
    arc.Sample(sparse, 0);
    // 7.85 times 0.01 rounds to no step at all, yet both ends are still given.
    EXPECT_EQ(sparse.GetNumberOfPoints(), 2);
}

TEST(Arc2D, PointsMoveTheArmsAndTheAngleIgnoresTheirLength) {
    Arc2D arc;
    arc.SetCenter(1, 1);
    // Points are absolute and arms relative to the centre (1, 1): (3, 1) becomes the arm (2, 0)
    // and (1, 5) the arm (0, 4).
    arc.SetPoints(3, 1, 1, 5);
    EXPECT_DOUBLE_EQ(arc.GetAxis(0).x, 2.0);
    EXPECT_DOUBLE_EQ(arc.GetAxis(1).y, 4.0);
    EXPECT_DOUBLE_EQ(arc.GetPoint2().y, 5.0);
    EXPECT_NEAR(arc.GetAngle(), Pi / 2, 1e-7);
    // Index 2 does not exist: setting it does nothing and reading it gives zeros.
    arc.SetPoint(2, 9, 9);
    EXPECT_DOUBLE_EQ(arc.GetPoint(2).x, 0.0);
    // An arm of no length has no direction; the angle is then 0.
    EXPECT_DOUBLE_EQ(MakeArc(0, 0, 1, 0, 1).GetAngle(), 0.0);
}

TEST(Arc2D, WrittenAndReadBackComparesEqual) {
    Arc2D written = MakeArc(3, 0.5, -2, 4, 1.5);
    written.SetCenter(-7.25, 12);
    Arc2D read;
    read.Read(written.Write());
    EXPECT_EQ(read, written);
    // Same arms and radius but another centre, so the centre takes part in the comparison.
    EXPECT_NE(read, MakeArc(3, 0.5, -2, 4, 1.5));
}

TEST(Rectangle, ContainsItsBoundsAndIntersectsOnlyThroughCorners) {
    // Spans x from 1 to 11 and y from 2 to 6, with the edges counted as inside.
    const Rectangle rectangle(1, 2, 10, 4);
    EXPECT_TRUE(rectangle.Contains(11, 6));
    EXPECT_TRUE(rectangle.Contains(1, 2));
    EXPECT_FALSE(rectangle.Contains(11.001, 6));
    EXPECT_TRUE(rectangle.Contains(Rectangle(2, 3, 9, 3)));
    EXPECT_FALSE(rectangle.Contains(Rectangle(2, 3, 9.5, 3)));

    const Rectangle wide = Rectangle::FromCenter({0, 0}, 10, 2);
    const Rectangle tall = Rectangle::FromCenter({0, 0}, 2, 10);
    // The two cross like a plus sign, but neither has a corner inside the other, so this does not
    // count as intersecting.
    EXPECT_FALSE(wide.Intersects(tall));
    EXPECT_TRUE(wide.Intersects(Rectangle(0, -1, 10, 2)));
    EXPECT_TRUE(wide.Intersects(Rectangle(-5, -1, 10, 2)));
    EXPECT_FALSE(wide.Intersects(Rectangle(20, 20, 1, 1)));
    EXPECT_DOUBLE_EQ(wide.GetLocation().x, -5.0);
    EXPECT_DOUBLE_EQ(tall.GetCenter().y, 0.0);
}

TEST(Rectangle, WrittenAndReadBackComparesEqualAndKeepsNegativeSizes) {
    // The negative height must come back as it is, not turned into a positive one.
    Rectangle written(0.5, -3, 7, -2);
    Rectangle read;
    read.Read(written.Write());
    EXPECT_EQ(read, written);
    EXPECT_DOUBLE_EQ(read.GetHeight(), -2.0);
}

TEST(Spline, CountSamplingGivesPointsPerControlInterval) {
    Spline spline;
    spline.AddPoint({0, 0, 0});
    spline.AddPoint({10, 20, -4});
    // Two control points make one interval: 2 gives 2 + 1 points, and 2.6 rounds to 3 and gives 4.
    // Values that round below 1, such as -1 and 0.4, fall back to 30 steps, so 31 points.
    const struct {
        double parameter;
        int points;
    } cases[] = {{-1, 31}, {0.4, 31}, {2, 3}, {2.6, 4}};
    for (const auto& c : cases) {
        Line line;
        spline.Sample(line, Spline::CountSampling, c.parameter);
        EXPECT_EQ(line.GetNumberOfPoints(), c.points) << c.parameter;
    }
    Line three;
    spline.Sample(three, Spline::CountSampling, 2);
    // With two control points the middle sample is their midpoint.
    EXPECT_NEAR(three.GetPoint(1).x, 5.0, 1e-9);
    EXPECT_NEAR(three.GetPoint(1).y, 10.0, 1e-9);
    EXPECT_NEAR(three.GetPoint(1).z, -2.0, 1e-9);
}

TEST(Spline, CountSamplingPassesThroughTheControlPointsWithFlatEnds) {
    Spline spline;
    for (const Vector3d& p : {Vector3d(0, 0, 0), Vector3d(1, 2, 0), Vector3d(3, 1, 1), Vector3d(4, 4, 2)})
        spline.AddPoint(p);
    Line line;
    spline.Sample(line, Spline::CountSampling, 30);
    // Three intervals of 30 steps plus the end point; control point k therefore sits at index 30 *
    // k.
    ASSERT_EQ(line.GetNumberOfPoints(), 91);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(line.GetPoint(30 * k).x, spline.GetControlLine().GetPoint(k).x, 1e-9);
        EXPECT_NEAR(line.GetPoint(30 * k).y, spline.GetControlLine().GetPoint(k).y, 1e-9);
    }
    // Zero slope at the ends: the first step is much shorter than the steps in the middle.
    EXPECT_LT(line.GetSegmentLength(0), 0.2 * line.GetSegmentLength(45));
}

TEST(Spline, LengthSamplingSpacesPointsByTheDensity) {
    Spline spline;
    spline.AddPoint({0, 0, 0});
    spline.AddPoint({5, 0, 0});
    // The repeated point makes an interval of length 0, which must not lead to a division by zero
    // and non-finite coordinates.
    spline.AddPoint({5, 0, 0});
    spline.AddPoint({10, 0, 0});
    Line line;
    spline.Sample(line, Spline::LengthSampling, 2.0);
    ASSERT_GE(line.GetNumberOfPoints(), 20);
    EXPECT_NEAR(line.GetPoint(line.GetNumberOfPoints() - 1).x, 10.0, 1e-6);
    for (const Vector3d& p : line.GetPoints())
        EXPECT_TRUE(std::isfinite(p.x)) << "a repeated control point gives no interval of no length";

    // Holds a point, so an empty result shows that Sample clears its target even when it adds
    // nothing.
    Line none({{1, 1, 1}});
    spline.Sample(none, Spline::LengthSampling);
    EXPECT_TRUE(none.IsEmpty());
    // 5 is no known sampling kind and yields no points.
    spline.Sample(none, 5, 1.0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(Spline, ControlPointsAreEditedThroughTheSharedBodyAndWrittenAndReadBack) {
    Spline spline;
    spline.AddPoint({1, 2, 3});
    spline.AddPoint({4, 5, 6});
    Spline copy = spline;
    copy.SetPoint(1, {7, 8, 9});
    copy.Translate({1, 1, 1});
    // `spline` sees both edits made through `copy`: 9 from SetPoint plus 1 from Translate.
    EXPECT_DOUBLE_EQ(spline.GetControlLine().GetPoint(1).z, 10.0);
    EXPECT_THROW(spline.SetPoint(2, {0, 0, 0}), Visualization::VisuOutOfBoundException);
    EXPECT_THROW(spline.RemovePoint(-1), Visualization::VisuOutOfBoundException);

    Spline read;
    read.Read(spline.Write());
    EXPECT_EQ(read, spline);
    EXPECT_NE(spline.Write().find("<Spline>"), std::string::npos);
    read.Clear();
    EXPECT_TRUE(read.IsEmpty());
    // `read` has a body of its own, so clearing it leaves the source with its two points.
    EXPECT_EQ(spline.GetNumberOfPoints(), 2);
}

} // namespace
