/*
 * Turns a drag step into an edit of the measure: the tags of the picked prop decide whether one
 * item or the whole measure moves.
 */
#include "Visualization/GraphicObjects/MeasureManipulator2D.h"

#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"

namespace Visualization::GraphicObjects {

MeasureManipulator2D::MeasureManipulator2D(Measure2D measure, vtkProp* pickedProp)
    : m_Measure(measure), m_PickedProp(pickedProp) {}

MeasureManipulator2D::~MeasureManipulator2D() = default;

void MeasureManipulator2D::Manipulate(const PointerStep& scene, const PointerStep&) {
    const GraphicObjectPimpl& pimpl = m_Measure.GetPimpl();
    const int part = pimpl.GetPropItemId(m_PickedProp);
    if (part == -1)
        return;
    const int type = pimpl.GetPropItemType(m_PickedProp);
    // An item takes the pointer's position itself, while the whole measure takes the difference: a
    // step from (1, 2, 0) to (3, 2, 0) shifts it by (2, 0, 0).
    if (type == 0 || type == 2)
        m_Measure.MoveItem(part, scene.current, type);
    else
        m_Measure.Translate(scene.current - scene.previous);
}

} // namespace Visualization::GraphicObjects
