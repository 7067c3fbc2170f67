// Clip surfaces: drawing 2D contours point by point, closing, dragging and re-anchoring them, 3D cut
// steps with undo and redo, the kind each operation belongs to, and the document's active surface.
#include "TestGraphicObjects.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectSignals.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using Visualization::Entities::Line;
using K = GraphicObjectKind;
using P = PipelineType;

// The result is a separate vector, so a snapshot taken before a drag keeps its values while the
// surface's contour goes on changing.
std::vector<Vector3d> PointsOf(const Line& line) {
    return line.GetPoints();
}

bool Same(const std::vector<Vector3d>& a, const std::vector<Vector3d>& b) {
    return IsEqual(a, b);
}

// Counts the Completed of the objects it listens to.
class CompletedCount : public VisuObject {
public:
    // Ids are appended without a check for repeats, so an object that completes twice appears
    // twice and the list also shows the order of completions.
    void OnCompleted(int id) { ids.push_back(id); }
    std::vector<int> ids;
};

// The state of a kind, reached through KindTypeState, is shared and outlives a single surface.
// GoogleTest builds a new fixture for each test, so clearing in both constructor and destructor
// keeps flags set by one test from reaching the next.
class ClipSurfaceTest : public ::testing::Test {
protected:
    ClipSurfaceTest() { ClearTypeStates(); }
    ~ClipSurfaceTest() override { ClearTypeStates(); }

    // A 2D surface with a contour of three points drawn in the view, closed when asked.
    static ClipSurface Triangle(int pipelineType = P::PL_O1, bool closed = true) {
        // Each world point is the plane point divided by ten, with z 5: (40, 10, 0) goes with (4,
        // 1, 5). The two contours hold different numbers, so a test can tell which of them an
        // operation changed. Closing adds a fourth point, a repeat of the first.
        ClipSurface surface(0);
        surface.AddContourPoint({10, 10, 0}, {1, 1, 5}, pipelineType);
        surface.AddContourPoint({40, 10, 0}, {4, 1, 5}, pipelineType);
        surface.AddContourPoint({10, 30, 0}, {1, 3, 5}, pipelineType);
        if (closed)
            surface.CloseContour({0, 0, 1});
        return surface;
    }

    static ClipSurface ThreeCuts() {
        ClipSurface surface(1);
        // Step 1 alone is added with inside false, so the sides read true, false, true and a
        // shifted index would show in them.
        for (int step = 0; step < 3; ++step)
            surface.AddCut(Line({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), {0, 0, 1}, step != 1);
        return surface;
    }
};

TEST_F(ClipSurfaceTest, ANewSurfaceIsAnInvalid3DSurfaceWithoutOutline) {
    const ClipSurface surface;
    EXPECT_EQ(surface.GetSurfaceKind(), 1);
    EXPECT_FALSE(surface.IsValid());
    EXPECT_EQ(surface.GetOutlineCount(), 0u);
    // Index 0 names no outline yet. The getters answer with defaults instead of failing: an empty
    // line, inside true, and a pipeline type that follows the surface kind, PL_3D here and PL_NONE
    // for the 2D surface below.
    EXPECT_TRUE(surface.GetOutline(0).IsEmpty());
    EXPECT_TRUE(surface.IsOutlineInside(0));
    EXPECT_EQ(surface.GetOutlinePipelineType(7), P::PL_3D);
    EXPECT_FALSE(surface.GetState().IsVisible());

    // A surface constructed with a kind starts visible and selected, while the default-constructed
    // one above is not visible.
    const ClipSurface made(0);
    EXPECT_TRUE(made.GetState().IsVisible());
    EXPECT_TRUE(made.GetState().IsSelected());
    EXPECT_EQ(made.GetOutlinePipelineType(0), P::PL_NONE);
}

TEST_F(ClipSurfaceTest, APointCloserThanHalfAUnitToTheLastIsNotAdded) {
    // The distances from (10, 10) are 0.49, 0.5, 0.4 and, for (10.3, 10.4), the root of 0.09 +
    // 0.16, again 0.5. So the limit applies to the straight distance, not to one axis, and a point
    // exactly half a unit away is still added.
    const struct {
        Vector3d second;
        int points;
    } cases[] = {{{10.49, 10, 0}, 1}, {{10.5, 10, 0}, 2}, {{10, 9.6, 0}, 1}, {{10.3, 10.4, 0}, 2}};
    for (const auto& c : cases) {
        ClipSurface surface(0);
        // The world points (0, 0, 0) and (1, 1, 1) are more than half a unit apart in each case,
        // so it is the plane points that decide.
        surface.AddContourPoint({10, 10, 0}, {0, 0, 0}, P::PL_O2);
        // The plane point's z does not count: it is set to 0.
        surface.AddContourPoint({c.second.x, c.second.y, 7}, {1, 1, 1}, P::PL_O2);
        EXPECT_EQ(surface.GetContour(P::PL_O2).GetNumberOfPoints(), c.points)
            << c.second.x << "," << c.second.y;
        // A refused point must stay out of the world outline too, or the same index would name
        // different points in the two contours.
        EXPECT_EQ(surface.GetOutline(0).GetNumberOfPoints(), c.points);
        EXPECT_EQ(surface.GetContour(P::PL_O2).GetPoints().back().z, 0.0);
    }
}

TEST_F(ClipSurfaceTest, OneContourIsDrawnAtATime) {
    ClipSurface surface = Triangle(P::PL_O1, false);
    // PL_O1 is still open, so this point for another view is dropped: it neither starts a second
    // contour nor joins the open one.
    surface.AddContourPoint({5, 5, 0}, {0, 0, 0}, P::PL_O2);
    EXPECT_EQ(surface.GetOutlineCount(), 1u);
    EXPECT_TRUE(surface.GetContour(P::PL_O2).IsEmpty());
    EXPECT_FALSE(surface.IsValid()) << "a contour is being drawn";

    // CloseContour takes no view; it acts on the contour being drawn. Only after it can a contour
    // in another view begin.
    surface.CloseContour({0, 0, 1});
    surface.AddContourPoint({5, 5, 0}, {0, 0, 0}, P::PL_O2);
    EXPECT_EQ(surface.GetOutlineCount(), 2u);
    // Points for a closed contour are ignored.
    surface.AddContourPoint({60, 60, 0}, {0, 0, 0}, P::PL_O1);
    // Four is the three drawn points plus the repeated first one, so the late point at (60, 60)
    // was not appended.
    EXPECT_EQ(surface.GetContour(P::PL_O1).GetNumberOfPoints(), 4);
}

TEST_F(ClipSurfaceTest, ClosingNeedsThreePointsAndRepeatsTheFirstAtTheEnd) {
    ClipSurface surface(0);
    surface.AddContourPoint({10, 10, 0}, {1, 1, 5}, P::PL_O3);
    surface.AddContourPoint({40, 10, 0}, {4, 1, 5}, P::PL_O3);
    EXPECT_FALSE(surface.CanCloseContour());
    // With two points the call returns quietly and leaves the contour open, which is why the third
    // point can still be added below.
    surface.CloseContour({0, 0, 1});
    EXPECT_EQ(surface.GetContour(P::PL_O3).GetNumberOfPoints(), 2);
    EXPECT_FALSE(surface.IsValid());

    surface.AddContourPoint({10, 30, 0}, {1, 3, 5}, P::PL_O3);
    ASSERT_TRUE(surface.CanCloseContour());
    // The normal has unit length, 0.36 + 0.64 = 1, and is expected back as given. It is passed in
    // by the caller and does not match the drawn points, so it cannot have been computed from
    // them.
    surface.CloseContour({0.0, 0.6, 0.8});
    const Line contour = surface.GetContour(P::PL_O3);
    EXPECT_EQ(contour.GetNumberOfPoints(), 4);
    EXPECT_TRUE(contour.IsClosed());
    EXPECT_TRUE(surface.GetOutline(0).IsClosed());
    EXPECT_TRUE(surface.IsValid());
    EXPECT_TRUE(IsEqual(surface.GetOutlineNormal(0), Vector3d(0.0, 0.6, 0.8)));
    EXPECT_FALSE(surface.CanCloseContour()) << "no contour is being drawn any more";
}

TEST_F(ClipSurfaceTest, DraggingTheFirstHandleMovesTheLastAndTheImageBoundsHoldEveryStep) {
    ClipSurface surface = Triangle(P::PL_O1);
    // The arguments are item, item type, view, pointer position, drag offset, and the image's
    // width and height. Type 1 is a single point and its items count from one, so item 1 is point
    // 0. Point 3 is the closing repeat and has to move with it, or the contour would come apart.
    surface.MoveContourElement(1, 1, P::PL_O1, {15, 12, 0}, {}, 100, 80);
    const Line moved = surface.GetContour(P::PL_O1);
    EXPECT_TRUE(IsEqual(moved.GetPoint(0), Vector3d(15, 12, 0)));
    EXPECT_TRUE(IsEqual(moved.GetPoint(3), Vector3d(15, 12, 0)));
    EXPECT_TRUE(moved.IsClosed());

    // The middle handle moves alone.
    surface.MoveContourElement(2, 1, P::PL_O1, {50, 20, 0}, {}, 100, 80);
    EXPECT_TRUE(IsEqual(surface.GetContour(P::PL_O1).GetPoint(1), Vector3d(50, 20, 0)));

    // At this stage the contour is (15, 12), (50, 20), (10, 30), (15, 12). With four points
    // counted from one, items 0 and 5 name none.
    const std::vector<Vector3d> before = PointsOf(surface.GetContour(P::PL_O1));
    const struct {
        int item;
        int type;
        Vector3d position;
    } refused[] = {
        {2, 1, {101, 20, 0}},                      // outside the image
        {2, 1, {-1, 20, 0}},  {5, 1, {20, 20, 0}}, // no such point
        {0, 1, {20, 20, 0}},  {0, 0, {95, 10, 0}}, // the whole contour would leave the image on the right
        {0, 7, {20, 20, 0}},                       // no such item
    };
    for (const auto& r : refused) {
        const Vector3d offset = surface.GetDragOffset(r.type, P::PL_O1, r.position);
        surface.MoveContourElement(r.item, r.type, P::PL_O1, r.position, offset, 100, 80);
        // The same contour goes through all the cases and is compared with one snapshot, so a
        // change made by an earlier case would also fail the later ones.
        EXPECT_TRUE(Same(PointsOf(surface.GetContour(P::PL_O1)), before)) << r.item << "/" << r.type;
    }

    // The whole contour follows the pointer with the offset taken at the grab.
    const Vector3d grab(30, 15, 0);
    // The offset is the first point minus the pointer: (15, 12) - (30, 15) = (-15, -3). Adding it
    // to later pointer positions keeps the contour from jumping so that its first point lies under
    // the pointer.
    const Vector3d offset = surface.GetDragOffset(0, P::PL_O1, grab);
    EXPECT_TRUE(IsEqual(offset, Vector3d(-15, -3, 0)));
    // The pointer is now at (35, 17); with the offset the first point lands on (20, 14), which is
    // (5, 2) from where it was. The other points take the same shift and stay within 100 by 80.
    surface.MoveContourElement(0, 0, P::PL_O1, grab + Vector3d(5, 2, 0), offset, 100, 80);
    const Line translated = surface.GetContour(P::PL_O1);
    for (int i = 0; i < translated.GetNumberOfPoints(); ++i)
        EXPECT_TRUE(IsEqual(translated.GetPoint(i), before[i] + Vector3d(5, 2, 0))) << i;
    // Only the plane contour moves; the world contour follows the plane matrix at the release.
    EXPECT_TRUE(IsEqual(surface.GetOutline(0).GetPoint(0), Vector3d(1, 1, 5)));
}

TEST_F(ClipSurfaceTest, APlaneMatrixCarriesThePlaneContourIntoTheWorld) {
    ClipSurface surface = Triangle(P::PL_O2);
    // A plane turned a quarter about x and moved: (x, y, z) -> (x + 1, -z + 2, y + 3).
    const ClipSurface::Matrix matrix{1, 0, 0, 1, 0, 0, -1, 2, 0, 1, 0, 3, 0, 0, 0, 1};
    // The matrix is stored row by row with the translation in the last column, elements 3, 7 and
    // 11.
    surface.UpdateContourFromPlane(P::PL_O2, matrix);
    const Line world = surface.GetOutline(0);
    ASSERT_EQ(world.GetNumberOfPoints(), 4);
    // Point 1 is (40, 10, 0) in the plane: x = 40 + 1, y = -0 + 2, z = 10 + 3.
    EXPECT_TRUE(IsEqual(world.GetPoint(1), Vector3d(41, 2, 13)));
    // A normal is a direction and takes the rotation without the translation: (0, 0, 1) becomes
    // (0, -1, 0). With the translation it would wrongly read (1, 1, 3).
    EXPECT_TRUE(IsEqual(surface.GetOutlineNormal(0), Vector3d(0, -1, 0)));
    // A view without contour is left alone.
    surface.UpdateContourFromPlane(P::PL_O3, matrix);
    // The count shows that the call for PL_O3 did not create an outline either.
    EXPECT_EQ(surface.GetOutlineCount(), 1u);
}

TEST_F(ClipSurfaceTest, SidesRemovalAndTheLastPointOfAContour) {
    ClipSurface surface = Triangle(P::PL_O1, false);
    EXPECT_FALSE(surface.ToggleContourInside(P::PL_O1)) << "an open contour has no side to invert";
    // Setting a side is allowed while the contour is open, unlike inverting it.
    surface.SetContourInside(P::PL_O1, false);
    EXPECT_FALSE(surface.IsContourInside(P::PL_O1));
    EXPECT_TRUE(surface.IsContourInside(P::PL_O3)) << "a view without contour";

    // The point is taken from the plane contour and from the world outline together, and drawing
    // may go on from there.
    surface.RemoveLastContourPoint(P::PL_O1);
    EXPECT_EQ(surface.GetContour(P::PL_O1).GetNumberOfPoints(), 2);
    EXPECT_EQ(surface.GetOutline(0).GetNumberOfPoints(), 2);
    surface.AddContourPoint({10, 30, 0}, {1, 3, 5}, P::PL_O1);
    surface.CloseContour({0, 0, 1});
    // The side set to false before survived the removed point, the new point and the closing, so
    // inverting it gives true.
    EXPECT_TRUE(surface.ToggleContourInside(P::PL_O1));
    EXPECT_TRUE(surface.IsContourInside(P::PL_O1));

    // The result tells whether there was a contour to remove. Without any outline left the surface
    // is no longer valid.
    EXPECT_FALSE(surface.RemoveContour(P::PL_O2));
    EXPECT_TRUE(surface.RemoveContour(P::PL_O1));
    EXPECT_EQ(surface.GetOutlineCount(), 0u);
    EXPECT_FALSE(surface.IsValid());
}

TEST_F(ClipSurfaceTest, TwoUndosAndARedoThenANewCutDropsTheUndoneStep) {
    ClipSurface surface = ThreeCuts();
    // Undone steps stay in the list and are only marked, last one first: step 2, then step 1. That
    // is what lets a redo bring them back.
    ASSERT_TRUE(surface.UndoCut());
    ASSERT_TRUE(surface.UndoCut());
    EXPECT_TRUE(surface.CanUndoCut());
    EXPECT_TRUE(surface.CanRedoCut());
    EXPECT_TRUE(surface.IsCutUndone(1));
    EXPECT_TRUE(surface.IsCutUndone(2));
    ASSERT_TRUE(surface.RedoCut());
    EXPECT_FALSE(surface.IsCutUndone(1)) << "the earliest undone step comes back first";
    EXPECT_TRUE(surface.IsCutUndone(2));

    // The new cut first drops the steps still marked undone, here step 2, and then takes its
    // index: 3 - 1 + 1 = 3 outlines. The old step 2 began at (0, 0, 0), so a first point at (5, 5,
    // 5) identifies the new one.
    surface.AddCut(Line({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}, {5, 5, 5}}), {1, 0, 0}, false);
    ASSERT_EQ(surface.GetOutlineCount(), 3u);
    EXPECT_FALSE(surface.IsCutUndone(2));
    EXPECT_FALSE(surface.CanRedoCut());
    EXPECT_TRUE(IsEqual(surface.GetOutline(2).GetPoint(0), Vector3d(5, 5, 5)));
    EXPECT_FALSE(surface.IsOutlineInside(2));
    // Step 1 was cut with inside false, and an undo followed by a redo leaves its side alone.
    EXPECT_FALSE(surface.IsOutlineInside(1));
    EXPECT_EQ(surface.GetOutlinePipelineType(2), P::PL_3D);
}

TEST_F(ClipSurfaceTest, UndoingEveryStepLeavesNothingValidAndNothingMoreToUndo) {
    ClipSurface surface = ThreeCuts();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(surface.UndoCut());
    // A fourth undo finds no step that is still done and answers false rather than throwing. Steps
    // that are all undone do not make a valid surface.
    EXPECT_FALSE(surface.UndoCut());
    EXPECT_FALSE(surface.CanUndoCut());
    EXPECT_FALSE(surface.IsValid());
    // Purging deletes the marked steps for good, so the count falls from three to zero and the
    // redo after it has nothing to bring back.
    surface.PurgeUndoneCuts();
    EXPECT_EQ(surface.GetOutlineCount(), 0u);
    EXPECT_FALSE(surface.RedoCut());
    EXPECT_FALSE(ClipSurface(1).UndoCut());
}

TEST_F(ClipSurfaceTest, OperationsOfTheOtherKindThrowAndChangeNothing) {
    ClipSurface solid = ThreeCuts();
    // Queries are listed beside the changing calls because they throw on the wrong kind as well.
    // Each entry gets the same surface, so the count checked after it also covers the calls before
    // it.
    const std::vector<std::function<void(ClipSurface&)>> flatOnly = {
        [](ClipSurface& s) {
            s.AddContourPoint({1, 1, 0}, {1, 1, 1}, P::PL_O1);
        },
        [](ClipSurface& s) { s.RemoveLastContourPoint(P::PL_O1); },
        [](ClipSurface& s) { s.CanCloseContour(); },
        [](ClipSurface& s) {
            s.CloseContour({0, 0, 1});
        },
        [](ClipSurface& s) { s.GetContour(P::PL_O1); },
        [](ClipSurface& s) { s.SetContourInside(P::PL_O1, false); },
        [](ClipSurface& s) { s.IsContourInside(P::PL_O1); },
        [](ClipSurface& s) { s.ToggleContourInside(P::PL_O1); },
        [](ClipSurface& s) { s.RemoveContour(P::PL_O1); },
        [](ClipSurface& s) { s.UpdateContourFromPlane(P::PL_O1, {}); },
        [](ClipSurface& s) {
            s.SetRubberBandPoint({1, 1, 0}, P::PL_O1);
        },
        [](ClipSurface& s) { s.SetDragPipeline(P::PL_O1); },
        [](ClipSurface& s) { s.GetDragOffset(0, P::PL_O1, {}); },
        [](ClipSurface& s) { s.MoveContourElement(1, 1, P::PL_O1, {}, {}, 10, 10); },
        [](ClipSurface& s) { s.SetPlanes({}, {}); },
        [](ClipSurface& s) {
            std::array<double, 3> centre;
            ClipSurface::PlaneMatrices matrices;
            s.GetPlanes(centre, matrices);
        },
    };
    for (std::size_t i = 0; i < flatOnly.size(); ++i) {
        // EXPECT_THROW catches by reference to the named type, so an exception derived from
        // VisuException passes too. The index in the message is the entry's position in the list.
        EXPECT_THROW(flatOnly[i](solid), Visualization::VisuException) << "2D operation " << i;
        EXPECT_EQ(solid.GetOutlineCount(), 3u);
    }

    ClipSurface flat = Triangle();
    const std::vector<std::function<void(ClipSurface&)>> solidOnly = {
        [](ClipSurface& s) {
            s.AddCut(Line({{0, 0, 0}}), {0, 0, 1}, true);
        },
        [](ClipSurface& s) { s.UndoCut(); },
        [](ClipSurface& s) { s.RedoCut(); },
        [](ClipSurface& s) { s.CanUndoCut(); },
        [](ClipSurface& s) { s.CanRedoCut(); },
        [](ClipSurface& s) { s.PurgeUndoneCuts(); },
    };
    for (std::size_t i = 0; i < solidOnly.size(); ++i) {
        EXPECT_THROW(solidOnly[i](flat), Visualization::VisuException) << "3D operation " << i;
        EXPECT_EQ(flat.GetOutlineCount(), 1u);
    }
    // IsCutUndone is not tied to a kind: on a 2D surface it answers false instead of throwing.
    EXPECT_FALSE(flat.IsCutUndone(0));
}

TEST_F(ClipSurfaceTest, A2DSurfaceTurnsIntoCutStepsOnce) {
    // PL_O3 is drawn before PL_O1 on purpose of the order check below: the steps must follow the
    // view keys, not the order of drawing.
    ClipSurface surface = Triangle(P::PL_O3);
    surface.AddContourPoint({1, 1, 0}, {9, 9, 9}, P::PL_O1);
    surface.AddContourPoint({5, 1, 0}, {9, 8, 9}, P::PL_O1);
    surface.AddContourPoint({1, 5, 0}, {9, 9, 8}, P::PL_O1);
    surface.CloseContour({1, 0, 0});
    surface.SetContourInside(P::PL_O3, false);
    // With 0 the call refuses and the surface stays 2D, otherwise the next conversion would answer
    // false as the repeated one further down does.
    EXPECT_FALSE(surface.ConvertTo3D(0));
    ASSERT_TRUE(surface.ConvertTo3D(1));
    EXPECT_EQ(surface.GetSurfaceKind(), 1);
    ASSERT_EQ(surface.GetOutlineCount(), 2u);
    // In key order: PL_O1's contour first.
    EXPECT_TRUE(IsEqual(surface.GetOutline(0).GetPoint(0), Vector3d(9, 9, 9)));
    EXPECT_TRUE(surface.IsOutlineInside(0));
    // The side set for PL_O3 travels with its outline to index 1.
    EXPECT_FALSE(surface.IsOutlineInside(1));
    EXPECT_TRUE(IsEqual(surface.GetOutlineNormal(0), Vector3d(1, 0, 0)));
    EXPECT_TRUE(surface.IsValid());
    EXPECT_FALSE(surface.ConvertTo3D(1));
    // Converted contours behave like added cuts, so the undo marks the last of them, index 1.
    EXPECT_TRUE(surface.UndoCut());
    EXPECT_TRUE(surface.IsCutUndone(1));
}

TEST_F(ClipSurfaceTest, TheDescriptionAndTheCompletion) {
    ClipSurface surface = Triangle();
    surface.SetName("left condyle");
    surface.SetVolumeMeasure(12.5);
    TypeState& kind = KindTypeState(K::ClipSurface);
    // All three flags start true, so the checks after Complete show that creating and editing are
    // cleared while visibility is kept.
    kind.SetState(true, true, true);
    surface.GetState().SetManipulated(true);
    CompletedCount completed;
    surface.GetSignals().Completed.Connect(&completed, &CompletedCount::OnCompleted);

    surface.Complete();
    EXPECT_EQ(completed.ids, std::vector<int>{surface.GetId()});
    EXPECT_TRUE(kind.IsVisible());
    EXPECT_FALSE(kind.IsCreating());
    EXPECT_FALSE(kind.IsEditing());
    EXPECT_FALSE(surface.GetState().IsManipulated());

    const ObjectInfo info = surface.GetObjectInfo();
    // The reference points into the container reached through info, so info is held in a local as
    // long as it is used. A container of another type would make this cast throw std::bad_cast.
    const auto& description = dynamic_cast<const ClipSurfaceContainer&>(*info.GetContainer());
    EXPECT_EQ(description.id, surface.GetId());
    EXPECT_EQ(description.objectType, ObjectType::e_ClipSurface_2D);
    EXPECT_EQ(description.name, "left condyle");
    EXPECT_TRUE(description.valid);
    EXPECT_EQ(description.volume, 12.5);
    EXPECT_TRUE(description.visible);

    // An invalid surface is not completed.
    ClipSurface empty(1);
    // The same listener is connected to the second surface, so a completion of it would add a
    // second id to the list.
    empty.GetSignals().Completed.Connect(&completed, &CompletedCount::OnCompleted);
    empty.Complete();
    EXPECT_EQ(completed.ids.size(), 1u);
    const ObjectInfo emptyInfo = empty.GetObjectInfo();
    EXPECT_EQ(emptyInfo.GetContainer()->objectType, ObjectType::e_ClipSurface_3D);
}

TEST_F(ClipSurfaceTest, TheDocumentAnswersItsActiveClipSurface) {
    VisuGraphicObjects document;
    // With neither an active surface nor one being made, the document throws instead of returning
    // an empty handle.
    EXPECT_THROW(document.GetActiveClipSurface(), Visualization::VisuNullPointerException);

    ClipSurface first = ThreeCuts();
    ClipSurface second = Triangle();
    // The collection refers to the document's own list: surfaces added through it are counted by a
    // fresh GetClipSurfaces call below.
    ClipSurfaceCollection surfaces = document.GetClipSurfaces();
    surfaces.Add(first);
    surfaces.Add(second);
    EXPECT_EQ(document.GetClipSurfaces().GetCount(), 2u);

    document.SetActiveClipSurface(second.GetId());
    EXPECT_EQ(document.GetActiveClipSurface().GetId(), second.GetId());
    document.SetActiveClipSurface(first.GetId());
    EXPECT_EQ(document.GetActiveClipSurface().GetId(), first.GetId());

    // The surface being made comes first.
    ClipSurface made(0);
    // The copy is another handle of the same object and so has the id of made.
    document.SetCurrentObject(GraphicObjectRef(new ClipSurface(made)));
    EXPECT_EQ(document.GetActiveClipSurface().GetId(), made.GetId());
    document.ClearCurrentObject();
    // The current object only took precedence; the active id set earlier was kept and counts again
    // once the current object is cleared.
    EXPECT_EQ(document.GetActiveClipSurface().GetId(), first.GetId());

    document.ClearActiveClipSurface();
    // Both surfaces are still in the collection, yet none of them is picked as a replacement for
    // the cleared active one.
    EXPECT_THROW(document.GetActiveClipSurface(), Visualization::VisuNullPointerException);
    surfaces.Remove(first);
    EXPECT_FALSE(document.GetClipSurfaces().Contains(first.GetId()));
}

} // namespace
