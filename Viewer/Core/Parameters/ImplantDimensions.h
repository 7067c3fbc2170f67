#pragma once

#include <wx/string.h>

#include <memory>

class wxXmlNode;

// The four lengths of an implant, in millimetres: diameter, apical diameter, height and catalogue
// length. A plain value.
class ImplantDimensions {
public:
    ImplantDimensions() = default;
    ImplantDimensions(double diameter, double diameterApical, double height, double catalogLength);

    // All four lengths exactly equal.
    bool operator==(const ImplantDimensions& other) const;
    bool operator!=(const ImplantDimensions& other) const { return !(*this == other); }

    // A new element "Dimensions", owned by the caller, with the attributes "diameter",
    // "diameterApical", "height" and "cataloglength", each with six decimals.
    std::unique_ptr<wxXmlNode> DimensionsToXml() const;
    // All four lengths 0, then those of a "Dimensions" element's attributes that read.
    void DimensionsFromXml(const wxXmlNode* element);
    // Four display lines, each the translated label, " : " and the length in the user's unit with
    // its unit text (GUI thread: it reads the user's conventions).
    wxString DimensionsToText() const;
    // All four lengths 0, then read from a text of keys each followed by its number, separated by
    // spaces or colons: "diameter 4.1 diameterApical 3.5 height 10 cataloglength 11.5". The keys
    // are expected in that order; a piece that is not the expected key is passed over all the same.
    void DimensionsFromText(const wxString& text);
    // The stored form: the text DimensionsFromText reads, each length written so that it reads back
    // exactly.
    wxString DimensionsToStoredText() const;

    double m_Diameter = 0.0;
    double m_DiameterApical = 0.0;
    double m_Height = 0.0;
    double m_CatalogLength = 0.0;
};
