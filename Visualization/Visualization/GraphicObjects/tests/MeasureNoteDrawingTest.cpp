// What a measure and a note put into a 2D view: their props with their tags, visibility and picking,
// the places of labels and caption boxes, and the drags of their parts. The views are not rendered.
#include "TestGraphicObjects.h"
#include "TestImageVolumes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "ObjectViewTestSupport.h"

#include <vtkActor2D.h>
#include <vtkMapper2D.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkPropCollection.h>
#include <vtkProperty2D.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using ObjectViewTestSupport::TestView;
using K = GraphicObjectKind;
using L = LayoutType;
using P = PipelineType;

// The props of the object in the renderer, by their (type, id) tags.
std::multimap<std::pair<int, int>, vtkActor2D*> PropsOf(const GraphicObject& object, vtkRenderer* renderer) {
    // A multimap, because a tag need not be unique: an angle's arc and its rubber band both carry
    // (-1, -1). The map holds plain pointers and keeps no prop alive, and a prop that is no
    // vtkActor2D is entered as null.
    std::multimap<std::pair<int, int>, vtkActor2D*> props;
    for (vtkProp* prop : object.GetPimpl().CollectOwnProps(renderer))
        props.emplace(
            std::make_pair(object.GetPimpl().GetPropItemType(prop), object.GetPimpl().GetPropItemId(prop)),
            vtkActor2D::SafeDownCast(prop));
    return props;
}

std::set<int> IdsOfType(const std::multimap<std::pair<int, int>, vtkActor2D*>& props, int type) {
    std::set<int> ids;
    for (const auto& entry : props)
        if (entry.first.first == type)
            ids.insert(entry.first.second);
    return ids;
}

vtkActor2D* Only(const std::multimap<std::pair<int, int>, vtkActor2D*>& props, int type, int id) {
    // Null for no match and also for more than one, so a rebuild that added a second prop instead
    // of refreshing the first does not pass unnoticed.
    const auto range = props.equal_range({type, id});
    return std::distance(range.first, range.second) == 1 ? range.first->second : nullptr;
}

// The points a 2D prop draws.
vtkPolyData* InputOf(vtkActor2D* actor) {
    auto* mapper = vtkPolyDataMapper2D::SafeDownCast(actor->GetMapper());
    if (mapper == nullptr)
        return nullptr;
    // Without a render nothing else would run the mapper's pipeline here, and the input could
    // still be empty or out of date.
    mapper->Update();
    return mapper->GetInput();
}

// The kinds are made visible and the voxel spacing is 1, so a pixel is a millimetre. All of this
// is shared state, which the destructor resets.
class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() {
        ClearTypeStates();
        KindTypeState(K::Measure2D).SetVisible(true);
        KindTypeState(K::Note).SetVisible(true);
        CVisuPreferences::Instance().SetVoxelSpacing(1, 1, 1);
    }
    ~DrawingTest() override {
        ClearTypeStates();
        CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
    }

    static Measure2D Shown(int variant, const std::vector<Vector3d>& points) {
        Measure2D measure = Measure2D::Create(variant, P::PL_Z, 0);
        for (const Vector3d& point : points)
            measure.AddPoint(point);
        measure.GetState().SetVisible(true);
        return measure;
    }

    TestView view;
};

TEST_F(DrawingTest, APolylineOfFourPointsHasAHandleATextABoxAndALeaderPerPointAndOneLine) {
    KindTypeState(K::Measure2D).SetEditing(true);
    Measure2D polyline = Shown(Measure2D::Polyline, {{10, 10, 0}, {50, 10, 0}, {50, 60, 0}, {90, 60, 0}});
    polyline.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    const auto props = PropsOf(polyline, view.layer4);
    // Ids follow from the number of points n: handles, texts and leaders use 0 to n - 1, the line
    // n, and the label boxes 2n and up. With n = 4 the line is 4 and the boxes are 8 to 11.
    EXPECT_EQ(IdsOfType(props, 0), (std::set<int>{0, 1, 2, 3})) << "handles";
    EXPECT_EQ(IdsOfType(props, 1), (std::set<int>{0, 1, 2, 3})) << "texts";
    EXPECT_EQ(IdsOfType(props, 2), (std::set<int>{8, 9, 10, 11})) << "label boxes";
    EXPECT_EQ(IdsOfType(props, 3), std::set<int>{4}) << "the line";
    EXPECT_EQ(IdsOfType(props, 4), (std::set<int>{0, 1, 2, 3})) << "leaders";
    EXPECT_EQ(props.count({-1, -1}), 0u) << "no arc and, not creating, no rubber band";
    // Four each of handles, texts, boxes and leaders and one line: 4 * 4 + 1 = 17. The count also
    // rules out doubled tags, which the sets above would hide.
    EXPECT_EQ(props.size(), 17u);
    for (const int id : {0, 1, 2, 3}) {
        EXPECT_FALSE(Only(props, 4, id)->GetVisibility()) << "no leader before a label is dragged";
        EXPECT_TRUE(Only(props, 0, id)->GetVisibility());
        EXPECT_TRUE(Only(props, 0, id)->GetPickable());
        EXPECT_TRUE(Only(props, 2, id + 8)->GetPickable()) << "label boxes are grabbed while editing";
    }
    EXPECT_EQ(InputOf(Only(props, 3, 4))->GetNumberOfPoints(), 4);

    // A rebuild refreshes the props in place.
    polyline.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    const auto again = PropsOf(polyline, view.layer4);
    EXPECT_EQ(again.size(), 17u);
    // The pointers are compared, as an equal count alone would also fit props removed and made
    // again.
    EXPECT_EQ(Only(again, 3, 4), Only(props, 3, 4));
    EXPECT_EQ(Only(again, 1, 2), Only(props, 1, 2));
}

TEST_F(DrawingTest, AMeasureIsDrawnOnlyInItsOwnView) {
    Measure2D segment = Shown(Measure2D::Segment, {{10, 10, 0}, {50, 10, 0}});
    // View index 1 with the right pipeline, then the right view with the wrong pipeline: neither
    // match alone is enough.
    TestView second(1);
    segment.GetPimpl().BuildActors(second.Describe(P::PL_Z));
    segment.GetPimpl().BuildActors(view.Describe(P::PL_X));
    EXPECT_FALSE(segment.HasActorsIn(second.layer4));
    EXPECT_FALSE(segment.HasActorsIn(view.layer4));
    segment.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    EXPECT_TRUE(segment.HasActorsIn(view.layer4));
    EXPECT_FALSE(segment.HasActorsIn(view.layer1)) << "layer 4 only";
}

// A polyline drawn on the axial slice z = 40 of a volume of 1 mm voxels shows on that slice only: none of
// its props shows on the slice 7 mm away, all that its states show do on its own slice again, and a slab
// of 15 slices around the slice 7 mm away shows it across its thickness. It showed on every slice of its
// view, as its points keep no depth.
TEST_F(DrawingTest, APolylineShowsOnTheSliceItWasDrawnOnAndNotOnASliceSevenMillimetresAway) {
    // The image cache is shared by the process. It is emptied before and after so that images of
    // this volume and of others do not mix.
    SliceImageCache::Instance().Clear();
    Visualization::Core::CutPlane plane;
    plane.SetOrigin(Vector3d(0, 0, 40));
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    plane.SetSize(199.0, 199.0);
    CutPlaneSlicer slicer;
    // The slicer keeps this pointer, so moving the plane later moves the slice without another
    // call. The plane has to outlive the slicer, which its earlier declaration sees to.
    slicer.SetPlane(&plane);
    slicer.SetInput(TestVolumes::ImageVolume(VTK_SHORT, 200, 200, 80, [](int, int, int) { return 100.0; }));
    ObjectViewDescription axial = view.Describe(P::PL_Z);
    axial.slicer = &slicer;
    axial.slabSliceCount = 1;

    Measure2D polyline = Shown(Measure2D::Polyline, {{10, 10, 0}, {50, 10, 0}, {50, 60, 0}});
    polyline.SetSlice(Vector3d(0, 0, 40), Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    // Builds again and returns how many props are visible, and whether the line is; with three
    // points the line has id 3. The build has to come first, since it sets the visibility for the
    // slice described.
    const auto shown = [&](const ObjectViewDescription& on) {
        polyline.GetPimpl().BuildActors(on);
        const auto props = PropsOf(polyline, view.layer4);
        int visible = 0;
        for (const auto& entry : props)
            visible += entry.second->GetVisibility() ? 1 : 0;
        return std::make_pair(visible, Only(props, 3, 3) != nullptr && Only(props, 3, 3)->GetVisibility());
    };
    const auto own = shown(axial);
    EXPECT_TRUE(own.second) << "the line on its own slice";
    // 1 + 3 + 3 = 7. Handles are off outside editing, and leaders are off until a label is
    // dragged.
    EXPECT_EQ(own.first, 7) << "the line, three texts and their boxes";

    plane.SetOrigin(Vector3d(0, 0, 47));
    EXPECT_EQ(shown(axial).first, 0) << "drawn on the slice 7 mm away";
    // 15 slices of 1 mm around z 47 reach 7 to each side, from 40 to 54, so the polyline's slice
    // at 40 is just the outermost one.
    axial.slabSliceCount = 15;
    EXPECT_TRUE(shown(axial).second) << "a slab across the slice drawn on hides it";
    axial.slabSliceCount = 1;
    plane.SetOrigin(Vector3d(0, 0, 33));
    EXPECT_EQ(shown(axial).first, 0) << "drawn on the slice 7 mm the other way";
    plane.SetOrigin(Vector3d(0, 0, 40));
    EXPECT_EQ(shown(axial).first, own.first) << "not drawn on its own slice again";
    SliceImageCache::Instance().Clear();
}

TEST_F(DrawingTest, ASegmentBeingMadeShowsItsRubberBandAndLabelButNoHandle) {
    KindTypeState(K::Measure2D).SetCreating(true);
    Measure2D segment = Shown(Measure2D::Segment, {{20, 20, 0}});
    segment.SetRubberBandEnd(Vector3d(60, 20, 0));
    segment.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    auto props = PropsOf(segment, view.layer4);
    vtkActor2D* band = Only(props, -1, -1);
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->GetVisibility());
    EXPECT_FALSE(band->GetPickable());
    EXPECT_TRUE(Only(props, 1, 0)->GetVisibility()) << "label 0 shows the rubber band's length";
    EXPECT_FALSE(Only(props, 0, 0)->GetVisibility()) << "no handle while creating";
    EXPECT_FALSE(Only(props, 2, 2)->GetPickable()) << "the box is grabbed only while editing";

    segment.AddPoint(Vector3d(60, 20, 0));
    segment.Complete();
    KindTypeState(K::Measure2D).SetEditing(true);
    // The second point changes the ids: the box of label 0 goes from 2 to 4. The props made for
    // one point are removed so that the next build starts from none.
    segment.GetPimpl().RemoveActorsFrom(view.layer4);
    segment.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    props = PropsOf(segment, view.layer4);
    EXPECT_EQ(props.count({-1, -1}), 0u);
    EXPECT_TRUE(Only(props, 0, 1)->GetVisibility());
}

TEST_F(DrawingTest, AnAngleKeepsItsArcApartFromItsRubberBandWhenRefreshed) {
    KindTypeState(K::Measure2D).SetCreating(true);
    Measure2D angle = Shown(Measure2D::Angle, {{130, 100, 0}, {100, 100, 0}, {100, 110, 0}});
    angle.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    // The second build is the refresh. The arc and the rubber band share the tag (-1, -1), so the
    // tag alone cannot tell them apart; if they were mixed up, both props could end on one mapper.
    angle.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    const auto props = PropsOf(angle, view.layer4);
    const auto range = props.equal_range({-1, -1});
    ASSERT_EQ(std::distance(range.first, range.second), 2);
    EXPECT_NE(range.first->second->GetMapper(), std::next(range.first)->second->GetMapper());
}

TEST_F(DrawingTest, TheArcRadiusIsAFifthOfTheShorterArmUnlessAnArmIsShort) {
    const auto radius = [&](const Measure2D& angle) {
        angle.GetPimpl().BuildActors(view.Describe(P::PL_Z));
        const auto props = PropsOf(angle, view.layer4);
        vtkActor2D* arc = Only(props, -1, -1);
        if (arc == nullptr)
            return -1.0;
        // The points of an arc are equally far from its vertex, so the first one is enough; the
        // vertex of the angles below is (100, 100).
        double point[3];
        InputOf(arc)->GetPoint(0, point);
        return std::hypot(point[0] - 100.0, point[1] - 100.0);
    };
    Measure2D angle = Shown(Measure2D::Angle, {{110, 100, 0}, {100, 100, 0}, {100, 130, 0}});
    EXPECT_NEAR(radius(angle), 2.0, 1e-9) << "arms 10 and 30";
    // A fifth of 4 would be 0.8, but an arm this short leaves the radius as it was. A new angle
    // with the same arms has no earlier radius and starts at 1.
    angle.MoveItem(0, Vector3d(104, 100, 0), 0);
    EXPECT_NEAR(radius(angle), 2.0, 1e-9) << "arms 4 and 30 keep it";
    const Measure2D shortArm = Shown(Measure2D::Angle, {{104, 100, 0}, {100, 100, 0}, {100, 130, 0}});
    EXPECT_NEAR(radius(shortArm), 1.0, 1e-9) << "a new arc's radius";
}

TEST_F(DrawingTest, ADraggedHandleOrTheGrabbedLineHidesHandles) {
    KindTypeState(K::Measure2D).SetEditing(true);
    Measure2D polyline = Shown(Measure2D::Polyline, {{10, 10, 0}, {50, 10, 0}, {50, 60, 0}});
    polyline.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    // Collected once and used throughout: UpdateActors changes the visibility of these props and
    // does not replace them.
    const auto props = PropsOf(polyline, view.layer4);
    const auto shownHandles = [&] {
        std::set<int> shown;
        for (const int id : {0, 1, 2})
            if (Only(props, 0, id)->GetVisibility())
                shown.insert(id);
        return shown;
    };
    // Sets the state as a drag would, then has the props updated from it. Item 2 is a handle, 3
    // the line of a three-point polyline, and -1 the measure as a whole.
    const auto manipulate = [&](bool manipulated, int item) {
        polyline.GetState().SetItemId(item);
        polyline.GetState().SetManipulated(manipulated);
        polyline.GetPimpl().UpdateActors(view.Describe(P::PL_Z));
    };
    manipulate(true, 2);
    EXPECT_EQ(shownHandles(), (std::set<int>{0, 1}));
    manipulate(true, 3);
    EXPECT_TRUE(shownHandles().empty()) << "the line (id 3) is grabbed";
    manipulate(true, -1);
    EXPECT_TRUE(shownHandles().empty()) << "the whole measure is dragged";
    manipulate(false, -1);
    EXPECT_EQ(shownHandles(), (std::set<int>{0, 1, 2}));
    // This state would hide handle 1 in a 2D view; the 3D description makes the update leave
    // everything as the last one set it.
    polyline.GetState().SetItemId(1);
    polyline.GetState().SetManipulated(true);
    polyline.GetPimpl().UpdateActors(view.Describe(P::PL_3D));
    EXPECT_EQ(shownHandles(), (std::set<int>{0, 1, 2})) << "a 3D view changes no prop";
}

TEST_F(DrawingTest, ALabelDroppedOnItsPointReturnsAndElsewhereKeepsItsPlaceAndLeader) {
    KindTypeState(K::Measure2D).SetEditing(true);
    Measure2D segment = Shown(Measure2D::Segment, {{40, 100, 0}, {120, 100, 0}});
    const ObjectViewDescription description = view.Describe(P::PL_Z);
    segment.GetPimpl().BuildActors(description);
    // Type 2 is a label box, and with two points id 4 is that of label 0. ReleaseLabel is given
    // the prop and finds the label from it.
    vtkActor2D* box = Only(PropsOf(segment, view.layer4), 2, 4);
    ASSERT_NE(box, nullptr);

    // Dropped 5 pixels beside point 0: the label box reaches over the 20-pixel square around it.
    segment.MoveItem(4, Vector3d(45, 105, 0), 2);
    segment.ReleaseLabel(box, view.layer4, &view);
    segment.GetPimpl().BuildActors(description);
    EXPECT_FALSE(segment.HasCustomLabelPosition(0));
    EXPECT_EQ(segment.GetLabelPosition(0).x, DBL_MIN);
    EXPECT_FALSE(Only(PropsOf(segment, view.layer4), 4, 0)->GetVisibility());

    // Dropped far away: kept, with its leader from the quarter point towards point 1.
    segment.MoveItem(4, Vector3d(100, 170, 0), 2);
    // No build comes between the move and the release, so the box was last built beside point 0.
    // The label is still kept, which shows that its new place counts and not the old outline.
    segment.ReleaseLabel(box, view.layer4, &view);
    segment.GetPimpl().BuildActors(description);
    EXPECT_TRUE(segment.HasCustomLabelPosition(0));
    EXPECT_EQ(segment.GetLabelPosition(0).y, 170.0);
    // A quarter of the way from 40 to 120: 40 + 80 / 4 = 60.
    EXPECT_EQ(segment.GetLabelAnchor(0).x, 60.0);
    const auto props = PropsOf(segment, view.layer4);
    vtkActor2D* leader = Only(props, 4, 0);
    EXPECT_TRUE(leader->GetVisibility());
    double start[3];
    InputOf(leader)->GetPoint(0, start);
    EXPECT_EQ(start[0], 60.0);
    EXPECT_EQ(start[1], 100.0);
    // The text's place is in the reference coordinate; the position coordinate itself is an offset
    // relative to it.
    const double* place = Only(props, 1, 0)->GetPositionCoordinate()->GetReferenceCoordinate()->GetValue();
    EXPECT_EQ(place[1], 170.0) << "the text sits at the kept place";

    // The line of two points has the tag (3, 2), so it is no label box and the call leaves the
    // label alone.
    segment.ReleaseLabel(Only(props, 3, 2), view.layer4, &view);
    EXPECT_TRUE(segment.HasCustomLabelPosition(0)) << "only label boxes are released";
}

TEST_F(DrawingTest, ANewLabelSitsBesidePointZeroAwayFromPointOne) {
    Measure2D segment = Shown(Measure2D::Segment, {{100, 100, 0}, {150, 140, 0}});
    segment.GetPimpl().BuildActors(view.Describe(P::PL_Z));
    const auto props = PropsOf(segment, view.layer4);
    const double* centre = Only(props, 1, 0)->GetPositionCoordinate()->GetReferenceCoordinate()->GetValue();
    double bounds[6];
    InputOf(Only(props, 2, 4))->GetBounds(bounds);
    const double width = bounds[1] - bounds[0];
    const double height = bounds[3] - bounds[2];
    ASSERT_GT(width, 10.0) << "the text has a size";
    // The box touches point 0 with its nearest corner. The drawn outline of a box w pixels wide
    // spans w - 1, hence the + 1: an outline of 29 puts the centre 15 to the left, at 85.
    EXPECT_NEAR(centre[0], 100.0 - (width + 1.0) / 2.0, 1e-9);
    EXPECT_NEAR(centre[1], 100.0 - (height + 1.0) / 2.0, 1e-9);
}

// ---- notes -------------------------------------------------------------------------------------------

class NoteDrawingTest : public DrawingTest {
protected:
    static Note Placed(const Vector3d& arrow, const Vector3d& caption, const std::string& label = "1") {
        Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
        note.SetArrowPoint(arrow.x, arrow.y, arrow.z);
        note.SetCaptionPoint(caption.x, caption.y, caption.z);
        note.SetLabel(label);
        return note;
    }
    // Items are the ids of the props: 0 the leader, 1 the caption text, 3 the fill of the box, 4
    // the arrow handle and 5 the caption handle. The offset leads from the grabbed spot to the
    // part, and the image is 100 by 80. No renderer is set; a test that needs one adds it.
    static NoteDragRequest Drag(int item, const Vector3d& position, const Vector3d& offset = Vector3d()) {
        NoteDragRequest request;
        request.item = item;
        request.position = position;
        request.offset = offset;
        request.width = 100;
        request.height = 80;
        return request;
    }
};

TEST_F(NoteDrawingTest, TheCaptionBoxIsTheTextWithAMarginOrEighteenPixelsWithoutLabel) {
    const Note empty = Placed({0, 0, 0}, {10, 10, 0}, "");
    EXPECT_EQ(empty.GetLabelBoxSize(view.layer4).x, 18.0);
    EXPECT_EQ(empty.GetLabelBoxSize(view.layer4).y, 18.0);
    TestView zoomed(0, 200, 2.0);
    EXPECT_EQ(empty.GetLabelBoxSize(zoomed.layer4).x, 9.0) << "two pixels a unit";
    EXPECT_EQ(empty.GetLabelBoxSize(nullptr).x, 12.0) << "without a renderer, world units";

    const Vector3d one = Placed({0, 0, 0}, {10, 10, 0}, "7").GetLabelBoxSize(view.layer4);
    EXPECT_EQ(one.x, one.y) << "one character sits in a square";
    const Vector3d three = Placed({0, 0, 0}, {10, 10, 0}, "123").GetLabelBoxSize(view.layer4);
    EXPECT_GT(three.x, three.y);
    EXPECT_GT(three.y, 15.0);
}

TEST_F(NoteDrawingTest, ARectangleBoxTouchesTheCaptionPointWithTheCornerNearestTheArrow) {
    // The box is 18 wide, so its centre lies 9 from the caption point, on the side away from the
    // arrow: 50 + 9 = 59 and 40 + 9 = 49. An arrow at the upper right turns this to 50 - 9 = 41.
    const Note note = Placed({10, 10, 0}, {50, 40, 0}, "");
    const Vector3d centre = note.GetLabelCentre(view.layer4);
    EXPECT_EQ(centre.x, 59.0);
    EXPECT_EQ(centre.y, 49.0);
    const Note below = Placed({60, 60, 0}, {50, 40, 0}, "");
    EXPECT_EQ(below.GetLabelCentre(view.layer4).x, 41.0);
    const Note same = Placed({50, 40, 0}, {50, 40, 0}, "");
    EXPECT_EQ(same.GetLabelCentre(view.layer4).x, 50.0) << "coincident points: the caption point";
}

TEST_F(NoteDrawingTest, PropsFollowTheTypeAndThePoints) {
    KindTypeState(K::Note).SetEditing(true);
    Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
    note.SetArrowPoint(10, 10, 0);
    const ObjectViewDescription description = view.Describe(P::PL_Z, L::LYT_3DACS);
    note.GetPimpl().BuildActors(description);
    EXPECT_FALSE(note.HasActorsIn(view.layer4)) << "one point draws nothing";

    // A leader of length 0 has no direction, so item 6, the arrow head, is not drawn.
    note.SetCaptionPoint(10, 10, 0);
    note.GetPimpl().BuildActors(description);
    EXPECT_EQ(IdsOfType(PropsOf(note, view.layer4), -1), (std::set<int>{0, 1, 2, 3, 4, 5}))
        << "coincident points: no arrow head";

    note.SetCaptionPoint(40, 50, 0);
    note.GetPimpl().BuildActors(description);
    const auto props = PropsOf(note, view.layer4);
    EXPECT_EQ(IdsOfType(props, -1), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    vtkActor2D* fill = Only(props, -1, 3);
    // Invisible but pickable: the fill is there for the pointer to grab, while item 2 cannot be
    // picked.
    EXPECT_EQ(fill->GetProperty()->GetOpacity(), 0.0);
    EXPECT_TRUE(fill->GetPickable());
    EXPECT_FALSE(Only(props, -1, 2)->GetPickable());

    note.SetNoteType(Note::SimpleArrow);
    note.GetPimpl().BuildActors(description);
    const auto arrowOnly = PropsOf(note, view.layer4);
    EXPECT_EQ(IdsOfType(arrowOnly, -1), (std::set<int>{0, 4, 5, 6}));
    EXPECT_EQ(Only(arrowOnly, -1, 0), Only(props, -1, 0)) << "the leader line stays the same prop";

    note.GetPimpl().BuildActors(view.Describe(P::PL_Z, L::LYT_PANORAMIC));
    TestView other(1);
    note.GetPimpl().BuildActors(other.Describe(P::PL_Z, L::LYT_3DACS));
    EXPECT_FALSE(note.HasActorsIn(other.layer4)) << "drawn only in its own view";
}

TEST_F(NoteDrawingTest, DraggingTheLeaderHidesBothHandlesAndOneHandleOnlyItself) {
    KindTypeState(K::Note).SetEditing(true);
    Note note = Placed({10, 10, 0}, {40, 50, 0});
    const ObjectViewDescription description = view.Describe(P::PL_Z, L::LYT_3DACS);
    const auto visibleHandles = [&] {
        note.GetPimpl().BuildActors(description);
        const auto props = PropsOf(note, view.layer4);
        std::set<int> shown;
        for (const int item : {4, 5})
            if (Only(props, -1, item)->GetVisibility())
                shown.insert(item);
        return shown;
    };
    EXPECT_EQ(visibleHandles(), (std::set<int>{4, 5}));
    note.GetState().SetItemId(0);
    note.GetState().SetManipulated(true);
    EXPECT_TRUE(visibleHandles().empty());
    note.GetState().SetItemId(5);
    EXPECT_EQ(visibleHandles(), std::set<int>{4});
}

TEST_F(NoteDrawingTest, ARectangleBoxCannotBeDraggedAnEllipseCanInsideTheImage) {
    Note note = Placed({10, 10, 0}, {30, 30, 0}, "");
    EXPECT_FALSE(note.IsMoveAllowed(Drag(3, {50, 50, 0})));
    note.SetShape(Note::EllipseBox);
    EXPECT_TRUE(note.IsMoveAllowed(Drag(3, {50, 50, 0})));
    // Position 100 counts as inside an image 100 wide, unlike a measure's point, which is out when
    // it rounds to 100.
    EXPECT_TRUE(note.IsMoveAllowed(Drag(3, {100, 80, 0}))) << "limits included";
    EXPECT_FALSE(note.IsMoveAllowed(Drag(3, {101, 50, 0})));

    NoteDragRequest request = Drag(3, {60, 50, 0});
    // The size of the box in world units depends on the renderer, and so does its centre, so the
    // request needs the same renderer as the grab.
    request.renderer = view.layer4;
    request.offset = note.GetGrabOffset(3, request.position, view.layer4);
    const Vector3d centre = note.GetLabelCentre(view.layer4);
    EXPECT_TRUE(IsEqual(request.position + request.offset, centre)) << "the grab keeps the box centre";
    // The offset stays as it was at the grab, so the pointer's way from (60, 50) to (70, 60) is
    // the centre's way too.
    request.position = Vector3d(70, 60, 0);
    note.MoveItem(request);
    const Vector3d moved = note.GetLabelCentre(view.layer4);
    EXPECT_NEAR(moved.x, centre.x + 10.0, 1e-9);
    EXPECT_NEAR(moved.y, centre.y + 10.0, 1e-9);
}

TEST_F(NoteDrawingTest, TheLeaderIsNotDraggedSoThatTheCaptionLeavesTheImage) {
    Note note = Placed({10, 10, 0}, {60, 50, 0});
    const Vector3d grab(20, 20, 0);
    // The offset leads from the pointer to the arrow point: 10 - 20 = -10 on both axes.
    const Vector3d offset = note.GetGrabOffset(0, grab, view.layer4);
    EXPECT_TRUE(IsEqual(offset, Vector3d(-10, -10, 0)));
    // With the pointer at 70 the arrow would be at 60, 50 further than now, which takes the
    // caption from 60 to 110 and out of the image. At 40 the arrow is at 30 and the caption at 80,
    // and both fit.
    EXPECT_FALSE(note.IsMoveAllowed(Drag(0, {70, 40, 0}, offset))) << "the caption would reach x 110";
    EXPECT_TRUE(note.IsMoveAllowed(Drag(0, {40, 40, 0}, offset)));
    note.MoveItem(Drag(0, {40, 40, 0}, offset));
    EXPECT_TRUE(IsEqual(note.GetArrowPoint(), Vector3d(30, 30, 0)));
    EXPECT_TRUE(IsEqual(note.GetCaptionPoint(), Vector3d(80, 70, 0)));

    EXPECT_TRUE(note.IsMoveAllowed(Drag(4, {0, 80, 0})));
    EXPECT_FALSE(note.IsMoveAllowed(Drag(5, {0, 80, 1}))) << "off the image plane";
    EXPECT_FALSE(note.IsMoveAllowed(Drag(1, {5, 5, 0}))) << "the caption text is not dragged";
    note.MoveItem(Drag(5, {90, 10, 0}));
    EXPECT_TRUE(IsEqual(note.GetCaptionPoint(), Vector3d(90, 10, 0)));
    // A note made by default has no points, so even a position inside the image is refused.
    EXPECT_FALSE(Note().IsMoveAllowed(Drag(4, {1, 1, 0}))) << "a note without points";
}

} // namespace
