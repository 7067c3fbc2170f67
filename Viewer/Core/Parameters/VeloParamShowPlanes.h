#pragma once

#include "Core/Config/VeloParameter.h"

// Whether the cut planes are shown in the 3D view (notification 15; parameter-set code 9).
class VeloParamShowPlanes : public VeloParameter {
public:
    VeloParamShowPlanes();
    VeloParamShowPlanes(bool enabled, bool show3DPlanes);
    // The section name of the other; its values when it is a planes section, else true, true.
    explicit VeloParamShowPlanes(const VeloParameter& other);

    // Every sender sets it.
    bool m_Enabled = true;
    bool m_Show3DPlanes = true;
};
