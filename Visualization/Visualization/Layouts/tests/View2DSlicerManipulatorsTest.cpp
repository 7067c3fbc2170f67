// The slicer manipulators a 2D view list gets by its kind: the lines of the other planes, the crop box of
// the oblique views, the localizer range of the review list, and the lines of a linked view's slab or of
// the implants.
#include "Visualization/Layouts/View2DSlicerManipulators.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/SlicerBase.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Implant.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/tests/FakeDataImporter.h"
#include "Visualization/Layouts/SlicerManipulator2DBox.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlane.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "RenderingTestSupport.h"
#include "ViewInputTestSupport.h"

#include <vtkMatrix4x4.h>
#include <vtkTransform.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ViewInputTestSupport::RampImage;
using namespace Visualization::GraphicObjects;

// The cut planes of a 100 x 100 x 100 voxel volume for the test's lifetime.
class CutPlanesOfAVolume : public testing::Test {
protected:
    // Extents are inclusive voxel indices, so 0 to 99 gives the 100 voxels of each axis. The cut
    // planes are a process-wide singleton, which is why the volume is set here and not held by the
    // fixture.
    CutPlanesOfAVolume() { CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 99, 0, 99}}, 17); }
    // Shrinks the singleton back to a single voxel and drops the shared range, since a scout range
    // set by one test would otherwise still be there for the next.
    ~CutPlanesOfAVolume() override {
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        CutPlanes::Instance().ClearSharedRange();
    }
};

// A list laid out with an image in its one item.
class LaidOutList {
public:
    explicit LaidOutList(int kind, bool withRange = false) : list(kind, withRange, true, nullptr) {}
    // The item is asked for after the first Update, which lays out the list. The new image then
    // needs further updates, which Settle runs.
    void Show() {
        list.SetViewport(0, 0, 300, 300);
        list.Update();
        if (View2DListItem* item = list.GetItem(0))
            item->SetImage(RampImage(100, 100, 1.0));
        Settle();
    }
    // An update may ask for another one, so this repeats until nothing is pending. Five passes are
    // the limit, so a list that keeps asking ends in a failed expectation and not in an endless
    // loop.
    void Settle() {
        for (int pass = 0; pass < 5 && list.IsUpdatePending(); ++pass)
            list.Update();
    }
    View2DList list;
};

// Reduces the set to pairs of plane id and index, in the order of the set. Lines of the other
// planes have index -1, lines of implants have plane id -1, and the sides of a linked slab have
// both values from 0 up.
std::vector<std::pair<int, int>> Lines(const View2DSlicerManipulators& set) {
    std::vector<std::pair<int, int>> lines;
    for (View2DSlicerManipulatorPlane* line : set.GetPlaneLines())
        lines.emplace_back(line->GetPlaneId(), line->GetIndex());
    return lines;
}

// Slices of the sagittal plane x = 50 as a review list shows them: the slice's x is the volume's y, its
// y the volume's z.
class SagittalSlicer : public SlicerBase {
public:
    vtkSmartPointer<vtkTransform> GetSliceTransform(int) override {
        auto transform = vtkSmartPointer<vtkTransform>::New();
        // Row by row this gives x = 50 + slice z, y = slice x and z = slice y. The slice point
        // (30, 12, 0) thus lands at (50, 30, 12) in the volume.
        const double rows[16] = {0, 0, 1, 50, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        transform->SetMatrix(rows);
        return transform;
    }
    bool PixelToPatient(int, const CVisuVolume&, const int[2], double[3], double[3], double[3]) override {
        return false;
    }
};

using SetOfKind = CutPlanesOfAVolume;

TEST_F(SetOfKind, AnAxialListShowsTheCoronalThenTheSagittalPlaneAndPlacesNothingItself) {
    LaidOutList axial(View2DList::AxialKind);
    View2DSlicerManipulators set(&axial.list);
    EXPECT_EQ(axial.list.GetCutPlanesManager(), &CutPlanes::Instance().GetOrthoManager());
    EXPECT_EQ(axial.list.GetPlaneId(), 2);
    // The list's own plane 2 is left out, and the order of the other two is part of what is
    // checked.
    EXPECT_EQ(Lines(set), (std::vector<std::pair<int, int>>{{1, -1}, {0, -1}}));
    EXPECT_TRUE(set.GetManipulators().empty());
    axial.Show();
    for (View2DSlicerManipulatorPlane* line : set.GetPlaneLines())
        EXPECT_NE(line->GetManipulator()->GetDispatcher(), nullptr) << "registered for input";
}

// Works in three stages: the handles of the untouched box, then the box changed through the
// manipulator's own signals, then the plane moved off the box. Each stage builds on the state the
// one before left in the oriented manager.
TEST_F(SetOfKind, AnObliqueListHoldsTheCropBoxAndTellsItWhenItsPlaneLeavesTheBox) {
    LaidOutList oblique(View2DList::Oblique1Kind);
    View2DSlicerManipulators set(&oblique.list);
    EXPECT_EQ(Lines(set), (std::vector<std::pair<int, int>>{{1, -1}, {2, -1}}));
    ASSERT_EQ(set.GetManipulators().size(), 1u);
    auto* box = dynamic_cast<SlicerManipulator2DBox*>(set.GetManipulators()[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsVisible()) << "the box starts hidden";
    oblique.Show();
    // The first plane of the oblique views starts as the sagittal plane through the volume's centre.
    SagittalSlicer slicer;
    View2DListItem* item = oblique.list.GetItem(0);
    item->SetSlicer(&slicer);
    // The item's slicer was just replaced, so the set is marked as changed and the list settled
    // before the handles are read through the new transform.
    set.Modified();
    oblique.Settle();
    // The faces standing across the view give the handles: the box of the volume, its y faces first.
    std::array<Vector2d, 4> handles;
    box->GetHandles(handles);
    double x, y;
    // The far y face of the volume lies at y = 99 and the middle of its height at (0 + 99) / 2 =
    // 49.5, so handle 1 belongs at the display position of that point.
    item->Convert(0, 2, 50, 99, 49.5, &x, &y, nullptr);
    EXPECT_NEAR(handles[1].x, x, 1e-6);
    EXPECT_NEAR(handles[1].y, y, 1e-6);
    EXPECT_FALSE(box->IsOutside());

    // A side dragged moves its face, the outline the whole box, in the volume.
    CutPlanesOrientedManager& manager = CutPlanes::Instance().GetOrientedManager();
    // Turns a point of the plane x = 50, given by its volume y and z, into display coordinates,
    // because the box's signals carry display positions.
    const auto display = [item](double wy, double wz) {
        double dx, dy;
        item->Convert(0, 3, 50, wy, wz, &dx, &dy, nullptr);
        return Vector2d(dx, dy);
    };
    // The drag goes from y = 0 to y = 20 at middle height, so the near y face has to follow to 20
    // in the manager's crop box. Emitting the signal takes the place of a mouse drag.
    box->EdgeMoved.Emit(box, 2, display(0, 49.5), display(20, 49.5));
    EXPECT_NEAR(manager.GetCropBox().GetPoints()[2].y, 20.0, 1e-6);
    // Read after the side was dragged, as that has already shifted the centre. The steps of 5 and
    // -4 are measured from the box as it now stands.
    const Vector3d centre = manager.GetCropBox().GetCenter();
    box->BoxMoved.Emit(box, display(centre.y + 5, centre.z - 4), Vector2d(0, 0));
    EXPECT_NEAR(manager.GetCropBox().GetCenter().y, centre.y + 5, 1e-6);
    EXPECT_NEAR(manager.GetCropBox().GetCenter().z, centre.z - 4, 1e-6);

    // Beyond the box's face the plane lies outside it.
    manager.SetPlanePosition(0, 70.0);
    oblique.Settle();
    EXPECT_TRUE(box->IsOutside());
    // The slicer is a local declared after the list and is destroyed before it, so the item must
    // let go of the pointer first.
    item->SetSlicer(nullptr);
}

// All three lists get the same mode and state, and both others are synchronised with the first, so
// the kind is the one thing that sets the partner apart from the path list.
TEST_F(SetOfKind, TheRangeCountOfASegmentListGoesToItsPartnerWhileBothAreAdjusted) {
    LaidOutList first(View2DList::Segment1Kind, true), second(View2DList::Segment2Kind, true);
    LaidOutList other(View2DList::Path1Kind, true);
    first.list.AddSyncList(&second.list);
    first.list.AddSyncList(&other.list);
    View2DSlicerManipulators set(&first.list);
    for (View2DList* list : {&first.list, &second.list, &other.list}) {
        list->SetRangeMode(1);
        list->SetRangeState(3);
    }
    first.list.SetRangeCount(12, false);
    EXPECT_EQ(second.list.GetRangeCount(), 12);
    EXPECT_EQ(other.list.GetRangeCount(), 1) << "not the partner's kind";
    // With its state at 1 the second list no longer takes the count: it stays at 12 while the
    // first goes on to 7.
    second.list.SetRangeState(1);
    first.list.SetRangeCount(7, false);
    EXPECT_EQ(second.list.GetRangeCount(), 12) << "the partner is being dragged";
}

class ReviewList : public CutPlanesOfAVolume {
protected:
    // Each test sets the scout range before calling this, so the set finds it when it is built. It
    // is a void method and not part of the constructor because the ASSERT macros return from the
    // function they stand in.
    void Make() {
        review.list.SetViewport(0, 0, 300, 300);
        review.list.Update();
        item = review.list.GetItem(0);
        ASSERT_NE(item, nullptr);
        item->SetSlicer(&slicer);
        item->SetImage(RampImage(100, 100, 1.0));
        set = std::make_unique<View2DSlicerManipulators>(&review.list);
        review.Settle();
        ASSERT_EQ(set->GetManipulators().size(), 2u);
    }
    // The set goes first, while its list is still alive, and then the item gives up the fixture's
    // slicer. The item is null when Make was not called or found none.
    ~ReviewList() override {
        set.reset();
        if (item != nullptr)
            item->SetSlicer(nullptr);
    }
    // Index 0 is the line of the lower end of the range and index 1 that of the upper end. The
    // result is null if the manipulator is of another type.
    SlicerManipulator2DPlane* LineOf(int index) {
        return dynamic_cast<SlicerManipulator2DPlane*>(set->GetManipulators()[index]);
    }
    // The line dragged to the volume's height z.
    void Drag(int index, double z) {
        // The line runs level across the image, so only the height counts and y = 30 is an
        // arbitrary point on it. The drag is not ended here, which leaves the shared scout range
        // as it was.
        double x, y;
        item->Convert(0, 3, 50, 30, z, &x, &y, nullptr);
        SlicerManipulator2DPlane* line = LineOf(index);
        line->Moved.Emit(line, Vector2d(x, y));
        review.Settle();
    }
    std::pair<double, double> Range() {
        std::pair<double, double> range;
        set->GetLocalizerRange(range.first, range.second);
        return range;
    }

    // Declared before the list so that it is destroyed after it, as the list's item points to this
    // slicer.
    SagittalSlicer slicer;
    LaidOutList review{View2DList::ReviewKind};
    View2DListItem* item = nullptr;
    std::unique_ptr<View2DSlicerManipulators> set;
};

TEST_F(ReviewList, TheLocalizerLinesShowTheScoutRangeAcrossTheImageAndKeepTheirGap) {
    // The third value is the smallest gap allowed between the two lines, here 5.
    CutPlanes::Instance().SetScoutRange(10.0, 40.0, 5.0);
    Make();
    EXPECT_EQ(Range(), std::make_pair(10.0, 40.0));
    double x, y;
    item->Convert(0, 2, 50, 0, 40, &x, &y, nullptr);
    EXPECT_NEAR(LineOf(1)->GetOrigin().y, y, 1e-6);
    EXPECT_NEAR(LineOf(1)->GetDirection().y, 0.0, 1e-6);
    EXPECT_TRUE(LineOf(1)->IsFullLine());
    EXPECT_FALSE(LineOf(1)->IsClipToViewport());

    // The upper line alone stops a gap above the lower one.
    Drag(1, 12.0);
    // The upper line was sent to 12, but the lower one at 10 plus the gap of 5 holds it at 15.
    EXPECT_EQ(Range(), std::make_pair(10.0, 15.0));
    // The limit for the lower line is now 15 - 5 = 10, where it already stands, so a drag to 80
    // leaves the range alone.
    Drag(0, 80.0);
    EXPECT_EQ(Range(), std::make_pair(10.0, 15.0)) << "the lower line stops a gap below the upper one";
    Drag(0, 3.0);
    EXPECT_EQ(Range(), std::make_pair(3.0, 15.0));
    // Written to the shared range when the drag ends.
    EXPECT_EQ(CutPlanes::Instance().GetScoutLower(), 10.0);
    // Up to here only the set's own range has changed. Ending the interaction copies both ends, 3
    // and 15, to the cut planes.
    LineOf(0)->EndInteraction();
    EXPECT_EQ(CutPlanes::Instance().GetScoutLower(), 3.0);
    EXPECT_EQ(CutPlanes::Instance().GetScoutUpper(), 15.0);
}

// The band carried with the right button, through the list's own input: the list is drawn, so that the
// press picks the line's marker.
TEST_F(ReviewList, TheRightButtonCarriesTheWholeBandAndStopsItAtTheVolumesEnds) {
    if (!RenderingTestSupport::HasDisplay())
        GTEST_SKIP() << "picking draws the list: it needs an X display";
    CutPlanes::Instance().SetScoutRange(10.0, 40.0, 5.0);
    Make();
    using D = Visualization::Core::InputEventDispatcher;
    D& events = *review.list.GetPimpl();
    struct Case {
        int line;
        double z;
        std::pair<double, double> range;
    };
    // The band is 30 high and keeps that height. The lower line at 80 would put the upper one at
    // 110, so the band stops at 69 to 99; the upper line at 200 ends in the same place. The upper
    // line at 20 would put the lower one at -10, so the band stops at 0 to 30. Each case starts
    // from the range the last one left.
    for (const Case& c : {Case{0, 80.0, {69.0, 99.0}}, Case{1, 200.0, {69.0, 99.0}}, Case{1, 20.0, {0.0, 30.0}}}) {
        SCOPED_TRACE(c.z);
        // Drawn anew for each case, since picking works on the drawn list and the lines have moved
        // since the last one.
        review.list.Render();
        RenderingTestSupport::PinGraphicsDriver();
        // The marker at the line's start, a few pixels inside.
        const Vector2d origin = LineOf(c.line)->GetOrigin();
        const int x = static_cast<int>(std::lround(origin.x)) + 3, y = static_cast<int>(std::lround(origin.y));
        events.PointerEvent(D::PointerMove, x, y);
        events.ButtonEvent(D::ButtonDown, D::RightButton, x, y);
        // Without a picked line the moves below would carry nothing, so the test stops here if the
        // press missed the marker.
        ASSERT_TRUE(LineOf(c.line)->IsRightButtonDrag());
        double dx, dy;
        item->Convert(0, 3, 50, 30, c.z, &dx, &dy, nullptr);
        events.PointerEvent(D::PointerMove, x, static_cast<int>(std::lround(dy)));
        events.ButtonEvent(D::ButtonUp, D::RightButton, x, static_cast<int>(std::lround(dy)));
        review.Settle();
        // An exact comparison holds although the pointer is rounded to whole pixels: each target
        // lies well past the point where the band stops, so the volume's end decides the result.
        EXPECT_EQ(Range(), c.range);
        EXPECT_EQ(CutPlanes::Instance().GetScoutLower(), c.range.first) << "written when the drag ends";
    }
}

TEST_F(ReviewList, AGapAsLargeAsTheVolumeHoldsTheLinesStill) {
    // The volume is only 99 from end to end, so no position of either line can keep a gap of 100.
    // Both must stay put, even though 10 and 40 are already closer than that.
    CutPlanes::Instance().SetScoutRange(10.0, 40.0, 100.0);
    Make();
    Drag(1, 60.0);
    Drag(0, 0.0);
    EXPECT_EQ(Range(), std::make_pair(10.0, 40.0));
}

TEST_F(ReviewList, CapturingWithoutTheManipulatorsBitHidesBothLinesUntilTheCaptureEnds) {
    CutPlanes::Instance().SetScoutRange(10.0, 40.0, 5.0);
    Make();
    EXPECT_TRUE(LineOf(0)->IsVisible());
    // Changes the mask that counts in display mode 1. The list is still in mode 0, so the lines
    // stay until the mode is switched.
    CVisuPreferences::Instance().SetDecorationBit(4, 1, false);
    EXPECT_TRUE(LineOf(0)->IsVisible()) << "the normal display keeps its mask";
    review.list.SetDisplayMode(1);
    EXPECT_FALSE(LineOf(0)->IsVisible());
    EXPECT_FALSE(LineOf(1)->IsVisible());
    review.list.SetDisplayMode(0);
    EXPECT_TRUE(LineOf(0)->IsVisible());
    EXPECT_TRUE(LineOf(1)->IsVisible());
    // The preferences are shared by the whole process, so the bit is set again for the tests that
    // follow.
    CVisuPreferences::Instance().SetDecorationBit(4, 1, true);
}

// Two implants in a published document, and an axial list that the tests link to a coronal one.
// The range mode and lock of the coronal list decide which extra lines the axial one shows.
class LinkedLines : public CutPlanesOfAVolume {
protected:
    LinkedLines() {
        importer.ServeImplantParts({0});
        // The last column of the matrix is the position, so the implants stand at (30, 40, 50) and
        // (60, 40, 50) and differ in x alone.
        for (double x : {30.0, 60.0}) {
            Visualization::ImplantDescription model;
            model.info.length = 10.0;
            model.info.diameter = 4.0;
            model.info.apicalDiameter = 4.0;
            Implant implant = Implant::Create();
            // The axis along y: in the axial views the line runs up the view.
            implant.SetDescription(model, {{1, 0, 0, x, 0, 0, 1, 40, 0, -1, 0, 50, 0, 0, 0, 1}});
            document.GetCollection(GraphicObjectKind::Implant).GetList().Append(GraphicObjectRef(new Implant(implant)));
        }
        // Published once both implants are in the document, so the lists see the complete
        // collection.
        GraphicObjectsSource::Instance().SetGraphicObjects(document);
        coronal.list.SetPlaneId(1);
    }
    // Puts an empty document in place of the fixture's own before that one is destroyed.
    ~LinkedLines() override { GraphicObjectsSource::Instance().SetGraphicObjects(VisuGraphicObjects()); }

    GraphicObjectsTesting::FakeDataImporter importer;
    VisuGraphicObjects document;
    LaidOutList axial{View2DList::AxialKind, true};
    LaidOutList coronal{View2DList::CoronalKind, true};
};

TEST_F(LinkedLines, ALockedRangeHasLinesPerImplantAndAnOpenOneTheTwoSidesOfItsSlab) {
    axial.list.SetLinkedView(&coronal.list, 0);
    coronal.list.SetRangeLocked(true);
    coronal.list.SetRangeMode(3);
    View2DSlicerManipulators set(&axial.list);
    axial.Show();
    using Pairs = std::vector<std::pair<int, int>>;
    ASSERT_EQ(Lines(set), (Pairs{{1, -1}, {0, -1}, {-1, 0}, {-1, 1}})) << "one line per implant";
    EXPECT_TRUE(set.GetPlaneLines()[2]->IsImplantLine());

    // Mode 1 doubles the lines: implant k gets the indices 2k and 2k + 1. The lines are read
    // straight after each change, with no update between, so the set must already be up to date by
    // then.
    coronal.list.SetRangeMode(1);
    EXPECT_EQ(Lines(set), (Pairs{{1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}})) << "both sides of each";
    // Unlocked, the range no longer follows the implants, and the two sides carry the plane id of
    // the linked coronal list.
    coronal.list.SetRangeLocked(false);
    EXPECT_EQ(Lines(set), (Pairs{{1, -1}, {0, -1}, {1, 0}, {1, 1}})) << "the sides of the slab of plane 1";
    coronal.list.SetRangeMode(0);
    EXPECT_EQ(Lines(set), (Pairs{{1, -1}, {0, -1}}));
    axial.Settle();
}

TEST_F(LinkedLines, AnImplantLineStandsOnItsImplantWhileTheImplantIsShown) {
    axial.list.SetLinkedView(&coronal.list, 0);
    coronal.list.SetRangeLocked(true);
    coronal.list.SetRangeMode(3);
    View2DSlicerManipulators set(&axial.list);
    axial.Show();
    ASSERT_EQ(set.GetPlaneLines().size(), 4u);
    // Two plane lines come first, so entry 3 is the line of the second implant, the one at x = 60.
    SlicerManipulator2DPlane* line = set.GetPlaneLines()[3]->GetManipulator();
    View2DListItem* item = axial.list.GetItem(0);
    double x, y;
    item->Convert(0, 2, 60, 40, 50, &x, &y, nullptr);
    EXPECT_NEAR(line->GetOrigin().x, x, 1e-6);
    EXPECT_NEAR(line->GetOrigin().y, y, 1e-6);
    // The line must be upright in the view, but its sign is left open: it may run up or down.
    EXPECT_NEAR(line->GetDirection().x, 0.0, 1e-9);
    EXPECT_GT(std::abs(line->GetDirection().y), 0.0);
    EXPECT_TRUE(line->IsVisible());
    EXPECT_EQ(line->GetColor(), ImplantCollection(document.GetCollection(GraphicObjectKind::Implant)).GetAt(1).GetColor());

    ImplantCollection(document.GetCollection(GraphicObjectKind::Implant)).GetAt(1).GetState().SetVisible(false);
    // The new spacing gives the axial list a reason to update its linked lines after the implant
    // was hidden. The value 2 also sets the width of the slabs below.
    coronal.list.SetSliceSpacing(2.0);
    axial.Settle();
    EXPECT_FALSE(line->IsVisible());

    // Outside the radial mode each implant has the two sides of a slab around it.
    coronal.list.SetRangeMode(1);
    coronal.list.SetRangeCount(3, false);
    axial.Settle();
    // Two plane lines and two sides for each of the two implants. The hidden implant keeps its
    // entries; hiding affects their visibility, not their number.
    ASSERT_EQ(set.GetPlaneLines().size(), 6u);
    // Fetched anew, because the mode change replaced the one line per implant by two. Entries 2
    // and 3 belong to the first implant, at x = 30.
    SlicerManipulator2DPlane* side0 = set.GetPlaneLines()[2]->GetManipulator();
    SlicerManipulator2DPlane* side1 = set.GetPlaneLines()[3]->GetManipulator();
    double x0, x1;
    // Three slices with a spacing of 2 reach 6 to each side, so the sides stand at x = 36 and x =
    // 24. The absolute difference leaves open which comes first.
    item->Convert(0, 2, 30 + 6, 40, 50, &x0, &y, nullptr);
    item->Convert(0, 2, 30 - 6, 40, 50, &x1, &y, nullptr);
    EXPECT_NEAR(std::abs(side0->GetOrigin().x - side1->GetOrigin().x), std::abs(x0 - x1), 1e-6)
        << "three slices two apart on each side";
}

TEST_F(LinkedLines, AListLinkedToItselfGetsNoLinkedLines) {
    coronal.list.SetLinkedView(&coronal.list, 0);
    // Mode 1 gives a linked list its slab lines, so their absence here is due to the link to
    // itself and not to a range that is switched off.
    coronal.list.SetRangeMode(1);
    View2DSlicerManipulators set(&coronal.list);
    EXPECT_EQ(Lines(set), (std::vector<std::pair<int, int>>{{2, -1}, {0, -1}}));
}

} // namespace
