#pragma once

#include "Core/Config/VeloParameter.h"
#include "Core/Parameters/MeasurePoint.h"

#include <wx/colour.h>

#include <vector>

// One measurement object of the views ("Measure"; parameter-set code 14, notification 35): its kind
// (0 angle, 1 length, 2 simple length, 3 resample line, 4 canal), its identifier in the
// visualization library, the measured value, colour, visibility, label, the view type that owns it
// and its points. Stored in the per-user store (one entry "Points0", "Points1"... per point) and
// written to XML as child elements.
//
// Colours are texts of the toolkit's colour database (see ColourText.h).
class VeloParamMeasure : public VeloParameter {
public:
    VeloParamMeasure();
    // No points.
    VeloParamMeasure(int type, int id, int ownerType, double value, const wxColour& colour, bool visible,
                     const wxString& label);
    // The section name of the other; its values and points when it is a measure, else the defaults.
    explicit VeloParamMeasure(const VeloParameter& other);

    // True only when all seven values were there and the colour read; the points then follow until
    // the first missing index. A missing value or colour keeps what the section held.
    bool Load(const wxString& suffix) override;
    // Writes every value and point unless all of them, owner type and points included, are stored
    // alike; point entries beyond the list are removed, so that a later load does not append them.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    void ReadXml(const wxXmlNode* element) override;
    // The identifier is written in full, whatever its number of digits.
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    // Kind, identifier, value (exactly), colour, visibility and label; neither the owner type nor the
    // points take part.
    bool operator==(const VeloParamMeasure& other) const;
    bool operator!=(const VeloParamMeasure& other) const { return !(*this == other); }

    int m_Type = 1;
    int m_Id = -1;
    double m_Value = 0.0;
    wxColour m_Colour;
    bool m_Visible = true;
    wxString m_Label;
    int m_OwnerType = 0;
    std::vector<MeasurePoint> m_Points;
};
