#pragma once

#include "Visualization/Rendering/Actor.h"
#include "Visualization/Rendering/Polydata.h"

#include "VisuCore/Entities/Color.h"

#include <map>
#include <vector>

class vtkActor;
class vtkMapper;
class vtkMatrix4x4;

namespace Visualization::Core {

class Actor3DSignals;

// A 3D actor as views and representations drive it: recolour, hide, fade, move and re-feed it without
// knowing how it is built. Colour, visibility and opacity changes are announced through its signals.
class Actor3D : public Actor {
public:
    ~Actor3D() override;

    virtual void SetColor(const Entities::Color& color) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetOpacity(double opacity) = 0;
    virtual void SetSpecularLighting(bool on) = 0;
    virtual void SetFlatShading(bool on) = 0;
    // The actor's placement: a 4 x 4 matrix, or its 16 elements row by row.
    virtual void SetMatrix(vtkMatrix4x4* matrix) = 0;
    virtual void SetMatrix(const double elements[16]) = 0;
    virtual void GetMatrix(double elements[16]) const = 0;
    virtual void SetPosition(double x, double y, double z) = 0;
    // The inputs by port; an actor of one input takes port 0.
    virtual void SetInputs(const std::map<int, Polydata>& inputs) = 0;
    virtual void SetPickable(bool pickable) = 0;
    virtual vtkActor* GetActor() const = 0;
    virtual std::vector<vtkMapper*> GetMappers() const = 0;
    virtual Actor3DSignals* GetSignals() const = 0;
};

} // namespace Visualization::Core
