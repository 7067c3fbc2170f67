#pragma once

#include "Core/Config/VeloParameter.h"

// The zoom factor of a view (notification 73).
class VeloParamZoom : public VeloParameter {
public:
    VeloParamZoom();
    VeloParamZoom(int viewType, double zoom);
    // The section name of the other; its values when it is a zoom, else 0 and 1.0.
    explicit VeloParamZoom(const VeloParameter& other);

    wxString ToString() const override;

    // The view type exactly, the zoom within the double epsilon.
    bool operator==(const VeloParamZoom& other) const;
    bool operator!=(const VeloParamZoom& other) const { return !(*this == other); }

    int m_ViewType = 0;
    double m_Zoom = 1.0;
};
