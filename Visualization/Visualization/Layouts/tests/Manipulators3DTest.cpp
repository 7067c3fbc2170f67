/*
 * Exercises plane dragging, polyline drawing, the box and the origin marker of the 3D view on an
 * off-screen renderer. Scene sets up a camera for which window pixels and world x and y coincide,
 * so the pointer positions sent in can be compared with the points that come out. The two
 * recorders turn a manipulator's signals into strings in order of arrival; a test reads them with
 * Take and relies on the list being empty again afterwards. The box and marker tests read the
 * generated poly data and not the pixels.
 */
#include "Visualization/Layouts/Box3DRepresentation.h"
#include "Visualization/Layouts/ManipulatorPolyline.h"
#include "Visualization/Layouts/OriginRepresentation.h"
#include "Visualization/Layouts/View3DManipulatorPlanes.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkLookupTable.h>
#include <vtkPlaneSource.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "SignalRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A 100 x 100 window looking down z at x and y 0 to 100 in parallel projection: a pixel is a unit.
struct Scene {
    vtkSmartPointer<vtkRenderWindow> window = vtkSmartPointer<vtkRenderWindow>::New();
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();

    Scene() {
        window->SetOffScreenRendering(1);
        window->SetSize(100, 100);
        window->AddRenderer(renderer);
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetPosition(50, 50, 100);
        camera->SetFocalPoint(50, 50, 0);
        camera->SetViewUp(0, 1, 0);
        // The parallel scale is half the visible height in world units: 50 units over half of the
        // 100 pixels makes one unit a pixel.
        camera->SetParallelScale(50);
        // The bounds are given by hand because the renderer holds no props yet. They reach from
        // -10 to 10 in z, so a square at z = 5 is not clipped away.
        renderer->ResetCameraClippingRange(-10, 110, -10, 110, -10, 10);
    }

    // A square in the plane z = `z` from 20 to 80.
    vtkSmartPointer<vtkActor> Square(double z) {
        auto source = vtkSmartPointer<vtkPlaneSource>::New();
        source->SetOrigin(20, 20, z);
        source->SetPoint1(80, 20, z);
        source->SetPoint2(20, 80, z);
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        mapper->SetInputConnection(source->GetOutputPort());
        auto actor = vtkSmartPointer<vtkActor>::New();
        actor->SetMapper(mapper);
        // The renderer holds its own reference to the actor; the returned pointer is what a test
        // registers as pickable.
        renderer->AddActor(actor);
        return actor;
    }
};

// Writes the plane's number into each drag entry, so one comparison of a list checks both the
// order of the signals and the plane they name.
class PlaneDragRecorder : public SignalRecorder<std::string> {
public:
    explicit PlaneDragRecorder(View3DManipulatorPlanes& planes) {
        planes.Changed.Connect(this, &PlaneDragRecorder::OnChanged);
        planes.PlaneDragStarted.Connect(this, &PlaneDragRecorder::OnStarted);
        planes.PlaneDragEnded.Connect(this, &PlaneDragRecorder::OnEnded);
        planes.PlaneMoved.Connect(this, &PlaneDragRecorder::OnMoved);
    }
    void OnChanged() { Record("changed"); }
    void OnStarted(int plane) { Record("started " + std::to_string(plane)); }
    void OnEnded(int plane) { Record("ended " + std::to_string(plane)); }
    void OnMoved(int plane, double x, double y, double z) {
        Record("moved " + std::to_string(plane));
        // Only the latest position is kept, apart from the text entries, because it can be
        // compared only within a tolerance.
        last = {x, y, z};
    }
    std::vector<double> last;
};

TEST(PlaneManipulator3D, OnlyTheRightButtonOnAPlaneDragsAndAPressWithoutMoveNeverStarts) {
    Scene scene;
    auto plane = scene.Square(5.0);
    View3DManipulatorPlanes planes;
    PlaneDragRecorder recorder(planes);
    // Without a renderer nothing is taken.
    EXPECT_FALSE(planes.OnButtonDown(2, 50, 50));
    planes.SetRenderer(scene.renderer);
    // Registers the square under the number 2, which the signals then carry.
    planes.SetPickableProps({{plane, 2}});

    // Button 1 is the left one. Its press starts nothing, so the move and the release after it are
    // not taken either.
    EXPECT_FALSE(planes.OnButtonDown(1, 50, 50));
    EXPECT_FALSE(planes.OnPointerMove(55, 50));
    EXPECT_FALSE(planes.OnButtonUp(1, 55, 50));
    // Beside the plane, or outside the viewport.
    EXPECT_FALSE(planes.OnButtonDown(2, 10, 10));
    // x = 150 lies beyond the 100 pixels of the window.
    EXPECT_FALSE(planes.OnButtonDown(2, 150, 50));
    EXPECT_TRUE(recorder.Take().empty());

    EXPECT_TRUE(planes.OnButtonDown(2, 50, 50));
    EXPECT_TRUE(planes.OnButtonUp(2, 50, 50));
    // A press and a release without a move report an end but no start, so a receiver of
    // PlaneDragEnded must cope with an end that had no start.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"changed", "changed", "ended 2"}));
    // The drag is already over, so a second release is left to others.
    EXPECT_FALSE(planes.OnButtonUp(2, 50, 50));

    EXPECT_TRUE(planes.OnButtonDown(2, 50, 50));
    // The start is reported with the first move and not with the press, as the expected list
    // further down shows.
    EXPECT_TRUE(planes.OnPointerMove(60, 40));
    // The point under the pointer at the depth where the plane was grabbed.
    ASSERT_EQ(recorder.last.size(), 3u);
    EXPECT_NEAR(recorder.last[0], 60.0, 1.0);
    EXPECT_NEAR(recorder.last[1], 40.0, 1.0);
    // The tolerance is far tighter here than for x and y: the camera looks straight down z, so a
    // drag across the window keeps the grabbed depth of 5.
    EXPECT_NEAR(recorder.last[2], 5.0, 1e-6);
    EXPECT_TRUE(planes.OnPointerMove(61, 40));
    // The left button's release ends a drag that the right button began.
    EXPECT_TRUE(planes.OnButtonUp(1, 61, 40));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"changed", "started 2", "changed", "moved 2", "changed",
                                                         "moved 2", "changed", "ended 2"}));
    // A prop that is not registered is not grabbed.
    planes.SetPickableProps({});
    // The square is still drawn under the pointer; only its registration was replaced by an empty
    // list.
    EXPECT_FALSE(planes.OnButtonDown(2, 50, 50));
}

class PolylineRecorder : public SignalRecorder<std::string> {
public:
    explicit PolylineRecorder(ManipulatorPolyline& polyline) {
        polyline.PolylineStarted.Connect(this, &PolylineRecorder::OnStarted);
        polyline.PolylineFinished.Connect(this, &PolylineRecorder::OnFinished);
        polyline.PolylineCancelled.Connect(this, &PolylineRecorder::OnCancelled);
    }
    void OnStarted() { Record("started"); }
    void OnFinished(const Visualization::Entities::Line& line) {
        Record("finished");
        // The line is copied while the signal runs, because the manipulator's own line is empty
        // once the drawing has finished.
        finished = line;
    }
    void OnCancelled() { Record("cancelled"); }
    Visualization::Entities::Line finished;
};

TEST(PolylineManipulator3D, AClosedLineWhoseLastPointLiesNearTheFirstEndsOnTheFirst) {
    Scene scene;
    ManipulatorPolyline polyline;
    PolylineRecorder recorder(polyline);
    polyline.SetRenderer(scene.renderer);
    EXPECT_TRUE(polyline.IsClosed());
    // The right button adds nothing; a pointer move before the first point is not taken.
    EXPECT_FALSE(polyline.OnButtonUp(2, 10, 10));
    EXPECT_FALSE(polyline.OnPointerMove(10, 10));
    // Points are added on the button's release, and the first one also reports the start.
    EXPECT_TRUE(polyline.OnButtonUp(1, 10, 10));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started"}));
    // A click on the last point is dropped and left to the other handlers.
    EXPECT_FALSE(polyline.OnButtonUp(1, 10, 10));
    EXPECT_TRUE(polyline.OnButtonUp(1, 80, 10));
    // With a first point set, the move is taken, but it adds no point to the line that is counted
    // below.
    EXPECT_TRUE(polyline.OnPointerMove(70, 70));
    // Two points do not close.
    EXPECT_FALSE(polyline.OnDoubleClick(1, 80, 10));
    EXPECT_TRUE(polyline.OnButtonUp(1, 80, 80));
    EXPECT_TRUE(polyline.OnButtonUp(1, 10, 80));
    // Five pixels from the first.
    EXPECT_TRUE(polyline.OnButtonUp(1, 13, 14));
    polyline.Update();
    // The five are (10, 10), (80, 10), (80, 80), (10, 80) and (13, 14). The repeated click and the
    // pointer position (70, 70) have left nothing behind.
    EXPECT_EQ(polyline.GetLine().GetNumberOfPoints(), 5);

    // A double click of the right button does not finish the line.
    EXPECT_FALSE(polyline.OnDoubleClick(2, 13, 14));
    EXPECT_TRUE(polyline.OnDoubleClick(1, 13, 14));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"finished"}));
    const Visualization::Entities::Line& line = recorder.finished;
    // Closing replaces the last point and adds none: (13, 14) is sqrt(9 + 16) = 5 pixels from (10,
    // 10), so it gives way to the first point and the count stays at 5.
    ASSERT_EQ(line.GetNumberOfPoints(), 5);
    // The comparison is exact because the end has to be the first point itself and not merely
    // close to it.
    EXPECT_EQ(line.GetPoint(4).x, line.GetPoint(0).x);
    EXPECT_EQ(line.GetPoint(4).y, line.GetPoint(0).y);
    EXPECT_EQ(line.GetPoint(4).z, line.GetPoint(0).z);
    // The point before the last keeps its place; only the last one was moved.
    EXPECT_NEAR(line.GetPoint(3).x, 10.0, 1.0);
    EXPECT_NEAR(line.GetPoint(3).y, 80.0, 1.0);
    EXPECT_TRUE(polyline.GetLine().IsEmpty());
}

TEST(PolylineManipulator3D, AnOpenLineFinishesWithTwoPointsAndEscapeCancels) {
    Scene scene;
    ManipulatorPolyline polyline;
    PolylineRecorder recorder(polyline);
    polyline.SetRenderer(scene.renderer);
    polyline.SetClosed(false);
    polyline.OnButtonUp(1, 10, 10);
    polyline.OnButtonUp(1, 50, 10);
    EXPECT_TRUE(polyline.OnDoubleClick(1, 50, 10));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started", "finished"}));
    // For an open line two points are enough. The double click falls on the last point and adds no
    // third.
    EXPECT_EQ(recorder.finished.GetNumberOfPoints(), 2);

    // 27 is Escape. With no line begun there is nothing to cancel, so the key is left to the other
    // handlers.
    EXPECT_FALSE(polyline.OnKeyDown(27));
    // The same manipulator starts a new line after the finished one, without any reset in between.
    polyline.OnButtonUp(1, 10, 10);
    EXPECT_FALSE(polyline.OnKeyDown('a'));
    EXPECT_TRUE(polyline.OnKeyDown(27));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started", "cancelled"}));
    EXPECT_TRUE(polyline.GetLine().IsEmpty());
}

TEST(Box3D, DrawsTwelveEdgesAndKeepsTheLastDrawingForADegenerateBox) {
    Scene scene;
    Box3DRepresentation box;
    box.SetRenderer(scene.renderer);
    // Two points for each axis, lying on opposite faces: x from 0 to 10, y from 0 to 20, z from 0
    // to 30. They need not be the centres of the faces, as y = 5 is not the middle of 0 to 20.
    box.SetPoints({Vector3d(0, 5, 5), Vector3d(10, 5, 5), Vector3d(5, 0, 5), Vector3d(5, 20, 5), Vector3d(5, 5, 0),
                   Vector3d(5, 5, 30)});
    box.Update();
    vtkPolyData* data = box.GetPolyData();
    ASSERT_EQ(data->GetNumberOfPoints(), 8);
    EXPECT_EQ(data->GetNumberOfLines(), 12);
    double bounds[6];
    data->GetBounds(bounds);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{0, 10, 0, 20, 0, 30}));
    // Corner 6 is the one at all three upper ends, which pins down part of the order of the
    // corners.
    const double* sixth = data->GetPoint(6);
    EXPECT_EQ(std::vector<double>(sixth, sixth + 3), (std::vector<double>{10, 20, 30}));

    struct Row {
        const char* what;
        std::array<Vector3d, 6> points;
    };
    // In the first row the axes (10, 1, 0) and (0, 10, 0) have the dot product 10 and not 0. In
    // the second, the x edge is too short to count as a box.
    const Row rows[] = {
        {"first axis not perpendicular to the second",
         {Vector3d(0, 0, 0), Vector3d(10, 1, 0), Vector3d(0, 0, 0), Vector3d(0, 10, 0), Vector3d(0, 0, 0),
          Vector3d(0, 0, 10)}},
        {"an edge of 0.0005",
         {Vector3d(0, 0, 0), Vector3d(0.0005, 0, 0), Vector3d(0, 0, 0), Vector3d(0, 10, 0), Vector3d(0, 0, 0),
          Vector3d(0, 0, 10)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        box.SetPoints(row.points);
        box.Update();
        data->GetBounds(bounds);
        // Had either row been drawn, y would end at 10. The 20 shows that the earlier box is still
        // there.
        EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{0, 10, 0, 20, 0, 30}));
    }
    box.SetVisibility(false);
    EXPECT_EQ(box.GetActor()->GetVisibility(), 0);
    // A hidden box must not be picked either.
    EXPECT_FALSE(box.GetActor()->GetPickable());
}

TEST(OriginMarker3D, DrawsThreeColouredAxesOfTheLengthCentredOnTheOrigin) {
    Scene scene;
    OriginRepresentation origin;
    origin.SetRenderer(scene.renderer);
    origin.SetOrigin(10, 20, 30);
    // Nine numbers, three for each axis; here the axes of the marker are those of the world.
    origin.SetAxes({1, 0, 0, 0, 1, 0, 0, 0, 1});
    origin.Update();
    vtkPolyData* data = origin.GetPolyData();
    ASSERT_EQ(data->GetNumberOfPoints(), 6);
    EXPECT_EQ(data->GetNumberOfLines(), 3);
    for (int axis = 0; axis < 3; ++axis) {
        double a[3], b[3];
        // Each axis owns two consecutive points. For axis 0 the ends lie at x = -40 and x = 60:
        // 100 apart, with the middle at 10.
        data->GetPoint(2 * axis, a);
        data->GetPoint(2 * axis + 1, b);
        EXPECT_DOUBLE_EQ(std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]), 100.0);
        EXPECT_DOUBLE_EQ((a[0] + b[0]) / 2, 10.0);
        EXPECT_DOUBLE_EQ((a[2] + b[2]) / 2, 30.0);
        // The scalar of each line is its axis number, which selects the colour from the lookup
        // table checked below.
        EXPECT_EQ(data->GetCellData()->GetScalars()->GetComponent(axis, 0), axis);
    }
    auto* table = vtkLookupTable::SafeDownCast(origin.GetActor()->GetMapper()->GetLookupTable());
    ASSERT_NE(table, nullptr);
    const double expected[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        const double* colour = table->GetTableValue(i);
        // A table value has four components; the fourth, the opacity, is left out of the
        // comparison.
        EXPECT_EQ(std::vector<double>(colour, colour + 3), std::vector<double>(expected[i], expected[i] + 3));
    }
}

} // namespace
