/*
 * Draws a curved band and its boundary outline as two actors fed from the same poly data.
 * SetSurface hands the band to the surface mapper and to an edge filter, whose output is the
 * outline. Visibility and display mode are kept in the shared parts and combined whenever either
 * changes, so they can be set in any order.
 */
#include "Visualization/Rendering/CurvedSurfaceRepresentation.h"

#include "Visualization/Rendering/RepresentationParts.h"

#include <vtkActor.h>
#include <vtkFeatureEdges.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>

namespace Visualization::Core {

class CurvedSurfaceRepresentation::Pimpl {
public:
    Pimpl() : parts(RepresentationParts::Flat) {
        // Only edges used by a single polygon pass, which leaves the rim of the band: of two quads
        // sharing one edge, the 6 outer edges stay and the shared one goes. Colouring is off so
        // that the filter's edge scalars don't override the outline's own colour.
        edges->BoundaryEdgesOn();
        edges->FeatureEdgesOff();
        edges->NonManifoldEdgesOff();
        edges->ManifoldEdgesOff();
        edges->ColoringOff();
        parts.outlineMapper->SetInputConnection(edges->GetOutputPort());
        parts.surfaceActor->PickableOff();
        SetSurface(nullptr);
    }

    // A missing surface draws as an empty one, so that a render before the first band finds input.
    void SetSurface(vtkPolyData* surface) {
        vtkSmartPointer<vtkPolyData> drawn = surface;
        if (drawn == nullptr)
            drawn = vtkSmartPointer<vtkPolyData>::New();
        parts.surfaceMapper->SetInputData(drawn);
        edges->SetInputData(drawn);
        edges->Update();
    }

    RepresentationParts parts;
    vtkSmartPointer<vtkFeatureEdges> edges = vtkSmartPointer<vtkFeatureEdges>::New();
};

CurvedSurfaceRepresentation::CurvedSurfaceRepresentation() : CurvedSurfaceRepresentation(std::make_shared<Pimpl>()) {}

// The base gets a pointer to the parts that shares ownership of the whole Pimpl, so either pointer
// keeps both alive.
CurvedSurfaceRepresentation::CurvedSurfaceRepresentation(const std::shared_ptr<Pimpl>& pimpl)
    : RepresentationBase(std::shared_ptr<RepresentationParts>(pimpl, &pimpl->parts)), m_Pimpl(pimpl) {}

CurvedSurfaceRepresentation::CurvedSurfaceRepresentation(const CurvedSurfaceRepresentation& other) = default;

CurvedSurfaceRepresentation&
CurvedSurfaceRepresentation::operator=(const CurvedSurfaceRepresentation& other) = default;

CurvedSurfaceRepresentation::~CurvedSurfaceRepresentation() = default;

void CurvedSurfaceRepresentation::SetVisible(bool visible) {
    RepresentationParts& parts = m_Pimpl->parts;
    if (visible == parts.visible)
        return;
    // Showing the band again in wireframe mode brings back only the outline, as surfaceShown is
    // still false.
    parts.surfaceActor->SetVisibility(visible && parts.surfaceShown);
    parts.surfaceActor->SetPickable(visible);
    parts.outlineActor->SetVisibility(visible);
    parts.visible = visible;
}

void CurvedSurfaceRepresentation::SetDisplayMode(int mode) {
    RepresentationParts& parts = m_Pimpl->parts;
    if (mode == parts.displayMode || !RepresentationParts::IsDisplayMode(mode))
        return;
    // The wireframe property would draw the edges of each polygon in the band, so the surface is
    // hidden and the outline stands for it.
    parts.surfaceShown = mode != RepresentationParts::Wireframe;
    parts.surfaceActor->SetVisibility(parts.visible && parts.surfaceShown);
    parts.ApplyLook(mode);
}

void CurvedSurfaceRepresentation::SetSurface(vtkPolyData* surface) {
    m_Pimpl->SetSurface(surface);
}

vtkActor* CurvedSurfaceRepresentation::GetSurfaceActor() const {
    return m_Pimpl->parts.surfaceActor;
}

vtkPolyDataMapper* CurvedSurfaceRepresentation::GetSurfaceMapper() const {
    return m_Pimpl->parts.surfaceMapper;
}

} // namespace Visualization::Core
