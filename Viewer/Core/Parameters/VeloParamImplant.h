#pragma once

#include "Core/Config/VeloParameter.h"
#include "Core/Parameters/ImplantDimensions.h"

#include <wx/colour.h>

#include <vector>

// One implant placed in the volume ("Implant"; parameter-set code 18, notifications 37 and 38): its
// identifier (-1 for none), colour, visibility, label, catalogue names, dimensions and position. It
// is stored in the per-user store and written to XML as child elements, keys "ID", "Color",
// "Visibility", "Label", "ManufacturerName", "BrandName", "ModelName", "ImpantVersion" (spelled so),
// "Dimensions" and "Position" (its numbers joined by ";").
//
// Colours are texts of the toolkit's colour database (see ColourText.h).
class VeloParamImplant : public VeloParameter {
public:
    VeloParamImplant();
    VeloParamImplant(int id, const wxColour& colour, bool visible, const wxString& label,
                     const wxString& manufacturerName, const wxString& brandName, const wxString& modelName,
                     const wxString& implantVersion, const ImplantDimensions& dimensions,
                     const std::vector<double>& position);
    // The section name of the other; its values when it is an implant, else the defaults.
    explicit VeloParamImplant(const VeloParameter& other);

    // The defaults, then each key found; true only when all ten were there and the colour read.
    bool Load(const wxString& suffix) override;
    // Writes the ten keys unless every stored value is the same (not only the identifier: a new
    // colour, label, position or size of the same implant is stored too).
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    void ReadXml(const wxXmlNode* element) override;
    // The identifier is written in full, whatever its number of digits.
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    // Two implant sections are the same implant when their identifiers are equal.
    bool operator==(const VeloParamImplant& other) const { return m_Id == other.m_Id; }
    bool operator!=(const VeloParamImplant& other) const { return !(*this == other); }

    // The position's text: each number "%g", joined by ";".
    static wxString PositionToText(const std::vector<double>& position);
    // Each piece between ";" (an empty one between two separators counts, a trailing separator adds
    // none) gives one number, 0 when it does not read.
    static std::vector<double> PositionFromText(const wxString& text);

    int m_Id = -1;
    wxColour m_Colour;
    bool m_Visible = true;
    wxString m_Label;
    wxString m_ManufacturerName;
    wxString m_BrandName;
    wxString m_ModelName;
    wxString m_ImplantVersion;
    ImplantDimensions m_Dimensions;
    std::vector<double> m_Position;
};
