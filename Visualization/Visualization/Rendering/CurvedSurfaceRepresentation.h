#pragma once

#include "Visualization/Rendering/RepresentationBase.h"

#include <memory>

class vtkActor;
class vtkPolyData;
class vtkPolyDataMapper;

namespace Visualization::Core {

// A curved (panoramic) cut drawn where it lies in the 3D view: the curved band given by SetSurface,
// flat and unlit in its colour (display mode 0, the initial one), textured with the panoramic image (2)
// or, in wireframe mode (1), only its boundary outline. A handle on a shared private part: copies draw
// the same surface, the last one releases it. GUI thread only.
class CurvedSurfaceRepresentation : public RepresentationBase {
public:
    CurvedSurfaceRepresentation();
    CurvedSurfaceRepresentation(const CurvedSurfaceRepresentation& other);
    CurvedSurfaceRepresentation& operator=(const CurvedSurfaceRepresentation& other);
    ~CurvedSurfaceRepresentation() override;

    // The surface shows when visible and its look has a surface (not in wireframe mode), and is
    // pickable exactly when visible; the outline follows the value. Nothing for an unchanged value.
    void SetVisible(bool visible);
    // 0 flat, 1 wireframe (outline only), 2 textured; nothing for the current mode or another value.
    void SetDisplayMode(int mode);

    // The band to draw (null draws nothing); its boundary edges become the outline.
    void SetSurface(vtkPolyData* surface);
    vtkActor* GetSurfaceActor() const;
    vtkPolyDataMapper* GetSurfaceMapper() const;

private:
    class Pimpl;
    explicit CurvedSurfaceRepresentation(const std::shared_ptr<Pimpl>& pimpl);

    std::shared_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
