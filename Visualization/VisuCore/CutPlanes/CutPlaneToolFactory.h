#pragma once

#include "VisuCore/CutPlanes/CCutPlaneTool.h"

// Making and copying reslice tool records by kind (CutToolType e_Resample or e_Segment).
namespace Visualization {

// A new resample record for e_Resample, a new segment record for e_Segment, none for any other kind.
CutPlaneToolPtr CreateTool(int kind);
// Copies every value (ids, kind, flags, planes with their points) from one record into another of the
// same kind; nothing for records of other kinds or of different kinds.
void CopyToolValues(const CCutPlaneTool& from, CCutPlaneTool& to);
// A new record holding the tool's values; none for a kind without records.
CutPlaneToolPtr CloneTool(const CCutPlaneTool& tool);

} // namespace Visualization
