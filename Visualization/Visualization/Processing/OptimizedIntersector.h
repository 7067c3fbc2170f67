#pragma once

#include "Visualization/Processing/OriginalIntersector.h"

namespace Visualization::Processing {

// The intersector the registry hands out: an invalid request is refused before any cut.
class OptimizedIntersector : public OriginalIntersector {
public:
    bool IntersectPoints(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                         vtkPolyDataMapper* mapper) override;
    bool IntersectPlaneRequest(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                               vtkPolyDataMapper* mapper) override;
};

} // namespace Visualization::Processing
