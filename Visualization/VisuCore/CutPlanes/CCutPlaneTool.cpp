/*
 * Defines the owner test that the tools' comparisons start from.
 */
#include "VisuCore/CutPlanes/CCutPlaneTool.h"

CCutPlaneTool::~CCutPlaneTool() = default;

bool CCutPlaneTool::IsSameOwner(const CCutPlaneTool& other) const {
    return other.kind == kind && other.toolId == toolId;
}
