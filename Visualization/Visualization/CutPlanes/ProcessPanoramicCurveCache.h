#pragma once

#include "Visualization/CutPlanes/PanoramicCurveCache.h"

// What the process's panoramic manager keeps in step with its curve: the process-wide cache of the
// curves at each offset takes every new curve (and forgets its offsets when the curve differs), and the
// process-wide cache of intersections with point sets is emptied on every change of the curve or of the
// surface's span. GUI thread only (the curve cache locks for other threads itself).
class ProcessPanoramicCurveCache : public PanoramicCurveCache {
public:
    void TakeCurve(const Visualization::Core::CurvedCut& curve) override;
    void Clear() override;
};
