#pragma once

#include "Core/Config/VeloParameter.h"

// The strength of the 2D image filter ("ImageFilter", notification 6), which the 3D view hands to
// the canvas. A payload only.
class VeloParamImageFilter : public VeloParameter {
public:
    VeloParamImageFilter();
    explicit VeloParamImageFilter(double filterValue);
    // The section name of the other; its value when it is a filter section, else 0.
    explicit VeloParamImageFilter(const VeloParameter& other);

    bool operator==(const VeloParamImageFilter& other) const { return m_FilterValue == other.m_FilterValue; }
    bool operator!=(const VeloParamImageFilter& other) const { return !(*this == other); }

    double m_FilterValue = 0.0;
};
