#pragma once

#include "Core/Config/VeloParameter.h"

// The position of the cut plane of one view type ("PlanePose"; parameter-set code 19 has no class,
// notification 71). Neither stored nor written to XML.
class VeloParamPlanePosition : public VeloParameter {
public:
    VeloParamPlanePosition();
    VeloParamPlanePosition(int viewType, double position);
    // The section name of the other; its values when it is a plane position, else the defaults.
    explicit VeloParamPlanePosition(const VeloParameter& other);

    // The view type's key and the position, on one line with no line break.
    wxString ToString() const override;
    void SetDefaults() override;

    // The same view type and exactly the same position.
    bool operator==(const VeloParamPlanePosition& other) const;
    bool operator!=(const VeloParamPlanePosition& other) const { return !(*this == other); }

    int m_ViewType = 0;
    double m_Position = 0.0;
};
