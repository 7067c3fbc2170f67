#pragma once

#include "Visualization/GraphicObjects/IManipulator2D.h"
#include "Visualization/GraphicObjects/Implant.h"

class View2DConversion;
class vtkProp;

namespace Visualization::GraphicObjects {

// One drag step of an implant in a 2D view, by the part grabbed: the tilt parts turn it about the view's
// normal by the angle the pointer swept around it (the other way in the panoramic view), the spin part
// turns it about its own axis, the move part puts it under the pointer at its depth in the view.
class ImplantManipulator2D : public IManipulator2D {
public:
    ImplantManipulator2D(Implant implant, View2DConversion* conversion, vtkProp* pickedProp, int pipelineType);
    ~ImplantManipulator2D() override;

    // Throws Visualization::VisuNullPointerException without a conversion.
    void Manipulate(const PointerStep& scene, const PointerStep& model) override;

    // The signed angle from a to b in the scene's plane, degrees within -180 to 180.
    static double StepAngle(const Vector3d& a, const Vector3d& b);

private:
    Implant m_Implant;
    View2DConversion* m_Conversion;
    vtkProp* m_PickedProp;
    int m_PipelineType;
};

} // namespace Visualization::GraphicObjects
