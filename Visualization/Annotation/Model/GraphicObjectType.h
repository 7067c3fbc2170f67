#pragma once

#include <string>

namespace Annotation {

// The type code of an annotation object (GetType), stored in documents under its lower-case name.
enum GraphicObjectType {
    GraphicObjectTypePoint = 0,
    GraphicObjectTypeLine = 1,
    GraphicObjectTypePolyLine = 2,
    GraphicObjectTypePolygon = 3,
    GraphicObjectTypeSpline = 4,
    GraphicObjectTypeText = 5,
    GraphicObjectTypeRectangle = 6,
    GraphicObjectTypeEllipse = 7,
    GraphicObjectTypeArc = 8,
    GraphicObjectTypeGrid = 9,
    GraphicObjectTypeRuler = 10,
    GraphicObjectTypeGridOrient = 11,
    GraphicObjectTypeGridCurved = 12,
    GraphicObjectTypeNote = 13,
    GraphicObjectTypeNotePositioner = 14,
};

bool IsValidGraphicObjectType(int code);
// The upper-case name ("POINT" ... "NOTEPOSITIONER"), "UNKNOWN" for any other code.
std::string GraphicObjectTypeName(int code);
// The code of a type name in any case; -1 for a text that is no type name.
int GraphicObjectTypeFromName(const std::string& name);

} // namespace Annotation
