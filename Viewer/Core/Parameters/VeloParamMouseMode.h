#pragma once

#include "Core/Config/VeloParameter.h"

// The actions bound to the left button, the right button and the wheel in the 2D views ("MouseMode",
// per-user store): 0 look-up table, 1 default, 16 slice, 256 zoom, 4096 pan.
class VeloParamMouseMode : public VeloParameter {
public:
    VeloParamMouseMode();

    // Left default, right pan, wheel slice.
    void SetDefaults() override;
    // "LEFT", "RIGHT", "WHEEL" in that order; each counts only while all before it were present. True
    // when all three were.
    bool Load(const wxString& suffix) override;

    int m_Left = 1;
    int m_Right = 4096;
    int m_Wheel = 16;
};
