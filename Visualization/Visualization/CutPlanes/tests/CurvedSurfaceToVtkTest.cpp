/*
 * Checks the bands, points and normals built for a curved surface's offset and base curves, and
 * the signals that announce their changes. The tests alter the surface and read the geometry
 * again, since outputs are brought up to date when asked for. A recorder turns the signals into
 * numbers, so that their order and repeats can be compared as a list. The last test covers the
 * shared reference that keeps geometry and surface alive.
 */
#include "Visualization/CutPlanes/CurvedSurfaceToVtk.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"
#include "Visualization/VolumeRendering/CurvedSurfaceMesh.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include "SignalRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CurvedSurfaceRef;
using Visualization::Core::CurvedSurfaceToVtk;
using Visualization::Core::CurvedSurfaceToVtkRef;

// Numbers the eight signals 0 to 7 in the order of the outputs: offset band, points, second output,
// normals, then the same for the base curve.
class GeometryRecorder : public SignalRecorder<int> {
public:
    // The signals carry no number of their own, so each gets its own slot; 0 to 3 belong to the
    // offset curve and 4 to 7 to the base curve.
    explicit GeometryRecorder(CurvedSurfaceToVtk& geometry) {
        geometry.OffsetBandChanged.Connect(this, &GeometryRecorder::On0);
        geometry.OffsetPointsChanged.Connect(this, &GeometryRecorder::On1);
        geometry.OffsetSecondOutputChanged.Connect(this, &GeometryRecorder::On2);
        geometry.OffsetNormalsChanged.Connect(this, &GeometryRecorder::On3);
        geometry.BaseBandChanged.Connect(this, &GeometryRecorder::On4);
        geometry.BasePointsChanged.Connect(this, &GeometryRecorder::On5);
        geometry.BaseSecondOutputChanged.Connect(this, &GeometryRecorder::On6);
        geometry.BaseNormalsChanged.Connect(this, &GeometryRecorder::On7);
    }
    void On0() { Record(0); }
    void On1() { Record(1); }
    void On2() { Record(2); }
    void On3() { Record(3); }
    void On4() { Record(4); }
    void On5() { Record(5); }
    void On6() { Record(6); }
    void On7() { Record(7); }
};

class CurvedSurfaceGeometry : public testing::Test {
protected:
    // The mesh cache outlives a single test; clearing it on both sides keeps a band built by one
    // test from being handed to another.
    void SetUp() override { VtkExtensionsAPI::ClearCurvedSurfaceMeshCache(); }
    void TearDown() override { VtkExtensionsAPI::ClearCurvedSurfaceMeshCache(); }
};

TEST_F(CurvedSurfaceGeometry, AnInvalidSurfaceHasNoGeometry) {
    CurvedSurfaceRef surface;
    // One point makes no curve, so every output is null even though the extent gives the surface a
    // height.
    surface->SetCurvedCut(MakeCurve({{0, 0}}));
    surface->SetExtent(10);
    CurvedSurfaceToVtk geometry(surface);
    EXPECT_EQ(geometry.GetOffsetBand(), nullptr);
    EXPECT_EQ(geometry.GetBaseBand(), nullptr);
    EXPECT_EQ(geometry.GetOffsetPoints(), nullptr);
    EXPECT_EQ(geometry.GetOffsetSecondOutput(), nullptr);
    EXPECT_EQ(geometry.GetOffsetNormals(), nullptr);
    EXPECT_EQ(geometry.GetBasePoints(), nullptr);
    EXPECT_EQ(geometry.GetBaseSecondOutput(), nullptr);
    EXPECT_EQ(geometry.GetBaseNormals(), nullptr);
    EXPECT_EQ(geometry.GetSurface(), surface);
}

TEST_F(CurvedSurfaceGeometry, BandsStandOnTheirCurvesOverTheExtent) {
    CurvedSurfaceRef surface;
    surface->SetCurvedCut(MakeCurve({{0, 0}, {10, 0}}));
    surface->SetOffset(2);
    surface->SetElevation(3);
    CurvedSurfaceToVtk geometry(surface);
    // Without rows there is no band, and asking again still finds none.
    EXPECT_EQ(geometry.GetOffsetBand(), nullptr);
    // The band was asked for above while there was no height; that null result must not be kept
    // once the extent is set.
    surface->SetExtent(4);
    vtkPolyData* offsetBand = geometry.GetOffsetBand();
    ASSERT_NE(offsetBand, nullptr);
    // The height 4 in 4 x 100 / 11 rows of the curve's 11 samples, from the elevation up by 4 - 1.
    EXPECT_EQ(offsetBand->GetNumberOfPoints(), 36 * 11);
    // 4 x 100 / 11 = 36.4 gives 36 rows of points, so 35 strips of 10 intervals with two triangles
    // each: 700.
    EXPECT_EQ(offsetBand->GetNumberOfPolys(), 35 * 10 * 2);
    double bounds[6];
    offsetBand->GetBounds(bounds);
    // A positive offset moves a curve along +x to smaller y, so the whole offset band stands at y
    // = -2.
    EXPECT_NEAR(bounds[2], -2.0, 1e-9);
    EXPECT_NEAR(bounds[3], -2.0, 1e-9);
    EXPECT_EQ(bounds[4], 3.0);
    // The top is elevation + extent - 1 = 3 + 4 - 1 = 6.
    EXPECT_DOUBLE_EQ(bounds[5], 6.0);
    vtkPolyData* baseBand = geometry.GetBaseBand();
    ASSERT_NE(baseBand, nullptr);
    baseBand->GetBounds(bounds);
    EXPECT_EQ(bounds[2], 0.0);
    EXPECT_EQ(bounds[3], 0.0);

    vtkPoints* points = geometry.GetOffsetPoints();
    ASSERT_EQ(points->GetNumberOfPoints(), 11);
    EXPECT_EQ(points->GetPoint(0)[2], 3.0);
    EXPECT_NEAR(points->GetPoint(0)[1], -2.0, 1e-9);
    // Unlike the 11 sampled points, the second output has just two points here, the base curve's
    // second one at its end, x = 10.
    ASSERT_EQ(geometry.GetOffsetSecondOutput()->GetNumberOfPoints(), 2);
    EXPECT_EQ(geometry.GetBaseSecondOutput()->GetPoint(1)[0], 10.0);
    EXPECT_EQ(geometry.GetBaseNormals()->GetNumberOfTuples(), 11);
    // The curve runs along +x and its normal along -y, the side to which the positive offset moves
    // it.
    EXPECT_NEAR(geometry.GetOffsetNormals()->GetComponent(5, 1), -1.0, 1e-12);

    // A new elevation reaches the points and the bands.
    surface->SetElevation(-1);
    EXPECT_EQ(geometry.GetBasePoints()->GetPoint(0)[2], -1.0);
    geometry.GetBaseBand()->GetBounds(bounds);
    EXPECT_EQ(bounds[4], -1.0);
    // The extent is still 4, so the top follows the elevation down: -1 + 4 - 1 = 2.
    EXPECT_DOUBLE_EQ(bounds[5], 2.0);
}

TEST_F(CurvedSurfaceGeometry, AnOffsetTouchesOnlyTheOffsetOutputs) {
    CurvedSurfaceRef surface;
    surface->SetCurvedCut(MakeCurve({{0, 0}, {10, 0}}));
    surface->SetExtent(2);
    CurvedSurfaceToVtk geometry(surface);
    vtkPolyData* baseBand = geometry.GetBaseBand();
    ASSERT_NE(baseBand, nullptr);
    // An unchanged pointer alone would not show that the band was left alone, as it could be
    // refilled in place; the modification time shows that too.
    const vtkMTimeType baseTime = baseBand->GetMTime();
    GeometryRecorder recorder(geometry);
    surface->SetOffset(3);
    EXPECT_EQ(recorder.Take(), (std::vector<int>{0, 1, 2, 3}));
    for (VisuObject* sender : recorder.senders)
        EXPECT_EQ(sender, &geometry);
    EXPECT_EQ(geometry.GetBaseBand(), baseBand);
    EXPECT_EQ(baseBand->GetMTime(), baseTime);
    double bounds[6];
    geometry.GetOffsetBand()->GetBounds(bounds);
    EXPECT_NEAR(bounds[2], -3.0, 1e-9);
}

TEST_F(CurvedSurfaceGeometry, SignalsFollowTheSurfacesChanges) {
    CurvedSurfaceRef surface;
    CurvedSurfaceToVtk geometry(surface);
    GeometryRecorder recorder(geometry);
    surface->SetCurvedCut(MakeCurve({{0, 0}, {5, 0}}));
    // A new curve announces the offset outputs twice before the base ones. Receivers must
    // therefore cope with repeated signals for one change.
    EXPECT_EQ(recorder.Take(), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7}));
    // Setting the elevation signals both bands even when the value stays the same, but not the
    // points.
    surface->SetElevation(surface->GetElevation());
    EXPECT_EQ(recorder.Take(), (std::vector<int>{0, 4}));
    // The extent behaves differently: of two equal calls only the first, which changes the value,
    // signals.
    surface->SetExtent(3);
    surface->SetExtent(3);
    EXPECT_EQ(recorder.Take(), (std::vector<int>{0, 4}));
    surface->SetColor(Visualization::Entities::Color(1, 1, 0));
    // The colour has no part in the geometry, so no signal follows.
    EXPECT_TRUE(recorder.Take().empty());
    surface->Translate(Vector3d(0, 1, 0));
    // A shift moves both curves and gives the same sequence as a new curve.
    EXPECT_EQ(recorder.Take(), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_NEAR(geometry.GetBasePoints()->GetPoint(0)[1], 1.0, 1e-12);
}

TEST(CurvedSurfaceToVtkRef, SharesOneGeometryAndKeepsItsSurface) {
    CurvedSurfaceToVtkRef own;
    EXPECT_FALSE(own->GetSurface()->IsValid());
    CurvedSurfaceToVtkRef copy = own;
    EXPECT_EQ(copy, own);
    // Equality means sharing the same geometry: a second default reference has equal content but
    // is not equal.
    EXPECT_NE(copy, CurvedSurfaceToVtkRef());
    // Declared outside the block so that it outlives the local surface reference it is built from.
    std::unique_ptr<CurvedSurfaceToVtkRef> onSurface;
    {
        CurvedSurfaceRef surface;
        surface->SetCurvedCut(MakeCurve({{0, 0}, {0, 3}}));
        onSurface = std::make_unique<CurvedSurfaceToVtkRef>(surface);
    }
    // The surface lives on with its geometry.
    ASSERT_NE(onSurface->Get().GetBasePoints(), nullptr);
    // The curve is 3 long and sampled one apart, which makes 4 points.
    EXPECT_EQ(onSurface->Get().GetBasePoints()->GetNumberOfPoints(), 4);
}

} // namespace
