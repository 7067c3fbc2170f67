// The slicer manipulators of the 2D views on their own: the base that puts their actors into the view's
// overlay renderer, the plane line with its markers, slab lines and bands, and the crop box's cut with
// its mask. Events come from a dispatcher whose pick answers the prop a test chooses.
#include "Visualization/Layouts/SlicerManipulator2DBox.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"

#include "VisuCore/Events/InputEventDispatcher.h"

#include <vtkActor2D.h>
#include <vtkActor2DCollection.h>
#include <vtkCellArray.h>
#include <vtkMapper2D.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTriangle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using D = Visualization::Core::InputEventDispatcher;

// Stands in for a real pick and keyboard. The pick ignores the renderer and the pointer's
// position, so what counts as hit depends on the test alone, and no modifier key is ever reported
// as held.
class Dispatcher : public D {
public:
    vtkProp* PickProp(vtkRenderer*) override { return picked; }
    int GetModifierKeys() override { return 0; }
    // Null stands for empty space. The pointer is borrowed, and tests may change it in the middle
    // of a drag to show that a grab no longer depends on what lies under the pointer.
    vtkProp* picked = nullptr;
};

// A handler below the manipulators that counts the events left to it.
class Below : public Visualization::Core::InputEventHandler {
public:
    // The comma operator counts first and then returns false, so the event is noted but not
    // consumed. The same holds for the button handlers below.
    bool OnPointerMove(int, int) override { return ++events, false; }
    bool OnButtonDown(int, int, int) override { return ++events, false; }
    bool OnButtonUp(int, int, int) override { return ++events, false; }
    int events = 0;
};

// What the manipulators emit, written down.
class Recorder : public VisuObject {
public:
    void Started() { ++started; }
    void Ended() { ++ended; }
    void Active(bool on) { active.push_back(on); }
    void Moved(Vector2d p) { moved.push_back(p); }
    void Rotated(Vector2d from, Vector2d to) { rotated.push_back({from, to}); }
    void Begun() { ++begun; }
    void Finished() { ++finished; }
    void Edge(int id, Vector2d from, Vector2d to) { edges.push_back({id, from, to}); }
    void Box(Vector2d point, Vector2d offset) { boxes.push_back({point, offset}); }

    // The three overloads build on each other: this one takes the signals common to both
    // manipulators, the other two add their own.
    void Watch(SlicerManipulator2D& m) {
        m.InteractionStarted.Connect(this, &Recorder::Started);
        m.InteractionEnded.Connect(this, &Recorder::Ended);
        m.ActiveChanged.Connect(this, &Recorder::Active);
    }
    void Watch(SlicerManipulator2DPlane& m) {
        // The cast selects the base overload. Without it the call would pick this same function
        // again and recurse without end.
        Watch(static_cast<SlicerManipulator2D&>(m));
        m.Moved.Connect(this, &Recorder::Moved);
        m.Rotated.Connect(this, &Recorder::Rotated);
        m.RotationBegun.Connect(this, &Recorder::Begun);
        m.RotationEnded.Connect(this, &Recorder::Finished);
    }
    void Watch(SlicerManipulator2DBox& m) {
        Watch(static_cast<SlicerManipulator2D&>(m));
        m.EdgeMoved.Connect(this, &Recorder::Edge);
        m.BoxMoved.Connect(this, &Recorder::Box);
    }

    struct EdgeMove {
        int id;
        Vector2d from, to;
    };
    int started = 0, ended = 0, begun = 0, finished = 0;
    // Keeps the order of the changes, so a full grab and release reads as {true, false} and a
    // press that grabs nothing leaves it empty.
    std::vector<bool> active;
    std::vector<Vector2d> moved;
    std::vector<std::array<Vector2d, 2>> rotated;
    std::vector<EdgeMove> edges;
    std::vector<std::array<Vector2d, 2>> boxes;
};

// Lists the 2D actors in the order they were added to the renderer, which is what the enums of the
// fixtures index. The pointers are borrowed and stay good only as long as the actors live.
std::vector<vtkActor2D*> ActorsOf(vtkRenderer* renderer) {
    std::vector<vtkActor2D*> actors;
    vtkActor2DCollection* collection = renderer->GetActors2D();
    // The collection keeps its own cursor, so it is set back to the start before each walk;
    // GetNextActor2D then returns null after the last actor.
    collection->InitTraversal();
    while (vtkActor2D* actor = collection->GetNextActor2D())
        actors.push_back(actor);
    return actors;
}

// Brings the mapper's pipeline up to date before handing out its input, so the tests read the
// geometry that would be drawn. The actor must have a vtkPolyDataMapper2D, since the result of the
// cast is used directly.
vtkPolyData* Drawn(vtkActor2D* actor) {
    auto* mapper = vtkPolyDataMapper2D::SafeDownCast(actor->GetMapper());
    mapper->Update();
    return mapper->GetInput();
}

// Compares x and y only. These are the actor's own coordinates: a position set on the actor is not
// included and has to be checked separately.
void ExpectPoint(vtkPolyData* data, vtkIdType id, double x, double y) {
    double p[3];
    data->GetPoint(id, p);
    EXPECT_NEAR(p[0], x, 1e-9) << "point " << id;
    EXPECT_NEAR(p[1], y, 1e-9) << "point " << id;
}

// The area the triangles of the poly data cover.
double Area(vtkPolyData* data) {
    // Sums the cells one by one from their first three points, so it holds for triangles only.
    // Overlapping triangles count twice, which lets an area check notice a mask that covers a spot
    // more than once as well as one that leaves a gap.
    double area = 0.0;
    vtkCellArray* polys = data->GetPolys();
    polys->InitTraversal();
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    while (polys->GetNextCell(count, ids)) {
        double a[3], b[3], c[3];
        data->GetPoint(ids[0], a);
        data->GetPoint(ids[1], b);
        data->GetPoint(ids[2], c);
        area += vtkTriangle::TriangleArea(a, b, c);
    }
    return area;
}

// The plane line's actors in the order the renderer holds them.
enum PlaneActor { Line, Markers, Handles, Slab1, Slab2, SlabMarkers, Band1, Band2 };

// Puts the line at priority 20 above the counter at 0, so below.events grows only by what the line
// leaves unconsumed. The 400 by 300 viewport is the source of the border positions 0 and 400 in
// the tests.
class PlaneLine : public testing::Test {
protected:
    PlaneLine() {
        line.SetRenderer(renderer);
        line.SetViewport(0, 0, 400, 300);
        recorder.Watch(line);
        dispatcher.AddHandler(&line, 20);
        dispatcher.AddHandler(&below, 0);
    }
    // Looks the actor up afresh on each call, so it works only while the line's actors are in this
    // renderer and its order matches PlaneActor.
    vtkActor2D* Actor(PlaneActor which) { return ActorsOf(renderer)[which]; }

    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
    SlicerManipulator2DPlane line{0, 1, 12.0};
    Recorder recorder;
    Dispatcher dispatcher;
    Below below;
};

// Walks through the life of the actors in a renderer: eight of them, one for each PlaneActor, move
// as a whole from one renderer to the next and are gone when the renderer is set to null.
TEST_F(PlaneLine, TheBasePutsTheActorsIntoOneRendererOnceAndTakesThemOutAgain) {
    ASSERT_EQ(ActorsOf(renderer).size(), 8u);
    // Settles the pending update and render first. Otherwise a render still pending from the
    // fixture would hide whether setting the same renderer again asks for a new one.
    line.Update();
    line.Render();
    line.SetRenderer(renderer);
    EXPECT_EQ(ActorsOf(renderer).size(), 8u);
    EXPECT_FALSE(line.IsRenderPending()) << "the same renderer again changes nothing";
    line.AttachProps();
    line.DetachProps();
    EXPECT_EQ(ActorsOf(renderer).size(), 8u) << "a plane line has no actors to detach";

    auto other = vtkSmartPointer<vtkRenderer>::New();
    line.SetRenderer(other);
    EXPECT_EQ(ActorsOf(renderer).size(), 0u);
    EXPECT_EQ(ActorsOf(other).size(), 8u);
    line.SetRenderer(nullptr);
    EXPECT_EQ(ActorsOf(other).size(), 0u);
    line.AttachProps();
    EXPECT_EQ(ActorsOf(other).size(), 0u) << "without a renderer nothing is attached";
    EXPECT_EQ(line.GetRenderer(), nullptr);
}

// Each case starts from a settled state, because the pending mark stays set until Update clears it
// and would otherwise make the next check pass by itself.
TEST_F(PlaneLine, AnUnchangedViewportCausesNoUpdateAndEveryChangeOne) {
    line.Update();
    ASSERT_FALSE(line.IsUpdatePending());
    line.SetViewport(0, 0, 400, 300);
    EXPECT_FALSE(line.IsUpdatePending());
    // The first case differs from the settled viewport in its left edge only. The second is
    // compared with the first, so it changes the left edge back and the height from 300 to 301.
    for (const std::array<int, 4>& changed : {std::array<int, 4>{1, 0, 400, 300}, std::array<int, 4>{0, 0, 400, 301}}) {
        line.SetViewport(changed[0], changed[1], changed[2], changed[3]);
        EXPECT_TRUE(line.IsUpdatePending());
        line.Update();
    }
    // Setting one flag asks for an update as well and leaves the other flag alone.
    line.SetFlag1(true);
    EXPECT_TRUE(line.IsUpdatePending());
    EXPECT_TRUE(line.GetFlag1());
    EXPECT_FALSE(line.GetFlag0());
}

// A direction close to an axis gets the same shape as a horizontal (6) or vertical (7) line, as
// (1, 0.3) and (0.3, 1) show. The four diagonals each have their own shape, so the signs of both
// components matter: (1, 1) gives 3 while the opposite (-1, -1) gives 5.
TEST_F(PlaneLine, TheDragCursorOfAnObliqueLineFollowsItsDirection) {
    line.SetOrientationKind(SlicerManipulator2DPlane::Oblique);
    struct Case {
        Vector2d direction;
        int cursor;
    };
    const Case cases[] = {{{1, 0.3}, 6}, {{0.3, 1}, 7}, {{1, 1}, 3}, {{1, -1}, 4}, {{-1, 1}, 2}, {{-1, -1}, 5}};
    for (const Case& c : cases) {
        line.SetDirection(c.direction);
        line.Update();
        EXPECT_EQ(line.GetCursorShapeForDrag(), c.cursor) << c.direction.x << ", " << c.direction.y;
    }
}

// With clipping, only the direction's angle counts: from (200, 150) along (1, 0) the line is
// stretched to x = 400 and back to x = 0. Point 0 is the end the direction points to, point 1 the
// opposite one.
TEST_F(PlaneLine, TheLineRunsFromBorderToBorderOrFromTheOriginAlongItsDirection) {
    line.SetFullLine(true);
    ASSERT_TRUE(line.IsFullLine());
    line.SetOrigin({200, 150});
    line.SetDirection({1, 0});
    line.Update();
    vtkPolyData* drawn = Drawn(Actor(Line));
    ExpectPoint(drawn, 0, 400, 150);
    ExpectPoint(drawn, 1, 0, 150);
    EXPECT_TRUE(Actor(Line)->GetVisibility());

    // An origin outside the viewport still meets its borders, on their lines.
    line.SetOrigin({-50, 100});
    line.Update();
    ExpectPoint(Drawn(Actor(Line)), 0, 400, 100);
    ExpectPoint(Drawn(Actor(Line)), 1, 0, 100);

    // Without clipping the direction's length counts too: the line runs from the origin (10, 10)
    // to origin plus direction, (60, 10), and point 0 is again the far end.
    line.SetClipToViewport(false);
    line.SetOrigin({10, 10});
    line.SetDirection({50, 0});
    line.Update();
    ExpectPoint(Drawn(Actor(Line)), 0, 60, 10);
    ExpectPoint(Drawn(Actor(Line)), 1, 10, 10);

    // Without a full line, ticks of 18 pixels reach inward from both ends.
    line.SetFullLine(false);
    EXPECT_FALSE(line.IsFullLine());
    line.Update();
    vtkPolyData* ticks = Drawn(Actor(Line));
    ASSERT_EQ(ticks->GetNumberOfPoints(), 4);
    std::vector<double> xs;
    for (vtkIdType i = 0; i < 4; ++i)
        xs.push_back(ticks->GetPoint(i)[0]);
    // Sorted so that the test does not depend on the order of the points. The ticks run from 10 to
    // 10 + 18 = 28 and from 60 back to 60 - 18 = 42, whole numbers that can be compared exactly.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{10, 28, 42, 60}));
}

// The dashes are cells of the geometry, so they can be counted. A 16-bit pattern repeats every 16
// pixels, and the 400 pixel line holds 400 / 16 = 25 repeats with one dash each.
TEST_F(PlaneLine, DashedLinesAreDrawnAsTheirStippleSaysPixelByPixel) {
    line.SetFullLine(true);
    line.SetOrigin({200, 150});
    line.SetDirection({1, 0});
    line.SetLineStipple(0x0FFF);
    line.Update();
    // Twelve pixels on, four off, from the line's first end at the right border.
    vtkPolyData* dashes = Drawn(Actor(Line));
    EXPECT_EQ(dashes->GetNumberOfCells(), 25);
    ExpectPoint(dashes, 0, 400, 150);
    ExpectPoint(dashes, 1, 388, 150);
    ExpectPoint(dashes, 2, 384, 150);
    // The slab lines in short dashes whatever the line's stipple: eight on, eight off.
    vtkPolyData* slab = Drawn(Actor(Slab1));
    EXPECT_EQ(slab->GetNumberOfCells(), 25);
    ExpectPoint(slab, 1, 392, 150);
    ExpectPoint(slab, 2, 384, 150);
    // With all sixteen bits set there is no gap, so the line is a single cell again.
    line.SetLineStipple(0xFFFF);
    line.Update();
    EXPECT_EQ(Drawn(Actor(Line))->GetNumberOfCells(), 1);
}

// The offset is applied through the actors' positions while the geometry stays on the line. With
// offset 5 and normal (0, -1), the second slab line and the slab markers move by 5 * -1 = -5 in y,
// the first slab line by +5.
TEST_F(PlaneLine, SlabLinesStandEitherSideOfTheLineTowardTheNormal) {
    line.SetOrigin({200, 150});
    line.SetDirection({1, 0});
    line.SetSlabOffset(5.0);
    line.SetNormal({0, -1});
    line.Update();
    EXPECT_TRUE(Actor(Slab1)->GetVisibility());
    EXPECT_TRUE(Actor(Slab2)->GetVisibility());
    EXPECT_TRUE(Actor(SlabMarkers)->GetVisibility());
    EXPECT_DOUBLE_EQ(Actor(Slab2)->GetPosition()[1], -5.0);
    EXPECT_DOUBLE_EQ(Actor(Slab1)->GetPosition()[1], 5.0);
    EXPECT_DOUBLE_EQ(Actor(SlabMarkers)->GetPosition()[1], -5.0);
    EXPECT_EQ(Actor(Slab1)->GetProperty()->GetLineStipplePattern(), 0x00FF);

    // A zero normal gives no side to move to, so both slab lines and their markers are hidden
    // although the offset is still 5.
    line.SetNormal({0, 0});
    line.Update();
    EXPECT_FALSE(Actor(Slab1)->GetVisibility());
    EXPECT_FALSE(Actor(Slab2)->GetVisibility());
    EXPECT_FALSE(Actor(SlabMarkers)->GetVisibility());
}

// Bands stay hidden until a width is set. Width is measured across the line, half to each side: 10
// around y = 150 gives 145 to 155. Along the line each band reaches 12 pixels inward from its
// border, 0 to 12 and 388 to 400.
TEST_F(PlaneLine, BandsAreRectanglesAcrossTheLineAtBothBorders) {
    line.SetOrigin({200, 150});
    line.SetDirection({1, 0});
    line.Update();
    EXPECT_FALSE(Actor(Band1)->GetVisibility());
    EXPECT_FALSE(Actor(Band2)->GetVisibility());
    line.SetBandWidth(10.0);
    line.Update();
    double bounds[6];
    ASSERT_TRUE(Actor(Band1)->GetVisibility());
    Drawn(Actor(Band1))->GetBounds(bounds);
    EXPECT_NEAR(bounds[0], 0.0, 1e-9) << "the first band at the line's second end";
    EXPECT_NEAR(bounds[1], 12.0, 1e-9);
    EXPECT_NEAR(bounds[2], 145.0, 1e-9);
    EXPECT_NEAR(bounds[3], 155.0, 1e-9);
    ASSERT_TRUE(Actor(Band2)->GetVisibility());
    Drawn(Actor(Band2))->GetBounds(bounds);
    EXPECT_NEAR(bounds[0], 388.0, 1e-9);
    EXPECT_NEAR(bounds[1], 400.0, 1e-9);
    EXPECT_NEAR(bounds[3] - bounds[2], 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(Actor(Band1)->GetProperty()->GetOpacity(), 0.2);

    // Hiding the part wins over a width that is still set; hiding the whole manipulator then takes
    // the line and its markers away too.
    line.SetPartShown(SlicerManipulator2DPlane::BandsPart, false);
    line.Update();
    EXPECT_FALSE(Actor(Band1)->GetVisibility());
    line.SetVisible(false);
    line.Update();
    EXPECT_FALSE(Actor(Line)->GetVisibility());
    EXPECT_FALSE(Actor(Markers)->GetVisibility());
}

// The slab takes 0.7 of each colour component: 1.0 becomes 0.7 and 0.5 becomes 0.35. The colour
// reaches the actors without an Update in between.
TEST_F(PlaneLine, ColoursGoToTheLineAndMarkersAndDarkerToTheSlab) {
    line.SetColor(Visualization::Entities::Color(1.0, 0.5, 0.0));
    double rgb[3];
    Actor(Line)->GetProperty()->GetColor(rgb);
    EXPECT_DOUBLE_EQ(rgb[1], 0.5);
    Actor(Slab2)->GetProperty()->GetColor(rgb);
    EXPECT_DOUBLE_EQ(rgb[0], 0.7);
    EXPECT_DOUBLE_EQ(rgb[1], 0.35);
    EXPECT_DOUBLE_EQ(Actor(Handles)->GetProperty()->GetOpacity(), 0.5);
}

// No prop is picked here, so the click works anywhere in the view. It starts and ends an
// interaction but grabs nothing, which is why ActiveChanged stays silent and both press and
// release reach the handler below.
TEST_F(PlaneLine, AMiddleClickReportsItsPositionPassesTheEventOnAndItsReleaseEndsTheInteraction) {
    dispatcher.ButtonEvent(D::ButtonDown, D::MiddleButton, 30, 40);
    ASSERT_EQ(recorder.moved.size(), 1u);
    EXPECT_EQ(recorder.moved[0].x, 30.0);
    EXPECT_EQ(recorder.moved[0].y, 40.0);
    EXPECT_EQ(recorder.started, 1);
    EXPECT_EQ(below.events, 1) << "the click is left to the other handlers";
    dispatcher.ButtonEvent(D::ButtonUp, D::MiddleButton, 30, 40);
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_EQ(below.events, 2);
    EXPECT_TRUE(recorder.active.empty());
}

// The same right press is tried twice. While disabled, press and release both fall through and
// bring below.events to 2; once enabled, the grab consumes its press, moves and release, so the
// count is still 2 at the end.
TEST_F(PlaneLine, TheEndMarkersAreDraggedWithTheLeftButtonAndTheRightOneOnlyWhenEnabled) {
    dispatcher.picked = Actor(Markers);
    dispatcher.ButtonEvent(D::ButtonDown, D::RightButton, 10, 10);
    EXPECT_TRUE(recorder.active.empty());
    EXPECT_EQ(below.events, 1);
    dispatcher.ButtonEvent(D::ButtonUp, D::RightButton, 10, 10);

    line.SetRightButtonEnabled(true);
    dispatcher.ButtonEvent(D::ButtonDown, D::RightButton, 10, 10);
    EXPECT_EQ(recorder.active, std::vector<bool>{true});
    EXPECT_TRUE(line.IsRightButtonDrag());
    EXPECT_EQ(line.GetActivePart(), 0);
    // The pick finds nothing from here on, yet the drag continues: once a part is held, the moves
    // go to it wherever the pointer is.
    dispatcher.picked = nullptr;
    dispatcher.PointerEvent(D::PointerMove, 12, 14);
    dispatcher.PointerEvent(D::PointerMove, 13, 15);
    // Two reports for two moves: the press on the marker itself sends no position, unlike the
    // middle click.
    ASSERT_EQ(recorder.moved.size(), 2u);
    EXPECT_EQ(recorder.moved[1].y, 15.0);
    EXPECT_EQ(recorder.started, 1);
    EXPECT_EQ(dispatcher.GetCursorShape(), 7) << "the cursor of a vertical line's drag";
    dispatcher.ButtonEvent(D::ButtonUp, D::RightButton, 13, 15);
    EXPECT_EQ(recorder.active, (std::vector<bool>{true, false}));
    EXPECT_FALSE(line.IsRightButtonDrag());
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_EQ(line.GetActivePart(), -1);
    EXPECT_EQ(below.events, 2) << "the grab consumed its events";
}

// Part 1 is the rotation handles, where part 0 is the end markers. A turn is reported as a pair of
// pointer positions, framed by RotationBegun and RotationEnded, inside the usual start and end of
// an interaction.
TEST_F(PlaneLine, ARotationHandleTurnsTheLineBetweenBeginAndEnd) {
    // Moves to the spot of the coming press while nothing is picked, so the last pointer position
    // and the press agree on (50, 50) and the first step of the turn runs from there to (60, 55).
    dispatcher.PointerEvent(D::PointerMove, 50, 50);
    dispatcher.picked = Actor(Handles);
    dispatcher.ButtonEvent(D::ButtonDown, D::LeftButton, 50, 50);
    EXPECT_EQ(recorder.begun, 1);
    EXPECT_EQ(line.GetActivePart(), 1);
    dispatcher.PointerEvent(D::PointerMove, 60, 55);
    ASSERT_EQ(recorder.rotated.size(), 1u);
    EXPECT_EQ(recorder.rotated[0][0].x, 50.0);
    EXPECT_EQ(recorder.rotated[0][1].x, 60.0);
    EXPECT_EQ(dispatcher.GetCursorShape(), 8);
    dispatcher.ButtonEvent(D::ButtonUp, D::LeftButton, 60, 55);
    EXPECT_EQ(recorder.finished, 1);
    EXPECT_EQ(recorder.ended, 1);
}

// A hovered marker consumes the move, so the handler below sees none of it. Over empty space the
// cursor goes back to 0 and the move is passed on.
TEST_F(PlaneLine, HoveringAMarkerShowsTheDragCursorAndEmptySpaceConsumesNothing) {
    dispatcher.picked = Actor(Markers);
    dispatcher.PointerEvent(D::PointerMove, 5, 5);
    EXPECT_EQ(dispatcher.GetCursorShape(), 7);
    EXPECT_EQ(below.events, 0);
    // The line starts out vertical, shape 7. After the change the new shape 6 is read following
    // another pointer move over the marker.
    line.SetOrientationKind(SlicerManipulator2DPlane::Horizontal);
    dispatcher.PointerEvent(D::PointerMove, 6, 5);
    EXPECT_EQ(dispatcher.GetCursorShape(), 6);
    dispatcher.picked = nullptr;
    dispatcher.PointerEvent(D::PointerMove, 7, 5);
    EXPECT_EQ(dispatcher.GetCursorShape(), 0);
    EXPECT_EQ(below.events, 1);
    // A press on nothing is left to the others.
    dispatcher.ButtonEvent(D::ButtonDown, D::LeftButton, 7, 5);
    EXPECT_EQ(below.events, 2);
    EXPECT_TRUE(recorder.active.empty());
}

// The box's actors in the renderer's order.
enum BoxActor { Mask, Outline, Handle0, Handle1, Handle2, Handle3 };

// Sets up a square from (0, 0) to (100, 100) in a 200 by 200 window and leaves it updated, so
// tests can read its geometry at once. The recorder is connected after that, and the counter sits
// below the box as in the plane line's fixture.
class BoxCut : public testing::Test {
protected:
    BoxCut() {
        // A renderer gets its size in pixels from its window, and the drag test relies on it to
        // tell a pointer inside the viewport from one outside.
        window->SetSize(200, 200);
        window->AddRenderer(renderer);
        box.SetRenderer(renderer);
        box.SetViewport(0, 0, 200, 200);
        // The midpoints are those of the left, bottom, right and top side, so neighbours in the
        // list are sides that meet in a corner.
        box.SetHandles({{{0, 50}, {50, 0}, {100, 50}, {50, 100}}}, {{0, 1, 2, 3}});
        box.Update();
        recorder.Watch(box);
        dispatcher.AddHandler(&box, 20);
        dispatcher.AddHandler(&below, 0);
    }
    // Valid only while the box's actors are in this renderer in the order of BoxActor.
    vtkActor2D* Actor(BoxActor which) { return ActorsOf(renderer)[which]; }
    std::array<double, 3> Colour(BoxActor which) {
        std::array<double, 3> rgb{};
        Actor(which)->GetProperty()->GetColor(rgb.data());
        return rgb;
    }

    vtkSmartPointer<vtkRenderWindow> window = vtkSmartPointer<vtkRenderWindow>::New();
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
    SlicerManipulator2DBox box{2};
    Recorder recorder;
    Dispatcher dispatcher;
    Below below;
};

// In a rectangle a corner is the sum of two neighbouring midpoints less the centre: (0, 50) + (50,
// 0) - (50, 50) = (0, 0). The corners then run on through (100, 0) and (100, 100) to (0, 100). The
// mask is the enlarged viewport less the 100 by 100 square.
TEST_F(BoxCut, TheSideMidpointsOfASquareGiveItsCornersAndTheMaskLeavesItsInside) {
    std::array<Vector2d, 4> corners;
    box.GetCorners(corners);
    const double expected[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(corners[k].x, expected[k][0]) << k;
        EXPECT_DOUBLE_EQ(corners[k].y, expected[k][1]) << k;
    }
    vtkPolyData* outline = Drawn(Actor(Outline));
    ASSERT_EQ(outline->GetNumberOfPoints(), 4);
    ExpectPoint(outline, 2, 100, 100);
    // Five ids for four points: the outline is closed by naming its first point again at the end.
    EXPECT_EQ(outline->GetLines()->GetNumberOfConnectivityIds(), 5);
    // The corners on the viewport's left and bottom sides push the outer rectangle half a pixel out.
    EXPECT_NEAR(Area(Drawn(Actor(Mask))), 200.5 * 200.5 - 100 * 100, 1e-6);
    EXPECT_EQ(Colour(Outline), (std::array<double, 3>{1, 1, 1}));
    EXPECT_DOUBLE_EQ(Actor(Handle2)->GetPosition()[0], 100.0);
    EXPECT_DOUBLE_EQ(Actor(Handle2)->GetPosition()[1], 50.0);

    // Handles given in another order make the same box.
    box.SetHandles({{{50, 100}, {100, 50}, {0, 50}, {50, 0}}}, {{3, 2, 0, 1}});
    box.Update();
    box.GetCorners(corners);
    EXPECT_DOUBLE_EQ(corners[0].x, 0.0);
    EXPECT_DOUBLE_EQ(corners[0].y, 0.0);
    EXPECT_DOUBLE_EQ(corners[2].x, 100.0);
}

// With the view outside the box the mask has no hole: its area is the full 200.5 * 200.5, without
// the 100 * 100 taken off. Outline and handles go from white to half grey.
TEST_F(BoxCut, OutsideTheBoxEverythingIsDarkenedAndTheBoxGrey) {
    box.SetOutside(true);
    box.Update();
    EXPECT_NEAR(Area(Drawn(Actor(Mask))), 200.5 * 200.5, 1e-6);
    EXPECT_EQ(Colour(Outline), (std::array<double, 3>{0.5, 0.5, 0.5}));
    EXPECT_EQ(Colour(Handle1), (std::array<double, 3>{0.5, 0.5, 0.5}));
}

// The box spans -3 to 97 in x and 20 to 120 in y. Only the left border is passed, so only that
// side moves, to -3 - 0.5 = -3.5, and the mask is 200 + 3.5 = 203.5 wide. The other sides keep to
// the viewport, and the hole is still the whole square.
TEST_F(BoxCut, ACornerOutsideTheViewportPushesTheMaskOutHalfAPixelBeyondIt) {
    box.SetHandles({{{-3, 70}, {47, 20}, {97, 70}, {47, 120}}}, {{0, 1, 2, 3}});
    box.Update();
    double bounds[6];
    Drawn(Actor(Mask))->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], -3.5);
    EXPECT_DOUBLE_EQ(bounds[1], 200.0);
    EXPECT_DOUBLE_EQ(bounds[2], 0.0);
    EXPECT_NEAR(Area(Drawn(Actor(Mask))), 203.5 * 200 - 100 * 100, 1e-6);
}

// (25, 25) is halfway between the first two handles, (0, 50) and (50, 0). Grabbing the outline
// exactly there makes the offset zero, so the reported point is the pointer's own position.
TEST_F(BoxCut, TheOutlineGrabbedAtTheFirstHandlesMidpointMovesTheBoxWithoutOffset) {
    dispatcher.picked = Actor(Outline);
    dispatcher.PointerEvent(D::PointerMove, 25, 25);
    EXPECT_EQ(dispatcher.GetCursorShape(), 9);
    dispatcher.ButtonEvent(D::ButtonDown, D::LeftButton, 25, 25);
    EXPECT_EQ(recorder.active, std::vector<bool>{true});
    EXPECT_EQ(recorder.started, 1);
    EXPECT_EQ(Colour(Outline), (std::array<double, 3>{1, 0, 0}));
    // The outline is held as part 4, the number after those of the handles 0 to 3.
    EXPECT_EQ(box.GetHeldPart(), 4);
    dispatcher.PointerEvent(D::PointerMove, 40, 30);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0][0].x, 40.0);
    EXPECT_EQ(recorder.boxes[0][0].y, 30.0);
    EXPECT_EQ(recorder.boxes[0][1].x, 0.0);
    EXPECT_EQ(recorder.boxes[0][1].y, 0.0);
    // Outside the renderer's viewport the drag pauses.
    dispatcher.PointerEvent(D::PointerMove, 400, 30);
    EXPECT_EQ(recorder.boxes.size(), 1u);
    dispatcher.ButtonEvent(D::ButtonUp, D::LeftButton, 40, 30);
    EXPECT_EQ(recorder.active, (std::vector<bool>{true, false}));
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_EQ(Colour(Outline), (std::array<double, 3>{1, 1, 1}));
}

// A handle has its own cursor, 8 where the outline has 9, and turns red while held. The step is
// reported from the last pointer position, x = 100, to the new one, x = 110.
TEST_F(BoxCut, AHandleDragReportsItsSideAndRightPressesPass) {
    dispatcher.picked = Actor(Handle2);
    dispatcher.ButtonEvent(D::ButtonDown, D::RightButton, 100, 50);
    EXPECT_EQ(below.events, 1);
    EXPECT_TRUE(recorder.active.empty());
    dispatcher.ButtonEvent(D::ButtonUp, D::RightButton, 100, 50);
    dispatcher.PointerEvent(D::PointerMove, 100, 50);
    EXPECT_EQ(dispatcher.GetCursorShape(), 8);
    dispatcher.ButtonEvent(D::ButtonDown, D::LeftButton, 100, 50);
    EXPECT_EQ(Colour(Handle2), (std::array<double, 3>{1, 0, 0}));
    dispatcher.PointerEvent(D::PointerMove, 110, 52);
    ASSERT_EQ(recorder.edges.size(), 1u);
    EXPECT_EQ(recorder.edges[0].id, 2);
    EXPECT_EQ(recorder.edges[0].from.x, 100.0);
    EXPECT_EQ(recorder.edges[0].to.x, 110.0);
    dispatcher.ButtonEvent(D::ButtonUp, D::LeftButton, 110, 52);
    // Hovering the darkened area consumes nothing.
    dispatcher.picked = nullptr;
    // Counted relative to here, so the check does not depend on how many of the earlier events
    // were passed on.
    const int before = below.events;
    dispatcher.PointerEvent(D::PointerMove, 150, 150);
    EXPECT_EQ(below.events, before + 1);
}

// The answer is taken from the actors themselves: after the whole box is hidden, showing a single
// handle directly is enough to make it count as visible again.
TEST_F(BoxCut, TheBoxIsVisibleWhileOneOfItsActorsIs) {
    EXPECT_TRUE(box.IsVisible());
    box.SetVisible(false);
    EXPECT_FALSE(box.IsVisible());
    Actor(Handle3)->SetVisibility(1);
    EXPECT_TRUE(box.IsVisible());
}

} // namespace
