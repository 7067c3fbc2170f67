#pragma once

#include "Core/Config/VeloParameter.h"

// Whether the crop tool is shown (notification 17; parameter-set code 16). The section
// "VeloParamShowCropTool" names its settings group and XML element; one switch, key and attribute
// "visibility", stored as text in the per-user store.
class VeloParamShowCropTool : public VeloParameter {
public:
    VeloParamShowCropTool();
    explicit VeloParamShowCropTool(bool visible);
    // The section name of the other; its switch when it is the same section, else visible.
    explicit VeloParamShowCropTool(const VeloParameter& other);

    // True and the stored switch when the key is there; false and visible otherwise.
    bool Load(const wxString& suffix) override;
    // Writes the switch when the stored section differs.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    // Visible only when the section's element holds "visibility" with exactly 1.
    void ReadXml(const wxXmlNode* element) override;
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    bool operator==(const VeloParamShowCropTool& other) const { return m_Visible == other.m_Visible; }
    bool operator!=(const VeloParamShowCropTool& other) const { return !(*this == other); }

    bool m_Visible = true;
};
