#pragma once

#include "Core/Config/VeloParameter.h"

// The actions bound to the left button, the right button and the wheel in the 2D views ("MouseMode",
// per-user store): 0 look-up table, 1 default, 16 slice, 256 zoom, 4096 pan. Save writes nothing: the
// mouse-mode panel stores its section with Store once it has told the views.
class VeloParamMouseMode : public VeloParameter {
public:
    VeloParamMouseMode();
    VeloParamMouseMode(int left, int right, int wheel);
    // The section name of the other, and its values when it is a mouse-mode section too.
    explicit VeloParamMouseMode(const VeloParameter& other);

    // Left default, right pan, wheel slice.
    void SetDefaults() override;
    // "LEFT", "RIGHT", "WHEEL" in that order; each counts only while all before it were present. True
    // when all three were.
    bool Load(const wxString& suffix) override;
    // Writes the three actions by their keys when the stored section differs; true only when they
    // differed and every write (and the store's write-out) succeeded.
    virtual bool Store(const wxString& suffix);

    bool operator==(const VeloParamMouseMode& other) const;
    bool operator!=(const VeloParamMouseMode& other) const { return !(*this == other); }

    int m_Left = 1;
    int m_Right = 4096;
    int m_Wheel = 16;
};
