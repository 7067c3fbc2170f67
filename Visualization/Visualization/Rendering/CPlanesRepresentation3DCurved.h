#pragma once

#include "Visualization/Rendering/CPlanesRepresentation3DThreePlanes.h"
#include "Visualization/Rendering/CurvedSurfaceRepresentation.h"

// The panoramic kind (2): the curved surface with the panoramic image, the cross-section plane and the
// axial plane of the panoramic manager, the curve drawn at the axial plane's height and the line where
// the cross-section meets the axial plane. Without a curve only the axial plane shows.
class CPlanesRepresentation3DCurved : public CPlanesRepresentation3DFlatPlanes {
public:
    CPlanesRepresentation3DCurved();
    ~CPlanesRepresentation3DCurved() override;

    // Applies to the planes and the surface with or without a renderer.
    bool SetDisplayMode(int mode) override;
    void SetVisibility(bool visible) override;
    void RegisterPickIds(std::map<vtkProp*, int>& ids) override;
    void SetRenderer(vtkRenderer* renderer) override;
    void RemoveFromRenderer() override;
    void UpdateColors() override;
    bool Update() override;
    bool Initialize() override;

    Visualization::Core::CurvedSurfaceRepresentation& GetSurfaceRepresentation();

private:
    // Piece 0 of the flat planes is unused: the surface stands in its place.
    Visualization::Core::CurvedSurfaceRepresentation m_Surface;
};
