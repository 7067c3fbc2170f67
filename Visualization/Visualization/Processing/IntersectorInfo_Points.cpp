#include "Visualization/Processing/IntersectorInfo_Points.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>

namespace Visualization::Processing {

IntersectorInfo_Points::IntersectorInfo_Points() = default;
IntersectorInfo_Points::IntersectorInfo_Points(const IntersectorInfo_Points&) = default;
IntersectorInfo_Points& IntersectorInfo_Points::operator=(const IntersectorInfo_Points&) = default;
IntersectorInfo_Points::~IntersectorInfo_Points() = default;

bool IntersectorInfo_Points::IsValid() const {
    return CurvePoints != nullptr && CurveNormals != nullptr;
}

} // namespace Visualization::Processing
