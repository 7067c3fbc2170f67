/*
 * The triangle's geometry is built once, in the constructor, in pixels relative to the actor's
 * position. After that the setters change just the actor: its renderer, colour, visibility or
 * place. They ask for a new picture through RenderModified, as there is no geometry to recompute.
 */
#include "Visualization/Layouts/ColorTriangle2D.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>

namespace {

// Takes the caller's pointer by reference and updates it last, after leaving the old renderer and
// joining the new one; null on either side means none.
void MoveActor(vtkSmartPointer<vtkRenderer>& current, vtkRenderer* next, vtkActor2D* actor) {
    if (current != nullptr)
        current->RemoveViewProp(actor);
    if (next != nullptr)
        next->AddViewProp(actor);
    current = next;
}

// Moves the actor when the position differs; answers whether it did.
bool Place(vtkActor2D* actor, double x, double y) {
    const double* position = actor->GetPosition();
    if (position[0] == x && position[1] == y)
        return false;
    actor->SetPosition(x, y);
    return true;
}

} // namespace

ColorTriangle2D::ColorTriangle2D() : m_Actor(vtkSmartPointer<vtkActor2D>::New()) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    // The right angle is at (24, 24), so the long side runs from the upper left to the lower right
    // of the square.
    points->InsertNextPoint(0.0, 24.0, 0.0);
    points->InsertNextPoint(24.0, 24.0, 0.0);
    points->InsertNextPoint(24.0, 0.0, 0.0);
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType triangle[3] = {0, 1, 2};
    cells->InsertNextCell(3, triangle);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(cells);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    mapper->SetInputData(data);
    m_Actor->SetMapper(mapper);
    m_Actor->GetProperty()->SetColor(1.0, 1.0, 1.0);
    // Positions count in pixels from the viewport's lower left corner, which lets SetSize use the
    // view's size directly.
    m_Actor->GetPositionCoordinate()->SetCoordinateSystemToViewport();
}

ColorTriangle2D::~ColorTriangle2D() {
    SetRenderer(nullptr);
}

void ColorTriangle2D::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Renderer)
        return;
    MoveActor(m_Renderer, renderer, m_Actor);
    RenderModified();
}

void ColorTriangle2D::SetColor(const Visualization::Entities::Color& color) {
    m_Actor->GetProperty()->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
    RenderModified();
}

void ColorTriangle2D::SetVisible(bool visible) {
    if (static_cast<bool>(m_Actor->GetVisibility()) != visible)
        m_Actor->SetVisibility(visible);
    RenderModified();
}

void ColorTriangle2D::SetSize(int width, int height) {
    // The position is the square's lower left corner: a view of 800 x 600 gives (776, 576), which
    // puts the right angle at (800, 600).
    if (Place(m_Actor, width - 24.0, height - 24.0))
        RenderModified();
}

vtkActor2D* ColorTriangle2D::GetActor() const {
    return m_Actor;
}
