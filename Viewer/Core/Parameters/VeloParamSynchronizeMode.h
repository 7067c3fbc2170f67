#pragma once

#include "Core/Config/VeloParameter.h"

// The synchronisation mode of the views (notification 77).
class VeloParamSynchronizeMode : public VeloParameter {
public:
    // Mode 2 ("None"), the defaults: a sender that posts a default section without setting the mode
    // sends a defined mode.
    VeloParamSynchronizeMode();
    explicit VeloParamSynchronizeMode(int mode);
    // The section name of the other; its mode when it is a synchronisation section, else 0.
    explicit VeloParamSynchronizeMode(const VeloParameter& other);

    wxString ToString() const override;
    // Mode 2.
    void SetDefaults() override;

    bool operator==(const VeloParamSynchronizeMode& other) const { return m_Mode == other.m_Mode; }
    bool operator!=(const VeloParamSynchronizeMode& other) const { return !(*this == other); }

    int m_Mode = 0;
};
