/*
 * Checks how a drawn curve is resampled, projected on, offset and shared, and how its points and
 * normals reach VTK. Most cases use a straight line, whose samples can be worked out by hand, or a
 * quarter circle about the origin, where radius and outward direction give the expected values.
 * Table-driven cases print their input on failure. The last two tests cover the converter, where
 * the order of calls matters because the first request after a new curve fixes the height.
 */
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedCutToVtk.h"

#include "SignalRecorder.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedCutToVtk;

// A quarter circle about the origin, drawn counter-clockwise through `count` control points.
std::vector<Vector2d> Arc(double radius, int count) {
    std::vector<Vector2d> points;
    for (int i = 0; i < count; ++i) {
        // Needs a count of at least 2, as it divides by count - 1. Five points lie 22.5 degrees
        // apart, with both ends of the quarter included.
        const double angle = 1.5707963267948966 * i / (count - 1);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

// Returns the message, so that tests can compare texts. Other exception types pass through and
// fail the test; without an exception the returned text shows up in the failed comparison.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const Visualization::CustomException& error) {
        return error.what();
    }
    return "no exception";
}

TEST(CurvedCut, AStraightCurveIsSampledAtUnitSpacingFromEndToEnd) {
    const CurvedCut curve = MakeCurve({{0, 0}, {10, 0}});
    // Ten unit intervals have eleven ends, and both end points are samples.
    ASSERT_EQ(curve.GetNumberOfSamples(), 11);
    // The splines' spacing is unit up to a few thousandths.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(curve.GetSample(i).x, i, 0.01) << i;
        EXPECT_NEAR(curve.GetSample(i).y, 0.0, 1e-9) << i;
    }
    EXPECT_EQ(curve.GetSample(0).x, 0.0);
    EXPECT_NEAR(curve.GetSample(10).x, 10.0, 1e-12);
    EXPECT_EQ(curve.GetControlIndex(0), 0);
    EXPECT_EQ(curve.GetControlIndex(1), 10);
}

TEST(CurvedCut, ACurveOfHalfAUnitOrLessHasNoSamples) {
    const struct {
        std::vector<Vector2d> points;
        int samples;
    } cases[] = {
        {{}, 0},
        {{{3, 4}}, 0},
        {{{0, 0}, {0.3, 0}}, 0},  // one sample after the first pass, none after the second
        {{{0, 0}, {0.05, 0}}, 0}, // not longer than the tolerance
        {{{0, 0}, {0, 0}}, 0},
        {{{0, 0}, {0.6, 0}}, 2},
        {{{0, 0}, {0, 2.4}}, 3},
    };
    // The non-zero counts are the length rounded to whole intervals, plus one: 0.6 gives 1
    // interval and 2 samples, 2.4 gives 2 intervals and 3 samples.
    for (const auto& c : cases) {
        const CurvedCut curve = MakeCurve(c.points);
        EXPECT_EQ(curve.GetNumberOfSamples(), c.samples) << c.points.size() << " points";
        if (c.samples == 0) {
            // Without samples the control points have nothing to refer to, and their index is
            // expected to be 0.
            for (int i = 0; i < curve.GetNumberOfPoints(); ++i)
                EXPECT_EQ(curve.GetControlIndex(i), 0);
        }
    }
}

TEST(CurvedCut, ResampledArcKeepsUnitSpacingAndItsControlIndices) {
    const CurvedCut curve = MakeCurve(Arc(20, 5));
    const int samples = curve.GetNumberOfSamples();
    // A quarter circle of radius 20 is 31.4 long.
    EXPECT_NEAR(samples, 32, 1);
    // The loop stops before the last sample, so the spacing of the last interval is not checked.
    for (int i = 1; i < samples - 1; ++i) {
        const Vector2d step = curve.GetSample(i) - curve.GetSample(i - 1);
        EXPECT_NEAR(Norm(step), 1.0, 0.05) << i;
        EXPECT_NEAR(Norm(curve.GetSample(i)), 20.0, 0.25) << i;
    }
    EXPECT_EQ(curve.GetControlIndex(0), 0);
    EXPECT_EQ(curve.GetControlIndex(4), samples - 1);
    // The middle one of five control points lies halfway along the arc. With 32 samples that is
    // 15.5, so 15 and 16 both pass.
    EXPECT_NEAR(curve.GetControlIndex(2), (samples - 1) / 2.0, 1.0);
}

TEST(CurvedCut, AddingThePointThatClosesTheCurveChangesNothing) {
    CurvedCut curve;
    EXPECT_EQ(curve.AddPoint({1, 1}), 0);
    EXPECT_EQ(curve.AddPoint({5, 1}), 1);
    EXPECT_EQ(curve.GetNumberOfSamples(), 5);
    // The point equals the first one, so it is not added and the index of the last point comes
    // back. The next point, half a unit away from the first, does count as new.
    EXPECT_EQ(curve.AddPoint({1, 1}), 1);
    EXPECT_EQ(curve.GetNumberOfPoints(), 2);
    EXPECT_EQ(curve.AddPoint({1, 1.5}), 2);
    EXPECT_EQ(curve.GetNumberOfPoints(), 3);
    EXPECT_FALSE(curve.IsEmpty());
    EXPECT_TRUE(CurvedCut().IsEmpty());
}

TEST(CurvedCut, ProjectionOnAPolylineGivesTheNearestVertexAndASignedFraction) {
    std::vector<Vector2d> line;
    for (int i = 0; i <= 10; ++i)
        line.emplace_back(i, 0);
    const struct {
        Vector2d point;
        int index;
        double abscissa;
    } cases[] = {
        {{3.6, 2}, 4, -0.4}, {{3.4, -1}, 3, 0.4}, {{-2, 0}, 0, -2}, {{12.5, 1}, 10, 2.5}, {{7, 3}, 7, 0},
    };
    // The index is that of the nearest vertex and the abscissa the signed way from it along the
    // line: x = 3.6 is nearest to 4 and lies 0.4 before it. Before the start and past the end the
    // abscissa goes on growing, as with -2 and 2.5. The start value 99 shows up an output that was
    // not set.
    for (const auto& c : cases) {
        double abscissa = 99;
        EXPECT_EQ(Visualization::Core::ProjectOnPolyline(line, c.point, abscissa), c.index) << c.point.x;
        EXPECT_NEAR(abscissa, c.abscissa, 1e-12) << c.point.x;
    }
    double abscissa = 99;
    EXPECT_EQ(Visualization::Core::ProjectOnPolyline({{5, 5}}, {0, 0}, abscissa), 0);
    EXPECT_EQ(abscissa, 0.0);
    // A single point is enough for ProjectOnPolyline, but ProjectOnCurve refuses it.
    EXPECT_EQ(ErrorOf([&] { Visualization::Core::ProjectOnCurve({{5, 5}}, {0, 0}, abscissa); }),
              "Can not project on a curve that have less than 2 points");
    EXPECT_EQ(Visualization::Core::ProjectOnCurve(line, {3.6, 2}, abscissa), 4);

    const CurvedCut curve = MakeCurve({{0, 0}, {10, 0}});
    EXPECT_EQ(curve.ProjectPoint({3.6, 2}, abscissa), 4);
    EXPECT_NEAR(abscissa, -0.4, 0.01);
    EXPECT_EQ(curve.ProjectOnControlPoints({3.6, 2}, abscissa), 0);
    // The abscissa is a fraction of the interval, not a length: the control points are 10 apart,
    // so 3.6 becomes 0.36. Between samples about one unit apart the two nearly agree.
    EXPECT_NEAR(abscissa, 0.36, 1e-12);
    EXPECT_EQ(CurvedCut().ProjectPoint({1, 1}, abscissa), 0);
}

TEST(CurvedCut, PointsAtFractionalPositionsFollowTheCurveBeyondItsStart) {
    const CurvedCut curve = MakeCurve({{0, 0}, {10, 0}});
    const struct {
        double position;
        double x;
    } cases[] = {{2.25, 2.25}, {0, 0}, {-0.5, -0.5}, {-2, -2}, {9.5, 9.5}, {10, 10}, {14, 10}};
    // The two ends differ: before the start the first interval is prolonged, so -2 gives x = -2,
    // while past the end the position is held at the last sample, so 14 gives x = 10.
    for (const auto& c : cases) {
        const Vector2d point = curve.GetPointAt(c.position);
        EXPECT_NEAR(point.x, c.x, 0.02) << c.position;
        EXPECT_NEAR(point.y, 0.0, 1e-9) << c.position;
    }
    EXPECT_THROW(CurvedCut().GetPointAt(0), Visualization::CustomException);
}

TEST(CurvedCut, TangentsAndNormalsPointAlongAndRightOfTheDrawingDirection) {
    const CurvedCut curve = MakeCurve({{0, 0}, {10, 0}});
    for (int i : {0, 5, 10}) {
        EXPECT_TRUE(IsEqual(curve.GetTangent(i), Vector2d(1, 0))) << i;
        // The normal is the tangent turned clockwise by a right angle: (1, 0) becomes (0, -1).
        EXPECT_TRUE(IsEqual(curve.GetNormal(i), Vector2d(0, -1))) << i;
    }
    EXPECT_TRUE(IsEqual(curve.GetNormalAtPoint(1), Vector2d(0, -1)));
    EXPECT_TRUE(IsEqual(curve.GetTangentAtPoint(0), Vector2d(1, 0)));
    const std::string message = ErrorOf([&] { curve.GetTangent(11); });
    // rfind with position 0 looks at the start of the text alone, so this is a prefix test.
    EXPECT_EQ(message.rfind("Index out of range in ", 0), 0u) << message;
    EXPECT_NE(message.find("CurvedCut.cpp"), std::string::npos) << message;
    // The later calls must give exactly the same text, so the message may not contain the index or
    // anything else that differs between these calls.
    EXPECT_EQ(ErrorOf([&] { curve.GetNormal(-1); }), message);
    // A curve without two samples has no direction.
    EXPECT_EQ(ErrorOf([] { MakeCurve({{0, 0}, {0.3, 0}}).GetTangent(0); }), message);
    EXPECT_EQ(ErrorOf([] { MakeCurve({{0, 0}, {0.3, 0}}).GetNormalAt(0.5); }), message);
}

TEST(CurvedCut, NormalsBetweenSamplesAreInterpolatedAndUnit) {
    const CurvedCut curve = MakeCurve(Arc(20, 5));
    const int last = curve.GetNumberOfSamples() - 1;
    for (double position : {0.0, 3.5, 10.25, 20.75, static_cast<double>(last), last + 5.0}) {
        const Vector2d normal = curve.GetNormalAt(position);
        EXPECT_NEAR(Norm(normal), 1.0, 1e-12) << position;
        // Counter-clockwise round the origin: the normals point away from it.
        const Vector2d point = curve.GetPointAt(position);
        // The cosine between normal and radius must exceed 0.99, which allows about 8 degrees of
        // deviation.
        EXPECT_GT(Dot(normal, point), 0.99 * Norm(point)) << position;
    }
    EXPECT_TRUE(IsEqual(curve.GetNormalAt(last + 5.0), curve.GetNormal(last)));
    // Before the start the turn of the first interval goes on.
    const Vector2d before = curve.GetNormalAt(-3.0);
    EXPECT_NEAR(Norm(before), 1.0, 1e-12);
    // At radius 20 a unit step turns the normal by 0.05 radians, so three steps back give about
    // 0.15 and a cosine near 0.989. The normal of sample 1 is one step further away, which makes
    // its product smaller.
    EXPECT_GT(Dot(before, curve.GetNormal(0)), 0.95);
    EXPECT_LT(Dot(before, curve.GetNormal(1)), Dot(before, curve.GetNormal(0)));
    EXPECT_TRUE(IsEqual(curve.GetNormalAt(7.0), curve.GetNormal(7)));
}

TEST(CurvedCut, OffsetShiftsTheSamplesAlongTheirNormalsAndKeepsTheControlPoints) {
    CurvedCut curve = MakeCurve({{0, 0}, {10, 0}});
    curve.Offset(2);
    ASSERT_EQ(curve.GetNumberOfSamples(), 11);
    // The normal of this line is (0, -1), so an offset of 2 moves the samples to y = -2.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(curve.GetSample(i).x, i, 0.01);
        EXPECT_NEAR(curve.GetSample(i).y, -2, 1e-9);
    }
    EXPECT_TRUE(IsEqual(curve.GetPoint(1), Vector2d(10, 0)));
    EXPECT_EQ(curve.GetControlIndex(1), 10);

    // Outwards an arc grows: radius 20 to 30.
    CurvedCut arc = MakeCurve(Arc(20, 5));
    const int before = arc.GetNumberOfSamples();
    arc.Offset(10);
    // The longer arc is resampled to unit spacing and not just shifted: from radius 20 to 30 the
    // length, and with it the count, grows by about half.
    EXPECT_NEAR(arc.GetNumberOfSamples(), before * 1.5, 4);
    EXPECT_NEAR(Norm(arc.GetSample(arc.GetNumberOfSamples() / 2)), 30.0, 0.2);

    CurvedCut empty;
    empty.Offset(3);
    EXPECT_EQ(empty.GetNumberOfSamples(), 0);
}

TEST(CurvedCut, CopiesShareTheCurveAndClonesAreIndependent) {
    CurvedCut curve = MakeCurve({{0, 0}, {10, 0}});
    CurvedCut shared = curve;
    const CurvedCut clone = curve.Clone();
    // The equality operator tells whether two objects share one curve, while Equals compares
    // contents: the clone fails the first and passes the second.
    EXPECT_TRUE(shared == curve);
    EXPECT_FALSE(clone == curve);
    EXPECT_TRUE(clone.Equals(curve));
    // The change is made through the copy and seen in the original, whose length is now 4, hence 5
    // samples. The clone keeps its 11.
    shared.SetPoint(1, {4, 0});
    EXPECT_EQ(curve.GetNumberOfSamples(), 5);
    EXPECT_EQ(clone.GetNumberOfSamples(), 11);
    EXPECT_FALSE(clone.Equals(curve));
    // Both indices are one past the end: the curve has 2 control points and 5 samples.
    EXPECT_THROW(curve.SetPoint(2, {0, 0}), Visualization::VisuOutOfBoundException);
    EXPECT_THROW(curve.GetSample(5), Visualization::VisuOutOfBoundException);
    // Same control points and samples, control indices compared too.
    EXPECT_TRUE(MakeCurve({{0, 0}, {4, 0}}).Equals(curve));
}

TEST(CurvedCutToVtk, KeepsItsPointsUntilTheNextCurveWhateverHeightIsAsked) {
    CurvedCutToVtk converter;
    EXPECT_EQ(converter.GetSamplePoints(1)->GetNumberOfPoints(), 0);
    converter.SetCurvedCut(MakeCurve({{0, 0}, {4, 0}}));
    // This first request fills the cache with z = 5, which is why asking for height 7 below still
    // gives 5. Control points have a cache of their own, filled later with 8.
    vtkPoints* points = converter.GetSamplePoints(5);
    ASSERT_EQ(points->GetNumberOfPoints(), 5);
    EXPECT_EQ(points->GetPoint(3)[2], 5.0);
    EXPECT_NEAR(points->GetPoint(3)[0], 3.0, 0.1);
    EXPECT_EQ(converter.GetSamplePoints(7)->GetPoint(3)[2], 5.0);
    EXPECT_EQ(converter.GetControlPoints(8)->GetNumberOfPoints(), 2);
    EXPECT_EQ(converter.GetControlPoints(9)->GetPoint(1)[2], 8.0);

    // A copy shares the caches; the same objects are refilled.
    CurvedCutToVtk copy = converter;
    copy.SetCurvedCut(MakeCurve({{0, 0}, {0, 2}}));
    // This call has to come before the checks on the points: it refills the shared object from the
    // new curve, now with z = 7. The pointer taken earlier stays valid because the object itself
    // is kept.
    EXPECT_EQ(converter.GetSamplePoints(7), points);
    ASSERT_EQ(points->GetNumberOfPoints(), 3);
    EXPECT_EQ(points->GetPoint(2)[2], 7.0);
    EXPECT_NEAR(points->GetPoint(2)[1], 2.0, 1e-12);
    EXPECT_EQ(converter.GetControlPoints(1)->GetPoint(1)[2], 1.0);
}

TEST(CurvedCutToVtk, NormalsAreOneTupleOfThreePerSample) {
    const auto empty = CurvedCutToVtk::BuildSampleNormals(CurvedCut());
    EXPECT_EQ(empty->GetNumberOfComponents(), 3);
    EXPECT_EQ(empty->GetNumberOfTuples(), 0);

    // The line runs along +Y, so the normal to its right is (1, 0); a length of 3 gives 4 samples.
    CurvedCutToVtk converter(MakeCurve({{0, 0}, {0, 3}}));
    vtkDoubleArray* normals = converter.GetSampleNormals();
    ASSERT_EQ(normals->GetNumberOfTuples(), 4);
    for (vtkIdType i = 0; i < 4; ++i) {
        EXPECT_NEAR(normals->GetComponent(i, 0), 1.0, 1e-12);
        EXPECT_NEAR(normals->GetComponent(i, 1), 0.0, 1e-12);
        EXPECT_EQ(normals->GetComponent(i, 2), 0.0);
    }
    // The static builder takes its height directly, so the -1 applies whatever the converter has
    // cached.
    const auto points = CurvedCutToVtk::BuildControlPoints(converter.GetCurvedCut(), -1);
    ASSERT_EQ(points->GetNumberOfPoints(), 2);
    EXPECT_EQ(points->GetPoint(1)[1], 3.0);
    EXPECT_EQ(points->GetPoint(1)[2], -1.0);
}

} // namespace
