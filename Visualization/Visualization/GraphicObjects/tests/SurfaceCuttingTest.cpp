// The cutting of object surfaces by the slices of the 2D views: which kinds and slices are cut, the
// progress of slab cuts and their caching, the fade of slab slices, the realignment of offset cuts, and
// the curved slabs cut by the panoramic worker while the views draw the slab's middle slice and say so.
#include "QueuedWindowSystem.h"
#include "TestRecorders.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"
#include "Visualization/GraphicObjects/SlabCuts.h"
#include "Visualization/GraphicObjects/SurfaceCutting.h"
#include "Visualization/Layouts/SlabPreparation2D.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"

#include <vtkAlgorithmOutput.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSphereSource.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace Visualization::GraphicObjects;
using Visualization::Core::CurvedCut;
using Visualization::Processing::IntersectorInfo_BoundedPlane;
using Visualization::Processing::IntersectorInfo_Curve;

namespace {

constexpr int ObjectId = 5207;

// A sphere of radius 10 at the origin, described as an object of the kind, that records the slices of
// slabs it is asked to append.
class RecordingSurface : public ObjectIntersectorInfo {
public:
    explicit RecordingSurface(int kind, double xSpacing = 0.1) {
        objectType = kind;
        voxelSpacing[0] = voxelSpacing[1] = voxelSpacing[2] = xSpacing;
        m_Sphere->SetRadius(10.0);
        m_Sphere->SetThetaResolution(32);
        m_Sphere->SetPhiResolution(32);
    }
    vtkAlgorithmOutput* GetInputConnection() override { return m_Sphere->GetOutputPort(); }
    void ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender, int sliceIndex, int,
                              const double fade[4]) override {
        slices.push_back(sliceIndex);
        fades.push_back({fade[0], fade[1], fade[2], fade[3]});
        const double colour[3] = {1.0, 0.5, 0.0};
        appender->AddInputWithColor(piece, colour, fade[0]);
    }
    std::vector<int> slices;
    std::vector<std::array<double, 4>> fades;

private:
    vtkNew<vtkSphereSource> m_Sphere;
};

class SurfaceCutting : public ::testing::Test {
protected:
    void SetUp() override { Visualization::RemoveFromIntersectionCaches(ObjectId); }
    void TearDown() override { Visualization::RemoveFromIntersectionCaches(ObjectId); }

    // The plane z = 0 bounded to 40 x 40 around the sphere.
    IntersectorInfo_BoundedPlane Slab(std::uint32_t slices, int step = 1) {
        m_Plane->SetOrigin(-20, -20, 0);
        m_Plane->SetNormal(0, 0, 1);
        IntersectorInfo_BoundedPlane request;
        request.Plane = m_Plane;
        request.AxisU = Vector3d(1, 0, 0);
        request.AxisV = Vector3d(0, 1, 0);
        request.Width = 40;
        request.Height = 40;
        request.Depth = slices;
        request.Step = step;
        return request;
    }

    static int ThickCutReports(const TestRecorders::RecordingNotification& notification) {
        int count = 0;
        for (const auto& [fraction, kind] : notification.progress)
            count += kind == ProgressType::PROGRESS_GOTHICKCUT;
        return count;
    }

private:
    vtkNew<vtkPlane> m_Plane;
};

} // namespace

TEST_F(SurfaceCutting, ASlabCutsEveryPeriodthSliceAndTheLast) {
    RecordingSurface surface(ObjectType::e_Mesh, 0.1);
    vtkNew<vtkPolyDataMapper> mapper;
    CutObjectSurface(&surface, ObjectId, Slab(5), mapper);
    // 0.3 / 0.1 + 0.5 = 3.5: a period of 3.
    EXPECT_EQ(surface.slices, (std::vector<int>{0, 3, 4}));
    auto* cut = vtkPolyData::SafeDownCast(mapper->GetInput());
    ASSERT_NE(cut, nullptr);
    double bounds[6];
    cut->GetBounds(bounds);
    // Slices at -2, +1 and +2 from the plane.
    EXPECT_DOUBLE_EQ(bounds[4], -2.0);
    EXPECT_DOUBLE_EQ(bounds[5], 2.0);
    EXPECT_EQ(mapper->GetScalarMode(), VTK_SCALAR_MODE_USE_CELL_DATA);
}

TEST_F(SurfaceCutting, ARepeatedSlabCutReportsNoProgressUntilTheCacheIsInvalidated) {
    RecordingSurface surface(ObjectType::e_Mesh, 0.1);
    vtkNew<vtkPolyDataMapper> mapper;
    TestRecorders::RecordingNotification notification;
    CutObjectSurface(&surface, ObjectId, Slab(5), mapper);
    const int first = ThickCutReports(notification);
    EXPECT_GT(first, 0);
    ASSERT_EQ(notification.progress.back(), std::make_pair(1.0, int(ProgressType::PROGRESS_GOTHICKCUT)));

    CutObjectSurface(&surface, ObjectId, Slab(5), mapper);
    EXPECT_EQ(ThickCutReports(notification), first) << "every slice came from the cache";
    EXPECT_EQ(surface.slices, (std::vector<int>{0, 3, 4, 0, 3, 4}));

    Visualization::RemoveFromIntersectionCaches(ObjectId);
    CutObjectSurface(&surface, ObjectId, Slab(5), mapper);
    EXPECT_EQ(ThickCutReports(notification), 2 * first);
}

TEST_F(SurfaceCutting, SlabSlicesFadeByTheStep) {
    const struct {
        int step;
        std::array<double, 4> fade;
    } rows[] = {
        {10, {0.5, 1.0, -0.125, 0.125}}, {30, {1.0, 1.0, -0.125, 0.125}}, {1, {0.05, 0.2, -0.125, 0.125}}};
    for (const auto& row : rows) {
        RecordingSurface surface(ObjectType::e_Mesh, 0.1);
        vtkNew<vtkPolyDataMapper> mapper;
        CutObjectSurface(&surface, ObjectId, Slab(2, row.step), mapper);
        ASSERT_FALSE(surface.fades.empty()) << "step " << row.step;
        for (const auto& fade : surface.fades)
            EXPECT_EQ(fade, row.fade) << "step " << row.step;
    }
    EXPECT_EQ(SlabSamplingPeriod(0.1, 10), 30);
    EXPECT_EQ(SlabSamplingPeriod(0.0, 2), 2) << "no spacing: every step-th slice";
    EXPECT_EQ(SlabSamplingPeriod(0.1, 0), 1) << "no step: every slice";
}

TEST_F(SurfaceCutting, OnlySurfaceKindsAreCutAndAGuideOnlyBySingleSlices) {
    const struct {
        const char* name;
        int kind;
        std::uint32_t slices;
        bool cut;
    } rows[] = {
        {"a mesh", ObjectType::e_Mesh, 1, true},
        {"an implant of the family", ObjectType::e_Implant_Cylinder, 1, true},
        {"a root canal", ObjectType::e_RootCanal, 1, true},
        {"a guide, one slice", ObjectType::e_Guide, 1, true},
        {"a guide, a slab", ObjectType::e_Guide, 3, false},
        {"a measure", ObjectType::e_Measure2D, 1, false},
    };
    for (const auto& row : rows) {
        Visualization::RemoveFromIntersectionCaches(ObjectId);
        RecordingSurface surface(row.kind);
        vtkNew<vtkPolyDataMapper> mapper;
        CutObjectSurface(&surface, ObjectId, Slab(row.slices), mapper);
        EXPECT_EQ(mapper->GetInput() != nullptr, row.cut) << row.name;
    }
}

TEST_F(SurfaceCutting, ACurveCutFollowsTheOffsetCurveOfTheProcessCache) {
    CurvedCut arch;
    arch.SetPoints({{-30.0, 0.0}, {30.0, 0.0}});
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(arch);
    RecordingSurface surface(ObjectType::e_Mesh);
    IntersectorInfo_Curve near, far;
    far.CurveOffset = 40;
    vtkNew<vtkPolyDataMapper> crossing, missing;
    CutObjectSurface(&surface, ObjectId, near, crossing);
    CutObjectSurface(&surface, ObjectId, far, missing);
    auto* cut = vtkPolyData::SafeDownCast(crossing->GetInput());
    ASSERT_NE(cut, nullptr);
    EXPECT_GT(cut->GetNumberOfLines(), 0);
    EXPECT_EQ(missing->GetInput(), nullptr) << "the curve 40 away misses the sphere";
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(CurvedCut());
}

TEST_F(SurfaceCutting, AnOffsetCutIsMovedOntoTheBaseCurve) {
    // An arc of radius 40 and its parallel 5 away: the offset curve has fewer samples, so a sample
    // position on it is another one on the base curve.
    CurvedCut base;
    std::vector<Vector2d> controls;
    for (int i = 0; i <= 8; ++i)
        controls.emplace_back(40.0 * std::cos(i * 0.2), 40.0 * std::sin(i * 0.2));
    base.SetPoints(controls);
    CurvedCut offset = base.Clone();
    offset.Offset(5.0);
    ASSERT_NE(offset.GetNumberOfSamples(), base.GetNumberOfSamples());

    vtkNew<vtkPolyData> cut;
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    points->InsertNextPoint(10.5, 3.0, 0.0);
    points->InsertNextPoint(30.25, -1.0, 0.0);
    cut->SetPoints(points);
    vtkNew<vtkCellArray> lines;
    const vtkIdType line[2] = {0, 1};
    lines->InsertNextCell(2, line);
    cut->SetLines(lines);
    RealignOffsetCut(cut, offset, base, -3.0);
    const double heights[2] = {3.0, -1.0};
    const double positions[2] = {10.5, 30.25};
    for (vtkIdType k = 0; k < 2; ++k) {
        double p[3];
        cut->GetPoint(k, p);
        EXPECT_EQ(p[1], heights[k]);
        EXPECT_EQ(p[2], -3.0);
        // The base point at the new position lies straight across from the offset point.
        const Vector2d across = offset.GetPointAt(positions[k]);
        const Vector2d onBase = base.GetPointAt(p[0]);
        EXPECT_NEAR(std::hypot(across.x - onBase.x, across.y - onBase.y), 5.0, 0.05) << k;
        EXPECT_NE(p[0], positions[k]);
    }
}

namespace {

// Hears the worker's news as the views do.
class SlabListener : public VisuObject {
public:
    SlabListener() {
        SlabCuts::Instance().Ready.Connect(this, &SlabListener::OnReady);
        SlabCuts::Instance().Progressed.Connect(this, &SlabListener::OnProgress);
    }
    void OnReady(int objectId) { ready.push_back(objectId); }
    void OnProgress(double fraction) { progress.push_back(fraction); }
    std::vector<int> ready;
    std::vector<double> progress;
};

// A slab of nine slices, filled, by a straight arch through the sphere, the process's curve cache given
// that arch.
IntersectorInfo_Curve AcrossTheSphere() {
    CurvedCut arch;
    arch.SetPoints({{-30.0, 0.0}, {30.0, 0.0}});
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(arch);
    IntersectorInfo_Curve slab;
    slab.Depth = 9;
    slab.Method = 2;
    return slab;
}

// Delivers what the worker posts until it is idle (a minute at most); false when it is not by then.
bool DeliverUntilIdle(QueuedWindowSystem& windows) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (SlabCuts::Instance().IsPreparing() && std::chrono::steady_clock::now() < end) {
        windows.WaitForPending(1, std::chrono::milliseconds(100));
        windows.DeliverPending();
    }
    return !SlabCuts::Instance().IsPreparing();
}

} // namespace

// A curved slab whose slices the cache lacks, cut for a view: the mapper gets the cut at the slab's
// middle at once and the worker cuts the slices, its progress heard up to 1; the object is then ready
// and the same cut comes whole from the cache, slice by slice as the synchronous cut makes it. The view
// had waited for every slice of every object.
TEST_F(SurfaceCutting, AViewsCurvedSlabIsCutInTheBackgroundAndItsMiddleSliceDrawnMeanwhile) {
    QueuedWindowSystem windows;
    const IntersectorInfo_Curve slab = AcrossTheSphere();

    RecordingSurface waited(ObjectType::e_Mesh);
    vtkNew<vtkPolyDataMapper> whole;
    CutObjectSurface(&waited, ObjectId, slab, whole);
    ASSERT_NE(whole->GetInput(), nullptr);
    const vtkIdType wholeCells = whole->GetInput()->GetNumberOfCells();
    Visualization::RemoveFromIntersectionCaches(ObjectId);

    SlabListener listener;
    SlabPreparation2D preparation;
    EXPECT_EQ(preparation.GetText(), "");
    RecordingSurface surface(ObjectType::e_Mesh);
    vtkNew<vtkPolyDataMapper> middle;
    CutObjectSurface(&surface, ObjectId, slab, middle, true);
    EXPECT_TRUE(surface.slices.empty()) << "no slab appended before the worker cut it";
    ASSERT_NE(middle->GetInput(), nullptr) << "no cut at the slab's middle meanwhile";
    EXPECT_GT(middle->GetInput()->GetNumberOfCells(), 0);
    EXPECT_TRUE(SlabCuts::Instance().IsPreparing());
    EXPECT_EQ(preparation.GetText(), "Preparing the slab: 0 %") << "the view does not say it prepares its slab";
    vtkNew<vtkPolyDataMapper> again;
    CutObjectSurface(&surface, ObjectId, slab, again, true);
    ASSERT_TRUE(DeliverUntilIdle(windows)) << "the worker did not finish";
    EXPECT_EQ(preparation.GetText(), "");
    EXPECT_EQ(listener.ready, std::vector<int>{ObjectId}) << "asked twice, cut once";
    ASSERT_GE(listener.progress.size(), 2u);
    EXPECT_EQ(listener.progress.back(), 1.0);
    EXPECT_LT(listener.progress[listener.progress.size() - 2], 1.0) << "done before the slab was in the cache";
    EXPECT_TRUE(std::is_sorted(listener.progress.begin(), listener.progress.end()));

    vtkNew<vtkPolyDataMapper> ready;
    CutObjectSurface(&surface, ObjectId, slab, ready, true);
    EXPECT_EQ(surface.slices, (std::vector<int>{0, 3, 6, 8}));
    ASSERT_NE(ready->GetInput(), nullptr);
    EXPECT_EQ(ready->GetInput()->GetNumberOfCells(), wholeCells);
    EXPECT_FALSE(SlabCuts::Instance().IsPreparing());
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(CurvedCut());
}

// Another object changed while the slab was being cut (an implant moved): the slab is kept and its
// object announced, so that its views draw it whole. A change of any object had dropped every slab
// cut meanwhile, and their views had kept the middle slice alone.
TEST_F(SurfaceCutting, ACurvedSlabIsKeptWhenAnotherObjectChangesMeanwhile) {
    const IntersectorInfo_Curve slab = AcrossTheSphere();
    SlabListener listener;
    QueuedWindowSystem windows;
    RecordingSurface surface(ObjectType::e_Mesh);
    vtkNew<vtkPolyDataMapper> mapper;
    CutObjectSurface(&surface, ObjectId, slab, mapper, true);
    ASSERT_TRUE(SlabCuts::Instance().IsPreparing());
    Visualization::RemoveFromIntersectionCaches(ObjectId + 1);
    ASSERT_TRUE(DeliverUntilIdle(windows));
    EXPECT_EQ(listener.ready, std::vector<int>{ObjectId}) << "the slab was dropped for another object's change";
    vtkNew<vtkPolyDataMapper> ready;
    CutObjectSurface(&surface, ObjectId, slab, ready, true);
    EXPECT_EQ(surface.slices, (std::vector<int>{0, 3, 6, 8})) << "the slab is not whole in the cache";
    Visualization::RemoveFromIntersectionCaches(ObjectId);
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(CurvedCut());
}

// Slices cut for a curve or an object that changed meanwhile (the cache cleared of them) are dropped,
// the object not announced; without a window system to hear the worker through, the slab is cut at once.
TEST_F(SurfaceCutting, ACurvedSlabOutdatedMeanwhileIsDroppedAndWithoutAWindowSystemCutAtOnce) {
    const IntersectorInfo_Curve slab = AcrossTheSphere();
    SlabListener listener;
    {
        QueuedWindowSystem windows;
        RecordingSurface surface(ObjectType::e_Mesh);
        vtkNew<vtkPolyDataMapper> mapper;
        CutObjectSurface(&surface, ObjectId, slab, mapper, true);
        ASSERT_TRUE(SlabCuts::Instance().IsPreparing());
        Visualization::RemoveFromIntersectionCaches(ObjectId);
        ASSERT_TRUE(DeliverUntilIdle(windows));
        EXPECT_TRUE(listener.ready.empty()) << "cuts of an object changed meanwhile were kept";
        EXPECT_FALSE(Visualization::GetPointSetIntersectionCache().Contains(ObjectId) &&
                     Visualization::GetPointSetIntersectionCache().GetMemorySize(ObjectId) > 0);
    }
    RecordingSurface surface(ObjectType::e_Mesh);
    vtkNew<vtkPolyDataMapper> mapper;
    CutObjectSurface(&surface, ObjectId, slab, mapper, true);
    EXPECT_EQ(surface.slices, (std::vector<int>{0, 3, 6, 8})) << "no window system: cut at once";
    EXPECT_FALSE(SlabCuts::Instance().IsPreparing());
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(CurvedCut());
}
