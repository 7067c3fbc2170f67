/*
 * Turns a pointer step in a 2D slice into a new placement of the implant. The picked prop's item
 * id chooses the change, angles are measured in slice space around the implant's position, and
 * axes and targets go back to volume space before the implant's own methods apply them. Rotations
 * add up from step to step, while a move is absolute.
 */
#include "Visualization/GraphicObjects/ImplantManipulator2D.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/Layouts/View2DConversion.h"

#include <cmath>

namespace Visualization::GraphicObjects {

namespace {

// The values must equal the item ids that Implant::Pimpl::Build2D gives its glyphs.
enum Part { SpinPart = 0, TiltPart1 = 1, TiltPart2 = 2, MovePart = 3 };

} // namespace

ImplantManipulator2D::ImplantManipulator2D(Implant implant, View2DConversion* conversion, vtkProp* pickedProp,
                                           int pipelineType)
    : m_Implant(implant), m_Conversion(conversion), m_PickedProp(pickedProp), m_PipelineType(pipelineType) {}

ImplantManipulator2D::~ImplantManipulator2D() = default;

// From the cross and dot products, ignoring z: (1, 0) to (0, 1) gives atan2(1, 0), or 90 degrees.
double ImplantManipulator2D::StepAngle(const Vector3d& a, const Vector3d& b) {
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29577951308232;
}

void ImplantManipulator2D::Manipulate(const PointerStep& scene, const PointerStep&) {
    const int part = m_Implant.GetPimpl().GetPropItemId(m_PickedProp);
    if (part == -1)
        return;
    if (m_Conversion == nullptr)
        throw VisuNullPointerException();
    const Vector3d position = m_Implant.GetPosition();
    Vector3d ps;
    m_Conversion->Convert(View2DConversion::VolumeSpace, View2DConversion::SliceSpace, position.x, position.y,
                          position.z, &ps.x, &ps.y, &ps.z);
    const double angle = StepAngle(scene.previous - ps, scene.current - ps);
    switch (part) {
    case TiltPart1:
    case TiltPart2: {
        // The panoramic view looks at the arch from outside: its normal points the other way.
        const double normal[3] = {0.0, 0.0, m_PipelineType == PipelineType::PL_PANO ? -1.0 : 1.0};
        const double at[3] = {ps.x, ps.y, ps.z};
        double axis[3];
        // The direction is converted at the implant's position, and its length may change on the
        // way, hence the normalising below.
        m_Conversion->ConvertDelta(View2DConversion::SliceSpace, View2DConversion::VolumeSpace, at, normal, axis);
        m_Implant.Rotate(angle, Normalized(Vector3d{axis[0], axis[1], axis[2]}));
        break;
    }
    case SpinPart:
        m_Implant.RotateAboutAxis(angle);
        break;
    case MovePart: {
        Vector3d target;
        // Passing ps.z, not the pointer's z, keeps the implant at its depth.
        m_Conversion->Convert(View2DConversion::SliceSpace, View2DConversion::VolumeSpace, scene.current.x,
                              scene.current.y, ps.z, &target.x, &target.y, &target.z);
        m_Implant.SetPosition(target);
        break;
    }
    default:
        break;
    }
}

} // namespace Visualization::GraphicObjects
