/*
 * Moves four implant lengths between a plain value and three forms: XML attributes, a display text
 * in the user's unit, and a text of keys and numbers. One table pairs each keyword with its
 * member, and every reader and writer loops over it, so all forms share one order. The readers
 * first reset the object to zeros and then overwrite only the lengths whose text parses.
 * DimensionsFromText matches keys, while the display text carries labels.
 */
#include "Core/Parameters/ImplantDimensions.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloParameter.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

using namespace VeloKeys::ImplantDimensions;

namespace {

// Pairs a keyword with a pointer to member, so one loop can read or write that length in whichever
// object it runs on.
struct Field {
    const VeloKeyword* keyword;
    double ImplantDimensions::*value;
};

// The lengths in their fixed order.
const Field Fields[] = {
    {&Diameter, &ImplantDimensions::m_Diameter},
    {&DiameterApical, &ImplantDimensions::m_DiameterApical},
    {&Height, &ImplantDimensions::m_Height},
    {&CatalogLength, &ImplantDimensions::m_CatalogLength},
};

// The number of a text that is wholly one; the length stays as it is otherwise.
void ReadLength(const wxString& text, double& length) {
    double number = 0.0;
    if (ToDoubleAnySeparator(text, number)) {
        length = number;
    }
}

} // namespace

ImplantDimensions::ImplantDimensions(double diameter, double diameterApical, double height,
                                     double catalogLength)
    : m_Diameter(diameter), m_DiameterApical(diameterApical), m_Height(height),
      m_CatalogLength(catalogLength) {}

bool ImplantDimensions::operator==(const ImplantDimensions& other) const {
    // The comparison is exact, so a length that went through the six decimals of the XML form may
    // differ afterwards: 1/3 comes back as 0.333333.
    return m_Diameter == other.m_Diameter && m_DiameterApical == other.m_DiameterApical &&
           m_Height == other.m_Height && m_CatalogLength == other.m_CatalogLength;
}

std::unique_ptr<wxXmlNode> ImplantDimensions::DimensionsToXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, wxString::FromUTF8(Element));
    for (const Field& field : Fields) {
        VeloParameter::AddXmlValue(element.get(), field.keyword->GetKey(), FormatDecimals(this->*field.value),
                                   true);
    }
    return element;
}

void ImplantDimensions::DimensionsFromXml(const wxXmlNode* element) {
    *this = ImplantDimensions();
    // The reset has already happened, so a null or differently named element leaves zeros, not the
    // old lengths.
    if (element == nullptr || element->GetName() != wxString::FromUTF8(Element)) {
        return;
    }
    for (const Field& field : Fields) {
        wxString text;
        VeloParameter::GetXmlValue(element, field.keyword->GetKey(), text, true);
        ReadLength(text, this->*field.value);
    }
}

wxString ImplantDimensions::DimensionsToText() const {
    VeloParamUnits units;
    units.Load(wxString());
    // The members are in millimetres, so only the inch display needs a factor: 25.4 becomes about
    // 1.
    const double factor = units.m_LengthUnit == VeloLengthUnit::Inch ? GetInchPerMillimetre() : 1.0;
    wxString text;
    for (const Field& field : Fields) {
        text += field.keyword->GetLabel() + wxS(" : ") +
                FormatLength(units.m_LengthUnit, this->*field.value * factor) + wxS("\n");
    }
    return text;
}

void ImplantDimensions::DimensionsFromText(const wxString& text) {
    *this = ImplantDimensions();
    // Spaces and colons both separate; two separators in a row leave an empty piece between them.
    wxStringTokenizer pieces(text, wxS(" :"));
    // Each field takes one piece as its key, and a second one only after a match. With
    // "diameter:4.1 height:10" the diameter becomes 4.1, the apical diameter uses up "height", the
    // height compares itself with "10", and the text is finished: the height stays 0.
    for (const Field& field : Fields) {
        if (!pieces.HasMoreTokens()) {
            return;
        }
        if (pieces.GetNextToken() == field.keyword->GetKey() && pieces.HasMoreTokens()) {
            ReadLength(pieces.GetNextToken(), this->*field.value);
        }
    }
}

wxString ImplantDimensions::DimensionsToStoredText() const {
    wxString text;
    for (const Field& field : Fields) {
        // The space goes only between pairs. A leading one would give DimensionsFromText an empty
        // first piece and shift every key by one field.
        if (!text.empty()) {
            text += wxS(" ");
        }
        text += field.keyword->GetKey() + wxS(" ") + FormatExactNumber(this->*field.value);
    }
    return text;
}
