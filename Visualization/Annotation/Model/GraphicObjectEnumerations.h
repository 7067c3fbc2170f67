#pragma once

#include <string>

// The enumerations of the annotation model with the readers and writers of their lower-case names. Every reader
// matches a whole name in any case.
namespace Annotation {

enum GraphicObjectUnit { GraphicObjectUnitPixel = 0, GraphicObjectUnitDisplay = 1 };

enum GraphicObjectPenStyle {
    PenStyleTransparent = 0,
    PenStyleSolid = 1,
    PenStyleDot = 2,
    PenStyleLongDash = 3,
    PenStyleShortDash = 4,
    PenStyleDotDash = 5,
};

enum GraphicObjectBrushStyle {
    BrushStyleTransparent = 0,
    BrushStyleSolid = 1,
    BrushStyleBDiagonalHatch = 2,
    BrushStyleXDiagonalHatch = 3,
    BrushStyleFDiagonalHatch = 4,
    BrushStyleCrossHatch = 5,
    BrushStyleHorizontalHatch = 6,
    BrushStyleVerticalHatch = 7,
};

enum GraphicObjectFillingRule { FillingRuleOddEven = 0, FillingRuleWinding = 1 };

enum GraphicObjectPlacement { PlacementLeft = 0, PlacementTop = 1, PlacementRight = 2, PlacementBottom = 3 };

enum GraphicObjectTextOrigin {
    TextOriginTopLeft = 0,
    TextOriginTopRight = 1,
    TextOriginBottomLeft = 2,
    TextOriginBottomRight = 3,
    TextOriginCentered = 4,
};

enum GraphicObjectFontFamily {
    FontFamilyDefault = 0,
    FontFamilyDecorative = 1,
    FontFamilyRoman = 2,
    FontFamilyScript = 3,
    FontFamilySwiss = 4,
    FontFamilyModern = 5,
};

enum GraphicObjectFontStyle { FontStyleNormal = 0, FontStyleItalic = 1 };

enum GraphicObjectFontWeight { FontWeightNormal = 0, FontWeightLight = 1, FontWeightBold = 2 };

enum GraphicObjectFontEncoding { FontEncodingDefault = 0, FontEncodingSystem = 1 };

enum GraphicObjectLabelDecoration { LabelDecorationNone = 0, LabelDecorationRectangle = 1, LabelDecorationEllipse = 2 };

// 0 for "pixel", 1 for "display", -1 for anything else.
int GraphicObjectUnitFromName(const std::string& name);

// The code of the name, or the default given for a text outside the enumeration's names.
int PenStyleFromName(const std::string& name, int defaultCode);
int BrushStyleFromName(const std::string& name, int defaultCode);
int FillingRuleFromName(const std::string& name, int defaultCode);
int PlacementFromName(const std::string& name, int defaultCode);
int TextOriginFromName(const std::string& name, int defaultCode);
int FontFamilyFromName(const std::string& name, int defaultCode);
int FontStyleFromName(const std::string& name, int defaultCode);
int FontWeightFromName(const std::string& name, int defaultCode);
int FontEncodingFromName(const std::string& name, int defaultCode);
int LabelDecorationFromName(const std::string& name, int defaultCode);

// "true" or "1" set true, "false" or "0" false, and answer true; anything else answers false and
// leaves the value alone.
bool BoolFromName(const std::string& name, bool& value);

// The lower-case name of a code, as documents store it; "???" for a code outside the enumeration.
std::string PenStyleToName(int code);
std::string BrushStyleToName(int code);
std::string FillingRuleToName(int code);
std::string PlacementToName(int code);
std::string TextOriginToName(int code);
std::string FontFamilyToName(int code);
std::string FontStyleToName(int code);
std::string FontWeightToName(int code);
// "rectangle" for 1, "ellipse" for 2, "none" for any other code.
std::string LabelDecorationToName(int code);
// "true" or "false".
std::string BoolToName(bool value);

// A pen width text: its leading integer, limited to 20 above 0; 1 for 0, a negative number or no number.
int PenWidthFromString(const std::string& text);

} // namespace Annotation
