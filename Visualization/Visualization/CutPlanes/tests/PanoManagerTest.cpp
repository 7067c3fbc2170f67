#include "CutPlaneTestSupport.h"

#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/Documents/ContextVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CutPlaneTestSupport;

constexpr double Pi = 3.14159265358979323846;
const CutPlanesManagerBase::Extent Volume{{0, 300, 0, 300, 0, 200}};

// A panoramic manager over a 300 x 300 x 200 volume with a straight curve of 101 samples along +x at
// y 150, drawn at slice 100 (without preferences the surface spans the whole height).
class PanoManager : public testing::Test {
protected:
    // The cache and the objects are handed over before the curve, so that what it sets off is
    // recorded. SetCurve asks for no resample object, so objects.calls is still empty when a test
    // begins.
    PanoManager() {
        manager.SetCurveCache(&cache);
        manager.SetCutToolObjects(&objects);
        manager.SetVolumeExtent(Volume);
        manager.SetCurve(Curve({{100, 150}, {200, 150}}), 100.0, CutToolType::e_Arch);
    }

    // Declared before the manager, which is given their addresses. Members are destroyed in
    // reverse order, so both outlive it.
    RecordingCurveCache cache;
    RecordingCutToolObjects objects;
    CutPlanesPanoManager manager;
};

TEST_F(PanoManager, ACurveGivesTheSurfaceTheCrossSectionAndTheRange) {
    ASSERT_TRUE(manager.HasCurve());
    // The curve is 100 voxels long and sampled once per voxel with both ends, which gives 101
    // samples. The cross-section starts at the middle one, index 50, at x 150.
    EXPECT_EQ(manager.GetSampleCount(), 101);
    EXPECT_EQ(manager.GetCrossSectionIndex(), 50);
    EXPECT_EQ(manager.GetRangeMin(), 0.0);
    EXPECT_EQ(manager.GetRangeMax(), 200.0);
    ExpectNear(manager.GetCrossSectionCentre(), Vector3d(150, 150, 100), 1e-9);
    ExpectNear(manager.GetCrossSectionAxis(), Vector3d(0, -1, 0), 1e-9);
    std::array<double, 3> point{};
    EXPECT_TRUE(manager.GetViewPoint(PipelineType::PL_PATH, point));
    EXPECT_EQ(point, (std::array<double, 3>{{150, 150, 100}}));
    EXPECT_FALSE(manager.GetViewPoint(PipelineType::PL_Z, point));
    // The cache notes the number of control points of a curve, here 2, not its samples.
    EXPECT_EQ(cache.curves.back(), 2);
    EXPECT_GT(cache.clears, 0);
    double minimum = 0.0, maximum = 0.0;
    manager.GetPlaneRange(1, minimum, maximum);
    // Plane 1 is the cross-section and moves in sample indices, so its maximum is the last sample,
    // 100, and not a length in the volume.
    EXPECT_EQ(maximum, 100.0);
    // Id 0 stands for the curved surface, which has no flat plane to return.
    EXPECT_EQ(manager.GetPlane(0), nullptr);
}

TEST_F(PanoManager, TheOffsetStaysWithinHalfTheCrossSection) {
    ASSERT_TRUE(manager.SetCrossSectionWidth(60.0));
    struct Case {
        double requested;
        int expected;
    };
    // The width of 60 allows -30 to 30. Values are rounded first, halves away from zero: 31.7
    // becomes 32 and is cut to 30, and -0.5 becomes -1.
    for (const Case& c : {Case{31.7, 30}, Case{-0.5, -1}, Case{0.5, 1}, Case{-45.0, -30}, Case{12.49, 12}}) {
        manager.SetOffset(c.requested);
        EXPECT_EQ(manager.GetOffset(), c.expected) << c.requested;
        // The spacing and the number passed in add nothing here, unlike for the planes of the
        // orthogonal manager.
        EXPECT_EQ(manager.GetPlanePositionAt(0, 2.0, 3), c.expected) << "the surface has one offset";
    }
    EXPECT_FALSE(manager.SetOffset(std::numeric_limits<double>::quiet_NaN()));
    // The last case of the table left 12, and the refused NaN does not disturb it.
    EXPECT_EQ(manager.GetOffset(), 12);
    // Narrowing the cross-section pulls the offset in.
    manager.SetOffset(15.0);
    ASSERT_TRUE(manager.SetCrossSectionWidth(20.0));
    // Half of the new width of 20 is 10, so the offset of 15 no longer fits.
    EXPECT_EQ(manager.GetOffset(), 10);
}

TEST_F(PanoManager, TheCrossSectionIsNeitherNarrowerThanTenNorWiderThanTheVolume) {
    struct Case {
        double requested;
        double expected;
    };
    // The upper limit is the diagonal of the 300 by 300 base, about 424.3. A width out of bounds
    // is brought to the limit and the call still succeeds.
    for (const Case& c : {Case{4.0, 10.0}, Case{5000.0, std::sqrt(2.0) * 300.0}, Case{33.0, 33.0}}) {
        ASSERT_TRUE(manager.SetCrossSectionWidth(c.requested));
        EXPECT_NEAR(manager.GetCrossSectionWidth(), c.expected, 1e-9) << c.requested;
    }
}

TEST_F(PanoManager, TheCrossSectionIsAtLeastTheMinimumHeightOrAQuarterOfTheVolume) {
    // 0.1 mm slices: 30 mm is 300 slices, more than the volume's 200: a quarter of it, 50.
    {
        const SpacingScope spacing(1.0, 1.0, 0.1);
        ASSERT_TRUE(manager.PlaceCrossSection(50, 0.0, 100.0, 40.0, 20.0));
        EXPECT_EQ(manager.GetCrossSectionHeight(), 50.0);
    }
    // 1 mm slices: 30 slices.
    const SpacingScope spacing(1.0, 1.0, 1.0);
    ASSERT_TRUE(manager.PlaceCrossSection(50, 0.0, 100.0, 40.0, 20.0));
    EXPECT_EQ(manager.GetCrossSectionHeight(), 30.0);
    // A height above the minimum is taken as asked.
    ASSERT_TRUE(manager.PlaceCrossSection(50, 0.0, 100.0, 40.0, 70.0));
    EXPECT_EQ(manager.GetCrossSectionHeight(), 70.0);
    EXPECT_FALSE(manager.PlaceCrossSection(101, 0.0, 100.0, 40.0, 70.0)) << "beyond the samples";
    EXPECT_FALSE(manager.PlaceCrossSection(5, 0.0, 200.5, 40.0, 70.0)) << "centred above the volume";
    // A refused placement changes nothing: the index 5 of the last call was valid, but its centre
    // at 200.5 was not, so the index stays 50.
    EXPECT_EQ(manager.GetCrossSectionIndex(), 50);
}

TEST_F(PanoManager, TiltsChangeOnlyBeyondATenThousandthAndStayWithinAQuarterTurn) {
    SignalLog log;
    log.Watch(manager.TiltChanged, "TiltChanged");
    manager.StoreTilt(0.0);
    // Half of a ten-thousandth away from the stored 0, too little to be stored or signalled.
    manager.StoreTilt(0.00005);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(manager.GetTilt(), 0.0);
    ASSERT_TRUE(manager.SetTilt(0.5));
    // ChangeTilt adds to the tilt there is: 0.5 + 1.0 = 1.5 goes beyond the limit and is cut to Pi
    // / 4, about 0.785 or 45 degrees.
    manager.ChangeTilt(1.0);
    EXPECT_DOUBLE_EQ(manager.GetTilt(), Pi / 4.0);
    EXPECT_EQ(log.Take().size(), 2u);
    // The tilted cross-section turns about its horizontal axis.
    const auto& plane = manager.GetCrossSectionPlane();
    // The plane's upright axis leans away from z by the tilt, while the check below shows it still
    // square on the horizontal one.
    EXPECT_NEAR(Dot(plane.GetAxis2(), Vector3d(0, 0, 1)), std::cos(Pi / 4), 1e-9);
    EXPECT_NEAR(Dot(plane.GetAxis2(), plane.GetAxis1()), 0.0, 1e-9);
    double tilt = 2.0;
    // ClampTilt changes its argument in place and returns whether it had to: 2.0 is cut, -0.1
    // already fits.
    EXPECT_TRUE(CutPlanesPanoManager::ClampTilt(tilt));
    EXPECT_DOUBLE_EQ(tilt, Pi / 4);
    tilt = -0.1;
    EXPECT_FALSE(CutPlanesPanoManager::ClampTilt(tilt));
}

TEST_F(PanoManager, TheCrossSectionIndexStaysOnTheCurve) {
    struct Case {
        int requested;
        int expected;
    };
    // An index off the curve goes to the nearest end, 0 or 100, and the call still returns true.
    for (const Case& c : {Case{-5, 0}, Case{104, 100}, Case{37, 37}}) {
        EXPECT_TRUE(manager.SetCrossSectionIndex(c.requested));
        EXPECT_EQ(manager.GetCrossSectionIndex(), c.expected) << c.requested;
    }
    // The direction agrees with the cross-section's normal, which runs along the curve, so the
    // index goes up from 37 to 38.
    EXPECT_TRUE(manager.StepPlane(1, Vector3d(1, 0, 0)));
    EXPECT_EQ(manager.GetCrossSectionIndex(), 38);
    CutPlanesPanoManager empty;
    empty.SetVolumeExtent(Volume);
    // With no samples there is nothing to limit the index to, so the call fails. The range then
    // falls back to the height of the volume.
    EXPECT_FALSE(empty.SetCrossSectionIndex(3));
    EXPECT_FALSE(empty.HasCurve());
    EXPECT_EQ(empty.GetRangeMin(), 0.0);
    EXPECT_EQ(empty.GetRangeMax(), 200.0);
}

TEST_F(PanoManager, TheAxialPlaneRangesOverTheVolumeTheSurfaceOverItsSpan) {
    // From here on two ranges differ: the axial plane still reports the whole volume, while the
    // surface spans only 60 to 140.
    ASSERT_TRUE(manager.SetRange(60.0, 140.0));
    double minimum = 0.0, maximum = 0.0;
    manager.GetPlaneRange(2, minimum, maximum);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 200.0);
    EXPECT_EQ(manager.GetRangeMin(), 60.0);
    EXPECT_EQ(manager.GetRangeMax(), 140.0);
    EXPECT_EQ(manager.GetCurvedSurface().GetElevation(), 60.0);
    // The surface is stored as a start and a length, so 60 to 140 becomes an elevation of 60 and
    // an extent of 140 - 60 = 80.
    EXPECT_EQ(manager.GetCurvedSurface().GetExtent(), 80);
    EXPECT_EQ(manager.GetCropBox().GetPoints()[5].z, 140.0);
    manager.SetAxialPosition(500);
    // Although the axial plane reports 0 to 200, a position set on it is limited to the surface:
    // 500 becomes 140.
    EXPECT_EQ(manager.GetAxialPosition(), 140);
    // A height below the surface is raised to its lower edge.
    EXPECT_EQ(manager.TakeHeight(20.0), 60.0);
    // A range upside down or without a finite end is refused whole, and the old one stays.
    EXPECT_FALSE(manager.SetRange(100.0, 90.0));
    EXPECT_FALSE(manager.SetRange(0.0, std::numeric_limits<double>::infinity()));
    EXPECT_EQ(manager.GetRangeMax(), 140.0);
}

TEST_F(PanoManager, ACurveDrawnRightToLeftLooksTheOtherWay) {
    ExpectNear(manager.GetPlaneNormal(0), Vector3d(0, 1, 0));
    ExpectNear(manager.GetPlaneNormal(1), Vector3d(1, 0, 0));
    // The same two points in the other order: the normals of the surface and of the cross-section
    // both turn round.
    ASSERT_TRUE(manager.SetCurve(Curve({{200, 150}, {100, 150}}), 100.0, CutToolType::e_Arch));
    ExpectNear(manager.GetPlaneNormal(0), Vector3d(0, -1, 0));
    ExpectNear(manager.GetPlaneNormal(1), Vector3d(-1, 0, 0));
    SignalLog log;
    log.Watch(manager.DirectionChanged, "DirectionChanged");
    // The curve ran from x 200 to 100. With its end at 250 it runs towards +x again, and that
    // reversal is signalled once.
    EXPECT_TRUE(manager.MoveControlPoint(1, {250, 150}));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"DirectionChanged"}));
}

TEST_F(PanoManager, AMovedControlPointKeepsTheCrossSectionAtItsPlaceAlongTheCurve) {
    ASSERT_EQ(manager.GetCrossSectionIndex(), 50);
    // The curve grows from 100 to 200 voxels. The cross-section was halfway, 50 of 100, and stays
    // halfway at 100 of 201 samples, so it is the share of the length that is kept and not the
    // index.
    EXPECT_TRUE(manager.MoveControlPoint(1, {300, 150}));
    EXPECT_EQ(manager.GetSampleCount(), 201);
    EXPECT_EQ(manager.GetCrossSectionIndex(), 100);
    struct Case {
        const char* name;
        int index;
        Vector2d point;
    };
    // The curve now runs from x 100 to 300. The first case would put point 1 only 0.5 from point
    // 0, and the second names a third point where there are two.
    const Case refused[] = {
        {"within a voxel of its neighbour", 1, {100.5, 150}},
        {"an index beyond the control points", 2, {50, 50}},
        {"no number", 0, {std::numeric_limits<double>::quiet_NaN(), 10}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(manager.MoveControlPoint(c.index, c.point)) << c.name;
        // The sample count shows that the refused move did not redraw the curve.
        EXPECT_EQ(manager.GetSampleCount(), 201) << c.name;
    }
    // A point outside the volume is drawn to its edge.
    EXPECT_TRUE(manager.MoveControlPoint(0, {-50, 150}));
    EXPECT_EQ(manager.GetCurvedSurface().GetBaseCurve().GetPoint(0).x, 0.0);
}

TEST_F(PanoManager, ATranslationIsShortenedToKeepTheCurveInside) {
    // Each axis is shortened by itself. The end at x 200 has 100 left to the edge, so 500 becomes
    // 100 and the length is kept, while the -20 in y fits and is applied in full.
    EXPECT_TRUE(manager.TranslateCurve({500, -20}));
    const auto& curve = manager.GetCurvedSurface().GetBaseCurve();
    EXPECT_EQ(curve.GetPoint(0).x, 200.0);
    EXPECT_EQ(curve.GetPoint(1).x, 300.0);
    EXPECT_EQ(curve.GetPoint(1).y, 130.0);
}

// A mode of creating switches the tool kind and keeps the curve there is: it goes when a new one is
// drawn. It had cleared the arch before any new one was drawn.
TEST_F(PanoManager, ModesSwitchTheToolKindAndCreatingKeepsTheCurve) {
    SignalLog log;
    log.Watch(manager.CurveCleared, "CurveCleared");
    EXPECT_TRUE(manager.SetEditMode(1, ObjectType::e_Resample_TemporalBone));
    EXPECT_EQ(manager.GetToolKind(), CutToolType::e_TemporalBone);
    EXPECT_TRUE(manager.HasCurve());
    EXPECT_TRUE(log.Take().empty());
    // No kind is passed: the one chosen by SetEditMode decides which resample object is asked for.
    // The true at the end requests that object.
    ASSERT_TRUE(manager.SetCurveOfCurrentKind(Curve({{100, 150}, {200, 150}}), 100.0, true));
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"resample(temporal bone)"}));
    EXPECT_TRUE(manager.SetEditMode(2, ObjectType::e_Resample_Arch));
    EXPECT_EQ(manager.GetToolKind(), CutToolType::e_Arch);
    EXPECT_TRUE(manager.HasCurve());
    EXPECT_EQ(manager.GetEditMode(), 2);
    // A kind that has no resample object is not taken with one.
    EXPECT_FALSE(manager.SetCurveAndNotify(Curve({{100, 150}, {200, 150}}), 100.0, CutToolType::e_Tmj, true));
}

TEST(PanoManagerObjects, AManagerGivenNoObjectsCreatesThroughTheInstalledOnes) {
    RecordingCurveCache cache;
    RecordingCutToolObjects installed;
    const Orvane::ServiceToken token = Visualization::Services::CutTools().Install(&installed);
    CutPlanesPanoManager manager;
    manager.SetCurveCache(&cache);
    manager.SetVolumeExtent(Volume);
    ASSERT_TRUE(manager.SetCurveAndNotify(Curve({{100, 150}, {200, 150}}), 100.0, CutToolType::e_Arch, true));
    EXPECT_EQ(installed.calls, (std::vector<std::string>{"resample(arch)"}));
    RecordingCutToolObjects own;
    // Objects given to the manager come before the installed ones, whose count stays at 1 below.
    manager.SetCutToolObjects(&own);
    ASSERT_TRUE(manager.SetCurveAndNotify(Curve({{100, 150}, {200, 150}}), 100.0, CutToolType::e_Arch, true));
    // One call and no removal: SetCurveAndNotify does not ask for the old objects to be deleted,
    // while SetFinalCurve does, as a later test shows.
    EXPECT_EQ(own.calls.size(), 1u);
    EXPECT_EQ(installed.calls.size(), 1u);
}

// A new arch drawn over the old: its previews and a drawing given up or refused leave the old curve and
// its resample object; only the new curve taken deletes the old objects, before its own is made. The
// same for an arch from points (the automatic arch). The old arch had gone as its creation began.
TEST_F(PanoManager, ANewCurveReplacesTheOldOneOnlyOnceItIsTaken) {
    // Reads the curve the surface has at the moment, so it gives the preview during one and the
    // taken curve otherwise. Pairs of doubles can be compared as whole lists.
    const auto curvePoints = [this] {
        std::vector<std::pair<double, double>> points;
        for (const Vector2d& point : manager.GetCurvedSurface().GetBaseCurve().GetPoints())
            points.emplace_back(point.x, point.y);
        return points;
    };
    using Points = std::vector<std::pair<double, double>>;
    const Points old{{100, 150}, {200, 150}};
    ASSERT_TRUE(manager.SetEditMode(1, ObjectType::e_Resample_Arch));
    EXPECT_EQ(curvePoints(), old);
    ASSERT_TRUE(manager.PreviewCurve(Curve({{50, 60}, {300, 70}}), 100.0));
    EXPECT_TRUE(manager.IsPreviewingCurve());
    // Giving up a preview puts back the curve from before it and ends the preview.
    manager.RestoreCurve();
    EXPECT_FALSE(manager.IsPreviewingCurve());
    EXPECT_EQ(curvePoints(), old) << "a drawing given up";
    ASSERT_TRUE(manager.PreviewCurve(Curve({{50, 60}, {300, 70}}), 100.0));
    // A curve without points is refused. The preview must go on after that, because RestoreCurve
    // needs it to know that there is an old curve to put back.
    EXPECT_FALSE(manager.SetFinalCurve(Curve({}), 100.0));
    EXPECT_TRUE(manager.IsPreviewingCurve()) << "a refused curve ends the preview before it is put back";
    manager.RestoreCurve();
    EXPECT_EQ(curvePoints(), old) << "a drawing refused";
    EXPECT_TRUE(objects.calls.empty()) << "the old arch's object went with no new arch";

    ASSERT_TRUE(manager.PreviewCurve(Curve({{50, 60}, {300, 70}}), 100.0));
    ASSERT_TRUE(manager.SetFinalCurve(Curve({{50, 60}, {300, 70}}), 100.0));
    EXPECT_FALSE(manager.IsPreviewingCurve());
    EXPECT_EQ(curvePoints(), (Points{{50, 60}, {300, 70}}));
    // The removal has to come first: RemoveResampleObjects names no object, so called second it
    // could take the new one as well.
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"remove resamples", "resample(arch)"}));
    // Outside a preview RestoreCurve does nothing, so it cannot bring the replaced arch back.
    manager.RestoreCurve();
    EXPECT_EQ(curvePoints(), (Points{{50, 60}, {300, 70}})) << "the arch taken is no preview";

    objects.calls.clear();
    // The points are checked before anything is removed. A NaN or an empty list therefore leaves
    // both the curve and the recorded calls untouched.
    EXPECT_FALSE(manager.ReplaceCurveFromPoints({CVisuPoint(1, 1, 0), CVisuPoint(std::nan(""), 5, 0)}));
    EXPECT_FALSE(manager.ReplaceCurveFromPoints({}));
    EXPECT_EQ(curvePoints(), (Points{{50, 60}, {300, 70}}));
    EXPECT_TRUE(objects.calls.empty());
    ASSERT_TRUE(manager.ReplaceCurveFromPoints({CVisuPoint(60, 100, 0), CVisuPoint(250, 100, 80)}));
    // The curve keeps x and y only; the heights of 0 and 80 are not part of its points.
    EXPECT_EQ(curvePoints(), (Points{{60, 100}, {250, 100}}));
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"remove resamples", "resample(arch)"}));
}

TEST_F(PanoManager, ArchPointsBecomeTheCurveAtTheHeightOfTheLast) {
    ASSERT_TRUE(manager.SetCurveFromPoints(
        {CVisuPoint(50, 100, 0), CVisuPoint(150, 180, 0), CVisuPoint(250, 100, 77)}));
    EXPECT_EQ(manager.GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 3);
    // The three points have the heights 0, 0 and 77, and the last one decides the slice the curve
    // is drawn at.
    EXPECT_EQ(manager.GetScoutValue(), 77.0);
    EXPECT_EQ(manager.GetToolKind(), CutToolType::e_Arch);
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"resample(arch)"}));
    // One coordinate of no number refuses the whole list, and the three points from before remain.
    EXPECT_FALSE(manager.SetCurveFromPoints({CVisuPoint(1, 1, 0), CVisuPoint(std::nan(""), 5, 0)}));
    EXPECT_EQ(manager.GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 3);
}

// The record a panoramic cut is kept in, as a context would hold it.
CCutPlaneResamplesTool StoredArch() {
    CCutPlaneResamplesTool tool;
    tool.id = 0;
    tool.active = true;
    tool.type = CutToolType::e_Arch;
    // Fits within half of the path plane's width of 50, so the restore does not have to limit it.
    tool.offset = 4;
    tool.curvePlane.points = {CVisuPoint(100, 150, 90), CVisuPoint(200, 150, 90)};
    tool.curvePlane.origin = CVisuPoint(100, 150, 40);
    tool.curvePlane.height = 100;
    // Together with the height of 100 this gives the surface the range 40 to 140, which holds the
    // slice 90 of the curve's points.
    tool.curvePlane.bottom = 40;
    tool.pathPlane.width = 50;
    tool.pathPlane.height = 100;
    // A sample index along the curve, which is 100 long here and so has the indices 0 to 100.
    tool.pathPlane.position = 30;
    tool.pathPlane.angle = 0.1;
    return tool;
}

class PanoRestore : public testing::Test {
protected:
    PanoRestore() : context(*owner.volume) { manager.SetVolumeExtent(Volume); }

    // The record has to be in the list before the context is handed over, since the manager reads
    // it at that moment.
    void Restore(const CCutPlaneResamplesTool& tool) {
        context.GetToolList().AddTool(tool);
        manager.OnContextVolume(&context);
    }

    // Reads the record afresh on each call, so it shows what the manager has written by then. A
    // missing record fails the test, but a default one is still returned and the checks go on.
    CCutPlaneResamplesTool Stored() {
        CCutPlaneResamplesTool tool;
        EXPECT_TRUE(context.GetToolList().GetResampleTool(1, 0, tool));
        return tool;
    }

    // The order counts: the context is built on the owner's volume, and the manager, given the
    // context's address, is destroyed first.
    ContextOwner owner;
    ContextVolume context;
    CutPlanesPanoManager manager;
};

TEST_F(PanoRestore, AStoredCutComesBackAsItWasSaved) {
    Restore(StoredArch());
    ASSERT_TRUE(manager.HasCurve());
    EXPECT_EQ(manager.GetCrossSectionIndex(), 30);
    EXPECT_DOUBLE_EQ(manager.GetTilt(), 0.1);
    EXPECT_EQ(manager.GetCrossSectionWidth(), 50.0);
    EXPECT_EQ(manager.GetOffset(), 4);
    EXPECT_EQ(manager.GetRangeMin(), 40.0);
    EXPECT_EQ(manager.GetRangeMax(), 140.0);
    // The height of the stored curve points becomes the axial slice.
    EXPECT_EQ(manager.GetAxialPosition(), 90);
    // Taking a record over must not alter it, so the same values are read from the context once
    // more.
    const CCutPlaneResamplesTool saved = Stored();
    EXPECT_TRUE(saved.active);
    EXPECT_EQ(saved.pathPlane.position, 30);
    EXPECT_EQ(saved.curvePlane.bottom, 40.0);
    EXPECT_EQ(saved.curvePlane.height, 100.0);
    EXPECT_EQ(saved.offset, 4);
}

// A temporal bone's drawing given up over a stored arch: the arch comes back as an arch, in the views and
// in the context's record, and the tool still draws temporal bones.
TEST_F(PanoRestore, AnArchKeptUnderADrawingGivenUpStaysAnArch) {
    Restore(StoredArch());
    ASSERT_TRUE(manager.SetEditMode(1, ObjectType::e_Resample_TemporalBone));
    ASSERT_TRUE(manager.PreviewCurve(Curve({{50, 60}, {300, 70}}), 100.0));
    // During the preview the record carries the kind being drawn. That makes it necessary for
    // RestoreCurve to put back the kind along with the points.
    EXPECT_EQ(Stored().type, CutToolType::e_TemporalBone) << "the preview is not stored as the drawing's kind";
    manager.RestoreCurve();
    EXPECT_EQ(manager.GetCurvedSurface().GetBaseCurve().GetPoint(0).x, 100.0);
    EXPECT_EQ(Stored().type, CutToolType::e_Arch) << "the arch came back as a temporal bone";
    // Only the restored curve is an arch. The tool keeps the kind chosen for drawing, so the next
    // curve would be a temporal bone again.
    EXPECT_EQ(manager.GetToolKind(), CutToolType::e_TemporalBone);
}

TEST_F(PanoRestore, PositionMinusOnePutsTheCrossSectionInTheMiddle) {
    CCutPlaneResamplesTool tool = StoredArch();
    tool.pathPlane.position = -1;
    Restore(tool);
    // The middle of the samples 0 to 100, the same place a newly drawn curve starts at.
    EXPECT_EQ(manager.GetCrossSectionIndex(), 50);
}

TEST_F(PanoRestore, AStoredHeightOfZeroTakesTheDefaultExtentOfItsKind) {
    // 0.5 mm voxels: an arch spans 90 above and 90 below its curve's slice, within the volume.
    const SpacingScope spacing(0.5, 0.5, 0.5);
    CCutPlaneResamplesTool tool = StoredArch();
    // A height of zero means that no extent was stored. The bottom is still used, as the range
    // below starts from it.
    tool.curvePlane.height = 0;
    tool.curvePlane.bottom = 10;
    tool.pathPlane.height = 0;
    tool.pathPlane.angle = 0;
    Restore(tool);
    // 90 above and 90 below the curve's slice, from the stored bottom.
    EXPECT_EQ(manager.GetRangeMin(), 10.0);
    // 10 + 2 * 90 = 190, which stays below the top of the volume at 200 and so is not cut.
    EXPECT_EQ(manager.GetRangeMax(), 190.0);
}

TEST_F(PanoRestore, AStoredValueOfNoNumberLeavesTheResetStateAndTheRecord) {
    struct Case {
        const char* name;
        void (*spoil)(CCutPlaneResamplesTool&);
    };
    // One value is spoiled in each case, except the last, which pairs a height of zero with a tilt
    // of Pi / 2. The bottom of -1e300 is a finite number and is refused all the same.
    const Case cases[] = {
        {"a control point", [](CCutPlaneResamplesTool& t) { t.curvePlane.points[1].x = std::nan(""); }},
        {"the height",
         [](CCutPlaneResamplesTool& t) { t.curvePlane.height = std::numeric_limits<double>::infinity(); }},
        {"the bottom", [](CCutPlaneResamplesTool& t) { t.curvePlane.bottom = -1e300; }},
        {"the angle", [](CCutPlaneResamplesTool& t) { t.pathPlane.angle = std::nan(""); }},
        {"a tilt without a height",
         [](CCutPlaneResamplesTool& t) {
             t.pathPlane.height = 0;
             t.pathPlane.angle = Pi / 2;
         }},
    };
    for (const Case& c : cases) {
        CCutPlaneResamplesTool tool = StoredArch();
        c.spoil(tool);
        // Without this the record of the case before would still be in the list when the next one
        // is added.
        context.GetToolList().Clear();
        Restore(tool);
        EXPECT_FALSE(manager.HasCurve()) << c.name;
        // The refused record stays active: falling back to the reset state must not be written
        // over what was stored.
        EXPECT_TRUE(Stored().active) << c.name;
    }
}

TEST_F(PanoRestore, StoredPointsOutsideTheVolumeAreDrawnToItsEdge) {
    CCutPlaneResamplesTool tool = StoredArch();
    tool.curvePlane.points = {CVisuPoint(-1e8, 150, 90), CVisuPoint(1e8, 150, 90)};
    Restore(tool);
    ASSERT_TRUE(manager.HasCurve());
    // The ends at -1e8 and 1e8 are drawn to 0 and 300 before the sampling, which gives 301
    // samples. Sampled once per voxel as stored, the curve would need some 200 million.
    EXPECT_EQ(manager.GetSampleCount(), 301);
}

TEST_F(PanoRestore, AKeptCurveSurvivesOneNewExtent) {
    context.GetToolList().AddTool(StoredArch());
    // Keeps the restored curve through the release and the first extent that follow.
    manager.SetContextVolumeKeepingCurve(&context, true);
    manager.OnContextVolumeReleased();
    manager.SetVolumeExtent(Volume);
    EXPECT_TRUE(manager.HasCurve());
    // The keeping is used up by the first extent, so the second one clears the curve although it
    // is the same volume.
    manager.SetVolumeExtent(Volume);
    EXPECT_FALSE(manager.HasCurve());
}

TEST_F(PanoRestore, ClearingTheCurveMarksTheRecordInactiveAndAReleaseStopsTheWrites) {
    Restore(StoredArch());
    manager.ClearCurve();
    // The record is marked inactive and not removed; Stored would fail if it were gone.
    EXPECT_FALSE(Stored().active);
    ASSERT_TRUE(manager.SetCurve(Curve({{10, 10}, {60, 10}}), 5.0, CutToolType::e_Arch));
    // A new curve makes the same record active again, as the context is still held.
    EXPECT_TRUE(Stored().active);
    manager.OnContextVolumeReleased();
    // The new curve is 50 voxels long, so 3 is a valid index on it. It is missing from the record
    // because of the release, not because it was refused.
    manager.SetCrossSectionIndex(3);
    EXPECT_NE(Stored().pathPlane.position, 3);
}

} // namespace
