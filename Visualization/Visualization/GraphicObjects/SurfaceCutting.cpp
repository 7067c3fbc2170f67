/*
 * Cuts an object's surface by a plane or a panoramic curve and puts the coloured result into a
 * mapper. CutObjectSurface checks the request and sends depths below 2 to CutSingle and the rest
 * to CutSlab. A slab samples its slices at a period, takes each from a cache or cuts it, lets the
 * object's description colour it into one appender, and connects that to the mapper. Curved slabs
 * can first be offered to SlabCuts, with the middle cut shown meanwhile. Slices cut along offset
 * curves are moved onto the base curve, so that all of them share its coordinates.
 */
#include "Visualization/GraphicObjects/SurfaceCutting.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/GraphicObjects/CachedIntersections.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"
#include "Visualization/GraphicObjects/SlabCuts.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"
#include "Visualization/Processing/IntersectorInfo_Points.h"

#include <vtkAlgorithmOutput.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkDoubleArray.h>
#include <vtkLookupTable.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <optional>

using Visualization::Core::CurvedCut;
using namespace Visualization::Processing;

namespace Visualization::GraphicObjects {
namespace {

// A guide is cut only by a single surface, so a slab request for one is turned away before any
// work is done.
bool IsCutKind(int objectType, std::uint32_t depth) {
    return objectType == ObjectType::e_RootCanal || ObjectType::IsKindOf(objectType, ObjectType::e_Implant) ||
           objectType == ObjectType::e_Mesh || (objectType == ObjectType::e_Guide && depth <= 1);
}

// The lower height of the panoramic manager's curved surface; -1 without cut planes.
double CurvedSurfaceLowerHeight() {
    // The value also stays -1 when there are cut planes but no panoramic manager.
    double height = -1.0;
    Services::LayoutCutPlanes().With([&](ILayoutCutPlanes& cutPlanes) {
        if (ILayoutPlaneManager* pano = cutPlanes.GetPanoManager())
            height = pano->GetRangeMin();
    });
    return height;
}

vtkPolyData* InputOf(vtkPolyDataMapper* mapper) {
    return vtkPolyData::SafeDownCast(mapper->GetInput());
}

void CutInto(const IntersectorInfo& request, vtkAlgorithmOutput* input, int objectId,
             vtkPolyDataMapper* mapper) {
    // The input is cleared on failure because the working mapper is used for slice after slice:
    // the previous cut would otherwise be drawn again in this slice's place.
    if (!IntersectCached(&request, input, objectId, mapper))
        mapper->SetInputData(nullptr);
}

// Reports the progress of slices that are cut here. The destructor sends the closing 1 on whatever
// path the slab is left, since the last slice may come from the cache and report nothing.
class SlabProgress {
public:
    void Report(int slice, int count) {
        // Slice 2 of 5 gives 0.5. The division needs a count of at least 2, which holds because
        // only CutSlab reports and it is called for depths from 2 up.
        const double fraction = static_cast<double>(slice) / (count - 1);
        VisuObserver::Instance().NotifyProgress(ProgressType::PROGRESS_GOTHICKCUT, fraction);
        if (std::fabs(fraction - 1.0) > 0.000001)
            m_Unfinished = true;
    }
    ~SlabProgress() {
        if (m_Unfinished)
            VisuObserver::Instance().NotifyProgress(ProgressType::PROGRESS_GOTHICKCUT, 1.0);
    }

private:
    bool m_Unfinished = false;
};

void CutSingle(ObjectIntersectorInfo& description, int objectId, const IntersectorInfo& request,
               vtkPolyDataMapper* mapper) {
    vtkAlgorithmOutput* input = description.GetInputConnection();
    // A curve request names its curve only by an offset, so the samples are looked up first and
    // the cut is made along them. Without samples for the offset the mapper is emptied.
    if (const auto* curve = dynamic_cast<const IntersectorInfo_Curve*>(&request)) {
        CurvedCut offsetCurve;
        if (GetIntersectorInfoPoints().GetCurvedCut(curve->CurveOffset, offsetCurve))
            CutInto(IntersectorInfo_Points::Along(offsetCurve, CurvedSurfaceLowerHeight(), request.Method), input,
                    objectId, mapper);
        else
            mapper->SetInputData(nullptr);
    } else {
        CutInto(request, input, objectId, mapper);
    }
    vtkLookupTable* table = description.GetLookupTable();
    vtkPolyData* cut = InputOf(mapper);
    // The table is attached to the cut's own cell scalars, so a cut without scalars is left as it
    // is.
    if (table != nullptr && cut != nullptr)
        if (vtkDataArray* scalars = cut->GetCellData()->GetScalars())
            scalars->SetLookupTable(table);
}

// The slices of a curved slab: every period-th and the last, each with its curve's offset and its key and
// record in the point-set cache.
std::vector<SlabCuts::Slice> CurvedSlabSlices(const IntersectorInfo_Curve& curve, int count, int period) {
    const int h = (count - 1) / 2;
    std::vector<SlabCuts::Slice> slices;
    for (int i = 0; i < count; ++i) {
        if (i % period != 0 && i != count - 1)
            continue;
        SlabCuts::Slice slice;
        slice.index = i;
        // With base offset 10, direction 1, count 5 and period 2, the slices 0, 2 and 4 get the
        // offsets 12, 10 and 8. The middle slice always has the base offset.
        slice.offset = curve.CurveOffset + curve.Direction * (h - i);
        // For base offset 10 and slice offset 12 the key is 10 + 12000 + 100100 = 112110, and
        // 1112110 with method 2. Both cutting paths take their keys from here, which lets one find
        // what the other stored.
        slice.key = curve.CurveOffset + 1000 * slice.offset + 100100 + (curve.Method == 2 ? 1000000 : 0);
        slice.record = IntersectionRecord{3, curve.CurveOffset, slice.offset, curve.Method};
        slices.push_back(slice);
    }
    return slices;
}

// Has the worker cut the slab's slices that the cache lacks, the object drawn by its cut at the slab's
// middle meanwhile; false when every slice is in the cache or they are to be cut here.
bool CutInBackground(ObjectIntersectorInfo& description, int objectId, const IntersectorInfo_Curve& curve,
                     const CurvedCut& baseCurve, int period, vtkPolyDataMapper* mapper) {
    const int count = static_cast<int>(curve.Depth);
    std::vector<SlabCuts::Slice> missing;
    for (const SlabCuts::Slice& slice : CurvedSlabSlices(curve, count, period)) {
        if (!HasRecordedIntersection(GetPointSetIntersectionCache(), objectId, slice.key, slice.record))
            missing.push_back(slice);
    }
    if (missing.empty())
        return false;
    const SlabCuts::Slab slab{objectId, curve.CurveOffset, curve.Direction, curve.Method, count, period};
    // A refusal sends the caller on to its own loop, which cuts the missing slices at once.
    if (!SlabCuts::Instance().Ask(slab, description.GetInputConnection(), CurvedSurfaceLowerHeight(), baseCurve,
                                  missing))
        return false;
    // The cut at the request's own offset is the slab's middle slice, drawn until the worker's
    // slices are in the cache.
    CutSingle(description, objectId, curve, mapper);
    return true;
}

// Builds the slab in two stages: the working mapper holds one slice at a time, and the appender
// gathers the coloured pieces. The target mapper is touched only at the end, and only if some
// piece has points.
void CutSlab(ObjectIntersectorInfo& description, int objectId, const IntersectorInfo& request,
             vtkPolyDataMapper* mapper, bool background) {
    vtkAlgorithmOutput* input = description.GetInputConnection();
    const int count = static_cast<int>(request.Depth);
    const int h = (count - 1) / 2;
    const int period = SlabSamplingPeriod(description.voxelSpacing[0], request.Step);
    const std::array<double, 4> fade = SliceFadeRecord(request.Step);
    vtkSmartPointer<VisuAppendPolyData> append = vtkSmartPointer<VisuAppendPolyData>::New();
    vtkSmartPointer<vtkPolyDataMapper> working = vtkSmartPointer<vtkPolyDataMapper>::New();

    const auto* curve = dynamic_cast<const IntersectorInfo_Curve*>(&request);
    const auto* bounded = dynamic_cast<const IntersectorInfo_BoundedPlane*>(&request);
    CurvedCut baseCurve;
    const bool hasBase =
        curve != nullptr && GetIntersectorInfoPoints().GetCurvedCut(curve->CurveOffset, baseCurve);
    // This comes before the progress object exists, because SlabCuts reports progress for slabs it
    // takes over.
    if (hasBase && background && CutInBackground(description, objectId, *curve, baseCurve, period, mapper))
        return;
    SlabProgress progress;
    const double height = curve != nullptr ? CurvedSurfaceLowerHeight() : 0.0;
    // The request is tested once before any slice is set up. If it misses the surface, the
    // optional slice stays empty and the loop draws nothing.
    const bool regionTouches = bounded != nullptr && BoundedPlaneMayIntersect(bounded, input);
    std::optional<IntersectorInfo_BoundedPlane> slice;
    double origin[3] = {0.0, 0.0, 0.0}, normal[3] = {0.0, 0.0, 0.0};
    if (regionTouches) {
        slice.emplace();
        slice->Method = request.Method;
        slice->AxisU = bounded->AxisU;
        slice->AxisV = bounded->AxisV;
        slice->Width = bounded->Width;
        slice->Height = bounded->Height;
        slice->Depth = 0;
        slice->OwnsPlane = true;
        // The slices need a plane of their own: the loop moves its origin, while the request's
        // plane has to stay where it is.
        slice->Plane = vtkPlane::New();
        bounded->Plane->GetOrigin(origin);
        bounded->Plane->GetNormal(normal);
        slice->Plane->SetNormal(normal);
    }

    std::vector<SlabCuts::Slice> curveSlices;
    if (hasBase)
        curveSlices = CurvedSlabSlices(*curve, count, period);
    // This iterator must move in step with the loop. CurvedSlabSlices skips the same indices as
    // the test below, so each index that passes uses up exactly one entry; changing one test
    // without the other would pair slices with the wrong keys.
    auto nextCurveSlice = curveSlices.begin();
    for (int i = 0; i < count; ++i) {
        if (i % period != 0 && i != count - 1)
            continue;
        if (hasBase) {
            const SlabCuts::Slice& at = *nextCurveSlice++;
            PolyDataProxyScalable& cache = GetPointSetIntersectionCache();
            auto cached = vtkSmartPointer<vtkPolyData>::New();
            // Cuts kept under these records have already been moved onto the base curve, so a hit
            // is used without realigning it.
            if (FetchRecordedIntersection(cache, objectId, at.key, at.record, cached)) {
                // A slice known to miss the surface is kept as an empty cut.
                working->SetInputData(cached->GetNumberOfPoints() > 0 ? cached.Get() : nullptr);
            } else {
                CurvedCut offsetCurve;
                if (!GetIntersectorInfoPoints().GetCurvedCut(at.offset, offsetCurve)) {
                    working->SetInputData(nullptr);
                } else {
                    const IntersectorInfo_Points points =
                        IntersectorInfo_Points::Along(offsetCurve, height, request.Method);
                    // Progress is reported only for a slice that has to be cut, so a slab drawn
                    // wholly from the caches stays silent.
                    if (!IsIntersectionCached(&points, objectId))
                        progress.Report(i, count);
                    CutInto(points, input, objectId, working);
                    // The middle slice already lies on the base curve. For the others the distance
                    // is signed: with direction 1, slice 4 of 5 lies at depth 2.
                    if (InputOf(working) != nullptr && i != h)
                        RealignOffsetCut(InputOf(working), offsetCurve, baseCurve,
                                         static_cast<double>(curve->Direction) * (i - h));
                    const auto none = vtkSmartPointer<vtkPolyData>::New();
                    vtkPolyData* cut = InputOf(working);
                    // A miss is stored as an empty cut, so that the next draw knows the answer and
                    // does not cut again.
                    StoreRecordedIntersection(cache, objectId, at.key, at.record, cut != nullptr ? cut : none.Get());
                }
            }
        } else if (slice) {
            // Slices lie one normal vector apart around the request's origin: 5 slices run from -2
            // to 2, while 6 run from -2 to 3.
            slice->Plane->SetOrigin(origin[0] + (i - h) * normal[0], origin[1] + (i - h) * normal[1],
                                    origin[2] + (i - h) * normal[2]);
            if (!BoundedPlaneMayIntersect(&*slice, input))
                continue;
            if (!IsIntersectionCached(&*slice, objectId))
                progress.Report(i, count);
            CutInto(*slice, input, objectId, working);
            // The test is repeated on the cut itself, which covers less than the whole surface and
            // may miss the bounded region.
            if (!BoundedPlaneMayIntersect(&*slice, InputOf(working)))
                continue;
        } else {
            // Reached by a curve whose offset has no samples and by a plane request that misses
            // the surface.
            continue;
        }
        if (vtkPolyData* cut = InputOf(working))
            description.ApplySliceAppearance(cut, append, i, count, fade.data());
    }

    // The appender is updated only when a slice was added to it.
    if (append->GetNumberOfInputConnections(0) > 0) {
        append->Update();
        if (append->GetOutput()->GetNumberOfPoints() > 0) {
            // Connecting the port, not the data, keeps the appender alive in the mapper's pipeline
            // after the local pointer is gone.
            mapper->SetInputConnection(append->GetOutputPort());
            mapper->SetScalarRange(append->GetOutput()->GetScalarRange());
        }
    }
}

} // namespace

void CutObjectSurface(ObjectIntersectorInfo* description, int objectId, const IntersectorInfo& request,
                      vtkPolyDataMapper* mapper, bool background) {
    // Each of these early returns leaves the mapper as it was.
    if (description == nullptr || mapper == nullptr || description->GetInputConnection() == nullptr)
        return;
    if (!request.IsValid() || !IsCutKind(description->objectType, request.Depth))
        return;
    if (request.Depth < 2)
        CutSingle(*description, objectId, request, mapper);
    else
        CutSlab(*description, objectId, request, mapper, background);
    mapper->SetScalarModeToUseCellData();
}

// Gives the number of slices from one sampled slice to the next, about 0.3 of spacing units times
// the step. A spacing of 0.1 gives 3, and 6 with step 2; a spacing of 0.4 gives 1.
int SlabSamplingPeriod(double xSpacing, int step) {
    int base = 1;
    if (xSpacing > 0.0 && std::isfinite(xSpacing)) {
        const double slices = 0.3 / xSpacing + 0.5;
        // A tiny spacing can give a quotient too large for an int, so it falls back to 1 before
        // the cast. Zero, negative and non-finite spacings keep 1 as well.
        base = slices < 2147483647.0 ? std::max(1, static_cast<int>(slices)) : 1;
    }
    return std::max(1, base * step);
}

std::array<double, 4> SliceFadeRecord(int step) {
    // Larger steps sample fewer slices, so each is made more opaque: step 1 fades from 0.05 to 0.2
    // and step 5 from 0.25 to 1. The lightness range does not depend on the step.
    return {std::clamp(step * 0.05, 0.0, 1.0), std::clamp(step * 0.2, 0.0, 1.0), -0.125, 0.125};
}

// Rewrites a cut's points in place. On entry x is a position along the offset curve, counted in
// samples; on return it is the nearest position along the base curve. The height y is kept and z
// becomes the depth.
void RealignOffsetCut(vtkPolyData* cut, const CurvedCut& offsetCurve, const CurvedCut& baseCurve,
                      double depth) {
    if (cut == nullptr || cut->GetNumberOfCells() == 0 || offsetCurve.GetNumberOfSamples() < 2 ||
        baseCurve.GetNumberOfSamples() < 2)
        return;
    const int offsetCount = offsetCurve.GetNumberOfSamples();
    const int baseCount = baseCurve.GetNumberOfSamples();
    double bounds[6];
    cut->GetBounds(bounds);
    // These are the offset curve's samples that enclose the cut: x from 10.4 to 20.7 gives 10 and
    // 21.
    const int a = std::clamp(static_cast<int>(bounds[0]), 0, offsetCount - 1);
    const int b = std::clamp(static_cast<int>(bounds[1]) + 1, 0, offsetCount - 1);
    const std::vector<Vector2d> base = baseCurve.GetSamples();
    double fraction = 0.0;
    // The enclosing samples are projected onto the base curve and the range is widened by one at
    // either end, so points near its edge still find their segment.
    int start =
        std::clamp(Core::ProjectOnPolyline(base, offsetCurve.GetSample(a), fraction) - 1, 0, baseCount - 1);
    const int end =
        std::clamp(Core::ProjectOnPolyline(base, offsetCurve.GetSample(b), fraction) + 1, 0, baseCount - 1);
    std::vector<Vector2d> window = base;
    // Searching only this stretch saves work for every point. A stretch under 3 samples, which
    // includes a reversed one, is replaced by the whole curve, and start then has to be 0.
    if (end - start + 1 >= 3 && end - start + 1 < baseCount)
        window.assign(base.begin() + start, base.begin() + end + 1);
    else
        start = 0;

    vtkPoints* points = cut->GetPoints();
    for (vtkIdType k = 0; k < points->GetNumberOfPoints(); ++k) {
        double p[3];
        points->GetPoint(k, p);
        const Vector2d onCurve = offsetCurve.GetPointAt(p[0]);
        const int segment = Core::ProjectOnPolyline(window, onCurve, fraction);
        // The segment index counts from the window's first sample, so start is added back: start
        // 9, segment 4 and fraction 0.25 give 13.25.
        points->SetPoint(k, start + segment + fraction, p[1], depth);
    }
    // VTK does not notice points changed one by one; without these calls the bounds and later
    // filters could keep using the old positions.
    points->Modified();
    cut->Modified();
}

} // namespace Visualization::GraphicObjects
