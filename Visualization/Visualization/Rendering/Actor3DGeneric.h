#pragma once

#include "Visualization/Rendering/Actor3D.h"

#include <memory>

class vtkPolyData;
class vtkPolyDataMapper;

namespace Visualization::Core {

// The library's 3D actor: a toolkit actor drawing one poly data through a poly-data mapper. A handle
// on a shared private part: copies drive the same toolkit actor, the last one releases it. Setters
// that change the picture ask for a render (RenderModified) unless said otherwise. GUI thread only.
class Actor3DGeneric : public Actor3D {
public:
    class Pimpl;

    // A new actor with an identity placement, drawing an empty poly data without scalar colouring.
    Actor3DGeneric();
    Actor3DGeneric(const Actor3DGeneric& other);
    Actor3DGeneric& operator=(const Actor3DGeneric& other);
    ~Actor3DGeneric() override;

    // Drives that toolkit actor from now on (giving it an identity placement matrix when it has none);
    // nothing for null.
    void SetActor(vtkActor* actor);

    // Only a different colour (beyond 0.0001 a component) is applied, with back-face culling off, and
    // announced.
    void SetColor(const Entities::Color& color) override;
    // Only a change is applied and announced.
    void SetVisible(bool visible) override;
    // Applied (the toolkit keeps it within 0 to 1) and announced on every call.
    void SetOpacity(double opacity) override;
    // On: diffuse 0.85, specular 0.5, power 50; off: diffuse 1, specular 0, power 1.
    void SetSpecularLighting(bool on) override;
    // On makes the shading flat; off leaves it as it is. No render asked.
    void SetFlatShading(bool on) override;
    // Copy the elements into the actor's placement matrix; no render asked. Nothing for null.
    void SetMatrix(vtkMatrix4x4* matrix) override;
    void SetMatrix(const double elements[16]) override;
    // The identity when the actor has no placement matrix.
    void GetMatrix(double elements[16]) const override;
    void SetPosition(double x, double y, double z) override;
    // The poly data of port 0 (marked modified) becomes the mapper's input; without port 0 the mapper
    // has no input.
    void SetInputs(const std::map<int, Polydata>& inputs) override;
    // No render asked.
    void SetPickable(bool pickable) override;
    vtkActor* GetActor() const override;
    // The actor's mapper.
    std::vector<vtkMapper*> GetMappers() const override;
    Actor3DSignals* GetSignals() const override;

    Entities::Color GetColor() const;
    bool IsVisible() const;
    // The actor's mapper when it is a poly-data mapper, and that mapper's poly data input; else null.
    vtkPolyDataMapper* GetPolyDataMapper() const;
    vtkPolyData* GetPolyData() const;
    void SetLineWidth(float width);
    // The toolkit draws without display lists or immediate mode of its own choosing: accepted, no effect.
    void SetUseDisplayLists(bool use);

private:
    std::shared_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
