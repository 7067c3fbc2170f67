/*
 * Drives CurvedSurface through its setters and checks three things: the base curve it is given,
 * the offset curve derived from that, and the signals sent on the way. A test usually arranges the
 * surface first and connects a SurfaceRecorder afterwards, so the recorded list holds just the
 * signals of the steps that follow. Positions along a curve are sample indices: a curve 10 long
 * has 11 samples, 0 to 10. Later tests map indices between the two curves, derive an offset from a
 * point and flatten points into curve coordinates. The last one covers the shared handle
 * CurvedSurfaceRef.
 */
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"

#include "SignalRecorder.h"

#include <vtkTransform.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CurvedSurfaceRef;
using Visualization::Entities::Color;

// Turns five different signals into words in one list, so that the order between signals of
// different kinds can be compared and not just their number.
class SurfaceRecorder : public SignalRecorder<std::string> {
public:
    // The connections point at this recorder. The tests declare it after the surface, so it is
    // destroyed first, while the surface still exists.
    explicit SurfaceRecorder(CurvedSurface& surface) {
        surface.OffsetChanged.Connect(this, &SurfaceRecorder::OnOffset);
        surface.ColorChanged.Connect(this, &SurfaceRecorder::OnColor);
        surface.ExtentChanged.Connect(this, &SurfaceRecorder::OnExtent);
        surface.ElevationChanged.Connect(this, &SurfaceRecorder::OnElevation);
        surface.CurveChanged.Connect(this, &SurfaceRecorder::OnCurve);
    }
    void OnOffset() { Record("offset"); }
    // The list of names has no room for the argument, so the colour is kept beside it for tests
    // that check the value sent.
    void OnColor(Color color) {
        Record("color");
        colors.push_back(color);
    }
    void OnExtent() { Record("extent"); }
    void OnElevation() { Record("elevation"); }
    void OnCurve() { Record("curve"); }

    std::vector<Color> colors;
};

// TransformPoint works on plain arrays of three doubles, so the point is copied in and out. The
// translation of the transform is applied too, as for a position and not a direction.
Vector3d Apply(vtkTransform* transform, const Vector3d& p) {
    double in[3] = {p.x, p.y, p.z};
    double out[3];
    transform->TransformPoint(in, out);
    return Vector3d(out[0], out[1], out[2]);
}

// Validity depends on the number of control points: a curve 0.3 long is valid though it is too
// short for samples. The direction cases fit a strict comparison of the first and last x: from 0
// to 0 is not left to right, from 0 to 1 is, and the middle point at x = 5 has no say. With fewer
// than two points the answer is true.
TEST(CurvedSurface, ValidWithTwoControlPointsEvenWithoutSamples) {
    const struct {
        std::vector<Vector2d> points;
        bool valid, leftToRight;
    } cases[] = {
        {{}, false, true},
        {{{5, 5}}, false, true},
        {{{0, 0}, {0.3, 0}}, true, true},
        {{{10, 0}, {0, 0}}, true, false},
        {{{0, 0}, {5, 5}, {0, 9}}, true, false},
        {{{0, 0}, {5, 5}, {1, 9}}, true, true},
    };
    for (const auto& c : cases) {
        CurvedSurface surface;
        surface.SetCurvedCut(MakeCurve(c.points));
        EXPECT_EQ(surface.IsValid(), c.valid) << c.points.size();
        EXPECT_EQ(surface.IsLeftToRight(), c.leftToRight) << c.points.size();
    }
}

// The curve runs towards +x, so its right side is -y and an offset of 2 lands at y = -2. The base
// curve must stay at y = 0.
TEST(CurvedSurface, OffsetCurveLiesRightOfTheBaseCurve) {
    CurvedSurface surface;
    surface.SetCurvedCut(MakeCurve({{0, 0}, {10, 0}}));
    SurfaceRecorder recorder(surface);
    surface.SetOffset(2);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"offset"});
    EXPECT_EQ(surface.GetOffset(), 2.0);
    const CurvedCut& offset = surface.GetOffsetCurve();
    ASSERT_EQ(offset.GetNumberOfSamples(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(offset.GetSample(i).y, -2.0, 1e-9) << i;
        // The offset curve is sampled along its own length, so x is compared more loosely than y.
        EXPECT_NEAR(offset.GetSample(i).x, surface.GetBaseCurve().GetSample(i).x, 0.01) << i;
        EXPECT_EQ(surface.GetBaseCurve().GetSample(i).y, 0.0) << i;
    }
    // The elevation becomes z for points of both curves. Index 10 is the last sample; 11 is one
    // past it and throws instead of being clamped.
    surface.SetElevation(4);
    EXPECT_TRUE(IsNear(surface.GetPoint3D(10), Vector3d(10, -2, 4)));
    EXPECT_TRUE(IsNear(surface.GetBasePoint3D(10), Vector3d(10, 0, 4)));
    EXPECT_THROW(surface.GetPoint3D(11), Visualization::VisuOutOfBoundException);
}

// The extent starts at 0, so of the three calls only the step to 40 is announced. Setting the
// elevation to 0 twice gives two signals. A blue of 0.00005 still counts as the initial black,
// which shows that colours are compared with a tolerance.
TEST(CurvedSurface, ExtentAndColourAnnounceOnlyChangesAndElevationEveryCall) {
    CurvedSurface surface;
    SurfaceRecorder recorder(surface);
    surface.SetExtent(0);
    surface.SetExtent(40);
    surface.SetExtent(40);
    surface.SetElevation(0);
    surface.SetElevation(0);
    surface.SetColor(Color(0, 0, 0.00005));
    surface.SetColor(Color(0, 0, 1));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"extent", "elevation", "elevation", "color"}));
    ASSERT_EQ(recorder.colors.size(), 1u);
    EXPECT_EQ(recorder.colors[0], Color(0, 0, 1));
    EXPECT_EQ(surface.GetExtent(), 40);
}

// The offset is set before there is a curve and must still be applied once one arrives. Setting
// the curve then announces the offset before the curve.
TEST(CurvedSurface, TakesItsOwnCopyOfACurveAndRebuildsTheOffsetCurve) {
    CurvedSurface surface;
    surface.SetOffset(-1);
    SurfaceRecorder recorder(surface);
    CurvedCut curve = MakeCurve({{0, 0}, {0, 6}});
    surface.SetCurvedCut(curve);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"offset", "curve"}));
    // Lengthening the caller's curve from 6 to 20 must not reach the surface, which keeps the 7
    // samples of the length 6.
    curve.SetPoint(1, {0, 20});
    EXPECT_EQ(surface.GetBaseCurve().GetNumberOfSamples(), 7);
    EXPECT_FALSE(surface.GetCurvedCut() == curve);
    // In the copy test below, == is false even for curves that Equals accepts, so here it shows
    // that both getters give the same curve and not just a similar one.
    EXPECT_TRUE(surface.GetCurvedCut() == surface.GetBaseCurve());
    EXPECT_FALSE(surface.GetOffsetCurve() == surface.GetBaseCurve());
    // Upwards the normal points to +x; an offset of -1 lies at x = -1.
    EXPECT_NEAR(surface.GetOffsetCurve().GetSample(3).x, -1.0, 1e-9);
}

// The x and y of the vector move both curves, and z is added to the elevation: 0 + 5 = 5. The
// offset itself stays 2, so the offset curve ends up at y = 3 - 2 = 1. The recorded signals are
// those of setting a curve; the elevation has no entry of its own.
TEST(CurvedSurface, TranslationMovesCurvesAndElevationTogether) {
    CurvedSurface surface;
    surface.SetCurvedCut(MakeCurve({{0, 0}, {10, 0}}));
    surface.SetOffset(2);
    SurfaceRecorder recorder(surface);
    surface.Translate(Vector3d(1, 3, 5));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"offset", "curve"}));
    EXPECT_TRUE(IsEqual(surface.GetBaseCurve().GetPoint(0), Vector2d(1, 3)));
    EXPECT_TRUE(IsEqual(surface.GetBaseCurve().GetPoint(1), Vector2d(11, 3)));
    EXPECT_NEAR(surface.GetOffsetCurve().GetSample(0).y, 1.0, 1e-9);
    EXPECT_EQ(surface.GetElevation(), 5.0);
}

// The values of the source all differ from those of a new surface. This matters for colour and
// extent, which are announced only on a change and would otherwise be missing from the expected
// list.
TEST(CurvedSurface, CopyAndResetGoThroughTheSetters) {
    CurvedSurface source;
    source.SetCurvedCut(MakeCurve({{0, 0}, {10, 0}}));
    source.SetOffset(1.5);
    source.SetColor(Color(1, 0, 0));
    source.SetExtent(30);
    source.SetElevation(-4);
    CurvedSurface target;
    SurfaceRecorder recorder(target);
    // Copying a surface onto itself returns without a single signal.
    target.Copy(target);
    EXPECT_TRUE(recorder.events.empty());
    // The first "offset", "curve" pair comes from setting the curve; the second "offset" comes
    // from setting the offset value afterwards.
    target.Copy(source);
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"offset", "curve", "offset", "color", "extent", "elevation"}));
    EXPECT_TRUE(target.GetBaseCurve().Equals(source.GetBaseCurve()));
    EXPECT_FALSE(target.GetBaseCurve() == source.GetBaseCurve());
    EXPECT_TRUE(target.GetOffsetCurve().Equals(source.GetOffsetCurve()));
    EXPECT_EQ(target.GetOffset(), 1.5);
    EXPECT_EQ(target.GetElevation(), -4.0);
    target.Reset();
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"offset", "curve", "offset", "color", "extent", "elevation"}));
    EXPECT_FALSE(target.IsValid());
    EXPECT_EQ(target.GetOffset(), 0.0);
    EXPECT_EQ(target.GetExtent(), 0);
    EXPECT_EQ(target.GetColor(), Color(0, 0, 0));
}

TEST(CurvedSurface, IndicesMapBetweenCurvesByProportion) {
    // Outwards of a circle the offset curve is longer: a quarter circle 10 long, moved out a little more
    // than its radius, comes out 20 long.
    CurvedSurface arc;
    std::vector<Vector2d> points;
    // A quarter circle is radius * pi / 2 long, so 20 / pi gives a length of 10 and therefore 11
    // samples.
    const double radius = 20.0 / 3.141592653589793;
    for (int i = 0; i <= 6; ++i) {
        // Seven control points run from 0 to 90 degrees, counterclockwise. The right side of that
        // direction faces away from the centre, so a positive offset enlarges the arc.
        const double angle = 1.5707963267948966 * i / 6;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    arc.SetCurvedCut(MakeCurve(points));
    arc.SetOffset(1.15 * radius);
    ASSERT_EQ(arc.GetBaseCurve().GetNumberOfSamples(), 11);
    ASSERT_EQ(arc.GetOffsetCurve().GetNumberOfSamples(), 21);
    // The index is clamped to its curve, scaled by the ratio of the last indices, 10 and 20, and
    // rounded with halves going up. Base 5 gives 5 * 20 / 10 = 10; offset 5 gives 5 * 10 / 20 =
    // 2.5, so 3. An index of 30 ends at the last sample and -4 at 0.
    const struct {
        int index, offsetIndex, baseIndex;
    } cases[] = {{5, 10, 3}, {30, 20, 10}, {-4, 0, 0}, {1, 2, 1}, {10, 20, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(arc.BaseToOffsetIndex(c.index), c.offsetIndex) << c.index;
        EXPECT_EQ(arc.OffsetToBaseIndex(c.index), c.baseIndex) << c.index;
    }
    EXPECT_EQ(arc.ClampBaseIndex(30), 10);
    EXPECT_EQ(arc.ClampOffsetIndex(30), 20);
    EXPECT_EQ(arc.ClampOffsetIndex(-3), 0);
    // Curves without samples map and clamp to 0.
    CurvedSurface empty;
    EXPECT_EQ(empty.BaseToOffsetIndex(3), 0);
    EXPECT_EQ(empty.ClampBaseIndex(3), 0);
}

// Points right of the curve give a positive offset, points left of it a negative one. (-2, -1) is
// measured against the extended first interval, which gives 1 and not the distance to the start
// point. (14, 2) is measured from (10, 0), which gives sqrt(16 + 4), negative because it lies on
// the left.
TEST(CurvedSurface, OffsetThroughAPointIsSignedByTheSideOfTheNormal) {
    CurvedSurface surface;
    surface.SetCurvedCut(MakeCurve({{0, 0}, {10, 0}}));
    // Beyond the end the distance is taken from the last sample; before the start the first interval
    // extends the curve.
    const struct {
        double x, y, offset;
    } cases[] = {{5, -3, 3}, {5, 3, -3}, {5, 0, 0}, {-2, -1, 1}, {14, 2, -std::sqrt(20.0)}};
    // All cases share one surface, so the results also show that the offset left by the case
    // before does not enter the next one.
    for (const auto& c : cases) {
        surface.SetOffsetFromPoint(c.x, c.y);
        EXPECT_NEAR(surface.GetOffset(), c.offset, 1e-9) << c.x << ", " << c.y;
    }
    CurvedSurface invalid;
    EXPECT_THROW(invalid.SetOffsetFromPoint(1, 1), Visualization::CustomException);
}

// Flattened coordinates are the sample index, the height above the elevation and the distance
// along the normal. With elevation 2, a point at height 7 gets y = 7 - 2 = 5, and one at height 3
// gets y = 1.
TEST(CurvedSurface, FlatteningTakesCurvePointsToTheirColumnAndHeight) {
    CurvedSurface surface;
    surface.SetCurvedCut(MakeCurve({{0, 0}, {0, 10}}));
    surface.SetOffset(1);
    surface.SetElevation(2);
    const CurvedCut& offset = surface.GetOffsetCurve();
    // First, inner and last sample: the ends have a neighbour on one side only.
    for (int k : {0, 4, 10}) {
        const Vector2d sample = offset.GetSample(k);
        const Vector2d normal = offset.GetNormal(k);
        const Vector3d onCurve(sample, 7);
        auto transform = surface.GetFlatteningTransform(onCurve);
        const Vector3d flat = Apply(transform, onCurve);
        EXPECT_NEAR(flat.x, k, 1e-9) << k;
        EXPECT_NEAR(flat.y, 5, 1e-9) << k;
        EXPECT_NEAR(flat.z, 0, 1e-9) << k;
        // Off the curve along its normal: the distance becomes the third coordinate.
        const Vector3d beside(sample + 0.25 * normal, 3);
        // The transform is requested again for this point, since it is made for the position
        // passed in.
        const Vector3d flatBeside = Apply(surface.GetFlatteningTransform(beside), beside);
        EXPECT_NEAR(flatBeside.x, k, 1e-9) << k;
        EXPECT_NEAR(flatBeside.y, 1, 1e-9) << k;
        EXPECT_NEAR(flatBeside.z, 0.25, 1e-9) << k;
    }
    EXPECT_THROW(CurvedSurface().GetFlatteningTransform(Vector3d()), Visualization::CustomException);
}

// A default reference comes with a surface of its own. Equality asks whether two references share
// one surface: two fresh ones are unequal although their surfaces hold the same values.
TEST(CurvedSurfaceRef, CopiesShareOneSurface) {
    CurvedSurfaceRef first;
    CurvedSurfaceRef second(first);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, CurvedSurfaceRef());
    second->SetExtent(12);
    EXPECT_EQ(first.Get().GetExtent(), 12);
}

} // namespace
