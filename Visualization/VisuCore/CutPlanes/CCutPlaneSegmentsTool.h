#pragma once

#include "VisuCore/CutPlanes/CCutPlaneTool.h"
#include "VisuCore/CutPlanes/COrthoPlane.h"
#include "VisuCore/CutPlanes/CPathPlane.h"

// A plane cut of the temporomandibular joints or the ear on an oriented plane: tool id 2, kind
// e_Segment.
class CCutPlaneSegmentsTool : public CCutPlaneTool {
public:
    CCutPlaneSegmentsTool();
    CCutPlaneSegmentsTool(const CCutPlaneSegmentsTool&) = default;
    CCutPlaneSegmentsTool& operator=(const CCutPlaneSegmentsTool&) = default;
    ~CCutPlaneSegmentsTool() override;

    // A segment record of the same kind, tool id, type and id.
    bool IsSameTool(const CCutPlaneTool& other) const override;
    // A segment record of the same kind, tool id and type.
    bool IsSameGroup(const CCutPlaneTool& other) const override;

    COrthoPlane plane;
    CPathPlane pathPlane;
};
