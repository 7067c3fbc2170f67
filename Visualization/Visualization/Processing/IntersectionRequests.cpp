/*
 * Reverses a cut request in place and reads the direction it cuts towards. Both functions sort
 * requests by dynamic type, so classes derived from the plane request take the plane branch. A
 * curve keeps its own sign, while a plane flip writes into the vtkPlane the request points at, so
 * each holder of that plane sees it.
 */
#include "Visualization/Processing/IntersectionRequests.h"

#include "Visualization/Processing/IntersectorInfo_Curve.h"
#include "Visualization/Processing/IntersectorInfo_Plane.h"

#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkTransform.h>

namespace Visualization::Processing {

void FlipIntersectionRequest(IntersectorInfo* request) {
    if (auto* curve = dynamic_cast<IntersectorInfo_Curve*>(request)) {
        curve->Direction = -curve->Direction;
        return;
    }
    auto* plane = dynamic_cast<IntersectorInfo_Plane*>(request);
    if (plane == nullptr || plane->Plane == nullptr)
        return;
    double normal[3];
    plane->Plane->GetNormal(normal);
    plane->Plane->SetNormal(-normal[0], -normal[1], -normal[2]);
}

std::array<double, 3> GetIntersectionDirection(const IntersectorInfo* request,
                                               const vtkSmartPointer<vtkMatrix4x4>& matrix) {
    if (const auto* curve = dynamic_cast<const IntersectorInfo_Curve*>(request))
        return {0.0, 0.0, static_cast<double>(curve->Direction)};
    const auto* plane = dynamic_cast<const IntersectorInfo_Plane*>(request);
    if (plane == nullptr || plane->Plane == nullptr)
        return {0.0, 0.0, 0.0};
    std::array<double, 3> normal;
    plane->Plane->GetNormal(normal.data());
    if (matrix == nullptr)
        return normal;
    vtkNew<vtkTransform> transform;
    transform->SetMatrix(matrix);
    // The result is not brought back to unit length: a translation by (5, 0, 0) turns (0, 0, 1)
    // into (5, 0, 1).
    transform->TransformPoint(normal.data(), normal.data());
    return normal;
}

} // namespace Visualization::Processing
