#pragma once

#include "Core/Config/VeloParameter.h"

#include <string>

// The region of the virtual scalpel to work on ("Scalpel"; parameter-set code 20, notification 41):
// the library's identity of the region (below 1: none yet, one is to be made), the kind of tool (0
// regions traced in 2D views, 1 regions cut in the 3D view, 2 none) and the name proposed for it.
// Stored as the numbers "ID" and "Type"; written to XML as the attributes of "Scalpel".
class VeloParamScalpel : public VeloParameter {
public:
    VeloParamScalpel();
    VeloParamScalpel(int id, const std::string& name, int type);
    // The section name of the other; its values when it is a scalpel section, else the defaults.
    explicit VeloParamScalpel(const VeloParameter& other);

    // The defaults, then both numbers (-1 for one that is missing); true only when both were there.
    bool Load(const wxString& suffix) override;
    // Writes both numbers when the stored identity differs from this one.
    bool Save(const wxString& suffix) override;
    // Two lines: "ID" and "Type".
    wxString ToString() const override;
    // Identity -1 and type 2; the name stays.
    void SetDefaults() override;
    // The defaults, then the integer attributes "ID" and "Type" of a "Scalpel" element.
    void ReadXml(const wxXmlNode* element) override;
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    // The identities only.
    bool operator==(const VeloParamScalpel& other) const { return m_Id == other.m_Id; }
    bool operator!=(const VeloParamScalpel& other) const { return !(*this == other); }

    int m_Id = -1;
    int m_Type = 2;
    std::string m_Name;
};
