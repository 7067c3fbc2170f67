/*
 * Turns the pointer steps of a drag into changes of the grabbed object. ObjectManipulator2D keeps
 * the context of the drag; each step has MakeKindManipulator build a manipulator for the object's
 * kind, passes it both pointer steps and then lets it go, so nothing held in that manipulator's
 * members carries over to the next step.
 */
#include "Visualization/GraphicObjects/ObjectManipulator2D.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/ImplantManipulator2D.h"
#include "Visualization/GraphicObjects/MeasureManipulator2D.h"
#include "Visualization/GraphicObjects/RootCanalManipulator2D.h"

namespace Visualization::GraphicObjects {

IManipulator2D::~IManipulator2D() = default;

std::shared_ptr<IManipulator2D> MakeKindManipulator(const GraphicObjectRef& object, View2DConversion* conversion,
                                                    vtkProp* pickedProp, int pipelineType) {
    // The kind is read from the dynamic type of the object, and the first cast that succeeds
    // decides, so a class derived from one of these three is handled like its base.
    GraphicObject& handle = object.Get();
    if (auto* measure = dynamic_cast<Measure2D*>(&handle))
        return std::make_shared<MeasureManipulator2D>(*measure, pickedProp);
    if (auto* canal = dynamic_cast<RootCanal*>(&handle))
        return std::make_shared<RootCanalManipulator2D>(*canal, pickedProp);
    if (auto* implant = dynamic_cast<Implant*>(&handle))
        return std::make_shared<ImplantManipulator2D>(*implant, conversion, pickedProp, pipelineType);
    return nullptr;
}

// The conversion and the prop are kept as plain pointers, not owned, so both must stay alive for
// as long as steps are handed on.
ObjectManipulator2D::ObjectManipulator2D(GraphicObjectRef object, View2DConversion* conversion, vtkProp* pickedProp,
                                         int pipelineType)
    : m_Object(object), m_Conversion(conversion), m_PickedProp(pickedProp), m_PipelineType(pipelineType) {}

ObjectManipulator2D::~ObjectManipulator2D() = default;

void ObjectManipulator2D::Manipulate(const PointerStep& scene, const PointerStep& model) {
    const std::shared_ptr<IManipulator2D> manipulator =
        MakeKindManipulator(m_Object, m_Conversion, m_PickedProp, m_PipelineType);
    if (manipulator == nullptr)
        throw VisuNullPointerException();
    manipulator->Manipulate(scene, model);
}

} // namespace Visualization::GraphicObjects
