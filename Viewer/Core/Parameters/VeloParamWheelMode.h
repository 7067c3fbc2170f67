#pragma once

#include "Core/Config/VeloParameter.h"

// What the mouse wheel does in the 2D views ("WheelMode", notification 60): it browses the slices when
// the flag is set and zooms otherwise. Only a payload.
class VeloParamWheelMode : public VeloParameter {
public:
    VeloParamWheelMode();
    explicit VeloParamWheelMode(bool browseSlices);
    // The section name of the other; its flag when it is a wheel mode, else set.
    explicit VeloParamWheelMode(const VeloParameter& other);

    bool m_BrowseSlices = true;
};
