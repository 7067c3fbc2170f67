#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <array>
#include <memory>

class vtkActor;
class vtkPolyData;
class vtkRenderer;

// The crop box of the oblique layout in the 3D view: twelve white edges of the box that three pairs of
// points span along its three axes (the centre taking x from the first pair, y from the second, z from
// the third). A degenerate box (an edge below 0.001, axes not perpendicular) keeps the last drawing.
// GUI thread only.
class Box3DRepresentation : public VisuUtils::Updatable {
public:
    Box3DRepresentation();
    ~Box3DRepresentation() override;

    void SetRenderer(vtkRenderer* renderer);
    // p0 and p1, p2 and p3, p4 and p5 span the three axes.
    void SetPoints(const std::array<Vector3d, 6>& points);
    void SetVisibility(bool visible);
    bool IsVisible() const;
    vtkPolyData* GetPolyData() const;
    vtkActor* GetActor() const;

protected:
    void DoUpdate() override;

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
