/*
 * Intersects graphic objects with planes and curve point sets and keeps the results, so that a
 * repeated request is answered without running an intersector. IntersectCached picks a cache by
 * the kind of request, derives a key and a rounded record, and serves an entry only when both
 * match; otherwise it computes and stores. The records live in a map beside the caches, so a
 * record can outlast its entry, and lookups ask the cache first. BoundedPlaneMayIntersect stands
 * apart as a box test that uses no cache.
 */
#include "Visualization/GraphicObjects/CachedIntersections.h"

#include "VisuCore/Geometry/OrientedBox.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Processing/Intersector.h"
#include "Visualization/Processing/IntersectorBase.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Points.h"
#include "Visualization/VolumeRendering/PointsSignature.h"

#include <vtkAlgorithm.h>
#include <vtkAlgorithmOutput.h>
#include <vtkDoubleArray.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <map>
#include <tuple>

namespace Visualization {
namespace {

using Processing::IntersectorInfo;
using Processing::IntersectorInfo_BoundedPlane;
using Processing::IntersectorInfo_Plane;
using Processing::IntersectorInfo_Points;

// The coordinate in hundredths, truncated to 32 bits as the key takes it (0 for what does not fit).
std::int32_t Hundredths(double value) {
    // Truncation goes towards zero: 1.239 gives 123 and -1.239 gives -123, while anything below
    // 0.01 in size gives 0.
    const double scaled = std::trunc(value * 100.0);
    // The negated test also catches NaN, for which both comparisons are false. Casting a value
    // outside the range would be undefined.
    if (!(scaled > -2147483648.0 && scaled < 2147483648.0))
        return 0;
    return static_cast<std::int32_t>(scaled);
}

// A product ignores order, so (1, 2, 3) and (3, 2, 1) give the same number. This is one reason why
// the key alone does not identify a request.
std::uint32_t ProductOfHundredths(const double v[3]) {
    std::uint32_t product = 1;
    for (int i = 0; i < 3; ++i) {
        std::int32_t h = Hundredths(v[i]);
        if (h == 0)
            h = 1000000 + i;
        // The multiplication is unsigned because it is expected to wrap; signed overflow would be
        // undefined.
        product *= static_cast<std::uint32_t>(h);
    }
    return product;
}

// Folds the method into the key, so the same plane asked for with another method normally gets
// another entry. A key of 3 becomes 3 ^ 9 = 10 for method 0, 3 ^ 27 = 24 for method 1, and stays 3
// for other methods.
std::uint32_t MixMethod(std::uint32_t key, int method) {
    if (method == 0)
        return key ^ (key * key);
    if (method == 1)
        return key ^ (key * key * key);
    return key;
}

// The records of the entries, by cache, object and key. A record whose entry went (evicted, removed,
// cleared) is harmless: it only ever confirms an entry that exists.
using RecordKey = std::tuple<const PolyDataProxyScalable*, int, int>;
// The map is built on first use and shared by both caches; the cache's address in the key keeps
// their records apart.
std::map<RecordKey, IntersectionRecord>& Records() {
    static std::map<RecordKey, IntersectionRecord> records;
    return records;
}

// Drops the records of entries that are gone, once they outnumber the entries a cache can hold.
void PruneRecords() {
    auto& records = Records();
    if (records.size() < 65536)
        return;
    for (auto it = records.begin(); it != records.end();) {
        auto* cache = const_cast<PolyDataProxyScalable*>(std::get<0>(it->first));
        // erase returns the next iterator, so the loop moves on by itself only when nothing was
        // erased.
        if (!cache->ContainsEntry(std::get<1>(it->first), std::get<2>(it->first)))
            it = records.erase(it);
        else
            ++it;
    }
}

// Lays the request out as method, kind (1 for a plane, 2 for points) and the coordinates in
// hundredths. Callers pass only requests that CacheFor has accepted.
IntersectionRecord RecordOf(const IntersectorInfo& request) {
    IntersectionRecord record{request.Method};
    if (const auto* plane = dynamic_cast<const IntersectorInfo_Plane*>(&request)) {
        record.push_back(1);
        double origin[3], normal[3];
        plane->Plane->GetOrigin(origin);
        plane->Plane->GetNormal(normal);
        for (double c : origin)
            record.push_back(Hundredths(c));
        for (double c : normal)
            record.push_back(Hundredths(c));
        return record;
    }
    // The cast to a reference throws std::bad_cast for a request that is neither kind, where a
    // pointer cast would give null.
    const auto& points = dynamic_cast<const IntersectorInfo_Points&>(request);
    record.push_back(2);
    // The counts of points and normals go in front of their values, so two curves of different
    // lengths cannot flatten to the same sequence.
    record.push_back(points.CurvePoints->GetNumberOfPoints());
    for (vtkIdType i = 0; i < points.CurvePoints->GetNumberOfPoints(); ++i) {
        double p[3];
        points.CurvePoints->GetPoint(i, p);
        for (double c : p)
            record.push_back(Hundredths(c));
    }
    record.push_back(points.CurveNormals->GetNumberOfTuples());
    for (vtkIdType i = 0; i < points.CurveNormals->GetNumberOfTuples(); ++i)
        for (int c = 0; c < points.CurveNormals->GetNumberOfComponents(); ++c)
            record.push_back(Hundredths(points.CurveNormals->GetComponent(i, c)));
    return record;
}

// The cache of the request's kind; null for other kinds.
PolyDataProxyScalable* CacheFor(const IntersectorInfo& request) {
    if (dynamic_cast<const IntersectorInfo_Points*>(&request) != nullptr)
        return &GetPointSetIntersectionCache();
    if (dynamic_cast<const IntersectorInfo_Plane*>(&request) != nullptr)
        return &GetPlaneIntersectionCache();
    return nullptr;
}

vtkPolyData* UpdatedPolyData(vtkAlgorithmOutput* input) {
    if (input == nullptr || input->GetProducer() == nullptr)
        return nullptr;
    vtkAlgorithm* producer = input->GetProducer();
    // The type is checked before the update, so a pipeline with another output is not run for
    // nothing. The output is fetched again afterwards because updating may replace the data
    // object.
    if (vtkPolyData::SafeDownCast(producer->GetOutputDataObject(input->GetIndex())) == nullptr)
        return nullptr;
    producer->Update(input->GetIndex());
    return vtkPolyData::SafeDownCast(producer->GetOutputDataObject(input->GetIndex()));
}

// A zero vector is returned as it is, which avoids a division by zero. The caller needs the length
// to scale the box.
Vector3d Unit(const Vector3d& v, double& length) {
    length = Norm(v);
    return length > 0.0 ? v / length : v;
}

} // namespace

// The key is written only on success and keeps its old value when false is returned.
bool ComputeIntersectionKey(const IntersectorInfo* request, int& key) {
    if (request == nullptr)
        return false;
    std::uint32_t value = 0;
    if (const auto* points = dynamic_cast<const IntersectorInfo_Points*>(request)) {
        value = VtkExtensionsAPI::ComputePointsSignature(points->CurvePoints);
    } else if (const auto* plane = dynamic_cast<const IntersectorInfo_Plane*>(request)) {
        if (plane->Plane == nullptr)
            return false;
        double origin[3], normal[3];
        plane->Plane->GetOrigin(origin);
        plane->Plane->GetNormal(normal);
        // Equal products of origin and normal cancel each other in the two XORs, which leaves all
        // ones here and not zero.
        value = 0xFFFFFFFFu;
        value ^= ProductOfHundredths(origin);
        value ^= ProductOfHundredths(normal);
    } else {
        return false;
    }
    key = static_cast<int>(MixMethod(value, request->Method));
    return true;
}

bool FetchRecordedIntersection(PolyDataProxyScalable& cache, int objectId, int key,
                               const IntersectionRecord& record, vtkPolyData* output) {
    if (output == nullptr || !HasRecordedIntersection(cache, objectId, key, record))
        return false;
    cache.Fetch(objectId, key, output);
    return true;
}

bool HasRecordedIntersection(PolyDataProxyScalable& cache, int objectId, int key,
                             const IntersectionRecord& record) {
    // The entry has to be checked first, because a record may still be there after the cache has
    // dropped its entry.
    if (!cache.ContainsEntry(objectId, key))
        return false;
    const auto found = Records().find(RecordKey(&cache, objectId, key));
    return found != Records().end() && found->second == record;
}

void StoreRecordedIntersection(PolyDataProxyScalable& cache, int objectId, int key,
                               const IntersectionRecord& record, vtkPolyData* polyData) {
    // Storing comes before pruning, which asks the cache for each entry and would otherwise drop
    // the record just made. The assignment replaces the record of an earlier request with the same
    // key.
    cache.Store(objectId, key, polyData);
    Records()[RecordKey(&cache, objectId, key)] = record;
    PruneRecords();
}

bool IntersectCached(const IntersectorInfo* request, vtkAlgorithmOutput* input, int objectKey,
                     vtkPolyDataMapper* output) {
    if (request == nullptr || input == nullptr || output == nullptr || !request->IsValid())
        return false;
    PolyDataProxyScalable* cache = CacheFor(*request);
    int key = 0;
    if (cache == nullptr || !ComputeIntersectionKey(request, key))
        return false;
    const Processing::Intersector intersector = Processing::GetIntersector(request->Method);
    const IntersectionRecord record = RecordOf(*request);
    auto cached = vtkSmartPointer<vtkPolyData>::New();
    // When another request holds the same key, the records differ, this fetch fails, and the new
    // result takes over the entry below.
    if (FetchRecordedIntersection(*cache, objectKey, key, record, cached)) {
        output->SetInputData(cached);
        return true;
    }
    const bool isPoints = dynamic_cast<const IntersectorInfo_Points*>(request) != nullptr;
    const bool result = isPoints ? intersector->IntersectPoints(request, input, objectKey, output)
                                 : intersector->IntersectPlaneRequest(request, input, objectKey, output);
    // If the mapper holds no poly data, the cast gives null, nothing is stored and the next call
    // computes again.
    if (auto* computed = vtkPolyData::SafeDownCast(output->GetInput()))
        StoreRecordedIntersection(*cache, objectKey, key, record, computed);
    return result;
}

// Makes the same checks and builds the same key and record as IntersectCached, so the two agree on
// what counts as a hit. It needs no input because nothing is computed.
bool IsIntersectionCached(const IntersectorInfo* request, int objectKey) {
    if (request == nullptr || !request->IsValid())
        return false;
    PolyDataProxyScalable* cache = CacheFor(*request);
    int key = 0;
    if (cache == nullptr || !ComputeIntersectionKey(request, key))
        return false;
    return HasRecordedIntersection(*cache, objectKey, key, RecordOf(*request));
}

bool BoundedPlaneMayIntersect(const IntersectorInfo* request, vtkAlgorithmOutput* input) {
    const auto* bounded = dynamic_cast<const IntersectorInfo_BoundedPlane*>(request);
    // The request is checked before the data is fetched, so the input's pipeline is not updated
    // for a request that would be refused anyway.
    if (bounded == nullptr || !bounded->IsValid())
        return false;
    return BoundedPlaneMayIntersect(request, UpdatedPolyData(input));
}

bool BoundedPlaneMayIntersect(const IntersectorInfo* request, vtkPolyData* data) {
    const auto* bounded = dynamic_cast<const IntersectorInfo_BoundedPlane*>(request);
    if (bounded == nullptr || !bounded->IsValid() || data == nullptr)
        return false;
    double origin[3], normal[3];
    bounded->Plane->GetOrigin(origin);
    bounded->Plane->GetNormal(normal);
    double lengthU = 0.0, lengthV = 0.0, lengthN = 0.0;
    Core::OrientedBox slab;
    slab.axes = {Unit(bounded->AxisU, lengthU), Unit(bounded->AxisV, lengthV),
                 Unit(Vector3d(normal[0], normal[1], normal[2]), lengthN)};
    // The plane's origin is a corner of the rectangle. With origin 0, axes (1, 0, 0) and (0, 1,
    // 0), width 10 and height 4, the centre is (5, 2, 0) and the half sizes are 5 and 2.
    slab.centre = Vector3d(origin[0], origin[1], origin[2]) +
                  0.5 * (bounded->Width * bounded->AxisU + bounded->Height * bounded->AxisV);
    // The axes of the box are unit vectors, so their original lengths come back in here. An AxisU
    // of length 2 with width 10 spans 20 and gives a half size of 10, in step with the centre.
    slab.halfSizes = {0.5 * bounded->Width * lengthU, 0.5 * bounded->Height * lengthV,
                      bounded->Depth < 2 ? 0.01 : static_cast<double>(bounded->Depth)};

    double bounds[6];
    data->GetBounds(bounds);
    Core::OrientedBox box;
    // VTK gives the bounds as minimum and maximum pairs for x, y and z, so the data's box is
    // aligned with the world axes.
    box.centre =
        Vector3d((bounds[0] + bounds[1]) / 2.0, (bounds[2] + bounds[3]) / 2.0, (bounds[4] + bounds[5]) / 2.0);
    box.axes = {Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)};
    box.halfSizes = {(bounds[1] - bounds[0]) / 2.0, (bounds[3] - bounds[2]) / 2.0,
                     (bounds[5] - bounds[4]) / 2.0};
    return Core::OrientedBoxesOverlap(slab, box);
}

} // namespace Visualization
