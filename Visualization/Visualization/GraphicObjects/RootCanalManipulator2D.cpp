/*
 * Moves the control point behind a picked 2D prop to the pointer's current position in model
 * space, leaving the scene-space step unused.
 */
#include "Visualization/GraphicObjects/RootCanalManipulator2D.h"

#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"

namespace Visualization::GraphicObjects {

RootCanalManipulator2D::RootCanalManipulator2D(RootCanal canal, vtkProp* pickedProp)
    : m_Canal(canal), m_PickedProp(pickedProp) {}

RootCanalManipulator2D::~RootCanalManipulator2D() = default;

void RootCanalManipulator2D::Manipulate(const PointerStep&, const PointerStep& model) {
    const int part = m_Canal.GetPimpl().GetPropItemId(m_PickedProp);
    // The rubber band has item id -1, which stands for no control point.
    if (part == -1)
        return;
    m_Canal.SetPoint(part, model.current.x, model.current.y, model.current.z);
}

} // namespace Visualization::GraphicObjects
