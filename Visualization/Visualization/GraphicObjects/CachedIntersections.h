#pragma once

#include <cstdint>
#include <vector>

class PolyDataProxyScalable;
class vtkAlgorithmOutput;
class vtkPolyData;
class vtkPolyDataMapper;

namespace Visualization::Processing {
class IntersectorInfo;
}

// The intersections of graphic objects with the slices of the 2D views, kept per object in the two
// process-wide caches (IntersectionCaches.h): point-set requests (curved cuts) in one, plane requests in
// the other. A request's key is a 32-bit signature that two different requests may share (the plane key
// multiplies rounded coordinates, the point-set key samples twenty points), so each entry keeps the
// request it was computed for, rounded to hundredths, and a request that only shares the key is
// computed anew. GUI thread only.
namespace Visualization {

// The rounded request an entry was computed for.
using IntersectionRecord = std::vector<std::int64_t>;

// The cache key of a point-set or plane request (mixed with its method); false for any other request.
bool ComputeIntersectionKey(const Processing::IntersectorInfo* request, int& key);

// The intersection of the input's surface with a valid point-set or plane request, through the
// intersector of the request's method, into the output mapper: from the cache when it holds that
// request for the object (a new poly data), else computed and stored when the mapper then has an input.
// Answers the intersector's result (true from the cache); false for a missing or invalid request, input
// or output, or another kind of request.
bool IntersectCached(const Processing::IntersectorInfo* request, vtkAlgorithmOutput* input, int objectKey,
                     vtkPolyDataMapper* output);
// Whether the cache holds the intersection of that valid request for the object.
bool IsIntersectionCached(const Processing::IntersectorInfo* request, int objectKey);
// Whether the slab of a valid bounded-plane request (its rectangle, with a half thickness of 0.01 below a
// depth of 2, else the depth) overlaps the bounds of the input's poly data; false for other requests and
// for an input that is not poly data.
bool BoundedPlaneMayIntersect(const Processing::IntersectorInfo* request, vtkAlgorithmOutput* input);
bool BoundedPlaneMayIntersect(const Processing::IntersectorInfo* request, vtkPolyData* data);

// The entry stored under (object, key) when it was computed for the record: copied into `output`.
bool FetchRecordedIntersection(PolyDataProxyScalable& cache, int objectId, int key,
                               const IntersectionRecord& record, vtkPolyData* output);
bool HasRecordedIntersection(PolyDataProxyScalable& cache, int objectId, int key,
                             const IntersectionRecord& record);
// Stores a copy under (object, key) with the record it was computed for.
void StoreRecordedIntersection(PolyDataProxyScalable& cache, int objectId, int key,
                               const IntersectionRecord& record, vtkPolyData* polyData);

} // namespace Visualization
