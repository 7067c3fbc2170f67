#pragma once

#include <memory>
#include <vector>

// A saved reslice tool: the definition of one cut the user made through the volume, kept in the volume
// context. The tool id and the kind (CutToolType e_Resample or e_Segment) tell which tool a cut belongs
// to; id numbers the cut within its tool, type is the specific tool (e_Arch, e_TemporalBone, e_Tmj,
// e_Ear). Records are plain values shared between the context and the cut-plane managers.
class CCutPlaneTool {
public:
    virtual ~CCutPlaneTool();

    // The same cut of the same tool.
    virtual bool IsSameTool(const CCutPlaneTool& other) const = 0;
    // A cut of the same tool and specific type.
    virtual bool IsSameGroup(const CCutPlaneTool& other) const = 0;

    int toolId = -1;
    int kind = 0;
    bool active = false;
    int id = 0;
    int type = 0;
    int offset = 0;

protected:
    CCutPlaneTool() = default;
    CCutPlaneTool(const CCutPlaneTool&) = default;
    CCutPlaneTool& operator=(const CCutPlaneTool&) = default;

    // Same kind and tool id.
    bool IsSameOwner(const CCutPlaneTool& other) const;
};

// Records are shared: a record lives while a list or a caller holds it.
using CutPlaneToolPtr = std::shared_ptr<CCutPlaneTool>;
using CutPlaneToolVector = std::vector<CutPlaneToolPtr>;
