/*
 * Six points go in and a wireframe of eight corners and twelve line cells comes out. SetPoints and
 * SetVisibility store values and mark the object; DoUpdate does the geometry and returns early,
 * leaving the poly data as it was, when there is no renderer, the box is hidden or the axes make
 * no box. Poly data, mapper and actor are joined once in the constructor, so an update only
 * replaces the points and lines.
 */
#include "Visualization/Layouts/Box3DRepresentation.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>

namespace {

// Shorter edges, and larger cosines between axes, make no box.
constexpr double Tolerance = 0.001;

} // namespace

struct Box3DRepresentation::Pimpl {
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkPolyData> data = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkPolyDataMapper> mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    vtkSmartPointer<vtkActor> actor = vtkSmartPointer<vtkActor>::New();
    bool visible = true;
    std::array<Vector3d, 6> points{};
};

Box3DRepresentation::Box3DRepresentation() : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->mapper->SetInputData(m_Pimpl->data);
    m_Pimpl->actor->SetMapper(m_Pimpl->mapper);
    m_Pimpl->actor->PickableOff();
    m_Pimpl->actor->GetProperty()->SetColor(1.0, 1.0, 1.0);
}

Box3DRepresentation::~Box3DRepresentation() {
    // The renderer holds its own reference to the actor and would go on drawing the box after this
    // object is gone.
    SetRenderer(nullptr);
}

void Box3DRepresentation::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Pimpl->renderer)
        return;
    if (m_Pimpl->renderer != nullptr)
        m_Pimpl->renderer->RemoveActor(m_Pimpl->actor);
    if (renderer != nullptr)
        renderer->AddActor(m_Pimpl->actor);
    m_Pimpl->renderer = renderer;
    RenderModified();
}

void Box3DRepresentation::SetPoints(const std::array<Vector3d, 6>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector3d& kept = m_Pimpl->points[i];
        // Exact comparison per component: setting the same points again marks nothing.
        if (kept.x != points[i].x || kept.y != points[i].y || kept.z != points[i].z) {
            kept = points[i];
            Modified();
        }
    }
}

void Box3DRepresentation::SetVisibility(bool visible) {
    if (visible == m_Pimpl->visible)
        return;
    m_Pimpl->visible = visible;
    m_Pimpl->actor->SetVisibility(visible ? 1 : 0);
    // DoUpdate skips a hidden box, so points set meanwhile have not reached the poly data; showing
    // needs a full update, hiding just a redraw.
    if (visible)
        Modified();
    else
        RenderModified();
}

bool Box3DRepresentation::IsVisible() const {
    return m_Pimpl->visible;
}

vtkPolyData* Box3DRepresentation::GetPolyData() const {
    return m_Pimpl->data;
}

vtkActor* Box3DRepresentation::GetActor() const {
    return m_Pimpl->actor;
}

void Box3DRepresentation::DoUpdate() {
    if (m_Pimpl->renderer == nullptr || !m_Pimpl->visible)
        return;
    const auto& p = m_Pimpl->points;
    const Vector3d e1 = p[1] - p[0], e2 = p[3] - p[2], e3 = p[5] - p[4];
    const double l1 = Norm(e1), l2 = Norm(e2), l3 = Norm(e3);
    if (l1 < Tolerance || l2 < Tolerance || l3 < Tolerance)
        return;
    const Vector3d u = e1 / l1, v = e2 / l2, w = e3 / l3;
    // Written as a negated "all below" so that NaN, which passes the length tests above, is
    // rejected here too.
    if (!(std::fabs(Dot(u, v)) < Tolerance && std::fabs(Dot(u, w)) < Tolerance && std::fabs(Dot(v, w)) < Tolerance))
        return;
    const Vector3d centre((p[0].x + p[1].x) / 2, (p[2].y + p[3].y) / 2, (p[4].z + p[5].z) / 2);
    const Vector3d a = l1 * u, b = l2 * v, d = l3 * w;
    // Half of each edge back from the centre. Edges of 10, 20 and 30 along x, y and z about (5,
    // 10, 15) start at (0, 0, 0), and corner 6 becomes (10, 20, 30).
    const Vector3d corner = centre - 0.5 * (a + b + d);
    const Vector3d corners[8] = {corner,     corner + a,     corner + a + b,     corner + b,
                                 corner + d, corner + a + d, corner + a + b + d, corner + b + d};
    auto points = vtkSmartPointer<vtkPoints>::New();
    for (const Vector3d& c : corners)
        points->InsertNextPoint(c.x, c.y, c.z);
    // Relies on the corner order above: 0 to 3 go round one face, 4 to 7 round the same face
    // shifted by d, and the last four edges join them.
    static const vtkIdType edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                           {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (const auto& edge : edges)
        lines->InsertNextCell(2, edge);
    m_Pimpl->data->SetPoints(points);
    m_Pimpl->data->SetLines(lines);
}
