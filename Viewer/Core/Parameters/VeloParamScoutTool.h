#pragma once

#include "Core/Config/VeloParameter.h"

// The start and end of the scout tool ("ScoutTool", notification 18): an action (1 a tool starts the
// scout, 2 and 3 the scout view ends) and the reference of the tool that asked. A payload only.
class VeloParamScoutTool : public VeloParameter {
public:
    VeloParamScoutTool();
    VeloParamScoutTool(int action, int reference);
    // The section name of the other; its values when it is a scout section, else 0 and 0.
    explicit VeloParamScoutTool(const VeloParameter& other);

    bool operator==(const VeloParamScoutTool& other) const;
    bool operator!=(const VeloParamScoutTool& other) const { return !(*this == other); }

    int m_Action = 0;
    int m_Reference = 0;
};
