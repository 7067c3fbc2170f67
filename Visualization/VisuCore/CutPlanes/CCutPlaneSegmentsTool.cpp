/*
 * Marks a cut as a segment cut and compares cuts by owner, class, type and id.
 */
#include "VisuCore/CutPlanes/CCutPlaneSegmentsTool.h"

#include "VisuCore/Enums/CutToolType.h"

CCutPlaneSegmentsTool::CCutPlaneSegmentsTool() {
    toolId = 2;
    kind = CutToolType::e_Segment;
}

CCutPlaneSegmentsTool::~CCutPlaneSegmentsTool() = default;

// Builds on the group test, so id 3 in two types makes two different tools.
bool CCutPlaneSegmentsTool::IsSameTool(const CCutPlaneTool& other) const {
    return IsSameGroup(other) && other.id == id;
}

bool CCutPlaneSegmentsTool::IsSameGroup(const CCutPlaneTool& other) const {
    return IsSameOwner(other) && dynamic_cast<const CCutPlaneSegmentsTool*>(&other) != nullptr &&
           other.type == type;
}
