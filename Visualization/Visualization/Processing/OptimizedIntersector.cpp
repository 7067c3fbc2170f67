/*
 * Puts a check in front of the two request-based cuts of OriginalIntersector: a null or invalid
 * request answers false at once and the mapper keeps the input it had, while a valid one passes on
 * unchanged with its object, id and mapper.
 */
#include "Visualization/Processing/OptimizedIntersector.h"

#include "Visualization/Processing/IntersectorInfo.h"

namespace Visualization::Processing {

bool OptimizedIntersector::IntersectPoints(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                                           vtkPolyDataMapper* mapper) {
    if (request == nullptr || !request->IsValid())
        return false;
    return OriginalIntersector::IntersectPoints(request, object, id, mapper);
}

bool OptimizedIntersector::IntersectPlaneRequest(const IntersectorInfo* request, vtkAlgorithmOutput* object,
                                                 int id, vtkPolyDataMapper* mapper) {
    if (request == nullptr || !request->IsValid())
        return false;
    return OriginalIntersector::IntersectPlaneRequest(request, object, id, mapper);
}

} // namespace Visualization::Processing
