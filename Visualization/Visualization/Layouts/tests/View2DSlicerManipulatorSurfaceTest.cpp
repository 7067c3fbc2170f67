// The arch and the segments of the axial views bound to the panoramic and segment managers: which lists
// get them, the groups a linked view leaves shown, the answers drawn from the lists around the view, where
// the handles stand, and the edits and creations written back.
#include "Visualization/Layouts/View2DSlicerManipulatorSurface.h"

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/CutPlanes/SlicerBase.h"
#include "Visualization/Layouts/SlicerManipulator2DSurfaceManipulator.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"

#include "TestRecorders.h"
#include "ViewInputTestSupport.h"

#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using Visualization::Core::CurvedCut;
using ViewInputTestSupport::RampImage;

// Pi / 4, about 0.785 or 45 degrees: the slice angle is expected to stop there on either side.
constexpr double QuarterTurn = 3.1415927410125732 / 4.0;

// Three control points. The tests tell this curve from their two-point preview by the number of
// points.
CurvedCut Arch() {
    CurvedCut curve;
    curve.SetPoints({Vector2d(20.0, 60.0), Vector2d(50.0, 30.0), Vector2d(80.0, 60.0)});
    return curve;
}

// The axial slice z = 50 of the volume, mirrored left to right as a view with the patient's right on the
// left shows it: the slice's x is 99 - the volume's x.
class MirroredAxialSlicer : public SlicerBase {
public:
    // The item index is ignored: each slice gets a new transform with the same matrix.
    vtkSmartPointer<vtkTransform> GetSliceTransform(int) override {
        auto transform = vtkSmartPointer<vtkTransform>::New();
        // Row by row: x becomes 99 - x, y stays and z gains 50. The x mapping is its own inverse,
        // 20 to 79 and 79 to 20, so it reads the same in both directions.
        const double rows[16] = {-1, 0, 0, 99, 0, 1, 0, 0, 0, 0, 1, 50, 0, 0, 0, 1};
        transform->SetMatrix(rows);
        return transform;
    }
    // Answers false and leaves the three output arrays unwritten.
    bool PixelToPatient(int, const CVisuVolume&, const int[2], double[3], double[3], double[3]) override {
        return false;
    }
};

// The cut planes of a 100 x 100 x 100 voxel volume, and an axial list of the panoramic (or segment)
// layout laid out over one 100 x 100 image.
class SurfaceBinding : public testing::Test {
protected:
    SurfaceBinding() {
        // The extent is inclusive, so 0 to 99 makes 100 voxels per axis. It is set on the shared
        // CutPlanes instance, which also hands out the two managers; the fixture only borrows
        // them.
        CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 99, 0, 99}}, 17);
        pano = CutPlanes::Instance().GetPanoManager();
        segments = CutPlanes::Instance().GetSegmentManager();
    }
    ~SurfaceBinding() override {
        // The bindings go first because they were made with pointers to the lists, then the lists,
        // which point to the managers. The managers outlive the fixture, so edit modes, extent and
        // shared range are set back afterwards for the next test.
        bindings.clear();
        lists.clear();
        pano->SetEditMode(0, -1);
        segments->SetEditMode(0, -1);
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        CutPlanes::Instance().ClearSharedRange();
    }

    // The list is held through a unique_ptr, so the returned reference stays valid when later
    // calls grow the vector. It gets no viewport, image or Update here; AxialList adds those.
    View2DList& MakeList(int kind, CutPlanesManagerBase* manager, int planeId, bool withRange = false) {
        lists.push_back(std::make_unique<View2DList>(kind, withRange, true, nullptr));
        View2DList& list = *lists.back();
        list.SetCutPlanesManager(manager);
        list.SetPlaneId(planeId);
        return list;
    }
    View2DList& AxialList(CutPlanesManagerBase* manager, bool withRange = false) {
        // Any manager other than the panoramic one is treated as the segment manager: plane 2 goes
        // with the panoramic layout, plane 4 with the segment one.
        View2DList& list = MakeList(manager == pano ? View2DList::PanoramicAxialKind : View2DList::SegmentAxialKind,
                                    manager, manager == pano ? 2 : 4, withRange);
        list.SetViewport(0, 0, 300, 300);
        list.Update();
        // The image has the same 100 x 100 size as a slice of the volume. GetItem(0) needs the
        // Update before it, and the new image may leave more to update, hence the Settle.
        list.GetItem(0)->SetImage(RampImage(100, 100, 1.0));
        Settle(list);
        return list;
    }
    // The fixture keeps the binding, so a test can hold the reference and the destructor can
    // release it before its list.
    View2DSlicerManipulatorSurface& Bind(View2DList& list, int index) {
        bindings.push_back(std::make_unique<View2DSlicerManipulatorSurface>(&list, index));
        return *bindings.back();
    }
    static void Settle(View2DList& list) {
        // One pass may leave another pending. The limit of five keeps a list that never settles
        // from hanging the test.
        for (int pass = 0; pass < 5 && list.IsUpdatePending(); ++pass)
            list.Update();
    }

    CutPlanesPanoManager* pano = nullptr;
    CutPlanesSegmentManager* segments = nullptr;
    std::vector<std::unique_ptr<View2DList>> lists;
    std::vector<std::unique_ptr<View2DSlicerManipulatorSurface>> bindings;
};

TEST_F(SurfaceBinding, OnlyTheAxialViewsOfThePanoramicAndSegmentLayoutsGetTheManipulator) {
    CutPlanes& cutPlanes = CutPlanes::Instance();
    struct Case {
        int kind;
        // The indices of the surfaces expected for that kind, in order; an empty list means none.
        std::vector<int> indices;
    };
    const Case cases[] = {
        {View2DList::AxialKind, {}},          {View2DList::Oblique1Kind, {}},     {View2DList::PanoramicKind, {}},
        {View2DList::PanoramicAxialKind, {0}}, {View2DList::SegmentAxialKind, {0, 1}},
    };
    for (const Case& c : cases) {
        // No manager or plane is set, so the kind is the only thing that differs between the
        // cases.
        View2DList list(c.kind, false, true, nullptr);
        View2DSlicerManipulators set(&list);
        std::vector<int> indices;
        for (View2DSlicerManipulatorSurface* surface : set.GetSurfaces()) {
            indices.push_back(surface->GetIndex());
            EXPECT_NE(surface->GetManipulator(), nullptr);
        }
        // The segment layout gets two bindings, 0 and 1, the panoramic one a single 0.
        EXPECT_EQ(indices, c.indices) << "kind " << c.kind;
    }
    // A binding asked for all the same on an orthogonal or oblique view stays inert.
    for (CutPlanesManagerBase* manager :
         {static_cast<CutPlanesManagerBase*>(&cutPlanes.GetOrthoManager()),
          static_cast<CutPlanesManagerBase*>(&cutPlanes.GetOrientedManager())}) {
        // The manager decides here, although the binding is asked for directly and not through the
        // set.
        View2DList& list = MakeList(View2DList::AxialKind, manager, 2);
        View2DSlicerManipulatorSurface& binding = Bind(list, 0);
        EXPECT_EQ(binding.GetManipulator(), nullptr);
        EXPECT_EQ(binding.GetManager(), nullptr);
    }
    // A null list is accepted and leaves the binding without a manipulator.
    View2DSlicerManipulatorSurface none(nullptr, 0);
    EXPECT_EQ(none.GetManipulator(), nullptr);
}

TEST_F(SurfaceBinding, ALinkedViewHidesTheGroupsItShowsItself) {
    // What the table amounts to: a link to plane 0 hides groups 0 and 1, and a link to the
    // cross-section plane, 1 for the curve and 2 for the segments, hides group 3. Range mode 3
    // hides nothing, and a locked range hides group 4 alone. So {true, 1, 1} unlocked loses group
    // 3, and locked gets it back but loses group 4.
    struct Case {
        bool curve;
        int linkedPlane;
        int rangeMode;
        bool locked;
        bool curveShown;        // groups 0 and 1
        bool crossSectionShown; // group 3
        bool rangeShown;        // group 4
    };
    const Case cases[] = {
        {true, 0, 1, false, false, true, true},  {true, 1, 1, false, true, false, true},
        {true, 1, 3, false, true, true, true},   {true, 1, 1, true, true, false, false},
        {true, 2, 2, false, true, true, true},   {false, 2, 1, false, true, false, true},
        {false, 0, 2, false, false, true, true}, {false, 2, 3, false, true, true, true},
    };
    for (const Case& c : cases) {
        View2DList& axial = AxialList(c.curve ? static_cast<CutPlanesManagerBase*>(pano) : segments, true);
        SlicerManipulator2DSurface* m = Bind(axial, 0).GetManipulator();
        ASSERT_NE(m, nullptr);
        View2DList& linked = MakeList(View2DList::PanoramicKind, axial.GetCutPlanesManager(), c.linkedPlane, true);
        // Mode and lock are set before the link, so the binding has to read them when the view is
        // linked and not wait for a change.
        linked.SetRangeMode(c.rangeMode);
        linked.SetRangeLocked(c.locked);
        axial.SetLinkedView(&linked, 0);
        const std::string label = std::string(c.curve ? "curve" : "segment") + " linked to plane " +
                                  std::to_string(c.linkedPlane) + ", range mode " + std::to_string(c.rangeMode) +
                                  (c.locked ? ", locked" : "");
        EXPECT_EQ(m->IsGroupVisible(0), c.curveShown) << label;
        EXPECT_EQ(m->IsGroupVisible(1), c.curveShown) << label;
        EXPECT_EQ(m->IsGroupVisible(3), c.crossSectionShown) << label;
        EXPECT_EQ(m->IsGroupVisible(4), c.rangeShown) << label;
        // Hiding groups must not hide the manipulator as a whole.
        EXPECT_TRUE(m->IsVisible()) << label;
        // The linked view unlinked, every group shows again; a change of its range mode no longer reaches
        // the binding.
        axial.SetLinkedView(nullptr, 0);
        for (int group : {0, 1, 3, 4})
            EXPECT_TRUE(m->IsGroupVisible(group)) << label << ", unlinked";
        // The cases of mode 3 linked to a cross-section plane go to mode 1, which would hide group
        // 3 if the binding still followed the view.
        linked.SetRangeMode(c.rangeMode == 3 ? 1 : 3);
        EXPECT_TRUE(m->IsGroupVisible(0) && m->IsGroupVisible(3)) << label;
    }
}

TEST_F(SurfaceBinding, TheSliceAngleAddsTheLinkedRangesTurnAndStaysWithinAQuarterTurn) {
    // The curve has to be set before the manager is asked for its angle below.
    ASSERT_TRUE(pano->SetCurve(Arch(), 50.0, CutToolType::e_Arch));
    View2DList& axial = AxialList(pano, true);
    SlicerManipulator2DSurface::Manager* manager = Bind(axial, 0).GetManager();
    ASSERT_NE(manager, nullptr);
    // Both lists get the same mode and offset, so only their plane, 1 or 0, can make the
    // difference in the angle.
    View2DList& crossSections = MakeList(View2DList::PathKind, pano, 1, true);
    View2DList& unrolled = MakeList(View2DList::PanoramicKind, pano, 0, true);
    crossSections.SetRangeMode(1);
    unrolled.SetRangeMode(1);
    crossSections.SetRangeOffset(0.3);
    unrolled.SetRangeOffset(0.3);
    struct Case {
        double tilt;
        View2DList* linked;
        double angle;
    };
    // Tilt plus offset for the cross-section list: 0.4 + 0.3 = 0.7, 0.6 + 0.3 = 0.9 stopped at
    // 0.785, and -0.7 + 0.3 = -0.4. The list of plane 0 adds nothing, so 0.6 stays 0.6.
    const Case cases[] = {
        {0.5, nullptr, 0.5},        {0.4, &crossSections, 0.7},   {0.6, &crossSections, QuarterTurn},
        {0.6, &unrolled, 0.6},      {-0.7, &crossSections, -0.4},
    };
    for (const Case& c : cases) {
        pano->SetTilt(c.tilt);
        axial.SetLinkedView(c.linked, 0);
        // A start value that no case expects, so an angle left unwritten fails the check.
        double angle = 99.0;
        EXPECT_TRUE(manager->GetSliceAngle(angle));
        EXPECT_NEAR(angle, c.angle, 1e-6) << "tilt " << c.tilt;
    }
    // The tilt is still -0.7 from the last case, so this offset takes the sum far below the lower
    // limit.
    crossSections.SetRangeOffset(-2.0);
    axial.SetLinkedView(&crossSections, 0);
    double angle = 0.0;
    manager->GetSliceAngle(angle);
    EXPECT_NEAR(angle, -QuarterTurn, 1e-6);
}

TEST_F(SurfaceBinding, TheRangeEndFollowsTheCrossSectionListThatAdvancesAndIsNoneWithoutOne) {
    ASSERT_TRUE(pano->SetCurve(Arch(), 50.0, CutToolType::e_Arch));
    View2DList& axial = AxialList(pano);
    SlicerManipulator2DSurface::Manager* manager = Bind(axial, 0).GetManager();
    ASSERT_NE(manager, nullptr);
    // The answer is one of the two ends passed in, or 0 for none.
    EXPECT_EQ(manager->PickRangeEnd(-2, 2), 0) << "no cross-section list";
    View2DList& single = MakeList(View2DList::PathKind, pano, 1);
    axial.AddSyncList(&single);
    EXPECT_EQ(manager->PickRangeEnd(-2, 2), 0) << "a cross-section list of one image";
    // Start values that no answer gives, to show that the count is really written.
    int count = -1;
    double spacing = -1.0;
    manager->GetSliceRange(count, spacing);
    EXPECT_EQ(count, 0);

    // The list of one image stays attached, so the answers have to pass over it and come from this
    // one.
    View2DList& row = MakeList(View2DList::PathKind, pano, 1);
    row.SetLayout(1, 3, 3);
    row.SetSliceStep(2.0);
    axial.AddSyncList(&row);
    manager->GetSliceRange(count, spacing);
    EXPECT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(spacing, 2.0);
    const Vector3d advance = row.GetScrollDirection();
    // With no x component the sign below would tell nothing about the direction along the curve.
    ASSERT_NE(advance.x, 0.0);
    // The last end is due when the list advances the way the curve runs: both towards growing x,
    // or both towards falling x.
    const bool towardsLast = (advance.x > 0.0) == pano->GetCurvedSurface().IsLeftToRight();
    EXPECT_EQ(manager->PickRangeEnd(-2, 2), towardsLast ? 2 : -2);
}

TEST_F(SurfaceBinding, TheHandlesStandOnTheCurveOfAMirroredView) {
    ASSERT_TRUE(pano->SetCurve(Arch(), 50.0, CutToolType::e_Arch));
    // The handles are expected in this edit mode, one for each of the three control points.
    pano->SetEditMode(2, ObjectType::e_Resample_Arch);
    View2DList& axial = AxialList(pano);
    MirroredAxialSlicer slicer;
    // The item is given a pointer to a local object. The slicer is in place before the binding is
    // made, so the curve and the handles are both built through it.
    axial.GetItem(0)->SetSlicer(&slicer);
    SlicerManipulator2DSurface* m = Bind(axial, 0).GetManipulator();
    ASSERT_NE(m, nullptr);
    m->Update();
    SlicerManipulator2DSurfaceManipulator& parts = *m->GetPimpl();
    // An assertion and not an expectation, because front and back are read below.
    ASSERT_EQ(parts.handles.size(), 3u);
    // The drawn line is read from its mapper's input. Its end points are compared with the first
    // and last handle in the same coordinates, so a mirroring applied to only one of them shows.
    auto* line = vtkPolyData::SafeDownCast(parts.curveLine.mapper->GetInputDataObject(0, 0));
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->GetNumberOfPoints(), 2);
    double first[3], last[3];
    line->GetPoint(0, first);
    line->GetPoint(line->GetNumberOfPoints() - 1, last);
    const double* start = parts.handles.front()->GetPositionCoordinate()->GetValue();
    EXPECT_NEAR(start[0], first[0], 0.5);
    EXPECT_NEAR(start[1], first[1], 0.5);
    const double* end = parts.handles.back()->GetPositionCoordinate()->GetValue();
    EXPECT_NEAR(end[0], last[0], 0.5);
    EXPECT_NEAR(end[1], last[1], 0.5);
    // The first control point (20, 60) lies at the slice's x 79.
    EXPECT_NEAR(start[0], 79.0, 0.5);
    // The slicer ends with this test body while the list lives until the fixture is destroyed, so
    // the item must let go of it here.
    axial.GetItem(0)->SetSlicer(nullptr);
}

TEST_F(SurfaceBinding, ACurveDrawnPointByPointBecomesThePanoramicCurveAndTheViewSaysSo) {
    // It is handed to nobody: constructing it is enough for the calls to be recorded as text.
    TestRecorders::RecordingNotification notes;
    TestRecorders::SignalCounter created;
    pano->SetEditMode(1, ObjectType::e_Resample_Arch);
    View2DList& axial = AxialList(pano);
    axial.ObjectCreated.Connect(&created, &TestRecorders::SignalCounter::OnSignal);
    SlicerManipulator2DSurface* m = Bind(axial, 0).GetManipulator();
    ASSERT_NE(m, nullptr);

    CurvedCut growing;
    // Each signal carries the whole curve so far, not just the point added.
    growing.AddPoint(Vector2d(20.0, 60.0));
    m->CurvePointAdded.Emit(m, growing, 0.0);
    // The first point is what reports the start of the creation, with 0 as first argument.
    EXPECT_EQ(notes.calls, std::vector<std::string>{"OnCreation(0,0,0,0)"});
    EXPECT_FALSE(pano->HasCurve()) << "one point shows nothing yet";
    growing.AddPoint(Vector2d(50.0, 30.0));
    growing.AddPoint(Vector2d(80.0, 60.0));
    m->CurvePointAdded.Emit(m, growing, 50.0);
    EXPECT_TRUE(pano->HasCurve()) << "the curve so far is shown";
    EXPECT_EQ(pano->GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 3);

    m->CurveCreated.Emit(m, growing, 50.0);
    EXPECT_EQ(created.count, 1);
    // The finished curve replaces the preview shown so far and is not added to it.
    EXPECT_EQ(pano->GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 3);
    EXPECT_EQ(notes.calls.size(), 1u) << "a created curve is reported by its object, not as abandoned";
}

TEST_F(SurfaceBinding, AnAbandonedOrOnePointCurveGivesBackTheCurveBeforeItAndOneOfNoPointIsToldOffTheVolume) {
    TestRecorders::RecordingNotification notes;
    TestRecorders::SignalCounter created;
    View2DList& axial = AxialList(pano);
    axial.ObjectCreated.Connect(&created, &TestRecorders::SignalCounter::OnSignal);
    SlicerManipulator2DSurface* m = Bind(axial, 0).GetManipulator();
    ASSERT_NE(m, nullptr);
    // Two points, so a count of 2 means the preview is shown and 3 the arch.
    CurvedCut preview;
    preview.SetPoints({Vector2d(30.0, 40.0), Vector2d(60.0, 40.0)});
    CurvedCut single;
    single.AddPoint(Vector2d(30.0, 40.0));

    // Without a curve before: a one-point end leaves none.
    pano->SetEditMode(1, ObjectType::e_Resample_Arch);
    m->CurvePointAdded.Emit(m, preview, 50.0);
    ASSERT_TRUE(pano->HasCurve());
    // The preview had become the manager's curve. One point makes no curve, so the state before
    // the drawing returns, which here is none.
    m->CurveCreated.Emit(m, single, 50.0);
    EXPECT_FALSE(pano->HasCurve());
    // Only the last call counts, as the points added before may have been reported too. The 1 in
    // front means abandoned.
    EXPECT_EQ(notes.calls.back(), "OnCreation(1,0,0,0)");

    // With a curve before: Escape gives it back.
    ASSERT_TRUE(pano->SetCurve(Arch(), 50.0, CutToolType::e_Arch));
    m->CurvePointAdded.Emit(m, preview, 50.0);
    EXPECT_EQ(pano->GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 2);
    // Cleared so that the comparison after the cancel sees that call alone.
    notes.calls.clear();
    m->CurveCreationCancelled.Emit(m);
    EXPECT_EQ(pano->GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 3);
    EXPECT_EQ(notes.calls, std::vector<std::string>{"OnCreation(1,0,0,0)"});

    // Ended with no point, every click off the image: told as a creation ended without its object, of
    // the kind drawn, with the cause; the curve before it stays. It had been dropped without a word.
    for (const auto& [objectType, toolKind] : {std::pair<int, int>{ObjectType::e_Resample_Arch, CutToolType::e_Arch},
                                               {ObjectType::e_Resample_TemporalBone, CutToolType::e_TemporalBone}}) {
        SCOPED_TRACE(objectType);
        // The object type is set again for each pass because the message must name the kind being
        // drawn, as its second number.
        pano->SetEditMode(1, objectType);
        ASSERT_TRUE(pano->SetCurve(Arch(), 50.0, toolKind));
        notes.calls.clear();
        // An empty curve is told apart from a one-point one: it is reported with 2 and a cause,
        // not with 1.
        m->CurveCreated.Emit(m, CurvedCut(), 0.0);
        EXPECT_EQ(notes.calls, std::vector<std::string>{"OnCreation(2," + std::to_string(objectType) + ",0," +
                                                        std::to_string(CVisuInterfaceNotification::CurveOutsideVolume) +
                                                        ")"});
        EXPECT_EQ(pano->GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 3);
    }
    // None of the four endings, with one point, by cancelling and twice without a point, announced
    // an object.
    EXPECT_EQ(created.count, 0);
}

TEST_F(SurfaceBinding, DragsOfTheArchAreWrittenToThePanoramicManager) {
    ASSERT_TRUE(pano->SetCurve(Arch(), 50.0, CutToolType::e_Arch));
    pano->SetEditMode(2, ObjectType::e_Resample_Arch);
    View2DList& axial = AxialList(pano);
    SlicerManipulator2DSurface* m = Bind(axial, 0).GetManipulator();
    ASSERT_NE(m, nullptr);

    // Point 1 goes from (50, 30) to (50, 20); the position sent is absolute.
    m->ControlPointMoved.Emit(m, 1, Vector2d(50.0, 20.0));
    const Vector2d moved = pano->GetCurvedSurface().GetBaseCurve().GetPoint(1);
    EXPECT_EQ(moved.x, 50.0);
    EXPECT_EQ(moved.y, 20.0);
    // The translation is relative: the first point goes from (20, 60) to (25, 60).
    m->CurveTranslated.Emit(m, Vector2d(5.0, 0.0));
    const Vector2d first = pano->GetCurvedSurface().GetBaseCurve().GetPoint(0);
    EXPECT_EQ(first.x, 25.0);
    EXPECT_EQ(first.y, 60.0);
    m->WidthChanged.Emit(m, 30);
    EXPECT_DOUBLE_EQ(pano->GetCrossSectionWidth(), 30.0);
    // The index is kept within the samples: 100000 stops at the last one and -5 at 0.
    m->PositionChanged.Emit(m, 100000);
    EXPECT_EQ(pano->GetCrossSectionIndex(), pano->GetSampleCount() - 1);
    m->PositionChanged.Emit(m, -5);
    EXPECT_EQ(pano->GetCrossSectionIndex(), 0);
}

TEST_F(SurfaceBinding, TwoClickedEndsMakeTheSegmentsAndEqualEndsAreReportedAbandoned) {
    TestRecorders::RecordingNotification notes;
    TestRecorders::SignalCounter created;
    segments->SetEditMode(1, -1);
    View2DList& axial = AxialList(segments);
    axial.ObjectCreated.Connect(&created, &TestRecorders::SignalCounter::OnSignal);
    SlicerManipulator2DSurface* m = Bind(axial, 0).GetManipulator();
    ASSERT_NE(m, nullptr);
    // The mode follows from the segment manager; the test does not choose it.
    EXPECT_EQ(m->GetPimpl()->mode, SlicerManipulator2DSurface::SegmentMode);

    m->SegmentCreationStarted.Emit(m);
    // Two equal ends make a segment of no length, so the creation counts as abandoned and no
    // segment becomes active.
    m->SegmentCreated.Emit(m, Vector3d(20.0, 50.0, 0.0), Vector3d(20.0, 50.0, 0.0));
    EXPECT_EQ(notes.calls, (std::vector<std::string>{"OnCreation(0,0,0,0)", "OnCreation(1,0,0,0)"}));
    EXPECT_FALSE(segments->IsSegmentActive(0));

    // Ends 20 apart make a segment without a new start signal, even after the abandoned try.
    m->SegmentCreated.Emit(m, Vector3d(60.0, 40.0, 0.0), Vector3d(80.0, 40.0, 0.0));
    EXPECT_EQ(created.count, 1);
    EXPECT_TRUE(segments->IsSegmentActive(0));
    // The manipulator's own view of the manager has to agree with the manager itself.
    EXPECT_TRUE(m->GetPimpl()->manager->IsSegmentActive());

    // Both ends clicked off the image: told as a creation ended without its object, of the kind drawn,
    // with the cause; the segments before it stay. It had gone without a word.
    for (const int objectType : {static_cast<int>(ObjectType::e_Segment_Tmj), static_cast<int>(ObjectType::e_Segment_Ear)}) {
        SCOPED_TRACE(objectType);
        segments->SetEditMode(1, objectType);
        notes.calls.clear();
        // The signal carries no ends, so the kind in the message can only come from the edit mode
        // set above.
        m->SegmentOutsideImage.Emit(m);
        EXPECT_EQ(notes.calls, std::vector<std::string>{"OnCreation(2," + std::to_string(objectType) + ",0," +
                                                        std::to_string(CVisuInterfaceNotification::CurveOutsideVolume) +
                                                        ")"});
        EXPECT_TRUE(segments->IsSegmentActive(0));
    }
    // Still the one segment made above; the two attempts off the image announced none.
    EXPECT_EQ(created.count, 1);
}

} // namespace
