/*
 * Puts a real manipulator under synthetic input so that tests can check its signals, cursor and
 * drawn parts. Rig sends pointer, button and key events through the dispatcher, whose pick is
 * preset, and the manipulator asks FakeManager for planes, curve and coordinate mappings. Tests
 * steer both by writing public fields; after changing a manager field that affects what is shown,
 * they call Refresh so that the manipulator takes it up. Results are read back through Parts,
 * Cells and Shown.
 */
#pragma once

#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "Visualization/Layouts/SlicerManipulator2DSurface.h"
#include "Visualization/Layouts/SlicerManipulator2DSurfaceManipulator.h"

#include <vtkCellArray.h>
#include <vtkPolyData.h>
#include <vtkProp.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <optional>
#include <vector>

// What the tests of the curved-surface manipulator share: a manager that answers from fields the test
// sets (a straight arch from (10, 50) to (90, 50) on an axial view plane, cross-sections across it), a
// dispatcher whose pick answers the prop the test chooses, and the poly data a mapper draws.
namespace SurfaceManipulatorTestSupport {

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CutPlane;

class FakeManager : public SlicerManipulator2DSurface::Manager {
public:
    FakeManager() {
        // The height of 12 is what a created curve reports from its second point on, so the
        // creation tests depend on it.
        viewPlane.SetOrigin(Vector3d(0.0, 0.0, 12.0));
        viewPlane.SetAxes(Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0));
        // The first axis is y and the width 20, so the section runs from y = 40 to y = 60, centred
        // on the curve's y = 50.
        slicePlane.SetOrigin(Vector3d(40.0, 40.0, 0.0));
        slicePlane.SetAxes(Vector3d(0.0, 1.0, 0.0), Vector3d(0.0, 0.0, 1.0));
        slicePlane.SetSize(20.0, 30.0);
        slicePlane.SetColor(Visualization::Entities::Color(0.0, 1.0, 0.0));
        // Runs along x from 10 to 40, so positions along the segment range from 0 to 30.
        segmentPlane.SetOrigin(Vector3d(10.0, 10.0, 0.0));
        segmentPlane.SetAxes(Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 0.0, 1.0));
        segmentPlane.SetSize(30.0, 30.0);
        segmentPlane.SetColor(Visualization::Entities::Color(0.0, 0.0, 1.0));
        CurvedCut curve;
        // Three collinear points 40 apart: a press at x = 88 is nearest to the last one, index 2.
        curve.SetPoints({Vector2d(10.0, 50.0), Vector2d(50.0, 50.0), Vector2d(90.0, 50.0)});
        surface.SetCurvedCut(curve);
        surface.SetColor(Visualization::Entities::Color(1.0, 0.0, 0.0));
    }

    int GetInteractionState() override { return state; }
    int GetBandSliceCount() override { return bandSliceCount; }
    void GetBandRange(int& count, double& spacing) override {
        count = 0;
        spacing = 0.0;
    }
    bool GetBandBounds(double& low, double& high) override {
        // Without bounds the outputs stay untouched, so the caller must test the result before
        // reading them.
        if (!bandBounds)
            return false;
        low = bandBounds->first;
        high = bandBounds->second;
        return true;
    }
    Vector3d GetBandDirection() override { return bandDirection; }
    int GetSliceThickness() override { return sliceThickness; }
    void GetSliceRange(int& count, double& spacing) override {
        count = sliceCount;
        spacing = sliceSpacing;
    }
    bool GetSliceBounds(double& first, double& last) override {
        if (!sliceBounds)
            return false;
        first = sliceBounds->first;
        last = sliceBounds->second;
        return true;
    }
    bool GetSliceAngle(double& angle) override {
        angle = 0.0;
        return true;
    }
    int PickRangeEnd(int first, int last) override { return pickLast ? last : first; }
    // The plane and surface getters hand out pointers to members: the manager keeps ownership, and
    // they stay valid only as long as it lives.
    CutPlane* GetViewPlane() override { return &viewPlane; }
    CutPlane* GetSlicePlane() override { return &slicePlane; }
    int GetSliceOrigin() override { return sliceOrigin; }
    CurvedSurface* GetCurvedSurface() override { return &surface; }
    CutPlane* GetSegmentPlane() override { return &segmentPlane; }
    int GetSegmentOffset() override { return segmentOffset; }
    bool IsSegmentActive() override { return segmentActive; }
    // Across the arch at sample position origin + index x step: from 10 below the curve to 10 above it,
    // standing upright; refused off the curve.
    bool GetSliceGeometry(int index, double step, double, Vector3d& origin, Vector3d& axis1, Vector3d& axis2,
                          Vector3d& centre, double& width, double& height) override {
        // With sliceOrigin 40, index 2 and step 5 give position 50, while index -9 gives -5 and is
        // refused with the outputs unset. The last sample itself is still accepted.
        const double position = sliceOrigin + index * step;
        if (position < 0.0 || position > surface.GetBaseCurve().GetNumberOfSamples() - 1)
            return false;
        const Vector2d point = surface.GetBaseCurve().GetPointAt(position);
        // Subtracting along y crosses the curve at a right angle only because the arch runs along
        // x.
        origin = Vector3d(point.x, point.y - 10.0, 0.0);
        axis1 = Vector3d(0.0, 1.0, 0.0);
        axis2 = Vector3d(0.0, 0.0, 1.0);
        width = 20.0;
        height = 30.0;
        // Half the width along axis1 and half the height along axis2: for a curve point (50, 50)
        // the origin is (50, 40, 0) and the centre (50, 50, 15).
        centre = origin + Vector3d(0.0, 10.0, 15.0);
        return true;
    }
    void ModelToScene(const Vector3d& in, Vector3d& out) override { out = in; }
    void DisplayToModel(double x, double y, Vector3d& out) override {
        // With scale 0.5 and shift 0.3, display (62, 100) becomes (31.3, 50.3, 0). Both axes share
        // the scale and shift.
        out = Vector3d(x * displayScale + displayShift, y * displayScale + displayShift, 0.0);
    }
    // The upper edge is excluded. At the default size of 150 a pointer at x = 170 is still in the
    // 200-wide viewport but off the image.
    bool IsInsideImage(double x, double y) override { return x >= 0.0 && x < imageSize && y >= 0.0 && y < imageSize; }
    void SceneVectorToDisplay(const Vector3d& in, double& x, double& y) override {
        // Drops z and ignores displayScale and displayShift, which apply to DisplayToModel only.
        x = in.x;
        y = in.y;
    }

    // At 2 the tests hover over and drag the existing curve or segment; they set 1, then Refresh,
    // to start a creation.
    int state = 2;
    int bandSliceCount = 0;
    std::optional<std::pair<double, double>> bandBounds;
    Vector3d bandDirection;
    int sliceThickness = 1;
    int sliceCount = 0;
    double sliceSpacing = 0.0;
    std::optional<std::pair<double, double>> sliceBounds;
    bool pickLast = true;
    int sliceOrigin = 40;
    int segmentOffset = 0;
    bool segmentActive = true;
    double displayScale = 1.0;
    double displayShift = 0.0;
    double imageSize = 150.0;
    CutPlane viewPlane;
    CutPlane slicePlane;
    CutPlane segmentPlane;
    CurvedSurface surface;
};

// Picks whatever prop the test put under the pointer.
class PickingDispatcher : public Visualization::Core::InputEventDispatcher {
public:
    // The pointer position plays no part, so a test sets picked before it sends the event; null
    // means nothing is hit.
    vtkProp* PickProp(vtkRenderer*) override { return picked; }
    // Keeps the result independent of keys held on the machine that runs the tests.
    int GetModifierKeys() override { return 0; }
    vtkProp* picked = nullptr;
};

// A manipulator in a renderer of a 200 x 200 window (never drawn), registered with its own dispatcher.
struct Rig {
    explicit Rig(int mode = SlicerManipulator2DSurface::CurveMode)
        : manipulator(std::make_unique<SlicerManipulator2DSurface>(0, &manager, mode, 7.0)) {
        window->SetSize(200, 200);
        window->AddRenderer(renderer);
        manipulator->SetRenderer(renderer);
        manipulator->SetViewport(0, 0, 200, 200);
        dispatcher.AddHandler(manipulator.get(), 10);
        // Tests take actors from Parts straight after construction, so the first update has to
        // happen here.
        manipulator->Update();
    }
    // The reference must not be used after a test has reset the manipulator.
    SlicerManipulator2DSurfaceManipulator& Parts() { return *manipulator->GetPimpl(); }
    void Refresh() {
        // Writing a manager field announces nothing by itself, so the signal goes out first and
        // the update follows.
        manager.Changed.Emit(&manager);
        manipulator->Update();
    }
    using D = Visualization::Core::InputEventDispatcher;
    void Move(int x, int y) { dispatcher.PointerEvent(D::PointerMove, x, y); }
    void Down(int x, int y) { dispatcher.ButtonEvent(D::ButtonDown, D::LeftButton, x, y); }
    void Up(int x, int y) { dispatcher.ButtonEvent(D::ButtonUp, D::LeftButton, x, y); }
    void Click(int x, int y) {
        // The move comes first so that the hover at the new place is handled before the press, as
        // with a real mouse.
        Move(x, y);
        Down(x, y);
        Up(x, y);
    }
    // Sends the one event alone, without a press or release; a test that wants the clicks before
    // it calls Click first.
    void DoubleClick(int x, int y) { dispatcher.ButtonEvent(D::DoubleClick, D::LeftButton, x, y); }
    void Key(signed char key) { dispatcher.KeyEvent(D::KeyDown, key); }

    FakeManager manager;
    vtkSmartPointer<vtkRenderWindow> window = vtkSmartPointer<vtkRenderWindow>::New();
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
    PickingDispatcher dispatcher;
    // Declared last, so it is destroyed first, while the manager, renderer and dispatcher it was
    // connected to still exist.
    std::unique_ptr<SlicerManipulator2DSurface> manipulator;
};

// The cells of a mapper's input, each as its list of points; none without an input.
template <class Mapper>
std::vector<std::vector<Vector3d>> Cells(Mapper* mapper) {
    std::vector<std::vector<Vector3d>> cells;
    // The cast also gives null when the input is some other kind of data, which then counts as no
    // cells.
    auto* polyData = vtkPolyData::SafeDownCast(mapper->GetInputDataObject(0, 0));
    if (polyData == nullptr)
        return cells;
    vtkCellArray* lines = polyData->GetLines();
    // The cell array keeps its own read position, so it has to be rewound before each pass.
    lines->InitTraversal();
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    while (lines->GetNextCell(count, ids) != 0) {
        std::vector<Vector3d> cell;
        for (vtkIdType i = 0; i < count; ++i) {
            double point[3];
            // The ids index the shared point list, so coordinates are copied out: one polyline
            // through three points gives one cell of three, two separate lines give two cells of
            // two.
            polyData->GetPoint(ids[i], point);
            cell.emplace_back(point[0], point[1], point[2]);
        }
        cells.push_back(cell);
    }
    return cells;
}

inline bool Shown(vtkProp* prop) {
    // Reads only the prop's own flag, so it works without a render; the prop must not be null.
    return prop->GetVisibility() != 0;
}

} // namespace SurfaceManipulatorTestSupport
