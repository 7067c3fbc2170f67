#pragma once

#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/IManipulator2D.h"

#include <memory>

class View2DConversion;
class vtkProp;

namespace Visualization::GraphicObjects {

// The manipulator of the kind of the referenced object, made fresh for one step: a measure's, a root
// canal's or an implant's (tested in that order); none for any other kind.
std::shared_ptr<IManipulator2D> MakeKindManipulator(const GraphicObjectRef& object, View2DConversion* conversion,
                                                    vtkProp* pickedProp, int pipelineType);

// The drag of whatever object was grabbed in a 2D view: every step is handed to a new manipulator of the
// object's kind, which changes the object for all its holders. A kind without a manipulator throws
// Visualization::VisuNullPointerException and is left unchanged. GUI thread only.
class ObjectManipulator2D : public IManipulator2D {
public:
    // The conversion of the view item of the drag (may be null: only implants need it), the prop picked
    // under the pointer and the pipeline type of the view.
    ObjectManipulator2D(GraphicObjectRef object, View2DConversion* conversion, vtkProp* pickedProp, int pipelineType);
    ~ObjectManipulator2D() override;

    void Manipulate(const PointerStep& scene, const PointerStep& model) override;

private:
    GraphicObjectRef m_Object;
    View2DConversion* m_Conversion;
    vtkProp* m_PickedProp;
    int m_PipelineType;
};

} // namespace Visualization::GraphicObjects
