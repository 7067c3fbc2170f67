#pragma once

#include <wx/string.h>

#include <memory>

class wxXmlNode;

// A point of a measure: world coordinates x, y and z.
struct MeasurePoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// "(x,y,z)", each with six decimals.
wxString PointToString(const MeasurePoint& point);
// The first three numbers between the text's first and last characters, separated by commas; a
// missing or unreadable one is 0.
MeasurePoint StringToPoint(const wxString& text);
// A new element "Point", owned by the caller, with the attributes "x", "y" and "z" (six decimals).
std::unique_ptr<wxXmlNode> PointToXml(const MeasurePoint& point);
// The point of a "Point" element (a missing or unreadable attribute is 0); (0, 0, 0) for another
// element.
MeasurePoint PointFromXml(const wxXmlNode* element);
