/*
 * Marks a cut as a resample cut and compares cuts by owner, class, and id or type.
 */
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"

#include "VisuCore/Enums/CutToolType.h"

CCutPlaneResamplesTool::CCutPlaneResamplesTool() {
    toolId = 1;
    kind = CutToolType::e_Resample;
}

CCutPlaneResamplesTool::~CCutPlaneResamplesTool() = default;

// Type is not compared: two resample cuts with id 3 but different types are the same tool.
bool CCutPlaneResamplesTool::IsSameTool(const CCutPlaneTool& other) const {
    return IsSameOwner(other) && dynamic_cast<const CCutPlaneResamplesTool*>(&other) != nullptr &&
           other.id == id;
}

bool CCutPlaneResamplesTool::IsSameGroup(const CCutPlaneTool& other) const {
    return IsSameOwner(other) && dynamic_cast<const CCutPlaneResamplesTool*>(&other) != nullptr &&
           other.type == type;
}
