/*
 * Forwards the panoramic manager's notices to two separate process-wide stores: a curve goes to
 * the intersector points, and a clear empties the point-set intersections without touching that
 * curve.
 */
#include "Visualization/CutPlanes/ProcessPanoramicCurveCache.h"

#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"

void ProcessPanoramicCurveCache::TakeCurve(const Visualization::Core::CurvedCut& curve) {
    Visualization::Processing::GetIntersectorInfoPoints().SetCurvedCut(curve);
}

void ProcessPanoramicCurveCache::Clear() {
    Visualization::GetPointSetIntersectionCache().Clear();
}
