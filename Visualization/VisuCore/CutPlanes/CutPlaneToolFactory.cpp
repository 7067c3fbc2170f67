/*
 * Creates and copies tool records by matching their kind number with their concrete class.
 * CloneTool chains the two steps, creation by kind and then a checked copy, so a record whose kind
 * and class disagree yields null.
 */
#include "VisuCore/CutPlanes/CutPlaneToolFactory.h"

#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CCutPlaneSegmentsTool.h"
#include "VisuCore/Enums/CutToolType.h"

namespace Visualization {
namespace {

// Both sides must be of the class before anything is assigned; assigning through the base type
// would copy the base part alone. The pointer casts give null on a mismatch instead of throwing.
template <class Tool> bool CopyAs(const CCutPlaneTool& from, CCutPlaneTool& to) {
    const Tool* source = dynamic_cast<const Tool*>(&from);
    Tool* target = dynamic_cast<Tool*>(&to);
    if (source == nullptr || target == nullptr)
        return false;
    *target = *source;
    return true;
}

bool CopyByKind(const CCutPlaneTool& from, CCutPlaneTool& to) {
    if (from.kind != to.kind)
        return false;
    if (from.kind == CutToolType::e_Resample)
        return CopyAs<CCutPlaneResamplesTool>(from, to);
    if (from.kind == CutToolType::e_Segment)
        return CopyAs<CCutPlaneSegmentsTool>(from, to);
    return false;
}

} // namespace

CutPlaneToolPtr CreateTool(int kind) {
    if (kind == CutToolType::e_Resample)
        return std::make_shared<CCutPlaneResamplesTool>();
    if (kind == CutToolType::e_Segment)
        return std::make_shared<CCutPlaneSegmentsTool>();
    return nullptr;
}

// The result is dropped: on a mismatch the target silently stays as it was.
void CopyToolValues(const CCutPlaneTool& from, CCutPlaneTool& to) {
    CopyByKind(from, to);
}

CutPlaneToolPtr CloneTool(const CCutPlaneTool& tool) {
    // A record whose kind was changed to one its class does not have gets no clone.
    CutPlaneToolPtr clone = CreateTool(tool.kind);
    // The null test comes first because CopyByKind takes a reference. The copy compares kinds
    // again, so a new record must start with the kind it was created for.
    return clone != nullptr && CopyByKind(tool, *clone) ? clone : nullptr;
}

} // namespace Visualization
