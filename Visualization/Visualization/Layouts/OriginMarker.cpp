/*
 * Shows a filled diamond through a single 2D actor that lives as long as the object and is handed
 * from renderer to renderer. Size, colour and visibility are written straight to that actor, so it
 * holds the only copy of them.
 */
#include "Visualization/Layouts/OriginMarker.h"

#include <vtkActor2D.h>
#include <vtkCoordinate.h>
#include <vtkGlyphSource2D.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>

namespace {

// Takes the current renderer by reference and replaces it last, once the actor has been removed
// from it. Either renderer may be null.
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

OriginMarker::OriginMarker() : m_Actor(vtkSmartPointer<vtkActor2D>::New()) {
    auto glyph = vtkSmartPointer<vtkGlyphSource2D>::New();
    glyph->SetGlyphTypeToDiamond();
    glyph->FilledOn();
    glyph->SetScale(8.0);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    mapper->SetInputConnection(glyph->GetOutputPort());
    m_Actor->SetMapper(mapper);
    m_Actor->GetProperty()->SetColor(1.0, 1.0, 1.0);
    // The coordinates given to Place are viewport pixels, so the actor's position has to be read
    // in that system.
    m_Actor->GetPositionCoordinate()->SetCoordinateSystemToViewport();
}

OriginMarker::~OriginMarker() {
    SetRenderer(nullptr);
}

void OriginMarker::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Renderer)
        return;
    MoveActor(m_Renderer, renderer, m_Actor);
    RenderModified();
}

void OriginMarker::SetColor(const Visualization::Entities::Color& color) {
    m_Actor->GetProperty()->SetColor(color.GetRed() * 0.7, color.GetGreen() * 0.7, color.GetBlue() * 0.7);
    RenderModified();
}

void OriginMarker::SetVisible(bool visible) {
    if (static_cast<bool>(m_Actor->GetVisibility()) != visible)
        m_Actor->SetVisibility(visible);
    RenderModified();
}

// A width of 200 puts the marker at (184, 16). The height plays no part, as the distance is
// measured from the bottom edge, and an unchanged width asks for no render.
void OriginMarker::SetSize(int width, int /*height*/) {
    if (Place(m_Actor, width - 16.0, 16.0))
        RenderModified();
}

vtkActor2D* OriginMarker::GetActor() const {
    return m_Actor;
}
