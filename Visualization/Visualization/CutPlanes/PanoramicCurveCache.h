#pragma once

namespace Visualization::Core {
class CurvedCut;
}

// What the panoramic manager keeps in step with its curve: the holder of the panoramic intersection
// points, which the panoramic worker reads on its own thread, and the cache of poly data cut by the
// curve. Given to the manager (not owned); without one the manager empties the process-wide cache of
// intersections with point sets. GUI thread only (the holder locks for its worker itself).
class PanoramicCurveCache {
public:
    virtual ~PanoramicCurveCache();

    // Every new or changed curve.
    virtual void TakeCurve(const Visualization::Core::CurvedCut& curve) = 0;
    // Every change of the curve or of the surface's span.
    virtual void Clear() = 0;
};
