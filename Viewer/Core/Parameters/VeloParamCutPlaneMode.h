#pragma once

#include "Core/Config/VeloParameter.h"

// How the cut planes are drawn in the 3D view ("CutPlaneMode"; parameter-set code 15, notification
// 36): 0 "Plain", 1 "Wire", 2 "3DMPR", 3 undefined (the default). Stored and written to XML as the
// mode's key under "Type".
class VeloParamCutPlaneMode : public VeloParameter {
public:
    VeloParamCutPlaneMode();
    explicit VeloParamCutPlaneMode(int mode);
    // The section name of the other; its mode when it is a cut-plane mode, else the default.
    explicit VeloParamCutPlaneMode(const VeloParameter& other);

    // The stored key's mode (3 when missing or unknown); true when the key was there.
    bool Load(const wxString& suffix) override;
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    void ReadXml(const wxXmlNode* element) override;
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    bool operator==(const VeloParamCutPlaneMode& other) const { return m_Mode == other.m_Mode; }
    bool operator!=(const VeloParamCutPlaneMode& other) const { return !(*this == other); }

    int m_Mode = 3;
};
