#pragma once

#include "Core/Config/VeloParameter.h"

// The multiplanar reformatting section ("MPR", per-user store) as start-up reads it: the slice spacing
// in micrometres and the automatic clipping threshold. Each entry counts only while every entry stored
// before it ("MPRSpacing", "m_keywordreformatActivation", "AutoComputeArch", "AutoClippingThreshold")
// was present.
class VeloParamMPR : public VeloParameter {
public:
    VeloParamMPR();

    // 1000 micrometres, arch computed, threshold 30.
    void SetDefaults() override;
    // True when all four entries were present.
    bool Load(const wxString& suffix) override;

    int m_Spacing = 1000;
    bool m_AutoComputeArch = true;
    int m_AutoClippingThreshold = 30;
};
