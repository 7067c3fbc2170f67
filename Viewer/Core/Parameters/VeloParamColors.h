#pragma once

#include "Core/Config/VeloParameter.h"

// The colour preferences as the payload of notification 29 ("Colors"): the handlers reload the colours
// from the settings when it arrives. The values and their storage belong to the colours section
// itself.
class VeloParamColors : public VeloParameter {
public:
    VeloParamColors();
    // The section name of the other.
    explicit VeloParamColors(const VeloParameter& other);
};
