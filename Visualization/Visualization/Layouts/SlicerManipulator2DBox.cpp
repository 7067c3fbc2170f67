/*
 * Draws a crop box with four edge handles, an outline and a half-transparent mask around it, and
 * turns left-button drags into signals. SetHandles stores the handle points, and DoUpdate derives
 * the corners, mask and outline from them. A press records the picked part, pointer moves then
 * emit EdgeMoved or BoxMoved, and the release clears it. A drag does not move the box here: a new
 * position has to come in through SetHandles. The part numbers, 0 to 3 for the handles and 4 for
 * the outline, are shared by picking, colouring and dragging.
 */
#include "Visualization/Layouts/SlicerManipulator2DBox.h"

#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Events/InputEventDispatcher.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkContourTriangulator.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <utility>

namespace {

// Positive when b lies counter-clockwise of a, negative when clockwise: (1, 0) and (0, 1) give 1.
double Cross(const Vector2d& a, const Vector2d& b) {
    return a.x * b.y - a.y * b.x;
}

void SetColor(vtkActor2D* actor, double r, double g, double b) {
    actor->GetProperty()->SetColor(r, g, b);
}

} // namespace

class SlicerManipulator2DBox::Pimpl : public SlicerManipulator2DPimpl {
public:
    explicit Pimpl(int index) : SlicerManipulator2DPimpl(index) {}

    void CollectProps(std::vector<vtkProp*>& props) override {
        // The order in which the actors join the renderer: the mask first, so that the outline and
        // handles are drawn over it.
        props = {maskActor, outlineActor, handleActors[0], handleActors[1], handleActors[2], handleActors[3]};
    }
    int PickPart(vtkProp* prop) override {
        if (prop == nullptr)
            return -1;
        for (int i = 0; i < 4; ++i)
            if (prop == handleActors[i].Get())
                return i;
        return prop == outlineActor.Get() ? 4 : -1;
    }

    std::array<Vector2d, 4> handles{};
    // The owner's number for the edge at each handle, sent with EdgeMoved in place of the handle's
    // index.
    std::array<int, 4> edgeIds{};
    std::array<Vector2d, 4> corners{};
    int heldPart = -1;
    bool outside = false;
    Vector2d grabOffset;

    // The mask is the region between the outer rectangle and the box, given as two closed contours.
    vtkSmartPointer<vtkPolyData> mask = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkContourTriangulator> triangulator = vtkSmartPointer<vtkContourTriangulator>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> maskMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> maskActor = vtkSmartPointer<vtkActor2D>::New();
    vtkSmartPointer<vtkPolyData> outline = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> outlineMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> outlineActor = vtkSmartPointer<vtkActor2D>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> handleMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> handleActors[4] = {vtkSmartPointer<vtkActor2D>::New(), vtkSmartPointer<vtkActor2D>::New(),
                                                   vtkSmartPointer<vtkActor2D>::New(), vtkSmartPointer<vtkActor2D>::New()};
};

SlicerManipulator2DBox::SlicerManipulator2DBox(int index) : SlicerManipulator2D(new Pimpl(index)) {
    Pimpl& p = P();
    p.triangulator->SetInputData(p.mask);
    p.maskMapper->SetInputConnection(p.triangulator->GetOutputPort());
    p.maskActor->SetMapper(p.maskMapper);
    p.maskActor->SetPickable(0);
    p.maskActor->GetProperty()->SetOpacity(0.5);
    SetColor(p.maskActor, 0.0, 0.0, 0.0);

    p.outlineMapper->SetInputData(p.outline);
    p.outlineActor->SetMapper(p.outlineMapper);
    SetColor(p.outlineActor, 1.0, 1.0, 1.0);

    auto handle = vtkSmartPointer<vtkPolyData>::New();
    Visualization::Entities::CreatePrimitive(handle, 1, 7.0);
    p.handleMapper->SetInputData(handle);
    for (vtkActor2D* actor : p.handleActors) {
        actor->SetMapper(p.handleMapper);
        SetColor(actor, 1.0, 1.0, 1.0);
    }
    EdgeMoved.Connect(this, &Manipulator2D::StartInteraction);
    BoxMoved.Connect(this, &Manipulator2D::StartInteraction);
    Modified();
}

SlicerManipulator2DBox::~SlicerManipulator2DBox() = default;

SlicerManipulator2DBox::Pimpl& SlicerManipulator2DBox::P() const {
    return static_cast<Pimpl&>(GetSlicerPimpl());
}

void SlicerManipulator2DBox::SetHandles(const std::array<Vector2d, 4>& points, const std::array<int, 4>& edgeIds) {
    Pimpl& p = P();
    for (int i = 0; i < 4; ++i) {
        if (points[i].x != p.handles[i].x || points[i].y != p.handles[i].y) {
            p.handles[i] = points[i];
            Modified();
        }
        // Ids do not affect the geometry, so a changed id alone marks nothing modified.
        p.edgeIds[i] = edgeIds[i];
    }
}

void SlicerManipulator2DBox::GetHandles(std::array<Vector2d, 4>& points) const {
    points = P().handles;
}

void SlicerManipulator2DBox::GetCorners(std::array<Vector2d, 4>& corners) const {
    corners = P().corners;
}

void SlicerManipulator2DBox::SetOutside(bool outside) {
    if (outside == P().outside)
        return;
    P().outside = outside;
    RefreshColors();
    Modified();
}

bool SlicerManipulator2DBox::IsOutside() const {
    return P().outside;
}

int SlicerManipulator2DBox::GetHeldPart() const {
    return P().heldPart;
}

void SlicerManipulator2DBox::RefreshColors() {
    Pimpl& p = P();
    const auto colour = [&p](vtkActor2D* actor, int part) {
        if (p.heldPart == part)
            SetColor(actor, 1.0, 0.0, 0.0);
        else if (p.outside)
            SetColor(actor, 0.5, 0.5, 0.5);
        else
            SetColor(actor, 1.0, 1.0, 1.0);
    };
    for (int i = 0; i < 4; ++i)
        colour(p.handleActors[i], i);
    colour(p.outlineActor, 4);
}

void SlicerManipulator2DBox::DoUpdate() {
    Pimpl& p = P();
    // The handles in counter-clockwise order from the leftmost (lowest of equally left) one.
    std::array<Vector2d, 4> h = p.handles;
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (h[i].x < h[first].x || (h[i].x == h[first].x && h[i].y < h[first].y))
            first = i;
    std::swap(h[0], h[first]);
    // Seen from an extreme point, the others lie within a half turn, so the sign of the cross
    // product orders them. Handles (10, 50), (90, 50), (50, 10), (50, 90): the first stays, (90,
    // 50) and (50, 10) swap as 80 * -40 - 0 * 40 is below 0, and the order becomes (10, 50), (50,
    // 10), (90, 50), (50, 90).
    for (int k = 0; k < 3; ++k)
        for (int i = k + 1; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (Cross(h[i] - h[k], h[j] - h[k]) < 0.0)
                    std::swap(h[i], h[j]);
    // For the side midpoints of a parallelogram these are its corners.
    const Vector2d half = (h[2] - h[0]) / 2.0;
    // h[0] and h[2] are opposite midpoints, so half the vector between them leads from the other
    // two midpoints to the corners. With the handles above, half is (40, 0) and the corners are
    // (10, 10), (90, 10), (90, 90) and (10, 90), again counter-clockwise.
    p.corners = {h[1] - half, h[1] + half, h[3] + half, h[3] - half};

    double left = p.viewport[0], bottom = p.viewport[1];
    double right = p.viewport[0] + p.viewport[2], top = p.viewport[1] + p.viewport[3];
    for (const Vector2d& c : p.corners) {
        if (left > c.x - 0.5)
            left = c.x - 0.5;
        else if (right < c.x + 0.5)
            right = c.x + 0.5;
        else if (bottom > c.y - 0.5)
            bottom = c.y - 0.5;
        else if (top < c.y + 0.5)
            top = c.y + 0.5;
    }

    auto points = vtkSmartPointer<vtkPoints>::New();
    auto contours = vtkSmartPointer<vtkCellArray>::New();
    points->InsertNextPoint(left, bottom, 0.0);
    points->InsertNextPoint(right, bottom, 0.0);
    points->InsertNextPoint(right, top, 0.0);
    points->InsertNextPoint(left, top, 0.0);
    const vtkIdType outer[5] = {0, 1, 2, 3, 0};
    contours->InsertNextCell(5, outer);
    // Without the second contour the mask has no hole and dims the whole rectangle.
    if (!p.outside) {
        // The box in the reverse order: the hole in the mask.
        for (int k = 3; k >= 0; --k)
            points->InsertNextPoint(p.corners[k].x, p.corners[k].y, 0.0);
        // The four corners follow the outer rectangle's points 0 to 3, hence ids 4 to 7; the
        // repeated 4 closes the contour.
        const vtkIdType inner[5] = {4, 5, 6, 7, 4};
        contours->InsertNextCell(5, inner);
    }
    p.mask->SetPoints(points);
    p.mask->SetLines(contours);
    p.mask->Modified();

    // Placed from the unsorted handles, so that actor i keeps matching edgeIds[i]; the sorted copy
    // serves the corners alone.
    for (int i = 0; i < 4; ++i)
        p.handleActors[i]->SetPosition(p.handles[i].x, p.handles[i].y);

    auto outlinePoints = vtkSmartPointer<vtkPoints>::New();
    for (const Vector2d& c : p.corners)
        outlinePoints->InsertNextPoint(c.x, c.y, 0.0);
    auto outlineLines = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType loop[5] = {0, 1, 2, 3, 0};
    outlineLines->InsertNextCell(5, loop);
    p.outline->SetPoints(outlinePoints);
    p.outline->SetLines(outlineLines);
    p.outline->Modified();
}

bool SlicerManipulator2DBox::OnPointerMove(int x, int y) {
    Pimpl& p = P();
    // Applies to a drag as well: moves outside the viewport emit nothing, and the part stays held
    // until the button is released.
    if (p.renderer == nullptr || !p.renderer->IsInViewport(x, y))
        return false;
    if (p.heldPart >= 0 && p.heldPart < 4) {
        EdgeMoved.Emit(this, p.edgeIds[p.heldPart], Vector2d(GetPreviousX(), GetPreviousY()), Vector2d(x, y));
        return true;
    }
    if (p.heldPart == 4) {
        BoxMoved.Emit(this, Vector2d(x, y), p.grabOffset);
        return true;
    }
    // A pressed button with no part held belongs to another gesture, so there is neither picking
    // nor a cursor change.
    if (GetButtons() != 0)
        return false;
    const int part = p.PickPart(PickProp(p.renderer));
    if (part == -1)
        return false;
    SetCursorShape(part == 4 ? 9 : 8);
    return true;
}

bool SlicerManipulator2DBox::OnButtonDown(int button, int x, int y) {
    Pimpl& p = P();
    if (button != Visualization::Core::InputEventDispatcher::LeftButton)
        return false;
    // A repeated left press during a drag is consumed without picking again, which keeps the part
    // and the grab offset.
    if (p.heldPart != -1)
        return true;
    const int part = p.PickPart(PickProp(p.renderer));
    if (part == -1)
        return false;
    p.heldPart = part;
    // The vector from the pointer to the midpoint of the first two handles: with these at (10, 50)
    // and (90, 50), a press at (60, 90) stores (-10, -40), and adding it to a later pointer
    // position gives that midpoint's new place.
    if (part == 4)
        p.grabOffset = (p.handles[0] + p.handles[1]) / 2.0 - Vector2d(x, y);
    RefreshColors();
    StartInteraction();
    ActiveChanged.Emit(this, true);
    RenderModified();
    return true;
}

bool SlicerManipulator2DBox::OnButtonUp(int button, int, int) {
    Pimpl& p = P();
    if (button != Visualization::Core::InputEventDispatcher::LeftButton || p.heldPart == -1)
        return false;
    // Emitted before heldPart is cleared, so that a slot can still ask GetHeldPart which part was
    // let go; the colours depend on heldPart and are therefore refreshed after the reset.
    ActiveChanged.Emit(this, false);
    EndInteraction();
    p.heldPart = -1;
    RefreshColors();
    RenderModified();
    return true;
}
