/*
 * Turns a point into the text "(x,y,z)" or an XML element, and back. Both readers start from a
 * point at the origin and pass each piece through ReadCoordinate, which changes a coordinate only
 * when its text parses.
 */
#include "Core/Parameters/MeasurePoint.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloParameter.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

using namespace VeloKeys::MeasurePoint;

namespace {

double MeasurePoint::*const Coordinates[] = {&MeasurePoint::x, &MeasurePoint::y, &MeasurePoint::z};
// Runs parallel to Coordinates: the XML functions use one index from 0 to 2 for both arrays, so a
// change of order or length must be made in both.
const VeloKeyword* const CoordinateKeys[] = {&X, &Y, &Z};

void ReadCoordinate(const wxString& text, double& coordinate) {
    double number = 0.0;
    if (ToDoubleAnySeparator(text, number)) {
        coordinate = number;
    }
}

} // namespace

wxString PointToString(const MeasurePoint& point) {
    return wxS("(") + FormatDecimals(point.x) + wxS(",") + FormatDecimals(point.y) + wxS(",") +
           FormatDecimals(point.z) + wxS(")");
}

MeasurePoint StringToPoint(const wxString& text) {
    MeasurePoint point;
    // The length is unsigned, so subtracting 2 from a shorter one would wrap round to a huge
    // count.
    if (text.length() < 2) {
        return point;
    }
    // The outer characters are dropped without a look at them: "(1.5,2,3)" gives "1.5,2,3", but a
    // bare "1.5,2,3" gives ".5,2,".
    wxStringTokenizer pieces(text.Mid(1, text.length() - 2), wxS(","));
    for (double MeasurePoint::*coordinate : Coordinates) {
        // Too few pieces leave the remaining coordinates at 0. An empty piece still takes its
        // turn: in "(1,,3)" the 3 goes to z.
        if (!pieces.HasMoreTokens()) {
            break;
        }
        ReadCoordinate(pieces.GetNextToken(), point.*coordinate);
    }
    return point;
}

std::unique_ptr<wxXmlNode> PointToXml(const MeasurePoint& point) {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, wxString::FromUTF8(Element));
    for (std::size_t index = 0; index < 3; ++index) {
        VeloParameter::AddXmlValue(element.get(), CoordinateKeys[index]->GetKey(),
                                   FormatDecimals(point.*Coordinates[index]), true);
    }
    return element;
}

MeasurePoint PointFromXml(const wxXmlNode* element) {
    MeasurePoint point;
    if (element == nullptr || element->GetName() != wxString::FromUTF8(Element)) {
        return point;
    }
    for (std::size_t index = 0; index < 3; ++index) {
        wxString text;
        VeloParameter::GetXmlValue(element, CoordinateKeys[index]->GetKey(), text, true);
        ReadCoordinate(text, point.*Coordinates[index]);
    }
    return point;
}
