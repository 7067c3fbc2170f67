#pragma once

#include "Visualization/GraphicObjects/IManipulator2D.h"
#include "Visualization/GraphicObjects/Measure2D.h"

class vtkProp;

namespace Visualization::GraphicObjects {

// One drag step of a measure in its view: a point or label part follows the pointer (scene
// coordinates), any other part moves the whole measure by the step.
class MeasureManipulator2D : public IManipulator2D {
public:
    MeasureManipulator2D(Measure2D measure, vtkProp* pickedProp);
    ~MeasureManipulator2D() override;

    void Manipulate(const PointerStep& scene, const PointerStep& model) override;

private:
    Measure2D m_Measure;
    vtkProp* m_PickedProp;
};

} // namespace Visualization::GraphicObjects
