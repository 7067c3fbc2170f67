#pragma once

#include "Visualization/GraphicObjects/IManipulator2D.h"
#include "Visualization/GraphicObjects/RootCanal.h"

class vtkProp;

namespace Visualization::GraphicObjects {

// One drag step of a root canal: the grabbed control point goes to the pointer in the volume.
class RootCanalManipulator2D : public IManipulator2D {
public:
    RootCanalManipulator2D(RootCanal canal, vtkProp* pickedProp);
    ~RootCanalManipulator2D() override;

    void Manipulate(const PointerStep& scene, const PointerStep& model) override;

private:
    RootCanal m_Canal;
    vtkProp* m_PickedProp;
};

} // namespace Visualization::GraphicObjects
