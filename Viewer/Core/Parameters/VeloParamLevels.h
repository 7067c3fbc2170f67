#pragma once

#include "Core/Config/VeloParameter.h"

// A pair of levels ("Levels"; parameter-set code 8, notification 9). The defaults put the minimum
// above the maximum: 1 and 0. Stored under "LevelMin" and "LevelMax"; written to XML as attributes.
class VeloParamLevels : public VeloParameter {
public:
    VeloParamLevels();
    VeloParamLevels(double levelMin, double levelMax);
    // The section name of the other; its levels when it is a levels section, else the defaults.
    explicit VeloParamLevels(const VeloParameter& other);

    // Both or nothing: when either key is missing both levels return to their defaults.
    bool Load(const wxString& suffix) override;
    bool Save(const wxString& suffix) override;
    // Two lines, the maximum first.
    wxString ToString() const override;
    void SetDefaults() override;
    // A missing or unreadable attribute keeps its default.
    void ReadXml(const wxXmlNode* element) override;
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    // Both levels exactly equal.
    bool operator==(const VeloParamLevels& other) const;
    bool operator!=(const VeloParamLevels& other) const { return !(*this == other); }

    double m_LevelMin = 1.0;
    double m_LevelMax = 0.0;
};
