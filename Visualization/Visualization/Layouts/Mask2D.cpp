/*
 * Builds a ring of black triangles between the cell's rectangle and the image's quad. The setters
 * store size, corners and visibility; the update orders the corners, widens the rectangle where
 * needed and feeds both outlines to a constrained triangulation whose output the 2D actor draws.
 * The same poly data serves the triangulation twice, as the points to connect and as the polygons
 * whose edges it must respect.
 */
#include "Visualization/Layouts/Mask2D.h"

#include "Visualization/Layouts/ViewProps.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkDelaunay2D.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <array>

class Mask2D::Pimpl {
public:
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkPolyData> data = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkDelaunay2D> delaunay = vtkSmartPointer<vtkDelaunay2D>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> actor = vtkSmartPointer<vtkActor2D>::New();
    bool visible = true;
    double quad[4][2] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
    int width = 0, height = 0;
};

Mask2D::Mask2D() : m_Pimpl(std::make_unique<Pimpl>()) {
    Pimpl& p = *m_Pimpl;
    p.delaunay->SetInputData(p.data);
    p.delaunay->SetSourceData(p.data);
    p.mapper->SetInputConnection(p.delaunay->GetOutputPort(0));
    p.actor->SetMapper(p.mapper);
    p.actor->GetProperty()->SetColor(0.0, 0.0, 0.0);
    p.actor->GetProperty()->SetOpacity(1.0);
    // The points are then plain viewport pixels, the unit in which SetQuad receives the corners.
    p.actor->GetPositionCoordinate()->SetCoordinateSystemToViewport();
}

Mask2D::~Mask2D() {
    SetRenderer(nullptr);
}

void Mask2D::SetRenderer(vtkRenderer* renderer) {
    Pimpl& p = *m_Pimpl;
    if (!Visualization::MoveViewProp(p.renderer, renderer, p.actor))
        return;
    RenderModified();
}

void Mask2D::SetSize(int width, int height) {
    if (width == m_Pimpl->width && height == m_Pimpl->height)
        return;
    m_Pimpl->width = width;
    m_Pimpl->height = height;
    Modified();
}

void Mask2D::SetQuad(const double points[4][2]) {
    // Changed corners are applied at once if nothing else was pending; otherwise they wait for the
    // update that is already due.
    const bool wasPending = IsUpdatePending();
    for (int i = 0; i < 4; ++i)
        if (points[i][0] != m_Pimpl->quad[i][0] || points[i][1] != m_Pimpl->quad[i][1]) {
            m_Pimpl->quad[i][0] = points[i][0];
            m_Pimpl->quad[i][1] = points[i][1];
            Modified();
        }
    if (!wasPending && IsUpdatePending())
        Update();
}

void Mask2D::SetVisible(bool visible) {
    if (visible == m_Pimpl->visible)
        return;
    m_Pimpl->visible = visible;
    m_Pimpl->actor->SetVisibility(visible);
    // Updates are skipped while hidden, so showing needs a full one to catch up on missed changes.
    // Hiding needs just a new render.
    if (visible)
        Modified();
    else
        RenderModified();
}

vtkActor2D* Mask2D::GetActor() const {
    return m_Pimpl->actor;
}

vtkPolyData* Mask2D::GetRing() const {
    return m_Pimpl->delaunay->GetOutput();
}

void Mask2D::DoUpdate() {
    Pimpl& p = *m_Pimpl;
    if (p.renderer == nullptr || !p.visible)
        return;
    // Around the quad: the lower pair left to right, then the upper pair right to left.
    std::array<std::array<double, 2>, 4> q;
    for (int i = 0; i < 4; ++i)
        q[i] = {p.quad[i][0], p.quad[i][1]};
    // Sorting by height gives the lower and the upper pair whatever corner came first; the two
    // swaps then order each pair by x.
    std::sort(q.begin(), q.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    if (q[0][0] > q[1][0])
        std::swap(q[0], q[1]);
    if (q[2][0] < q[3][0])
        std::swap(q[2], q[3]);
    // One pixel outwards: 0 lower left, 1 lower right, 2 upper right, 3 upper left.
    q[0][0] -= 1.0, q[3][0] -= 1.0, q[1][0] += 1.0, q[2][0] += 1.0;
    q[0][1] -= 1.0, q[1][1] -= 1.0, q[2][1] += 1.0, q[3][1] += 1.0;

    // Starts as the cell's rectangle. With a cell 100 wide, a corner at x -5 has moved out to -6
    // and pushes the left side to -6.5; one at x 90 moves to 91 and changes nothing.
    double left = 0.0, right = p.width, bottom = 0.0, top = p.height;
    for (const auto& point : q) {
        // A point outside on both axes grows both sides, so that the ring stays outside the quad.
        if (point[0] < left)
            left = point[0] - 0.5;
        else if (point[0] > right)
            right = point[0] + 0.5;
        if (point[1] < bottom)
            bottom = point[1] - 0.5;
        else if (point[1] > top)
            top = point[1] + 0.5;
    }

    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(left, bottom, 0.0);
    points->InsertNextPoint(right, bottom, 0.0);
    points->InsertNextPoint(right, top, 0.0);
    points->InsertNextPoint(left, top, 0.0);
    // The corners go in backwards. The triangulation fills counterclockwise polygons and leaves
    // clockwise ones open, so the outer rectangle runs counterclockwise and the quad clockwise; in
    // the same direction the quad would not become a hole.
    for (int i = 3; i >= 0; --i)
        points->InsertNextPoint(q[i][0], q[i][1], 0.0);
    auto polygons = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType outer[4] = {0, 1, 2, 3}, hole[4] = {4, 5, 6, 7};
    polygons->InsertNextCell(4, outer);
    polygons->InsertNextCell(4, hole);
    p.data->Initialize();
    p.data->SetPoints(points);
    p.data->SetPolys(polygons);
    p.data->Modified();
    // Run now rather than at the next render, so that GetRing returns the new triangles right
    // after an update.
    p.delaunay->Update();
    RenderModified();
}
