#pragma once

#include "VisuCore/CutPlanes/CCurvePlane.h"
#include "VisuCore/CutPlanes/CCutPlaneTool.h"
#include "VisuCore/CutPlanes/CPathPlane.h"

// A cross-section cut on a curved surface (along the dental arch or through the temporal bone): tool
// id 1, kind e_Resample.
class CCutPlaneResamplesTool : public CCutPlaneTool {
public:
    CCutPlaneResamplesTool();
    CCutPlaneResamplesTool(const CCutPlaneResamplesTool&) = default;
    CCutPlaneResamplesTool& operator=(const CCutPlaneResamplesTool&) = default;
    ~CCutPlaneResamplesTool() override;

    // A resample record of the same kind, tool id and id, whatever its type.
    bool IsSameTool(const CCutPlaneTool& other) const override;
    // A resample record of the same kind, tool id and type.
    bool IsSameGroup(const CCutPlaneTool& other) const override;

    CCurvePlane curvePlane;
    CPathPlane pathPlane;
};
