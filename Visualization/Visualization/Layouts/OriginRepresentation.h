#pragma once

#include "VisuCore/Events/Updatable.h"

#include <array>
#include <memory>

class vtkActor;
class vtkPolyData;
class vtkRenderer;

// The patient coordinate system in the 3D view: three segments along its axes centred on its origin, of
// the length times the axis (axes are not normalised), red, green and cyan. GUI thread only.
class OriginRepresentation : public VisuUtils::Updatable {
public:
    OriginRepresentation();
    ~OriginRepresentation() override;

    void SetRenderer(vtkRenderer* renderer);
    void SetOrigin(double x, double y, double z);
    // Three axes one after the other.
    void SetAxes(const std::array<double, 9>& axes);
    // 100 at first.
    void SetLength(double length);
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
