#pragma once

#include "Core/Config/VeloParameter.h"

#include <string>

// The camera angles of a 3D view, in degrees (notification 10; parameter-set code 5).
class VeloParam3DAngles : public VeloParameter {
public:
    VeloParam3DAngles();
    VeloParam3DAngles(double alpha, double beta, double gamma, int viewType, const std::string& position3D);
    // The section name of the other; its values when it is a 3D angles section, else the defaults.
    explicit VeloParam3DAngles(const VeloParameter& other);

    // "View Type", "Alpha", "Beta", "Gamma", "Position3D" entries one after the other, without breaks.
    wxString ToString() const override;

    int m_ViewType;
    double m_Alpha = 0.0;
    double m_Beta = 0.0;
    double m_Gamma = 0.0;
    // The camera position as the visualization library reports it (UTF-8).
    std::string m_Position3D;
};
