#pragma once

#include "Core/Config/VeloParameter.h"

#include <wx/colour.h>

#include <map>

// How the kit of a planned implant is drawn ("Kit Implant", per-user store): the abutment's colour, the
// restorative space's colour and length, and which parts of the kit show (bit n for part n: 0 implant,
// 1 abutment, 3 axis, 4 restorative space; part 2 is not used). The section also carries the
// visualization library's process-wide kit appearance: a load that finds colours or the length, and a
// save that writes, set it.
class VeloParamKitImplant : public VeloParameter {
public:
    VeloParamKitImplant();
    // The section name of the other, and its values when it is an implant kit section too.
    explicit VeloParamKitImplant(const VeloParameter& other);

    // The colours and length the library's appearance had when the process first asked (captured once),
    // and parts 0, 1, 3 and 4 shown: 27.
    void SetDefaults() override;
    // False only when a stored colour text is malformed: that colour, and the library's, stay.
    bool Load(const wxString& suffix) override;
    // Writes both colours, the length and the bit set when the stored section differs (the part map is
    // not compared), then gives the library this section's colours and length; true only when it
    // differed and every write (and the store's write-out) succeeded.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;

    // The bit set again from the part map: bit n for every part n below 5 whose flag is set.
    void UpdateVisibilityBits();

    bool operator==(const VeloParamKitImplant& other) const;
    bool operator!=(const VeloParamKitImplant& other) const { return !(*this == other); }

    wxColour m_AbutmentColour;
    wxColour m_RestorativeSpaceColour;
    double m_RestorativeSpaceLength = 10.0;
    int m_Visibility = 27;
    // Not stored: the parts by number, as the settings page shows them.
    std::map<int, bool> m_VisibleParts;
};
